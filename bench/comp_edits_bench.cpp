// The competition edits file within the world build: a file that edits every
// foreign pyramid whose structure may change, with all its club lines (the
// file the editor writes once each of them was touched), read and applied to
// the pyramids the tables make; and what the build pays without a file (the
// copies of the editable pyramids kept for the way back).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/scratch_dir.h"
#include "editor/compedit.h"
#include "editor/pyramid_edit.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// A scratch data directory made the working directory while it lives.
struct CompEditsDir {
    std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::path dir = benchScratchDir("zorvane-comp-edits-bench");

    CompEditsDir() {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~CompEditsDir() {
        std::filesystem::current_path(was);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The world and pyramids the tables make, with the file that edits every
// structural pyramid written in the working directory (none when `withFile`
// is false). Answers the file's size in bytes.
size_t prepare(World& tables, std::vector<Pyramid>& pyramids, bool withFile) {
    tables.build();
    pyramids = g_basePyramids;
    if (!withFile) return 0;
    int edited = 0;
    for (const Pyramid& p : g_basePyramids)
        if (pyrStructEditable(p)) {
            markPyrEdited(p.key);
            ++edited;
        }
    const std::string text = compEditsText(tables);
    std::ofstream(COMP_EDITS_FILE, std::ios::binary) << text;
    return text.size();
}

void run(benchmark::State& state, bool withFile) {
    CompEditsDir files;
    World tables;
    std::vector<Pyramid> pyramids;
    const size_t bytes = prepare(tables, pyramids, withFile);
    World w;
    for (auto _ : state) {
        state.PauseTiming();
        w = tables;
        g_basePyramids = pyramids;
        state.ResumeTiming();
        loadCompEdits(w);
        benchmark::DoNotOptimize(g_basePyramids.data());
    }
    state.counters["bytes"] = (double)bytes;
    state.counters["edited"] = (double)g_editedPyr.size();
}

}  // namespace

// Reading the file and applying it (aim: under 20 ms).
static void BM_CompEditsEveryForeignPyramid(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_CompEditsEveryForeignPyramid)->Unit(benchmark::kMillisecond);

// The same step of the build without a file.
static void BM_CompEditsAbsent(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_CompEditsAbsent)->Unit(benchmark::kMillisecond);
