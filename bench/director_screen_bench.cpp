// The sporting director's screen on the real world: the French top club of a
// new career after a target search. What a frame of the targets page (4) and
// of the statuses page (8) works out besides drawing: the director's
// synchronisation and the texts of the visible rows (14 targets, each named
// through the world; 9 players of the squad with their status). Aim: under
// 1 ms each. Then the whole frames drawn into a headless canvas, for reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "world/world.h"

namespace {

// A career of the first French top club with its director's targets.
struct DirectorDesk {
    KeptGlobals kept;

    DirectorDesk() {
        freshWorldCareer();
        g_career.season.date = 0.7;
        g_career.directorAnalyse(true);
        openDirector();
    }
};

size_t directorOwnWork(int page) {
    g_career.directorSync();
    size_t bytes = 0;
    const DirectorState& d = g_career.director;
    if (page == DS_TARGETS) {
        for (int i = 0; i < std::min<int>(14, (int)d.targets.size()); ++i) bytes += dsTargetLabel(d.targets[i]).size();
    } else {
        const std::vector<Player>& squad = g_world.teams[g_career.userTeam].squad;
        for (int i = 0; i < std::min<int>(9, (int)squad.size()); ++i) bytes += dsStatusLabel(squad[i].id).size();
    }
    return bytes;
}

void BM_DirectorOwnWork(benchmark::State& state) {
    DirectorDesk desk;
    const int page = (int)state.range(0);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = directorOwnWork(page);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["targets"] = (double)g_career.director.targets.size();
    state.counters["squad"] = (double)g_world.teams[g_career.userTeam].squad.size();
}
BENCHMARK(BM_DirectorOwnWork)->Arg(DS_TARGETS)->Arg(DS_STATUSES)->Unit(benchmark::kMicrosecond);

void BM_DirectorFrameDrawn(benchmark::State& state) {
    DirectorDesk desk;
    g_dsPage = (int)state.range(0);
    const int left = drawnFrames(state, SCR_DIRECTOR, screenDirector);
    if (left != SCR_DIRECTOR) state.SkipWithError("the director screen left its screen");
}
BENCHMARK(BM_DirectorFrameDrawn)->Arg(DS_TARGETS)->Arg(DS_STATUSES)->Unit(benchmark::kMicrosecond);

}  // namespace
