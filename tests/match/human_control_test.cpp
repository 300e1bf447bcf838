// Human control: who each controller steers (two controllers on a side, a
// fixed player, keepers), the classic style's pass and shot key, the
// four-button pass that hands control to its receiver, the four-button
// sprint, and a keeper holding the ball under human control.
#include <gtest/gtest.h>

#include "tests/match/play_fixture.h"

namespace {

struct HumanControl : PlayFixture {
    void SetUp() override {
        setup.control[0] = 0;
        setup.control[1] = 0;   // two controllers on side 0
        open();
        for (int s = 1; s <= 10; ++s) place(s, {6.0f * s, 40.0f + s});
    }
    // Hands controller k the player `slot` as assignHumans would.
    void steer(int k, int slot) {
        m.controlled[k] = slot;
        m.players[slot].controller = k;
    }
    // The outfield player of side 0 nearest to `at` other than `except`.
    int nearestOutfield(V2 at, int except) {
        int best = -1;
        for (int s = 1; s <= 10; ++s)
            if (s != except && (best < 0 || distance(m.players[s].pos, at) < distance(m.players[best].pos, at)))
                best = s;
        return best;
    }
};

}  // namespace

TEST_F(HumanControl, TwoControllersSteerTheCarrierAndTheNearestOtherPlayer) {
    m.ballOwner = 4;
    m.ballPos = m.players[4].pos;
    m.assignHumans();
    EXPECT_EQ(m.controlled[0], 4);
    EXPECT_EQ(m.controlled[1], nearestOutfield(m.ballPos, 4));
    for (int step = 0; step < 400; ++step) {
        // The ball wanders over the pitch, now loose, now with one of them.
        const float t = step * 0.05f;
        m.ballPos = {34 + 30 * std::sin(t), 52 + 40 * std::cos(0.7f * t)};
        m.ballOwner = step % 3 == 0 ? 1 + (step / 3) % 10 : -1;
        if (m.ballOwner >= 0) m.players[m.ballOwner].pos = m.ballPos;
        m.assignHumans();
        ASSERT_NE(m.controlled[0], m.controlled[1]) << step;
        for (int k = 0; k < 2; ++k) {
            ASSERT_GE(m.controlled[k], 1);
            EXPECT_EQ(m.players[m.controlled[k]].controller, k);
        }
        int steered = 0;
        for (const MPlayer& p : m.players) steered += p.controller >= 0;
        EXPECT_EQ(steered, 2);
        if (m.ballOwner >= 0) {
            EXPECT_EQ(m.controlled[0], m.ballOwner) << step;
        }
    }
}

TEST_F(HumanControl, ASideWithAFixedPlayerNeverSwitches) {
    const int slot = 6;
    setup.lifePlayer[0] = m.players[slot].squadIndex;
    open();
    ASSERT_EQ(m.players[slot].squadIndex, setup.lifePlayer[0]);
    for (int s = 1; s <= 10; ++s) place(s, {6.0f * s, 40.0f + s});
    m.assignHumans();
    EXPECT_EQ(m.controlled[0], slot);
    EXPECT_EQ(m.controlled[1], -1);

    Controls keys;
    keys.passPressed = keys.passHeld = true;   // asks for a switch in either style
    keys.throughPressed = true;
    for (int alt = 0; alt < 2; ++alt) {
        m.setup.altControls = alt == 1;
        m.ballOwner = 2;   // a team-mate far away has the ball
        m.ballPos = m.players[2].pos;
        m.humanControl(slot, keys, STEP);
        EXPECT_FALSE(m.switchRequest[0]);
        m.assignHumans();
        EXPECT_EQ(m.controlled[0], slot);
        m.ballOwner = -1;
        m.switchRequest[0] = true;   // even a request left over is not followed
        m.assignHumans();
        EXPECT_EQ(m.controlled[0], slot);
    }
}

