// The club card of Paris Saint-Germain on the real world in the middle of the
// first season of a career of that club. What each page works out in a frame
// besides drawing (the information rows and pages; the honours grouped from
// their cache; the archive's merged scorers; the calendar's competitions,
// scores and dates of the visible rows from its kept list), aim under 1 ms
// each; the calendar list's rebuild for a new team; and each whole frame
// drawn into a headless canvas, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_card.h"
#include "app/openers.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "world/world.h"

namespace {

constexpr const char* CARD_CLUB = "Paris Saint-Germain";
constexpr int CARD_VISIBLE_ROWS = 15;

struct CardSeason {
    MidSeason season{CARD_CLUB};
    int club = g_career.userTeam;
    CardSeason() { openFiche(club, SCR_HUB); }
};

void BM_ClubCardHeaderWork(benchmark::State& state) {
    CardSeason card;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ficheInfoRows(card.club));
        benchmark::DoNotOptimize(fichePages(card.club));
    }
}
BENCHMARK(BM_ClubCardHeaderWork)->Unit(benchmark::kMicrosecond);

void BM_ClubCardHonoursWork(benchmark::State& state) {
    CardSeason card;
    for (auto _ : state) {
        const std::vector<std::string>& lines = ficheHonourLines(card.club);
        benchmark::DoNotOptimize(honourGroups(lines, HONOURS_ALL));
        benchmark::DoNotOptimize(honoursSummary(lines));
    }
}
BENCHMARK(BM_ClubCardHonoursWork)->Unit(benchmark::kMicrosecond);

void BM_ClubCardArchiveWork(benchmark::State& state) {
    CardSeason card;
    for (auto _ : state) {
        std::vector<ArchScorer> scorers = mergedScorers(card.club);
        std::sort(scorers.begin(), scorers.end(), [](const ArchScorer& a, const ArchScorer& b) { return a.goals > b.goals; });
        std::sort(scorers.begin(), scorers.end(),
                  [](const ArchScorer& a, const ArchScorer& b) { return a.assists > b.assists; });
        benchmark::DoNotOptimize(scorers);
        benchmark::DoNotOptimize(g_career.domesticCup(card.club));
    }
}
BENCHMARK(BM_ClubCardArchiveWork)->Unit(benchmark::kMicrosecond);

void BM_ClubCardCalendarWork(benchmark::State& state) {
    CardSeason card;
    for (auto _ : state) {
        const std::vector<FM>& fixtures = ficheFixtures(card.club);
        benchmark::DoNotOptimize(ficheCompetitions(card.club));
        for (int i = 0; i < (int)fixtures.size() && i < CARD_VISIBLE_ROWS; ++i) {
            benchmark::DoNotOptimize(dateOf(fixtures[i].date));
            benchmark::DoNotOptimize(ficheScore(card.club, fixtures[i].comp, fixtures[i].match));
        }
    }
    state.counters["fixtures"] = (double)ficheFixtures(card.club).size();
}
BENCHMARK(BM_ClubCardCalendarWork)->Unit(benchmark::kMicrosecond);

// The list made again at every call: two teams shown in turn.
void BM_ClubCardCalendarRebuild(benchmark::State& state) {
    CardSeason card;
    const int other = card.club + 1 < (int)g_world.teams.size() ? card.club + 1 : card.club - 1;
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ficheFixtures((flip = !flip) ? card.club : other).size());
    }
    state.counters["season_fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_ClubCardCalendarRebuild)->Unit(benchmark::kMillisecond);

void BM_ClubCardFrame(benchmark::State& state) {
    CardSeason card;
    const int page = (int)state.range(0);
    drawnFrames(state, SCR_FICHE, [&] {
        g_fichePage = page;
        screenFiche(1.0f / 60);
    });
}
BENCHMARK(BM_ClubCardFrame)->DenseRange(0, NUM_FICHE_PAGES - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
