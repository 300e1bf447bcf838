// The personality scenes on the real world: each prepares a club career as
// the program does, opens the player card of its subject player and runs 150
// frames headless without input in French and in English, staying on the
// card and leaving build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text. The scenes that drive the card end the process
// with status 11 when it does not follow.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/club_screens/player_card.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/personality.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct PersonalityScene {
    const char* scene;
    const char* lang;
    int tier;          // of the user's French club
    bool foreign;      // the card shows the first German club's player
    int tab;           // the card's page after the scene
    bool archive;      // the personality page shows its history
    bool layer;        // the personality layer acts in the career
};

void PrintTo(const PersonalityScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

class PersonalityScenes : public SceneRun<PersonalityScene> {
protected:
    void TearDown() override {
        g_rolePlayerTab = 0;
        g_psychArchive = false;
        SceneRun::TearDown();
    }
};

TEST_P(PersonalityScenes, RunsFor150FramesOnThePlayerCard) {
    const PersonalityScene& c = GetParam();
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, firstClubOfTier(g_basePyramids[frenchSeniorPyramid()], c.tier));
    EXPECT_EQ(g_career.personalityEnabled(), c.layer);
    EXPECT_EQ(g_plTeam == g_career.userTeam, !c.foreign);
    EXPECT_EQ(g_plIdx, 0);
    EXPECT_EQ(g_rolePlayerTab, c.tab);
    EXPECT_EQ(g_psychArchive, c.archive);
    EXPECT_FALSE(g_needAdvance);
    const Player& subject = g_world.teams[g_plTeam].squad[0];
    if (c.layer) {
        const PersonalityPlayer* record = personalityFind(g_career.personality, subject.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->traits.ambition, 88);
        EXPECT_EQ(record->traits.professionalism, 92);
        EXPECT_EQ(subject.age, 18);
    }
    ASSERT_TRUE(startLanguage(WORLD_NAMES));
    finishOn(SCR_PLAYER, WORLD_NAMES, "no input: the scene stays on the card");
}

constexpr int TOP = FR_TIER_LIGUE_1, D1 = FR_TIER_DEPARTEMENTAL_1;

const std::vector<PersonalityScene> PERSONALITY_SCENES = inBothLanguages<PersonalityScene>({
    {"personality", "", TOP, false, 2, false, true},
    {"personality-amateur", "", D1, false, 2, false, true},
    {"personality-simple", "", TOP, false, 0, false, false},
    {"personality-scout-low", "", TOP, true, 2, false, true},
    {"personality-scout-high", "", TOP, true, 2, false, true},
    {"personality-foreign", "", TOP, false, 2, false, true},
    {"personality-history", "", TOP, false, 2, true, true},
    {"personality-mentor", "", TOP, false, 2, false, true},
    {"personality-navigation", "", TOP, false, 0, false, true},
    {"personality-tabs", "", TOP, false, 2, false, true},
});

INSTANTIATE_TEST_SUITE_P(Club, PersonalityScenes, ::testing::ValuesIn(PERSONALITY_SCENES), CaseName{});

// Without the layer the card has no personality page: the scenes that drive
// it stop with status 11 and say which step failed.
class PersonalityScenesEnd : public RealWorldShellTest {};

TEST_F(PersonalityScenesEnd, WithStatus11WhenTheCardDoesNotFollow) {
    g_world.build();
    g_personalityOff = true;
    EXPECT_EXIT(appTestStart("personality-tabs"), ::testing::ExitedWithCode(11), "FAIL personality third tab");
    EXPECT_EXIT(appTestStart("personality-navigation"), ::testing::ExitedWithCode(11), "");
    EXPECT_EXIT(appTestStart("personality-mentor"), ::testing::ExitedWithCode(11), "FAIL personality mentor UI fixture");
    g_personalityOff = false;
}

}  // namespace
