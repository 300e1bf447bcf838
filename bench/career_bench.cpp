#include <benchmark/benchmark.h>

#include <utility>

#include "career/career.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

// Creating a club career on the real world: the pyramids copied, the clubs
// placed, the holders invented and the first season built with every league's
// fixtures. The world is built outside the timed part; each run starts from
// the same freshly built world.
static void BM_NewClubCareer(benchmark::State& state) {
    World savedWorld = std::move(g_world);
    Career savedCareer = std::move(g_career);
    const bool savedActive = g_careerActive;
    long fixtures = 0;
    size_t competitions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = World();
        g_world.build();
        g_career = Career();
        g_rng = Rng(0xC0FFEE);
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
    g_world = std::move(savedWorld);
    g_career = std::move(savedCareer);
    g_careerActive = savedActive;
}
BENCHMARK(BM_NewClubCareer)->Unit(benchmark::kMillisecond)->Iterations(3);
