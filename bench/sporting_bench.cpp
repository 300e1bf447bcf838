// The sporting-director career's monthly step at a French top-division club
// of the real world, with the head coach's request (the computer director's
// squad analysis inside). Aim: under 2 ms.
#include <benchmark/benchmark.h>


#include "bench/support/kept_globals.h"
#include "bench/support/sporting_start.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "tests/support/world_season.h"

namespace {

void sportingCareer() {
    startSportingBenchCareer();
}

}  // namespace

static void BM_SportingTick(benchmark::State& state) {
    KeptGlobals kept;
    sportingCareer();
    SportingCareer& s = g_career.sporting;
    const int64_t cash = g_career.manager.cash;
    int requests = 0;
    for (auto _ : state) {
        // A new month each time: the step runs in full and the coach asks again.
        s.lastTickMonth = -1;
        s.coachRequestMonth = -1;
        s.presidentConfidence = 50;
        g_career.manager.cash = cash;
        g_career.sportingTick();
        requests += s.coachRequestMonth >= 0;
    }
    state.counters["attached"] = s.attached;
    state.counters["requests"] = requests;
    state.counters["journal"] = (double)s.journal.size();
}
BENCHMARK(BM_SportingTick)->Unit(benchmark::kMillisecond);

// The step's repeated calls within a month: only the coach's choices and the
// director's synchronisation run.
static void BM_SportingTickSameMonth(benchmark::State& state) {
    KeptGlobals kept;
    sportingCareer();
    g_career.sportingTick();
    for (auto _ : state) g_career.sportingTick();
    state.counters["attached"] = g_career.sporting.attached;
}
BENCHMARK(BM_SportingTickSameMonth)->Unit(benchmark::kMicrosecond);