TEST_F(HumanControl, AKeeperIsSteeredOnlyWhileHeHoldsTheBall) {
    setup.control[1] = -1;
    open();
    for (int s = 1; s <= 10; ++s) place(s, {6.0f * s, 40.0f + s});
    MPlayer& k = place(0, {34, 103});
    m.ballOwner = 0;                 // at his feet
    m.ballPos = {34, 102.5f};
    m.assignHumans();
    EXPECT_NE(m.controlled[0], 0);
    EXPECT_EQ(k.controller, -1);
    k.action = 4;                    // in his hands
    m.assignHumans();
    EXPECT_EQ(m.controlled[0], 0);
    EXPECT_EQ(k.controller, 0);
    k.action = 0;                    // he let it go, and it lies at his feet unowned
    m.ballOwner = -1;
    m.assignHumans();
    EXPECT_NE(m.controlled[0], 0);
    EXPECT_EQ(k.controller, -1);
    m.assignHumans();   // the next step finds him an outfield player
    EXPECT_GE(m.controlled[0], 1);
}

TEST_F(HumanControl, SprintDrainsEnergyAndReserveDownToTheirFloors) {
    m.setup.altControls = true;
    MPlayer& p = place(5, {34, 60});
    steer(0, 5);
    Controls keys;
    keys.x = 1;
    keys.sprintHeld = true;

    p.energy = 0.8f;
    p.sprintReserve = 0.9f;
    m.humanControlFourButton(5, keys, STEP);
    EXPECT_NEAR(p.energy, 0.8f - 0.006f * STEP, 1e-7f);
    EXPECT_NEAR(p.sprintReserve, 0.9f - 0.035f * STEP, 1e-7f);

    struct Case {
        float energy, reserve;
    };
    for (const Case c : {Case{0.8f, 0.12f}, Case{0.15f, 0.9f}}) {   // at a floor the sprint stops
        p.energy = c.energy;
        p.sprintReserve = c.reserve;
        m.humanControlFourButton(5, keys, STEP);
        EXPECT_EQ(p.energy, c.energy);
        EXPECT_EQ(p.sprintReserve, c.reserve);
    }

    // Sprinting runs a fifth faster than running.
    p.energy = 1;
    p.sprintReserve = 1;
    p.vel = {};
    for (int i = 0; i < 30; ++i) m.humanControlFourButton(5, keys, STEP);
    EXPECT_NEAR(length(p.vel), 1.2f * runSpeed(p), 0.02f);

    // A long sprint through the players' step: neither value leaves its range.
    m.phase = Match::Play;
    for (int i = 0; i < 60 * 90; ++i) {
        m.input[0] = keys;
        p.pos = {34, 60};
        m.updatePlayers(STEP);
        ASSERT_GE(p.energy, 0.25f);
        ASSERT_GE(p.sprintReserve, 0.0f);
    }
    EXPECT_LT(p.sprintReserve, 0.3f);
    EXPECT_LT(p.energy, 0.99f);
}

TEST_F(HumanControl, AHumanKeeperKicksTheBallAwayAfterEightSeconds) {
    MPlayer& k = place(0, {34, 100}, {0, -1});
    k.action = 4;
    k.actionTime = 0;
    steer(0, 0);
    m.ballOwner = 0;
    m.ballPos = k.pos;
    MPlayer& near = place(13, {34, 90});
    MPlayer& far = place(14, {34, 70});
    m.phase = Match::Play;
    int steps = 0;
    while (k.action == 4 && steps < 60 * 10) {
        m.input[0] = Controls();
        near.pos = {34, 90};
        far.pos = {34, 70};
        m.updatePlayers(STEP);
        ++steps;
    }
    EXPECT_NEAR(steps * STEP, 8.0f, 2 * STEP);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_NEAR(distance(m.ballPos, {34, 99.4f}), 0, 1e-4f);   // out of his hands in front of him
    EXPECT_NEAR(m.ballVel.x, 0, 1e-5f);                      // kicked along his facing
    EXPECT_NEAR(m.ballVel.y, -25, 1e-4f);
    EXPECT_NEAR(m.ballVz, 10, 1e-5f);
    EXPECT_GE(near.cooldown, 0.7f);                          // an opponent within 16 m waits
    EXPECT_LE(far.cooldown, 0.0f);
}

