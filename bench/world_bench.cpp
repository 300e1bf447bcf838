#include <benchmark/benchmark.h>

#include "world/pyramid.h"
#include "world/world.h"

// The world is rebuilt at every start-up and every career load; the French
// pyramid is most of it.
static void BM_WorldBuild(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.build();
        benchmark::DoNotOptimize(w.teams.data());
    }
    state.counters["teams"] = (double)w.teams.size();
    size_t french = 0;
    for (const Pyramid& p : g_basePyramids)
        if (p.key == "FRA")
            for (const Pool& pool : p.pools) french += pool.teams.size();
    state.counters["french_teams"] = (double)french;
}
BENCHMARK(BM_WorldBuild)->Unit(benchmark::kMillisecond);

// Every squad of the world, generated on first use: the cost of touching
// every team once in a career.
static void BM_GenerateEverySquad(benchmark::State& state) {
    World saved = std::move(g_world);
    size_t players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = World();
        g_world.build();
        state.ResumeTiming();
        players = 0;
        for (int t = 0; t < (int)g_world.teams.size(); ++t) {
            g_world.ensureSquad(t);
            players += g_world.teams[t].squad.size();
        }
    }
    state.counters["teams"] = (double)g_world.teams.size();
    state.counters["players"] = (double)players;
    g_world = std::move(saved);
}
BENCHMARK(BM_GenerateEverySquad)->Unit(benchmark::kMillisecond);
