// The club menu and the finance screen on the real world in the middle of the
// first season of a managed career of Stade Lavallois. What each frame works
// out besides drawing (the tiles and their live summaries with the kits rule,
// the header's texts; the finance figures, the wage bill and the squad's
// value), aim under 1 ms each; and each whole frame drawn into a headless
// canvas, for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/finance.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/manager.h"
#include "club/money.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* SCREENS_CLUB = "Stade Lavallois";

// The club menu's own work: the tile list, the texts fitted into the tiles
// and the header band's texts.
void BM_ClubMenuFrameWork(benchmark::State& state) {
    MidSeason season(SCREENS_CLUB);
    const int club = g_career.userTeam;
    size_t tiles = 0;
    for (auto _ : state) {
        const std::vector<ClubTile> list = clubTiles();
        tiles = list.size();
        for (const ClubTile& t : list) {
            benchmark::DoNotOptimize(fitText(t.title, 94, 10));
            benchmark::DoNotOptimize(fitText(t.detail, 94, 10));
        }
        const Team& t = g_world.teams[club];
        benchmark::DoNotOptimize(fitText(t.name, 300, 20));
        benchmark::DoNotOptimize(g_career.teamLevelName(club) + "   -   " + statusName(t.status));
        benchmark::DoNotOptimize(money(g_career.manager.cash));
        benchmark::DoNotOptimize(fitText(g_career.objectiveText(), 150, 10));
    }
    state.counters["tiles"] = (double)tiles;
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_ClubMenuFrameWork)->Unit(benchmark::kMicrosecond);

// The finance screen's own work: every figure and text it shows.
void BM_FinanceFrameWork(benchmark::State& state) {
    MidSeason season(SCREENS_CLUB);
    const int club = g_career.userTeam;
    const ManagerState& m = g_career.manager;
    int64_t value = 0;
    for (auto _ : state) {
        const Team& t = g_world.teams[club];
        benchmark::DoNotOptimize(money(m.cash));
        benchmark::DoNotOptimize(money(m.budget));
        benchmark::DoNotOptimize(money(m.tvRights));
        const int reputation = teamReputation(club);
        benchmark::DoNotOptimize(fmt("%d / 100 (%s)", reputation, reputationLabel(reputation)));
        benchmark::DoNotOptimize(g_career.hasDncg());
        benchmark::DoNotOptimize(money(g_career.wageBill(club)));
        benchmark::DoNotOptimize(money(m.seasonIncome));
        benchmark::DoNotOptimize(money(-m.seasonSpending));
        benchmark::DoNotOptimize(money(m.seasonTransferBalance));
        value = 0;
        for (const Player& p : t.squad) value += p.value();
        benchmark::DoNotOptimize(money(value));
        benchmark::DoNotOptimize(g_career.objectiveText());
        benchmark::DoNotOptimize(fmt("%d %%", (int)m.presidentConfidence));
        benchmark::DoNotOptimize(g_career.windowText());
        benchmark::DoNotOptimize(g_career.transferWindow());
        benchmark::DoNotOptimize(fmt("Demandes au président (%d restante%s cette saison) :", 2, "s"));
    }
    state.counters["squad_value_k"] = (double)value;
}
BENCHMARK(BM_FinanceFrameWork)->Unit(benchmark::kMicrosecond);

void BM_ClubMenuDrawn(benchmark::State& state) {
    MidSeason season(SCREENS_CLUB);
    state.counters["screen_left"] = drawnFrames(state, SCR_CLUB_MENU, screenClubMenu);
}
BENCHMARK(BM_ClubMenuDrawn)->Unit(benchmark::kMicrosecond);

void BM_FinanceDrawn(benchmark::State& state) {
    MidSeason season(SCREENS_CLUB);
    state.counters["screen_left"] = drawnFrames(state, SCR_FINANCE, screenFinance);
}
BENCHMARK(BM_FinanceDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
