// The people and effects that incidents and ceremonies bring onto the pitch:
// the two medics and the President (figures of the depth-sorted layer), the
// supporters invading the pitch, the dust cloud of a brawl, players walking
// off, the photographers of the official photo, the walk-out's flame jets and
// streamers, and the smoke behind the goal after a home goal. Only live
// frames show them.
//
// The set-up has no flag that keeps a brawl off the view, so every brawl with
// two fighters is drawn.
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/surroundings.h"

namespace {

inline void rect(int x, int y, int w, int h, Color c) { DrawRectangle(x, y, w, h, c); }
// The casts do not clamp: components outside 0..255 would wrap round.
Color col(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}
Kit kitOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return Kit{(int32_t)a, (int32_t)b, (int32_t)c, (int32_t)d, 0}; }

const char* const SYM[4] = {"#", "@", "%", "!"};

// Guards the slots read from the match before they index m.players.
bool validSlot(int slot) { return slot >= 0 && slot < NUM_SLOTS; }

}  // namespace

// Gives the sprite's facing: 0 down, 1 up, 2 right, 3 left. Sideways must win by more than a
// tenth, so a diagonal run such as (1, 1) gives 0 and does not flicker between two facings. A zero
// vector gives 1.
int runDirection(V2 d) {
    if (std::fabs(d.x) > 1.1f * std::fabs(d.y)) return d.x > 0 ? 2 : 3;
    return d.y > 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Medics and the President
// ---------------------------------------------------------------------------
int medicDirection(const Match& m, int which) {
    // The facing when there is no patient to look at or once medicState passes 1: left.
    V2 d{-1, 0};
    if (m.medicState <= 1 && validSlot(m.medicPatient)) d = m.players[m.medicPatient].pos - m.medicPos[which & 1];
    // Same codes as runDirection, but without its margin for sideways.
    if (std::fabs(d.x) > std::fabs(d.y)) return d.x > 0 ? 2 : 3;
    return d.y > 0 ? 0 : 1;
}

void drawMedic(const MatchView& v, int which) {
    const Match& m = v.m;
    if (v.inReplay || !validSlot(m.medicPatient)) return;
    which &= 1;
    const Kit& side = m.kits[m.players[m.medicPatient].team != 0 ? 1 : 0];
    // The medics wear the shorts' colour of the patient's side all over. Pure white would make
    // them white from head to foot, so it becomes a dark blue; the mask ignores the top byte in
    // that test.
    const uint32_t c = ((uint32_t)side.shorts & 0xFFFFFF) == 0xFFFFFF ? 0x1A2A55 : (uint32_t)side.shorts;
    const Kit kit = kitOf(c, c, c, 0x151515);
    const int X = viewX(v, m.medicPos[which].x), Y = viewY(v, m.medicPos[which].y);
    // In state 1 the medics stand still on frame 0. Otherwise they step nine frames a second, and
    // adding which keeps the two out of step.
    const int frame = m.medicState == 1 ? 0 : (int)(9 * v.nowSec) + which;
    drawPlayerSprite(X, Y, kit, (2 * which + 1) % 4, (3 * which + 1) % 7, medicDirection(m, which), frame, 0, false, 0,
                     1);
    // The white box with its red cross goes on the right of medic 0 and the left of medic 1.
    const int b = which == 0 ? X + 3 : X - 5;
    rect(b, Y - 4, 4, 3, WHITE);
    rect(b + 1, Y - 4, 2, 3, col(220, 30, 30));
    rect(b, Y - 3, 4, 1, col(220, 30, 30));
}

void drawPresident(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !m.presidentVisible) return;
    const Kit suit = kitOf(0x23262E, 0x23262E, 0x1C1E24, 0x111111);
    const int X = viewX(v, m.presidentPos.x), Y = viewY(v, m.presidentPos.y);
    // One player in action 12 is enough for the President to stop, face down the view and take the
    // same action; otherwise he walks left.
    const bool greeting = std::any_of(m.players.begin(), m.players.end(), [](const MPlayer& p) { return p.action == 12; });
    if (greeting) drawPlayerSprite(X, Y, suit, 0, 4, 0, 0, 12, false, 0, 1);
    else drawPlayerSprite(X, Y, suit, 0, 4, 3, (int)(7 * v.nowSec), 0, false, 0, 1);
    // Three one-pixel columns over the sprite, so they must be drawn after it.
    rect(X - 1, Y - 9, 1, 3, col(0, 85, 164));
    rect(X, Y - 9, 1, 3, WHITE);
    rect(X + 1, Y - 9, 1, 3, col(239, 65, 53));
}

