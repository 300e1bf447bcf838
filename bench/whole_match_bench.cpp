// Whole matches at speed: computer against computer between clubs of the
// built world (180 s halves, no controller bound), from the set-up to the
// final whistle; the 6,000 steps of open play that the highlights mode may
// run within one frame; and a thousand matches from random seeds that must
// all end, with the engine's figures over them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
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

// Every club of a first division with at least four clubs in the built world.
const std::vector<int32_t>& firstDivisionClubs() {
    static const std::vector<int32_t> clubs = [] {
        computerSetups();   // builds the world
        std::vector<int32_t> out;
        for (int r = 0; r < NUM_LEAGUES; ++r)
            if (LEAGUES[r].level == 1 && g_world.leagueClubs[r].size() >= 4)
                out.insert(out.end(), g_world.leagueClubs[r].begin(), g_world.leagueClubs[r].end());
        return out;
    }();
    return clubs;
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

// A thousand computer matches between random pairs of first-division clubs,
// each from a random seed: every one must end, and the home side must take
// between 47 % and 53 % of the shots. The counters are the engine's figures
// over them (per match unless a share). Run it on demand:
//   ./build/zorvane_bench --benchmark_filter=ThousandComputerMatches
static void BM_ThousandComputerMatches(benchmark::State& state) {
    const std::vector<MatchSetup>& setups = computerSetups();
    const std::vector<int32_t>& clubs = firstDivisionClubs();
    constexpr int MATCHES = 1000;
    constexpr int MAX_STEPS = 400000;
    double goals = 0, passes = 0, passesDone = 0, fouls = 0, yellows = 0, corners = 0, shots = 0, homeShots = 0,
           tackles = 0;
    for (auto _ : state) {
        std::mt19937_64 pick(std::random_device{}());
        for (int k = 0; k < MATCHES; ++k) {
            MatchSetup s = setups.front();
            s.home = clubs[pick() % clubs.size()];
            do s.away = clubs[pick() % clubs.size()];
            while (s.away == s.home);
            s.stadium = g_world.teams[s.home].stadium;
            const uint64_t seed = pick() % 1000000000;
            g_rng = Rng(seed);
            seedMatchRng(seed);
            Match m;
            if (!m.init(s)) {
                state.SkipWithError("a match set-up was refused");
                return;
            }
            int steps = 0;
            while (!m.over && steps < MAX_STEPS) {
                m.update(STEP);
                m.cueCount = m.rumbleCount = 0;
                ++steps;
            }
            if (!m.over) {
                std::fprintf(stderr, "match %d never ended: seed %llu, clubs %d v %d, phase %d, minute %.1f\n", k,
                             static_cast<unsigned long long>(seed), s.home, s.away, static_cast<int>(m.phase),
                             static_cast<double>(m.clock));
                state.SkipWithError("a match never ended");
                return;
            }
            goals += m.score[0] + m.score[1];
            passes += m.passes[0] + m.passes[1];
            passesDone += m.passesDone[0] + m.passesDone[1];
            fouls += m.fouls[0] + m.fouls[1];
            corners += m.corners[0] + m.corners[1];
            shots += m.shots[0] + m.shots[1];
            homeShots += m.shots[0];
            for (const MatchEvent& e : m.events) yellows += e.kind == MatchEventKind::Yellow;
            for (const auto& side : m.stats)
                for (const auto& entry : side) tackles += entry.second.tackles;
        }
    }
    const double n = MATCHES * static_cast<double>(state.iterations());
    const double homeShare = shots > 0 ? homeShots / shots : 0;
    state.counters["goals"] = goals / n;
    state.counters["pass_completion"] = passes > 0 ? passesDone / passes : 0;
    state.counters["fouls"] = fouls / n;
    state.counters["yellows"] = yellows / n;
    state.counters["corners"] = corners / n;
    state.counters["shots"] = shots / n;
    state.counters["home_share_of_shots"] = homeShare;
    state.counters["tackles"] = tackles / n;
    if (homeShare < 0.47 || homeShare > 0.53) state.SkipWithError("the home side's share of the shots is off 0.5");
}
BENCHMARK(BM_ThousandComputerMatches)->Unit(benchmark::kSecond)->Iterations(1);
