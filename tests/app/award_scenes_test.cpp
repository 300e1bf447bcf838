// The test scenes of a club season's ceremonies and last pages on the real
// world: each builds its club career as the program does, runs 150 frames
// headless without input in French and in English and leaves
// build/test-output/scene_<name>_<fr|en>.png; the English runs draw no French
// text. One test case a run, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/pole_scout.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/career_screens/team_plans.h"
#include "app/matchday/launch.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct AwardScene {
    const char* scene;
    const char* lang;
    const char* awardPage;  // VRLX_AWARD_PAGE, null unset
    int screen;             // the screen the scene opens
    int after;              // the screen 150 frames without input leave
    std::function<void()> check;  // the state the scene builds
};

void PrintTo(const AwardScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

bool withLife() { return g_career.opts[OPT_NO_MANAGER_LIFE] == 0 && g_career.opts[OPT_NO_BRIBES] == 0; }
bool hasStandardOptions() {
    const Career::Opts& o = g_career.opts;
    return o[OPT_LEAGUE_CUP] && o[OPT_AWAY_GOALS] && o[OPT_CUP_EXTRA_TIME] && !o[OPT_LEAGUE_PHASE] &&
           !o[OPT_PLAY_ONLY] && o[OPT_NO_MANAGER_LIFE] && o[OPT_NO_BRIBES] && !o[OPT_UNUSED];
}

// The first team of the Marne district's Départemental 1 league.
int marneLeader() {
    const Pyramid& france = g_basePyramids[seniorPyramidOf(g_basePyramids, "FRA")];
    const int pool = france.poolIndex(8, districtIndex(sanitize("Marne")));
    return pool >= 0 && !france.pools[pool].teams.empty() ? france.pools[pool].teams[0] : -1;
}

// The user's club is the first team of the Marne's Départemental 1 league.
void inTheMarneLeague() {
    ASSERT_GE(marneLeader(), 0) << "the real world has the league";
    EXPECT_EQ(g_career.userTeam, marneLeader());
    EXPECT_EQ(g_career.tierOfTeam(g_career.userTeam), 8) << "a Départemental 1 club";
    EXPECT_FALSE(g_needAdvance);
}

// Every fixture of the competition has its result.
bool compPlayedOut(int comp) {
    for (const MatchRes& m : g_career.season.competitions[comp].matches)
        if (!m.played) return false;
    return !g_career.season.competitions[comp].matches.empty();
}

void bestPlayer() {
    EXPECT_EQ(g_career.userTeam, g_world.firstClub);
    EXPECT_TRUE(hasStandardOptions());
    ASSERT_GE(g_ballonEdition, 0);
    EXPECT_EQ(g_career.ballonEditions[g_ballonEdition].year, 2026) << "this autumn's edition, held by the scene";
    EXPECT_FALSE(g_ballonReplay);
    EXPECT_EQ(g_pending.first, -1);
    EXPECT_TRUE(g_needAdvance);
}

// The league played out to its last fixture, its awards waiting on page `page`.
void leagueAwards(int page) {
    inTheMarneLeague();
    EXPECT_TRUE(withLife());
    EXPECT_TRUE(g_career.season.finished);
    const int league = userLeague();
    ASSERT_GE(league, 0);
    EXPECT_TRUE(compPlayedOut(league)) << "the user's league is played, not marked finished";
    ASSERT_GE(g_awardEdition, 0);
    EXPECT_FALSE(g_awardReplay);
    EXPECT_EQ(g_awardPage, page);
}

// The youth-centre cup played to its final, every other competition closed.
void youthCentreRanking() {
    inTheMarneLeague();
    EXPECT_TRUE(g_career.season.finished);
    ASSERT_GE(g_career.poleCupComp, 0);
    const Competition& cup = g_career.season.competitions[g_career.poleCupComp];
    EXPECT_TRUE(cup.finished);
    EXPECT_GE(cup.winner, 0) << "the cup has a winner";
    EXPECT_TRUE(compPlayedOut(g_career.poleCupComp));
    EXPECT_FALSE(g_career.poleRanking().empty());
}

void newSeasonPlans() {
    inTheMarneLeague();
    EXPECT_TRUE(withLife());
    EXPECT_FALSE(g_plan[0]);
    EXPECT_EQ(g_planCursor, 4) << "the validate button";
}

// The first youth-centre fixture, played from its second half by the computer.
void youthCentreMatch() {
    inTheMarneLeague();
    ASSERT_NE(g_match, nullptr);
    ASSERT_FALSE(g_career.poleTeams.empty());
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{g_career.poleTeams[0]});
    const MatchRes& first = g_career.season.competitions[g_career.poleCupComp].matches[0];
    EXPECT_EQ(g_match->setup.home, first.home);
    EXPECT_EQ(g_match->setup.away, first.away);
    EXPECT_FALSE(g_match->ceremony);
    EXPECT_EQ(g_match->period, 1) << "the second half";
}

// Options the scene must leave alone: neither preset.
constexpr int MARKED_OPTION = OPT_NO_BRIBES;