// The classic style's pass key held for n steps and then released (never
// released when n reaches 60).
TEST_F(HumanControl, ClassicPassKeyTapPassesHoldShootsFullPowerFromMaximumCharge) {
    struct Case {
        int held;         // steps the key is down, the press included
        bool pass;
        float speed;      // of a shot
    };
    const float dt = STEP;
    const Case cases[] = {
        {3, true, 0},
        {8, true, 0},                                      // released at 0.15 s
        {9, false, 15 * (10 * dt / 0.55f) + 17},           // released at 0.167 s: a weak shot
        {20, false, 15 * (21 * dt / 0.55f) + 17},
        {60, false, 32},                                   // full power the moment the charge passes 0.55 s
    };
    for (const Case& c : cases) {
        open();
        m.setup.altControls = false;
        MPlayer& p = place(5, {34, 40}, {0, -1});
        place(7, {34, 25});                                // a team-mate ahead
        for (int s = 1; s <= 10; ++s)
            if (s != 5 && s != 7) m.players[s].onPitch = false;
        steer(0, 5);
        m.ballOwner = 5;
        m.ballPos = {34, 39.6f};
        const int passes = m.passes[0];
        for (int step = 0; step <= c.held && m.ballOwner == 5; ++step) {
            Controls keys;
            keys.y = -1;
            keys.passPressed = step == 0;
            keys.passHeld = step < c.held;
            keys.passReleased = step == c.held;
            m.humanControl(5, keys, dt);
        }
        ASSERT_EQ(m.ballOwner, -1) << c.held;
        EXPECT_FALSE(p.kickCharging);
        if (c.pass) {
            EXPECT_EQ(m.passes[0], passes + 1) << c.held;
            EXPECT_LT(length(m.ballVel), 17) << c.held;
        } else {
            EXPECT_NEAR(length(m.ballVel), c.speed, 0.01f) << c.held;
            EXPECT_EQ(m.shots[0], 1) << c.held;
        }
    }
}

TEST_F(HumanControl, FourButtonPassHandsControlToItsReceiver) {
    for (int takenBy : {7, 15}) {
        open();
        m.setup.altControls = true;
        place(5, {34, 40}, {0, -1});
        place(7, {34, 25});
        place(15, {60, 90});
        for (int s = 1; s <= 10; ++s) m.players[s].onPitch = s == 5 || s == 7;
        steer(0, 5);
        m.ballOwner = 5;
        m.ballPos = {34, 39.6f};
        Controls keys;
        keys.y = -1;
        keys.passPressed = keys.passHeld = true;
        m.humanControl(5, keys, STEP);
        keys = Controls();
        keys.y = -1;
        keys.passReleased = true;
        m.humanControl(5, keys, STEP);
        ASSERT_EQ(m.ballOwner, -1);
        EXPECT_EQ(m.passReceiver[0], 7);
        EXPECT_NEAR(m.receiverWait[0], std::min(15.0f / 14 + 0.6f, 2.2f), 1e-4f);

        // While the ball travels the controller already follows it to him.
        m.assignHumans();
        EXPECT_EQ(m.controlled[0], 7);
        EXPECT_GT(m.receiverWait[0], 0);

        m.ballOwner = takenBy;
        m.assignHumans();
        EXPECT_EQ(m.passReceiver[0], -1);
        EXPECT_EQ(m.receiverWait[0], 0);
        if (takenBy == 7) {
            EXPECT_EQ(m.controlled[0], 7);
            EXPECT_FLOAT_EQ(m.switchLock[0], 0.3f);
        } else {
            EXPECT_EQ(m.switchLock[0], 0);   // cancelled: no lock, the usual choice
        }
    }
}
