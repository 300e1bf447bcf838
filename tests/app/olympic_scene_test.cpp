// The "youthintl" scene's Olympic career of France: whatever the draws of
// the qualifiers, France's Olympic side reaches the Games (France hosts
// them) and the hub moves on to its first match there, through the draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "career/international/youth_intl.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

class OlympicScene : public RealWorldShellTest {
protected:
    void TearDown() override {
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

// The seed of the scene tests left France's U21 side off the European
// qualifier's podium, and its Olympic side without a match all career.
TEST_F(OlympicScene, FrancesOlympicSidePlaysTheGames) {
    g_world.build();
    for (uint64_t seed : {0xC0FFEEull, 1ull, 2ull}) {
        SCOPED_TRACE(seed);
        g_rng = Rng(seed);
        appTestStart("youthintl");
        ASSERT_EQ(g_career.season.controlledTeams.size(), 1u);
        const int32_t side = g_career.season.controlledTeams[0];
        EXPECT_EQ(nationOfTeam(side), World::nationIndex("FRA"));
        for (int f = 0; f < 150 && g_pending.first < 0; ++f) frame();
        EXPECT_EQ(g_screen, SCR_DRAW) << "the hub has moved on to the draw of the Games";
        const int games = g_career.intlFinalComp;
        ASSERT_GE(games, 0) << "the Games are drawn";
        const Competition& c = g_career.season.competitions[games];
        std::vector<int32_t> teams;
        for (const std::vector<int32_t>& group : c.stages.at(0).groups) teams.insert(teams.end(), group.begin(), group.end());
        EXPECT_NE(std::find(teams.begin(), teams.end(), side), teams.end()) << "France plays the Games";
        ASSERT_EQ(g_pending.first, games) << "France's first match of the Games is next";
        const MatchRes& first = c.matches.at(g_pending.second);
        EXPECT_TRUE(first.home == side || first.away == side);
        EXPECT_FALSE(first.played);
    }
}

}  // namespace
