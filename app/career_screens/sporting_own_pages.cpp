// The sporting-director hub's pages on the director himself (see
// sporting_own_pages.h): his profile and contract with the resignation and
// the planned departures, his career, the job offers with the applications,
// and the journal. They are the pages shown while he holds no post.
#include "app/career_screens/sporting_own_pages.h"

#include <algorithm>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/sporting_hub.h"
#include "app/confirm.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "competition/season.h"
#include "platform/localization.h"
#include "platform/progress.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Shows the director's own situation and lets him leave a post, renew his contract or look for
// another. The text pages build one string from the career and pass it to the shared text panel,
// while the offers page draws rows and acts on the selected one. Leaving at once or applying also
// moves the hub to another page. Operations on offers may rebuild the list they came from, so the
// offers page copies the club first and checks indices again afterwards.
constexpr int PAGE_DASHBOARD = 0, PAGE_JOBS = 17;
const char* const OWN_SKILLS[3] = {"Gestion entraîneur", "Diplomatie président", "Vision sportive"};

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); }

// Makes `page` the current page with its lists at the top; the column keeps
// its selection.
void showPage(int page) {
    g_sdPage = page;
    // Both lists start afresh, or a selection and scroll position from the old page would carry
    // over to content of another length.
    g_sdRows = ListW{};
    g_sdText = ListW{};
}

// Runs as the confirmation's callback, so nothing is given up until the player accepts. Kind 0 is
// the immediate departure, and the hub then opens on the job offers.
void resignNow() {
    sportingLeave(g_career, 0, "Démission immédiate.");
    showPage(PAGE_JOBS);
}

}  // namespace

std::string sdSkillName(int skill) {
    // Numbers below DIRECTOR_SKILLS use the director's own names and the rest index the three
    // extra ones: DIRECTOR_SKILLS + 1 gives "Diplomatie président". The min holds larger numbers
    // on the last name.
    return skill >= DIRECTOR_SKILLS ? OWN_SKILLS[std::min(skill - DIRECTOR_SKILLS, 2)] : directorSkillName(skill);
}

std::string sdProfileText() {
    const SportingCareer& sc = g_career.sporting;
    const SportingProfile& p = sc.profile;
    std::string text = std::string(p.firstName) + " " + p.lastName;
    // The translated reputation is a temporary string; it lives until the end of this statement,
    // so the pointer passed to fmt stays valid.
    text += fmt(" | %d ans | %d an%s d'expérience\nRéputation %d / 99 (%s)\n", p.age, p.experience,
                i18n::plural(p.experience, "", "s"), p.reputation,
                i18n::text(sportingReputation(p.reputation)).c_str());
    text += "Philosophie : " + i18n::text(directorPhilosophyName(p.philosophy));
    text += fmt("\nContrat : %d saison%s | Salaire ", sc.contractSeasons, i18n::plural(sc.contractSeasons, "", "s")) + money(sc.salary) + " / an\n";
    for (int k = 0; k < SPORTING_SKILLS; ++k)
        text += i18n::text(sdSkillName(k)) + fmt(" : %d (%d / 100 XP)\n", p.skills[k], p.learning[k]);
    return text;
}

std::string sdCareerText() {
    const SportingCareer& sc = g_career.sporting;
    std::string text = "Clubs et palmarès personnel :\n";
    for (const SportingHistory& h : sc.history) {
        // An end year of 0 marks the post still held.
        const std::string end = h.endYear == 0 ? std::string("actuel") : std::to_string(h.endYear);
        text += teamName(h.club) + fmt(" | %d - %s\n", h.startYear, end.c_str()) +
                countText(h.seasons, "saison", "saisons") + " | " + countText(h.promotions, "montée", "montées") +
                " | " + countText(h.titles, "trophée", "trophées") + " | " +
                countText(h.youngPlayers, "jeune", "jeunes") + "\n";
        text += "Achats " + money(h.spent) + " | ventes " + money(h.received) + "\n";
    }
    text += "Trading : achat / salaires / vente / résultat\n";
    // The result is the sale fee less the purchase fee and the wages paid: 900 - 500 - 120 = 280.
    // Widening to 64 bits before subtracting keeps the sum from overflowing an int.
    for (const SportingTrade& t : sc.trades)
        text += std::string(t.playerName) + " | " + money(t.fee) + " / " + money(t.wagesPaid) + " / " +
                money(t.saleFee) + " | " + money((int64_t)t.saleFee - t.fee - t.wagesPaid) + "\n";
    return text;
}

std::string sdJobLabel(const SportingJob& job) {
    return teamName(job.club) + " | " + i18n::text(sportingPower(job.power)) + fmt(" | intérêt %d %%", job.chance);
}

