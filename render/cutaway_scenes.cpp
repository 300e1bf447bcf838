// The supporter cut-away's box and its eleven scenes: the stand, the kop, the
// bench, the warm-up, the mascot, the VIP box, the away end, a young fan, the
// press box, the fan camera and two women supporters. HUD units; every scene
// moves from the time of the frame only.
#include <algorithm>
#include <cmath>

#include "render/hud_room.h"
#include "render/overlays.h"

// Draws the picture-in-picture box and the supporter scene inside it. drawCutAwayScene brings the
// kind into range, works out the box size and slide, gathers both sides' colours in a Scene and
// calls the matching function from SCENES, clipped to the picture; the frame goes below it and the
// caption follows. LAB and SCENES are indexed by the same kind, so their order must agree with
// each other and with the numbers the scheduler picks. Nothing is kept between frames: the fan
// scenes read g_fanSeed and g_fanTeam, which must stay unchanged while a scene runs or the faces
// and colours would switch.
const char* const LAB[NUM_CUTAWAY_KINDS] = {
    "EN TRIBUNE",  "LE KOP",  "SUR LE BANC",         "ÉCHAUFFEMENT",    "LA MASCOTTE",       "EN LOGE",
    "LE PARCAGE VISITEUR", "JEUNE SUPPORTER", "TRIBUNE DE PRESSE", "FAN CAM", "LES SUPPORTRICES",
};

// Offset to the left, from 120 (out of view) to 0, with a ramp of a quarter second at each end: st
// = 0.125 gives (1 - 0.5) * 120 = 60. The widest box ends at 102, so 120 hides it entirely.
int cutAwaySlide(float st, float D) {
    return (int)((1 - std::min(std::min((D - st) * 4, 1.0f), std::min(st * 4, 1.0f))) * 120);
}

CutAwayFan fanCamLook(int seed, int mood) {
    // The unsigned product wraps by definition, so any seed, even a negative one, gives a fixed
    // look. Seed 3 gives v = 3668339987, hence skin 5, hair 0, style 2 and, if mood is negative,
    // mood 0.
    const uint32_t v = (uint32_t)seed * 0x9E3779B1u;
    CutAwayFan f;
    f.skin = (int)(v % 6);
    // Skins 3 and 5 get only hair 0 or 4, by one bit of v; the others draw from 0 to 4.
    f.hair = f.skin == 3 || f.skin == 5 ? (int)(~(v >> 9) & 4) : (int)((v / 32) % 5);
    f.style = (int)((v >> 9) & 3);
    f.mood = mood >= 0 ? mood : (int)((v / 8192) % 3);
    return f;
}

void fanPairLooks(int seed, CutAwayFan& left, CutAwayFan& right) {
    // Both looks come from different parts of one product, so a single seed fixes the pair: seed 3
    // gives skin 5, hair 1, style 3 on the left and 0, 1, 2 on the right. The mood is left alone,
    // as fanPair passes its own.
    const uint32_t v = (uint32_t)seed * 0x85EBCA77u;
    left.skin = (int)(v % 6);
    left.hair = (int)((v / 16) % 5);
    left.style = (int)((v / 256) & 3);
    right.skin = (int)((v / 128) % 6);
    right.hair = (int)((v / 2048) % 5);
    right.style = (int)((v / 32768) & 3);
}

