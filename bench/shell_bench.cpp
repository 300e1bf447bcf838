// The program's start-up and the shell's frame, headless: from opening the
// window to the first presented frame (the world, the settings, the
// catalogues, the interface font and the icon included), then one frame of
// the shell with the canvas scaled into the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/shell.h"
#include "app/window.h"
#include "audio/audio.h"
#include "platform/raylib/headless.h"

namespace {

double msSince(std::chrono::steady_clock::time_point& from) {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - from).count();
    from = now;
    return ms;
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// Launch to the first frame shown, the time a player waits for the window to
// show something, by step as the game takes them: the world's build started,
// the window opened, the sound device and the first screens' sounds, the
// shell (catalogues, settings, the canvas), the first frame drawn and
// presented; then, after it, the moment the world is ready. Aim: under 0.5 s
// (the process's own loading, a few milliseconds, comes before). Windowed
// needs a display (e.g. Xvfb :1 & DISPLAY=:1).
template <bool HEADLESS> void launchToFirstFrame(benchmark::State& state) {
    if (!HEADLESS && (!std::getenv("DISPLAY") || !std::getenv("DISPLAY")[0])) {
        state.SkipWithError("no display: run under a (virtual) X display");
        return;
    }
    SetTraceLogLevel(LOG_ERROR);
    double window = 0, sound = 0, shell = 0, frame = 0, world = 0, rss = 0;
    for (auto _ : state) {
        headlessEnable(HEADLESS);
        const auto start = std::chrono::steady_clock::now();
        auto at = start;
        startWorldBuild();
        openGameWindow();
        window += msSince(at);
        audioInit();
        sound += msSince(at);
        FrameLoop loop;
        startGame(loop);
        shell += msSince(at);
        runFrame(loop);  // ends with the frame presented
        frame += msSince(at);
        state.SetIterationTime(std::chrono::duration<double>(at - start).count());
        rss += residentMegabytes();
        waitWorld();
        world += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        shutdownGame(loop);
    }
    const double n = (double)state.iterations();
    state.counters["window_ms"] = window / n;
    state.counters["sound_ms"] = sound / n;
    state.counters["shell_ms"] = shell / n;
    state.counters["first_frame_ms"] = frame / n;
    state.counters["world_ready_ms"] = world / n;
    state.counters["rss_first_frame_mb"] = rss / n;
    headlessEnable(true);
}
BENCHMARK_TEMPLATE(launchToFirstFrame, true)
    ->Name("BM_LaunchToFirstFrame/headless")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_TEMPLATE(launchToFirstFrame, false)
    ->Name("BM_LaunchToFirstFrame/windowed")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame of the shell on the screen list, with the toast showing: input,
// hot keys, dispatch, overlays, and the canvas drawn scaled into a 1280x720
// window.
void BM_ShellFrame(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    openGameWindow();
    FrameLoop loop;
    loop.canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
    g_screen = SCR_MAIN;
    for (auto _ : state) {
        g_toast = "Musique activée";
        g_toastT = 1;
        runFrame(loop);
    }
    UnloadRenderTexture(loop.canvas);
    CloseWindow();
}
BENCHMARK(BM_ShellFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
