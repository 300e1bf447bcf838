// A legends career through the save: it loads as it was saved, and a loaded
// legends competition takes its edition's points and days again, the
// career's date following its first unplayed round or its final.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/legends.h"
#include "career/save/raw_save.h"
#include "competition/season.h"
#include "tests/career/legend_editions.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

namespace {

struct LegendsSave : BuiltWorldTest {
    RngGuard rng;
    World base;   // the default world a load starts from

    void SetUp() override {
        BuiltWorldTest::SetUp();
        base = g_world;
        g_loadWorldSource = [this](World& w) { w = base; };
    }
    void TearDown() override { g_loadWorldSource = nullptr; }

    static Competition& cup() { return g_career.season.competitions.at(0); }
    static void start(int edition) { legendStart(g_career, edition, {legendTeams(edition).at(0)}); }
    // Saves the career and loads it back into a career made anew.
    static void reload() {
        const std::string bytes = rawSaveBytes(g_career);
        g_career = Career();
        ASSERT_TRUE(rawLoadBytes(g_career, bytes));
    }
};

}  // namespace

TEST_F(LegendsSave, ACareerLoadsAsSavedAndKeepsItsDate) {
    start(E1982);
    // Up to the controlled team's first match.
    const FixtureRef first = g_career.season.advance(false);
    ASSERT_GE(first, 0);
    const double date = g_career.season.date;
    const std::string saved = rawSaveBytes(g_career);
    reload();
    EXPECT_EQ(rawSaveBytes(g_career), saved);
    EXPECT_EQ(g_career.customDef.format, 10 + E1982);
    EXPECT_EQ(g_career.year, 1982);
    EXPECT_DOUBLE_EQ(g_career.season.date, date);
    const Team& team = g_world.teams[cup().stages[0].groups[0][0]];
    EXPECT_EQ(team.category, CAT_LEGENDS);
    EXPECT_EQ(team.name.substr(team.name.size() - 5), " 1982");
    // The loaded career plays on to its winner.
    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    EXPECT_EQ(r, ADVANCE_FINISHED);
    EXPECT_GE(cup().winner, 0);
}

TEST_F(LegendsSave, OtherPointsAndDatesAreRepairedOnLoad) {
    start(E1930);
    Competition& c = cup();
    c.pointsWin = 3;
    for (Stage& s : c.stages)
        for (Round& r : s.rounds) r.date += 2.0;
    c.stageDates = {9.0};
    g_career.season.date = 5.0;
    reload();
    const Competition& loaded = cup();
    EXPECT_EQ(loaded.pointsWin, 2);
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(loaded.stages[0].rounds[j].date, legendGroupTime(E1930, 0, j, 3));
    EXPECT_TRUE(loaded.stageDates.empty());
    EXPECT_DOUBLE_EQ(g_career.season.date, legendCalendarTime(E1930, 0.0) - DAY);
}

TEST_F(LegendsSave, AFinishedCupLoadsOnItsFinalsDay) {
    start(E1930);
    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    ASSERT_TRUE(cup().finished);
    g_career.season.date = 12.0;
    reload();
    EXPECT_TRUE(cup().finished);
    EXPECT_DOUBLE_EQ(g_career.season.date, legendCalendarTime(E1930, 1.0));
}
