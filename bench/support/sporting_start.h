// The sporting-director career the benchmarks start from: a fresh real world
// and the director "Paul Durand" (reputation 60, ten years' experience) at the
// first French club.
#pragma once

#include <cstring>

#include "career/career.h"
#include "club/extensions/sporting.h"
#include "tests/support/world_season.h"

inline void startSportingBenchCareer() {
    freshWorld();
    g_careerActive = true;
    SportingProfile profile;
    std::strcpy(profile.firstName, "Paul");
    std::strcpy(profile.lastName, "Durand");
    profile.reputation = 60;
    profile.experience = 10;
    profile.background = 1;
    g_career.sportingStart(firstFrenchClub(), 2026, profile);
}
