// Test scenes of the careers that are not plain club careers: a coach career
// of France on its hub, the nations league's rules and a youth tournament,
// the continents cup on its hub and its first fixture, the legends editions
// of 1986, 1930 and 2022, and women's football (the picker's level, a
// friendly of Lyon against Paris, and a club career of Lyon on its hub, its
// competitions and its league table after a season).
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/matchday/launch.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "app/test_scenes_modes_blocks.h"
#include "career/career.h"
#include "career/modes/continents.h"
#include "career/modes/legends.h"
#include "competition/season.h"
#include "match/match.h"

namespace {

constexpr char WOMEN_CLUB[] = "OL Lyonnes";
constexpr char WOMEN_RIVAL[] = "PSG Féminines";
constexpr int PICK_CAREER_CLUB = 2;       // the picker choosing a new career's club
constexpr int PICK_WOMEN_LEVEL = 20;      // the picker's women's football level
constexpr char PICK_WOMEN_TITLE[] = "Football féminin";
constexpr int COMPS_CAT_COUNTRY = 1;      // the browser's own-country category
constexpr int COMPS_CAT_WOMEN = 5;        // the browser's women's football category
constexpr int CV_RULES = 4;               // the competition view's rules page
constexpr int NATIONS_LEAGUE = 1;         // tournament types of a national-team career
constexpr int YOUTH_TOURNAMENT = 7;
constexpr int LEGEND_1986 = 12;           // legends editions, 1930 the first
constexpr int LEGEND_1930 = 0;
constexpr int LEGEND_2022 = 21;
constexpr int LEGEND_STEPS = 20;          // advance steps of "legend82"
constexpr int WOMEN_SEASON_STEPS = 400;   // advance steps of "wtable"

// A career just started from a menu: the shell runs it and the hub starts
// afresh (it advances on its next frame).
void beginSceneCareer() {
    g_careerActive = true;
    resetHub();
}

// The calendar played up to the user's next fixture, made the pending one;
// the run ends when the season holds none.
std::pair<int, int> pendUserFixture(const std::string& what) {
    const FixtureRef next = g_career.season.advance(false);
    g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)}
                          : std::pair<int, int>{-1, -1};
    g_needAdvance = false;
    if (next < 0) missingFixture(what);
    return g_pending;
}

// The continents cup of the first selection, on the hub; "contmatch" then
// sets up its first fixture, the computer playing both sides, and launches it.
void continentsCup(const std::string& name) {
    const std::vector<int> teams = continentTeams();
    if (teams.empty()) missingFixture("a continents selection");
    continentsStart(g_career, {teams[0]});
    beginSceneCareer();
    g_needAdvance = true;
    openHub();
    if (name != "contmatch") return;
    const auto [c, m] = pendUserFixture("a fixture of the continents cup");
    const MatchRes& r = g_career.season.competitions[c].matches[m];
    startSetup(r.home, r.away, true, c, m);
    for (int& side : g_setup.control) side = -1;
    launchMatch();
}

// A legends career of the edition with its first team.
void legendsCareer(int edition) {
    const std::vector<int32_t> teams = legendTeams(edition);
    if (teams.empty()) missingFixture("legends edition " + std::to_string(edition));
    legendStart(g_career, edition, {teams[0]});
    beginSceneCareer();
}

// 1986 after up to twenty calendar steps, on its competition; 1930 and 2022
// on their opening day, in the browser of the country's competitions.
void legends(const std::string& name) {
    if (name == "legend82") {
        legendsCareer(LEGEND_1986);
        advanceSeasonSteps(LEGEND_STEPS);
        compViewOrHub(0);
        return;
    }
    const int edition = name == "legend1930" ? LEGEND_1930 : LEGEND_2022;
    legendsCareer(edition);
    g_career.season.date = legendCalendarTime(edition, 0);
    g_needAdvance = false;
    g_pending = {-1, -1};
    g_compsCat = COMPS_CAT_COUNTRY;
    g_compsSub = 0;
    g_compsLW = ListW{};
    g_screen = SCR_COMPS;
}

// A tournament career of France, no coach: the nations league on the rules
// of its first competition, or the Olympic tournament, France hosting, on
// the hub.
void tournamentOfFrance(const std::string& name) {
    g_career.coachMode = false;
    const int france = requireNation("FRA");
    if (name == "rulesnl") {
        g_career.newInternational(NATIONS_LEAGUE, true, {france}, 0, {}, 1);
        beginSceneCareer();
        compViewOrHub(0);
        if (g_screen == SCR_COMP_VIEW) g_cvMode = CV_RULES;
        return;
    }
    // France hosts the Games: a European side reaches them only through its
    // U21 side's place at the European qualifier (which the user does not
    // play), a host's side always plays them; the hub then moves on to its
    // first match of the Games.
    g_career.newInternational(YOUTH_TOURNAMENT, true, {france}, 0, {france}, 0);
    beginSceneCareer();
    g_needAdvance = true;
    openHub();
}

// Women's football: the picker on its level, a friendly of Lyon against
// Paris in open play, or a club career of Lyon.
void womensFootball(const std::string& name) {
    if (name == "wpick") {
        openPick(PICK_CAREER_CLUB);
        Node women;
        women.kind = PICK_WOMEN_LEVEL;
        women.title = PICK_WOMEN_TITLE;
        g_stack.push_back(women);
        return;
    }
    if (name == "wmatch") {
        friendlySetup(requireTeam(WOMEN_CLUB), requireTeam(WOMEN_RIVAL));
        if (Match* m = launchFriendly()) kickOffInPlay(*m, 0);
        return;
    }
    clubCareer(WOMEN_CLUB);
    if (name == "wcomps") {
        g_compsCat = COMPS_CAT_WOMEN;
        g_compsLW = ListW{};
        g_screen = SCR_COMPS;
    } else if (name == "wtable") {
        advanceSeasonSteps(WOMEN_SEASON_STEPS);
        compViewOrHub(userLeague());
    } else {
        openHub();
    }
}

}  // namespace

int advanceSeasonSteps(int bound) {
    int steps = 0;
    while (steps < bound && g_career.season.advance(true) >= 0) ++steps;
    return steps;
}

void compViewOrHub(int comp) {
    openCompView(comp, -1, -1);
    if (g_screen != SCR_COMP_VIEW) openHub();
}

void sceneOtherModes(const std::string& name) {
    if (name == "coach") {
        coachOfFrance();
        openHub();
    } else if (name == "continents" || name == "contmatch") {
        continentsCup(name);
    } else if (name == "legend82" || name == "legend1930" || name == "legend2022") {
        legends(name);
    } else if (name == "rulesnl" || name == "youthintl") {
        tournamentOfFrance(name);
    } else if (name.starts_with("w")) {
        womensFootball(name);
    }
}
