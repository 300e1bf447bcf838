#include <benchmark/benchmark.h>

#include "match/match.h"
#include "world/world.h"

namespace {

// Two clubs of the built world, with their squads: the world is built once
// for every benchmark of this file.
MatchSetup realSetup() {
    static const MatchSetup setup = [] {
        g_world = World();
        g_world.build();
        MatchSetup s;
        s.home = g_world.firstClub;
        s.away = g_world.firstClub + 1;
        s.stadium = g_world.teams[s.home].stadium;
        return s;
    }();
    return setup;
}

}  // namespace

// Preparing a match: line-ups, player records, kits, the replay ring.
static void BM_MatchInit(benchmark::State& state) {
    const MatchSetup setup = realSetup();
    g_rng = Rng(1);
    seedMatchRng(1);
    Match m;
    for (auto _ : state) {
        const bool ok = m.init(setup);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_MatchInit)->Unit(benchmark::kMicrosecond);

// One fixed step of a whole match from its kick-off to the final whistle;
// the highlights mode may run 6000 steps within one 16 ms frame.
static void BM_MatchStep(benchmark::State& state) {
    const MatchSetup setup = realSetup();
    g_rng = Rng(2);
    seedMatchRng(2);
    Match m;
    bool ready = m.init(setup);
    for (auto _ : state) {
        if (!ready || m.over) {
            state.PauseTiming();
            ready = m.init(setup);
            state.ResumeTiming();
        }
        m.update(1.0f / 60);
        m.cueCount = m.rumbleCount = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchStep)->Unit(benchmark::kNanosecond);
