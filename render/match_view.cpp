// One frame of the match view: the frame's values, the camera, and the
// layers from the ground up to the overlays, drawn in a fixed order.
//
// The view is drawn in pitch space (one pitch pixel = 2 x zoom canvas pixels)
// under one pushed transform; the overlays switch to HUD units (2 canvas
// pixels) inside the same push, and the frame ends with the one pop, so the
// caller's transform stack is left as it was found.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "render/match_view.h"
#include "render/overlays.h"
#include "render/surroundings.h"

// ---------------------------------------------------------------------------
// Frame values and camera
// ---------------------------------------------------------------------------
const Snap* replaySnaps(const Match& m) {
    if (m.snaps.size() < (size_t)REPLAY_FRAMES * NUM_SLOTS) return nullptr;
    const int frame = wrapIndex(m.replayCursor, REPLAY_FRAMES);
    return &m.snaps[(size_t)frame * NUM_SLOTS];
}

BallSnap replayBall(const Match& m) {
    if (m.ballSnaps.size() < (size_t)REPLAY_FRAMES) return BallSnap{CENTRE_SPOT, 0};
    return m.ballSnaps[wrapIndex(m.replayCursor, REPLAY_FRAMES)];
}

BallSnap shownBall(const MatchView& v) { return v.inReplay ? replayBall(v.m) : BallSnap{v.m.ballPos, v.m.ballZ}; }

V2 cameraFocus(const Match& m, bool inReplay) {
    if (!inReplay) return m.camera;
    const BallSnap ball = replayBall(m);
    if (m.offsideReplay) return V2{0.4f * ball.pos.x + 20.4f, (ball.pos.y + m.offsideLineY) / 2};
    return ball.pos;
}

void cameraFor(V2 focus, int viewW, int viewH, int& camX, int& camY) {
    if (!std::isfinite(focus.x) || !std::isfinite(focus.y)) focus = CENTRE_SPOT;
    const int x = (int)std::lround((focus.x + 12) * 5 - viewW / 2);
    const int y = (int)std::lround((focus.y + 12) * 5 - viewH / 2);
    camX = viewW > PITCH_TEX_W ? (PITCH_TEX_W - viewW) / 2 : std::max(std::min(x, PITCH_TEX_W - viewW), 0);
    camY = std::max(std::min(y, PITCH_TEX_H - viewH), 0);
}

MatchView makeMatchView(const Match& m, double nowSec, float dt, bool showRadar) {
    MatchView v{m};
    v.viewZoom = std::isfinite(m.zoom) ? std::clamp(m.zoom, 1.0f, 2.5f) : 1.0f;
    v.viewW = (int)(320 / v.viewZoom);
    v.viewH = (int)(180 / v.viewZoom);
    v.pitchSlot = pitchSlotOf(m.setup);
    v.inReplay = m.phase == Match::Replay;
    v.nowSec = nowSec;
    v.dt = dt;
    v.showRadar = showRadar;
    cameraFor(cameraFocus(m, v.inReplay), v.viewW, v.viewH, v.camX, v.camY);
    return v;
}

