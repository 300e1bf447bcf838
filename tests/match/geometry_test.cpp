// Pitch geometry of a match: the side's frame, its own box, and the goals
// each side attacks before and after the ends are swapped.
#include <gtest/gtest.h>

#include "match/match.h"

TEST(MatchGeometry, OwnBoxEndsStrictlyInsideItsLines) {
    Match m;   // side 0 attacks y = 0: its own goal line is y = 105
    struct Case { V2 p; bool inside; };
    const Case cases[] = {
        {{34, 105 - 16.49f}, true},
        {{34, 105 - 16.5f}, false},          // exactly 16.5 m out
        {{34 + 20.15f, 100}, true},
        {{34 + 20.16f, 100}, false},         // exactly 20.16 m across
        {{34 - 20.16f, 100}, false},
        {{34, 10}, false},                   // the other box
    };
    for (const Case& c : cases) EXPECT_EQ(m.inOwnBox(0, c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(m.inOwnBox(1, {34, 16.4f}));
    EXPECT_FALSE(m.inOwnBox(1, {34, 16.5f}));
}

TEST(MatchGeometry, GoalsSwapWithTheEnds) {
    Match m;
    const V2 attacked = m.goalCenter(0), own = m.ownGoal(0);
    EXPECT_EQ(attacked, (V2{34, 0}));
    EXPECT_EQ(own, (V2{34, 105}));
    EXPECT_EQ(m.goalCenter(1), own);
    m.attackDir[0] = 1;
    m.attackDir[1] = -1;
    EXPECT_EQ(m.goalCenter(0), own);
    EXPECT_EQ(m.ownGoal(0), attacked);
    EXPECT_EQ(m.goalCenter(1), attacked);
    EXPECT_EQ(m.ownGoal(1), own);
}

TEST(MatchGeometry, TeamFrameAndProgress) {
    Match m;
    for (int dir : {-1, 1}) {
        m.attackDir[0] = dir;
        m.attackDir[1] = -dir;
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(m.fromTeamFrame(side, 0, 0.5f), m.ownGoal(side));
            EXPECT_EQ(m.fromTeamFrame(side, 1, 0.5f), m.goalCenter(side));
            EXPECT_FLOAT_EQ(m.progress(side, m.goalCenter(side)), 1);
            EXPECT_FLOAT_EQ(m.progress(side, m.ownGoal(side)), 0);
            EXPECT_FLOAT_EQ(m.progress(side, m.fromTeamFrame(side, 0.3f, 0.8f)), 0.3f);
        }
    }
}
