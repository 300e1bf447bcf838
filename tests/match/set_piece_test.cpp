// Set pieces: the taker, the first aim and everybody's place at every kind of
// restart (walls, crossing free kicks, corners, kick-offs, penalties,
// shoot-out kicks, goal kicks, throw-ins), and the statistics they count.
#include <cmath>

#include "tests/match/restart_fixture.h"

namespace {

using SetPiece = RestartTest;

// Slots of `side` whose target lies closer than r to p.
int targetsWithin(const Match& m, int side, V2 p, float r) {
    int n = 0;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch && distance(m.players[i].target, p) < r - 1e-3f) ++n;
    return n;
}

}  // namespace

TEST_F(SetPiece, FreeKickWallByDistance) {
    // Side 0 attacks y = 105: a free kick straight in front of that goal.
    struct Case { float distance; int wall; };
    const Case cases[] = {{20, 5}, {21.9f, 5}, {22, 4}, {25, 4}, {27.9f, 4}, {28, 3}, {33.9f, 3}};
    for (const Case& c : cases) {
        const V2 spot = {34, 105 - c.distance};
        m.beginSetPiece(Match::FreeKick, 0, spot);
        const V2 centre = {34, spot.y + 9.15f};
        // The first n of the defenders' slots 1..10 form the wall, 0.65 m apart across the line to goal.
        for (int i = 0; i < c.wall; ++i) {
            const V2 t = m.players[12 + i].target;
            EXPECT_NEAR(t.y, centre.y, 1e-3f) << c.distance;
            EXPECT_NEAR(t.x, 34 - (i - (c.wall - 1) / 2.0f) * 0.65f, 1e-3f) << c.distance << " " << i;
        }
        // The fifth attacker stands at the wall's end, the first four on their spots.
        std::vector<int> attackers;
        for (int i = 1; i < 11; ++i)
            if (m.players[i].line > 1 && i != m.spTaker) attackers.push_back(i);
        ASSERT_GE(attackers.size(), 5u);
        const V2 end = {34 - (0.5f * c.wall + 0.6f) * 0.65f, centre.y + 0.3f};
        EXPECT_TRUE(near(m.players[attackers[4]].target, end)) << c.distance;
        EXPECT_TRUE(near(m.players[attackers[0]].target, V2{34, 105 - 11}));
        EXPECT_TRUE(near(m.players[attackers[1]].target, V2{29.5f, 105 - 7}));
    }
}

TEST_F(SetPiece, CrossingFreeKickFromDistance) {
    // From 34 m there is no wall: the attackers wait 18 m out, in a line 5 m apart.
    const V2 spot = {34, 105 - 34};
    m.beginSetPiece(Match::FreeKick, 0, spot);
    EXPECT_GT(m.progress(0, spot), 0.45f);
    int onTheLine = 0;
    for (int i = 1; i < 11; ++i) {
        if (m.players[i].line < 2 || i == m.spTaker) continue;
        if (std::fabs(m.players[i].target.y - 87) < 1e-3f) ++onTheLine;
    }
    EXPECT_EQ(onTheLine, 5);
    EXPECT_EQ(targetsWithin(m, 1, spot, 9.3f), 0);
    int wall = 0;
    for (int i = 12; i < 22; ++i) wall += std::fabs(distance(m.players[i].target, spot) - 9.15f) < 0.01f;
    EXPECT_EQ(wall, 0);

    // An indirect free kick in the attacking half crosses too; in the own half it does not.
    m.beginSetPiece(Match::OffsideFreeKick, 0, {20, 70});
    EXPECT_NEAR(m.players[m.spTaker == 5 ? 6 : 5].target.y, 87, 1e-3f);
    m.beginSetPiece(Match::OffsideFreeKick, 0, {20, 40});
    for (int i = 1; i < 11; ++i) EXPECT_NE(m.players[i].target.y, 87.0f);
}

