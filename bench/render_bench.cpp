// Procedural pictures drawn into the 640x360 canvas, as the screens draw them
// each frame. Aims, per frame: 22 sprites at one pixel a cell under 0.3 ms; a
// 640 x 120 crowd at unit 4, fully excited, under 0.5 ms; a ceremony frame
// (stage, podium, winners, audience, confetti, fireworks) under 1 ms.
#include <benchmark/benchmark.h>

#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"

namespace {

// A headless window with the game's canvas as the render target.
struct Canvas {
    RenderTexture2D target{};
    Canvas() {
        SetTraceLogLevel(LOG_WARNING);
        headlessEnable(true);
        InitWindow(640, 360, "bench");
        target = LoadRenderTexture(640, 360);
        BeginTextureMode(target);
    }
    ~Canvas() {
        EndTextureMode();
        UnloadRenderTexture(target);
        CloseWindow();
    }
};

Kit benchKit(int i) {
    Kit k;
    k.shirt = i % 2 ? 0xD02020 : 0x1B2A8A;
    k.second = 0xFFFFFF;
    k.shorts = i % 2 ? 0xFFFFFF : 0x1B2A8A;
    k.socks = k.shirt;
    k.pattern = i % 2 ? 0 : 1;
    return k;
}

// The 22 players of a match view at one pixel a cell, in every direction and frame.
void BM_Sprites22AtOnePixel(benchmark::State& state) {
    Canvas canvas;
    Kit kits[2] = {benchKit(0), benchKit(1)};
    int frame = 0;
    for (auto _ : state) {
        ClearBackground(Color{46, 120, 50, 255});
        for (int i = 0; i < 22; ++i)
            drawPlayerSprite(40 + i * 26, 100 + (i % 5) * 40, kits[i / 11], i % 6, i % 7, i % 8, frame + i, 0,
                             i % 11 == 0, 0x30C0E0, 1);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * 22);
}
BENCHMARK(BM_Sprites22AtOnePixel)->Unit(benchmark::kMicrosecond);

void BM_Crowd640x120Unit4Excited(benchmark::State& state) {
    Canvas canvas;
    float t = 0;
    for (auto _ : state) {
        fxCrowd(0, 20, 640, 120, Color{200, 30, 40, 255}, Color{240, 240, 240, 255}, t, 1.0f, 77, 4);
        t += 1.0f / 60;
    }
}
BENCHMARK(BM_Crowd640x120Unit4Excited)->Unit(benchmark::kMicrosecond);

void BM_CeremonyFrame(benchmark::State& state) {
    Canvas canvas;
    const Color confetti[] = {{255, 210, 70, 255}, {255, 80, 90, 255}, {90, 200, 255, 255}, {255, 255, 255, 255}};
    const int cx[3] = {320, 240, 400}, tops[3] = {220, 240, 254};
    float t = 0;
    for (auto _ : state) {
        ClearBackground(BLACK);
        stageBackdrop(52, t, true);
        fxFireworks(20, 52, 600, 160, t, 9, 5);
        for (int rank = 0; rank < 3; ++rank) {
            podiumBlock(cx[rank], tops[rank], 300, 76, rank);
            for (int k = -1; k <= 1; ++k)
                drawPlayerSprite(cx[rank] + k * 20, tops[rank], benchKit(rank), rank + k + 1, k + 2, 0,
                                 (int)(t * 8) + k, rank == 0 ? 6 : 5, false, 0, 2);
        }
        drawTrophy(320, 190, 0, 3);
        stageAudience(316, 36, t, true);
        fxConfetti(20, 52, 600, 250, t, confetti, 4, 160, 21);
        t += 1.0f / 60;
    }
}
BENCHMARK(BM_CeremonyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
