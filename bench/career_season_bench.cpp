// The seasons of a career that has lived: five seasons of a club career on
// the real world with every extension, one after another with no save or
// load between them, as a player who never quits plays them. Each season's
// and each season change's CPU time (every thread of the process, the
// allocator's own included) and wall time are counters, so that what slows
// the later seasons of a long career shows here even when a season from a
// fresh world (BM_WorldSeason/) does not.
//
//   zorvane_bench --benchmark_filter=BM_CareerSeason/
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/cpu_time.h"
#include "career/career.h"
#include "competition/season.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

static void BM_CareerSeason(benchmark::State& state) {
    const int seasons = (int)state.range(0);
    for (auto _ : state) {
        g_world = World();
        g_world.build();
        g_career = Career();
        g_rng = Rng(0xC0FFEE);
        startWorldCareer();
        double cpuTotal = 0;
        for (int season = 1; season <= seasons; ++season) {
            const std::string s = std::to_string(season);
            double cpu = processCpuSeconds(), wall = wallSeconds();
            while (g_career.season.advance(true) == ADVANCE_AWARD) {
            }
            const double playedCpu = processCpuSeconds() - cpu;
            state.counters["season_" + s + "_cpu_s"] = playedCpu;
            state.counters["season_" + s + "_s"] = wallSeconds() - wall;
            cpu = processCpuSeconds(), wall = wallSeconds();
            g_career.endSeason();
            const double changeCpu = processCpuSeconds() - cpu;
            state.counters["change_" + s + "_cpu_s"] = changeCpu;
            state.counters["change_" + s + "_s"] = wallSeconds() - wall;
            cpuTotal += playedCpu + changeCpu;
        }
        state.counters["seasons_cpu_s"] = cpuTotal;
    }
}

BENCHMARK(BM_CareerSeason)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1);
