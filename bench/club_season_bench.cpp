#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "tests/support/club_season_driver.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

double secondsOf(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Club management's share of a real-world season of a Ligue 1 club: the
// eleven months of the monthly cycle, the money of every user match, the
// season-end steps and the next season's set-up, timed alone; the matches and
// the rest of the calendar are left out.
static void BM_ClubSeasonManagement(benchmark::State& state) {
    World savedWorld = std::move(g_world);
    Career savedCareer = std::move(g_career);
    const bool savedActive = g_careerActive;
    const Rng savedRng = g_rng;
    g_world = World();
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
    startWorldCareer();
    int ticks = 0, matches = 0;
    for (auto _ : state) {
        double seconds = 0;
        driveClubSeason([&](ClubStep step, const std::function<void()>& call) {
            seconds += secondsOf(call);
            (step == ClubStep::Tick ? ticks : matches) += 1;
        });
        std::vector<std::string> notices;
        seconds += secondsOf([&notices] {
            g_career.mgrEndSeason(notices);
            g_career.fpfCheck(notices);
            g_career.returnLoans(notices);
        });
        seconds += secondsOf([] { g_career.mgrInit(); });
        state.SetIterationTime(seconds);
    }
    state.counters["user_matches"] = matches;
    state.counters["monthly_calls"] = ticks;
    state.counters["cash_k_eur"] = (double)g_career.manager.cash;
    g_world = std::move(savedWorld);
    g_career = std::move(savedCareer);
    g_careerActive = savedActive;
    g_rng = savedRng;
}
BENCHMARK(BM_ClubSeasonManagement)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