namespace {

constexpr Color GRASS{50, 140, 60, 255};

// What every scene draws with: the box's left edge, its inner size, the
// slide, the time and the colours of both sides and of the fans shown.
struct Scene {
    // Held by reference, so a Scene must not outlive the call that built it.
    const MatchView& v;
    const Match& m;
    // x0 already includes the slide (4 - s). A position is built either from x0 or from a constant
    // minus s; using both would slide it twice.
    int s, x0, W, H;
    float t;
    Color pri[2], sec[2];    // each side's primary and its second colour (the third when the second is 0)
    int fan;                 // the side whose supporters the fan scenes show
};

Color secondOrThird(const Kit& k) { return hexc((uint32_t)(k.second != 0 ? k.second : k.shorts)); }

Kit blackSuit() { return Kit{0, 0, 0, 0, 0}; }

void crowd(const Scene& c, int side, int y, int h, float excitement, uint32_t seed, int unit = 3) {
    fxCrowd(c.x0, y, c.W, h, c.pri[side], c.sec[side], c.t, excitement, seed, unit);
}

// Makes a blink from a time: odd(2 * t) is off for half a second, then on for half a second.
bool odd(float x) { return (int)x % 2 != 0; }

void inStand(const Scene& c) {
    const Match& m = c.m;
    crowd(c, 0, 26, c.H - 4, 0.34f, 3);
    DrawRectangle(c.x0, 22, c.W, c.H, Color{0, 0, 0, 90});
    const int size = c.H - 10, px = c.x0 + c.W / 2 - size / 2;
    // A copy, so that clearing the pattern does not touch the match's own kit.
    Kit kit = m.kits[0];
    kit.pattern = 0;
    drawPortrait(px, 32, size, wrapIndex(m.setup.home, 5), wrapIndex(m.setup.away, 6), false, kit,
                 (uint32_t)m.setup.home);
    // Segments start every 4.8 units, cut to 0, 4, 9, 14 and so on; a width of 5 (4 + 1) leaves no
    // gaps between them.
    const int segW = (int)((c.H + 2) * 0.1f) + 1;
    const int y = 26 - (int)(std::fabs(std::sin(4 * c.t)) * 4);
    for (int i = 0; i < 10; ++i)
        DrawRectangle(px - 6 + (int)(i * (c.H + 2) * 0.1f), y, segW, 5, i % 2 == 0 ? c.sec[0] : c.pri[0]);
}

void kop(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    crowd(c, 0, 24, H - 2, 0.34f, 5, 4);
    DrawRectangle(x0, H + 8, W, 14, Color{60, 60, 70, 255});
    for (int x = x0; x < x0 + W; x += 6) DrawRectangle(x, H, 1, 8, Color{150, 150, 160, 255});
    drawPlayerSprite(22 - s, H + 9, c.m.kits[0], 2, 0, 0, (int)(4 * c.t), 0, false, 0, 2);
    const Color horn{230, 230, 230, 255};
    DrawRectangle(26 - s, H - 10, 5, 3, horn);
    // raylib expects the corners counter-clockwise; in the other order the triangle would not be
    // drawn.
    DrawTriangle(Vector2{(float)(31 - s), (float)(H - 12)}, Vector2{(float)(31 - s), (float)(H - 5)},
                 Vector2{(float)(35 - s), (float)(H - 8)}, horn);
    DrawEllipse(x0 + W - 16, H + 2, 9, 7, Color{200, 40, 40, 255});
    DrawEllipse(x0 + W - 16, H, 9, 4, Color{240, 236, 220, 255});
    // The outer end of the stick changes height every quarter second, while the end at the drum
    // stays put.
    DrawLine(x0 + W - 24, odd(4 * c.t) ? H - 4 : H - 8, x0 + W - 18, H - 1, Color{120, 80, 40, 255});
}

void bench(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    DrawRectangle(x0, 22, W, H, GRASS);
    DrawRectangle(x0, 22, W, 18, Color{60, 66, 80, 255});
    DrawRectangle(x0, 40, W, 3, Color{150, 160, 180, 255});
    for (int i = 0; i < 4; ++i) drawPosedSprite(11 + 9 * i - s, 43, c.m.kits[0], i, i + 1, 0, 0, 0, 1, 1);
    // The two poses alternate every two thirds of a second at the same spot, so the figure seems
    // to jump up and settle.
    if (odd(1.5f * c.t)) {
        drawPosedSprite(x0 + W - 22, H + 19, blackSuit(), 1, 0, 2, 0, 0, 5, 2);
        drawTextPx("!", x0 + W - 10, 42, 5, Color{255, 225, 90, 255});
    } else {
        drawPlayerSprite(x0 + W - 22, H + 19, blackSuit(), 1, 0, 2, 0, 0, false, 0, 2);
    }
}

void warmUp(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    DrawRectangle(x0, 22, W, H, GRASS);
    DrawRectangle(x0, H + 2, W, 1, WHITE);
    const Kit& home = c.m.kits[0];
    const Kit bib{0xF07A20, 0xF07A20, home.shorts, home.socks, 0};
    for (int i = 0; i < 2; ++i) {
        // p runs from 0 to 2 in five seconds and is folded into a run there and back: p = 1.5
        // gives 0.5 * 60 = 30, so x is 42 before the slide. The facing changes at p = 1, and the
        // second player is 0.3 ahead.
        const float p = std::fmod(0.4f * c.t + (i == 1 ? 0.3f : 0.0f), 2.0f);
        const int x = (int)((p < 1 ? p : 2 - p) * (W - 16)) - s + 12;
        drawPlayerSprite(x, H + 10 * i, bib, 1 + i, 2 + i, p < 1 ? 2 : 3, (int)(8 * c.t) + i, 0, false, 0, 1);
    }
}

void mascot(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    crowd(c, 0, 24, 16, 0.34f, 9);
    DrawRectangle(x0, 40, W, H - 18, GRASS);
    const int x = x0 + W / 2 + (int)(std::sin(3 * c.t) * 10);
    // The body, head, ears and eyes are all placed from x and top, so they sway and hop as one.
    // The head is drawn after the sprite to cover the sprite's own.
    const int top = H - (int)(std::fabs(std::sin(6 * c.t)) * 4);
    drawPlayerSprite(x, top + 16, c.m.kits[0], 0, 0, 0, (int)(5 * c.t), 6, false, 0, 2);
    DrawCircle(x, top - 4, 7, c.pri[0]);
    DrawCircle(x - 5, top - 10, 2, c.pri[0]);
    DrawCircle(x + 5, top - 10, 2, c.pri[0]);
    for (int e : {-2, 2}) {
        DrawCircle(x + e, top - 5, 1.5f, WHITE);
        DrawPixel(x + e, top - 5, BLACK);
    }
    DrawRectangle(x - 2, top - 1, 4, 1, Color{200, 40, 40, 255});
    for (int i = 0; i < 3; ++i) drawPlayerSprite(12 + 9 * i - s, H + 20, c.m.kits[0], 2 + i, i, 1, 0, 6, false, 0, 1);
}

void vipBox(const Scene& c) {
    const Match& m = c.m;
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    DrawRectangleGradientV(x0, 22, W, H, Color{70, 60, 50, 255}, Color{40, 34, 30, 255});
    drawPortrait(x0 + W / 2 - (H - 12) / 2, 30, H - 12, 1, 5, false, blackSuit(), (uint32_t)(m.setup.home + 77));
    for (int x : {14, 44, 74}) DrawLine(x - s, 22, x + 20 - s, H + 22, Color{255, 255, 255, 40});
    // Drawn after the portrait, whose lower edge it hides.
    DrawRectangle(x0, H + 14, W, 8, Color{30, 26, 22, 255});
    // Appears only while the home side leads, a quarter second on and a quarter second off.
    if (m.score[0] > m.score[1] && odd(4 * c.t)) {
        DrawRectangle(x0 + W / 2 - 10, H + 6, 6, 5, Color{224, 176, 144, 255});
        DrawRectangle(x0 + W / 2 + 4, H + 6, 6, 5, Color{224, 176, 144, 255});
    }
}

void awayEnd(const Scene& c) {
    crowd(c, 1, 24, c.H - 2, 0.34f, 11, 4);
    const Color fence{160, 160, 170, 200};
    for (int x = c.x0; x < c.x0 + c.W; x += 5) DrawRectangle(x, 22, 1, c.H, fence);
    DrawRectangle(c.x0, c.H / 2 + 22, c.W, 1, fence);
}

void youngFan(const Scene& c) {
    const Match& m = c.m;
    const int H = c.H, x0 = c.x0, W = c.W;
    crowd(c, 0, 26, H - 4, 0.34f, 13);
    DrawRectangle(x0, 22, W, H, Color{0, 0, 0, 80});
    drawPortrait(x0 + W / 2 - (H - 18) / 2, 38, H - 18, 4, 2, false, m.kits[0], (uint32_t)(m.setup.away + 5));
    DrawLine(x0 + W - 22, 28, x0 + W - 22, H + 18, Color{220, 220, 220, 255});
    // Both stripes take the same offset, so the flag stays in one piece as it moves.
    const int f = (int)(2 * std::sin(7 * c.t));
    DrawRectangle(x0 + W - 21, 28 + f, 16, 5, c.pri[0]);
    DrawRectangle(x0 + W - 21, 33 + f, 16, 5, c.sec[0]);
}

void pressBox(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    DrawRectangle(x0, 22, W, H, Color{30, 34, 46, 255});
    DrawRectangle(x0, H + 4, W, 18, Color{90, 70, 50, 255});
    const int skins[4] = {0, 2, 4, 0};
    for (int k = 0; k < 4; ++k) {
        const int x = 14 - s + k * (W - 14) / 4;
        drawPlayerSprite(x, H + 10, blackSuit(), skins[k], k, 1, 0, 0, false, 0, 1);
        DrawRectangle(x - 4, H + 8, 9, 4, Color{50, 50, 60, 255});
        DrawRectangle(x - 3, H + 4, 7, 4, Color{120, 170, 230, 255});
    }
    // A flash of 0.2 s every 1.4 s.
    if ((int)(5 * c.t) % 7 == 0) DrawCircle(x0 + W - 20, 36, 8, Color{255, 255, 255, 160});
}

// 1 - fan is a valid index only because drawCutAwayScene sets fan to 0 or 1.
bool fanSideTrails(const Scene& c) { return c.m.score[c.fan] < c.m.score[1 - c.fan]; }

void fanCam(const Scene& c) {
    const Match& m = c.m;
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    crowd(c, c.fan, 22, H, 0.4f, (uint32_t)(wrapIndex(g_fanSeed, 5) + 17));
    DrawRectangle(x0, 22, W, H, Color{10, 15, 30, 120});
    // -1 lets the seed choose the mood. A goal just scored comes before the score, so fans whose
    // side has pulled back to 1-2 show mood 0, not 3.
    int mood = -1;
    if (m.phase == Match::Celebration && m.lastGoalSide == c.fan) mood = 0;
    else if (fanSideTrails(c)) mood = 3;
    const CutAwayFan f = fanCamLook(g_fanSeed, mood);
    drawFanGirl(x0 + W / 2 - (H - 2) / 2, 24, H - 2, f.skin, f.hair, f.style, c.pri[c.fan], c.sec[c.fan], c.t, f.mood);
    const Color mark{255, 255, 255, 170};
    for (int bottom = 0; bottom < 2; ++bottom) {
        // The lower uprights start five units above their bar, so that they end on it and close
        // the corner.
        const int yBar = bottom ? H + 18 : 25, yPost = bottom ? H + 13 : 25;
        DrawRectangle(7 - s, yBar, 6, 1, mark);
        DrawRectangle(7 - s, yPost, 1, 6, mark);
        DrawRectangle(x0 + W - 9, yBar, 6, 1, mark);
        DrawRectangle(x0 + W - 4, yPost, 1, 6, mark);
    }
    if (odd(2 * c.t)) {
        DrawCircle(12 - s, 34, 1.5f, Color{255, 40, 40, 255});
        drawTextPx("REC", 15 - s, 32, 5, WHITE);
    }
}

void fanPair(const Scene& c) {
    const int H = c.H, s = c.s, x0 = c.x0, W = c.W;
    crowd(c, c.fan, 22, H, 0.4f, 23);
    DrawRectangle(x0, 22, W, H, Color{10, 15, 30, 110});
    DrawLine(x0 + W / 2 - 1, 24, x0 + W / 2 - 1, H + 22, Color{220, 220, 220, 255});
    const int f = (int)(2 * std::sin(6 * c.t));
    DrawRectangle(x0 + W / 2, 25 + f, 14, 4, c.pri[c.fan]);
    DrawRectangle(x0 + W / 2, 29 + f, 14, 4, c.sec[c.fan]);
    CutAwayFan left, right;
    fanPairLooks(g_fanSeed, left, right);
    // About four fifths of the height in whole numbers: for H = 58, 232 * 205 / 1024 gives 46. Two
    // figures of 46 just fit the width of 92, overlapping by two units.
    const int g = ((4 * H) % 256) * 205 / 1024;
    drawFanGirl(5 - s, H + 21 - g, g, left.skin, left.hair, left.style, c.pri[c.fan], c.sec[c.fan], c.t,
                fanSideTrails(c) ? 3 : 1);
    // The time is shifted by 0.7 so that the two figures do not move in step.
    drawFanGirl(x0 + W - g - 1, H + 21 - g, g, right.skin, right.hair, right.style, c.pri[c.fan], c.sec[c.fan],
                c.t + 0.7f, 0);
}

using SceneDraw = void (*)(const Scene&);
const SceneDraw SCENES[NUM_CUTAWAY_KINDS] = {inStand, kop,      bench,    warmUp,  mascot, vipBox,
                                             awayEnd, youngFan, pressBox, fanCam,  fanPair};

}  // namespace

