// The editor screens on the real world: each frame's own work of the editor
// menu (its two counts over every team, kept between frames), of the
// database editor (the club list kept per search text, its first build for
// a text, and the squad view) and of the anthem list (the nations sorted
// every frame, the count of real scores), and each whole frame drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/editors/anthems_editor.h"
#include "app/editors/database.h"
#include "app/editors/edit_menu.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "editor/edit_files.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

// No edit file is read: the editors start from the built world only.
void noEditFiles() {
    g_peditsLoaded = true;
    g_cstaffLoaded = true;
}

int brestForEditors() {
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].name == "Stade Brestois 29") return t;
    return g_world.firstClub;
}

}  // namespace

static void BM_EditMenuCounts(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    editCounts();
    for (auto _ : state) {
        const EditCounts c = editCounts();
        std::string line = editCountLine(c);
        for (int e = 0; e < EDIT_MENU_ENTRIES; ++e) line += editMenuLabel(e, c.created);
        benchmark::DoNotOptimize(line);
    }
    state.counters["teams"] = (double)g_world.teams.size();
}
BENCHMARK(BM_EditMenuCounts)->Unit(benchmark::kMicrosecond);

// The frame after a save: the counts are taken again over every team.
static void BM_EditMenuRecount(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        editorsChanged();
        benchmark::DoNotOptimize(editCounts());
    }
}
BENCHMARK(BM_EditMenuRecount)->Unit(benchmark::kMicrosecond);

static void BM_EditMenuFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_edMenuLW = ListW{3, 0, -1.0f};
    const int left = drawnFrames(state, SCR_EDIT_MENU, [] {
        IN = MenuInput{};
        screenEditMenu();
    });
    if (left != SCR_EDIT_MENU) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_EditMenuFrame)->Unit(benchmark::kMicrosecond);

static void BM_DbClubListCached(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    dbClubList("brest");
    for (auto _ : state) benchmark::DoNotOptimize(dbClubList("brest").size());
}
BENCHMARK(BM_DbClubListCached)->Unit(benchmark::kMicrosecond);

// A new search text: the list is made again from the names' kept keys.
static void BM_DbClubListNewFilter(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const char* const filters[2] = {"brest", "saint"};
    int k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(dbClubList(filters[k++ & 1]).size());
}
BENCHMARK(BM_DbClubListNewFilter)->Unit(benchmark::kMicrosecond);

// The first list after a club was saved or the world built: every name's key too.
static void BM_DbClubListFirstBuild(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        editorsChanged();
        benchmark::DoNotOptimize(dbClubList("brest").size());
    }
}
BENCHMARK(BM_DbClubListFirstBuild)->Unit(benchmark::kMicrosecond);

static void BM_DbClubListFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    noEditFiles();
    openEditDbFwd();
    g_dbFilter = "brest";
    const int left = drawnFrames(state, SCR_EDIT_DB, [] {
        IN = MenuInput{};
        screenEditDb();
    });
    g_textMode = false;
    if (left != SCR_EDIT_DB) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_DbClubListFrame)->Unit(benchmark::kMicrosecond);

static void BM_DbSquadFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    noEditFiles();
    openEditDbFwd();
    dbOpenClub(brestForEditors());
    const int left = drawnFrames(state, SCR_EDIT_DB, [] {
        IN = MenuInput{};
        screenEditDb();
    });
    if (left != SCR_EDIT_DB) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_DbSquadFrame)->Unit(benchmark::kMicrosecond);

static void BM_AnthemList(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        const std::vector<int> nations = anthemNations();
        benchmark::DoNotOptimize(realAnthemCount(nations));
    }
}
BENCHMARK(BM_AnthemList)->Unit(benchmark::kMicrosecond);

static void BM_AnthemListFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openAnthems();
    const int left = drawnFrames(state, SCR_ANTHEMS, [] {
        IN = MenuInput{};
        screenAnthems();
    });
    if (left != SCR_ANTHEMS) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_AnthemListFrame)->Unit(benchmark::kMicrosecond);
