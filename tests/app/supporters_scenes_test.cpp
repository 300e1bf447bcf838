// The supporters' match scenes on the real world: a Départemental 1 club's
// next career match launched with a full stadium and a hot crowd, and the
// same at the hour mark four goals down with a protesting crowd. Each runs
// 150 frames headless without input in French and in English, staying on the
// match, and leaves build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/matchday/launch.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct SupportersScene {
    const char* scene;
    const char* lang;
    bool whistles;
};

void PrintTo(const SupportersScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

class SupportersScenes : public SceneRun<SupportersScene> {
protected:
    void TearDown() override {
        releaseMatch();
        SceneRun::TearDown();
    }
};

TEST_P(SupportersScenes, RunsFor150FramesOnTheMatch) {
    const SupportersScene& c = GetParam();
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_TRUE(g_careerActive);
    ASSERT_NE(g_match, nullptr);
    ASSERT_EQ(g_screen, SCR_MATCH);
    const int user = g_career.userTeam;
    EXPECT_EQ(user, firstClubOfTier(g_basePyramids[frenchSeniorPyramid()], FR_TIER_DEPARTEMENTAL_1));
    EXPECT_TRUE(g_match->setup.home == user || g_match->setup.away == user);
    EXPECT_EQ(g_match->setup.crowdFill, 1.0f);
    EXPECT_EQ(g_match->setup.crowdMood[0], 90);
    EXPECT_EQ(g_match->setup.crowdMood[1] == 6, c.whistles);
    EXPECT_EQ(g_match->score[1], c.whistles ? 4 : 0);
    // The user club's supporters: a profile seeded from the stadium, ten seasons of gates.
    const SupporterProfile& fans = g_career.supporters.profiles.at(user);
    EXPECT_EQ(fans.attendanceHistory.size(), 10u);
    EXPECT_EQ(fans.satisfaction, 77);
    ASSERT_TRUE(startLanguage(WORLD_NAMES));
    finishOn(SCR_MATCH, WORLD_NAMES, "no input: the scene stays on the match");
    if (c.whistles) {
        const int chant = supportersLiveChant(g_match->setup, g_match->score[0], g_match->score[1], g_match->clock);
        EXPECT_TRUE(chant == 3 || chant == 4) << chant;   // four down after the hour: silence or whistles
    }
}

const std::vector<SupportersScene> SUPPORTERS_SCENES = inBothLanguages<SupportersScene>({
    {"supporters-match", "", false},
    {"supporters-whistles", "", true},
});

INSTANTIATE_TEST_SUITE_P(Club, SupportersScenes, ::testing::ValuesIn(SUPPORTERS_SCENES), CaseName{});

}  // namespace