// ---------------------------------------------------------------------------
// Pitch invasion
// ---------------------------------------------------------------------------
namespace {

// The invaders are drawn from the back of the pitch to the front; two at the
// same depth may come in either order.
void sortInvadersByDepth(const Match& m, std::vector<int>& order) {
    std::sort(order.begin(), order.end(), [&m](int a, int b) { return m.fans[a].pos.y < m.fans[b].pos.y; });
}

}  // namespace

void drawInvasion(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !m.invasion) return;
    std::vector<int> order;
    // Each supporter waits for his own delay. The list holds indices rather than copies because
    // the index also picks the shorts and the phase of the jump below, which must not change when
    // the depth order does.
    for (int i = 0; i < (int)m.fans.size(); ++i)
        if (m.fans[i].delay <= m.invTime) order.push_back(i);
    sortInvadersByDepth(m, order);
    const Kit& flagKit = m.kits[m.invSide != 0 ? 1 : 0];
    for (int i : order) {
        const Match::Fan& fan = m.fans[i];
        const int X = viewX(v, fan.pos.x), Y = viewY(v, fan.pos.y);
        // The margins keep figures whose feet are just outside the view but whose body or flag
        // still shows.
        if (X < -10 || X > v.viewW + 10 || Y < -16 || Y > v.viewH + 16) continue;
        DrawEllipse(X + 1, Y, 3, 1.3f, Color{0, 0, 0, 60});
        const Kit kit = kitOf((uint32_t)fan.colour, (uint32_t)fan.colour2, i % 3 == 0 ? 0x2A2A2A : 0x34508A, 0x1A1A1A);
        const V2 d = fan.target - fan.pos;
        int bob = 0;
        // Further than 0.4 from his target a supporter runs towards it; closer, he jumps on the
        // spot.
        if (length(d) > 0.4f) {
            drawPlayerSprite(X, Y, kit, fan.skin, fan.hair, runDirection(d), (int)(fan.anim * 1.8f), 0, false, 0, 1);
        } else {
            // Truncation makes the jump whole pixels: a sine of 0.8 gives 2.4, so 2. Only the
            // sprite and flag rise; the shadow stays on the ground. Adding i stops the crowd
            // jumping as one.
            bob = (int)(std::fabs(std::sin(7 * v.nowSec + i)) * 3);
            drawPlayerSprite(X, Y - bob, kit, fan.skin, fan.hair, 0, (int)(4 * v.nowSec) + i, 6, false, 0, 1);
        }
        if (!fan.flag) continue;
        DrawLine(X + 3, Y - bob - 18, X + 3, Y - bob - 8, col(220, 220, 220));
        const int w = (int)std::sin(8 * v.nowSec + i);
        // A second colour of 0 is drawn as white.
        const uint32_t second = (uint32_t)flagKit.second & 0xFFFFFF;
        rect(X + 4, Y - bob - 18 + w, 7, 2, hexc((uint32_t)flagKit.shirt));
        rect(X + 4, Y - bob - 16 + w, 7, 2, second == 0 ? WHITE : hexc(second));
    }
}