// A journal line's month and calendar year ("octobre 2026", "mars 2027"):
// the career's months count from August of the season's year.
static std::string journalDate(const SportingMeeting& entry) {
    static const char* const MONTHS[12] = {"août",    "septembre", "octobre", "novembre", "décembre", "janvier",
                                           "février", "mars",      "avril",   "mai",      "juin",     "juillet"};
    // The clamp protects the month table from an index outside 0..11.
    const int month = std::clamp(entry.month, 0, 11);
    // Index 5 is January, where the calendar year moves on: in season 2026, month 4 reads
    // "décembre 2026" and month 5 "janvier 2027".
    return i18n::text(MONTHS[month]) + fmt(" %d", entry.year + (month >= 5 ? 1 : 0));
}

std::string sdCalendarText() {
    const SportingCareer& sc = g_career.sporting;
    std::string text = g_career.windowText() + "\n";
    // Entries are appended to the journal, so walking it backwards puts the latest on top.
    for (auto it = sc.journal.rbegin(); it != sc.journal.rend(); ++it)
        text += journalDate(*it) + " | " + i18n::text(it->text) + "\n";
    return text;
}

bool sdPageProfile() {
    sdBody(sdProfileText(), 82, 13);
    // The contract buttons below make sense only with a post; without one the page is just its
    // text.
    if (!g_career.sporting.attached) return false;
    if (button(183, 289, 211, 18, "Renouveler mon contrat", false, true)) {
        std::string err;
        sportingRenew(g_career, err);
        sdToast(err);
    }
    // Only the immediate resignation asks first. The two planned departures below act on the
    // press, with kind 1 for the end of the season and 2 for the end of the contract.
    if (button(406, 289, 218, 18, "Démissionner maintenant", false, true))
        askConfirm("Quitter votre poste de directeur sportif ?", resignNow, "Quitter", "Rester", nullptr);
    if (button(183, 314, 211, 18, "Départ fin de saison", false, true)) sportingLeave(g_career, 1, "");
    if (button(406, 314, 218, 18, "Départ fin de contrat", false, true)) sportingLeave(g_career, 2, "");
    return false;
}

bool sdPageCareer() {
    sdBody(sdCareerText(), 82, 16);
    return false;
}

bool sdPageJobs() {
    Career& career = g_career;
    SportingCareer& sc = career.sporting;
    // Called before the rows are drawn, so that the list, the selection and the buttons all work
    // on the same offers.
    sportingJobs(career);
    sdRowList((int)sc.jobs.size(), 178, 82, 450, 8, 18, [&](int i, int x, int y, bool selected) {
        drawTextInWidth(sdJobLabel(sc.jobs[i]), x + 5, y + 4, 433, 10, selected ? BLACK : C_TXT);
    });
    const int sel = g_sdRows.sel;
    // The selection can lie outside the list when there are no offers or fewer than before; the
    // details and buttons are then left out.
    if (sel >= 0 && sel < (int)sc.jobs.size()) {
        const SportingJob& job = sc.jobs[sel];
        const int academy = g_world.validTeam(job.club) ? g_world.teams[job.club].academyLevel : 0;
        drawTextInWidth(career.teamLevelName(job.club) + fmt(" | centre niveau %d", academy), 183, 237, 435, 10, C_DIM);
        drawTextPx("Salaire " + money(job.salary) + " / an | contrat 3 saisons", 183, 258, 10, C_DIM);
        const bool open = job.refused == 0;
        const int club = job.club;  // the operations may rebuild the offers
        if (button(183, 282, 137, 20, "Postuler", false, open)) {
            std::string err;
            sportingApply(career, club, false, err);
            g_needAdvance = true;
            g_pending = {-1, -1};
            sdToast(err);
            showPage(PAGE_DASHBOARD);
            // Returns at once, because the job reference and the selection may no longer match the
            // offers after applying.
            return false;
        }
        if (button(332, 282, 137, 20, "Négocier", false, open)) {
            std::string err;
            sportingApply(career, club, true, err);
            sdToast(err);
        }
        // Negotiating just above may have shortened the list, so the index is tested again and the
        // offer is reached through it, not through the older reference. A refused offer stays in
        // the list with its first two buttons disabled.
        if (button(481, 282, 143, 20, "Refuser", false, true) && sel < (int)sc.jobs.size()) sc.jobs[sel].refused = 1;
    }
    // Open only to a director without a post. The order matters: the calendar moves first, a
    // finished season is closed next, and the offers are requested last, with their stamp set to
    // -1 beforehand, so that they follow the new date.
    if (!sc.attached && button(183, 315, 441, 18, "Avancer jusqu'à une nouvelle offre", false, true)) {
        career.season.advance(true);
        if (career.season.finished) {
            // The progress display is tied to this block and lasts while endSeason runs.
            ProgressTask task(SEASON_CHANGE_TITLE);
            career.endSeason();
        }
        sc.jobsStamp = -1;
        sportingJobs(career);
    }
    return false;
}

bool sdPageCalendar() {
    sdBody(sdCalendarText(), 82, 16);
    return false;
}
