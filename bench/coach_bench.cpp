#include <benchmark/benchmark.h>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "world/world.h"

// A senior coach career of France started on the real world: the 662
// database squads generated, the pool gathered and 26 players called up.
static void BM_CoachCareerStart(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const World built = g_world;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        g_career = Career();
        state.ResumeTiming();
        g_career.newCoachCareer(World::nationIndex("FRA"));
    }
    state.counters["calls"] = (double)g_career.coachCalls.size();
}
BENCHMARK(BM_CoachCareerStart)->Unit(benchmark::kMillisecond)->Iterations(10);

// The call-up pool of France's senior team once every database squad exists.
static void BM_CoachPoolFrance(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.newCoachCareer(World::nationIndex("FRA"));
    size_t size = 0;
    for (auto _ : state) {
        const std::vector<PoolPlayer> pool = coachPool(World::nationIndex("FRA"), 0, 0);
        size = pool.size();
        benchmark::DoNotOptimize(pool.data());
    }
    state.counters["candidates"] = (double)size;
}
BENCHMARK(BM_CoachPoolFrance)->Unit(benchmark::kMillisecond);

// France's national squad rebuilt from its 26 call-ups.
static void BM_CoachApplySquad(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.newCoachCareer(World::nationIndex("FRA"));
    for (auto _ : state) g_career.coachApplySquad();
    state.counters["squad"] = (double)g_world.teams[World::nationIndex("FRA")].squad.size();
}
BENCHMARK(BM_CoachApplySquad)->Unit(benchmark::kMicrosecond);
