#include <benchmark/benchmark.h>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "competition/season.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

// Every nation's U21, U19, U17, Olympic and women's teams made once on the
// real world (1,055 teams appended, no squad generated).
static void BM_YouthTeamsOfEveryNation(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const World built = g_world;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        state.ResumeTiming();
        for (int nation = 0; nation < NUM_NATIONS; ++nation)
            for (int category = YOUTH_U21; category <= YOUTH_WOMEN; ++category)
                benchmark::DoNotOptimize(youthNationTeam(nation, category));
    }
    state.counters["teams"] = (double)(g_world.teams.size() - built.teams.size());
}
BENCHMARK(BM_YouthTeamsOfEveryNation)->Unit(benchmark::kMillisecond)->Iterations(20);

// An Olympic tournament career with qualifiers on the real world, from its
// start to the final: the six confederations' qualifiers and the final
// tournament, every match simulated.
static void BM_OlympicCareerWithQualifiers(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_careerActive = true;
    const World built = g_world;
    size_t matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        g_career.newInternational(7, true, {World::nationIndex("FRA")}, 0, {}, 0);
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
BENCHMARK(BM_OlympicCareerWithQualifiers)->Unit(benchmark::kMillisecond)->Iterations(10);
