// The league mode's choice of a league (screen 48) on the real world: the
// order and prefixes of the rows, the leagues left out, the clubs each league
// offers to the picker, and the way through the picker and back. Picture:
// build/test-output/league_mode.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/league_mode.h"
#include "app/screens.h"
#include "app/text_utils.h"
#include "career/modes/women.h"
#include "tests/app/real_world_fixture.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// Tests the league choice at two levels: the lists from leagueRows and leagueCandidates are held
// against g_basePyramids and g_world, and the screen is driven by key taps whose effects are read
// back from globals. A row's pyramid field is an index into g_basePyramids, which links the rows
// to the pyramids a test appends. The world is built in SetUp before pyramidOf takes club indices
// from it, and the selection globals are cleared on both sides of each test.
class LeagueModeTest : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        g_lmLW = ListW{};
        g_leagueModePick = false;
        g_intlSel.clear();
    }
    void TearDown() override {
        g_leagueModePick = false;
        g_intlSel.clear();
        g_intlCandidates.clear();
        g_cdef = CustomCompDef();
        RealWorldShellTest::TearDown();
    }
    // A pyramid of one division whose top pool holds `teams` clubs of the world.
    static Pyramid pyramidOf(const std::string& key, int teams) {
        Pyramid p;
        p.key = key;
        p.name = "Ligue " + key;
        p.tiers.resize(1);
        p.tiers[0].name = "Division " + key;
        Pool pool;
        pool.tier = 0;
        pool.key = 0;
        // Pyramids made here draw on the same first clubs, so one of 4 teams and one of 3 share
        // three of them; what tells them apart is their key and size.
        for (int i = 0; i < teams; ++i) pool.teams.push_back(g_world.firstClub + i);
        // Set after the loop, since it takes the teams as they stand: one group holding the whole
        // pool.
        pool.groups = {pool.teams};
        p.pools.push_back(pool);
        return p;
    }
    // Gives the position in the list, not the pyramid's index; -1 means the league was left out,
    // which some tests expect.
    static int rowOf(const std::vector<LeagueRow>& rows, int pyramid) {
        for (int i = 0; i < (int)rows.size(); ++i)
            if (rows[i].pyramid == pyramid) return i;
        return -1;
    }
};

TEST_F(LeagueModeTest, FranceFirstThenConfederationsUnknownNationsAndWomenLast) {
    // The size before the push is the index the new pyramid takes, so it can be found again even
    // if another pyramid has the same key.
    const int unknown = (int)g_basePyramids.size();
    g_basePyramids.push_back(pyramidOf("ZZQ", 4));
    const int three = (int)g_basePyramids.size();
    g_basePyramids.push_back(pyramidOf("ESP", 3));
    // Eight clubs are more than the four that get ZZQ listed, so only the key can keep this one
    // out.
    const int youth = (int)g_basePyramids.size();
    g_basePyramids.push_back(pyramidOf("U19", 8));

    const std::vector<LeagueRow> rows = leagueRows();
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0].label.rfind("France  -  ", 0), 0u) << rows[0].label;
    EXPECT_EQ(rows[0].group, 0);
    EXPECT_EQ(rowOf(rows, three), -1) << "a top division of three clubs";
    EXPECT_EQ(rowOf(rows, youth), -1) << "a youth key";
    const int zzq = rowOf(rows, unknown);
    ASSERT_GE(zzq, 0);
    EXPECT_EQ(rows[zzq].label, "Ligue ZZQ  -  Division ZZQ") << "no prefix";
    EXPECT_EQ(rows[zzq].divisions, "1 division");

    const char* const tags[7] = {"", "[UEFA] ", "[CONMEBOL] ", "[CONCACAF] ", "[CAF] ", "[AFC] ", "[OFC] "};
    int lastGroup = 0;
    bool women = false, oceania = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LeagueRow& r = rows[i];
        ASSERT_GE(r.group, lastGroup) << r.label;
        lastGroup = r.group;
        if (r.group >= 1 && r.group <= 6) { EXPECT_EQ(r.label.rfind(tags[r.group], 0), 0u) << r.label; }
        if (r.group == 10) {
            women = true;
            EXPECT_EQ(r.label.rfind("[F] ", 0), 0u) << r.label;
            EXPECT_TRUE(isWomenPyramid(g_basePyramids[r.pyramid]));
        }
        if (r.group == 6) oceania = true;
        // Comparing neighbours is enough: with the groups never decreasing, each group is one
        // unbroken run.
        if (i > 0 && rows[i - 1].group == r.group) {
            EXPECT_LE(sortKey(rows[i - 1].label), sortKey(r.label)) << "by name within a group";
        }
    }
    EXPECT_TRUE(women);
    EXPECT_TRUE(oceania);
    // The lambda finds the first Oceania row's pyramid and rowOf turns it back into a position.
    // Without such a row it would look up -1 and prove little, hence the check of oceania before
    // it.
    EXPECT_GT(zzq, rowOf(rows, [&] {
                  for (const LeagueRow& r : rows)
                      if (r.group == 6) return r.pyramid;
                  return -1;
              }()))
        << "after Oceania";

    g_lmLW = ListW{0, 0, -1.0f};
    g_screen = SCR_LEAGUE_MODE;
    frame();
    save("league_mode");
}

