// The referees: a fixed table of 33 and the choice of the referee of a fixture.
#pragma once

#include <cstdint>

struct Referee {
    const char* name;          // invented full name
    int32_t severity;          // 0..100: how readily cards are shown
    int32_t crowdInfluence;    // 0..100: how much the home crowd sways him
    int32_t advantage;         // 0..100: how readily play goes on after a foul
    int32_t authority;         // 0..100: calms booked players; sets the assistants' level
    int32_t grade;             // 1..5, 5 the highest category
    int32_t woman;             // 1 for a woman
};

constexpr int NUM_REFEREES = 33;
extern const Referee REFEREES[NUM_REFEREES];

// Row of REFEREES for a fixture of the running season: the grade follows the
// competition kind and the better league level of the two sides; the row is a
// fixed hash of the two indices among the referees of that grade (grade 1 also
// draws from grade 2). Bad indices read as a fixture of no league.
int refereeFor(int competition, int match);
