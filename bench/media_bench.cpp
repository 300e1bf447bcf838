// The customisation screens' own work per frame: the walk-out names of a
// world career (thousands of competitions) kept between frames and made
// again after a change, the walk-out list's whole frame, and a file
// browser's frame on a folder of 2,000 files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/media/walk_music.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/scratch_dir.h"
#include "platform/input.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// A world career with a few walk-out keys, the file read already.
int walkCareer() {
    const int leagues = freshWorldCareer();
    g_careerActive = true;
    g_walkLoaded = true;
    g_walkFiles = {{"Match amical", "/m/a.ogg"}, {"Ligue 1", "/m/b.ogg"}, {"Coupe de France", "/m/c.ogg"}};
    return leagues;
}

// A folder of 2,000 files (half of them music) and 20 folders.
struct BigFolder {
    fs::path dir = benchScratchDir("zorvane_bench_browser");
    BigFolder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int i = 0; i < 20; ++i) fs::create_directories(dir / ("dossier " + std::to_string(i)));
        for (int i = 0; i < 2000; ++i)
            std::ofstream(dir / ("morceau " + std::to_string(i) + (i % 2 ? ".ogg" : ".txt"))) << "x";
    }
    ~BigFolder() { fs::remove_all(dir); }
};

}  // namespace

static void BM_WalkNamesKept(benchmark::State& state) {
    KeptGlobals kept;
    walkCareer();
    walkCompetitions();
    for (auto _ : state) benchmark::DoNotOptimize(walkCompetitions().size());
    state.counters["names"] = (double)walkCompetitions().size();
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_WalkNamesKept)->Unit(benchmark::kMicrosecond);

// The frame after a change of the table: the names are made again.
static void BM_WalkNamesRebuilt(benchmark::State& state) {
    KeptGlobals kept;
    walkCareer();
    walkCompetitions();
    for (auto _ : state) {
        // A key given music, then taken away: each frame sees another table.
        if (!g_walkFiles.erase("Coupe test")) g_walkFiles["Coupe test"] = "/m/x.ogg";
        benchmark::DoNotOptimize(walkCompetitions().size());
    }
}
BENCHMARK(BM_WalkNamesRebuilt)->Unit(benchmark::kMicrosecond);

static void BM_WalkListFrame(benchmark::State& state) {
    KeptGlobals kept;
    walkCareer();
    g_wmName.clear();
    g_wmLW = ListW{5, 0, -1.0f};
    const int left = drawnFrames(state, SCR_WALK_MUSIC, [] {
        IN = MenuInput{};
        screenWalkMusic();
    });
    if (left != SCR_WALK_MUSIC) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_WalkListFrame)->Unit(benchmark::kMicrosecond);

static void BM_BrowserFrame2000Files(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    BigFolder folder;
    g_walkLoaded = true;
    g_walkFiles.clear();
    g_wmName = "Match amical";
    g_wmBrowse = true;
    g_wmFiles = FileBrowser{};
    g_wmFiles.dir = folder.dir.string();
    const int left = drawnFrames(state, SCR_WALK_MUSIC, [] {
        IN = MenuInput{};
        screenWalkMusic();
    });
    if (left != SCR_WALK_MUSIC || !g_wmBrowse) state.SkipWithError("the browser was left");
    state.counters["rows"] = (double)g_wmFiles.rows.size();
    g_wmName.clear();
    g_wmBrowse = false;
    g_wmFiles = FileBrowser{};
}
BENCHMARK(BM_BrowserFrame2000Files)->Unit(benchmark::kMicrosecond);

// The listing itself, read when the folder changes.
static void BM_BrowserListing2000Files(benchmark::State& state) {
    BigFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(browserRows(folder.dir.string(), isMusicFile).size());
}
BENCHMARK(BM_BrowserListing2000Files)->Unit(benchmark::kMicrosecond);
