// Taking set pieces: the walk-in and the ready state, the computer's penalty
// run-up and waiting times, a human taker's aim and a human keeper's dive,
// restarts nobody can take, and the drinks break that holds a restart back.
#include <cmath>

#include "tests/match/restart_fixture.h"

namespace {

using TakeSetPiece = RestartTest;

Controls stick(float x, float y) {
    Controls c;
    c.x = x;
    c.y = y;
    return c;
}

}  // namespace

TEST_F(TakeSetPiece, ComputerPenaltyRunUpAndWaitingTimes) {
    struct Case { int kind; float leaves; };
    const Case cases[] = {{Match::Penalty, 2.0f}, {Match::ShootoutKick, 5.1f}};
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        m.shootout = c.kind == Match::ShootoutKick;
        m.shootKicker = 9;
        m.beginSetPiece(c.kind, 0, {34, 94});
        const int taker = m.spTaker;
        ASSERT_GE(taker, 0);
        const float walkIn = c.kind == Match::Penalty ? 1.1f : 3.0f;
        const V2 d = m.spDir;
        const V2 start = m.spSpot - 2.4f * d + 0.6f * V2{-d.y, d.x};
        int steps = 0;
        while (m.phase == Match::SetPiece && steps < 1000) {
            m.update(STEP);
            ++steps;
            const float run = (m.spTime - walkIn) / (0.9f + (c.kind == Match::ShootoutKick ? 1.2f : 0));
            if (m.phase == Match::SetPiece && run > 0 && run < 0.34f) {
                EXPECT_LT(distance(m.players[taker].pos, start), 1e-3f) << "waits at the side of the spot";
            }
            if (m.phase == Match::SetPiece && run > 0.5f && run < 1) {
                EXPECT_GT(length(m.players[taker].vel), 1.0f) << "runs in";
            }
        }
        EXPECT_EQ(m.phase, Match::Play);
        EXPECT_NEAR(steps * STEP, c.leaves, 1.5f * STEP) << c.kind;
        EXPECT_EQ(m.penaltyKeeper, 11);
    }
}

TEST_F(TakeSetPiece, WalkInThenReadyWithTheBallHeld) {
    m.beginSetPiece(Match::ThrowIn, 0, {0, 40});
    const int taker = m.spTaker;
    for (int i = 0; i < 66; ++i) m.update(STEP);   // 1.1 s: still walking
    EXPECT_FALSE(m.spReady);
    m.update(STEP);
    m.update(STEP);
    EXPECT_TRUE(m.spReady);
    EXPECT_EQ(m.players[taker].action, 5);
    EXPECT_EQ(m.players[taker].pos, m.players[taker].target);
    EXPECT_EQ(m.ballPos, m.players[taker].pos);
    EXPECT_NEAR(m.ballZ, 1.9f, 0.01f);   // in his hands (the ball's own step lets it sink a little)
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        EXPECT_EQ(p.vel, V2{});
        if (i != taker) { EXPECT_GT(dot(p.facing, normalize(m.ballPos - p.pos)), 0.99f) << i; }
    }
}

TEST_F(TakeSetPiece, NoTakerPlaysOnAfterTheWalkIn) {
    for (int i = 11; i < 22; ++i) m.players[i].onPitch = false;
    m.beginSetPiece(Match::FreeKick, 1, {30, 60});
    EXPECT_EQ(m.spTaker, -1);
    const int steps = playSetPiece();
    EXPECT_EQ(m.phase, Match::Play);
    EXPECT_NEAR(steps * STEP, 1.1f, 1.5f * STEP);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.ballPos, (V2{30, 60}));
}

TEST_F(TakeSetPiece, HumanPenaltyAimsAlongTheGoalLine) {
    MatchSetup s = watchedSetup(home, away);
    s.control[0] = 0;
    start(s);
    struct Case { float x, y; float aimX; };
    const Case cases[] = {{1, 0, 37.2f}, {-1, 0, 30.8f}, {-0.5f, 0.5f, 32.4f}, {0, 1, 34}, {0.6f, -0.8f, 35.92f}};
    for (const Case& c : cases) {
        m.beginSetPiece(Match::Penalty, 0, {34, 94});
        for (int i = 0; i < 70; ++i) m.update(STEP);   // past the walk-in
        m.input[0] = stick(c.x, c.y);
        m.update(STEP);
        const V2 want = normalize(V2{c.aimX, 105} - V2{34, 94});
        EXPECT_NEAR(m.spDir.x, want.x, 1e-4f) << c.x << " " << c.y;
        EXPECT_NEAR(m.spDir.y, want.y, 1e-4f);
        EXPECT_EQ(m.controlled[0], m.spTaker);
        EXPECT_EQ(m.phase, Match::SetPiece);   // a human taker is not hurried
        m.input[0] = Controls();
        for (int i = 0; i < 300; ++i) m.update(STEP);
        EXPECT_EQ(m.phase, Match::SetPiece);
    }
}

