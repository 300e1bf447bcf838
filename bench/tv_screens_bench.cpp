// The television screens of a televised career match on the real world in
// the middle of a club career: every advertising spot drawn whole (a spot's
// own work is its drawing: it keeps nothing and reads only the two teams).
#include <benchmark/benchmark.h>

#include "app/matchday/broadcast.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_screens.h"
#include "app/screens.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"

namespace {

// The user's club at home to the next club, on the first friendly channel.
void televisedSetup() {
    g_setup = MatchSetup();
    g_setup.home = g_career.userTeam;
    g_setup.away = g_career.userTeam + 1;
    g_setup.televised = true;
    setFriendlyTv(0);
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
