#include <benchmark/benchmark.h>

#include <utility>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/modes/legends.h"
#include "career/modes/legends_tables.h"
#include "competition/season.h"
#include "world/rng.h"
#include "world/world.h"

// The teams of the 22 historic world cups (1930 to 2022) made on the real
// world, each with its generated squad and its listed players. The world is
// built again outside the timed part, so every run makes them anew.
static void BM_LegendTeamsOfTheHistoricEditions(benchmark::State& state) {
    KeptGlobals kept;
    size_t teams = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = World();
        g_world.build();
        const size_t before = g_world.teams.size();
        state.ResumeTiming();
        for (int e = 0; e < NUM_LEGENDS - 1; ++e) benchmark::DoNotOptimize(legendTeams(e));
        state.PauseTiming();
        teams = g_world.teams.size() - before;
        state.ResumeTiming();
    }
    state.counters["teams"] = (double)teams;
}
BENCHMARK(BM_LegendTeamsOfTheHistoricEditions)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 2026 world cup started as a legends career and simulated to its winner:
// 48 national teams, 104 matches.
static void BM_LegendsTwentyTwentySixSimulated(benchmark::State& state) {
    KeptGlobals kept;
    g_world = World();
    g_world.build();
    size_t matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_rng = Rng(0x2026);
        g_career = Career();
        const World world = g_world;
        state.ResumeTiming();
        legendStart(g_career, NUM_LEGENDS - 1, {});
        FixtureRef r = g_career.season.advance(true);
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        state.PauseTiming();
        if (r != ADVANCE_FINISHED) state.SkipWithError("the 2026 edition did not finish");
        matches = g_career.season.competitions.at(0).matches.size();
        g_world = world;   // squads as they were before the matches
        state.ResumeTiming();
    }
    state.counters["matches"] = (double)matches;
}
BENCHMARK(BM_LegendsTwentyTwentySixSimulated)->Unit(benchmark::kMillisecond)->Iterations(3);
