// The television screens of a televised career match on the real world in
// the middle of a club career: every advertising spot drawn whole (a spot's
// own work is its drawing: it keeps nothing and reads only the two teams),
// the compositions page and the full-time studio, their own work and drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_people.h"
#include "app/media/tv_screens.h"
#include "app/screens.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "match/match.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

// The user's club at home to the next club, on the first friendly channel.
void televisedSetup() {
    g_setup = MatchSetup();
    g_setup.home = g_career.userTeam;
    g_setup.away = g_career.userTeam + 1;
    g_setup.televised = true;
    setFriendlyTv(0);
}

// Forty events of every kind, spread over the match.
void fillEvents(Match& m) {
    static const MatchEventKind KINDS[5] = {MatchEventKind::Goal, MatchEventKind::Yellow, MatchEventKind::Red,
                                            MatchEventKind::OwnGoal, MatchEventKind::Injury};
    m.events.clear();
    for (int i = 0; i < 40; ++i) {
        MatchEvent e;
        e.kind = KINDS[i % 5];
        e.minute = (float)(i * 2);
        e.player = "Joueur " + std::to_string(i % 7);
        m.events.push_back(e);
    }
    m.score[0] = 5, m.score[1] = 3;
    m.possessionTime[0] = 1500, m.possessionTime[1] = 1200;
}

}  // namespace

// One drawn frame of spot range(0) two seconds in, break overlays included.
static void BM_TvAdSpotFrame(benchmark::State& state) {
    MidSeason mid;
    televisedSetup();
    const int spot = (int)state.range(0);
    const int left = drawnFrames(state, SCR_TV_ADS, [spot] {
        IN = MenuInput{};
        g_adsSpots[0] = g_adsSpots[1] = g_adsSpots[2] = spot;
        g_adsCount = 3;
        g_adsIdx = 0;
        g_adsT = 2.0f;
        g_adsNext = SCR_TV_INTRO;
        screenTvAdsStep(0);
    });
    if (left != SCR_TV_ADS) state.SkipWithError("the break was left");
}
BENCHMARK(BM_TvAdSpotFrame)->DenseRange(0, NUM_BUILTIN_ADS - 1)->Unit(benchmark::kMicrosecond);

// The compositions page's own work: both line-ups chosen, the team facts,
// the info line, the players to watch (what the page computes every frame).
static void BM_TvCompositionsOwnWork(benchmark::State& state) {
    MidSeason mid;
    televisedSetup();
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const int team = side ? g_setup.away : g_setup.home;
            const std::vector<int> lineup = g_world.pickLineup(team, g_world.teams[team].formation, careerRules());
            benchmark::DoNotOptimize(lineup.data());
            benchmark::DoNotOptimize(tvTeamFacts(team).data());
            benchmark::DoNotOptimize(starOf(team).data());
        }
        benchmark::DoNotOptimize(tvInfoLine(g_setup).data());
    }
}
BENCHMARK(BM_TvCompositionsOwnWork)->Unit(benchmark::kMicrosecond);

// One drawn frame of the compositions page, every player in place.
static void BM_TvCompositionsFrame(benchmark::State& state) {
    MidSeason mid;
    televisedSetup();
    const int left = drawnFrames(state, SCR_TV_INTRO, [] {
        IN = MenuInput{};
        g_tvOpenPhase = 3;
        g_tvIntroPhase = 1;
        g_tvIntroPt = 3.0f;
        screenTvIntro(1.0f / 60);
    });
    if (left != SCR_TV_INTRO) state.SkipWithError("the introduction was left");
}
BENCHMARK(BM_TvCompositionsFrame)->Unit(benchmark::kMicrosecond);

// The studio's script after the match: a running match with 40 events.
static void BM_TvStudioScriptOwnWork(benchmark::State& state) {
    MidSeason mid;
    televisedSetup();
    if (!newMatch(g_setup)) {
        state.SkipWithError("no match");
        return;
    }
    fillEvents(*g_match);
    for (auto _ : state) {
        StudioFacts facts;
        facts.homeStar = starOf(g_setup.home);
        facts.awayStar = starOf(g_setup.away);
        const std::vector<std::string> lines = studioScript(2, g_setup, g_tv, facts, g_match);
        benchmark::DoNotOptimize(lines.data());
    }
    releaseMatch();
}
BENCHMARK(BM_TvStudioScriptOwnWork)->Unit(benchmark::kMicrosecond);

// One drawn frame of the full-time studio over the same match.
static void BM_TvStudioFrame(benchmark::State& state) {
    MidSeason mid;
    televisedSetup();
    if (!newMatch(g_setup)) {
        state.SkipWithError("no match");
        return;
    }
    fillEvents(*g_match);
    const int left = drawnFrames(state, SCR_STUDIO, [] {
        IN = MenuInput{};
        g_studioPhase = 2;
        g_studioT = 99;
        screenStudio(1.0f / 60);
    });
    releaseMatch();
    if (left != SCR_STUDIO) state.SkipWithError("the studio was left");
}
BENCHMARK(BM_TvStudioFrame)->Unit(benchmark::kMicrosecond);
