#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/international/league_phase.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// A club career with the league-phase cups on the freshly built real world.
void leaguePhaseCareer() {
    freshWorld();
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    startWorldCareer();
}

// The Champions League's league-phase field of the career's first season:
// its 29 direct clubs and the seven best-seeded clubs of its qualifying
// rounds, the holder first and the others by seed.
std::vector<int32_t> championsLeagueField() {
    const NewEuroSpots& spots = g_career.newEuroSpots;
    std::vector<int32_t> field = spots.lists[4];
    std::vector<int32_t> qualifying;
    for (int list : {0, 1, 2, 3}) qualifying.insert(qualifying.end(), spots.lists[list].begin(), spots.lists[list].end());
    std::stable_sort(qualifying.begin(), qualifying.end(), [](int32_t a, int32_t b) { return clubSeed(a) > clubSeed(b); });
    for (size_t k = 0; k < qualifying.size() && field.size() < 36; ++k) field.push_back(qualifying[k]);
    const int32_t holder = g_career.uclHolder;
    std::stable_sort(field.begin(), field.end(), [&](int32_t a, int32_t b) {
        if ((a == holder) != (b == holder)) return a == holder;
        return clubSeed(a) > clubSeed(b);
    });
    return field;
}

}  // namespace

// The draw of the real Champions League field (4 pots, 8 matches), one seed
// of the shared generator per run, 1 to 20; the median and the slowest run
// are reported.
static void BM_LeaguePhaseDraw(benchmark::State& state) {
    KeptGlobals kept;
    leaguePhaseCareer();
    const std::vector<int32_t> field = championsLeagueField();
    std::vector<double> times;
    uint64_t seed = 0;
    int drawn = 0;
    for (auto _ : state) {
        Competition cup;
        cup.format = FMT_LEAGUE_PHASE;
        g_rng = Rng(++seed);
        const auto start = std::chrono::steady_clock::now();
        drawn += buildLeaguePhase(cup, field, 4, 8, 4) ? 1 : 0;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(cup.matches.data());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0.0 : times.back();
    state.counters["drawn"] = drawn;
    state.counters["field"] = (double)field.size();
}
BENCHMARK(BM_LeaguePhaseDraw)->Unit(benchmark::kMillisecond)->Iterations(20);

// The season start of a club career with the league-phase cups on the real
// world: every competition created and drawn, the three European cups with
// their first rounds. Each run builds the same season again.
static void BM_SeasonStartLeaguePhase(benchmark::State& state) {
    KeptGlobals kept;
    leaguePhaseCareer();
    for (auto _ : state) {
        state.PauseTiming();
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        g_career.startSeason();
    }
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_SeasonStartLeaguePhase)->Unit(benchmark::kMillisecond)->Iterations(5);
