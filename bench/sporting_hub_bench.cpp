// The sporting-director career's hub on the real world: a director at the
// first French top club after five posts, with 40 trades and a full journal.
// What a frame of the dashboard and of the director's own pages (profile,
// career, offers, journal) works out besides drawing: the upkeep of the
// frame (the director automation's synchronisation with a post, the monthly
// offers without one) and the page's texts. Aim: under 1 ms each. Then the
// whole frames drawn into a headless canvas, for reference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub_screen.h"
#include "app/career_screens/sporting_own_pages.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/sporting_start.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "tests/support/world_season.h"
#include "world/world.h"

namespace {

struct SportingDesk {
    KeptGlobals kept;

    explicit SportingDesk(bool attached) {
        startSportingBenchCareer();
        SportingCareer& sc = g_career.sporting;
        for (int i = 0; i < 5; ++i) {
            SportingHistory h;
            h.club = g_career.userTeam;
            h.startYear = 2000 + 4 * i;
            h.endYear = h.startYear + 4;
            h.seasons = 4;
            sc.history.insert(sc.history.begin(), h);
        }
        for (int i = 0; i < 40; ++i) {
            SportingTrade t;
            std::snprintf(t.playerName, sizeof t.playerName, "Joueur %d", i);
            t.fee = 1000 + 37 * i;
            t.wagesPaid = 300 + i;
            t.saleFee = 900 + 55 * i;
            sc.trades.push_back(t);
        }
        for (int i = 0; i < SPORTING_MAX_JOURNAL; ++i)
            sportingJournal(g_career, 1, "Victoire 2-1 contre un adversaire direct du championnat, " + std::to_string(i));
        if (!attached) sportingLeave(g_career, 0, "Démission immédiate.");
        sportingJobs(g_career);
        openSportingHub();
        g_needAdvance = false;
    }
};

// Page 0, 1, 16, 17, 18: the frame's upkeep, then the page's texts.
size_t hubOwnWork(int page) {
    Career& career = g_career;
    if (career.sporting.attached)
        career.directorSync();
    else
        sportingJobs(career);
    switch (page) {
        case 0: return sdDashboardText().size();
        case 1: return sdProfileText().size();
        case 16: return sdCareerText().size();
        case 17: {
            sportingJobs(career);
            size_t bytes = 0;
            const std::vector<SportingJob>& jobs = career.sporting.jobs;
            for (int i = 0; i < 8 && i < (int)jobs.size(); ++i) bytes += sdJobLabel(jobs[i]).size();
            if (!jobs.empty()) bytes += career.teamLevelName(jobs[0].club).size();
            return bytes;
        }
        default: return sdCalendarText().size();
    }
}

void BM_SportingHubOwnWork(benchmark::State& state) {
    const int page = (int)state.range(0);
    SportingDesk desk(state.range(1) != 0);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = hubOwnWork(page);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["offers"] = (double)g_career.sporting.jobs.size();
    state.counters["journal"] = (double)g_career.sporting.journal.size();
}
BENCHMARK(BM_SportingHubOwnWork)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({16, 1})
    ->Args({17, 1})
    ->Args({17, 0})
    ->Args({18, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_SportingHubFrameDrawn(benchmark::State& state) {
    SportingDesk desk(state.range(1) != 0);
    g_sdPage = (int)state.range(0);
    const int left = drawnFrames(state, SCR_SPORTING, screenSporting);
    if (left != SCR_SPORTING) state.SkipWithError("the hub left its screen");
}
BENCHMARK(BM_SportingHubFrameDrawn)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({16, 1})
    ->Args({17, 0})
    ->Args({18, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
