// Screen 79: the sporting-director career's hub (see sporting_hub_screen.h).
// Each frame, in order: the way out of a finished career, the best-player
// award, the calendar advance, the upkeep of the director's club or of his
// job offers, the header, the page column, the save and menu buttons, the
// page's title, the panel without a post, the supporters' celebration, the
// page, the footer.
#include "app/career_screens/sporting_hub_screen.h"

#include <utility>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/user_matches.h"
#include "app/club_screens/club_menu.h"
#include "app/confirm.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "competition/season.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"
#include "app/text_utils.h"

const char* const SD_PAGES[SD_PAGE_COUNT] = {
    "Tableau de bord",        "Mon profil / contrat",   "Président et budget",     "Projet 1 / 3 / 5 ans",
    "Politique sportive",     "Entraîneur",             "Demandes du coach",       "Analyse / plan effectif",
    "Recrutement / mercato",  "Ventes / trading",       "Contrats",                "Prêts",
    "Staff",                  "Scouting",               "Jeunes / développement",  "Réseau et agents",
    "Ma carrière / palmarès", "Emplois / candidatures", "Calendrier / réunions",   "Clubs partenaires",
    "Supporters",
};

namespace {

constexpr int PAGE_DASHBOARD = 0, PAGE_PROFILE = 1, PAGE_CAREER = 16, PAGE_JOBS = 17, PAGE_CALENDAR = 18,
              PAGE_SUPPORTERS = 20;
constexpr int NAV_ROWS = 13;
const char* const FOOTER = "Directeur sportif : effectif et club | Coach IA : terrain et matchs";
const char* const NO_POST_FOOTER = "Retour : menu | Emplois : candidatures";

// A page shown without a post: the director's own four.
bool ownPage(int page) {
    return page == PAGE_PROFILE || page == PAGE_CAREER || page == PAGE_JOBS || page == PAGE_CALENDAR;
}

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string(); }

// Step 4: every match up to the club's next one, then the month's steps.
void advanceCalendar() {
    Career& career = g_career;
    career.sportingPrepare(career.userTeam);
    const FixtureRef next = career.season.advance(false);
    g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)}
                          : std::pair<int, int>{-1, -1};
    g_needAdvance = false;
    career.mgrTick();
    career.sportingTick();
}

void drawHeader() {
    const SportingCareer& sc = g_career.sporting;
    const std::string name = std::string(sc.profile.firstName) + " " + sc.profile.lastName + " | " +
                             i18n::text(sportingReputation(sc.profile.reputation));
    drawTextInWidth(name, 12, 32, 350, 10, C_HI);
    const std::string club = sc.attached ? fitText(teamName(g_career.userTeam), 244, 10) : std::string("Sans club");
    drawTextPx(club, 374, 32, 10, C_DIM);
}

// Step 7: the column of pages; a row chosen becomes the page with fresh lists.
void runColumn() {
    const int chosen = sdList(
        g_sdNav, SD_PAGE_COUNT, 10, 59, 155, NAV_ROWS, 18,
        [](int i, int x, int y, bool selected) {
            const Color colour = selected ? BLACK : i == g_sdPage ? C_HI : C_TXT;
            drawTextInWidth(SD_PAGES[i], x + 4, y + 4, 144, 10, colour);
        },
        !g_sdPageKeys);
    if (chosen < 0) return;
    g_sdPage = chosen;
    g_sdNav.sel = chosen;
    g_sdNav.top = chosen < NAV_ROWS - 1 ? 0 : chosen - (NAV_ROWS - 1);
    g_sdRows = ListW{};
    g_sdText = ListW{};
}

// Steps 8 and 9: true when the frame ends on another screen.
bool runFrameButtons() {
    if (button(10, 298, 155, 18, "Sauvegarder", false, true)) {
        g_slotSave = true;
        g_slotLW = ListW{};
        g_screen = SCR_SLOTS;
        return true;
    }
    if (button(10, 321, 155, 18, "Menu principal", false, true) || IN.back) {
        IN.back = false;
        autosave();
        g_screen = SCR_MAIN;
        return true;
    }
    return false;
}

// Step 12: the panel shown on every other page while the director has no post.
void runNoPost() {
    sdBody(sdNoPostText(), 83, 15);
    if (button(183, 305, 441, 20, "Chercher un emploi", false, true)) {
        g_sdPage = PAGE_JOBS;
        g_sdRows = ListW{};
        g_sdText = ListW{};
    }
    drawFooter(NO_POST_FOOTER);
}

