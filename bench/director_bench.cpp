// The computer sporting director's full analysis with its target search, for
// a French top-division club of the real world. Aim: under 10 ms once the
// network's squads exist. The first search of a career, which generates the
// squads of his network, is reported apart.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "tests/support/world_season.h"

namespace {

// A fresh real world and its French top club's career; the analysis is run
// once when `warm`, so that the network's squads exist.
void directorCareer(bool warm) {
    freshWorld();
    startWorldCareer();
    if (warm) g_career.directorAnalyse(true);
}

}  // namespace

static void BM_DirectorSearch(benchmark::State& state) {
    KeptGlobals kept;
    directorCareer(true);
    for (auto _ : state) g_career.directorAnalyse(true);
    state.counters["targets"] = (double)g_career.director.targets.size();
    state.counters["needs"] = (double)g_career.director.needs.size();
}
BENCHMARK(BM_DirectorSearch)->Unit(benchmark::kMillisecond);

// The first search of a career: the squads of his network are generated inside.
static void BM_DirectorFirstSearch(benchmark::State& state) {
    KeptGlobals kept;
    for (auto _ : state) {
        directorCareer(false);
        const auto start = std::chrono::steady_clock::now();
        g_career.directorAnalyse(true);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["targets"] = (double)g_career.director.targets.size();
}
BENCHMARK(BM_DirectorFirstSearch)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
