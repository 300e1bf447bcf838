// The cost of a presented frame of the game, in the main menu and in a
// friendly, France - Argentina: at the walk-out under floodlights (its glows
// out of view), the same in a storm (whose rain and tints cover the pitch), in
// open play on an afternoon, and in open play at night by a corner flag (the
// corner's floodlight glow in view); 1280x720 as the game opens its window:
//   - headless: CPU time of one whole frame (the shell into the canvas, the
//     canvas into the window, the present);
//   - windowed: the game's own pacing at 60 frames a second in a real window
//     for ten seconds, reporting the process's CPU time per frame and as a
//     share of one core (every thread counted), the longest frame (with the
//     game thread's CPU time in it), the game thread's most CPU time in one
//     frame, and the frames over 33 ms. Needs a display (DISPLAY, e.g. a
//     virtual one: Xvfb :1 & DISPLAY=:1); skipped without one.
// ZV_BENCH_FRAMES=n runs each headless scene for exactly n frames (after its
// 30 first ones), for an instruction count (valgrind --tool=callgrind): the
// difference of two counts over the difference of their frames is the count
// of one frame.
// Aims on a desktop without a graphics card: a match at most 15 % of one
// core, the main menu at most 10 %, no frame over 33 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/matchday/launch.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/setup.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/window.h"
#include "audio/audio.h"
#include "bench/support/cpu_time.h"
#include "match/match.h"
#include "platform/localization.h"
#include "platform/paths.h"
#include "platform/raylib/headless.h"
#include "world/world.h"

