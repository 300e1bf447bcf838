// The screens before a game starts on the real world: each frame's own work of
// the career options (the twelve rows and the help text), of the league mode
// (the list of leagues rebuilt from the pyramids every frame), of the managers
// editor (a profile's thirteen rows) and of the custom competition (its
// corrections, rows and course over 64 teams), and each whole frame drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/matchday/managers.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/league_mode.h"
#include "app/mode_screens/managers_screen.h"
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

// One profile open in the managers editor.
void openProfile() {
    g_managersLoaded = true;
    g_managers.assign(1, ManagerDef{"Camille Vernier"});
    g_mgEdit = 0;
    g_mgTyping = false;
}

// The 48-team World Cup model with its controlled slots.
void openWorldCup() {
    g_customSel.clear();
    g_cdefPreset = 2;
    customApplyPreset(2);
    customFillTo(64);
    g_customCtrl[1] = 5;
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

static void BM_ManagersRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openProfile();
    for (auto _ : state) {
        size_t bytes = 0;
        for (int r = 0; r < 13; ++r) bytes += managerRowText(r).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ManagersRows)->Unit(benchmark::kMicrosecond);

static void BM_ManagersFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openProfile();
    const int left = drawnFrames(state, SCR_MANAGERS, [] {
        IN = MenuInput{};
        screenManagers();
    });
    if (left != SCR_MANAGERS) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_ManagersFrame)->Unit(benchmark::kMicrosecond);

static void BM_CustomRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openWorldCup();
    for (auto _ : state) {
        customFixup();
        const std::vector<CustomRow> rows = customRows();
        const std::string course = customCourse();
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(course.data());
    }
    state.counters["teams"] = (double)g_customSel.size();
}
BENCHMARK(BM_CustomRows)->Unit(benchmark::kMicrosecond);

static void BM_CustomFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openWorldCup();
    const int left = drawnFrames(state, SCR_CUSTOM, [] {
        IN = MenuInput{};
        screenCustom();
    });
    if (left != SCR_CUSTOM) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_CustomFrame)->Unit(benchmark::kMicrosecond);

// The completion of an empty list to 64 clubs of a similar level, over every
// first team of the world (the "Compléter" row and the models).
static void BM_CustomFillTo64(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        g_customSel.clear();
        customFillTo(64);
        benchmark::DoNotOptimize(g_customSel.data());
    }
}
BENCHMARK(BM_CustomFillTo64)->Unit(benchmark::kMillisecond);
