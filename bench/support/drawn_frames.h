// Whole frames of one screen drawn into a headless 640x360 canvas, for the
// benchmarks of the screens.
#pragma once

#include <benchmark/benchmark.h>

#include "app/shell.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"

// Opens the canvas, then each iteration makes `screen` current and draws one
// frame of `run`; the screen current before is put back and the canvas
// closed. Returns the screen current after the last frame.
template <class Run>
int drawnFrames(benchmark::State& state, int screen, Run run) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(640, 360, "bench");
    const int saved = g_screen;
    int left = screen;
    for (auto _ : state) {
        BeginDrawing();
        g_screen = screen;
        run();
        EndDrawing();
        left = g_screen;
    }
    g_screen = saved;
    CloseWindow();
    return left;
}
