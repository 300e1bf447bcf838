// The save container on 64 MB of packed career data: a whole write (compress,
// write, fsync, read back and verify, rotate and rename) and a whole open
// (read, check, decode, CRC), in bytes of raw save per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/container.h"
#include "tests/support/save_sample.h"
#include "tests/support/scratch_dir.h"

namespace {

struct SaveBench {
    ScratchDir dir;
    std::string path = dir.file("bench.sav");
    std::string raw = sampleSaveBytes(64u << 20, 2026);
};

SaveBench& bench() {
    static SaveBench b;
    return b;
}

void BM_SaveContainerWrite(benchmark::State& state) {
    SaveBench& b = bench();
    for (auto _ : state) {
        if (!saveContainerWriteBytes(b.raw, b.path, true)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)b.raw.size());
    state.counters["compress_s"] = g_saveTimes[0];
    state.counters["file_s"] = g_saveTimes[1];
    state.counters["verify_replace_s"] = g_saveTimes[2];
}
BENCHMARK(BM_SaveContainerWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveContainerOpen(benchmark::State& state) {
    SaveBench& b = bench();
    if (!saveContainerWriteBytes(b.raw, b.path, true)) state.SkipWithError("write failed");
    std::string out;
    for (auto _ : state) {
        if (saveContainerOpenBytes(b.path, out) != 1) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)b.raw.size());
}
BENCHMARK(BM_SaveContainerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The packed encoding itself, on the same kind of data: records written one
// by one and read back.
void BM_SavePackedReadBack(benchmark::State& state) {
    SaveBench& b = bench();
    std::vector<int32_t> words(b.raw.size() / 4);
    std::memcpy(words.data(), b.raw.data(), words.size() * 4);
    Writer w;
    w.packed = true;
    w.vpod(words);
    std::vector<int32_t> back;
    for (auto _ : state) {
        Reader r = makeReader(w.bytes, true);
        r.vpod(back);
        if (!r.ok) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)w.bytes.size());
}
BENCHMARK(BM_SavePackedReadBack)->Unit(benchmark::kMillisecond);

} // namespace
