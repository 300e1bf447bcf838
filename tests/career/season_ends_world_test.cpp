// A whole first season of a club career on the real world, every match
// simulated: the competitions made as others end (the French cup's national
// phase, the play-offs, the youth final phases) are played in the same season,
// everything finishes, and the honours log records the French titles and cups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/career.h"
#include "career/playoffs.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"

TEST(SeasonEndsWorld, AWholeClubSeasonEndsWithEveryFollowUpPlayed) {
    BuiltWorldFixture fixture;
    const Rng savedRng = g_rng;
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    Season& season = g_career.season;
    const FixtureRef r = season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    EXPECT_TRUE(season.finished);

    for (const Competition& c : season.competitions) {
        EXPECT_TRUE(c.finished) << c.name;
        for (const MatchRes& m : c.matches) ASSERT_TRUE(m.played) << c.name;
    }

    const int france = g_career.seniorPyramid("FRA");
    ASSERT_GE(france, 0);
    ASSERT_GE(g_career.cdfNationalComp, 0);
    EXPECT_EQ(g_career.cdfComp, g_career.cdfNationalComp);
    EXPECT_GE(season.competitions[g_career.cdfNationalComp].winner, 0);
    for (int index : {g_career.u17FinalComp, g_career.u19FinalComp}) {
        ASSERT_GE(index, 0);
        EXPECT_GE(season.competitions[index].winner, 0) << season.competitions[index].name;
    }
    EXPECT_EQ(g_career.u17Champion, season.competitions[g_career.u17FinalComp].winner);
    EXPECT_EQ(g_career.u19Champion, season.competitions[g_career.u19FinalComp].winner);

    // The French play-offs above tiers 1 and 2, and every other play-off
    // made, have their winner.
    std::set<int> frenchTiers;
    int playoffCount = 0;
    for (const Competition& c : season.competitions) {
        if (c.kind != PLAYOFF_KIND) continue;
        ++playoffCount;
        EXPECT_GE(c.winner, 0) << c.name;
        if (c.contextId / 100 != france) continue;
        const int tier = c.contextId % 100;
        frenchTiers.insert(tier);
        EXPECT_EQ(playoffKind(c), g_career.pyramids[france].tiers[tier].playoffPlaces) << c.name;
    }
    EXPECT_TRUE(frenchTiers.count(1) && frenchTiers.count(2)) << playoffCount << " play-offs";

    std::set<int> kinds;
    for (const HonourRec& h : g_career.honours) {
        kinds.insert(h.kind);
        EXPECT_GE(h.winner, 0);
        EXPECT_EQ(h.year, h.kind == 4 || h.kind >= 7 ? 2026 : 2027) << h.kind;   // summer competitions: the first year
    }
    for (int kind : {0, 1, 2, 3, 4}) EXPECT_TRUE(kinds.count(kind)) << "honour kind " << kind;
    EXPECT_EQ(g_career.honours.size(), g_career.honourVenues.size());
    g_rng = savedRng;
}
