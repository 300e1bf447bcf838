// The competitions browser, the competition view and the fixtures on the real
// world in December of a Ligue 1 club career's first season (about 300,000
// fixtures): whole frames of "Mes compétitions", "Autres pays", the Ligue 1
// table and the fixtures drawn into a headless 640x360 canvas (aim: each
// under 1 ms of the screens' own work besides drawing; the drawn frame holds
// both), and the scorers' lists of a finished Ligue 1 made again.
#include <benchmark/benchmark.h>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/openers.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "competition/events.h"
#include "competition/simulation.h"

namespace {

// A screen's frames drawn into a headless canvas, after `prepare`.
template <class Prepare>
void midSeasonFrames(benchmark::State& state, int screen, void (*run)(), Prepare prepare) {
    MidSeason season;
    prepare();
    drawnFrames(state, screen, run);
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}

void BM_BrowserMine(benchmark::State& state) {
    midSeasonFrames(state, SCR_COMPS, screenComps, [] {
        g_compsCat = 0;
        g_compsLW = ListW{};
    });
    state.counters["rows"] = (double)g_compsRows.size();
}
BENCHMARK(BM_BrowserMine)->Unit(benchmark::kMicrosecond);

// "Autres pays", every top division of the UEFA countries.
void BM_BrowserOtherCountries(benchmark::State& state) {
    midSeasonFrames(state, SCR_COMPS, screenComps, [] {
        g_compsCat = 4;
        g_compsSel = CompsSelectors{};
        g_compsLW = ListW{};
    });
    state.counters["rows"] = (double)g_compsRows.size();
}
BENCHMARK(BM_BrowserOtherCountries)->Unit(benchmark::kMicrosecond);

void BM_Ligue1Table(benchmark::State& state) {
    midSeasonFrames(state, SCR_COMP_VIEW, screenCompView, [] { openCompView(userLeague(), -1, -1); });
}
BENCHMARK(BM_Ligue1Table)->Unit(benchmark::kMicrosecond);

void BM_Fixtures(benchmark::State& state) {
    midSeasonFrames(state, SCR_FIXTURES, screenFixtures, [] { g_fixLW = ListW{}; });
}
BENCHMARK(BM_Fixtures)->Unit(benchmark::kMicrosecond);

// The scorers and assisters of Ligue 1 made again once every match is played.
void BM_ScorersRebuiltFinishedLigue1(benchmark::State& state) {
    MidSeason season;
    const int league = userLeague();
    Competition& c = g_career.season.competitions[league];
    for (int m = 0; m < (int)c.matches.size(); ++m)
        if (!c.matches[m].played) {
            simulateMatch(c.matches[m], &c);
            genMatchEvents(c, m);
        }
    for (auto _ : state) {
        resetHub();  // a new career: the cache is made again
        benchmark::DoNotOptimize(compScorers(league, 0));
    }
    state.counters["events"] = (double)c.events.size();
    state.counters["scorers"] = (double)compScorers(league, 0).size();
}
BENCHMARK(BM_ScorersRebuiltFinishedLigue1)->Unit(benchmark::kMicrosecond);

}  // namespace
