// The inbox, the draw ceremony and the cup-final clipping on the real world
// in the middle of a French club career: each screen's own work per frame
// (the inbox with 2,000 news lines and 20,000 read marks, a knock-out draw of
// 128 ties, the clipping's scan of the season's competitions and its layout),
// and whole frames drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/media/cup_news.h"
#include "app/media/draw_ceremony.h"
#include "app/media/media.h"
#include "app/media/news_inbox.h"
#include "app/screens.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "competition/competition.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// 2,000 news lines of every kind, and 20,000 read marks of which one line in
// three is among them.
void fillInbox() {
    const char* const kinds[] = {"Presse : %s s'impose (%d)", "[U19] %s bat son voisin (%d)",
                                 "%s rejoint le club (%d)",    "Prime de victoire : %d k EUR pour %s",
                                 "Objectif atteint par %s (%d)", "%s est blessé pour %d semaines",
                                 "Le centre de formation de %s accueille %d jeunes"};
    std::vector<std::string>& news = g_career.season.news;
    news.clear();
    const std::string club = g_world.teams[g_career.userTeam].name;
    for (int i = 0; i < 2000; ++i) {
        const int k = i % 7;
        news.push_back(k == 3 ? fmt(kinds[k], i, club.c_str()) : fmt(kinds[k], (i % 5 ? "Brest" : club.c_str()), i));
    }
    std::vector<std::string>& read = g_career.newsRead;
    read.clear();
    for (int i = 0; i < 20000; ++i) read.push_back(i % 30 == 0 && i / 10 < 2000 ? news[i / 10] : fmt("Ancien message %d", i));
    forgetNewsIndex();
    g_newsFilter = 1;
    g_newsLW = ListW{};
    g_newsOpen = -1;
}

// A cup of the season whose only stage holds 128 ties between the world's
// clubs, the user's among them; its index.
int addBigDraw() {
    Competition cup;
    cup.name = "Coupe du banc d'essai";
    cup.kind = 2;
    cup.format = 1;
    std::vector<Pairing> pairs;
    int team = 0;
    for (int i = 0; i < 128; ++i) {
        while (team == g_career.userTeam || g_world.teams[team].kind != 1) ++team;
        const int a = team++;
        while (team == g_career.userTeam || g_world.teams[team].kind != 1) ++team;
        const int b = team++;
        pairs.push_back({i == 77 ? g_career.userTeam : a, b});
    }
    cup.addKOStage(pairs, 1, 30.0, "1er tour", false);
    g_career.season.competitions.push_back(cup);
    return (int)g_career.season.competitions.size() - 1;
}

// The national cup made finished, won by a French club that is not the
// user's; its index, -1 when the season has none.
int finishNationalCup() {
    std::vector<Competition>& comps = g_career.season.competitions;
    for (int i = 0; i < (int)comps.size(); ++i) {
        Competition& c = comps[i];
        if (c.kind != 2 || c.name.find(" - ") != std::string::npos || c.matches.empty()) continue;
        const MatchRes& m = c.matches.back();
        const int winner = m.home >= 0 && m.home != g_career.userTeam ? m.home : m.away;
        if (winner < 0 || g_world.teams[winner].nation != g_world.teams[g_career.userTeam].nation) continue;
        c.finished = true;
        c.winner = winner;
        return i;
    }
    return -1;
}

}  // namespace

static void BM_InboxOwnWork(benchmark::State& state) {
    MidSeason mid;
    fillInbox();
    for (auto _ : state) {
        const std::vector<int> shown = newsShown(g_newsFilter);
        int unread = newsUnread();
        for (size_t r = 0; r < 12 && r < shown.size(); ++r) unread += newsIsRead(g_career.season.news[shown[r]]);
        const NewsCard card = newsCard(284, 268, g_career.season.news[shown.front()]);
        benchmark::DoNotOptimize(unread);
        benchmark::DoNotOptimize(card.body.data());
    }
    state.counters["listed"] = (double)newsShown(g_newsFilter).size();
}
BENCHMARK(BM_InboxOwnWork)->Unit(benchmark::kMicrosecond);

static void BM_InboxFrame(benchmark::State& state) {
    MidSeason mid;
    fillInbox();
    const int left = drawnFrames(state, SCR_NEWS, [] {
        IN = MenuInput{};
        screenNews();
    });
    if (left != SCR_NEWS) state.SkipWithError("the inbox was left");
}
BENCHMARK(BM_InboxFrame)->Unit(benchmark::kMicrosecond);

static void BM_DrawOwnWork128Ties(benchmark::State& state) {
    MidSeason mid;
    const int cup = addBigDraw();
    const Stage& stage = g_career.season.competitions[cup].stages[0];
    for (auto _ : state) {
        const KnockoutReveal r = knockoutReveal(stage, cup, 0, g_career.year);
        benchmark::DoNotOptimize(tiesDrawn(r, 5.0f));
        benchmark::DoNotOptimize(tieVenue(stage, stage.ties[r.order[0]], g_career.season.competitions[cup]));
    }
}
BENCHMARK(BM_DrawOwnWork128Ties)->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame128Ties(benchmark::State& state) {
    MidSeason mid;
    const int cup = addBigDraw();
    g_drawQueue = {{cup, 0}};
    g_drawAck = true;
    const int left = drawnFrames(state, SCR_DRAW, [] {
        IN = MenuInput{};
        g_drawT = 10.9f;   // the rest of the table filling in
        screenDraw(1.0f / 60);
    });
    g_drawQueue.clear();
    if (left != SCR_DRAW) state.SkipWithError("the ceremony was left");
}
BENCHMARK(BM_DrawFrame128Ties)->Unit(benchmark::kMicrosecond);

static void BM_ClippingOwnWork(benchmark::State& state) {
    MidSeason mid;
    const int cup = finishNationalCup();
    if (cup < 0) {
        state.SkipWithError("no national cup");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cupNewsPending());
        const CupClipping k = cupClipping(cup);
        benchmark::DoNotOptimize(k.lines.data());
    }
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_ClippingOwnWork)->Unit(benchmark::kMicrosecond);

static void BM_ClippingFrame(benchmark::State& state) {
    MidSeason mid;
    const int cup = finishNationalCup();
    if (cup < 0) {
        state.SkipWithError("no national cup");
        return;
    }
    g_cupNewsComp = cup;
    const int left = drawnFrames(state, SCR_CUP_NEWS, [] {
        IN = MenuInput{};
        screenCupNews();
    });
    g_cupNewsComp = -1;
    if (left != SCR_CUP_NEWS) state.SkipWithError("the clipping was left");
}
BENCHMARK(BM_ClippingFrame)->Unit(benchmark::kMicrosecond);
