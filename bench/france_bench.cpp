#include <benchmark/benchmark.h>

#include <utility>

#include "world/france_validate.h"
#include "world/pyramid.h"
#include "world/world.h"

// The French pyramid check of the command line, on a freshly built world.
static void BM_ValidateFrance(benchmark::State& state) {
    World saved = std::move(g_world);
    g_world = World();
    g_world.build();
    for (auto _ : state) benchmark::DoNotOptimize(validateFrancePyramid(g_basePyramids[0], true, false));
    size_t teams = 0;
    for (const Pool& pool : g_basePyramids[0].pools) teams += pool.teams.size();
    state.counters["french_senior_teams"] = (double)teams;
    g_world = std::move(saved);
}
BENCHMARK(BM_ValidateFrance)->Unit(benchmark::kMillisecond);
