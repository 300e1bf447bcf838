// The match view, headless: a busy frame (the 22 players in view with the
// ball, the referee, an assistant and the ground, under the head-up display:
// the scoreboard, the radar, the player box, a banner, the fan camera's
// cut-away and the fourth official's two boards) drawn into the 640x360
// canvas and the canvas scaled into a 1280x720 window, as the game shows it.
// Aims: under 3 ms a frame (near 1 ms: a played match should take at most 6%
// of a core); the layers still to come add to the same frame. Also the
// painting of one pitch slot, which runs only when its ground changes (aim
// under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "match/match.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "render/match_view.h"
#include "world/world.h"

namespace {

// France against Argentina from the built world, every player placed inside
// a 64 x 36 m view around (30, 52) and the ball flying fast through it.
struct BusyMatch {
    World savedWorld;
    Match m;
    BusyMatch() : savedWorld(std::move(g_world)) {
        g_world = World();
        g_world.build();
        MatchSetup s;
        s.home = World::nationIndex("FRA");
        s.away = World::nationIndex("ARG");
        s.stadium = "Stade";
        s.control[0] = -1;
        seedMatchRng(35);
        if (!m.init(s)) return;
        m.serial = 35;
        m.ceremony = false;
        m.phase = Match::Play;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = m.players[i];
            p.onPitch = true;
            p.pos = {2.0f + (i % 8) * 7.5f, 38.0f + (i / 8) * 10.0f + (i % 3)};
            p.vel = {i % 2 ? 4.0f : -3.0f, 2.0f};
            p.facing = normalize(p.vel);
            p.distanceRun = i * 1.7f;
            p.action = 0;
        }
        m.players[5].controller = 0;
        m.players[5].kickCharging = true;
        m.players[5].kickCharge = 0.3f;
        m.players[16].controller = 2;
        m.setup.control[0] = 0;          // the first keyboard steers player 5: the player box
        m.controlled[0] = 5;
        m.setBanner("CARTON JAUNE", "Avertissement pour un tacle en retard", 4.0f);
        // The substitution board and the added-time board, both fully in.
        m.boardTime = 2.0f;
        m.boardTeam = 1;
        m.boardOutNumber = 9;
        m.boardInNumber = 19;
        m.boardOutName = m.playerName(20);
        m.boardInName = m.playerName(19);
        m.addedAnnounced = true;
        m.addedShown = 3;
        m.addedBoardTime = 2.5f;
        m.players[9].energy = 0.4f;
        m.ballPos = {26, 55};
        m.ballZ = 1.2f;
        m.ballVel = {21, -6};
        m.ballOwner = -1;
        m.refPos = {30, 50};
        m.refVel = {2, 1};
        m.refFacing = {1, 0};
        m.camera = {30, 52};
        m.zoom = 1;
        g_assist = AssistantRuns{true, 35, {55, 40}};   // the left assistant in view
    }
    ~BusyMatch() { g_world = std::move(savedWorld); }
};

// The same match moved to the home end of a full televised ground on a rainy
// evening: the players, the lively stands (a lap of honour: flares, flags,
// raised arms), the banner, two masts and the LED ticker all in view.
void liveStands(Match& m) {
    m.setup.media = true;
    m.setup.evening = true;
    m.setup.weather = 3;
    m.setup.crowdFill = 1.0f;
    m.setup.crowdMood[0] = 80;
    m.lap = true;
    m.lapSide = 0;
    for (MPlayer& p : m.players) p.pos.y -= 36;
    m.ballPos.y -= 36;
    m.refPos.y -= 36;
    m.camera = {30, 14};
}

void runFrames(benchmark::State& state, float zoom, bool stands = false) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(1280, 720, "bench");
    BusyMatch busy;
    busy.m.zoom = zoom;
    if (stands) liveStands(busy.m);
    RenderTexture2D canvas = LoadRenderTexture(640, 360);
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_POINT);
    setenv("VRLX_SCENE", "9", 1);   // the fan camera, fully in, every frame
    for (auto _ : state) {
        BeginTextureMode(canvas);
        renderMatch(busy.m, true);
        EndTextureMode();
        BeginDrawing();
        ClearBackground(BLACK);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 640, -360}, Rectangle{0, 0, 1280, 720}, Vector2{0, 0}, 0,
                       WHITE);
        EndDrawing();
    }
    unsetenv("VRLX_SCENE");
    UnloadRenderTexture(canvas);
    renderShutdown();
    CloseWindow();
}

void BM_MatchViewBusyFrame(benchmark::State& state) { runFrames(state, 1.0f); }
BENCHMARK(BM_MatchViewBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_MatchViewBusyFrameLiveStands(benchmark::State& state) { runFrames(state, 1.0f, true); }
BENCHMARK(BM_MatchViewBusyFrameLiveStands)->Unit(benchmark::kMicrosecond);

// Close up (zoom 2.5): fewer figures, each five canvas pixels a pitch pixel.
void BM_MatchViewBusyFrameZoomed(benchmark::State& state) { runFrames(state, 2.5f); }
BENCHMARK(BM_MatchViewBusyFrameZoomed)->Unit(benchmark::kMicrosecond);

// The painting of one pitch slot (turf, wear, boards, benches, stands) and
// its texture, for slots 0 (normal) to 4 (frozen). Slot 3 is muddy and worn.
void BM_BuildPitch(benchmark::State& state) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    InitWindow(640, 360, "bench");
    const int slot = (int)state.range(0);
    MatchSetup s;
    s.home = 0;
    s.away = 1;
    s.pitch = slot;
    s.turf = slot == 3 ? 30 : 100;
    for (auto _ : state) buildPitch(s, slot, pitchKey(s));
    renderShutdown();
    CloseWindow();
}
BENCHMARK(BM_BuildPitch)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
