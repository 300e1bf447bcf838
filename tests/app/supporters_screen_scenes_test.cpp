// The supporters' screen scenes on the real world: a Ligue 1 club's
// supporters ("supporters-major"), a Départemental 1 club's crowd in revolt
// on the atmosphere page ("supporters-crisis", VRLX_SUPPORTER_PAGE 3), the
// party of a promotion ("supporters-party") and the bare prefix. Each runs 60
// frames headless without input in French and in English, staying on its
// screen, and leaves build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/club_screens/club_menu.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct ScreenScene {
    const char* scene;
    const char* lang;
    int tier;          // the user's club's French tier
    const char* page;  // VRLX_SUPPORTER_PAGE, null unset
    int screen;        // where the scene stays
    int tab;           // g_supPage
};

void PrintTo(const ScreenScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

class SupportersScreenScenes : public SceneRun<ScreenScene> {
protected:
    void TearDown() override {
        g_supClub = -1;
        g_supBack = SCR_CLUB_MENU;
        g_supPage = 0;
        g_supParty = -1;
        g_supPartyBack = SCR_HUB;
        SceneRun::TearDown();
    }
};

TEST_P(SupportersScreenScenes, StaysOnItsScreenFor60Frames) {
    const ScreenScene& c = GetParam();
    EnvVar page{"VRLX_SUPPORTER_PAGE", c.page};
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_TRUE(g_careerActive);
    const int user = g_career.userTeam;
    EXPECT_EQ(user, firstClubOfTier(g_basePyramids[frenchSeniorPyramid()], c.tier));
    EXPECT_EQ(g_screen, c.screen);
    EXPECT_EQ(g_supClub, user);
    EXPECT_EQ(g_supPage, c.tab);
    const SupporterProfile& fans = g_career.supporters.profiles.at(user);
    EXPECT_EQ(fans.attendanceHistory.size() >= 10, true);
    if (std::string(c.scene) == "supporters-crisis") {
        EXPECT_EQ(fans.protest, 5);
        EXPECT_EQ(fans.boycottMatches, 2);
        ASSERT_FALSE(fans.events.empty());
        EXPECT_EQ(fans.events.back().eventKind, SUP_BOYCOTT);
    } else {
        EXPECT_EQ(fans.satisfaction > 77, c.screen == SCR_SUPPORTER_PARTY) << "the promotion lifts it from 77";
    }
    if (c.screen == SCR_SUPPORTER_PARTY) {
        ASSERT_GE(g_supParty, 0);
        EXPECT_EQ(fans.events[g_supParty].eventKind, SUP_PROMOTION);
        EXPECT_EQ(g_supPartyBack, SCR_SUPPORTERS);
    }
    ASSERT_TRUE(startLanguage());
    runFrames(60);
    EXPECT_EQ(g_screen, c.screen) << "no input: the scene stays";
    savePicture();
    expectNoFrench(0);
}

const std::vector<ScreenScene> SCREEN_SCENES = inBothLanguages<ScreenScene>({
    {"supporters-major", "", FR_TIER_LIGUE_1, nullptr, SCR_SUPPORTERS, 0},
    {"supporters-crisis", "", FR_TIER_DEPARTEMENTAL_1, "3", SCR_SUPPORTERS, 3},
    {"supporters-party", "", FR_TIER_DEPARTEMENTAL_1, nullptr, SCR_SUPPORTER_PARTY, 0},
    {"supporters", "", FR_TIER_DEPARTEMENTAL_1, "9", SCR_SUPPORTERS, 7},
});

INSTANTIATE_TEST_SUITE_P(Club, SupportersScreenScenes, ::testing::ValuesIn(SCREEN_SCENES), CaseName{});

}  // namespace
