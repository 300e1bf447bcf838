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
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

struct PageScene {
    int page;
    const char* lang;
};

void PrintTo(const PageScene& c, std::ostream* os) { *os << "p" << c.page << "_" << c.lang; }

class SportingPageScenes : public RealWorldShellTest, public ::testing::WithParamInterface<PageScene> {
protected:
    EnvVar pageVar{"VRLX_SPORTING_PAGE", nullptr};

    void TearDown() override {
        g_career.sporting = SportingCareer{};
        g_sdPage = 0;
        g_sdNav = g_sdRows = g_sdText = ListW{};
        g_sdPageKeys = false;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_P(SportingPageScenes, RunsFor150FramesOnItsPage) {
    const PageScene& c = GetParam();
    g_world.build();
    protectWorldNames(g_world);
    g_rng = Rng(0x5D0C);
    setenv("VRLX_SPORTING_PAGE", std::to_string(c.page).c_str(), 1);
    appTestStart("sporting");
    ASSERT_EQ(g_screen, SCR_SPORTING);
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_sdPage, c.page);
    const SportingCareer& s = g_career.sporting;
    EXPECT_EQ(s.attached, 1) << "the director holds a post";
    EXPECT_EQ(std::string(s.profile.lastName), "Morvan");
    EXPECT_GE(g_pending.first, 0) << "the next match is pending";
    const bool english = std::string(c.lang) == "en";
    if (english) {
        ASSERT_TRUE(i18n::select("en", false));
        if (g_englishWords.empty()) readEnglishWords();
        learnNames();
        learnCompetitionNames();
        for (const char* name : {"Julien", "Morvan"}) g_nameWords.insert(name);
        for (const NationDef& n : NATIONS) eachWord(n.name, [](const std::string& w) { g_nameWords.insert(w); });
        // Agents and head coaches come from the generated name pools.
        for (const SportingAgent& a : s.agents) eachWord(a.name, [](const std::string& w) { g_nameWords.insert(w); });
        for (const SportingCoach& k : s.coaches) eachWord(k.name, [](const std::string& w) { g_nameWords.insert(w); });
        for (const SportingCoach& k : sdCoachCandidates())
            eachWord(k.name, [](const std::string& w) { g_nameWords.insert(w); });
        g_misses.clear();
        i18n::setMissHook(recordMiss);
    }
    for (int f = 0; f < 150; ++f) frame();
    EXPECT_EQ(g_screen, SCR_SPORTING) << "no input: the scene stays on the hub";
    EXPECT_EQ(g_sdPage, c.page) << "no input: the page stays";
    save(("scene_sporting_p" + std::to_string(c.page) + "_" + c.lang).c_str());
    if (english) {
        learnNames();
        EXPECT_EQ(frenchMisses(), "") << "drawn in French in the English run";
    }
}

std::vector<PageScene> pageScenes() {
    std::vector<PageScene> out;
    std::vector<int> pages;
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
