// What a set piece shows on the ground: the referee's spray marks round a
// free kick near goal, the match ball waiting on its stand before the
// kick-off, and the aiming aid of a human taker in his controller's colour
// (a dotted line with an arrowhead, or the curved flight of a free kick or a
// curled corner with its spin written beside the ball).
#include <cmath>

#include "render/surroundings.h"

namespace {

// A pitch point in metres as an exact pitch pixel on the view, for lines.
Vector2 viewPoint(const MatchView& v, V2 p) {
    return Vector2{(p.x + 12) * 5 - (float)v.camX, (p.y + 12) * 5 - (float)v.camY};
}

void markPixel(const MatchView& v, V2 p, Color c) { DrawRectangle(viewX(v, p.x), viewY(v, p.y), 1, 1, c); }

// One dot of an aid: a dark square under a bright one.
void aidDot(const MatchView& v, V2 p, Color c) {
    const int X = viewX(v, p.x), Y = viewY(v, p.y);
    DrawRectangle(X - 1, Y - 1, 4, 4, Color{0, 0, 0, 170});
    DrawRectangle(X, Y, 2, 2, c);
}

bool freeKickKind(int kind) { return kind == Match::FreeKick || kind == Match::OffsideFreeKick; }

}  // namespace

bool sprayMarksShown(const Match& m) {
    if (m.phase != Match::SetPiece || !freeKickKind(m.spKind)) return false;
    return distance(m.spSpot, m.goalCenter(m.spTeam)) < 38;
}

int aimAidKind(const Match& m) {
    if (m.phase != Match::SetPiece || !m.spAimAid || m.spKind == Match::KickOff) return 0;
    if (m.spTaker < 0 || m.spTaker >= NUM_SLOTS) return 0;
    const int c = m.players[m.spTaker].controller;
    if (c < 0 || c >= NUM_CONTROLLERS) return 0;
    const bool curled = std::fabs(m.spCurl) > 0.02f;
    if (m.spKind == Match::FreeKick || (m.spKind == Match::Corner && curled)) return 2;
    return 1;
}

void drawSprayMarks(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !sprayMarksShown(m)) return;
    const Color paint{250, 250, 250, 200};
    const V2 P = m.spSpot, G = m.goalCenter(m.spTeam);
    for (int k = 0; k < 10; ++k)
        markPixel(v, P + V2{0.7f * std::cos(0.628f * k), 0.7f * std::sin(0.628f * k)}, paint);
    const V2 d = G - P;
    const float len = length(d);
    const V2 u = len < 0.00001f ? V2{0, 0} : V2{d.x / len, d.y / len};
    const V2 C = P + V2{9.15f * u.x, 9.15f * u.y};
    for (float h = -3.6f; h <= 3.6f; h += 0.35f) {
        if ((int)((h + 4) * 3) % 3 == 2) continue;
        markPixel(v, C + V2{h * -u.y, h * u.x}, paint);
    }
}

void drawBallStand(const MatchView& v) {
    if (v.inReplay || v.m.ceremonyBall != 1) return;
    const int X = viewX(v, v.m.ballStand.x), Y = viewY(v, v.m.ballStand.y);
    DrawEllipse(X + 1, Y, 4, 1.5f, Color{0, 0, 0, 80});
    DrawRectangle(X - 2, Y - 1, 4, 2, Color{190, 190, 200, 255});
    DrawRectangle(X - 3, Y - 2, 6, 2, Color{230, 200, 80, 255});
    DrawRectangle(X - 3, Y - 1, 6, 2, Color{120, 120, 130, 255});
}

void drawAimAid(const MatchView& v) {
    const Match& m = v.m;
    const int kind = v.inReplay ? 0 : aimAidKind(m);
    if (kind == 0) return;
    const Color C = hexc(CTRL_COL[m.players[m.spTaker].controller]);
    const V2 a = m.spDir, B = m.ballPos;
    const float q = m.spCurl;
    const int T = (int)(12 * v.nowSec);
    if (kind == 1) {
        for (int n = 1; n <= 8; ++n) aidDot(v, B + V2{1.1f * n * a.x, 1.1f * n * a.y}, (T + n) % 3 == 0 ? C : WHITE);
        const V2 tip = B + V2{9.6f * a.x, 9.6f * a.y}, back = tip - V2{1.6f * a.x, 1.6f * a.y};
        const V2 side{-a.y, a.x};
        DrawLineEx(viewPoint(v, tip), viewPoint(v, back + side), 2, WHITE);
        DrawLineEx(viewPoint(v, tip), viewPoint(v, back - side), 2, WHITE);
        return;
    }
    const bool corner = m.spKind == Match::Corner;
    V2 vel = a * (corner ? 20.0f : 26.0f), p = B, step{};
    float s = q * (corner ? 5.5f : 6.5f);
    for (int i = 0; i < 60; ++i) {
        const float speed = length(vel);
        if (speed > 0.00001f) vel = vel + V2{-vel.y, vel.x} * (s * 0.02f / speed);
        step = vel * 0.02f;
        p = p + step;
        s *= 0.982f;
        if (i % 3 == 0) aidDot(v, p, (T + i / 3) % 3 == 0 ? C : WHITE);
    }
    const float stepLen = length(step);
    const V2 d = stepLen < 0.00001f ? V2{0, 0} : step * (1 / stepLen);
    const V2 n{-d.y, d.x};
    const Vector2 tip = viewPoint(v, p), b1 = viewPoint(v, p - d * 2 + n * 1.3f), b2 = viewPoint(v, p - d * 2 - n * 1.3f);
    DrawTriangle(tip, b1, b2, Color{0, 0, 0, 200});
    DrawTriangle(tip, b2, b1, Color{0, 0, 0, 200});
    DrawLineEx(tip, b1, 2, WHITE);
    DrawLineEx(tip, b2, 2, WHITE);
    DrawLineEx(b1, b2, 1, C);
    const std::string label = spinText(q);
    if (label.empty()) return;
    const int X = viewX(v, B.x), Y = viewY(v, B.y);
    DrawRectangle(X + 4, Y + 3, textWidth(label, 10) + 4, 12, Color{0, 0, 0, 170});
    drawTextPx(label, X + 6, Y + 4, 10, WHITE);
}
