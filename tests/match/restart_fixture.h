// A match between two hand-made clubs, past its ceremony, every player on his
// formation spot, side 0 attacking toward y = 105: the starting point of the
// set-piece, referee, foul and substitution tests.
#pragma once

#include <gtest/gtest.h>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

struct RestartTest : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);
    Match m;

    void SetUp() override { start(watchedSetup(home, away)); }

    // Prepares the match from `s` and puts it in open play, the players on
    // their formation spots.
    void start(const MatchSetup& s, uint64_t seed = 3) {
        ASSERT_TRUE(initSeeded(m, s, seed));
        m.ceremony = false;
        m.ceremonyBall = 0;
        m.attackDir[0] = 1;
        m.attackDir[1] = -1;
        m.phase = Match::Play;
        m.phaseTime = 0;
        m.clock = 10;
        m.cueCount = m.rumbleCount = 0;
        m.bannerTitle.clear();
        m.bannerTime = 0;
        m.commentary.clear();
        m.commentaryTime = m.commentaryHold = 0;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = m.players[i];
            m.formationTarget(i, p.pos);
            p.target = p.pos;
        }
        m.ballPos = CENTRE_SPOT;
        m.refPos = {20, 52.5f};
    }

    // Steps until the set piece is played (or maxSteps); the number of steps.
    int playSetPiece(int maxSteps = 1200) {
        int steps = 0;
        while (m.phase == Match::SetPiece && steps < maxSteps) {
            m.update(STEP);
            ++steps;
        }
        return steps;
    }

    // A record of controls for controller 0 of side `side`.
    void bindController(int side) {
        m.setup.control[0] = side;
    }
};
