#include <benchmark/benchmark.h>

#include <utility>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

size_t logged() {
    return g_career.manager.transfers.size();
}

// The computer market's calls on the real world after the first season of a
// club career, every match simulated (outside the timed part), timed a call
// pair at a time; each pair sees the world the pairs before it left.
void runOnPlayedWorld(benchmark::State& state, int attempts, FreeAgentRefill refresh) {
    KeptGlobals kept;
    freshWorldCareer();
    g_career.season.advance(true);
    const size_t before = logged();
    const size_t pool = g_world.teams[freeAgentsTeam()].squad.size();
    for (auto _ : state) {
        g_career.aiTransfers(attempts);
        g_career.refreshFreeAgents(refresh);
    }
    state.counters["transfers_per_pair"] = (double)(logged() - before) / (double)state.iterations();
    state.counters["pool"] = (double)g_world.teams[freeAgentsTeam()].squad.size();
    state.counters["pool_before"] = (double)pool;
}

}  // namespace

// The season change's market: aiTransfers(120) and refreshFreeAgents(40).
static void BM_SeasonChangeMarket(benchmark::State& state) {
    runOnPlayedWorld(state, 120, 40);
}
BENCHMARK(BM_SeasonChangeMarket)->Unit(benchmark::kMillisecond)->Iterations(20);

// January's market: aiTransfers(40) and refreshFreeAgents(15).
static void BM_WinterMarket(benchmark::State& state) {
    runOnPlayedWorld(state, 40, 15);
}
BENCHMARK(BM_WinterMarket)->Unit(benchmark::kMillisecond)->Iterations(20);

// The first summer market on a freshly built world (a new career), squads
// generated inside the calls as the market first needs them.
static void BM_FirstMarketFreshWorld(benchmark::State& state) {
    KeptGlobals kept;
    size_t transfers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorldCareer();
        const size_t before = logged();
        state.ResumeTiming();
        g_career.aiTransfers(120);
        g_career.refreshFreeAgents(40);
        state.PauseTiming();
        transfers = logged() - before;
        state.ResumeTiming();
    }
    state.counters["transfers"] = (double)transfers;
}
BENCHMARK(BM_FirstMarketFreshWorld)->Unit(benchmark::kMillisecond)->Iterations(3);