TEST_F(TakeSetPiece, HumanPenaltyChargesWithTheKickKey) {
    // Four-button style: the shot key charges; classic: the pass key.
    struct Case { bool altControls; int heldSteps; bool release; int playedAfter; };
    const Case cases[] = {
        {true, 200, false, 37},   // held: struck at full power once past 0.6 s
        {false, 200, false, 37},
        {true, 1, true, 2},       // a tap strikes on the release
        {false, 5, true, 6},
    };
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.control[0] = 0;
        s.altControls = c.altControls;
        start(s);
        m.beginSetPiece(Match::Penalty, 0, {34, 94});
        for (int i = 0; i < 70; ++i) m.update(STEP);
        ASSERT_TRUE(m.spReady);
        int steps = 0;
        while (m.phase == Match::SetPiece && steps < 300) {
            Controls k;
            const bool held = steps < c.heldSteps;
            (c.altControls ? k.shootHeld : k.passHeld) = held;
            (c.altControls ? k.shootReleased : k.passReleased) = c.release && steps == c.heldSteps;
            m.input[0] = k;
            m.update(STEP);
            ++steps;
        }
        EXPECT_NEAR(steps, c.playedAfter, 1) << c.altControls << " " << c.heldSteps;
        EXPECT_EQ(m.phase, Match::Play);
    }
}

TEST_F(TakeSetPiece, IdleHumanKeeperStaysCentral) {
    // A human steers side 1: its keeper faces the computer's penalty and never touches the stick.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        MatchSetup s = watchedSetup(home, away);
        s.control[1] = 1;
        start(s, seed);
        m.diveChoice = 1;   // whatever was left from before
        m.beginSetPiece(Match::Penalty, 0, {34, 94});
        EXPECT_EQ(m.diveChoice, 0);
        playSetPiece();
        EXPECT_EQ(m.diveChoice, 0);
        EXPECT_NE(m.players[11].action, 3) << seed;
        EXPECT_EQ(m.players[11].pos.x, 34.0f) << "no sway either";
    }
    // The stick picks the dive: left, right, or the centre once pushed up or down.
    struct Case { float x, y; int dive; };
    const Case cases[] = {{-0.8f, 0, -1}, {0.3f, 0.2f, -1}, {0.8f, 0, 1}, {0.3f, 0.9f, 0}, {-0.2f, 0.4f, 0}};
    MatchSetup s = watchedSetup(home, away);
    s.control[1] = 1;
    start(s);
    m.beginSetPiece(Match::Penalty, 0, {34, 94});
    for (int i = 0; i < 70; ++i) m.update(STEP);
    for (const Case& c : cases) {
        m.input[1] = stick(c.x, c.y);
        m.update(STEP);
        EXPECT_EQ(m.diveChoice, c.dive) << c.x << " " << c.y;
    }
}

TEST_F(TakeSetPiece, HeatBreakHoldsTheRestartBack) {
    // The same restart with and without the drinks break: 2.5 s later with it.
    float taken[2] = {0, 0};
    for (int heat = 0; heat < 2; ++heat) {
        MatchSetup s = watchedSetup(home, away);
        s.weather = heat ? 0 : 2;
        start(s);
        m.clock = 31;
        m.beginSetPiece(Match::GoalKick, 0, {30, 5.5f});
        taken[heat] = playSetPiece() * STEP;
        EXPECT_EQ(m.phase, Match::Play);
    }
    EXPECT_NEAR(taken[1] - taken[0], 2.5f, 1.5f * STEP);
    EXPECT_NEAR(taken[0], 1.1f + 0.9f, 1.5f * STEP);
}

namespace {

// Speed of the ball along the pitch.
float groundSpeed(const Match& m) { return length(m.ballVel); }

}  // namespace

