// The national-team screens on the real world, each frame's own work besides
// drawing: the tournament set-up's rows and host list, the legends rows, the
// call-ups' filter, order and counts on a pool of 300 players with a full
// senior list, the coach calendar with its host candidates, and the record;
// and the call-ups' whole frame drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/mode_screens/callup.h"
#include "app/mode_screens/coach_pages.h"
#include "app/mode_screens/intl_screen.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "career/modes/legends.h"
#include "career/modes/legends_tables.h"
#include "platform/input.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr size_t POOL_SIZE = 300;

// A senior coach career of France with a pool of 300 candidates (the pool
// repeated when shorter) and 26 calls.
void coachWithPool() {
    // The category and career come first, because the pool below is computed for
    // g_career.coachNation, the nation of the career just made.
    g_career.coachCat = 0;
    g_career.newCoachCareer(World::nationIndex("FRA"));
    const std::vector<PoolPlayer> pool = coachPool(g_career.coachNation, 0, 0);
    g_poolCache.clear();
    // Each pass appends the whole pool or just the room left: 120 candidates give 120, then 240,
    // then a last part of 60, exactly 300. A pool above 300 is cut to its first 300. The empty
    // check comes first because an empty pool would never fill the cache and the loop would not
    // end.
    while (!pool.empty() && g_poolCache.size() < POOL_SIZE)
        g_poolCache.insert(g_poolCache.end(), pool.begin(),
                           pool.begin() + std::min(pool.size(), POOL_SIZE - g_poolCache.size()));
    g_career.coachCalls.clear();
    // The index is bounded by the original pool and not by the cache, so the repeated copies
    // further on are not toggled as well. Each index is toggled once. The loop stops at 26 calls,
    // or earlier when the candidates run out, so a short pool leaves a shorter list.
    for (size_t i = 0; i < pool.size() && g_career.coachCalls.size() < 26; ++i) callupToggle((int)i);
}

}  // namespace

static void BM_IntlSetupRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    int type = 0;
    for (auto _ : state) {
        g_intlSetType = type;
        // The type moves on by one each iteration and wraps from 13 to 0, so the reported time is
        // an average over fourteen types rather than the cost of a single one.
        type = (type + 1) % 14;
        size_t bytes = intlHostList(g_intlSetType).size();
        // Adding up the lengths uses every string built, so a single DoNotOptimize on the sum
        // keeps all the row work from being dropped.
        for (int r = 0; r < INTL_ROWS; ++r) bytes += intlRowText(r).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_IntlSetupRows)->Unit(benchmark::kMicrosecond);

static void BM_LegendsRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        size_t bytes = 0;
        for (int i = 0; i < NUM_LEGENDS; ++i) {
            bytes += legendFormatName(i).size();
            // The line is formatted again for each legend in each iteration, so its formatting
            // cost belongs to the figure.
            bytes += fmt("%d pts / vict. - %d rempl.", LEGENDS[i].winPoints, LEGENDS[i].substitutions).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LegendsRows)->Unit(benchmark::kMicrosecond);

static void BM_CallupOwnWork(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    coachWithPool();
    for (auto _ : state) {
        // The three results are computed independently in each iteration, with the pool and the
        // calls left unchanged between them, so every iteration measures the same state.
        const std::vector<int> filtered = callupFiltered();
        const std::vector<int> order = callupOrder();
        const bool complete = callupComplete();
        benchmark::DoNotOptimize(filtered.data());
        benchmark::DoNotOptimize(order.data());
        benchmark::DoNotOptimize(complete);
    }
    // These two show what was really measured: a pool under 300 or fewer than 26 calls means the
    // figure is not comparable with a full one.
    state.counters["pool"] = (double)g_poolCache.size();
    state.counters["calls"] = (double)g_career.coachCalls.size();
}
BENCHMARK(BM_CallupOwnWork)->Unit(benchmark::kMicrosecond);

static void BM_CallupFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    coachWithPool();
    const int left = drawnFrames(state, SCR_CALLUP, [] {
        // Input is reset before every frame, so no key press can change the list or leave the
        // screen while it is being timed.
        IN = MenuInput{};
        screenCallup();
    });
    // If another screen is current at the end, some frames may not have been the call-ups, so the
    // run is reported as an error instead of a time.
    if (left != SCR_CALLUP) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_CallupFrame)->Unit(benchmark::kMicrosecond);

static void BM_CoachCalendar(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.coachCat = 0;
    g_career.newCoachCareer(World::nationIndex("FRA"));
    g_career.coachCampaignCount = 1;
    for (auto _ : state) {
        const std::vector<CalendarRow> rows = calendarRows();
        // The plan is fetched inside the timed loop, so its cost counts too. Index 2 needs a plan
        // of at least three entries.
        const std::vector<int> candidates = hostCandidates(g_career.coachPlan()[2].type);
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(candidates.data());
    }
}
BENCHMARK(BM_CoachCalendar)->Unit(benchmark::kMicrosecond);

static void BM_CoachRecord(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    g_career.coachCat = 0;
    g_career.newCoachCareer(World::nationIndex("FRA"));
    for (auto _ : state) {
        const std::vector<RecordRow> rows = recordRows();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["calls"] = (double)g_career.coachCalls.size();
}
BENCHMARK(BM_CoachRecord)->Unit(benchmark::kMicrosecond);
