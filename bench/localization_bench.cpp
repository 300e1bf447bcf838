#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/localization.h"
#include "platform/localization_internal.h"
#include "platform/paths.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "platform/text_pattern.h"
#include "render/text.h"
#include "render/text_internal.h"
#include "world/text.h"

namespace {

// The shipped catalogues beside the benchmark (the build copies them next to
// the programs), with English selected and a few names protected as the
// start-up does.
bool startEnglish(benchmark::State& state) {
    i18n::init(appDir() + "locales", appDir() + "bench-language.ini");
    if (!i18n::select("en", false)) {
        state.SkipWithError("no English catalogue beside the benchmark (build the game first)");
        return false;
    }
    for (const char* name : {"Olympique Lyonnais", "Paris Saint-Germain", "Stade de la Meinau"}) i18n::protect(name);
    return true;
}

void backToFrench() { i18n::init(appDir() + "no-locales", appDir() + "bench-language.ini"); }

}  // namespace

// Every drawn and measured text goes through the cache: aim under 100 ns.
static void BM_TextCached(benchmark::State& state) {
    if (!startEnglish(state)) return;
    const std::string source = "Bleu marine";
    i18n::text(source);
    for (auto _ : state) benchmark::DoNotOptimize(i18n::text(source));
    backToFrench();
}
BENCHMARK(BM_TextCached);

// A line assembled from names and numbers, new every time (so never cached):
// exact entries, the pattern stage, the name and phrase scan and the splits.
static void BM_TextUncachedFormattedLine(benchmark::State& state) {
    if (!startEnglish(state)) return;
    int n = 0;
    std::vector<std::string> lines;
    for (int i = 0; i < 4096; ++i)
        lines.push_back(fmt("Olympique Lyonnais %d - %d Paris Saint-Germain : Bleu marine / Vert clair (%d)", i % 7,
                            i % 5, i));
    for (auto _ : state) {
        const std::string& line = lines[n++ & 4095];
        if ((n & 4095) == 0) {
            state.PauseTiming();
            i18n::g_i18n.cache.clear();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(i18n::text(line));
    }
    backToFrench();
}
BENCHMARK(BM_TextUncachedFormattedLine);

// A catalogue line with eight "any" placeholders and a 2,047-byte text that
// almost matches it: aim under 5 ms (a backtracking engine would not finish).
static void BM_TextHostileLine(benchmark::State& state) {
    TextPattern pattern;
    compilePattern("{0}a{1}a{2}a{3}a{4}a{5}a{6}a{7}b", "{7}", pattern);
    std::string text = std::string(6, 'a') + std::string(2040, 'c') + "b";  // one "a" short
    std::vector<std::string_view> captures;
    long steps = 0;
    for (auto _ : state) benchmark::DoNotOptimize(matchPattern(pattern, text, captures, &steps));
    state.counters["steps"] = (double)steps;
}
BENCHMARK(BM_TextHostileLine)->Unit(benchmark::kMicrosecond);

// Building the interface font for English (part of the 1.0 s start-up budget).
static void BM_FontBuildEnglish(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(640, 360, "bench");
    if (startEnglish(state)) {
        for (auto _ : state) {
            renderShutdown();
            benchmark::DoNotOptimize(uiFont().glyphCount);
        }
        state.counters["glyphs"] = uiFont().glyphCount;
        renderShutdown();
        backToFrench();
    }
    CloseWindow();
}
BENCHMARK(BM_FontBuildEnglish)->Unit(benchmark::kMillisecond);
