// The season-end page on the real world once a French club career's first
// season is over, with 2,000 news lines: what each tab works out for a frame
// besides drawing (aim under 1 ms), and each tab's whole frame drawn into a
// headless canvas for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/season_lines.h"
#include "app/shell.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "competition/season.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* TAB_NAMES[4] = {"honours", "review", "places", "club"};

// The first season played out, every edition of the awards seen, 2,000 news lines.
struct SeasonOver {
    KeptGlobals kept;
    SeasonOver() {
        freshWorldCareer();
        g_career.season.advance(true);
        g_career.prepareSeasonAwards();
        for (SeasonAwards& edition : g_career.seasonAwards) edition.shown = 1;
        for (BallonEdition& edition : g_career.ballonEditions) edition.shown = true;
        std::vector<std::string>& news = g_career.season.news;
        for (int i = (int)news.size(); i < 2000; ++i)
            news.push_back(i % 3 ? fmt("[Réserve] Coupe district : Réserve %d 2 - 1 Club %d (victoire)", i, i)
                                 : fmt("Journée %d : Olympique de Ville %d 2 - 1 Stade de Ville %d", i / 10, i, i + 1));
        ++g_lvlStampCounter;
    }
    ~SeasonOver() { ++g_lvlStampCounter; }
};

// What a frame of each tab works out besides drawing: the whole-club tab and
// the review the keys of what they keep, the places tab the preview kept; the
// honours tab only draws.
void BM_SeasonEndTabWork(benchmark::State& state) {
    SeasonOver season;
    const int tab = (int)state.range(0);
    const int user = g_career.userTeam;
    const std::vector<std::string>& news = g_career.season.news;
    std::vector<ReviewRow> rows = reviewRows(news, g_world.teams[user].name);
    for (auto _ : state) {
        if (tab == 3) {
            benchmark::DoNotOptimize(std::make_tuple(g_career.year, user, g_career.season.competitions.size(),
                                                     g_career.season.date, (int)g_career.season.finished));
        } else if (tab == 1) {
            benchmark::DoNotOptimize(std::string(news.back()));   // the key the kept rows are checked by
        }
        benchmark::DoNotOptimize(g_career.selectedCountryName());
        benchmark::DoNotOptimize(g_career.selectedCountryCode());
        benchmark::DoNotOptimize(g_career.prepareSeasonAwards());
        benchmark::DoNotOptimize(g_career.teamLevelName(user));
    }
    state.SetLabel(TAB_NAMES[tab]);
    state.counters["news"] = (double)news.size();
    state.counters["rows"] = (double)rows.size();
}
BENCHMARK(BM_SeasonEndTabWork)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The whole-club tab's lines made again, as when the season moves on.
void BM_ClubTabRebuild(benchmark::State& state) {
    SeasonOver season;
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (int side : clubFamily(g_career.userTeam)) lines += seasonResults(side).size();
    }
    state.counters["lines"] = (double)lines;
}
BENCHMARK(BM_ClubTabRebuild)->Unit(benchmark::kMicrosecond);

// The review's rows made again, as when the news or the language changes.
void BM_SeasonReviewRebuild(benchmark::State& state) {
    SeasonOver season;
    const std::string club = g_world.teams[g_career.userTeam].name;
    size_t rows = 0;
    for (auto _ : state) rows = reviewRows(g_career.season.news, club).size();
    state.counters["rows"] = (double)rows;
}
BENCHMARK(BM_SeasonReviewRebuild)->Unit(benchmark::kMicrosecond);

// Each tab's whole frame drawn into a headless 640x360 canvas.
void BM_SeasonEndTabDrawn(benchmark::State& state) {
    SeasonOver season;
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(640, 360, "season end");
    const int screen = g_screen;
    seTab = (int)state.range(0);
    int left = -1;
    for (auto _ : state) {
        BeginDrawing();
        g_screen = SCR_SEASON_END;
        screenSeasonEnd();
        EndDrawing();
        left = g_screen;
    }
    g_screen = screen;
    seTab = 0;
    resetPlacesPreview();
    CloseWindow();
    state.SetLabel(TAB_NAMES[state.range(0)]);
    state.counters["screen_left"] = left;   // 14: every frame stayed on the page
}
BENCHMARK(BM_SeasonEndTabDrawn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