// ---------------------------------------------------------------------------
// Brawl
// ---------------------------------------------------------------------------
void drawBrawl(const MatchView& v) {
    const Match& m = v.m;
    // Both slots are checked before the fighters are read; a timer at zero ends the effect.
    if (v.inReplay || !(m.fightTimer > 0) || !validSlot(m.fighterA) || !validSlot(m.fighterB)) return;
    const MPlayer &a = m.players[m.fighterA], &b = m.players[m.fighterB];
    const V2 mid = (a.pos + b.pos) * 0.5f;
    const int Cx = viewX(v, mid.x), Cy = viewY(v, mid.y);
    const double t = v.nowSec;
    // Kinds below 2 get only dust at the feet and a blinking "!!"; the others go on to the full
    // cloud.
    if (m.fightKind < 2) {
        for (int k = 0; k < 5; ++k)
            DrawCircle(Cx + (int)(6 * std::cos(4 * t + k)), Cy + 1 + (int)(2 * std::sin(4 * t + k)), 2.5f,
                       col(200, 190, 160, 140));
        if ((int)(5 * t) % 2 != 0) drawTextPx("!!", Cx - 4, Cy - 25, 10, col(255, 220, 60));
        return;
    }
    // The centre of the cloud, 7 pixels above the midpoint between the fighters.
    const int L = Cy - 7;
    const double ang = 9 * t;
    const double PHI[4] = {0, 1.57, 3.14, 4.71};
    const Color sideA = hexc((uint32_t)m.kits[a.team != 0 ? 1 : 0].shirt);
    const Color sideB = hexc((uint32_t)m.kits[b.team != 0 ? 1 : 0].shirt);
    for (int k = 0; k < 4; ++k) {
        const int ex = Cx + (int)(11 * std::cos(ang + PHI[k])), ey = L + (int)(7 * std::sin(ang + PHI[k]));
        // The four limbs are a quarter turn apart and alternate in colour, so opposite limbs
        // belong to the same side. With the ends below, k = 0 and 1 give each side a hand, k = 2
        // and 3 a boot.
        DrawLine(Cx, L, ex, ey, k % 2 == 0 ? sideB : sideA);
        rect(ex - 1, ey - 1, 3, 3, k < 2 ? col(224, 176, 144) : col(20, 20, 20));
    }
    // Drawn after the limbs to hide their inner ends: limbs reach 11 pixels sideways, so their
    // tips still stick out of the puffs.
    for (int j = 0; j < 9; ++j) {
        const double w = 5 * t + 0.7 * j;
        DrawCircle(Cx + (int)(6 * std::cos(w)), L + (int)(4 * std::sin(w * 1.3)), (float)(5 + j % 3),
                   j % 2 == 0 ? col(245, 242, 236, 235) : col(215, 210, 200, 235));
    }
    // Offsets of 2.1 radians, about a third of a turn, spread the three stars evenly above the
    // cloud.
    for (double off : {0.0, 2.1, 4.2}) {
        const double s = 3 * t + off;
        const int sx = Cx + (int)(14 * std::cos(s)), sy = Cy + (int)(3 * std::sin(s)) - 17;
        rect(sx - 2, sy, 5, 1, col(255, 230, 60));
        rect(sx, sy - 2, 1, 5, col(255, 230, 60));
    }
    const int w = (int)(6 * t);
    drawTextPx(SYM[w % 4], Cx - 12, Cy - 25, 10, col(255, 80, 60));
    // Two places on from the first symbol, so the pair always differs: w = 3 shows "!" and "@".
    drawTextPx(SYM[(w + 2) % 4], Cx + 8, Cy - 24, 10, col(255, 80, 60));
}

// ---------------------------------------------------------------------------
// Players walking off
// ---------------------------------------------------------------------------
void drawWalkers(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay) return;
    const bool cardShown = (int)(3 * v.nowSec) % 2 != 0;
    for (const Walker& w : m.walkers) {
        const V2 d = w.target - w.pos;
        // A walker who has arrived has no direction left; he faces left instead of taking the 1
        // that runDirection gives for a zero vector.
        const int dir = length(d) > 0.01f ? runDirection(d) : 3;
        const int X = viewX(v, w.pos.x), Y = viewY(v, w.pos.y);
        // The step follows the distance covered, not the time, so the legs stop when the walker
        // does.
        drawPlayerSprite(X, Y, m.kits[w.side != 0 ? 1 : 0], w.skin, w.hair, dir, (int)(w.distance * 2.2f), 0,
                         w.keeper != 0, (uint32_t)w.colour, 1);
        if (w.sentOff && w.timer < 6 && cardShown) rect(X - 1, Y - 19, 3, 4, col(230, 30, 30));
    }
}

// ---------------------------------------------------------------------------
// Ceremonies: the official photo, the walk-out, the goal smoke
// ---------------------------------------------------------------------------
void drawOfficialPhoto(const MatchView& v) {
    const Match& m = v.m;
    // State 0 is the photo; drawWalkOut needs a negative state, so the two never show together.
    if (v.inReplay || !m.ceremony || m.ceremonyState != 0) return;
    const int beat = (int)(5 * v.nowSec);
    for (int i = 0; i < 9; ++i) {
        // Nine photographers from x = 18 to 50, centred on the pitch's middle at 34, every other
        // one 0.8 further down.
        const int X = viewX(v, 18.0f + 4 * i), Y = viewY(v, 58 + 0.8f * (i % 2));
        rect(X - 2, Y - 5, 4, 4, i % 2 == 1 ? col(240, 130, 30) : col(60, 170, 80));
        rect(X - 1, Y - 7, 3, 2, col(217, 160, 102));
        rect(X - 2, Y - 1, 4, 2, col(40, 40, 60));
        rect(X - 1, Y - 9, 3, 2, col(20, 20, 20));
        if (!(m.ceremonyTime > 2)) continue;
        // A hash of the beat and the photographer stands in for a random draw: it holds for all
        // frames of the same fifth of a second, so a flash lasts a beat instead of flickering.
        // About one in five fires. Unsigned arithmetic lets the products wrap.
        uint32_t h = (uint32_t)beat * 7919u + 104729u * (uint32_t)i;
        h ^= h >> 13;
        h *= 1540483477u;
        h ^= h >> 15;
        if (h % 5 != 0) continue;
        DrawCircle(X, Y - 9, 4, Color{255, 255, 255, 190});
        rect(X - 1, Y - 10, 3, 3, WHITE);
        // Inside the loop, so several flashes in the same beat whiten the view more.
        if (beat % 7 == 0) rect(0, 0, 320, 180, Color{255, 255, 255, 40});
    }
}

