#include <gtest/gtest.h>

#include "competition/season.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

// Every league of every base pyramid of the real world, played to its end
// with simulated matches: the schedule must close every round and every
// league, whatever the pyramids hold.
TEST(WorldSeason, EveryLeagueOfTheWorldFinishes) {
    BuiltWorldFixture fixture;
    const int leagues = addBaseLeagues();
    ASSERT_GT(leagues, 0);

    Season& season = g_career.season;
    FixtureRef r = season.advance(true);
    EXPECT_EQ(r, ADVANCE_FINISHED);
    EXPECT_TRUE(season.finished);
    long matches = 0;
    for (const Competition& c : season.competitions) {
        ASSERT_TRUE(c.finished) << c.name;
        EXPECT_GE(c.winner, 0) << c.name;
        EXPECT_EQ(c.finalOrder.size(), c.stages[0].groups[0].size()) << c.name;
        for (const Round& round : c.stages[0].rounds) EXPECT_TRUE(round.closed) << c.name;
        for (const MatchRes& m : c.matches) {
            ASSERT_TRUE(m.played) << c.name;
            ++matches;
        }
    }
    EXPECT_GT(matches, 0);
    EXPECT_DOUBLE_EQ(season.date, 40.0);
}
