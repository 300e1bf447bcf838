// The press conference and the media invitation on the real world in the
// middle of a French club career: each screen's own work per frame (the
// question's choice with the user's form, the league place), whole frames
// drawn, and a team's form from the kept index, as it stands and right after
// a result came in. Aim: each screen's own work under 1 ms besides drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "app/career_screens/hub.h"
#include "app/media/media.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "app/media/team_form.h"
#include "app/media/tv_people.h"
#include "app/screens.h"
#include "app/shell.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "competition/competition.h"
#include "competition/season.h"
#include "world/world.h"

namespace {

// The user's next fixture, made the pending one.
std::pair<int, int> nextFixture() {
    FixtureRef next = ADVANCE_AWARD;
    while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
    if (next < 0) return {-1, -1};
    g_pending = {fixtureCompetition(next), fixtureMatch(next)};
    g_needAdvance = false;
    return g_pending;
}

void BM_PressOwnWork(benchmark::State& state) {
    MidSeason mid;
    const auto [c, m] = nextFixture();
    if (c < 0) {
        state.SkipWithError("no fixture");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(pressQuestion(c, m));
    state.counters["fixtures"] = (double)MidSeason::fixtures();
}
BENCHMARK(BM_PressOwnWork)->Unit(benchmark::kMicrosecond);

void BM_PressFrame(benchmark::State& state) {
    MidSeason mid;
    const auto [c, m] = nextFixture();
    if (c < 0) {
        state.SkipWithError("no fixture");
        return;
    }
    openPress(c, m);
    const int left = drawnFrames(state, SCR_PRESS, [] {
        IN = MenuInput{};
        screenPress();
    });
    if (left != SCR_PRESS) state.SkipWithError("the conference was left");
}
BENCHMARK(BM_PressFrame)->Unit(benchmark::kMicrosecond);

void BM_MediaOwnWork(benchmark::State& state) {
    MidSeason mid;
    for (auto _ : state) {
        int count = 0;
        benchmark::DoNotOptimize(mediaRank(&count));
        benchmark::DoNotOptimize(tvLook(TV_HOSTS[g_mediaHost].name, 1));
    }
}
BENCHMARK(BM_MediaOwnWork)->Unit(benchmark::kMicrosecond);

void BM_MediaFrame(benchmark::State& state) {
    MidSeason mid;
    g_career.monthly.mediaYear = g_career.year;
    openMediaInvite();
    const int left = drawnFrames(state, SCR_MEDIA, [] {
        IN = MenuInput{};
        screenMedia();
    });
    if (left != SCR_MEDIA) state.SkipWithError("the show was left");
}
BENCHMARK(BM_MediaFrame)->Unit(benchmark::kMicrosecond);

void BM_TeamFormCached(benchmark::State& state) {
    MidSeason mid;
    const int user = g_career.userTeam;
    for (auto _ : state) {
        benchmark::DoNotOptimize(teamForm(user, 3));
        benchmark::DoNotOptimize(formOf(user));
    }
}
BENCHMARK(BM_TeamFormCached)->Unit(benchmark::kMicrosecond);

// A result comes in between two requests: the user's last played fixture
// played again with another score.
void BM_TeamFormAfterAResult(benchmark::State& state) {
    MidSeason mid;
    const int user = g_career.userTeam;
    MatchRes* last = nullptr;
    for (Competition& comp : g_career.season.competitions)
        for (MatchRes& r : comp.matches)
            if (r.played && (r.home == user || r.away == user)) last = &r;
    if (!last) {
        state.SkipWithError("nothing played");
        return;
    }
    int goals = 0;
    for (auto _ : state) {
        last->homeGoals = (int16_t)(goals++ % 4);
        benchmark::DoNotOptimize(teamForm(user, 3));
        benchmark::DoNotOptimize(formOf(user));
    }
}
BENCHMARK(BM_TeamFormAfterAResult)->Unit(benchmark::kMicrosecond);

}  // namespace
