// The museum's test scenes on the real world: each runs 150 frames headless
// without input in French and in English, stays on the museum and leaves
// build/test-output/scene_<name>_<fr|en>.png; the English runs draw no French
// text. The demo trophies fill seven slots of the case, the cups won twice
// first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "app/mode_screens/museum_screen.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct MuseumScene {
    const char* scene;
    const char* lang;
    bool demo;         // VRLX_MUSEUM_DEMO
    const char* page;  // VRLX_MUSEUM_PAGE, null unset
    int expectedPage;  // -1: the managers' page after a switch, the home page without one
    std::function<void()> check;
};

void PrintTo(const MuseumScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

void noMuseumCheck() {}

void demoCase() {
    const std::vector<MuseumGroup> groups = museumGroups(g_career.museums.at(g_career.userTeam));
    ASSERT_EQ(groups.size(), 7u) << "seven slots";
    EXPECT_EQ(groups[0].name, "Coupe de France");
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[1].name, "Ligue 1");
    EXPECT_EQ(groups[1].count, 2);
}

void filtered() {
    EXPECT_EQ(g_muYear, 2028);
    EXPECT_EQ(g_muCategory, 1);
}

class MuseumScenes : public SceneRun<MuseumScene> {
protected:
    EnvVar demoVar{"VRLX_MUSEUM_DEMO", nullptr}, pageVar{"VRLX_MUSEUM_PAGE", nullptr}, saveVar{"VRLX_MUSEUM_SAVE", nullptr};

    void TearDown() override {
        g_muClub = -1;
        g_muPage = g_muYear = g_muCategory = g_muComp = 0;
        g_muDetail = -1;
        g_muList = g_muText = ListW{};
        SceneRun::TearDown();
    }
};

TEST_P(MuseumScenes, RunsFor150FramesOnTheMuseum) {
    const MuseumScene& c = GetParam();
    buildWorld(0xC0FFEE);
    if (c.demo) setenv("VRLX_MUSEUM_DEMO", "1", 1);
    if (c.page) setenv("VRLX_MUSEUM_PAGE", c.page, 1);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, SCR_MUSEUM);
    ASSERT_TRUE(g_careerActive);
    const int user = g_career.userTeam;
    // The switch makes the first other museum's club the user's; with a
    // single museum nothing changes.
    const bool switched = c.expectedPage < 0 && user != g_world.firstClub;
    if (c.expectedPage < 0 && !switched) {
        EXPECT_EQ(g_career.museums.size(), 1u);
    }
    const int expectedPage = c.expectedPage >= 0 ? c.expectedPage : switched ? MU_MANAGERS : MU_HOME;
    if (c.expectedPage >= 0 || !switched) {
        EXPECT_EQ(g_muClub, user);
    }
    EXPECT_EQ(g_muPage, expectedPage);
    c.check();
    ASSERT_TRUE(startLanguage());
    runFrames();
    EXPECT_EQ(g_screen, SCR_MUSEUM) << "no input: the scene stays on the museum";
    EXPECT_EQ(g_muPage, expectedPage);
    savePicture(std::string(c.scene) + (c.demo ? "_demo" : ""));
    expectNoFrench(0);
}

const std::vector<MuseumScene> MUSEUM_SCENES = inBothLanguages<MuseumScene>({
    {"museum-empty", "", false, nullptr, MU_HOME, noMuseumCheck},
    {"museum-detail", "", false, "1", MU_SEASONS, [] { EXPECT_EQ(g_muDetail, 0); }},
    {"museum-filter", "", false, nullptr, MU_TIMELINE, filtered},
    {"museum-switch", "", false, nullptr, -1, noMuseumCheck},
    {"museum", "fr", true, nullptr, MU_HOME, demoCase},
    {"museum", "en", true, "30", MU_SHIRTS, demoCase},
});

INSTANTIATE_TEST_SUITE_P(Museum, MuseumScenes, ::testing::ValuesIn(MUSEUM_SCENES),
                         [](const ::testing::TestParamInfo<MuseumScene>& info) {
                             std::string name = info.param.scene;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name + (info.param.demo ? "_demo_" : "_") + info.param.lang;
                         });

}  // namespace