// ---------------------------------------------------------------------------
// The layers
// ---------------------------------------------------------------------------
namespace {

using LayerStep = void (*)(MatchView&);

// 1. The ground: the visible rectangle of the slot's texture. The view's size
// is a whole number of pitch pixels, which at some zooms falls short of the
// canvas by a pixel or three: one more column and row of the texture cover
// the canvas to its edges, and where the view meets the texture's right or
// bottom edge, its last column or row is drawn once more instead.
void stepPitch(MatchView& v) {
    ensurePitch(v.m.setup, v.pitchSlot);
    const Texture2D& tex = g_pitchTex[v.pitchSlot];
    const int w = std::min(v.viewW + 1, PITCH_TEX_W - v.camX), h = std::min(v.viewH + 1, PITCH_TEX_H - v.camY);
    const float x = (float)v.camX, y = (float)v.camY;
    DrawTextureRec(tex, Rectangle{x, y, (float)w, (float)h}, Vector2{0, 0}, WHITE);
    const bool rightEdge = w <= v.viewW, bottomEdge = h <= v.viewH;
    if (rightEdge) DrawTextureRec(tex, Rectangle{PITCH_TEX_W - 1.0f, y, 1, (float)h}, Vector2{(float)w, 0}, WHITE);
    if (bottomEdge) DrawTextureRec(tex, Rectangle{x, PITCH_TEX_H - 1.0f, (float)w, 1}, Vector2{0, (float)h}, WHITE);
    if (rightEdge && bottomEdge)
        DrawTextureRec(tex, Rectangle{PITCH_TEX_W - 1.0f, PITCH_TEX_H - 1.0f, 1, 1}, Vector2{(float)w, (float)h},
                       WHITE);
}

bool drill(const MatchView& v) { return v.m.setup.drill != 0; }

// 2. The crowd's values of the frame, then the live stands over the painted ones.
void stepCrowd(MatchView& v) {
    computeCrowdValues(v);
    if (!drill(v) && g_look.fill > 0.01f) drawCrowd(v);
}

// 3. Floodlight masts; the LED ticker at a televised or big match in a real stadium.
void stepMastsAndTicker(MatchView& v) {
    if (drill(v)) return;
    drawMasts(v);
    if (v.m.setup.media && !g_look.small) drawTicker(v);
}

// 4. Ball boys and stewards.
void stepBallBoys(MatchView& v) {
    if (!drill(v)) drawBallBoysAndStewards(v);
}

// 5. The benches' people; a replay shows no bench.
void stepBenches(MatchView& v) {
    if (!drill(v) && !v.inReplay) drawBenches(v);
}

// 6. The tifo and the protest banner.
void stepTifo(MatchView& v) {
    if (!drill(v)) drawTifo(v);
}

// 7. The goals' ground shadows.
void stepGoalShadows(MatchView& v) { drawGoalShadows(v); }

// 8. Television cameras and photographers.
void stepCameras(MatchView& v) {
    if (!drill(v) && v.m.setup.media) drawCameras(v);
}

// 9. Corner flags and the players' tunnel.
void stepCornerFlags(MatchView& v) {
    drawCornerFlags(v);
    if (!drill(v)) drawTunnel(v);
}

// 10. The trophy presentation's table or stage.
void stepTrophyStage(MatchView& v) { drawTrophyStage(v); }

// 11. The referee's spray marks round a free kick near goal.
void stepFreeKickMarks(MatchView& v) { drawSprayMarks(v); }

// 16. A human taker's aiming aid.
void stepAimAids(MatchView& v) { drawAimAid(v); }

// 17. The trophy lift's fireworks and confetti, the walk-out's flames and
// streamers, the smoke of a home goal.
void stepCeremonyEffects(MatchView& v) {
    drawTrophyLift(v);
    drawWalkOut(v);
    drawGoalSmoke(v);
}

// 18. The weather, driven by the frames' summed time, and the floodlights' glow.
void stepWeather(MatchView& v) {
    g_weatherTime += v.dt;
    drawWeather(v);
}

// ---------------------------------------------------------------------------
// The overlays, in HUD units, later ones over earlier ones. Their steps 1
// (weather), 2 (HUD units) and 23 (the end of the frame) are the layers 18,
// 19 and 21 of the frame; layer 20 runs steps 3 to 22.
// ---------------------------------------------------------------------------
bool live(const MatchView& v) { return !v.inReplay; }

// 3. The supporter cut-away, then the card cut-away (live view only).
void overlayCutAways(MatchView& v) {
    if (!live(v)) return;
    drawMatchScenes(v);
    drawCardScene(v);
}

// 4. The scoreboard, or the training header during a drill; the goal flash
// follows the score in every frame.
void overlayScoreboard(MatchView& v) {
    updateScoreFlash(g_scoreFlash, v.m.score[0] + v.m.score[1], v.dt);
    if (drill(v)) drawTrainingHeader(v);
    else drawScoreboard(v);
}

// 5. The substitution board, then the added-time board (live view only).
void overlayBoards(MatchView& v) {
    if (!live(v)) return;
    drawSubstitutionPanel(v);
    drawAddedTimePanel(v);
}

void overlayAggregate(MatchView& v) { drawAggregateLine(v); }     // 6

// 7. The shoot-out's board, also in a replay; the kick's duel band and
// "CONCENTRATION..." in the live view.
void overlayShootout(MatchView& v) {
    if (!v.m.shootout) return;
    drawShootoutBoard(v);
    if (live(v)) drawDuelBand(v);
}

// 8. The player box (not during the trophy ceremony), then the coin toss.
void overlayPlayerBox(MatchView& v) {
    if (!live(v)) return;
    if (!v.m.trophy) drawPlayerBox(v);
    drawTossUIAt(v.m, v.nowSec);
}

void overlayOrderPanel(MatchView& v) {              // 9
    if (live(v)) drawOrderPanel(v);
}

void overlayTrophyCaptions(MatchView& v) {          // 10
    if (live(v)) drawTrophyCaptions(v);
}

void overlayCommentary(MatchView& v) {              // 11
    if (live(v)) drawCommentaryBox(v);
}

void overlayBroadcasterTag(MatchView& v) { drawBroadcasterTag(v); }   // 12

void overlayRadar(MatchView& v) {                   // 13
    if (v.showRadar) drawRadar(v);
}

void overlayReplayIndicator(MatchView& v) { drawReplayIndicator(v); }   // 14

void overlayFightPanel(MatchView& v) {              // 15
    if (live(v)) drawFightPanel(v);
}

void overlayLapCaption(MatchView& v) {              // 16
    if (live(v)) drawLapCaption(v);
}

void overlayCrowdLabels(MatchView& v) {             // 17
    if (live(v) && !drill(v)) drawCrowdLabels(v);
}

void overlayGoalCaption(MatchView& v) {             // 18
    if (live(v)) drawGoalCaption(v);
}

void overlayCardCaption(MatchView& v) {             // 19
    if (live(v)) drawCardCaption(v);
}

void overlayReturnFade(MatchView& v) { drawReturnFade(v); }          // 20
void overlayOffsideFreeze(MatchView& v) { drawOffsideFreeze(v); }    // 21

void overlayBanner(MatchView& v) {                  // 22
    if (live(v)) drawMessageBanner(v);
}

const LayerStep OVERLAYS[] = {
    overlayCutAways,          // 3
    overlayScoreboard,        // 4
    overlayBoards,            // 5
    overlayAggregate,         // 6
    overlayShootout,          // 7
    overlayPlayerBox,         // 8
    overlayOrderPanel,        // 9
    overlayTrophyCaptions,    // 10
    overlayCommentary,        // 11
    overlayBroadcasterTag,    // 12
    overlayRadar,             // 13
    overlayReplayIndicator,   // 14
    overlayFightPanel,        // 15
    overlayLapCaption,        // 16
    overlayCrowdLabels,       // 17
    overlayGoalCaption,       // 18
    overlayCardCaption,       // 19
    overlayReturnFade,        // 20
    overlayOffsideFreeze,     // 21
    overlayBanner,            // 22
};
static_assert(std::size(OVERLAYS) == 20);

// 20. The head-up display and the overlays.
void stepOverlays(MatchView& v) {
    for (LayerStep step : OVERLAYS) step(v);
}

// 12. The goal at y = 0, behind the players.
void stepTopGoal(MatchView& v) { drawGoal(0, true, v.camX, v.camY); }

// 13. The match-ball stand and every figure on the pitch, by depth.
void stepPitchLayer(MatchView& v) {
    drawBallStand(v);
    drawPitchLayer(v);
}

// 14. Incidents over the players, the fourth official and his board.
void stepIncidents(MatchView& v) {
    drawInvasion(v);
    drawBrawl(v);
    drawWalkers(v);
    drawOfficialPhoto(v);
    drawFourthOfficial(v);
}

// 15. The goal at y = 105, in front of the players.
void stepBottomGoal(MatchView& v) { drawGoal(105, false, v.camX, v.camY); }

// 19. HUD units: 2 canvas pixels, already the pitch space's scale at zoom 1.
void stepHudSpace(MatchView& v) {
    if (v.viewZoom == 1.0f) return;
    rlDrawRenderBatchActive();
    rlPopMatrix();
    rlPushMatrix();
    rlScalef(2, 2, 1);
}

// 21. The end of the frame: the one pop that matches the frame's push.
void stepEnd(MatchView&) {
    rlDrawRenderBatchActive();
    rlPopMatrix();
}

const LayerStep LAYERS[] = {
    stepPitch,             // 1
    stepCrowd,             // 2
    stepMastsAndTicker,    // 3
    stepBallBoys,          // 4
    stepBenches,           // 5
    stepTifo,              // 6
    stepGoalShadows,       // 7
    stepCameras,           // 8
    stepCornerFlags,       // 9
    stepTrophyStage,       // 10
    stepFreeKickMarks,     // 11
    stepTopGoal,           // 12
    stepPitchLayer,        // 13
    stepIncidents,         // 14
    stepBottomGoal,        // 15
    stepAimAids,           // 16
    stepCeremonyEffects,   // 17
    stepWeather,           // 18
    stepHudSpace,          // 19
    stepOverlays,          // 20
    stepEnd,               // 21
};
static_assert(std::size(LAYERS) == 21);

}  // namespace

void renderMatch(const Match& m, bool showRadar) {
    MatchView v = makeMatchView(m, GetTime(), GetFrameTime(), showRadar);
    rlDrawRenderBatchActive();
    rlPushMatrix();
    rlScalef(2 * v.viewZoom, 2 * v.viewZoom, 1);
    for (LayerStep step : LAYERS) step(v);
}
