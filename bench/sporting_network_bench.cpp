// The sporting-director hub's partner-club page on the real world: a
// sporting-director career at the first French top club with twelve partner
// clubs. What a frame of the page works out besides drawing (its text, each
// partner named through the world; aim: under 1 ms), then the whole frame
// drawn into a headless canvas, for reference.
#include <benchmark/benchmark.h>

#include <string>

#include "app/career_screens/sporting_hub.h"
#include "app/career_screens/sporting_network_pages.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/sporting_start.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "tests/support/world_season.h"

namespace {

constexpr int PARTNERS_PAGE = 19;

// The career, with the first twelve other clubs of the user's nation as
// partners.
struct PartnerDesk {
    KeptGlobals kept;

    PartnerDesk() {
        startSportingBenchCareer();
        const int user = g_career.userTeam;
        for (int c = 0; c < (int)g_world.teams.size() && g_career.sporting.partners.size() < 12; ++c)
            if (c != user && g_world.teams[c].nation == g_world.teams[user].nation)
                g_career.sporting.partners.push_back(SportingPartner{c, 1, 2026});
        openSportingHub();
        g_sdPage = PARTNERS_PAGE;
    }
};

void BM_SportingPartnersOwnWork(benchmark::State& state) {
    PartnerDesk desk;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = sdPartnersText().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["partners"] = (double)g_career.sporting.partners.size();
}
BENCHMARK(BM_SportingPartnersOwnWork)->Unit(benchmark::kMicrosecond);

void BM_SportingPartnersFrameDrawn(benchmark::State& state) {
    PartnerDesk desk;
    const int left = drawnFrames(state, SCR_SPORTING, [] {
        sdFrameBegin();
        sdPageRun(PARTNERS_PAGE);
    });
    if (left != SCR_SPORTING) state.SkipWithError("the partner-club page left the hub");
}
BENCHMARK(BM_SportingPartnersFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
