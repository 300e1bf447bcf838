// What a benchmark borrows from the program: the world, the career and whether
// it runs, the random generator and the running tournament are kept when it
// starts and given back when it ends, so that benchmarks run in any order.
#pragma once

#include <utility>

#include "career/career.h"
#include "career/international/intl.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

struct KeptGlobals {
    World world = std::move(g_world);
    Career career = std::move(g_career);
    IntlState intl = std::move(g_intl);
    bool active = g_careerActive;
    Rng rng = g_rng;

    KeptGlobals() = default;
    KeptGlobals(const KeptGlobals&) = delete;
    KeptGlobals& operator=(const KeptGlobals&) = delete;
    ~KeptGlobals() {
        g_world = std::move(world);
        g_career = std::move(career);
        g_intl = std::move(intl);
        g_careerActive = active;
        g_rng = rng;
    }
};

// A freshly built real world and an empty career, the generator at the seed
// every benchmark starts from.
inline void freshWorld() {
    g_world = World();
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
}

// The same with a club career started on it (see startWorldCareer); returns
// the number of leagues of its first season.
inline int freshWorldCareer() {
    freshWorld();
    return startWorldCareer();
}
