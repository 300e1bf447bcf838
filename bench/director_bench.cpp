// The computer sporting director's full analysis with its target search, for
// a French top-division club of the real world. Aim: under 10 ms once the
// network's squads exist. The first search of a career, which generates the
// squads of his network, is reported apart, and so is his periodic step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "club/extensions/director.h"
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

// The director's periodic step in mid-season (December, the window shut),
// every domain delegated in full, with two files of his own under way. With
// the search the step analyses the squad and searches his network (aim under
// 15 ms); without, the search is fresh (aim under 1 ms).
static void directorStep(benchmark::State& state, bool search) {
    KeptGlobals kept;
    directorCareer(true);
    DirectorState& d = g_career.director;
    std::fill(std::begin(d.delegation), std::end(d.delegation), (uint8_t)3);
    g_career.season.date = 0.5;
    g_career.directorTick();   // his own files, opened in the August window
    const int files = (int)d.negotiations.size();
    g_career.season.date = 17.0;
    for (auto _ : state) {
        d.lastTick = -100;
        d.lastSearch = search ? -100 : g_career.season.date;
        g_career.directorTick();
    }
    state.counters["files"] = files;
    state.counters["targets"] = (double)d.targets.size();
}

static void BM_DirectorStepWithSearch(benchmark::State& state) { directorStep(state, true); }
BENCHMARK(BM_DirectorStepWithSearch)->Unit(benchmark::kMillisecond);

static void BM_DirectorStep(benchmark::State& state) { directorStep(state, false); }
BENCHMARK(BM_DirectorStep)->Unit(benchmark::kMicrosecond);
