// Test scenes of a club career's competition screens: the browser by
// category, the coefficients, the competition view on a league, a cup, a
// youth or European cup and their rules texts, the fixtures, the season end,
// the match sheet, the confirm dialog over the hub and a cup fixture pending.
//
// A competition the career may lack (a cup not played under these options, a
// youth pyramid or a European stage not reached) leaves the view closed: the
// scene ends on the hub instead.
#include "app/test_scenes_comps.h"

#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/confirm.h"
#include "app/editors/player_editor.h"
#include "app/matchday/match_sheet.h"
#include "app/openers.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// The competition view's pages the scenes open.
constexpr int CV_TABLE = 0;
constexpr int CV_SCORERS = 2;
constexpr int CV_RULES = 4;

// The browser's categories and sub-tabs the scenes open.
constexpr int COMPS_COUNTRY = 1;   // France: national, regional, district, youth
constexpr int COMPS_CUPS = 2;      // cups: national, regional, district, youth
constexpr int COMPS_WORLD = 4;
constexpr int COMPS_SUB_NATIONAL = 0, COMPS_SUB_REGIONAL = 1, COMPS_SUB_DISTRICT = 2, COMPS_SUB_YOUTH = 3;

// The coefficients screen's tabs.
constexpr int COEFF_COUNTRIES = 0, COEFF_CLUBS = 1, COEFF_PLACES = 2, COEFF_RULES = 3;

// The season date (weeks) from which the youth European cup is shown.
constexpr double YOUTH_CUP_WEEK = 13;
// Bounds of the scenes' loops.
constexpr int SEASON_STEPS = 1000;     // calls of the calendar advance to run a season out
constexpr int GROUPS_STEPS = 400;      // "groups": calls until the European cup has its groups
constexpr int CUPHUB_FIXTURES = 3000;  // "cuphub": the user's fixtures looked at for a cup one
constexpr int END_FIXTURES = 100;      // "end": the user's fixtures simulated before the season end

// The competition `index` of the running season, or null.
const Competition* seasonComp(int index) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    return index >= 0 && index < (int)comps.size() ? &comps[index] : nullptr;
}

// The first competition of the first pool of the career's U19 pyramid; -1 none.
int firstU19Competition() {
    const int p = g_career.u19Pyramid();
    if (p < 0 || g_career.pyramids[p].pools.empty()) return -1;
    const std::vector<int32_t>& leagues = g_career.pyramids[p].pools[0].leagueComps;
    return leagues.empty() ? -1 : leagues[0];
}

// The first competition of the top pool of the career's French senior pyramid; -1 none.
int frenchTopLeague() {
    const int p = g_career.seniorPyramid("FRA");
    if (p < 0) return -1;
    const Pyramid& france = g_career.pyramids[p];
    const int q = france.poolIndex(0, 0);
    if (q < 0 || france.pools[q].leagueComps.empty()) return -1;
    return france.pools[q].leagueComps[0];
}

// The French cup as one competition or, before its national phase, its first
// regional round; -1 none.
int nationalCup() {
    if (g_career.cdfComp >= 0) return g_career.cdfComp;
    return g_career.cdfRegionalComps.empty() ? -1 : g_career.cdfRegionalComps[0];
}

// The calendar advanced, every match simulated, until `done` holds, the season
// has nothing left or `steps` calls were made.
template <class Done>
void advanceUntil(int steps, Done done) {
    for (int k = 0; k < steps && !done(); ++k) {
        const FixtureRef r = g_career.season.advance(true);
        if (r < 0 && r != ADVANCE_AWARD) break;
    }
}

// Brest: a club career, the hub to advance.
int brestCareer() {
    const int club = clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    return club;
}

void showBrowser(int category, int sub) {
    g_compsCat = category;
    g_compsSub = sub;
    g_screen = SCR_COMPS;
}

void showCoefficients(int tab) {
    g_coeffTab = tab;
    g_screen = SCR_COEFF;
}

// The competition's page `mode` opened on its current stage, or the hub.
void showPage(int comp, int mode) {
    if (showCompetitionOrHub(comp, -1, -1)) g_cvMode = mode;
}

// Brest: the U19 league, the youth European cup once shown, the player
// editor, the coefficients and the youth competitions.
void brestScene(const std::string& name) {
    if (name == "playeredit") {
        scenePlayerCard("player");
        openPlayerEditorFwd();
        return;
    }
    brestCareer();
    if (name == "u19comps") {
        showCompetitionOrHub(firstU19Competition(), 0, 0);
    } else if (name == "youthucl") {
        advanceUntil(SEASON_STEPS, [] {
            return g_career.youthUclComp >= 0 && g_career.season.date >= YOUTH_CUP_WEEK;
        });
        showCompetitionOrHub(g_career.youthUclComp, 0, 0);
    } else if (name == "jeunes") {
        showBrowser(COMPS_COUNTRY, COMPS_SUB_YOUTH);
    } else {
        showCoefficients(name == "coeffpts" ? COEFF_RULES : COEFF_COUNTRIES);
    }
}

