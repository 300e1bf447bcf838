// The sporting-director hub's pages on the head coach: the current coach,
// kept and renewed, or replaced by one of three candidates (page 5), and his
// request for a player at a position with its four answers (page 6).
#include "app/career_screens/sporting_coach_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/confirm.h"
#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/text.h"

namespace {

// Draws two pages of the sporting-director hub and handles their input in the same pass, working
// on g_career.sporting. sdPageCoach builds the candidates again on each frame and sends a chosen
// one to askHire, where the hire waits for the player's confirmation; keeping the current coach
// goes straight to sportingHireCoach. sdPageRequests writes the answer's status and any change in
// the relation, and returns true only when it has opened the director's screen.
const char* const ANSWERS[] = {"En attente", "Acceptée", "Refusée", "Reportée", "Recrue / alternative trouvée"};

// Asks before hiring: the dialog keeps its own copy of the candidate, so the
// coach hired is the one shown even if the list changes meanwhile.
void askHire(const SportingCoach& candidate) {
    askConfirm(
        std::string("Engager ") + candidate.name + " en remplacement du coach actuel ?",
        [candidate] {
            std::string err;
            // The flag is true to bring in a replacement; sdPageCoach passes false to keep the
            // current coach.
            sportingHireCoach(g_career, candidate, true, err);
            sdToast(err);
        },
        "Engager", "Annuler", nullptr);
}

}  // namespace

std::vector<SportingCoach> sdCoachCandidates() {
    // One step per 25 points of reputation: 60 gives 2, so level 3 and upper 4. From 100 on, both
    // are capped at 5 and the three candidates share a level.
    const int r = g_career.sporting.profile.reputation / 25;
    const int level = std::min(4, std::max(r, 0)) + 1;
    const int upper = std::min(5, std::max(r, -1) + 2);
    const int club = g_career.userTeam;
    const int year = g_career.year;
    // The last argument differs per candidate and depends only on the year, so each frame asks for
    // the same three coaches while club, reputation and year stand still.
    return {sportingCoachCandidate(club, level, year + 129), sportingCoachCandidate(club, upper, year + 130),
            sportingCoachCandidate(club, level, year + 131)};
}

std::string sdCoachText(const SportingCoach& c) {
    std::string text = c.name;
    text += fmt(" | %d ans\nRéputation %d | Contrat %d saison%s\n", c.age, c.reputation, c.contractSeasons,
                i18n::plural(c.contractSeasons, "", "s"));
    text += "Salaire : " + money(c.wage) + " / an\nPhilosophie : " + directorPhilosophyName(c.philosophy);
    // Clamped because the value indexes a table: an out-of-range formation shows the first or last
    // entry.
    text += std::string("\nFormation : ") + FORMATIONS[std::clamp(c.formation, 0, NUM_FORMATIONS - 1)].name;
    text += fmt("\nJeunes %d | Discipline %d | Adaptation %d\nVestiaire %d | Exigence %d\nCompatibilité %d %%\n",
                c.youth, c.discipline, c.adaptation, c.dressingRoom, c.demand,
                sportingCompatibility(g_career.sporting, c));
    text += "Tactique, composition et terrain gérés par ce coach.";
    return text;
}

std::string sdCandidateLabel(const SportingCoach& c) {
    return c.name + fmt(" | rép. %d | ", c.reputation) + money(c.wage) + " / an >";
}

// A status below 0 reads as "En attente" and one above 4 as the last answer.
const char* sdRequestAnswer(int status) { return ANSWERS[std::clamp(status, 0, 4)]; }

std::string sdRequestText() {
    const SportingCareer& sc = g_career.sporting;
    // A negative position means no request, so it is tested before the position is put into words.
    if (sc.coachRequestPosition < 0) return "Le coach n'a pas de demande urgente.";
    return std::string("Le coach souhaite un ") + detailedPositionWords(sc.coachRequestPosition) + ".\nRéponse : " +
           sdRequestAnswer(sc.coachRequestStatus) +
           "\nUne demande refusée influence la relation. Les objectifs sportifs restent communs.";
}

bool sdPageCoach() {
    const SportingCoach* current = sdCoach();
    if (current) sdBody(sdCoachText(*current), 82, 10);
    // button comes first in the condition, so it is drawn even without a coach; pressing it then
    // does nothing.
    if (button(183, 245, 441, 18, "Conserver / prolonger l'entraîneur", false, true) && current) {
        std::string err;
        sportingHireCoach(g_career, *current, false, err);
        sdToast(err);
    }
    const std::vector<SportingCoach> candidates = sdCoachCandidates();
    const int chosen = sdRowList((int)candidates.size(), 178, 272, 450, 3, 18, [&](int i, int x, int y, bool selected) {
        drawTextInWidth(sdCandidateLabel(candidates[i]), x + 5, y + 3, 435, 10, selected ? BLACK : C_TXT);
    });
    if (chosen >= 0 && chosen < (int)candidates.size()) askHire(candidates[chosen]);
    return false;
}

bool sdPageRequests() {
    SportingCareer& sc = g_career.sporting;
    sdBody(sdRequestText(), 82, 10);
    // Any answer moves the status off 0, so the buttons are gone from the next frame and the
    // relation changes once per request.
    if (sc.coachRequestPosition < 0 || sc.coachRequestStatus != 0) return false;
    if (button(183, 253, 211, 20, "Accepter", false, true)) {
        sc.coachRequestStatus = 1;
        // Copied before directorAnalyse, so the requested position is in place when the analysis
        // runs.
        g_career.director.request.position = sc.coachRequestPosition;
        // Held within 0..100 together with the refusal below: 98 + 3 gives 100, and 3 - 5 gives 0.
        sc.coachRelation = std::min(sc.coachRelation + 3, 100);
        g_career.directorAnalyse(true);
    }
    if (button(406, 253, 218, 20, "Refuser", false, true)) {
        sc.coachRequestStatus = 2;
        sc.coachRelation = std::max(sc.coachRelation - 5, 0);
    }
    // Postponing leaves the relation as it is, but it still counts as an answer and hides the
    // buttons.
    if (button(183, 283, 211, 20, "Reporter", false, true)) sc.coachRequestStatus = 3;
    if (button(406, 283, 218, 20, "Alternative", false, true)) {
        sc.coachRequestStatus = 4;
        openDirector();
        // Set after openDirector, so the request page replaces whatever page the opening selected.
        g_dsPage = DS_REQUEST;
        return true;
    }
    return false;
}
