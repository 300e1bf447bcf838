// The honours history and the competition archive of a club career on the
// real world whose archive holds ten seasons of every competition of the
// season (about 25,000 lines, with the all-time scorers of every family):
// whole frames drawn into a headless 640x360 canvas (aim: each under 1 ms of
// the screens' own work besides drawing; the drawn frame holds both), and the
// archive's index made again.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "career/save/fixed_text.h"

namespace {

constexpr int SEASONS = 10;

// The career with its archive: SEASONS lines of every competition that has
// stages, and per family up to 25 all-time lines.
struct ArchivedCareer {
    KeptGlobals kept;
    ArchivedCareer() {
        freshWorldCareer();
        Career& c = g_career;
        const std::vector<Competition>& comps = c.season.competitions;
        for (int s = 0; s < SEASONS; ++s)
            for (const Competition& comp : comps) {
                if (comp.stages.empty()) continue;
                CompArchRec r;
                setText(r.family, compFamily(comp.name));
                r.year = (int16_t)(2017 + s);
                r.winner = comp.stages[0].groups.empty() || comp.stages[0].groups[0].empty()
                               ? -1
                               : comp.stages[0].groups[0][s % comp.stages[0].groups[0].size()];
                r.finalist = c.userTeam;
                setText(r.topScorer, "Buteur");
                r.topScorerGoals = (int16_t)(10 + s);
                c.compArchive.push_back(r);
                if (s == 0)
                    for (int k = 0; k < 25; ++k) {
                        CompAllTime l;
                        std::memcpy(l.family, r.family, sizeof l.family);
                        setText(l.name, "Joueur");
                        l.goals = (int16_t)(k % 7);
                        l.assists = (int16_t)(k % 5);
                        l.team = c.userTeam;
                        c.compAllTime.push_back(l);
                    }
            }
        resetHub();
        g_needAdvance = false;
    }
};

template <class Prepare>
void archivedFrames(benchmark::State& state, int screen, void (*run)(), Prepare prepare) {
    ArchivedCareer career;
    prepare();
    drawnFrames(state, screen, run);
    state.counters["records"] = (double)g_career.compArchive.size();
    state.counters["families"] = (double)archiveIndex().order.size();
}

void BM_HistoryLigue1(benchmark::State& state) {
    archivedFrames(state, SCR_HISTORY, screenHistory, [] {
        g_histTab = 0;
        g_histLW = ListW{};
    });
}
BENCHMARK(BM_HistoryLigue1)->Unit(benchmark::kMicrosecond);

// A Spanish club: the foreign layout reads the archive.
void BM_HistoryForeign(benchmark::State& state) {
    archivedFrames(state, SCR_HISTORY, screenHistory, [] {
        for (const Pyramid& p : g_career.pyramids)
            if (p.key == "ESP" && !p.pools.empty() && !p.pools[0].teams.empty()) g_career.userTeam = p.pools[0].teams[0];
        g_career.season.controlledTeams = {g_career.userTeam};
        g_histFamily = 0;
        g_histLW = ListW{};
    });
}
BENCHMARK(BM_HistoryForeign)->Unit(benchmark::kMicrosecond);

void BM_ArchiveSeasons(benchmark::State& state) {
    archivedFrames(state, SCR_COMP_ARCH, screenCompArch, [] {
        g_caSel = 0;
        g_caMode = 0;
        g_caLW = g_caLW2 = ListW{};
    });
}
BENCHMARK(BM_ArchiveSeasons)->Unit(benchmark::kMicrosecond);

void BM_ArchiveScorers(benchmark::State& state) {
    archivedFrames(state, SCR_COMP_ARCH, screenCompArch, [] {
        g_caSel = 0;
        g_caMode = 1;
        g_caLW = g_caLW2 = ListW{};
    });
}
BENCHMARK(BM_ArchiveScorers)->Unit(benchmark::kMicrosecond);

// The index made again, as after a season change or a load.
void BM_ArchiveIndexRebuilt(benchmark::State& state) {
    ArchivedCareer career;
    for (auto _ : state) {
        resetHub();
        benchmark::DoNotOptimize(archiveIndex().order.size());
    }
    state.counters["records"] = (double)g_career.compArchive.size();
}
BENCHMARK(BM_ArchiveIndexRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
