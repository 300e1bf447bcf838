// The squad screen on Stade Lavallois and its sides, the role plan on the man
// marking instruction and the kits screen, on the real world in the middle of
// the first season of a career of Stade Lavallois. What each frame works out
// besides drawing (the squad: the list of teams, the current eleven, the wage
// bill and the visible rows' texts, conditions and wages; the role plan: the
// eleven, each slot's position, familiarity and name, the selected slot's
// role, aptitude and effects, and the man-marking candidates; the kits: the
// season's check and every row's value), aim under 1 ms each; and each whole
// frame drawn into a headless canvas, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/tactics.h"
#include "app/text_utils.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "competition/condition.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* SQUAD_CLUB = "Stade Lavallois";
constexpr int SQUAD_VISIBLE_ROWS = 19;  // the squad list's rows on screen

void BM_SquadTeams(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    size_t n = 0;
    for (auto _ : state) {
        const std::vector<int> teams = squadTeams();
        n = teams.size();
        benchmark::DoNotOptimize(teams.data());
    }
    state.counters["teams"] = (double)n;
}
BENCHMARK(BM_SquadTeams)->Unit(benchmark::kMicrosecond);

// The squad screen's own work on entry `state.range(0)` of its list of teams
// (0 Laval, 1 its first side).
void BM_SquadFrameWork(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    const std::vector<int> listed = squadTeams();
    const int team = listed[std::min<size_t>((size_t)state.range(0), listed.size() - 1)];
    for (auto _ : state) {
        const std::vector<int> teams = squadTeams();
        benchmark::DoNotOptimize(teams.data());
        g_world.ensureSquad(team);
        const Team& t = g_world.teams[team];
        benchmark::DoNotOptimize(std::string("Statut ") + statusName(t.status) + "   Salaires : " +
                                 money(g_career.wageBill(team)) + " / an");
        const std::vector<int> eleven = g_world.pickEleven(team, t.formation, careerRules());
        benchmark::DoNotOptimize(eleven.data());
        for (int i = 0; i < (int)t.squad.size() && i < SQUAD_VISIBLE_ROWS; ++i) {
            const Player& p = t.squad[i];
            benchmark::DoNotOptimize(fmt("%2d  ", p.number) + uiPosName(p.pos));
            benchmark::DoNotOptimize(fitText(p.name, 112 - textWidth(" (VC)", 10), 10));
            benchmark::DoNotOptimize(p.drib() + p.head() + p.overall());
            benchmark::DoNotOptimize(playerCond(team, p));
            benchmark::DoNotOptimize(fitText("Pro " + money(playerWage(p)), 84, 10));
        }
    }
    state.counters["teams"] = (double)listed.size();
    state.counters["players"] = (double)g_world.teams[team].squad.size();
}
BENCHMARK(BM_SquadFrameWork)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SquadDrawn(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    g_squadTeamIdx = 0;
    g_squadLW = ListW{};
    state.counters["teams"] = (double)squadTeams().size();
    state.counters["screen_left"] = drawnFrames(state, SCR_SQUAD, screenSquad);
}
BENCHMARK(BM_SquadDrawn)->Unit(benchmark::kMicrosecond);

// The role plan's own work with slot 5 selected on "Marquage individuel".
void BM_RolePlanMarkingFrameWork(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    const int club = g_career.userTeam;
    Team& t = g_world.teams[club];
    for (int i = 0; i < 11; ++i) t.slotTactics[i] = defaultSlotTactic(slotPosition(t.formation, i), t.id & 1, i);
    t.tacticsSet = true;
    const int slot = 5, instruction = 10;
    size_t candidates = 0;
    for (auto _ : state) {
        g_world.ensureSquad(club);
        const std::vector<int> eleven = g_world.pickEleven(club, t.formation, CareerRules);
        for (int i = 0; i < 11; ++i) {
            const int pos = teamSlotPosition(t, t.formation, i);
            benchmark::DoNotOptimize(fmt("%2d ", i) + i18n::text(detailedPositionName(pos)));
            const int k = i < (int)eleven.size() ? eleven[i] : -1;
            if (k < 0 || k >= (int)t.squad.size()) continue;
            benchmark::DoNotOptimize(fitText(t.squad[k].name, 145, 10));
            benchmark::DoNotOptimize(positionFamiliarity(t.squad[k], pos));
        }
        const SlotTactic& s = t.slotTactics[slot];
        const int pos = teamSlotPosition(t, t.formation, slot);
        benchmark::DoNotOptimize(fitText(std::string("Rôle : ") + tacticalRoleName(pos, s.role), 286, 10));
        if (eleven[slot] >= 0) benchmark::DoNotOptimize(roleAptitude(t.squad[eleven[slot]], pos, s.role));
        benchmark::DoNotOptimize(tacticalInstructionName(instruction));
        const std::vector<const Player*> players = markingCandidates();
        candidates = players.size();
        for (const Player* p : players)
            if ((uint32_t)p->id == s.markTargetId) benchmark::DoNotOptimize(fitText("Cible : " + p->name, 280, 10));
        const RoleEffects e = roleEffects(pos, s);
        benchmark::DoNotOptimize(fmt("Pressing x%.2f  Tir x%.2f", e.pressingMul, e.shootingMul));
        benchmark::DoNotOptimize(fmt("Largeur x%.2f  Risque x%.2f", e.widthMul, e.riskMul));
    }
    state.counters["candidates"] = (double)candidates;
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_RolePlanMarkingFrameWork)->Unit(benchmark::kMicrosecond);

void BM_RolePlanMarkingDrawn(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    g_rolePlayerTab = 1;
    g_roleSlot = 5;
    g_roleInstr = 10;
    state.counters["screen_left"] = drawnFrames(state, SCR_TACTICS, screenTactics);
    g_rolePlayerTab = 0;
    g_roleInstr = 0;
}
BENCHMARK(BM_RolePlanMarkingDrawn)->Unit(benchmark::kMicrosecond);

// The kits screen's own work: whether the season allows a change, and every
// row's value (the colours' names from the nearest palette colour).
void BM_KitsFrameWork(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    openKits();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kitsEditable());
        for (const Kit& k : g_kitEd) {
            for (int32_t c : {k.shirt, k.second, k.shorts, k.socks})
                benchmark::DoNotOptimize("< " + i18n::text(colorName((uint32_t)c)) + " >");
            const int pattern = std::clamp((int)k.pattern, 0, NUM_KIT_PATTERNS - 1);
            benchmark::DoNotOptimize(i18n::text(KIT_PATTERN_NAMES[pattern]));
        }
    }
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_KitsFrameWork)->Unit(benchmark::kMicrosecond);

void BM_KitsDrawn(benchmark::State& state) {
    MidSeason season{SQUAD_CLUB};
    openKits();
    state.counters["screen_left"] = drawnFrames(state, SCR_KITS, screenKits);
}
BENCHMARK(BM_KitsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