void marneCups() {
    inTheMarneLeague();
    EXPECT_EQ(g_career.opts[MARKED_OPTION], 0) << "the options as they stood";
    EXPECT_EQ(g_career.opts[OPT_NO_MANAGER_LIFE], 1);
    EXPECT_EQ(g_compsCat, 2);
    EXPECT_EQ(g_compsSub, 2);
}

void regional2Hub() {
    int pyramid = -1;
    EXPECT_EQ(g_career.tierOfTeam(g_career.userTeam, &pyramid), 6) << "a Régional 2 club";
    EXPECT_EQ(pyramid, 0);
    EXPECT_TRUE(g_needAdvance);
}

class AwardScenes : public SceneRun<AwardScene> {
protected:
    EnvVar pageVar{"VRLX_AWARD_PAGE", nullptr};

    void TearDown() override {
        releaseMatch();
        g_plan[0] = g_plan[1] = g_plan[2] = g_plan[3] = false;
        g_planCursor = 0;
        g_awardPage = 0;
        g_awardEdition = g_ballonEdition = -1;
        g_compsCat = g_compsSub = 0;
        g_poleLW = ListW{};
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(AwardScenes, RunsFor150FramesOnItsScreen) {
    const AwardScene& c = GetParam();
    EnvVar run{"VRLX_TEST", c.scene};   // as the program runs it
    buildWorld(0xA3A2D5);
    if (c.awardPage) setenv("VRLX_AWARD_PAGE", c.awardPage, 1);
    // Options that are neither preset, for the scene that must keep them.
    g_career.opts = Career::Opts{};
    g_career.opts[OPT_NO_MANAGER_LIFE] = 1;
    g_career.opts[MARKED_OPTION] = 0;
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(g_careerActive);
    c.check();
    ASSERT_TRUE(startLanguage());
    finishOn(c.after, WORLD_NAMES, "no input");
}

const std::vector<AwardScene> AWARD_SCENES = inBothLanguages<AwardScene>({
    {"ballondor", "", nullptr, SCR_BALLON, SCR_BALLON, bestPlayer},
    {"season-awards", "fr", nullptr, SCR_SEASON_AWARDS, SCR_SEASON_AWARDS, [] { leagueAwards(0); }},
    {"season-awards", "en", "3", SCR_SEASON_AWARDS, SCR_SEASON_AWARDS, [] { leagueAwards(3); }},
    {"team-plans", "", nullptr, SCR_TEAM_PLANS, SCR_TEAM_PLANS, newSeasonPlans},
    {"pole-scout", "", nullptr, SCR_POLE_SCOUT, SCR_POLE_SCOUT, youthCentreRanking},
    {"pole-match", "", nullptr, SCR_MATCH, SCR_MATCH, youthCentreMatch},
    {"marne-cups", "", nullptr, SCR_COMPS, SCR_COMPS, marneCups},
    // The hub hands over to the season's first page.
    {"status", "", nullptr, SCR_HUB, SCR_SEASON_START, regional2Hub},
});

INSTANTIATE_TEST_SUITE_P(AwardScenes, AwardScenes, ::testing::ValuesIn(AWARD_SCENES), CaseName{});

// "pole-match" reports the rules of the youth-centre match it started: two
// halves of 20 minutes, the clock at the start of the second, a winner
// decided by penalties straight away, the centres' own ground.
class AwardScenesPoleReport : public RealWorldShellTest {
protected:
    void TearDown() override {
        releaseMatch();
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(AwardScenesPoleReport, TellsTheRulesOfTheMatchItStarted) {
    EnvVar run{"VRLX_TEST", "pole-match"};
    buildWorld(0xA3A2D5);
    ::testing::internal::CaptureStderr();
    appTestStart("pole-match");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(g_match, nullptr);
    const std::string expected = "Pole match: halfMinutes=20 clock=20 periodEnd=40 noET=1 site=" +
                                 g_match->setup.stadium + "\n";
    EXPECT_EQ(err, expected);
    EXPECT_FALSE(g_match->setup.stadium.empty());
}

// Without a Départemental 1 club in the Marne, the awards scenes take the
// world's first club.
class AwardScenesWithoutMarne : public RealWorldShellTest {
protected:
    void TearDown() override {
        g_plan[0] = false;
        g_planCursor = 0;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(AwardScenesWithoutMarne, TakeTheFirstClub) {
    EnvVar run{"VRLX_TEST", "team-plans"};
    buildWorld(0xA3A2D5);
    const int marne = marneLeader();
    ASSERT_GE(marne, 0);
    Pyramid& france = g_basePyramids[seniorPyramidOf(g_basePyramids, "FRA")];
    france.pools[france.poolIndex(8, districtIndex(sanitize("Marne")))].teams.clear();
    ASSERT_NE(marne, g_world.firstClub);
    appTestStart("team-plans");
    EXPECT_EQ(g_screen, SCR_TEAM_PLANS);
    EXPECT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, g_world.firstClub);
    EXPECT_EQ(g_planCursor, 4);
}

}  // namespace