TEST_F(SetPiece, TakerByKind) {
    // Make the choices visible: a striker who shoots best, a playmaker, a long-range shooter.
    m.players[10].shooting = 95;       // forward (line 3)
    m.players[6].shooting = 90;        // midfielder
    m.players[6].passing = 95;
    struct Case { int kind; V2 spot; int taker; const char* what; };
    const Case cases[] = {
        {Match::KickOff, CENTRE_SPOT, 10, "the best-shooting forward"},
        {Match::Penalty, {34, 94}, 10, "the best shooter"},
        {Match::FreeKick, {34, 80}, 6, "within 32 m of goal: shooting and passing"},
        {Match::FreeKick, {30, 10}, 0, "in the own box: the keeper"},
        {Match::OffsideFreeKick, {40, 12}, 0, "an indirect one in the own box too"},
        {Match::GoalKick, {30, 5.5f}, 0, "the keeper"},
    };
    for (const Case& c : cases) {
        m.beginSetPiece(c.kind, 0, c.spot);
        EXPECT_EQ(m.spTaker, c.taker) << c.what;
    }
    // Kinds taken by the nearest outfield player, the keeper never.
    m.players[0].pos = {1, 1};
    const Case nearest[] = {{Match::ThrowIn, {0, 40}, -1, "throw-in"},
                            {Match::Corner, {0.5f, 0.5f}, -1, "corner"},
                            {Match::FreeKick, {10, 50}, -1, "a free kick far out"}};
    for (const Case& c : nearest) {
        m.beginSetPiece(c.kind, 0, c.spot);
        int best = -1;
        for (int i = 1; i < 11; ++i)
            if (best < 0 || distance(m.players[i].pos, c.spot) < distance(m.players[best].pos, c.spot)) best = i;
        EXPECT_EQ(m.spTaker, best) << c.what;
    }
    // The own-box free kick goes to an outfield player when the keeper is off.
    m.players[0].onPitch = false;
    m.beginSetPiece(Match::FreeKick, 0, {30, 10});
    EXPECT_GT(m.spTaker, 0);
}

TEST_F(SetPiece, ThrowInFromEitherTouchline) {
    struct Case { V2 spot; V2 dir; float takerX; };
    const Case cases[] = {{{0, 40}, {1, 0}, -0.3f}, {{68, 60}, {-1, 0}, 68.3f}};
    for (const Case& c : cases) {
        m.beginSetPiece(Match::ThrowIn, 1, c.spot);
        EXPECT_EQ(m.spDir, c.dir);
        ASSERT_GE(m.spTaker, 11);
        EXPECT_EQ(m.players[m.spTaker].target, (V2{c.takerX, c.spot.y}));
        EXPECT_EQ(targetsWithin(m, 0, c.spot, 2.5f), 0);
        EXPECT_EQ(m.throwIns[1], &c == cases ? 1 : 2);
    }
}

TEST_F(SetPiece, KickOffPlaces) {
    for (int side = 0; side < 2; ++side) {
        m.beginSetPiece(Match::KickOff, side, CENTRE_SPOT);
        const float dir = static_cast<float>(m.attackDir[side]);
        EXPECT_EQ(targetsWithin(m, 1 - side, CENTRE_SPOT, 9.6f), 0);
        ASSERT_GE(m.spTaker, 0);
        EXPECT_TRUE(near(m.players[m.spTaker].target, V2{34.3f, 52.5f - 0.6f * dir}));
        int partner = 0;
        for (int i = side * 11 + 1; i < side * 11 + 11; ++i)
            partner += near(m.players[i].target, V2{30, 52.5f - dir});
        EXPECT_EQ(partner, 1);
        // Everybody in his own half.
        for (int i = 0; i < NUM_SLOTS; ++i) {
            const MPlayer& p = m.players[i];
            EXPECT_LE((p.target.y - 52.5f) * static_cast<float>(m.attackDir[p.team]), 0.01f) << i;
        }
    }
    EXPECT_EQ(m.freeKicks[0] + m.throwIns[0] + m.corners[0], 0);   // a kick-off counts nothing
}

