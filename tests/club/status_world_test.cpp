// The season start of a club career on the real world: every club of every
// pyramid gets the status its division gives it and, where its squad is
// generated, the contract kinds of that status.
#include <gtest/gtest.h>

#include <string>

#include "club/manager.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

// Squads are made for some clubs first, then the career starts, then every club of every pyramid
// is checked against the rule for its pyramid and level.
TEST(StatusWorld, ASeasonStartSetsEveryPyramidClubsStatusAndContracts) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    // Some squads exist before the career, with the contracts of the world's
    // default status.
    int made = 0;
    // Takes places 0, 40, 80 and so on, counted across all pools, so the early squads are spread
    // over the pyramids.
    for (const Pyramid& pyramid : g_basePyramids)
        for (const Pool& pool : pyramid.pools)
            for (int32_t t : pool.teams)
                if (made++ % 40 == 0) g_world.ensureSquad(t);
    g_world.ensureSquad(firstFrenchClub());
    ASSERT_GT(startWorldCareer(), 0);
    const int user = g_career.userTeam;
    EXPECT_EQ(g_world.teams[user].status, 0);
    EXPECT_EQ(g_career.manager.staff.size(), 7u);   // a professional club's staff and its sporting director

    int clubs = 0, generated = 0, byStatus[3] = {};
    for (const Pyramid& pyramid : g_career.pyramids) {
        const bool youth = pyramid.key == "U19" || pyramid.key == "U17" || pyramid.key == "U15";
        for (const Pool& pool : pyramid.pools)
            for (int32_t t : pool.teams) {
                const Team& team = g_world.teams[t];
                SCOPED_TRACE(pyramid.name + " " + team.name);
                ++clubs;
                // These bounds must hold before the status is used as an index into byStatus,
                // which has three entries.
                ASSERT_GE(team.status, 0);
                ASSERT_LE(team.status, 2);
                ++byStatus[team.status];
                // The shift puts pyramids that start lower on the same scale as the main one.
                const int level = pool.tier + pyramidLevelShift(pyramid);
                if (youth) {
                    // Nothing is expected of a youth pyramid's top tier, whose status is not
                    // imposed.
                    if (pool.tier > 0) {
                        EXPECT_EQ(team.status, 2);
                    }
                } else if (pyramid.key == "FRA") {
                    // Levels 0 to 2 impose 0, levels 3 and 4 impose 1, level 8 and below impose 2.
                    // Levels 5 to 7 are free (-1): there a computer club may be 1 or 2 but not 0,
                    // and the user's club is left out.
                    const int expected = level <= 2 ? 0 : level <= 4 ? 1 : level >= 8 ? 2 : -1;
                    if (expected >= 0) {
                        EXPECT_EQ(team.status, expected);
                    } else if (t != user) {
                        EXPECT_NE(team.status, 0);
                    }
                } else {
                    // Other countries go by the bare tier, without the shift.
                    EXPECT_EQ(team.status, pool.tier <= 3 ? 0 : 1);
                }
                // A club without a generated squad has no contracts to compare.
                if (!team.squadReady) continue;
                ++generated;
                int semi = 0;
                for (const Player& p : team.squad) {
                    if (team.status == 1) {
                        // Status 1 squads mix kinds 1 and 2; in the other two, each player's kind
                        // equals the club's status.
                        EXPECT_NE(p.contractKind, 0);
                        semi += p.contractKind == 1;
                    } else {
                        EXPECT_EQ(p.contractKind, team.status);
                    }
                }
                if (team.status == 1) {
                    // A squad of 20 has 14 such contracts, a squad of 11 has 11.
                    EXPECT_EQ(semi, std::min<int>(14, (int)team.squad.size()));
                }
            }
    }
    // Low bounds, so that the checks above can't pass on a nearly empty world.
    EXPECT_GT(clubs, 10000);
    EXPECT_GT(generated, 500);
    for (int s = 0; s < 3; ++s) EXPECT_GT(byStatus[s], 100) << s;
    std::printf("clubs %d (professional %d, semi-professional %d, amateur %d), squads generated %d\n", clubs,
                byStatus[0], byStatus[1], byStatus[2], generated);
}
