// The player card's first page, its positions page and the training screen on
// the real world in the middle of the first season of a career of Stade
// Brestois 29, the card on a first-team player with 20 history lines. What
// each frame works out besides drawing (the history lines and totals, birth,
// contract and ratings; the fifteen familiarities and the role aptitudes; the
// squad's averages and rows), aim under 1 ms each; and each whole frame drawn
// into a headless canvas, for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/club_screens/training.h"
#include "app/matchday/match_sheet.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "competition/condition.h"
#include "render/text.h"
#include "world/names.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* PLAYER_CARD_CLUB = "Stade Brestois 29";

// The card on the club's first player, given 20 seasons of history.
struct PlayerCardSeason {
    // Members are initialised in declaration order, so the season must stay above club: the user's
    // team is read only once the career exists.
    MidSeason season{PLAYER_CARD_CLUB};
    int club = g_career.userTeam;
    PlayerCardSeason() {
        Player& p = g_world.teams[club].squad[0];
        // Lines the simulated season may have left are dropped, so the count is exactly 20
        // whatever happened before.
        p.history.clear();
        for (int i = 0; i < 20; ++i) {
            PlayerSeason s;
            // The years run from 2006 to 2025, one line per season, in rising order.
            s.year = (int16_t)(2006 + i);
            s.team = club;
            s.apps = (int16_t)(20 + i);
            s.goals = (int16_t)(i % 7);
            // True for i = 0, 5, 10 and 15, so four of the twenty lines take the longer path that
            // appends the transfer note.
            s.closedByTransfer = i % 5 == 0;
            p.history.push_back(s);
        }
        // The card is chosen through these globals: team and squad index must point at the same
        // player whose history was just filled.
        g_plTeam = club;
        g_plIdx = 0;
        g_plBack = SCR_TRAINING;
        // A fresh list state makes each benchmark start from the same view, whatever an earlier
        // one left in it.
        g_plLW = ListW{};
    }
    // The player is looked up on each call instead of being kept as a pointer, which would dangle
    // if the squad vector moved its elements.
    Player& player() { return g_world.teams[club].squad[0]; }
};

void BM_PlayerCardFrameWork(benchmark::State& state) {
    PlayerCardSeason card;
    const Team& team = g_world.teams[card.club];
    const Player& p = card.player();
    for (auto _ : state) {
        int total = 0;
        for (const PlayerSeason& s : p.history) {
            // A season is shown by its two years: 2009 gives "2009-10", and the modulo turns 2099
            // into "2099-00".
            benchmark::DoNotOptimize(fmt("%d-%02d", (int)s.year, (s.year + 1) % 100));
            std::string club = g_world.teams[s.team].name;
            if (s.closedByTransfer) club += " (transféré)";
            benchmark::DoNotOptimize(club);
            // The sum mixes appearances, goals, assists and cards so that each field is read; it
            // is not a count of matches. Here the appearances alone add up to 590 and the goals to
            // 57.
            total += s.apps + s.goals + s.assists + s.yellowsOfSeason + s.redsOfSeason;
        }
        benchmark::DoNotOptimize(fmt("Total : %d matchs", total));
        int day = 0, month = 0, year = 0;
        std::string place;
        playerBirth(p, g_career.year, day, month, year, place, team.culture, team.department);
        benchmark::DoNotOptimize(fmt("%d %s %d", day, MONTHS_FR2[month], year));
        benchmark::DoNotOptimize(money(p.value()));
        benchmark::DoNotOptimize(money(playerWage(p)) + " / an");
        benchmark::DoNotOptimize(playerCond(card.club, p));
        // The ratings are added up so that one DoNotOptimize keeps all five calls; the sum itself
        // means nothing.
        benchmark::DoNotOptimize(p.drib() + p.head() + p.posi() + p.comp() + p.overall());
        benchmark::DoNotOptimize(talkAvailable(p.id));
        benchmark::DoNotOptimize(fitText(p.name, 490, 20));
    }
    state.counters["history_lines"] = (double)p.history.size();
}
BENCHMARK(BM_PlayerCardFrameWork)->Unit(benchmark::kMicrosecond);

