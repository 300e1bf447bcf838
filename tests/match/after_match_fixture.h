// A finished match for tests of the scenes after the final whistle (the end
// scene, the trophy presentation, the lap of honour and the pitch invasion):
// two hand-made clubs, the final whistle blown, every player standing on the
// pitch in a grid (side 0 in the top half, side 1 in the bottom half), the
// queues and the commentary empty.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

constexpr float SCENE_STEP = 1.0f / 60;

struct AfterMatch : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);
    Match m;

    void SetUp() override { open(); }

    void open(uint64_t seed = 26) {
        m = Match();
        ASSERT_TRUE(initSeeded(m, setupFor(home, away), seed));
        m.ceremony = false;
        m.finishMatch();
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = m.players[i];
            p.pos = {10.0f + 5.0f * (i % 11), i < 11 ? 30.0f : 75.0f};
            p.vel = {};
            p.action = 0;
        }
        m.ballPos = {34, 60};
        m.ballVel = {};
        m.ballOwner = -1;
        m.refPos = {30, 50};
        clearQueues();
    }

    void clearQueues() { clearMatchQueues(m); }

    // Takes a player off the pitch (sent off or injured earlier in the match).
    void takeOff(int slot) {
        m.players[slot].onPitch = false;
        m.players[slot].action = 7;
        m.players[slot].pos = {-20.0f - slot, 52.5f};
    }

    void run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / SCENE_STEP));
        for (int s = 0; s < steps; ++s) m.update(SCENE_STEP);
    }

    bool cued(int cue) const { return cueQueued(m, cue); }
};

inline void expectNear(V2 actual, V2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
