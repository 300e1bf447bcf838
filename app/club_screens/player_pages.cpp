// The player card's positions and personality pages (see player_card.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The page's Back: the card's first page next time, the screen it came from.
void leaveCard() {
    // The page index is a global that outlives the card and is shared with the tactics screen, so
    // it returns to 0 before g_plBack takes over.
    if (!IN.back) return;
    g_rolePlayerTab = 0;
    g_screen = g_plBack;
}

// The user may set what the player learns: his own club's player, or the
// coached team's in a national-team coach career.
bool learningOffered() {
    // An active sporting career is turned away before any team is compared, so its players show
    // their positions without the two learning buttons.
    if (!g_careerActive || g_career.sporting.active) return false;
    return g_plTeam == g_career.userTeam || (g_career.coachMode && g_plTeam == g_career.coachTeam());
}

// The modulo keeps a stored value of 3 or more inside the table: 4 reads index 1, "Gauche". The
// value must not be negative.
const char* footName(int foot) {
    static const char* const NAMES[3] = {"Droit", "Gauche", "Deux pieds"};
    return NAMES[foot % 3];
}

// An id that nobody in this squad has gives an empty string, which drawOwnPlayer then shows as
// having no mentor.
std::string nameById(const Team& team, int id) {
    for (const Player& p : team.squad)
        if (p.id == id) return p.name;
    return std::string();
}

// The mentors offered to a young player: none, then the other squad players
// of 25 or more whose professionalism and leadership both reach 60.
std::vector<int> mentorCandidates(const Team& team, const Player& young) {
    // Id 0 stands for no mentor and is always first, so the list is never empty and the caller can
    // take a modulo by its size.
    std::vector<int> ids = {0};
    for (const Player& p : team.squad) {
        if (p.id == young.id || p.age < 25) continue;
        const PlayerPersonality t = g_plPersonality.traits(p);
        if (t.professionalism >= 60 && t.leadership >= 60) ids.push_back(p.id);
    }
    return ids;
}

// Builds three lines separated by line breaks for drawOwnPlayer to wrap. The grades are filled in
// before translation, so the translator receives whole phrases.
std::string relationText(const PlayerClubRelation& b) {
    // From 100 on the adaptation reads as complete; at 99 it still shows its grade, marked as in
    // progress.
    const std::string adaptation = b.adaptation >= 100 ? i18n::text("complète")
                                                       : i18n::text(fmt("%s (en cours)", personalityGrade(b.adaptation)));
    return i18n::text(fmt("Attachement : %s | Popularité : %s", personalityGrade(b.attachment),
                          personalityGrade(b.popularity))) +
           "\n" +
           i18n::text(fmt("Entraîneur : %s | Influence : %s", personalityGrade(b.coachBond),
                          personalityGrade(b.influence))) +
           "\n" +
           i18n::text("Adaptation : " + adaptation + " | " + (b.onLoan ? "relation de prêt" : "relation au club"));
}

// The history view of an own player's page; false when its button sent the
// page back to the traits in this frame.
bool drawHistory(const PersonalityPlayer& record) {
    if (button(12, 318, 300, 20, "Retour aux traits et relations", false, true)) {
        g_psychArchive = false;
        return false;
    }
    const std::vector<PersonalityEvent> events = g_plPersonality.history(record);
    const int n = (int)events.size();
    listRun(g_psychHistory, n, 12, 99, 616, 12, 17,
            [&](int i, int x, int y, bool selected) {
                // The events come oldest first and are shown newest first: with 5 events, row 0
                // reads index 4 and row 4 reads index 0.
                const PersonalityEvent& e = events[n - 1 - i];
                drawTextInWidth(fmt("%d | ", e.season) + i18n::text(e.text), x + 5, y + 3, 599, 10, selected ? BLACK : C_TXT);
            },
            true);
    drawFooter("Historique : changements importants | Retour");
    // Back closes only the archive here. leaveCard is not called, so the card stays open on its
    // personality page.
    if (IN.back) g_psychArchive = false;
    return true;
}

