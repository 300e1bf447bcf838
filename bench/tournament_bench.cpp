#include <benchmark/benchmark.h>

#include <utility>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "competition/season.h"
#include "world/rng.h"
#include "world/world.h"

// The start of a World Cup career with qualifiers on the real world: the six
// confederations' first qualifying competitions drawn and scheduled.
static void BM_WorldCupStartWithQualifiers(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_careerActive = true;
    for (auto _ : state) {
        state.PauseTiming();
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        g_career.newInternational(0, true, {}, 0, {}, 0);
    }
    size_t matches = 0;
    for (const Competition& c : g_career.season.competitions) matches += c.matches.size();
    state.counters["competitions"] = (double)g_career.season.competitions.size();
    state.counters["matches"] = (double)matches;
}
BENCHMARK(BM_WorldCupStartWithQualifiers)->Unit(benchmark::kMillisecond)->Iterations(50);

// A 48-team World Cup on the real world, from its direct start to its final,
// every match simulated.
static void BM_WorldCup48Played(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_careerActive = true;
    const World built = g_world;
    size_t matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        g_rng = Rng(0xC0FFEE);
        g_career.newInternational(0, false, {}, 0, {}, 1);
        state.ResumeTiming();
        g_career.season.advance(true);
        matches = g_career.season.competitions.at(g_career.intlFinalComp).matches.size();
    }
    state.counters["matches"] = (double)matches;
    state.counters["finished"] = g_career.season.finished;
}
BENCHMARK(BM_WorldCup48Played)->Unit(benchmark::kMillisecond)->Iterations(10);

// The World Cup 2030 season with qualifiers on the real world: the nations
// league with its final four and play-offs, every confederation's qualifiers
// and play-offs and the final tournament, every match simulated.
static void BM_WorldCup2030SeasonWithQualifiers(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_careerActive = true;
    const World built = g_world;
    size_t matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        g_rng = Rng(0xC0FFEE);
        g_career.newInternational(0, true, {}, 0, {}, 0);
        state.ResumeTiming();
        FixtureRef r = ADVANCE_AWARD;
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        state.PauseTiming();
        matches = 0;
        for (const Competition& c : g_career.season.competitions) matches += c.matches.size();
        state.ResumeTiming();
    }
    state.counters["matches"] = (double)matches;
    state.counters["competitions"] = (double)g_career.season.competitions.size();
    state.counters["finished"] = g_career.season.finished;
}
BENCHMARK(BM_WorldCup2030SeasonWithQualifiers)->Unit(benchmark::kMillisecond)->Iterations(10);
