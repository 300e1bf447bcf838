// The staff, reserves and youth academy screens on the real world in the
// middle of the first season of a managed career of Stade Lavallois. What each
// frame works out besides drawing (the staff: the holders, the wages and the
// five candidates made again; the reserves: the club's sides found among every
// team with their rows' texts, and a side's players sorted; the academy: the
// U19 side found, its players sorted by potential with their opinions and the
// panel's texts), aim under 1 ms each; and each whole frame drawn into a
// headless canvas, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/club_screens/academy_screen.h"
#include "app/club_screens/reserves_screen.h"
#include "app/club_screens/staff_screen.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/staff.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* SIDES_CLUB = "Stade Lavallois";

// The staff screen's own work for role `state.range(0)`.
void BM_StaffFrameWork(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    const int role = (int)state.range(0);
    const ManagerState& m = g_career.manager;
    for (auto _ : state) {
        int64_t wages = 0;
        for (const StaffMember& s : m.staff) wages += s.wage;
        benchmark::DoNotOptimize(money(wages) + money(m.cash) + statusName(g_world.teams[g_career.userTeam].status));
        for (int r = 0; r < NUM_STAFF_ROLES; ++r) {
            const StaffMember* holder = nullptr;
            for (const StaffMember& s : m.staff)
                if (s.role == r) holder = &s;
            if (holder) benchmark::DoNotOptimize(fitText(std::string(holder->name) + " (H)", 150, 10));
        }
        benchmark::DoNotOptimize(fitText(staffRoleDesc(role), 290, 10));
        for (const StaffMember& c : staffCandidates(role)) {
            benchmark::DoNotOptimize(fitText(c.name, 130, 10));
            benchmark::DoNotOptimize(fmt("%d ans - %s", (int)c.age, c.woman ? "femme" : "homme"));
            benchmark::DoNotOptimize(money(c.wage));
        }
    }
    state.counters["staff"] = (double)m.staff.size();
    state.counters["teams"] = (double)g_world.teams.size();
}
BENCHMARK(BM_StaffFrameWork)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);

// The reserves screen's own work in its list mode: the sides among every team,
// each row's texts and the founding buttons' counts.
void BM_ReservesListFrameWork(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    const int club = g_career.userTeam;
    size_t sides = 0;
    for (auto _ : state) {
        const std::vector<int> list = clubSides(club);
        sides = list.size();
        int reserves = 0;
        for (int t : list) {
            const bool pending = std::count(g_career.pendingClubs.begin(), g_career.pendingClubs.end(), t) > 0;
            benchmark::DoNotOptimize(fitText(pending ? "engagée la saison prochaine" : g_career.teamLevelName(t), 250, 10));
            benchmark::DoNotOptimize(std::count(g_career.manager.controlledReserves.begin(),
                                                g_career.manager.controlledReserves.end(), t));
            reserves += g_world.teams[t].category == CAT_SENIOR;
        }
        benchmark::DoNotOptimize(reserves);
        benchmark::DoNotOptimize(fmt("Entraîneur de la réserve (staff) : niveau %d", g_career.staffLevel(STAFF_RESERVE)));
    }
    state.counters["sides"] = (double)sides;
    state.counters["teams"] = (double)g_world.teams.size();
}
BENCHMARK(BM_ReservesListFrameWork)->Unit(benchmark::kMicrosecond);

// The reserves screen's own work on the first side's players: the sides
// checked, the squad sorted by rating and each row's numbers.
void BM_ReservesPlayersFrameWork(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    const int club = g_career.userTeam;
    const int side = clubSides(club).front();
    g_world.ensureSquad(side);
    const Team& t = g_world.teams[side];
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_world.teams[side].parent == club);
        for (int i : rowsByRating(t)) benchmark::DoNotOptimize(std::to_string(t.squad[i].overall()));
    }
    state.counters["players"] = (double)t.squad.size();
}
BENCHMARK(BM_ReservesPlayersFrameWork)->Unit(benchmark::kMicrosecond);

// The academy screen's own work: the U19 side among every team, its players
// sorted by potential with their classes and opinions, and the panel's texts.
void BM_AcademyFrameWork(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    const int club = g_career.userTeam;
    size_t players = 0;
    for (auto _ : state) {
        const Team& c = g_world.teams[club];
        benchmark::DoNotOptimize(money(academyUpkeep(c.academyLevel, c.status)));
        benchmark::DoNotOptimize(money(academyPrice(c.academyLevel, c.status)));
        const int u = u19Side(club);
        if (u < 0) continue;
        g_world.ensureSquad(u);
        const Team& side = g_world.teams[u];
        const std::vector<int> rows = rowsByPotential(side);
        for (int i : rows) {
            benchmark::DoNotOptimize(fitText(side.squad[i].name, 165, 10));
            benchmark::DoNotOptimize(potentialOpinion(potentialClass(side.squad[i].potential)));
        }
        benchmark::DoNotOptimize(g_career.teamLevelName(u));
        players = rows.size();
    }
    state.counters["u19_players"] = (double)players;
    state.counters["teams"] = (double)g_world.teams.size();
}
BENCHMARK(BM_AcademyFrameWork)->Unit(benchmark::kMicrosecond);

void BM_StaffDrawn(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    state.counters["screen_left"] = drawnFrames(state, SCR_STAFF, screenStaff);
}
BENCHMARK(BM_StaffDrawn)->Unit(benchmark::kMicrosecond);

void BM_ReservesDrawn(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    state.counters["screen_left"] = drawnFrames(state, SCR_RESERVES, screenReserves);
}
BENCHMARK(BM_ReservesDrawn)->Unit(benchmark::kMicrosecond);

void BM_AcademyDrawn(benchmark::State& state) {
    MidSeason season(SIDES_CLUB);
    state.counters["screen_left"] = drawnFrames(state, SCR_ACADEMY, screenAcademy);
}
BENCHMARK(BM_AcademyDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
