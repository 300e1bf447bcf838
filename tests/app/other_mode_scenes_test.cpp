// The test scenes of the careers that are not plain club careers, on the real
// world: a coach career of France, the nations league's rules, a youth
// tournament, the continents cup and its first fixture, three legends
// editions, and women's football (the picker, a friendly, a club career of
// Lyon on its hub, its competitions and its table after a season). Each runs
// 150 frames headless without input in French and in English, ends on the
// screen the program leads it to and leaves
// build/test-output/scene_<name>_<fr|en>.png; the English runs draw no French
// text. Then the bounds and guards of the scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/matchday/launch.h"
#include "app/matchday/picker.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/test_scenes_modes_blocks.h"
#include "career/career.h"
#include "career/international/youth_intl.h"
#include "career/modes/coach.h"
#include "career/modes/continents.h"
#include "career/modes/legends.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace scene_run;

constexpr int LEGENDS_FORMAT = 10;   // a legends career's custom format: 10 + its edition

struct OtherModeScene {
    const char* scene;
    const char* lang;
    int screen;                   // the screen the scene opens
    int after;                    // the screen 150 frames without input lead to
    std::function<void()> check;  // the state the scene builds
};

void PrintTo(const OtherModeScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

int france() { return findNation("FRA"); }

const Competition& competition(int c) { return g_career.season.competitions.at(c); }

bool allPlayed(const Competition& c) {
    return !c.matches.empty() && std::all_of(c.matches.begin(), c.matches.end(), [](const MatchRes& m) { return m.played; });
}

bool nonePlayed() {
    for (const Competition& c : g_career.season.competitions)
        for (const MatchRes& m : c.matches)
            if (m.played) return false;
    return true;
}

void startCoachOfFrance() {
    EXPECT_TRUE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.coachTeam(), france());
    EXPECT_TRUE(g_needAdvance) << "the hub advances on its first frame";
}

void continentsOfTheFirstSelection() {
    const std::vector<int> teams = continentTeams();
    ASSERT_FALSE(teams.empty());
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{teams[0]});
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_TRUE(g_needAdvance);
    EXPECT_TRUE(nonePlayed());
}

// The first fixture of the selection, pending and on the pitch, the computer
// playing both sides.
void continentsFixtureLaunched() {
    const int selection = continentTeams().at(0);
    ASSERT_NE(g_match, nullptr);
    ASSERT_GE(g_pending.first, 0);
    EXPECT_EQ(hubPending(), g_pending) << "an unplayed fixture of the season";
    const MatchRes& r = competition(g_pending.first).matches.at(g_pending.second);
    EXPECT_TRUE(r.home == selection || r.away == selection);
    EXPECT_EQ(g_match->setup.home, r.home);
    EXPECT_EQ(g_match->setup.away, r.away);
    for (int side : g_match->setup.control) EXPECT_EQ(side, -1);
    EXPECT_FALSE(g_needAdvance);
}

void legend1986Played() {
    EXPECT_EQ(g_career.customDef.format, LEGENDS_FORMAT + 12);
    EXPECT_EQ(g_cv, 0);
    EXPECT_EQ(g_cvMode, 0);
    EXPECT_TRUE(competition(0).finished) << "the whole edition within twenty steps";
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{legendTeams(12).at(0)});
}

template <int edition>
void legendOnItsOpeningDay() {
    EXPECT_EQ(g_career.customDef.format, LEGENDS_FORMAT + edition);
    EXPECT_DOUBLE_EQ(g_career.season.date, legendCalendarTime(edition, 0));
    EXPECT_EQ(g_compsCat, 1);
    EXPECT_EQ(g_compsSub, 0);
    EXPECT_EQ(g_pending, (std::pair<int, int>{-1, -1}));
    EXPECT_FALSE(g_needAdvance);
    EXPECT_TRUE(nonePlayed());
}

void nationsLeagueRules() {
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.intlType, 1);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{france()});
    EXPECT_EQ(g_cv, 0);
    EXPECT_EQ(g_cvMode, 4) << "the rules page";
}

void youthTournament() {
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_EQ(g_career.mode, MODE_NATIONAL);
    EXPECT_EQ(g_career.intlType, 7);
    ASSERT_EQ(g_career.season.controlledTeams.size(), 1u);
    const int team = g_career.season.controlledTeams[0];
    EXPECT_NE(team, france()) << "France's youth side, not the senior team";
    EXPECT_EQ(nationOfTeam(team), france());
    EXPECT_TRUE(g_needAdvance);
}

void womenLevel() {
    EXPECT_FALSE(g_careerActive);
    EXPECT_EQ(g_pickMode, 2) << "a new career's club";
    ASSERT_EQ(g_stack.size(), 2u);
    EXPECT_EQ(g_stack.back().kind, 20);
    EXPECT_EQ(g_stack.back().title, "Football féminin");
}

void womenFriendlyInPlay() {
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_world.teams[g_match->setup.home].name, "OL Lyonnes");
    EXPECT_EQ(g_world.teams[g_match->setup.away].name, "PSG Féminines");
    for (int side : g_match->setup.control) EXPECT_EQ(side, -1);
    EXPECT_FALSE(g_match->ceremony);
    EXPECT_EQ(g_match->period, 0);
    EXPECT_EQ(g_match->phase, Match::Play);
}

void lyon() {
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.mode, MODE_CLUB);
    EXPECT_EQ(g_world.teams[g_career.userTeam].name, "OL Lyonnes");
}

void lyonNew() {
    lyon();
    EXPECT_TRUE(g_needAdvance);
    EXPECT_TRUE(nonePlayed());
}

