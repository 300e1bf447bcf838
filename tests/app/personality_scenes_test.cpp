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
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace english_check;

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

class PersonalityScenes : public RealWorldShellTest, public ::testing::WithParamInterface<PersonalityScene> {
protected:
    void TearDown() override {
        g_rolePlayerTab = 0;
        g_psychArchive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_P(PersonalityScenes, RunsFor150FramesOnThePlayerCard) {
    const PersonalityScene& c = GetParam();
    g_world.build();
    protectWorldNames(g_world);
    g_rng = Rng(0xC0FFEE);
    const bool english = std::string(c.lang) == "en";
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
    if (english) {
        ASSERT_TRUE(i18n::select("en", false));
        if (g_englishWords.empty()) readEnglishWords();
        learnNames();
        g_misses.clear();
        i18n::setMissHook(recordMiss);
    }
    for (int f = 0; f < 150; ++f) frame();
    EXPECT_EQ(g_screen, SCR_PLAYER) << "no input: the scene stays on the card";
    save((std::string("scene_") + c.scene + "_" + c.lang).c_str());
    if (english) {
        learnNames();
        EXPECT_EQ(frenchMisses(), "") << "drawn in French in the English run";
    }
}

constexpr int TOP = FR_TIER_LIGUE_1, D1 = FR_TIER_DEPARTEMENTAL_1;

const PersonalityScene SCENES[] = {
    {"personality", "fr", TOP, false, 2, false, true},
    {"personality", "en", TOP, false, 2, false, true},
    {"personality-amateur", "fr", D1, false, 2, false, true},
    {"personality-amateur", "en", D1, false, 2, false, true},
    {"personality-simple", "fr", TOP, false, 0, false, false},
    {"personality-simple", "en", TOP, false, 0, false, false},
    {"personality-scout-low", "fr", TOP, true, 2, false, true},
    {"personality-scout-low", "en", TOP, true, 2, false, true},
    {"personality-scout-high", "fr", TOP, true, 2, false, true},
    {"personality-scout-high", "en", TOP, true, 2, false, true},
    {"personality-foreign", "fr", TOP, false, 2, false, true},
    {"personality-foreign", "en", TOP, false, 2, false, true},
    {"personality-history", "fr", TOP, false, 2, true, true},
    {"personality-history", "en", TOP, false, 2, true, true},
    {"personality-mentor", "fr", TOP, false, 2, false, true},
    {"personality-mentor", "en", TOP, false, 2, false, true},
    {"personality-navigation", "fr", TOP, false, 0, false, true},
    {"personality-navigation", "en", TOP, false, 0, false, true},
    {"personality-tabs", "fr", TOP, false, 2, false, true},
    {"personality-tabs", "en", TOP, false, 2, false, true},
};

INSTANTIATE_TEST_SUITE_P(Club, PersonalityScenes, ::testing::ValuesIn(SCENES),
                         [](const ::testing::TestParamInfo<PersonalityScene>& info) {
                             std::string name = std::string(info.param.scene) + "_" + info.param.lang;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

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