TEST_F(LeagueModeTest, FranceOffersItsThreeTopDivisionsOthersEveryDivision) {
    const std::vector<LeagueRow> rows = leagueRows();
    for (const LeagueRow& row : {rows.front(), rows[rows.size() / 2]}) {
        const Pyramid& p = g_basePyramids[row.pyramid];
        std::vector<int> want;
        for (const Pool& pool : p.pools) {
            // Tiers count from 0, so tiers 0, 1 and 2 are kept and tier 3 is the first left out.
            if (p.key == "FRA" && pool.tier > 2) continue;
            for (int t : pool.teams)
                if (g_world.teams[t].parent < 0) want.push_back(t);
        }
        const std::vector<int> got = leagueCandidates(row.pyramid);
        // Compares order as well as content: pool by pool, then in the order of each pool's teams.
        EXPECT_EQ(got, want) << row.label;
        EXPECT_FALSE(got.empty());
        for (int t : got) EXPECT_LT(g_world.teams[t].parent, 0);
        if (p.key == "FRA") {
            // Guards the comparison above: if no filled pool lay below tier 2, it would pass even
            // without the French limit.
            int deepest = 0;
            for (const Pool& pool : p.pools)
                if (!pool.teams.empty()) deepest = std::max(deepest, pool.tier);
            EXPECT_GT(deepest, 2) << "the French pyramid goes deeper than what it offers";
        }
    }
}

TEST_F(LeagueModeTest, AChosenLeagueOpensThePickerAndBackFromItsRootKeepsTheSelection) {
    // Leftovers of an earlier competition, each different from what is expected after Enter, so
    // the checks show that choosing a league replaces them.
    g_cdef.name = "Ancienne";
    g_cdef.format = 2;
    g_cdef.teams = {1, 2, 3};
    g_intlSel = {7};
    g_screen = SCR_LEAGUE_MODE;
    frame();
    // Two steps down from row 0, because a list that was reset on the way back would also show 0.
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    ASSERT_EQ(g_lmLW.sel, 2);
    const LeagueRow row = leagueRows()[2];
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    EXPECT_TRUE(g_leagueModePick);
    EXPECT_TRUE(g_intlSel.empty());
    EXPECT_EQ(g_intlCandidates, leagueCandidates(row.pyramid));
    EXPECT_EQ(g_cdef.name, g_basePyramids[row.pyramid].tiers[0].name);
    EXPECT_EQ(g_cdef.format, 0);
    EXPECT_TRUE(g_cdef.teams.empty());
    EXPECT_EQ(g_cdef.legs, 2);

    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_LEAGUE_MODE);
    EXPECT_FALSE(g_leagueModePick);
    EXPECT_EQ(g_lmLW.sel, 2) << "the selection is kept";
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

}  // namespace