void lyonCompetitions() {
    lyonNew();
    EXPECT_EQ(g_compsCat, 5) << "women's football";
}

void lyonLeaguePlayed() {
    lyon();
    ASSERT_GE(userLeague(), 0);
    EXPECT_EQ(g_cv, userLeague());
    EXPECT_TRUE(allPlayed(competition(g_cv))) << "the league season played out";
}

class OtherCareerModes : public SceneRun<OtherModeScene> {
protected:
    void TearDown() override {
        resetPickerState();
        releaseMatch();
        g_compsCat = g_compsSub = 0;
        g_compsLW = ListW{};
        g_careerActive = false;
        g_career.coachMode = false;
        SceneRun::TearDown();
    }
};

TEST_P(OtherCareerModes, RunsFor150FramesOnItsScreen) {
    const OtherModeScene& c = GetParam();
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES | LEAGUE_NAMES, learnVenueNames));
    finishOn(c.after, WORLD_NAMES | SEASON_NAMES, "without input");
}

// The hub of the coach and of the continents cup advances to the user's first
// fixture on its first frame, whose draw the ceremony then shows; a club
// career's hub first shows the season's start.
const std::vector<OtherModeScene> OTHER_MODE_SCENES = inBothLanguages<OtherModeScene>({
    {"coach", "", SCR_HUB, SCR_DRAW, startCoachOfFrance},
    {"rulesnl", "", SCR_COMP_VIEW, SCR_COMP_VIEW, nationsLeagueRules},
    {"youthintl", "", SCR_HUB, SCR_DRAW, youthTournament},
    {"continents", "", SCR_HUB, SCR_DRAW, continentsOfTheFirstSelection},
    {"contmatch", "", SCR_MATCH, SCR_MATCH, continentsFixtureLaunched},
    {"legend82", "", SCR_COMP_VIEW, SCR_COMP_VIEW, legend1986Played},
    {"legend1930", "", SCR_COMPS, SCR_COMPS, legendOnItsOpeningDay<0>},
    {"legend2022", "", SCR_COMPS, SCR_COMPS, legendOnItsOpeningDay<21>},
    {"wpick", "", SCR_PICK, SCR_PICK, womenLevel},
    {"wmatch", "", SCR_MATCH, SCR_MATCH, womenFriendlyInPlay},
    {"wcareer", "", SCR_HUB, SCR_SEASON_START, lyonNew},
    {"wcomps", "", SCR_COMPS, SCR_COMPS, lyonCompetitions},
    {"wtable", "", SCR_COMP_VIEW, SCR_COMP_VIEW, lyonLeaguePlayed},
});

INSTANTIATE_TEST_SUITE_P(ModeScenes, OtherCareerModes, ::testing::ValuesIn(OTHER_MODE_SCENES), CaseName{});

// The bounded calendar of "legend82" and "wtable": a step simulates every
// match left and answers no fixture, so the loop stops after its first step,
// the edition played out, far below its bound; a bound of 0 plays nothing.
class ModeScenesBounds : public RealWorldShellTest {
protected:
    void TearDown() override {
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(ModeScenesBounds, TheCalendarStopsAtTheFirstStepWithoutAFixture) {
    g_world.build();
    struct Case {
        int bound;
        bool played;   // the edition played out
    };
    const Case cases[] = {{0, false}, {1, true}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        g_rng = Rng(0xC0FFEE);
        legendStart(g_career, 12, {legendTeams(12).at(0)});
        const double start = g_career.season.date;
        EXPECT_EQ(advanceSeasonSteps(c.bound), 0) << "no step answered a fixture";
        EXPECT_EQ((bool)g_career.season.finished, c.played);
        EXPECT_EQ(competition(0).finished, c.played);
        EXPECT_EQ(allPlayed(competition(0)), c.played);
        if (!c.played) {
            EXPECT_TRUE(nonePlayed());
            EXPECT_EQ(g_career.season.date, start) << "no step, no day passed";
        }
    }
}

// A competition the season lacks opens no view: the scene ends on the hub.
TEST_F(ModeScenesBounds, ACompetitionTheSeasonLacksEndsOnTheHub) {
    g_world.build();
    legendStart(g_career, 0, {legendTeams(0).at(0)});
    g_careerActive = true;
    const int count = (int)g_career.season.competitions.size();
    ASSERT_GT(count, 0);
    struct Case {
        int comp;
        int screen;
    };
    const Case cases[] = {{-1, SCR_HUB}, {count, SCR_HUB}, {0, SCR_COMP_VIEW}, {count - 1, SCR_COMP_VIEW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comp);
        g_screen = SCR_MAIN;
        g_cv = -7;
        compViewOrHub(c.comp);
        EXPECT_EQ(g_screen, c.screen);
        EXPECT_EQ(g_cv, c.screen == SCR_COMP_VIEW ? c.comp : -7) << "the view left alone";
    }
}

// The women's scenes need their two clubs: a world without one ends the run
// at once, naming it, with status 5.
TEST_F(ModeScenesBounds, AWorldWithoutTheWomensClubsEndsTheRun) {
    struct Case {
        const char* scene;
        const char* renamed;
    };
    const Case cases[] = {
        {"wcareer", "OL Lyonnes"}, {"wtable", "OL Lyonnes"}, {"wmatch", "OL Lyonnes"}, {"wmatch", "PSG Féminines"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " without " + c.renamed);
        g_world.build();
        for (Team& t : g_world.teams)
            if (t.name == c.renamed) t.name += " (ancien)";
        EXPECT_EXIT(appTestStart(c.scene), ::testing::ExitedWithCode(MISSING_FIXTURE_STATUS),
                    std::string("FAIL missing fixture ") + c.renamed);
    }
}

}  // namespace
