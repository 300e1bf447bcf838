// What the career screens ask for every frame, on the real world in the
// middle of a club career's first season (every fixture of the season
// created, about 300,000): the user's fixtures from the kept lists and made
// again, the unread news count, and a rebuild of the short league labels.
// Aim: a screen's own work stays well under 1 ms a frame; newsUnread under
// 0.1 ms with 2,000 news and 20,000 read lines. Then the hub's frame there,
// with its next match pending and six menu categories: what it works out
// besides drawing (aim under 1 ms), and the whole frame drawn into a headless
// canvas (aim under 3 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/user_matches.h"
#include "app/media/team_form.h"
#include "app/shell.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "competition/season.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The hub's frame: both lists from what is kept.
void BM_UserMatchesCached(benchmark::State& state) {
    MidSeason season;
    size_t listed = userMatches(false).size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(userMatches(false));
        benchmark::DoNotOptimize(userMatches(true));
    }
    state.counters["fixtures"] = (double)MidSeason::fixtures();
    state.counters["listed"] = (double)listed;
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_UserMatchesCached)->Unit(benchmark::kMicrosecond);

// The first request after a career's start or load: every fixture looked at again.
void BM_UserMatchesRebuilt(benchmark::State& state) {
    MidSeason season;
    for (auto _ : state) {
        forgetUserMatches();
        benchmark::DoNotOptimize(userMatches(false));
    }
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_UserMatchesRebuilt)->Unit(benchmark::kMicrosecond);

// 2,000 news lines, every second one read, among 20,000 read lines: the
// frame's call, a line added to each list, and the count made afresh.
void fillNews() {
    g_career.season.news.clear();
    g_career.newsRead.clear();
    for (int i = 0; i < 2000; ++i)
        g_career.season.news.push_back(fmt("Journée %d : Olympique de Ville %d 2 - 1 Stade de Ville %d", i / 10, i, i + 1));
    for (int i = 0; i < 20000; ++i)
        g_career.newsRead.push_back(i % 10 == 0 && i / 5 < 2000
                                        ? g_career.season.news[i / 5]
                                        : fmt("Ancienne nouvelle %d de la saison passée, lue depuis longtemps", i));
}

void BM_NewsUnreadCached(benchmark::State& state) {
    MidSeason season;
    fillNews();
    for (auto _ : state) benchmark::DoNotOptimize(newsUnread());
    state.counters["unread"] = newsUnread();
}
BENCHMARK(BM_NewsUnreadCached)->Unit(benchmark::kMicrosecond);

void BM_NewsUnreadLineAdded(benchmark::State& state) {
    MidSeason season;
    fillNews();
    newsUnread();
    int i = 0;
    for (auto _ : state) {
        if (++i % 2) g_career.season.news.push_back(fmt("Nouvelle %d", i));
        else g_career.newsRead.push_back(fmt("Nouvelle %d", i - 1));
        benchmark::DoNotOptimize(newsUnread());
    }
}
BENCHMARK(BM_NewsUnreadLineAdded)->Unit(benchmark::kMicrosecond);

void BM_NewsUnreadRecount(benchmark::State& state) {
    MidSeason season;
    fillNews();
    const std::string first = g_career.season.news[0];
    int i = 0;
    for (auto _ : state) {
        g_career.season.news[0] = ++i % 2 ? "Autre première nouvelle" : first;   // the list changed in place
        benchmark::DoNotOptimize(newsUnread());
    }
}
BENCHMARK(BM_NewsUnreadRecount)->Unit(benchmark::kMicrosecond);

// The labels of every team made again, as after a return to the hub.
void BM_ShortLevelRebuild(benchmark::State& state) {
    MidSeason season;
    const int user = g_career.userTeam;
    for (auto _ : state) {
        ++g_lvlStampCounter;
        benchmark::DoNotOptimize(shortLevel(user));
    }
    state.counters["teams"] = (double)g_world.teams.size();
}
BENCHMARK(BM_ShortLevelRebuild)->Unit(benchmark::kMicrosecond);

// The hub at week 20 with its next match pending, 2,000 news lines and
// 20,000 read ones.
void pendNextMatch() {
    fillNews();
    FixtureRef next = ADVANCE_AWARD;
    while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
    g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)} : std::pair<int, int>{-1, -1};
    g_needAdvance = false;
}

// What the hub works out for a frame, drawing aside: the menu, the right-hand
// panel with the labels of its rows, the latest results, the objective line
// and both sides' form.
void BM_HubFrameWork(benchmark::State& state) {
    MidSeason season;
    pendNextMatch();
    const auto [c, m] = hubPending();
    const MatchRes fixture = g_career.season.competitions[c].matches[m];
    size_t categories = 0;
    for (auto _ : state) {
        const std::vector<HubCategory> menu = hubCategories();
        categories = menu.size();
        const HubPanel panel = hubRightPanel();
        for (int i = panel.first; i < (int)panel.table.size() && i < panel.first + 9; ++i)
            benchmark::DoNotOptimize(nameLvl(panel.table[i].team));
        for (int k = 0; k < (int)panel.matches.size() && k < 10; ++k)
            benchmark::DoNotOptimize(nameLvl(g_career.season.competitions[panel.comp].matches[panel.matches[k]].home));
        for (const auto& [k, r] : hubLatestResults()) benchmark::DoNotOptimize(hubResult(k, r));
        benchmark::DoNotOptimize(hubObjectiveLine());
        benchmark::DoNotOptimize(teamForm(fixture.home, 5));
        benchmark::DoNotOptimize(teamForm(fixture.away, 5));
        benchmark::DoNotOptimize(shortLevel(fixture.home));
        benchmark::DoNotOptimize(shortLevel(fixture.away));
    }
    state.counters["categories"] = (double)categories;
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_HubFrameWork)->Unit(benchmark::kMicrosecond);

// The whole hub frame drawn into a headless 640x360 canvas.
void BM_HubFrameDrawn(benchmark::State& state) {
    MidSeason season;
    pendNextMatch();
    for (BallonEdition& edition : g_career.ballonEditions) edition.shown = true;   // the ceremony seen
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(640, 360, "hub");
    const int screen = g_screen;
    int left = -1;
    for (auto _ : state) {
        BeginDrawing();
        g_screen = SCR_HUB;
        screenHub();
        EndDrawing();
        left = g_screen;
    }
    g_screen = screen;
    CloseWindow();
    state.counters["categories"] = (double)hubCategories().size();
    state.counters["screen_left"] = left;   // 6: every frame stayed on the hub
}
BENCHMARK(BM_HubFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