// Works on references to the career's own record and relation. While the archive is open,
// drawHistory takes the frame and the traits, relations and mentor button below are skipped.
void drawOwnPlayer(Player& p, Team& team) {
    PersonalityPlayer& record = g_plPersonality.player(p, g_plTeam);
    if (g_psychArchive && drawHistory(record)) return;
    PlayerClubRelation& bond = g_plPersonality.relation(record, g_plTeam);

    drawTextPx(g_plPersonality.summary(record.traits, p.age), 16, 88, 10, C_GOOD);
    // Ten traits in two columns of five: trait 7 goes to x 332 and y 110 + 25 x 2 = 160, with its
    // grade 11 pixels lower.
    for (int i = 0; i < 10; ++i) {
        const int x = i < 5 ? 16 : 332, y = 110 + 25 * (i % 5);
        drawTextPx(personalityTraitName(i), x, y, 10, C_DIM);
        drawTextPx(personalityGrade(personalityTrait(record.traits, i)), x, y + 11, 10, C_TXT);
    }
    // Wrapping can turn the three lines into more. The limit of four puts the last one at y 280,
    // clear of the line drawn at 294.
    const std::vector<std::string> lines = wrapTextSz(relationText(bond), 599, 10);
    for (int j = 0; j < (int)lines.size() && j < 4; ++j) drawTextPx(lines[j], 16, 241 + 13 * j, 10, C_TXT);
    if (bond.wantsMove) drawTextPx("Souhaite un projet plus ambitieux.", 16, 294, 10, C_BAD);

    // This page also serves the club's second sides, but a mentor is offered only in the first
    // team and up to the age of 23.
    if (p.age <= 23 && g_plTeam == g_career.userTeam) {
        const std::string mentor = bond.mentorId ? nameById(team, bond.mentorId) : std::string();
        const std::string label = mentor.empty() ? i18n::text("Mentor : aucun") : i18n::text("Mentor : " + mentor);
        if (button(12, 318, 300, 20, fitText(label + " >", 288, 10), false, true)) {
            const std::vector<int> ids = mentorCandidates(team, p);
            // Each click moves to the next candidate and wraps round. With ids 0, 7 and 9, mentor
            // 9 is at index 2 and (2 + 1) % 3 = 0 clears him. A mentor who no longer qualifies is
            // not found, so the step goes to index 1, or to 0 when "none" is the sole entry, since
            // 1 % 1 = 0.
            const auto at = std::find(ids.begin(), ids.end(), bond.mentorId);
            const int next = at != ids.end() ? (int)(at - ids.begin() + 1) % (int)ids.size() : 1 % (int)ids.size();
            std::string message;
            g_plPersonality.mentor(g_plTeam, p.id, ids[next], message);
            // The message alone decides the toast; an empty one leaves the current toast as it is.
            if (!message.empty()) {
                g_toast = message;
                g_toastT = 2.5f;
            }
        }
    }
    if (button(326, 318, 302, 20, "Historique de personnalité", false, true)) g_psychArchive = true;
    drawFooter("Tab : fiche générale | Personnalité distincte de la note | Retour");
    leaveCard();
}

void drawScoutReport(const Player& p) {
    // Each line of the report in the language shown, then wrapped.
    const std::string raw = g_plPersonality.scoutReport(p, g_plTeam);
    std::string report;
    for (size_t at = 0, end; at < raw.size(); at = end + 1) {
        // Without a further line break find returns npos, which min turns into the text's end, so
        // the last line needs no break of its own. In "a", an empty line and "b", the ends are 1,
        // 2 and 4, and the empty line is dropped.
        end = std::min(raw.find('\n', at), raw.size());
        if (end > at) report += i18n::text(raw.substr(at, end - at)) + "\n";
    }
    const std::vector<std::string> lines = wrapTextSz(report, 595, 10);
    listRun(g_psychLines, (int)lines.size(), 12, 89, 616, 15, 15,
            [&](int i, int x, int y, bool selected) {
                drawTextPx(lines[i], x + 5, y + 3, 10, selected ? BLACK : C_TXT);
            },
            true);
    drawFooter("Observation progressive | Tab : fiche générale | Retour");
    leaveCard();
}

}  // namespace

