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
#include "tests/app/picker_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace scene_run;

class NationScenes;

struct NationScene {
    const char* scene;
    const char* lang;
    int screen;
    void (*visit)(NationScenes&);
};

class NationScenes : public SceneRun<NationScene> {
protected:
    void TearDown() override {
        resetPickerState();
        g_intlSetType = 0;
        g_intlSetBig = 0;
        g_hostChoice = 0;
        g_intlLW = ListW{};
        g_lgLW = ListW{};
        g_careerActive = false;
        SceneRun::TearDown();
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
    buildWorld();
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(startLanguage(WORLD_NAMES | LEAGUE_NAMES, learnVenueNames));
    runFrames();
    EXPECT_EQ(g_screen, c.screen) << "no input: the scene stays on its screen";
    savePicture();
    c.visit(*this);
    expectNoFrench(0);
}

const std::vector<NationScene> NATION_SCENES = inBothLanguages<NationScene>({
    {"intlopt", "", SCR_INTL, &NationScenes::everyType},
    {"legends", "", SCR_LEGENDS, &NationScenes::everyEdition},
    {"callup", "", SCR_CALLUP, &NationScenes::nothing},
    {"hosts", "", SCR_HOSTS, &NationScenes::nothing},
    {"coachlog", "", SCR_COACH_LOG, &NationScenes::nothing},
    {"coachend", "", SCR_SEASON_END, &NationScenes::nothing},
    {"coachpick", "", SCR_PICK, &NationScenes::eligibleOnly},
});

INSTANTIATE_TEST_SUITE_P(Nations, NationScenes, ::testing::ValuesIn(NATION_SCENES), CaseName{});

}  // namespace
