// The picker's rows, rebuilt every frame for the level shown: the largest
// levels are the candidate list of an international choice (211 nations)
// and a district group of the French pyramid. Aim: well under 0.1 ms a build.
#include <benchmark/benchmark.h>

#include "app/matchday/picker.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

void buildWorld() {
    if (g_world.teams.empty()) g_world.build();
}

// The mode-3 root with every nation offered and four chosen.
void BM_PickerNations211(benchmark::State& state) {
    buildWorld();
    g_pickMode = 3;
    g_coachModePick = false;
    g_intlCandidates.clear();
    for (int n = 0; n < NUM_NATIONS; ++n) g_intlCandidates.push_back(n);
    g_intlSel = {0, 1, 2, 3};
    Node node;
    node.kind = 13;
    for (auto _ : state) benchmark::DoNotOptimize(buildItems(node));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickerNations211)->Unit(benchmark::kMicrosecond);

// The largest group of a district pool of the French pyramid.
void BM_PickerDistrictGroup(benchmark::State& state) {
    buildWorld();
    g_pickMode = 0;
    const int france = frenchPyramid(g_basePyramids);
    Node node;
    node.kind = 8;
    size_t best = 0;
    if (france >= 0) {
        const Pyramid& pyr = g_basePyramids[france];
        for (int i = 0; i < (int)pyr.pools.size(); ++i) {
            const Pool& pool = pyr.pools[i];
            if (!pyr.validTier(pool.tier) || pyr.tiers[pool.tier].scope != SCOPE_DISTRICT) continue;
            for (int g = 0; g < (int)pool.groups.size(); ++g)
                if (pool.groups[g].size() > best) {
                    best = pool.groups[g].size();
                    node.p1 = france;
                    node.p2 = i;
                    node.p3 = g;
                }
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(buildItems(node));
    state.counters["teams"] = (double)best;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickerDistrictGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
