// The memory road of a long club career, through the real save and load: five
// seasons of a club career on the real world with every extension, a save and
// a load after each season's change, then a load of the five-season save over
// the running five-season career. The peak of the resident memory (VmHWM,
// reset before each phase) is read after each phase; the benchmark reports the
// road's peak and where it was, the CPU time of each season and each season's
// change (every thread), the resident memory after each season's change
// and each save, the peaks of the fifth season, of its change, of the last
// save and of each of the two last loads, their wall times, the heap after
// five seasons (and of it the shared store of the players' names) and the raw
// size of the save, read from the file's header.
//
// A fresh program loading the five-season save: run the road with
// ZV_ROAD_SAVE=<file> (the five-season save is kept there), then, in a
// process of its own, only BM_CareerFreshLoad with the same variable.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/cpu_time.h"
#include "career/career.h"
#include "career/save/raw_save.h"
#include "competition/season.h"
#include "platform/heap.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/shared_text.h"
#include "world/world.h"

namespace {

// A field of /proc/self/status in MiB (VmHWM, VmRSS), 0 when not found.
double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtod(line.c_str() + n + 1, nullptr) / 1024.0;
    return 0;
}

// Starts a new peak: the kernel sets VmHWM back to the resident memory now.
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The raw size a container's header gives (bytes 12 to 19), 0 when unreadable.
double rawSizeOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[20] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    uint64_t size = 0;
    for (int i = 7; i >= 0; --i) size = size << 8 | header[12 + i];
    return (double)size;
}

// A folder of this process's own under the temporary folder.
struct OwnFolder {
    std::filesystem::path dir;
    OwnFolder() {
        dir = std::filesystem::temp_directory_path() / ("zorvane-road-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    ~OwnFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

static void BM_CareerRoad(benchmark::State& state) {
    for (auto _ : state) {
        OwnFolder folder;
        const std::string path = (folder.dir / "partie1.sav").string();
        double peak = 0;
        std::string peakWhere = "none";
        const auto phase = [&](const std::string& where, const auto& step) {
            resetPeak();
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = step();
            const double seconds = secondsSince(t0);
            const double hwm = statusMiB("VmHWM");
            if (hwm > peak) peak = hwm, peakWhere = where;
            if (!ok) state.SkipWithError((where + " failed").c_str());
            return std::make_pair(hwm, seconds);
        };
        g_world = World();
        g_world.build();
        g_career = Career();
        g_rng = Rng(0xC0FFEE);
        startWorldCareer();
        std::pair<double, double> played, save, load, change;
        for (int season = 1; season <= 5; ++season) {
            const std::string s = std::to_string(season);
            double cpu = processCpuSeconds();
            played = phase("season " + s, [] {
                while (g_career.season.advance(true) == ADVANCE_AWARD) {
                }
                return true;
            });
            state.counters["season_" + s + "_cpu_s"] = processCpuSeconds() - cpu;
            cpu = processCpuSeconds();
            change = phase("change " + s, [] {
                g_career.endSeason();
                return true;
            });
            state.counters["change_" + s + "_cpu_s"] = processCpuSeconds() - cpu;
            state.counters["rss_after_change_" + s + "_MiB"] = statusMiB("VmRSS");
            save = phase("save " + s, [&path] { return g_career.save(path); });
            waitForReplacedState();  // the pages the save freed, given back on a thread of their own
            state.counters["rss_after_save_" + s + "_MiB"] = statusMiB("VmRSS");
            load = phase("load " + s, [&path] {
                const bool ok = g_career.load(path);
                waitForReplacedState();
                return ok;
            });
        }
        state.counters["heap_after_five_MiB"] = (double)heapBytesInUse() / 1048576.0;
        state.counters["shared_text_MiB"] = (double)sharedTextBytes() / 1048576.0;
        const auto again = phase("load over the running career", [&path] {
            const bool ok = g_career.load(path);
            waitForReplacedState();
            return ok;
        });
        state.counters["peak_MiB"] = peak;
        state.counters["save5_peak_MiB"] = save.first;
        state.counters["save5_s"] = save.second;
        state.counters["load5_peak_MiB"] = load.first;
        state.counters["load5_s"] = load.second;
        state.counters["season5_peak_MiB"] = played.first;
        state.counters["change5_peak_MiB"] = change.first;
        state.counters["change5_s"] = change.second;
        state.counters["load_over_peak_MiB"] = again.first;
        state.counters["load_over_s"] = again.second;
        state.counters["rss_end_MiB"] = statusMiB("VmRSS");
        state.counters["raw_bytes"] = rawSizeOf(path);
        state.counters["file_bytes"] = (double)std::filesystem::file_size(path);
        state.SetLabel("peak at " + peakWhere);
        if (const char* keep = std::getenv("ZV_ROAD_SAVE")) std::filesystem::copy_file(
            path, keep, std::filesystem::copy_options::overwrite_existing);
    }
}

// A program that has done nothing else loads the save the road kept
// (ZV_ROAD_SAVE): its peak and its wall time.
static void BM_CareerFreshLoad(benchmark::State& state) {
    const char* path = std::getenv("ZV_ROAD_SAVE");
    if (!path || !std::filesystem::exists(path)) {
        state.SkipWithError("ZV_ROAD_SAVE names no save (run BM_CareerRoad with it first)");
        return;
    }
    for (auto _ : state) {
        resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        if (!g_career.load(path)) state.SkipWithError("the load failed");
        waitForReplacedState();
        state.counters["load_s"] = secondsSince(t0);
        state.counters["peak_MiB"] = statusMiB("VmHWM");
        state.counters["rss_end_MiB"] = statusMiB("VmRSS");
    }
}

BENCHMARK(BM_CareerRoad)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_CareerFreshLoad)->Unit(benchmark::kSecond)->Iterations(1);
