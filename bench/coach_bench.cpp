#include <benchmark/benchmark.h>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "career/modes/continents.h"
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

// A campaign of France's senior coach started again: the tournament career
// with its qualifiers and nations league, the friendlies, the objective, the
// next hosts and the call-ups.
static void BM_StartCoachCampaign(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.newCoachCareer(World::nationIndex("FRA"));
    for (auto _ : state) g_career.startCoachCampaign();
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_StartCoachCampaign)->Unit(benchmark::kMillisecond);

// France's Euro 2028 closed: the verdict, then the two years of ageing of the
// whole world up to the World Cup of 2030.
static void BM_EndCoachCampaign(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.newCoachCareer(World::nationIndex("FRA"));
    const World started = g_world;
    const std::vector<CoachCall> calls = g_career.coachCalls;
    std::vector<std::string> messages;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = started;
        g_career.coachCalls = calls;
        g_career.coachCampaignCount = 0;
        messages.clear();
        state.ResumeTiming();
        g_career.endCoachCampaign(messages);
    }
    state.counters["messages"] = (double)messages.size();
}
BENCHMARK(BM_EndCoachCampaign)->Unit(benchmark::kMillisecond)->Iterations(5);

// The six continental selections built on a world whose national squads are
// not generated yet.
static void BM_ContinentSelections(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const World built = g_world;
    size_t players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world = built;
        state.ResumeTiming();
        const std::vector<int> teams = continentTeams();
        players = 0;
        for (int t : teams) players += g_world.teams[t].squad.size();
    }
    state.counters["players"] = (double)players;
}
BENCHMARK(BM_ContinentSelections)->Unit(benchmark::kMillisecond)->Iterations(10);