// Laval: the browser, the league's scorers and the rules texts of a new career.
void lavalCareerScene(const std::string& name) {
    if (name == "comps2") {
        clubCareer("Stade Lavallois");
        showBrowser(COMPS_COUNTRY, COMPS_SUB_NATIONAL);
        return;
    }
    if (name != "rules") {
        setCareerOptions(false);
        if (name == "rulesucl") g_career.opts[OPT_LEAGUE_PHASE] = 1;
    }
    clubCareer("Stade Lavallois");
    if (name == "rules") {
        showPage(userLeague(), CV_SCORERS);
        return;
    }
    const int comp = name == "rulesucl" ? g_career.uclComp : name == "rulescdf" ? nationalCup() : userLeague();
    showPage(comp, CV_RULES);
}

// "cuphub": the user's fixtures simulated up to the first one of a competition
// that is no league, which is left pending; the hub.
void pendFirstCupFixture() {
    for (int k = 0; k < CUPHUB_FIXTURES; ++k) {
        pendNextFixture();
        const Competition* c = seasonComp(g_pending.first);
        if (!c || c->format != FMT_LEAGUE) break;
        simulateUserFixtures(1);
    }
    if (g_pending.first < 0) g_needAdvance = true;   // the season held no cup fixture
    openHub();
}

// The Laval group, after up to fourteen of the user's fixtures.
void lavalGroupScene(const std::string& name) {
    lavalGroup(name == "end" ? END_FIXTURES : 14);
    const int league = userLeague();
    if (name == "table") {
        showCompetitionOrHub(league, -1, -1);
    } else if (name == "scorers") {
        showPage(league, CV_SCORERS);
    } else if (name == "cup") {
        if (showCompetitionOrHub(g_career.leagueCupComp, -1, -1)) g_cvStage = 2;
    } else if (name == "table1") {
        if (showCompetitionOrHub(frenchTopLeague(), 0, 0)) g_cvMode = CV_TABLE;
    } else if (name == "groups") {
        advanceUntil(GROUPS_STEPS, [] {
            const Competition* cup = seasonComp(g_career.uclComp);
            return cup && cup->stages.size() > 3;
        });
        const Competition* cup = seasonComp(g_career.uclComp);
        if (cup && cup->stages.size() > 3 && showCompetitionOrHub(g_career.uclComp, 3, 0)) g_cvMode = CV_TABLE;
        else openHub();
    } else if (name == "fixtures") {
        g_screen = SCR_FIXTURES;
    } else if (name == "end") {
        g_career.season.advance(true);
        g_screen = SCR_SEASON_END;
    } else if (name == "compsfr") {
        showBrowser(COMPS_COUNTRY, COMPS_SUB_NATIONAL);
    } else if (name == "compsworld") {
        showBrowser(COMPS_WORLD, 0);
    } else if (name == "minfo") {
        openLastUserMatch(SCR_HUB);
    } else if (name == "confirm") {
        askConfirm("Revenir au menu principal ? (la partie est sauvegardée automatiquement)", sceneEmptyAction,
                   "Oui", "Non", nullptr);
    } else if (name == "cuphub") {
        pendFirstCupFixture();
    }
    // "hub2": the hub as the group leaves it.
}

}  // namespace

int lavalGroup(int fixtures) {
    const int club = clubCareer("Stade Lavallois");
    simulateUserFixtures(fixtures);
    g_needAdvance = true;
    openHub();
    return club;
}

void sceneEmptyAction() {}

bool showCompetitionOrHub(int comp, int stage, int group) {
    if (!seasonComp(comp)) {
        openHub();
        return false;
    }
    openCompView(comp, stage, group);
    return g_screen == SCR_COMP_VIEW && g_cv == comp;
}

bool openLastUserMatch(int back) {
    const std::vector<std::pair<int, int>> played = userMatches(true);
    if (played.empty()) return false;
    openMatchInfo(played.back().first, played.back().second, back);
    return true;
}

void sceneCompetitionScreens(const std::string& name) {
    if (name == "coeff" || name == "coeffclub" || name == "eurospots") {
        startClubCareer(requireFixture(g_world.firstClub, "first club"));
        showCoefficients(name == "coeff" ? COEFF_COUNTRIES : name == "coeffclub" ? COEFF_CLUBS : COEFF_PLACES);
    } else if (name == "compsreg" || name == "compsdist") {
        clubCareer("Stade Briochin");
        showBrowser(COMPS_CUPS, name == "compsreg" ? COMPS_SUB_REGIONAL : COMPS_SUB_DISTRICT);
    } else if (name == "u19comps" || name == "playeredit" || name == "youthucl" || name == "coeffpts" ||
               name == "jeunes" || name == "spots") {
        brestScene(name);
    } else if (name == "comps2" || name == "rules2" || name == "rulesucl" || name == "rulescdf" || name == "rules") {
        lavalCareerScene(name);
    } else {
        lavalGroupScene(name);
    }
}
