// The test scenes of the player-life career on the real world: the form, the
// hub of a footballer of 17, his private life on three tabs, a simulated
// season, the bribe offer and a fixture on the pitch. Each runs 150 frames
// headless without input in French and in English, stays on its screen and
// leaves build/test-output/scene_<name>_<fr|en>.png; the English runs draw
// no French text. Then "lifesim"'s season on a short hand-made league.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/career_screens/hub.h"
#include "app/matchday/launch.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/life_screen.h"
#include "app/test_harness.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "club/life.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

constexpr char LAVAL[] = "Stade Lavallois";

struct LifeScene {
    const char* scene;
    const char* lang;
    int screen;
    std::function<void()> check;   // the state the scene builds
};

void PrintTo(const LifeScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

// The footballer of the scenes: made up, of that age, at Laval or one of its
// sides (the first team when `firstTeam`).
void footballerAtLaval(int age, bool firstTeam) {
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_world.teams[g_career.userTeam].name, LAVAL);
    int side = -1;
    const Player* p = g_career.lifePlayer(&side);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "Ewen Talabardon");
    EXPECT_EQ(p->age, age);
    EXPECT_EQ(side == g_career.userTeam, firstTeam) << g_world.teams[side].name;
    if (!firstTeam) {
        EXPECT_EQ(g_world.teams[side].parent, g_career.userTeam);
    }
}

void theForm() {
    EXPECT_FALSE(g_careerActive);
    EXPECT_EQ(g_lifeNew.name, LIFE_DEFAULT_MAN);
}

void youngOnTheHub() {
    ASSERT_TRUE(g_career.life.asPlayer);
    footballerAtLaval(17, false);
    EXPECT_TRUE(g_needAdvance);
}

template <int tab>
void lifeTab() {
    ASSERT_TRUE(g_career.life.asPlayer);
    footballerAtLaval(22, true);
    EXPECT_EQ(g_lifeTab, tab);
    EXPECT_EQ(userPlayed(), 0);
}

// On the real world the bribe (paid from a footballer's own money) comes
// before the windfall and the house is beyond his means: both are refused.
void aSeasonLived() {
    ASSERT_TRUE(g_career.life.asPlayer);
    footballerAtLaval(22, true);
    EXPECT_EQ(g_lifeTab, 0);
    EXPECT_GT(userPlayed(), 30) << "a whole season played";
    EXPECT_LT(g_pending.first, 0);
    EXPECT_EQ(g_career.life.bribesMade, 0);
    EXPECT_EQ(g_career.life.house, 0);
    EXPECT_GT(g_career.life.personalMoney, 400000) << "the windfall kept";
}

void aManagersBribe() {
    EXPECT_FALSE(g_career.life.asPlayer) << "the career goes on as a manager's";
    EXPECT_EQ(g_world.teams[g_career.userTeam].name, LAVAL);
    ASSERT_GE(g_pending.first, 0) << "the hub's frame pended the next fixture";
    EXPECT_FALSE(g_needAdvance);
    EXPECT_EQ(g_career.life.bribeCompetition, -1);
}

void onThePitch() {
    ASSERT_TRUE(g_career.life.asPlayer);
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_match->phase, Match::Play);
    EXPECT_FALSE(g_match->ceremony);
    ASSERT_GE(g_pending.first, 0);
    const MatchRes& r = g_career.season.competitions[g_pending.first].matches[g_pending.second];
    EXPECT_TRUE(r.home == g_career.userTeam || r.away == g_career.userTeam);
    EXPECT_FALSE(g_needAdvance);
}

class LifeScenes : public SceneRun<LifeScene> {
protected:
    void TearDown() override {
        resetLifeScreens();
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(LifeScenes, RunsFor150FramesOnItsScreen) {
    const LifeScene& c = GetParam();
    buildWorld(0xC0FFEE);
    EnvVar run{"VRLX_TEST", c.scene};   // as the program runs it
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, [] { learnWords(g_career.life.partnerName); }));
    finishOn(c.screen);
}

const std::vector<LifeScene> LIFE_SCENES = inBothLanguages<LifeScene>({
    {"lifenew", "", SCR_LIFE_NEW, theForm},
    {"lifehub", "", SCR_HUB, youngOnTheHub},
    {"life", "", SCR_LIFE, lifeTab<0>},
    {"life2", "", SCR_LIFE, lifeTab<3>},
    {"life3", "", SCR_LIFE, lifeTab<1>},
    {"lifesim", "", SCR_LIFE, aSeasonLived},
    {"bribe", "", SCR_BRIBE, aManagersBribe},
    {"lifematch", "", SCR_MATCH, onThePitch},
});

INSTANTIATE_TEST_SUITE_P(Life, LifeScenes, ::testing::ValuesIn(LIFE_SCENES), CaseName{});

// "lifesim"'s season on a hand-made league of three or four clubs meeting
// twice: four or six fixtures for the footballer's club.
class LifeSimSeason : public HubTest {
protected:
    RngGuard rng;
};

TEST_F(LifeSimSeason, TheDealingsComeOnlyBeforeTheSixthFixture) {
    struct Case {
        int clubs;
        int fixtures;
        bool dealings;   // before the sixth fixture: the bribe, the windfall and the date
    };
    const Case cases[] = {
        {3, 4, false},
        {4, 6, true},
    };
    for (const Case& c : cases) {
        makeCareer(0, 0.0, c.clubs);
        g_rng = Rng(0xC0FFEE);
        g_career.lifeStart(true, g_world.teams[clubs[0]].squad[5].id);
        const int64_t money = g_career.life.personalMoney;
        const size_t news = g_career.season.news.size();

        EXPECT_EQ(simulateLifeSeason(400), c.fixtures) << c.clubs << " clubs";
        EXPECT_EQ(userPlayed(), c.fixtures) << c.clubs << " clubs";
        const PlayerLife& life = g_career.life;
        EXPECT_EQ(life.house, 0) << "no home at these prices";
        EXPECT_EQ(life.bribeCompetition, -1) << "no bribe left pending once its match is played";
        EXPECT_EQ(life.bribesMade, c.dealings ? 1 : 0) << c.clubs << " clubs";
        EXPECT_EQ(life.personalMoney >= money + 400000, c.dealings) << c.clubs << " clubs";
        bool dated = false;
        for (size_t i = news; i < g_career.season.news.size(); ++i)
            dated = dated || g_career.season.news[i].rfind("Vie privée : coup de foudre", 0) == 0;
        if (!c.dealings) {
            EXPECT_FALSE(dated) << c.clubs << " clubs";
            EXPECT_EQ(life.relationship, 0) << c.clubs << " clubs";
        }
    }
}

}  // namespace