TEST_F(SetPiece, CornerPlaces) {
    struct Case { V2 spot; int side; };
    const Case cases[] = {{{0.5f, 104.5f}, 0}, {{67.5f, 104.5f}, 0}, {{0.5f, 0.5f}, 1}};
    for (const Case& c : cases) {
        m.beginSetPiece(Match::Corner, c.side, c.spot);
        const float line = m.goalCenter(c.side).y;
        const float into = line == 0 ? 1.0f : -1.0f;
        const int o = 1 - c.side;
        // At most six attackers move to the marked spots near goal.
        int inBox = 0;
        for (int i = c.side * 11 + 1; i < c.side * 11 + 11; ++i) {
            if (i == m.spTaker) continue;
            const float depth = (m.players[i].target.y - line) * into;
            if (depth > 0 && depth <= 16.5f && std::fabs(m.players[i].target.x - 34) <= 7) ++inBox;
        }
        EXPECT_GE(inBox, 1);
        EXPECT_LE(inBox, 6);
        // Defenders in two rows, 4 and 9 m from the line, and none within 9.2 m of the ball.
        int rows[2] = {0, 0};
        for (int i = o * 11 + 1; i < o * 11 + 11; ++i) {
            const float depth = (m.players[i].target.y - line) * into;
            if (std::fabs(depth - 4) < 1e-3f) ++rows[0];
            if (std::fabs(depth - 9) < 1e-3f) ++rows[1];
        }
        EXPECT_GE(rows[0], 3);
        EXPECT_GE(rows[1], 2);
        EXPECT_EQ(targetsWithin(m, o, c.spot, 9.2f), 0);
    }
    EXPECT_EQ(m.corners[0], 2);
    EXPECT_EQ(m.corners[1], 1);
}

TEST_F(SetPiece, PenaltyShootoutAndGoalKickLineUps) {
    m.beginSetPiece(Match::Penalty, 0, {34, 94});
    EXPECT_EQ(m.players[11].target, (V2{34, 105}));
    for (int i = 0; i < NUM_SLOTS; ++i) {
        if (i == m.spTaker || m.players[i].isKeeper) continue;
        const float gap = 105 - m.players[i].target.y;
        EXPECT_TRUE(gap >= 18.5f) << i << " " << gap;
    }
    EXPECT_EQ(m.players[0].target, (V2{34, 1}));   // the taker's keeper stays home
    EXPECT_EQ(m.penalties[0], 1);

    m.shootout = true;
    m.shootKicker = 9;
    m.beginSetPiece(Match::ShootoutKick, 0, {34, 94});
    EXPECT_EQ(m.spTaker, 9);
    for (int i = 1; i < 11; ++i) {
        if (i == 9) continue;
        EXPECT_TRUE(near(m.players[i].target, V2{34 + 1.6f * (i - 5), 51}));
        EXPECT_TRUE(near(m.players[11 + i].target, V2{34 + 1.6f * (i - 5), 54}));
    }
    EXPECT_TRUE(near(m.players[0].target, V2{18, 105 - 14}));
    EXPECT_EQ(m.players[11].target, (V2{34, 105}));
    EXPECT_EQ(m.penalties[0], 1);   // shoot-out kicks are not counted
    m.shootout = false;

    // A goal kick: nobody of the other side waits inside the box.
    m.beginSetPiece(Match::GoalKick, 0, {30, 5.5f});
    for (int i = 12; i < 22; ++i) EXPECT_FALSE(m.inOwnBox(0, m.players[i].target)) << i;
    EXPECT_EQ(m.goalKicks[0], 1);
}

TEST_F(SetPiece, BallDeadAndEveryTargetOnThePitch) {
    m.ballOwner = 4;
    m.ballVel = {5, 5};
    m.players[3].kickCharging = true;
    m.players[3].action = 6;
    m.players[3].onPitch = true;
    m.setup.drill = 0;
    m.beginSetPiece(Match::Corner, 1, {67.5f, 0.5f});
    EXPECT_EQ(m.phase, Match::SetPiece);
    EXPECT_EQ(m.ballPos, (V2{67.5f, 0.5f}));
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.ballVel, V2{});
    EXPECT_EQ(m.possessionTeam, 1);
    EXPECT_FALSE(m.players[3].kickCharging);
    EXPECT_EQ(m.players[3].action, 0);
    for (const MPlayer& p : m.players) {
        EXPECT_GE(p.target.x, -1.5f);
        EXPECT_LE(p.target.x, 69.5f);
        EXPECT_GE(p.target.y, -1.0f);
        EXPECT_LE(p.target.y, 106.0f);
    }
    // Nothing is counted in a drill.
    m.setup.drill = 2;
    m.beginSetPiece(Match::Corner, 1, {67.5f, 0.5f});
    EXPECT_EQ(m.corners[1], 1);
}
