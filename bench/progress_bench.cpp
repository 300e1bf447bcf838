#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/scratch_dir.h"
#include "career/career.h"
#include "career/save/raw_save.h"
#include "competition/season.h"
#include "platform/progress.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

// How long the progress screen can go without a frame: the longest time
// between two points of a task (where a frame can be drawn), in a season
// change, a save and a load of a club career after one season on the real
// world. A frame is drawn at a point a quarter of a second after the last
// one, so the screen stands still for at most about that plus the longest
// gap. The drawer here draws nothing: it only notes the time of each point.
namespace {

struct PointGaps {
    double last = 0;     // the time of the last point, seconds on the steady clock
    double longest = 0;  // seconds
    std::string step;    // the step that ended the longest gap (where a point is wanted)
    int points = 0;
};
PointGaps s_gaps;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void notePoint(const ProgressView& view) {
    const double now = steadySeconds();
    if (now - s_gaps.last > s_gaps.longest) {
        s_gaps.longest = now - s_gaps.last;
        s_gaps.step = view.step;
    }
    s_gaps.last = now;
    ++s_gaps.points;
}

// Runs `task` under a progress task whose every point is noted; the longest
// gap, the task's start and end counted as points, in milliseconds.
template <typename Task>
double longestGapMs(const char* title, int& points, const Task& task) {
    s_gaps = PointGaps{};
    progressSetDrawer(notePoint);
    progressSetInterval(0);
    s_gaps.last = steadySeconds();
    {
        ProgressTask progress(title);
        task();
    }
    notePoint(ProgressView{});
    progressSetDrawer(nullptr);
    progressSetInterval(0.25);
    points = s_gaps.points - 1;
    std::fprintf(stderr, "%s: longest gap %.0f ms, ended in step \"%s\"\n", title, s_gaps.longest * 1e3,
                 s_gaps.step.c_str());
    return s_gaps.longest * 1e3;
}

}  // namespace

static void BM_ProgressLongestGap(benchmark::State& state) {
    g_world = World();
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
    startWorldCareer();
    while (g_career.season.advance(true) == ADVANCE_AWARD) {
    }
    const std::string dir = benchScratchDir("zorvane-progress-bench").string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/partie1.sav";
    double change = 0, save = 0, load = 0;
    int changePoints = 0, savePoints = 0, loadPoints = 0;
    for (auto _ : state) {
        change = longestGapMs("Changement de saison", changePoints, [] { g_career.endSeason(); });
        save = longestGapMs("Sauvegarde de la partie", savePoints, [&] { benchmark::DoNotOptimize(g_career.save(path)); });
        load = longestGapMs("Chargement de la partie", loadPoints, [&] { benchmark::DoNotOptimize(g_career.load(path)); });
        waitForReplacedState();
    }
    state.counters["season_change_gap_ms"] = change;
    state.counters["season_change_points"] = changePoints;
    state.counters["save_gap_ms"] = save;
    state.counters["save_points"] = savePoints;
    state.counters["load_gap_ms"] = load;
    state.counters["load_points"] = loadPoints;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_ProgressLongestGap)->Unit(benchmark::kSecond)->Iterations(1);