TEST_F(TakeSetPiece, HumanPenaltyPower) {
    // Full power once the key is held past 0.6 s; a tap still strikes, at 0.15.
    struct Case { int heldSteps; bool release; float power; };
    const Case cases[] = {{200, false, 1.0f}, {1, true, 0.15f}, {18, true, 0.5f}};
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.control[0] = 0;
        start(s);
        m.beginSetPiece(Match::Penalty, 0, {34, 94});
        for (int i = 0; i < 70; ++i) m.update(STEP);
        int steps = 0;
        while (m.phase == Match::SetPiece && steps < 300) {
            Controls k;
            k.shootHeld = steps < c.heldSteps;
            k.shootReleased = c.release && steps == c.heldSteps;
            m.input[0] = k;
            m.update(STEP);
            ++steps;
        }
        ASSERT_EQ(m.phase, Match::Play);
        EXPECT_NEAR(groundSpeed(m), 13 * c.power + 17, 0.4f) << c.heldSteps;
        EXPECT_EQ(m.lastTouch, m.spTaker);
    }
}

TEST_F(TakeSetPiece, ClassicFreeKickTapsAndPresses) {
    // Classic style: the pass key strikes (a tap under 0.15 s plays it short),
    // the shot key lofts it over the wall (a tap under 0.12 s plays it long).
    enum Kind { Short, Long, Strike, Loft };
    struct Case { bool passKey; int heldSteps; Kind kind; };
    const Case cases[] = {
        {true, 6, Short},    // 0.1 s
        {false, 5, Long},    // 0.083 s
        {true, 30, Strike},  // 0.5 s: power 0.56
        {false, 30, Loft},
        {true, 80, Strike},  // held past 0.9 s: full power
        {false, 80, Loft},
    };
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.control[0] = 0;
        s.altControls = false;
        start(s);
        m.beginSetPiece(Match::FreeKick, 0, {34, 80});
        for (int i = 0; i < 70; ++i) m.update(STEP);
        int steps = 0;
        while (m.phase == Match::SetPiece && steps < 300) {
            Controls k;
            const bool held = steps < c.heldSteps, released = steps == c.heldSteps;
            (c.passKey ? k.passHeld : k.shootHeld) = held;
            (c.passKey ? k.passReleased : k.shootReleased) = released;
            m.input[0] = k;
            m.update(STEP);
            ++steps;
        }
        ASSERT_EQ(m.phase, Match::Play) << c.heldSteps;
        const float power = std::min(1.0f, std::max(0.15f, std::min(c.heldSteps, 55) * STEP / 0.9f));
        const float speed = groundSpeed(m);
        switch (c.kind) {
            case Short: EXPECT_LT(m.ballVz, 1.0f) << "along the ground"; break;
            case Long: EXPECT_GT(m.ballVz, 1.0f) << "in the air"; break;
            case Strike:
                EXPECT_NEAR(speed, 14 * power + 18, 0.5f) << c.heldSteps;
                EXPECT_NEAR(m.ballVz, 3.2f * power + 0.6f, 0.3f);
                break;
            case Loft:
                EXPECT_NEAR(speed, 10 * power + 11, 0.5f) << c.heldSteps;
                EXPECT_NEAR(m.ballVz, 3.8f * power + 6.2f, 0.3f);
                break;
        }
    }
}

TEST_F(TakeSetPiece, GoalKickShortOnlyWithAFreeTeamMate) {
    // Measured over many goal kicks: short three times in ten with a free
    // team-mate within 25 m, never without one.
    for (int freeMate = 1; freeMate >= 0; --freeMate) {
        int shortKicks = 0;
        const int runs = 400;
        for (int run = 0; run < runs; ++run) {
            start(watchedSetup(home, away), 1000 + run);
            if (!freeMate)
                for (int i = 1; i < 11; ++i)
                    if (m.players[i].line == 1) m.players[i].onPitch = false;   // the back line is gone
            m.beginSetPiece(Match::GoalKick, 0, {30, 5.5f});
            if (freeMate) m.players[4].target = {10, 10};   // 20 m from the ball, nobody near him
            playSetPiece();
            ASSERT_EQ(m.phase, Match::Play);
            shortKicks += m.ballVz < 1.0f;
        }
        if (freeMate) EXPECT_NEAR(shortKicks / float(runs), 0.3f, 0.06f);
        else EXPECT_EQ(shortKicks, 0);
    }
}

