#include <benchmark/benchmark.h>

#include "app/matchday/match_screen.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "world/world.h"

namespace {

void drawNothing(const Match&, bool) {}

}  // namespace

// One frame of the match screen in open play at 60 frames per second, without
// the match view (renderMatch): the fixed step, the controls, the cue, rumble
// and anthem queues, the crowd's levels and chants, the hint and the badges.
// Headless, without an audio device. Aim: under 0.1 ms.
static void BM_MatchScreenFrameWithoutView(benchmark::State& state) {
    headlessEnable(true);
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(640, 360, "bench");
    g_world = World();
    g_world.build();
    MatchSetup s;
    s.home = g_world.firstClub;
    s.away = g_world.firstClub + 1;
    s.stadium = g_world.teams[s.home].stadium;
    for (int32_t& c : s.control) c = -1;   // watched: nobody waits for a key
    g_rng = Rng(3);
    seedMatchRng(3);
    void (*const saved)(const Match&, bool) = g_matchRenderer;
    g_matchRenderer = drawNothing;
    bool ready = newMatch(s);
    BeginDrawing();
    for (auto _ : state) {
        if (!ready || g_match->over || g_match->phase != Match::Play) {
            state.PauseTiming();
            // Fast-forward to open play (a new match when this one is over).
            if (!ready || g_match->over) ready = newMatch(s);
            for (int i = 0; ready && i < 20000 && g_match->phase != Match::Play && !g_match->over; ++i)
                g_match->update(1.0f / 60);
            state.ResumeTiming();
            if (!ready) break;
        }
        matchFrame(*g_match, 1.0f / 60);
    }
    EndDrawing();
    g_matchRenderer = saved;
    releaseMatch();
    CloseWindow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchScreenFrameWithoutView)->Unit(benchmark::kMicrosecond);