// Page 0; true when it opened another screen.
bool runDashboard() {
    sdBody(sdDashboardText(), 82, 12);
    const auto [c, m] = hubPending();
    if (c >= 0) {
        if (button(183, 285, 211, 20, "Observer le match", false, true)) {
            const MatchRes& r = g_career.season.competitions[c].matches[m];
            startSetup(r.home, r.away, true, c, m);
            launchMatch();
            return true;
        }
        if (button(406, 285, 218, 20, "Simuler le match", false, true)) {
            simulateUserMatch();
            return true;
        }
    } else if (g_career.season.finished && button(183, 285, 441, 20, "Bilan et saison suivante", false, true)) {
        g_screen = SCR_SEASON_END;
        return true;
    }
    if (button(183, 314, 211, 18, "Classements / résultats", false, true)) {
        g_screen = SCR_COMPS;
        return true;
    }
    if (button(406, 314, 218, 18, "Musée du club", false, true)) {
        openMuseum(g_career.userTeam, SCR_SPORTING);
        return true;
    }
    return false;
}

// Page 20: the supporters screen of the club at once; back from it shows the
// dashboard.
bool openSupporters() {
    g_sdPage = PAGE_DASHBOARD;
    g_sdNav.sel = 0;
    g_sdNav.top = 0;
    g_supClub = g_career.userTeam;
    g_supBack = SCR_SPORTING;
    g_supPage = 0;
    g_supRows = ListW{};
    g_supLines = ListW{};
    g_screen = SCR_SUPPORTERS;
    return true;
}

}  // namespace

std::string sdDashboardText() {
    const Career& career = g_career;
    const SportingCareer& sc = career.sporting;
    const SportingCoach* coach = sdCoach();
    std::string text = fmt("Confiance président : %d %% | Coach : %d %%\nPouvoir : ", sc.presidentConfidence,
                           sc.coachRelation);
    text += i18n::text(sportingPower(sc.power));
    text += "\nObjectif : ";
    text += i18n::text(sportingObjective(sc.objective));
    text += "\nBudget global : " + money(career.manager.cash);
    text += "\nBudget sportif : " + money(sc.transferBudget);
    text += "\nCoach : ";
    text += coach ? std::string(coach->name) : std::string("intérim");
    text += "\n";
    const auto [c, m] = hubPending();
    if (c >= 0) {
        const Competition& comp = career.season.competitions[c];
        const MatchRes& r = comp.matches[m];
        text += "Prochain match : " + teamName(r.home) + " - " + teamName(r.away) + "\n" + comp.name;
    } else {
        text += career.season.finished ? "Saison terminée : consulter le bilan." : "Aucun match en attente.";
    }
    if (sc.coachRequestPosition >= 0) {
        text += "\nBesoin du coach : ";
        text += detailedPositionWords(sc.coachRequestPosition);
    }
    text += "\n" + countText((int)career.director.negotiations.size(), "négociation", "négociations") + " | " +
            countText((int)career.director.contracts.size(), "contrat urgent", "contrats urgents");
    return text;
}

std::string sdNoPostText() {
    return std::string(g_career.sporting.statusText) +
           "\nConsultez les emplois pour postuler à un club. Votre historique et vos compétences sont conservés.";
}

void screenSporting() {
    Career& career = g_career;
    if (!career.sporting.active) {
        g_screen = SCR_MAIN;
        return;
    }
    sdFrameBegin();
    drawBackground("Carrière Directeur sportif");
    if (!g_confirm.active && career.ballonPending() >= 0) {
        openBallon(false);
        return;
    }
    if (career.sporting.attached && g_needAdvance && !g_confirm.active) advanceCalendar();
    if (career.sporting.attached)
        career.directorSync();
    else
        sportingJobs(career);
    // The keys go to the page with the right key and back to the column with
    // the left one, before any list of the frame takes them.
    if (IN.right) g_sdPageKeys = true;
    if (IN.left) g_sdPageKeys = false;
    drawHeader();
    runColumn();
    if (runFrameButtons()) return;
    if (g_sdPage >= 0 && g_sdPage < SD_PAGE_COUNT) drawTextPx(SD_PAGES[g_sdPage], 184, 57, 10, C_HI);
    if (!career.sporting.attached && !ownPage(g_sdPage)) {
        runNoPost();
        return;
    }
    const int party = g_hubHooks.supportersPendingEvent();
    if (party >= 0) {
        g_supParty = party;
        g_supPartyBack = SCR_SPORTING;
        g_screen = SCR_SUPPORTER_PARTY;
        return;
    }
    bool left = false;
    if (g_sdPage == PAGE_DASHBOARD)
        left = runDashboard();
    else if (g_sdPage == PAGE_SUPPORTERS)
        left = openSupporters();
    else
        left = sdPageRun(g_sdPage);
    if (left) return;
    drawFooter(FOOTER);
}