void drawCutAwayScene(const MatchView& v, int kind, float st, float D) {
    // Both tables are indexed with kind below, so it has to be in range from here on.
    kind = wrapIndex(kind, NUM_CUTAWAY_KINDS);
    const Match& m = v.m;
    const bool large = kind >= 9;
    const int W = large ? 92 : 76, H = large ? 58 : 46;
    const int s = cutAwaySlide(st, D);
    // Any g_fanTeam other than 1 counts as the home side, which keeps fan usable as an index.
    Scene c{v, m, s, 4 - s, W, H, (float)v.nowSec, {}, {}, g_fanTeam == 1 ? 1 : 0};
    for (int side = 0; side < 2; ++side) {
        c.pri[side] = sidePrimary(m, side);
        c.sec[side] = secondOrThird(m.kits[side]);
    }
    DrawRectangle(6 - s, 24, W + 4, H + 14, Color{0, 0, 0, 120});
    DrawRectangle(2 - s, 20, W + 4, H + 4, Color{230, 230, 240, 255});
    DrawRectangle(c.x0, 22, W, H, Color{20, 24, 40, 255});
    // The scene stays inside its picture: a raised arm or a flag of the fan
    // camera would otherwise reach up to the scoreboard.
    BeginScissorMode(HUD_PIXELS * c.x0, HUD_PIXELS * 22, HUD_PIXELS * W, HUD_PIXELS * H);
    // The clip rectangle is in screen pixels, unlike the scene's own HUD units, hence the
    // HUD_PIXELS factor above.
    SCENES[kind](c);
    // Must end before the caption, which lies below the picture and would be clipped away.
    EndScissorMode();
    DrawRectangle(2 - s, H + 24, W + 4, 10, Color{190, 30, 40, 255});
    drawTextPx(LAB[kind], 6 - s, H + 25, 5, WHITE);
    if (odd(2 * c.t)) DrawCircle(c.x0 + W - 4, H + 29, 2, WHITE);
}