TEST_F(TakeSetPiece, ThrowsGoInward) {
    // The computer throws toward the pitch from either line, near or far from goal.
    struct Case { int side; V2 spot; };
    const Case cases[] = {{0, {0, 30}}, {0, {68, 60}}, {0, {0, 95}}, {1, {68, 20}}, {1, {0, 80}}};
    for (const Case& c : cases) {
        const float inward = c.spot.x < 34 ? 1.0f : -1.0f;
        for (uint64_t seed = 1; seed <= 15; ++seed) {
            start(watchedSetup(home, away), seed);
            m.beginSetPiece(Match::ThrowIn, c.side, c.spot);
            playSetPiece();
            ASSERT_EQ(m.phase, Match::Play);
            EXPECT_GT(m.ballVel.x * inward, 0.05f * groundSpeed(m)) << c.spot.x << " " << c.spot.y << " " << seed;
        }
    }
    // A human aiming back at the touchline still throws 1.2 m inward at least.
    MatchSetup s = watchedSetup(home, away);
    s.control[0] = 0;
    start(s);
    m.beginSetPiece(Match::ThrowIn, 0, {0, 40});
    for (int i = 0; i < 70; ++i) m.update(STEP);
    Controls aim = stick(-1, 0);
    for (int i = 0; i < 90; ++i) m.input[0] = aim, m.update(STEP);
    EXPECT_LT(m.spDir.x, -0.9f);
    aim.passPressed = true;
    m.input[0] = aim;
    m.update(STEP);
    ASSERT_EQ(m.phase, Match::Play);
    EXPECT_GT(m.ballVel.x, 0);
}

TEST_F(TakeSetPiece, KeeperFreeKickGoesLong) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        start(watchedSetup(home, away), seed);
        m.beginSetPiece(Match::FreeKick, 0, {40, 12});
        ASSERT_EQ(m.spTaker, 0);
        playSetPiece();
        ASSERT_EQ(m.phase, Match::Play);
        EXPECT_GE(groundSpeed(m), 23.5f) << seed;
        EXPECT_LE(groundSpeed(m), 28.0f);
        EXPECT_GE(m.ballVz, 7.7f);
        EXPECT_LE(m.ballVz, 10.0f);
        EXPECT_GT(m.ballVel.y, 0) << "up the pitch";
        EXPECT_FALSE(m.handBan);
    }
}

TEST_F(TakeSetPiece, HumanCornerSpin) {
    struct Case { float curl; const char* text; };
    const Case texts[] = {{0, ""}, {0.02f, ""}, {0.35f, "EFFET +35"}, {-0.8f, "EFFET -80"}, {-1, "EFFET -100"}};
    for (const Case& c : texts) EXPECT_EQ(spinText(c.curl), c.text) << c.curl;

    MatchSetup s = watchedSetup(home, away);
    s.control[0] = 0;
    start(s);
    m.beginSetPiece(Match::Corner, 0, {67.5f, 104.5f});
    for (int i = 0; i < 70; ++i) m.update(STEP);
    Controls k;
    k.spinRightHeld = true;
    for (int i = 0; i < 30; ++i) m.input[0] = k, m.update(STEP);   // 0.5 s: +0.8
    EXPECT_NEAR(m.spCurl, 0.8f, 0.02f);
    k.spinRightHeld = false;
    k.spinLeftHeld = true;
    for (int i = 0; i < 120; ++i) m.input[0] = k, m.update(STEP);   // never past -1
    EXPECT_FLOAT_EQ(m.spCurl, -1);
    EXPECT_EQ(m.phase, Match::SetPiece);
    k = Controls();
    k.passPressed = true;
    m.input[0] = k;
    m.update(STEP);
    ASSERT_EQ(m.phase, Match::Play);
    EXPECT_NEAR(groundSpeed(m), 15, 0.5f) << "a dialled corner is kicked along the aim";
    EXPECT_NEAR(m.ballSpin, -5.5f, 0.3f);
}

// The aiming aid is raised for a restart whose taker a person steers, and for
// no other.
TEST_F(TakeSetPiece, AHumanTakerRaisesTheAimingAid) {
    struct Case {
        int kind, side;
        V2 spot;
        bool aid;
    } cases[] = {{Match::ThrowIn, 0, {0, 40}, true},
                 {Match::Corner, 0, {67.5f, 104.5f}, true},
                 {Match::FreeKick, 0, {30, 70}, true},
                 {Match::ThrowIn, 1, {68, 60}, false},
                 {Match::Corner, 1, {0.5f, 0.5f}, false}};
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.control[0] = 0;
        start(s);
        m.beginSetPiece(c.kind, c.side, c.spot);
        EXPECT_FALSE(m.spAimAid) << "nothing to aim during the walk-in";
        for (int i = 0; i < 70; ++i) m.update(STEP);
        ASSERT_EQ(m.phase, Match::SetPiece) << c.kind << " " << c.side;
        EXPECT_EQ(m.spAimAid, c.aid) << c.kind << " " << c.side;
    }
}