void drawWalkOut(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || m.setup.drill != 0 || !m.ceremony || m.ceremonyState >= 0) return;
    const int cx = v.camX, cy = v.camY;
    if (m.setup.media) {
        // Rows in pitch pixels, 5 to a metre with a margin of 12 metres: the halfway line is at
        // (52.5 + 12) * 5 = 322.5, so the jets stand about 18 pixels to either side of it.
        const int bases[2] = {305, 341};
        for (int k = 0; k < 2; ++k) {
            const int b = bases[k];
            // The cycle of 2 lasts 2.5 seconds at this speed, and a jet burns for the first 0.7 of
            // it. The second jet runs half a unit ahead.
            const double p = std::fmod(0.8 * v.nowSec + 0.5 * k, 2.0);
            if (p < 0.7) {
                // The flame grows from 8 pixels to 22 around p = 0.35 and is back near 8 as the
                // burst ends.
                const int H = (int)(14 * std::sin(4.5 * p) + 8);
                rect(56 - cx, b - cy - H, 5, H, col(255, 110, 30, 220));
                rect(57 - cx, b + 3 - cy - H, 3, H - 3, col(255, 230, 120, 240));
                DrawCircle(58 - cx, b - cy - H / 2, 9, col(255, 150, 40, 60));
            }
            rect(56 - cx, b - 1 - cy, 5, 3, col(40, 40, 46));
        }
    }
    const Color home = hexc((uint32_t)m.kits[0].shirt);
    for (int k = 0; k < 60; ++k) {
        // This is 7.3k modulo 76, less 4, which spreads the streamers from -4 to 72, just past
        // both touchlines: k = 11 gives 80.3, then 4.3, then 0.3.
        const float x = 7.3f * k - 4 - 76 * std::floor(7.3f * k / 76);
        // Each falls from -9 to -2 and starts again at the top; the term in k staggers them.
        const float y = (float)(7 * std::fmod(0.0173 * k + 0.35 * v.nowSec, 1.0) - 9);
        const int X = viewX(v, x), Y = viewY(v, y);
        if (X < -4 || Y < -4 || X > v.viewW + 4 || Y > v.viewH + 4) continue;
        const int s = (int)(2 * std::sin(k + 4 * v.nowSec));
        DrawLine(X + s, Y, X - s, Y + 4, k % 2 == 0 ? WHITE : home);
    }
}

void drawGoalSmoke(const MatchView& v) {
    const Match& m = v.m;
    // Smoke is for goals of side 0 on its own ground only.
    if (v.inReplay || m.setup.drill != 0 || m.lastGoalSide != 0 || isNeutralGround(m.setup)) return;
    if (m.phase != Match::Celebration || !(m.phaseTime > 0.8f)) return;
    // Fades in from 0.8 to 2.8 of the celebration: at 1.8, f is 0.5 and the larger puffs have an
    // alpha of 14.
    const float f = std::min((m.phaseTime - 0.8f) * 0.5f, 1.0f);
    for (int j = 0; j < 10; ++j) {
        const float x = (float)(3 * std::sin(0.3 * v.nowSec + j) + 6.5 * j + 4);
        // Drifts from -4 to 5 across the goal line at 0, then wraps back.
        const float y = (float)(std::fmod(0.7 * j + 0.9 * v.nowSec, 9.0) - 4);
        const int X = viewX(v, x), Y = viewY(v, y);
        // The margin exceeds the largest radius, 18, so puffs do not pop at the edges.
        if (X < -30 || Y < -30 || X > v.viewW + 30 || Y > v.viewH + 30) continue;
        DrawCircle(X, Y, (float)(4 * (j % 3) + 10), col(215, 210, 220, (int)(28 * f)));
        DrawCircle(X + 4, Y - 3, (float)(3 * (j % 2) + 7), col(230, 226, 236, (int)(24 * f)));
    }
}
