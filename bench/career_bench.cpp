#include <benchmark/benchmark.h>

#include <utility>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

// Creating a club career on the real world: the pyramids copied, the clubs
// placed, the holders invented and the first season built with every league's
// fixtures. The world is built outside the timed part; each run starts from
// the same freshly built world.
static void BM_NewClubCareer(benchmark::State& state) {
    KeptGlobals kept;
    long fixtures = 0;
    size_t competitions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorld();
        const int team = firstFrenchClub();
        state.ResumeTiming();
        g_career.newClubCareer(team, 2026);
        state.PauseTiming();
        competitions = g_career.season.competitions.size();
        fixtures = 0;
        for (const Competition& c : g_career.season.competitions) fixtures += (long)c.matches.size();
        state.ResumeTiming();
    }
    state.counters["competitions"] = (double)competitions;
    state.counters["fixtures"] = (double)fixtures;
}
BENCHMARK(BM_NewClubCareer)->Unit(benchmark::kMillisecond)->Iterations(3);
