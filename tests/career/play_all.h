// Plays the career's season to its end, every match simulated, the player's
// included; a round that can never close fails the test.
#pragma once

#include <gtest/gtest.h>

#include "career/career.h"
#include "competition/season.h"

inline void playWholeSeason() {
    for (;;) {
        const FixtureRef r = g_career.season.advance(true);
        if (r == ADVANCE_AWARD) continue;
        ASSERT_NE(r, ADVANCE_STUCK);
        if (r < 0) return;
    }
}
