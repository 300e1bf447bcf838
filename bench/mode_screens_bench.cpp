// The screens before a game starts on the real world: each frame's own work of
// the career options (the twelve rows and the help text) and of the league
// mode (the list of leagues rebuilt from the pyramids every frame), and each
// whole frame drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/matchday/managers.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/league_mode.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

// The career options of the first French club, its start row selected.
void openCareerOptions() {
    g_managersLoaded = true;
    g_newTeam = g_world.firstClub;
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
        if (coptFrench(t)) {
            g_newTeam = t;
            break;
        }
    g_coptLW = ListW{COPT_START_ROW, 0, -1.0f};
}

}  // namespace

static void BM_CareerOptRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openCareerOptions();
    for (auto _ : state) {
        size_t bytes = 0;
        for (int r = 0; r < COPT_ROWS; ++r) bytes += coptRowText(r).size();
        bytes += coptHelp(g_coptLW.sel).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CareerOptRows)->Unit(benchmark::kMicrosecond);

static void BM_CareerOptFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openCareerOptions();
    const int left = drawnFrames(state, SCR_CAREER_OPT, [] {
        IN = MenuInput{};
        screenCareerOpt();
    });
    if (left != SCR_CAREER_OPT) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_CareerOptFrame)->Unit(benchmark::kMicrosecond);

static void BM_LeagueModeRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<LeagueRow> list = leagueRows();
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["leagues"] = (double)rows;
}
BENCHMARK(BM_LeagueModeRows)->Unit(benchmark::kMicrosecond);

static void BM_LeagueModeFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const int left = drawnFrames(state, SCR_LEAGUE_MODE, [] {
        IN = MenuInput{};
        screenLeagueMode();
    });
    if (left != SCR_LEAGUE_MODE) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_LeagueModeFrame)->Unit(benchmark::kMicrosecond);
