// The sporting-director hub's squad pages at a French top-division club of the
// real world. What a frame of the squad plan (7), the sales (9) and the young
// players (14) works out besides drawing: the squad analysis and its summary
// with a successor named through the world; the eight visible sale rows with
// the chosen player's plan; the young players gathered from the club's sides
// and their ten visible rows. Aim: under 1 ms each. Then the whole pages drawn
// into a headless canvas, for reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/sporting_squad_pages.h"
#include "app/mode_screens/director_screen.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/sporting_start.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "tests/support/world_season.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

// The director at the first French top club, with a plan for his second
// player whose successor plays at another club.
struct SquadDesk {
    KeptGlobals kept;

    SquadDesk() {
        startSportingBenchCareer();
        g_career.directorAnalyse(true);
        const std::vector<Player>& squad = g_world.teams[g_career.userTeam].squad;
        SportingPlayerPlan& plan = sdPlanOf(squad.at(1).id, naturalPosition(squad[1]));
        plan.successorId = g_career.director.targets.empty() ? 0 : g_career.director.targets.back().playerId;
        openSportingHub();
        g_sdRows.sel = 1;
    }
};

size_t squadPagesOwnWork(int page) {
    size_t bytes = 0;
    const std::vector<Player>& squad = g_world.teams[g_career.userTeam].squad;
    if (page == 7) {
        g_career.directorAnalyse(false);
        bytes += sdPlanText().size();
        const SportingPlayerPlan& plan = sdPlanOf(squad[1].id, naturalPosition(squad[1]));
        bytes += sportingStatus(plan.status)[0];
        if (plan.successorId) bytes += dsPlayerName(plan.successorId).size();
    } else if (page == 9) {
        for (int i = 0; i < std::min<int>(8, (int)squad.size()); ++i) bytes += sdSaleLabel(squad[i]).size();
        const SportingPlayerPlan* plan = sdFindPlan(squad[1].id);
        bytes += plan ? sdPriceStep(squad[1].value()) : 0;
    } else {
        const std::vector<SdYoungPlayer> young = sdYoungPlayers();
        for (int i = 0; i < std::min<int>(10, (int)young.size()); ++i)
            bytes += sdYouthLabel(young[i].id, young[i].team).size();
    }
    return bytes;
}

void BM_SportingSquadOwnWork(benchmark::State& state) {
    SquadDesk desk;
    const int page = (int)state.range(0);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = squadPagesOwnWork(page);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["squad"] = (double)g_world.teams[g_career.userTeam].squad.size();
    state.counters["young"] = (double)sdYoungPlayers().size();
    state.counters["successor"] = (double)(sdFindPlan(g_world.teams[g_career.userTeam].squad[1].id)->successorId != 0);
}
BENCHMARK(BM_SportingSquadOwnWork)->Arg(7)->Arg(9)->Arg(14)->Unit(benchmark::kMicrosecond);

int g_benchPage = 7;

void BM_SportingSquadPageDrawn(benchmark::State& state) {
    SquadDesk desk;
    g_benchPage = (int)state.range(0);
    g_sdPage = g_benchPage;
    const int left = drawnFrames(state, SCR_SPORTING, [] {
        sdFrameBegin();
        sdPageRun(g_benchPage);
    });
    if (left != SCR_SPORTING) state.SkipWithError("the page left the hub");
}
BENCHMARK(BM_SportingSquadPageDrawn)->Arg(7)->Arg(9)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