void screenPlayerPositions(Player& p) {
    // Comes before anything on the page reads the player's position data.
    initPositions(p);
    drawBackground("Carrière : postes et apprentissage");
    if (playerNavigation(1)) return;
    drawTextInWidth(p.name + " - " + uiPosName(p.pos), 12, 63, 610, 16, C_HI);
    drawTextPx(i18n::text(fmt("Poste naturel : %s   Pied : %s", detailedPositionName(p.naturalPos),
                              footName(p.foot))),
               12, 86, 10, C_TXT);
    // Columns hold eight positions each: number 10 falls in column 1, row 2, at x 232 and y 149.
    // Ink changes at 30 and at 75.
    for (int k = 0; k < NUM_DETAILED_POS; ++k) {
        const int f = positionFamiliarity(p, k);
        const Color ink = f >= 75 ? C_GOOD : f >= 30 ? C_TXT : C_DIM;
        drawTextPx(i18n::text(detailedPositionName(k)) + fmt(" %3d%% ", f) + i18n::text(familiarityName(f)),
                   12 + 220 * (k / 8), 107 + 21 * (k % 8), 10, ink);
    }
    // Role numbers count within the natural position, so the preferred role and the aptitudes
    // below both use it.
    const int natural = p.naturalPos, roles = tacticalRoleCount(natural);
    if (learningOffered()) {
        const std::string learn = p.learningPos > 14 ? i18n::text("Apprentissage : aucun")
                                                     : i18n::text(fmt("Apprendre : %s", detailedPositionName(p.learningPos)));
        // 255 means nothing is being learned. Clicks go from 255 to 0, then up to 14, then back to
        // 255; the label reads any value above 14 as none.
        if (button(450, 107, 174, 20, learn, false, true))
            p.learningPos = p.learningPos == 255 ? 0 : p.learningPos < 14 ? p.learningPos + 1 : 255;
        const std::string role = p.preferredRole == 255 ? "Rôle : aucun"
                                                        : fitText(tacticalRoleName(natural, p.preferredRole), 160, 10);
        // The same cycle with the role count as its limit: with 3 roles it runs 255, 0, 1, 2, 255.
        if (button(450, 133, 174, 20, role, false, true))
            p.preferredRole = p.preferredRole == 255 ? 0 : p.preferredRole + 1 < roles ? p.preferredRole + 1 : 255;
    }
    // Starts below the two buttons, so the aptitudes keep their place whether or not learning is
    // offered.
    for (int r = 0; r < roles; ++r)
        drawTextInWidth(i18n::text(tacticalRoleName(natural, r)) + fmt(" : %d", roleAptitude(p, natural, r)), 450, 164 + 15 * r, 178, 10, C_TXT);
    drawTextPx("Les matchs et les séances améliorent les postes travaillés.", 12, 290, 10, C_DIM);
    drawTextPx("Un poste proche progresse plus vite. Aptitudes calculées, sans note cachée.", 12, 304, 10, C_DIM);
    drawFooter("Tab : personnalité / fiche   Retour");
    leaveCard();
}

void screenPlayerPersonality(Player& p, Team& team) {
    drawBackground("Personnalité du joueur");
    if (playerNavigation(2)) return;
    drawTextInWidth(p.name, 16, 63, 600, 16, C_HI);
    const int user = g_career.userTeam;
    // The club's second sides count as its own players. Without the test on user, a negative user
    // team would match a team whose parent holds the same negative value.
    if (g_plTeam == user || (user >= 0 && team.parent == user)) drawOwnPlayer(p, team);
    else drawScoutReport(p);
}
