// Whole matches at speed: computer against computer between clubs of the
// built world (180 s halves, no controller bound), from the set-up to the
// final whistle; and the 6,000 steps of open play that the highlights mode
// may run within one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "match/match.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

constexpr float STEP = 1.0f / 60;

// Pairs of clubs of the first divisions of the built world (built once for the file).
const std::vector<MatchSetup>& computerSetups() {
    static const std::vector<MatchSetup> setups = [] {
        g_world = World();
        g_world.build();
        std::vector<MatchSetup> out;
        for (int r = 0; r < NUM_LEAGUES && out.size() < 16; ++r) {
            if (LEAGUES[r].level != 1 || g_world.leagueClubs[r].size() < 4) continue;
            const std::vector<int32_t>& clubs = g_world.leagueClubs[r];
            for (size_t k = 0; k + 1 < 4; k += 2) {
                MatchSetup s;
                s.home = clubs[k];
                s.away = clubs[k + 1];
                s.stadium = g_world.teams[s.home].stadium;
                s.halfSeconds = 180;
                for (int32_t& c : s.control) c = -1;   // the default binds keyboard 1 to the home side
                out.push_back(s);
            }
        }
        return out;
    }();
    return setups;
}

// Steps a match until it is over; the steps taken.
int playToEnd(Match& m) {
    int steps = 0;
    while (!m.over && steps < 400000) {
        m.update(STEP);
        m.cueCount = m.rumbleCount = 0;
        ++steps;
    }
    return steps;
}

}  // namespace

// One whole computer match per iteration, from init to the final whistle.
// Counters: steps per match, wall milliseconds per match, play time (the
// steps at 60 per second, as long as the match lasts on screen) over wall
// time, and the match clock's seconds over wall time.
static void BM_WholeComputerMatch(benchmark::State& state) {
    const std::vector<MatchSetup>& setups = computerSetups();
    size_t next = 0;
    double steps = 0, wall = 0, clock = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g_rng = Rng(next + 1);
        seedMatchRng(next + 1);
        Match m;
        const bool ok = m.init(setups[next % setups.size()]);
        if (!ok) {
            state.SkipWithError("a match set-up was refused");
            break;
        }
        steps += playToEnd(m);
        clock += 60.0 * m.clock;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(m.score);
        ++next;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["steps_per_match"] = steps / n;
    state.counters["wall_ms_per_match"] = 1000 * wall / n;
    state.counters["play_over_wall"] = wall > 0 ? (steps * STEP) / wall : 0;
    state.counters["match_clock_over_wall"] = wall > 0 ? clock / wall : 0;
}
BENCHMARK(BM_WholeComputerMatch)->Unit(benchmark::kMillisecond)->Iterations(32);

// 6,000 steps from a moment of open play (the most one highlights frame runs).
static void BM_OpenPlay6000Steps(benchmark::State& state) {
    const MatchSetup& setup = computerSetups().front();
    g_rng = Rng(7);
    seedMatchRng(7);
    Match start;
    if (!start.init(setup)) {
        state.SkipWithError("the match set-up was refused");
        return;
    }
    int guard = 0;
    while ((start.phase != Match::Play || start.clock < 5) && !start.over && guard++ < 100000) {
        start.update(STEP);
        start.cueCount = start.rumbleCount = 0;
    }
    Match m;
    for (auto _ : state) {
        state.PauseTiming();
        m = start;
        state.ResumeTiming();
        for (int k = 0; k < 6000 && !m.over; ++k) {
            m.update(STEP);
            m.cueCount = m.rumbleCount = 0;
        }
        benchmark::DoNotOptimize(m.ballPos);
    }
    state.counters["steps"] = 6000;
}
BENCHMARK(BM_OpenPlay6000Steps)->Unit(benchmark::kMillisecond);
