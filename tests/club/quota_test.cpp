/*
 * Pins down two rules on clubs built in a fresh WorldFixture: which players isNonEU counts for a
 * given team, and how many of them nonEuLimit allows it. Tables of cases run through one French
 * club, then teams with no nation or a bad index show the fallbacks: nobody counts, and the limit
 * is 99.
 */
#include <gtest/gtest.h>

#include "club/quota.h"
#include "tests/support/world_fixture.h"

TEST(Quota, NonEuByNationAndConfederation) {
    WorldFixture w;
    int club = w.addTeam("FRA");
    struct Case { const char* nation; bool nonEU; };
    const Case cases[] = {
        {"FRA", false}, {"IRL", false}, {"MON", false}, {"SUI", false},   // the EU table
        {"SEN", false}, {"FIJ", false}, {"HAI", false}, {"TRI", false},   // Africa, Oceania, the rest of CONCACAF
        {"MEX", true}, {"USA", true}, {"BRA", true}, {"JPN", true}, {"SRB", true},
    };
    for (const Case& c : cases) EXPECT_EQ(isNonEU(ratedPlayer(1, 2, 60, c.nation), club), c.nonEU) << c.nation;

    // Without a nation the player takes the team's; with neither, he never counts.
    Player stateless = ratedPlayer(1, 2, 60, "");
    EXPECT_FALSE(isNonEU(stateless, club));
    EXPECT_TRUE(isNonEU(stateless, w.addTeam("ARG")));
    EXPECT_FALSE(isNonEU(stateless, w.addTeam("")));
    EXPECT_FALSE(isNonEU(stateless, -1));
    EXPECT_FALSE(isNonEU(stateless, 12345));
    Player odd = stateless;
    odd.nation = 500;
    EXPECT_FALSE(isNonEU(odd, club));
}

TEST(Quota, LimitOfFrenchClubsByLevel) {
    WorldFixture w;
    int club = w.addTeam("FRA");
    struct Case { int level, limit; };
    // Not monotonic: level 0 allows 4, level 1 drops to 2, level 2 rises to 3, and the levels
    // sampled from 3 to 98 give 2.
    const Case cases[] = {{0, 4}, {1, 2}, {2, 3}, {3, 2}, {5, 2}, {98, 2}, {99, 99}};
    for (const Case& c : cases) {
        w.setLevel(club, c.level);
        EXPECT_EQ(nonEuLimit(club), c.limit) << c.level;
    }
    // Level 0 gives a French club 4, so using it here shows that the 99 comes from the team and
    // not from its level.
    int foreign = w.addTeam("ESP");
    w.setLevel(foreign, 0);
    EXPECT_EQ(nonEuLimit(foreign), 99);
    int national = w.addTeam("FRA", 0);
    w.setLevel(national, 0);
    EXPECT_EQ(nonEuLimit(national), 99);
    int stateless = w.addTeam("");
    w.setLevel(stateless, 0);
    EXPECT_EQ(nonEuLimit(stateless), 99);
    EXPECT_EQ(nonEuLimit(-1), 99);
    EXPECT_EQ(nonEuLimit(1000), 99);
}
