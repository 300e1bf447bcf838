// Each page of the sporting director's hub as a test scene on the real world:
// "sporting" with VRLX_SPORTING_PAGE set runs 150 frames headless without
// input in French and in English, stays on its page and leaves
// build/test-output/scene_sporting_p<n>_<fr|en>.png; the English runs draw
// no French text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_coach_pages.h"
#include "app/career_screens/sporting_hub.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "platform/localization.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace scene_run;

// Drives the hub's "sporting" scene once per pair of page and language, pages 2 to 15 plus 19 in
// French and English. Each run builds the world from one fixed seed, hands the page number over
// through the environment, starts the scene and checks the career and page before any frame
// passes. The same screen and page are then checked again after the frames, so a page that drifts
// without input fails. The language step sits between the two, because the words it learns come
// from the career just started.
struct PageScene {
    int page;
    const char* lang;
};

void PrintTo(const PageScene& c, std::ostream* os) { *os << "p" << c.page << "_" << c.lang; }

class SportingPageScenes : public SceneRun<PageScene> {
protected:
    EnvVar pageVar{"VRLX_SPORTING_PAGE", nullptr};

    // The hub's state and g_careerActive are globals that outlive a test, so they are put back
    // before the base teardown; otherwise one page's run would start from what the previous one
    // left.
    void TearDown() override {
        resetSportingHub();
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(SportingPageScenes, RunsFor150FramesOnItsPage) {
    const PageScene& c = GetParam();
    buildWorld(0x5D0C);
    // Set before appTestStart, since g_sdPage is expected to hold this page as soon as the start
    // returns.
    setenv("VRLX_SPORTING_PAGE", std::to_string(c.page).c_str(), 1);
    appTestStart("sporting");
    ASSERT_EQ(g_screen, SCR_SPORTING);
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_sdPage, c.page);
    const SportingCareer& s = g_career.sporting;
    EXPECT_EQ(s.attached, 1) << "the director holds a post";
    EXPECT_EQ(std::string(s.profile.lastName), "Morvan");
    EXPECT_GE(g_pending.first, 0) << "the next match is pending";
    // Names are legitimate non-English text in an English run, so the director's, the nations',
    // the agents' and the coaches' words are registered first.
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, [&s] {
        for (const char* name : {"Julien", "Morvan"}) english_check::g_nameWords.insert(name);
        learnNationNames();
        // Agents and head coaches come from the generated name pools.
        for (const SportingAgent& a : s.agents) learnWords(a.name);
        for (const SportingCoach& k : s.coaches) learnWords(k.name);
        for (const SportingCoach& k : sdCoachCandidates()) learnWords(k.name);
    }));
    runFrames();
    EXPECT_EQ(g_screen, SCR_SPORTING) << "no input: the scene stays on the hub";
    EXPECT_EQ(g_sdPage, c.page) << "no input: the page stays";
    savePicture("sporting_p" + std::to_string(c.page));
    expectNoFrench(WORLD_NAMES);
}

std::vector<PageScene> pageScenes() {
    std::vector<PageScene> out;
    std::vector<int> pages;
    // 14 pages here and page 19 make 15, so two languages give 30 scenes.
    for (int p = 2; p <= 15; ++p) pages.push_back(p);
    pages.push_back(19);
    for (int p : pages)
        for (const char* lang : {"fr", "en"}) out.push_back({p, lang});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sporting, SportingPageScenes, ::testing::ValuesIn(pageScenes()),
                         [](const ::testing::TestParamInfo<PageScene>& info) {
                             return "p" + std::to_string(info.param.page) + "_" + info.param.lang;
                         });

}  // namespace
