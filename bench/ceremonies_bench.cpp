// The award ceremonies at their busiest frame, on the real world in the
// middle of a club career's first season: the league awards' podium page and
// the best-player podium, both revealed, with confetti, fireworks and the
// excited audience. What the frame works out besides drawing (the user's
// league and its podium, the laureates' looks, the texts), aim under 1 ms;
// each whole frame drawn into a headless canvas, aim under 3 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/ceremony_stage.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The user's league ended in its table's order, one edition of each award
// from its first three clubs, every distinction awarded.
void stageCeremonies() {
    int pyramid = -1, pool = -1, group = -1;
    g_career.tierOfTeam(g_career.userTeam, &pyramid, &pool, &group);
    Competition& league = g_career.season.competitions[g_career.pyramids[pyramid].pools[pool].leagueComps[group]];
    league.finalOrder = g_career.pyramids[pyramid].pools[pool].groups[group];
    SeasonAwards awards;
    awards.year = g_career.year;
    std::snprintf(awards.league, sizeof awards.league, "%s", league.name.c_str());
    BallonEdition ballon;
    ballon.year = g_career.year;
    ballon.menCount = ballon.womenCount = 3;
    for (int i = 0; i < 6; ++i) {
        const int team = league.finalOrder[i % 3];
        g_world.ensureSquad(team);
        const Player& p = g_world.teams[team].squad[i];
        BallonNominee n;
        std::snprintf(n.name, sizeof n.name, "%s", p.name.c_str());
        n.team = team;
        n.playerId = p.id;
        n.goals = 20 - i;
        n.assists = 5 + i;
        n.matches = 30;
        awards.awarded[i] = 1;
        awards.winners[i] = n;
        if (i < 3) ballon.men[i] = ballon.women[i] = n;
    }
    g_career.seasonAwards = {awards};
    g_career.ballonEditions = {ballon};
    g_awardReplay = false;
    g_awardEdition = 0;
    g_ballonReplay = false;
    g_ballonEdition = 0;
    g_ballonGender = 0;
}

// What both podium frames work out besides drawing.
void BM_CeremonyFrameWork(benchmark::State& state) {
    MidSeason season;
    stageCeremonies();
    const SeasonAwards& awards = g_career.seasonAwards[0];
    const BallonEdition& ballon = g_career.ballonEditions[0];
    size_t places = 0;
    for (auto _ : state) {
        std::string league;
        const std::vector<int> podium = seasonAwardsPodium(league);
        places = podium.size();
        benchmark::DoNotOptimize(fitText(awards.league, 570, 10));
        benchmark::DoNotOptimize(fmt("Saison %d / %d  -  Distinction %d sur %d", awards.year, awards.year + 1, 7, 7));
        benchmark::DoNotOptimize(fitText(league, 220, 10));
        for (int k = 0; k < (int)podium.size(); ++k)
            benchmark::DoNotOptimize(fitText(g_world.teams[podium[k]].name, k == 0 ? 190 : 150, 10));
        for (int k = 0; k < 3; ++k) {
            const BallonNominee& n = ballon.men[k];
            benchmark::DoNotOptimize(laureateLooks(n.team, n.playerId));
            benchmark::DoNotOptimize(fitText(n.name, k == 0 ? 200 : 150, 10));
        }
        benchmark::DoNotOptimize(fitText(ballon.men[0].name, 220, 20));
        benchmark::DoNotOptimize(fmt("%d buts  /  %d passes  /  %d matchs", ballon.men[0].goals,
                                     ballon.men[0].assists, ballon.men[0].matches));
    }
    state.counters["podium"] = (double)places;
}
BENCHMARK(BM_CeremonyFrameWork)->Unit(benchmark::kMicrosecond);

// The league awards' podium page, revealed.
void BM_SeasonAwardsPodiumDrawn(benchmark::State& state) {
    MidSeason season;
    stageCeremonies();
    const int left = drawnFrames(state, SCR_SEASON_AWARDS, [] {
        g_awardPage = 6;
        g_awardTime = 2;
        screenSeasonAwards();
    });
    state.counters["page"] = g_awardPage;   // 6: the podium page existed
    state.counters["screen_left"] = left;
}
BENCHMARK(BM_SeasonAwardsPodiumDrawn)->Unit(benchmark::kMicrosecond);

// The best-player podium, revealed.
void BM_BallonPodiumDrawn(benchmark::State& state) {
    MidSeason season;
    stageCeremonies();
    const int left = drawnFrames(state, SCR_BALLON, [] {
        g_ballonTime = 5;
        screenBallon();
    });
    state.counters["screen_left"] = left;
}
BENCHMARK(BM_BallonPodiumDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