namespace {

enum FrameScene { MENU, MATCH, STORM, DAY_PLAY, NIGHT_PLAY };

// The open-play scenes are put back as they were after their first frames
// every two seconds, so that each run shows the same stretch of play, the
// night's by its corner flag.
constexpr int PLAY_STRETCH_FRAMES = 120;

// France - Argentina in fair weather, in open play from their places in the
// formation: at 15h00 in daylight, or at 20h45 under floodlights with the
// ball by the top-left corner flag and the camera on it.
void openPlay(bool night) {
    friendlySetup(requireNation("FRA"), requireNation("ARG"));
    g_setup.pitch = 1;
    g_setup.weather = 2;
    meteoApply(g_setup, false, g_setup.turf);
    g_setup.kickoffTime = night ? "20h45" : "15h00";
    g_setup.evening = night;
    Match* m = launchFriendly();
    if (!m) return;
    kickOffInPlay(*m, 0);
    placeOnFormation(*m);
    m->bannerTime = 0;  // the teams' banner and the welcome are over
    m->commentaryTime = m->commentaryHold = 0;
    if (!night) return;
    m->ballPos = V2{6, 9};
    m->ballVel = V2{};
    m->camera = m->ballPos;
}

// The game thread's CPU time: a frame that took long while using little of
// it waited for the machine (other processes, the display server).
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

// The game's window and shell with a scene on screen, as start-up makes them
// (French, the interface font, the world), without the sound.
struct GameFrames {
    FrameLoop loop;
    bool replays = false;  // an open-play scene, put back every PLAY_STRETCH_FRAMES
    std::unique_ptr<Match> start;  // ... to this
    int frames = 0;
    explicit GameFrames(FrameScene scene, bool headless) {
        SetTraceLogLevel(LOG_WARNING);
        headlessEnable(headless);
        openGameWindow();
        i18n::init(appDir() + "locales", appDir() + "bench-language.ini");
        if (g_world.teams.empty()) g_world.build();
        loop.canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
        SetTextureFilter(loop.canvas.texture, TEXTURE_FILTER_POINT);
        SetRandomSeed(1);
        if (scene == MENU) {
            setenv("VRLX_TITLE", "1", 1);
            g_titleVar = -1;
            g_screen = SCR_MAIN;
        } else if (scene == DAY_PLAY || scene == NIGHT_PLAY) {
            openPlay(scene == NIGHT_PLAY);
            replays = g_match != nullptr;
        } else {
            if (scene == STORM) setenv("VRLX_METEO", "4", 1);
            appTestStart("match");
        }
        for (int i = 0; i < 30; ++i) runFrame(loop);  // caches and textures made
        if (replays) start = std::make_unique<Match>(*g_match);
    }
    // True when the next frame puts the scene back first.
    bool backToStart() const { return replays && frames % PLAY_STRETCH_FRAMES == PLAY_STRETCH_FRAMES - 1; }
    void putBack() {
        if (g_match) *g_match = *start;
    }
    void frame() {
        runFrame(loop);
        ++frames;
    }
    ~GameFrames() {
        releaseMatch();
        g_screen = SCR_MAIN;
        unsetenv("VRLX_TITLE");
        unsetenv("VRLX_METEO");
        shutdownGame(loop);
        headlessEnable(true);
    }
    bool windowed() const { return !headlessActive(); }
};

template <FrameScene SCENE> void headlessFrame(benchmark::State& state) {
    GameFrames game(SCENE, true);
    for (auto _ : state) {
        if (game.backToStart()) {
            state.PauseTiming();
            game.putBack();
            state.ResumeTiming();
        }
        game.frame();
    }
    state.SetLabel("1280x720, headless");
}

template <FrameScene SCENE> void windowedFrames(benchmark::State& state) {
    if (!std::getenv("DISPLAY") || !std::getenv("DISPLAY")[0]) {
        state.SkipWithError("no display: run under a (virtual) X display");
        return;
    }
    GameFrames game(SCENE, false);
    if (!game.windowed()) {
        state.SkipWithError("the window could not be opened");
        return;
    }
    constexpr int FRAMES = 600;  // ten seconds at 60 frames a second
    for (auto _ : state) {
        double longest = 0, longestCpu = 0, mostCpu = 0;
        int over33 = 0;
        auto wall0 = std::chrono::steady_clock::now();
        double cpu0 = processCpuSeconds();
        auto last = wall0;
        double lastCpu = threadCpuSeconds();
        for (int f = 0; f < FRAMES; ++f) {
            if (game.backToStart()) game.putBack();
            game.frame();
            auto now = std::chrono::steady_clock::now();
            const double nowCpu = threadCpuSeconds(), frame = std::chrono::duration<double>(now - last).count();
            if (frame > longest) {
                longest = frame;
                longestCpu = nowCpu - lastCpu;
            }
            mostCpu = std::max(mostCpu, nowCpu - lastCpu);
            over33 += frame > 0.033;
            last = now;
            lastCpu = nowCpu;
        }
        double wall = std::chrono::duration<double>(last - wall0).count();
        double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(wall / FRAMES);
        state.counters["cpu_per_frame_us"] = 1e6 * cpu / FRAMES;
        state.counters["core_percent"] = 100 * cpu / wall;
        state.counters["longest_frame_ms"] = 1e3 * longest;
        state.counters["longest_frame_cpu_ms"] = 1e3 * longestCpu;  // the game thread's share of it
        state.counters["most_frame_cpu_ms"] = 1e3 * mostCpu;         // the game thread's most in one frame
        state.counters["frames_over_33ms"] = over33;
        state.counters["fps"] = FRAMES / wall;
    }
    state.SetLabel("1280x720 real window, 60 fps for 10 s");
}

void fixedFrames(benchmark::internal::Benchmark* b) {
    const char* n = std::getenv("ZV_BENCH_FRAMES");
    if (n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
}

}  // namespace

BENCHMARK_TEMPLATE(headlessFrame, MENU)
    ->Name("BM_Frame/headless/menu")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedFrames);
BENCHMARK_TEMPLATE(headlessFrame, MATCH)
    ->Name("BM_Frame/headless/match")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedFrames);
BENCHMARK_TEMPLATE(headlessFrame, STORM)
    ->Name("BM_Frame/headless/match_storm")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedFrames);
BENCHMARK_TEMPLATE(headlessFrame, DAY_PLAY)
    ->Name("BM_Frame/headless/day_play")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedFrames);
BENCHMARK_TEMPLATE(headlessFrame, NIGHT_PLAY)
    ->Name("BM_Frame/headless/night_play")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(fixedFrames);
BENCHMARK_TEMPLATE(windowedFrames, MENU)
    ->Name("BM_Frame/windowed/menu")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(windowedFrames, MATCH)
    ->Name("BM_Frame/windowed/match")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(windowedFrames, STORM)
    ->Name("BM_Frame/windowed/match_storm")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(windowedFrames, DAY_PLAY)
    ->Name("BM_Frame/windowed/day_play")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(windowedFrames, NIGHT_PLAY)
    ->Name("BM_Frame/windowed/night_play")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
