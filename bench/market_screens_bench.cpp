// The transfer market on the real world with a club career of Stade Lavallois:
// the list's first build on a new career, squads generated inside (aim under
// 100 ms), and a rebuild (under 10 ms); the buy tab's own work with both
// display filters on (the visible rows, with one line-up pick per club for
// the asking prices, and the texts of the rows shown), under 1 ms; and whole
// frames of every tab drawn into a headless canvas, under 1 ms each with the
// drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/offers_screen.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/money.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/world.h"

namespace {

constexpr const char* MARKET_CLUB = "Stade Lavallois";

int readySquads() {
    int n = 0;
    for (const Team& t : g_world.teams) n += t.squadReady;
    return n;
}

// The list's first build on a new career: the squads of the candidate clubs
// are generated inside the timed call.
void BM_MarketFirstBuild(benchmark::State& state) {
    KeptGlobals kept;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorld();
        g_careerActive = true;
        g_career.newClubCareer(requireTeam(MARKET_CLUB), 2026);
        const int before = readySquads();
        state.ResumeTiming();
        buildMarket();
        state.PauseTiming();
        made = readySquads() - before;
        state.ResumeTiming();
    }
    state.counters["squads_made"] = (double)made;
    state.counters["rows"] = (double)g_mkList.size();
}
BENCHMARK(BM_MarketFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// A rebuild in the middle of the season, every squad made: by rating and by
// the role sort (the dearest key).
void BM_MarketRebuild(benchmark::State& state) {
    MidSeason season(MARKET_CLUB);
    g_mkSort = (int)state.range(0);
    buildMarket();
    for (auto _ : state) buildMarket();
    state.counters["rows"] = (double)g_mkList.size();
    g_mkSort = 0;
}
BENCHMARK(BM_MarketRebuild)->Arg(0)->Arg(MARKET_SORT_ROLE)->ArgNames({"sort"})->Unit(benchmark::kMillisecond);

// The buy tab's own work with both display filters on: the visible rows, and
// for the rows shown the texts and figures the row drawer works out.
void BM_MarketBuyTabWork(benchmark::State& state) {
    MidSeason season(MARKET_CLUB);
    buildMarket();
    g_mkAfford = g_mkReal = true;
    const int club = g_career.userTeam;
    size_t visible = 0;
    for (auto _ : state) {
        const std::vector<int> rows = visibleMarketRows();
        visible = rows.size();
        for (int k = 0; k < (int)rows.size() && k < 19; ++k) {
            const MkRow& r = g_mkList[rows[k]];
            const Player* p = mkRowPlayer(r);
            benchmark::DoNotOptimize(fitText(p->name, 150, 10));
            benchmark::DoNotOptimize(fitText(nameLvl(r.club), 220, 10));
            benchmark::DoNotOptimize(money(askingPrice(r.club, r.squadIndex)));
            benchmark::DoNotOptimize(money(wageDemand(*p, club)));
        }
    }
    state.counters["rows"] = (double)g_mkList.size();
    state.counters["visible"] = (double)visible;
    g_mkAfford = g_mkReal = false;
}
BENCHMARK(BM_MarketBuyTabWork)->Unit(benchmark::kMicrosecond);

// Whole frames of each tab (0 the buy tab with both display filters on, 5 the
// negotiation panel, 6 the received offers), drawn into a headless canvas.
void BM_MarketDrawn(benchmark::State& state) {
    MidSeason season(MARKET_CLUB);
    g_career.genOffers(3);
    buildMarket();
    const int variant = (int)state.range(0);
    g_mkAfford = g_mkReal = variant == 0;
    g_mkTab = variant <= 4 ? variant : 0;
    if (variant == 5 && !g_mkList.empty()) openNegotiation(g_mkList[0]);
    const int left = variant == 6 ? drawnFrames(state, SCR_OFFERS, screenOffers)
                                  : drawnFrames(state, SCR_MARKET, screenMarket);
    state.counters["screen_left"] = left;
    forgetNegotiation();
    g_mkAfford = g_mkReal = false;
    g_mkTab = 0;
}
BENCHMARK(BM_MarketDrawn)->DenseRange(0, 6)->ArgNames({"tab"})->Unit(benchmark::kMicrosecond);

}  // namespace
