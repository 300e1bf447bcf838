// The program's start-up and the shell's frame, headless: from opening the
// window to the first presented frame (the world, the settings, the
// catalogues, the interface font and the icon included), then one frame of
// the shell with the canvas scaled into the window.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/shell.h"
#include "app/window.h"
#include "platform/raylib/headless.h"

namespace {

// Launch to the first frame shown, the time a player waits for the window to
// show something. Aim: under 1.0 s.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    for (auto _ : state) {
        headlessEnable(true);
        auto start = std::chrono::steady_clock::now();
        openGameWindow();
        FrameLoop loop;
        startGame(loop);
        runFrame(loop);  // ends with the frame presented
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        shutdownGame(loop);
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
