// The test scenes of the national-team screens on the real world: the
// tournament set-up, the legends editions, and a coach career of France on
// its call-ups, calendar, record, season end and the picker of a new coach.
// Each runs 150 frames headless without input in French and in English,
// stays on its screen and leaves build/test-output/scene_<name>_<fr|en>.png;
// the English runs, which also visit every tournament type and edition, draw
// no French text.
#include <gtest/gtest.h>

#include <string>

#include "app/matchday/picker.h"
#include "app/mode_screens/intl_screen.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "career/international/intl.h"
#include "career/modes/coach.h"
#include "career/modes/legends_tables.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

class NationScenes;

struct NationScene {
    const char* scene;
    const char* lang;
    int screen;
    void (*visit)(NationScenes&);
};

class NationScenes : public RealWorldShellTest, public ::testing::WithParamInterface<NationScene> {
protected:
    void TearDown() override {
        resetPickerState();
        g_intlSetType = 0;
        g_intlSetBig = 0;
        g_hostChoice = 0;
        g_intlLW = ListW{};
        g_lgLW = ListW{};
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }

public:
    // Every tournament type with each host choice wrap and both formats.
    static void everyType(NationScenes& t) {
        g_intlLW = ListW{0, 0, -1.0f};
        for (int type = 0; type < 14; ++type) {
            t.tap(KEY_RIGHT);
            t.tap(KEY_DOWN);
            t.tap(KEY_RIGHT);   // the format
            t.tap(KEY_DOWN);
            t.tap(KEY_DOWN);
            t.tap(KEY_LEFT);    // the last host
            t.tap(KEY_UP);
            t.tap(KEY_UP);
            t.tap(KEY_UP);
        }
        ASSERT_EQ(g_screen, SCR_INTL);
    }
    static void everyEdition(NationScenes& t) {
        for (int i = 0; i < NUM_LEGENDS; ++i) t.tap(KEY_DOWN);
        ASSERT_EQ(g_screen, SCR_LEGENDS);
    }
    static void nothing(NationScenes&) {}
    static void eligibleOnly(NationScenes&) {
        ASSERT_FALSE(g_intlCandidates.empty());
        for (int n : g_intlCandidates) EXPECT_TRUE(nationEligible(n)) << n;
        EXPECT_EQ(g_intlSel, std::vector<int>{requireNation("FRA")});
        EXPECT_TRUE(g_coachModePick);
    }
};

TEST_P(NationScenes, RunsFor150FramesOnItsScreen) {
    const NationScene& c = GetParam();
    g_world.build();
    protectWorldNames(g_world);
    const bool english = std::string(c.lang) == "en";
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    if (english) {
        ASSERT_TRUE(i18n::select("en", false));
        if (g_englishWords.empty()) readEnglishWords();
        learnNames();
        learnLeagueNames();
        for (int n = 0; n < NUM_NATIONS; ++n)   // the hosts' stadiums are names
            for (const std::string& venue : nationVenues(n))
                eachWord(venue, [](const std::string& w) { g_nameWords.insert(w); });
        g_misses.clear();
        i18n::setMissHook(recordMiss);
    }
    for (int f = 0; f < 150; ++f) frame();
    EXPECT_EQ(g_screen, c.screen) << "no input: the scene stays on its screen";
    save((std::string("scene_") + c.scene + "_" + c.lang).c_str());
    c.visit(*this);
    if (english) {
        EXPECT_EQ(frenchMisses(), "") << "drawn in French in the English run";
    }
}

const NationScene SCENES[] = {
    {"intlopt", "fr", SCR_INTL, &NationScenes::everyType},
    {"intlopt", "en", SCR_INTL, &NationScenes::everyType},
    {"legends", "fr", SCR_LEGENDS, &NationScenes::everyEdition},
    {"legends", "en", SCR_LEGENDS, &NationScenes::everyEdition},
    {"callup", "fr", SCR_CALLUP, &NationScenes::nothing},
    {"callup", "en", SCR_CALLUP, &NationScenes::nothing},
    {"hosts", "fr", SCR_HOSTS, &NationScenes::nothing},
    {"hosts", "en", SCR_HOSTS, &NationScenes::nothing},
    {"coachlog", "fr", SCR_COACH_LOG, &NationScenes::nothing},
    {"coachlog", "en", SCR_COACH_LOG, &NationScenes::nothing},
    {"coachend", "fr", SCR_SEASON_END, &NationScenes::nothing},
    {"coachend", "en", SCR_SEASON_END, &NationScenes::nothing},
    {"coachpick", "fr", SCR_PICK, &NationScenes::eligibleOnly},
    {"coachpick", "en", SCR_PICK, &NationScenes::eligibleOnly},
};

INSTANTIATE_TEST_SUITE_P(Nations, NationScenes, ::testing::ValuesIn(SCENES),
                         [](const ::testing::TestParamInfo<NationScene>& info) {
                             return std::string(info.param.scene) + "_" + info.param.lang;
                         });

}  // namespace
