// The squad screen on Stade Lavallois and its sides, the role plan on the man
// marking instruction and the kits screen, on the real world in the middle of
// the first season of a career of Stade Lavallois. Each whole frame drawn
// into a headless canvas (the aim of 1 ms covers each frame's own work
// besides drawing); and the squad screen's list of teams alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/club_screens/kits.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/tactics.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "world/world.h"

namespace {

constexpr const char* CLUB = "Stade Lavallois";

void BM_SquadTeams(benchmark::State& state) {
    MidSeason season{CLUB};
    size_t n = 0;
    for (auto _ : state) {
        const std::vector<int> teams = squadTeams();
        n = teams.size();
        benchmark::DoNotOptimize(teams.data());
    }
    state.counters["teams"] = (double)n;
}
BENCHMARK(BM_SquadTeams)->Unit(benchmark::kMicrosecond);

void BM_SquadDrawn(benchmark::State& state) {
    MidSeason season{CLUB};
    g_squadTeamIdx = 0;
    g_squadLW = ListW{};
    state.counters["teams"] = (double)squadTeams().size();
    state.counters["screen_left"] = drawnFrames(state, SCR_SQUAD, screenSquad);
}
BENCHMARK(BM_SquadDrawn)->Unit(benchmark::kMicrosecond);

void BM_RolePlanMarkingDrawn(benchmark::State& state) {
    MidSeason season{CLUB};
    g_rolePlayerTab = 1;
    g_roleSlot = 5;
    g_roleInstr = 10;
    state.counters["screen_left"] = drawnFrames(state, SCR_TACTICS, screenTactics);
    g_rolePlayerTab = 0;
    g_roleInstr = 0;
}
BENCHMARK(BM_RolePlanMarkingDrawn)->Unit(benchmark::kMicrosecond);

void BM_KitsDrawn(benchmark::State& state) {
    MidSeason season{CLUB};
    openKits();
    state.counters["screen_left"] = drawnFrames(state, SCR_KITS, screenKits);
}
BENCHMARK(BM_KitsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
