// The pages of a season run out, in English: each tab of the season-end page
// (the season's honours, the continental cups, the season's news and the
// whole club), the honours history's tabs and the competitions' archive. They
// draw no French text, and leave build/test-output/english_<page>.png.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/history_screens.h"
#include "app/career_screens/season_end.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "competition/history.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace english_check;

class SeasonPagesInEnglish : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        protectWorldNames(g_world);
        g_rng = Rng(0xB40ADCA5);
    }
    void TearDown() override {
        seTab = 0;
        g_histTab = 0;
        g_caSel = -1;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
    // A few frames of the current page, then its picture.
    void show(const std::string& picture) {
        for (int f = 0; f < 20; ++f) frame();
        save(("english_" + picture).c_str());
    }
};

TEST_F(SeasonPagesInEnglish, EveryTabOfTheSeasonEnd) {
    appTestStart("seasonnews");
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    ASSERT_TRUE(g_career.season.finished);
    ASSERT_TRUE(startEnglishRun());
    for (int tab : {0, 2, 1, 3}) {
        seTab = tab;
        show("seasonend_tab" + std::to_string(tab));
        EXPECT_EQ(g_screen, SCR_SEASON_END);
        EXPECT_EQ(seTab, tab);
    }
    learnNames();
    EXPECT_EQ(frenchMisses(), "") << "drawn in French on the season-end page";
}

TEST_F(SeasonPagesInEnglish, EveryTabOfTheHonoursHistory) {
    appTestStart("history");
    ASSERT_EQ(g_screen, SCR_HISTORY);
    ASSERT_TRUE(startEnglishRun());
    for (int tab = 0; tab <= 10; ++tab) {
        g_histTab = tab;
        show("history_tab" + std::to_string(tab));
        EXPECT_EQ(g_screen, SCR_HISTORY);
    }
    learnNames();
    // The winners and finalists under their names of the time are names too.
    for (int competition = 0; competition < NUM_HONOUR_COMPS; ++competition)
        for (int i = 0; i < histCount(competition); ++i) {
            int year = 0;
            const char* winner = nullptr;
            const char* second = nullptr;
            histEntry(competition, i, year, winner, second);
            for (const char* name : {winner, second})
                if (name) eachWord(name, [](const std::string& w) { g_nameWords.insert(w); });
        }
    EXPECT_EQ(frenchMisses(), "") << "drawn in French in the honours history";
}

TEST_F(SeasonPagesInEnglish, CompetitionsArchive) {
    appTestStart("comparch");
    ASSERT_EQ(g_screen, SCR_COMP_ARCH);
    ASSERT_TRUE(startEnglishRun());
    show("comparch");
    EXPECT_EQ(g_screen, SCR_COMP_ARCH);
    learnNames();
    EXPECT_EQ(frenchMisses(), "") << "drawn in French in the competitions' archive";
}

}  // namespace
