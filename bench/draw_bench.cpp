#include <benchmark/benchmark.h>

#include "competition/competition.h"
#include "world/rng.h"
#include "world/world.h"

// The worst field the 32-club group draw allows: 35 clubs, the first 24 of
// distinct nations and the last 11 of the nation of the top seed. The top
// seed's group can never take a club of the fourth pot, which the search only
// finds out in that pot: both searches spend their whole budget of 400,000
// visits backtracking through the earlier pots, then the pot draw runs all 200
// shuffles of the fourth pot.
static void BM_DrawGroupsUCLWorstCase(benchmark::State& state) {
    World saved = g_world;
    g_world = World();
    std::vector<int32_t> teams;
    for (int i = 0; i < 35; ++i) {
        Team t;
        t.name = "Club";
        t.nation = i < 24 ? i : 0;
        t.coeffPoints[0] = 1000.0f - i;
        g_world.teams.push_back(t);
        teams.push_back(i);
    }
    Rng savedRng = g_rng;
    g_rng = Rng(2003);
    for (auto _ : state) benchmark::DoNotOptimize(drawGroupsUCL(teams, 8, -1));
    g_rng = savedRng;
    g_world = saved;
}
BENCHMARK(BM_DrawGroupsUCLWorstCase)->Unit(benchmark::kMillisecond);