void BM_PlayerPositionsFrameWork(benchmark::State& state) {
    PlayerCardSeason card;
    Player& p = card.player();
    for (auto _ : state) {
        // This runs in every iteration, so its cost is part of the figure, and it is why the
        // player is taken by non-const reference here.
        initPositions(p);
        for (int k = 0; k < NUM_DETAILED_POS; ++k) {
            const int f = positionFamiliarity(p, k);
            benchmark::DoNotOptimize(std::string(detailedPositionName(k)) + fmt(" %3d%% ", f) + familiarityName(f));
        }
        // The number of roles depends on the player's natural position, so this part of the work
        // varies with the player picked.
        for (int r = 0; r < tacticalRoleCount(p.naturalPos); ++r)
            benchmark::DoNotOptimize(fmt("%s : %d", tacticalRoleName(p.naturalPos, r), roleAptitude(p, p.naturalPos, r)));
    }
}
BENCHMARK(BM_PlayerPositionsFrameWork)->Unit(benchmark::kMicrosecond);

void BM_TrainingFrameWork(benchmark::State& state) {
    PlayerCardSeason card;
    const std::vector<Player>& squad = g_world.teams[card.club].squad;
    for (auto _ : state) {
        int cond = 0, morale = 0;
        for (const Player& p : squad) {
            // The averages go over the whole squad, while the rows below stop at 17, so a larger
            // squad costs more only in this loop.
            cond += playerCond(card.club, p);
            morale += p.morale;
        }
        // The division truncates and needs a squad that is not empty; the fixture already relies
        // on that when it takes squad[0].
        benchmark::DoNotOptimize(fmt("Condition moyenne : %d %%", cond / (int)squad.size()));
        // At most 17 rows are worked out, and a shorter squad simply ends the loop early.
        for (int i = 0; i < 17 && i < (int)squad.size(); ++i) {
            const Player& p = squad[i];
            benchmark::DoNotOptimize(p.overall() + p.drib() + p.head() + playerCond(card.club, p));
            benchmark::DoNotOptimize(fitText(p.name, 130, 10));
        }
        // The morale sum is not formatted as the condition is; it is passed here so that its
        // additions are not optimised away.
        benchmark::DoNotOptimize(morale);
    }
    state.counters["squad"] = (double)squad.size();
}
BENCHMARK(BM_TrainingFrameWork)->Unit(benchmark::kMicrosecond);

void BM_PlayerCardDrawn(benchmark::State& state) {
    PlayerCardSeason card;
    // The tab is a global that outlives a benchmark, so it is set here instead of relying on its
    // current value.
    g_rolePlayerTab = 0;
    // The counter holds the screen current after the last frame. A value other than SCR_PLAYER
    // means the card was left during the run and the time is not only its own.
    state.counters["screen_left"] = drawnFrames(state, SCR_PLAYER, screenPlayer);
}
BENCHMARK(BM_PlayerCardDrawn)->Unit(benchmark::kMicrosecond);

void BM_PlayerPositionsDrawn(benchmark::State& state) {
    PlayerCardSeason card;
    g_rolePlayerTab = 1;
    state.counters["screen_left"] = drawnFrames(state, SCR_PLAYER, screenPlayer);
    // The first tab is put back so that later benchmarks in the same process do not start on the
    // positions page.
    g_rolePlayerTab = 0;
}
BENCHMARK(BM_PlayerPositionsDrawn)->Unit(benchmark::kMicrosecond);

void BM_TrainingDrawn(benchmark::State& state) {
    PlayerCardSeason card;
    // The fixture sets up the card's globals too, but here only the season matters, as the frames
    // start on the training screen.
    state.counters["screen_left"] = drawnFrames(state, SCR_TRAINING, screenTraining);
}
BENCHMARK(BM_TrainingDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
