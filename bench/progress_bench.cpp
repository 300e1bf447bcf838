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
// between two points of a task (where a frame can be drawn), in the start of
// a club career on the real world (its world built, its first season made),
// each of the season changes of its first five seasons, then in the save and
// the load after them. A frame is drawn at a point a tenth of a second after
// the last one, so the screen stands still for at most about that plus the
// longest gap. The drawer here draws nothing: it
// only notes the time of each point. Each task's longest gap is printed with
// the steps it ran from and to (where a point is wanted).
// Aim: no gap over 0.15 s on a quiet machine (with the frame a tenth of a
// second after the last, the screen then never stands still for 0.25 s).
namespace {

constexpr int PLAYED_SEASONS = 5;

constexpr double NOTED_GAP = 0.1;  // seconds: longer gaps are listed

struct PointGaps {
    double last = 0;       // the time of the last point, seconds on the steady clock
    std::string lastStep;  // the step of the last point
    double longest = 0;    // seconds
    std::string from, to;  // the steps of the two points around the longest gap
    std::string noted;     // every gap over NOTED_GAP, with its steps
    int points = 0;
};
PointGaps s_gaps;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void notePoint(const ProgressView& view) {
    const double now = steadySeconds();
    if (now - s_gaps.last > NOTED_GAP) {
        char line[256];
        std::snprintf(line, sizeof line, "    %.0f ms from \"%s\" to \"%s\"\n", (now - s_gaps.last) * 1e3,
                      s_gaps.lastStep.c_str(), view.step.c_str());
        s_gaps.noted += line;
    }
    if (now - s_gaps.last > s_gaps.longest) {
        s_gaps.longest = now - s_gaps.last;
        s_gaps.from = s_gaps.lastStep;
        s_gaps.to = view.step;
    }
    s_gaps.last = now;
    s_gaps.lastStep = view.step;
    ++s_gaps.points;
}

struct Gap {
    double ms = 0;
    int points = 0;
};

// Runs `task` under a progress task whose every point is noted; the longest
// gap, the task's start and end counted as points.
template <typename Task>
Gap longestGap(const std::string& title, const Task& task) {
    s_gaps = PointGaps{};
    progressSetDrawer(notePoint);
    progressSetInterval(0);
    s_gaps.last = steadySeconds();
    s_gaps.lastStep = "(start)";
    {
        ProgressTask progress(title.c_str());
        task();
    }
    notePoint(ProgressView{"", "(end)"});
    progressSetDrawer(nullptr);
    progressSetInterval(0.25);
    std::fprintf(stderr, "%s: longest gap %.0f ms, from \"%s\" to \"%s\" (%d points)\n%s", title.c_str(),
                 s_gaps.longest * 1e3, s_gaps.from.c_str(), s_gaps.to.c_str(), s_gaps.points - 1,
                 s_gaps.noted.c_str());
    return Gap{s_gaps.longest * 1e3, s_gaps.points - 1};
}

void playSeason() {
    while (g_career.season.advance(true) == ADVANCE_AWARD) {
    }
}

}  // namespace

static void BM_ProgressLongestGap(benchmark::State& state) {
    g_world = World();
    const Gap start = longestGap("Nouvelle carrière", [] {
        g_world.build();
        g_career = Career();
        g_rng = Rng(0xC0FFEE);
        startWorldCareer();
    });
    const std::filesystem::path dir = benchScratchDir("zorvane-progress-bench");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "partie1.sav").string();
    Gap changes[PLAYED_SEASONS], save, load;
    for (auto _ : state) {
        for (int season = 1; season <= PLAYED_SEASONS; ++season) {
            playSeason();
            changes[season - 1] =
                longestGap("Changement de saison " + std::to_string(season), [] { g_career.endSeason(); });
        }
        save = longestGap("Sauvegarde de la partie", [&] { benchmark::DoNotOptimize(g_career.save(path)); });
        load = longestGap("Chargement de la partie", [&] { benchmark::DoNotOptimize(g_career.load(path)); });
        waitForReplacedState();
    }
    double longestChange = 0;
    for (int season = 1; season <= PLAYED_SEASONS; ++season) {
        state.counters["season_change_" + std::to_string(season) + "_gap_ms"] = changes[season - 1].ms;
        longestChange = std::max(longestChange, changes[season - 1].ms);
    }
    state.counters["start_gap_ms"] = start.ms;
    state.counters["start_points"] = start.points;
    state.counters["season_change_gap_ms"] = longestChange;
    state.counters["season_change_points"] = changes[PLAYED_SEASONS - 1].points;
    state.counters["save_gap_ms"] = save.ms;
    state.counters["save_points"] = save.points;
    state.counters["load_gap_ms"] = load.ms;
    state.counters["load_points"] = load.points;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_ProgressLongestGap)->Unit(benchmark::kSecond)->Iterations(1);
