// A match in open play for tests of the ball, kicks and goals: two hand-made
// clubs, the ceremony over, side 0 attacking the goal at y = 0 and side 1 the
// goal at y = 105, every player parked off the pitch (on it for the rules, far
// from the ball) so a test places only those it needs, the queues and the
// commentary empty.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

struct PlayFixture : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);
    MatchSetup setup = setupFor(home, away);
    Match m;

    void SetUp() override { open(); }

    // (Re)starts the match in open play from the fixture's set-up.
    void open(uint64_t seed = 21) {
        m = Match();
        ASSERT_TRUE(initSeeded(m, setup, seed));
        m.ceremony = false;
        m.phase = Match::Play;
        m.phaseTime = 2;
        m.attackDir[0] = -1;
        m.attackDir[1] = 1;
        for (int i = 0; i < NUM_SLOTS; ++i) park(i);
        m.ballPos = CENTRE_SPOT;
        m.ballVel = {};
        m.ballZ = m.ballVz = m.ballSpin = 0;
        m.ballOwner = m.lastTouch = m.lastTouchTeam = -1;
        m.lastToucher = m.assistFrom = -1;
        m.spKind = Match::KickOff;
        clearQueues();
    }

    void park(int slot) {
        MPlayer& p = m.players[slot];
        p.pos = {-20.0f - slot, 52.5f};
        p.vel = {};
        p.action = 0;
        p.cooldown = 0;
        p.controller = -1;
    }

    // Puts a player on the pitch at `pos`, standing, facing `facing`.
    MPlayer& place(int slot, V2 pos, V2 facing = {0, -1}) {
        MPlayer& p = m.players[slot];
        p.pos = pos;
        p.vel = {};
        p.facing = facing;
        p.action = 0;
        p.cooldown = 0;
        p.z = p.vz = 0;
        return p;
    }

    void clearQueues() { clearMatchQueues(m); }

    bool cued(int cue) const { return cueQueued(m, cue); }

    bool rumbled(int target, int pattern) const {
        for (int i = 0; i < m.rumbleCount; ++i)
            if (m.rumble[i].first == target && m.rumble[i].second == pattern) return true;
        return false;
    }

    // The ball's state is made of numbers only.
    bool ballFinite() const {
        return std::isfinite(m.ballPos.x) && std::isfinite(m.ballPos.y) && std::isfinite(m.ballVel.x) &&
               std::isfinite(m.ballVel.y) && std::isfinite(m.ballZ) && std::isfinite(m.ballVz) &&
               std::isfinite(m.ballSpin);
    }
};
