#include <benchmark/benchmark.h>

#include "audio/anthem.h"
#include "audio/audio.h"
#include "audio/audio_local.h"
#include "audio/synth.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "world/world.h"

namespace {

void dropSound(void* ctx, BankItem, int, Buffer& samples) {
    *(size_t*)ctx += samples.size();
    Buffer().swap(samples);
}

// One group of the bank, from the stream state the groups before it leave.
template <void (*Group)(BankSink, void*)> void bankGroup(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        state.PauseTiming();
        noiseSeed(42);
        clapBankReset();
        samples = 0;
        state.ResumeTiming();
        Group(dropSound, &samples);
    }
    state.counters["samples"] = (double)samples;
    scratchRelease();
}

} // namespace

// What start-up waits for: the device and the sounds of the first screens
// (the rest is left to the bank's worker).
static void BM_AudioInit(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    for (auto _ : state) {
        audioInit();
        state.PauseTiming();
        audioShutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AudioInit)->Unit(benchmark::kMillisecond);

// The whole bank made: audioInit and its worker to the last jingle.
static void BM_AudioInitWhole(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    for (auto _ : state) {
        audioInit();
        audioBankWait();
        state.PauseTiming();
        audioShutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AudioInitWhole)->Unit(benchmark::kMillisecond);

// The bank's groups, each rendered alone (same work, the stream seeded as at start).
BENCHMARK_TEMPLATE(bankGroup, renderBankEffects)->Name("BM_AudioBank/effects")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bankGroup, renderBankChants)->Name("BM_AudioBank/chants")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bankGroup, renderBankCrowdEffects)
    ->Name("BM_AudioBank/crowd_effects")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bankGroup, renderBankTracks)->Name("BM_AudioBank/tracks")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(bankGroup, renderBankJingles)->Name("BM_AudioBank/jingles")->Unit(benchmark::kMillisecond);

// Start-up as far as the sound and the world go, headless: the window, the
// audio device with the first screens' sounds, the world build and one
// presented frame (the bank's worker carries on meanwhile).
static void BM_StartupToFirstFrame(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    World saved = std::move(g_world);
    for (auto _ : state) {
        InitWindow(1280, 720, "Zorvane");
        audioInit();
        g_world = World();
        g_world.build();
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
        state.PauseTiming();
        audioShutdown();
        CloseWindow();
        state.ResumeTiming();
    }
    g_world = std::move(saved);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

// A national anthem rendered on first play (the frame that plays it waits):
// the full French arrangement, one score (row 14, three passes) and one
// generic anthem (0, the longest).
template <int Index> void anthemRender(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        Buffer b = renderAnthemIndex(Index);
        samples = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["seconds"] = (double)samples / AUDIO_RATE;
    scratchRelease();
}
BENCHMARK_TEMPLATE(anthemRender, 13)->Name("BM_AnthemRender/french")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(anthemRender, 14)->Name("BM_AnthemRender/score")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(anthemRender, -1)->Name("BM_AnthemRender/generic")->Unit(benchmark::kMillisecond)->UseRealTime();
