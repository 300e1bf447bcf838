// Scene effects: a tiered crowd, confetti, fireworks, stage spotlights,
// theatre curtains and a supporters' flare.
//
// Every effect is a pure function of its arguments: what looks random comes
// from an integer hash of the seed and an offset, recomputed each frame, and
// motion comes only from the time argument.
#include <cmath>

#include "render/layout_record.h"
#include "render/render_internal.h"

// Paints decorations from small rectangles, circles and triangles. fxHash scrambles a number so
// that it can be reduced to a palette index, while places, speeds and phases come from fxUnit. The
// crowd is the layered one: fxCrowd sizes and tints a row through crowdRowOf, hands its seats to
// drawSpectator and lays drawBanners on top when excitement is high enough. The other effects work
// out position and colour inside a loop and draw at once. No state survives a call, so changing a
// hash offset or multiplier changes the look of whatever it feeds.
uint32_t fxHash(uint32_t n) {
    // Xor-shifts and multiplications by odd constants are reversible in 32 bits, so two different
    // inputs cannot collide; 0 stays 0.
    n ^= n >> 16;
    n *= 0x7FEB352Du;
    n ^= n >> 15;
    n *= 0x846CA68Bu;
    n ^= n >> 16;
    return n;
}

namespace {

const uint32_t CROWD_SKIN[6] = {0xF2C9A0, 0xD9A066, 0xA86B3C, 0x6B4226, 0xFFE0C8, 0x8A5A34};
const uint32_t CROWD_HAIR[5] = {0x1A1A1A, 0x5A3A1A, 0xE8C35A, 0xB5502A, 0x3B2A1A};
const uint32_t CROWD_CLOTHES[6] = {0x2B2D42, 0x8D99AE, 0xD9D9D9, 0x3A3A3A, 0x6D597A, 0x1D3557};
const uint32_t FIREWORK_COLOURS[6] = {0xFFD246, 0xFF505A, 0x5AC8FF, 0x8CFF78, 0xFFFFFF, 0xE678FF};

// Rounded to the nearest integer, halves away from zero.
inline int nearest(float v) { return v >= 0 ? (int)(v + 0.5f) : -(int)(0.5f - v); }

// Sine to within a few millionths, for the thousands of spectators a crowd
// moves each frame: the argument is brought into [-pi/2, pi/2] and a
// polynomial of degree 9 does the rest.
inline float crowdSin(float x) {
    const float twoPi = 6.28318531f, pi = 3.14159265f, halfPi = 1.57079633f;
    // Takes away the nearest whole number of turns: for x = 7, 7 / 6.283 + 0.5 is 1.61, its floor
    // is 1, and 0.717 remains.
    x -= twoPi * std::floor(x * (1 / twoPi) + 0.5f);  // now in [-pi, pi]
    // Sine is symmetric about a quarter turn, so 2.5 folds to 0.642 with the same sine. The
    // polynomial loses accuracy outside the folded range.
    if (x > halfPi) x = pi - x;
    else if (x < -halfPi) x = -pi - x;
    float x2 = x * x;
    return x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
}

// Sizes and colours of one crowd row, from its depth m (0 at the back, 1 at
// the front). The colours are scaled once per row, not once per spectator.
struct CrowdRow {
    int p;          // seat pitch and body height
    int bw;         // body width
    int hs, hh;     // head size, hair height
    int aw, half;   // arm width, half the pitch
    Color c1, c2;                 // club colours, scaled by the row's brightness
    Color clothes[6], skin[6], hair[5];
};

CrowdRow crowdRowOf(float m, int unit, Color c1, Color c2) {
    CrowdRow r;
    // With unit 3 the back row gets 1.95, rounded to 2, and the front row 3.3, rounded to 3.
    int size = nearest((0.45f * m + 0.65f) * unit);
    // Starting from at least 3 keeps the body 2 wide and the head 1 wide in the smallest rows.
    int big = std::max(3, size);
    // Must stay above 0, because fxCrowd divides the width by p.
    r.p = std::max(2, size);
    r.bw = big - 1;
    r.hs = (2 * big - 2) / 3;
    r.hh = std::max(1, (2 * big - 2) / 9);
    r.aw = std::max(1, r.p / 3);
    r.half = r.p / 2;
    float bright = 0.45f * m + 0.55f;  // back rows are darker
    r.c1 = scaleColor(c1, bright);
    r.c2 = scaleColor(c2, bright);
    for (int k = 0; k < 6; ++k) r.clothes[k] = scaleColor(hexc(CROWD_CLOTHES[k]), bright);
    for (int k = 0; k < 6; ++k) r.skin[k] = scaleColor(hexc(CROWD_SKIN[k]), bright);
    for (int k = 0; k < 5; ++k) r.hair[k] = scaleColor(hexc(CROWD_HAIR[k]), bright);
    return r;
}

struct CrowdLook {
    Color c1, c2;
    float t, excitement;
};

// Y is the shoulder line at rest: the body goes down from it, the head and scarf go up. Traits
// come from Q to Q + 6, so a seat keeps its looks from frame to frame and t alone moves it.
void drawSpectator(int sx, int Y, uint32_t Q, const CrowdRow& row, const CrowdLook& look) {
    float S = fxUnit(Q + 1), V = fxUnit(Q) * 6.28f;
    // S is fixed per seat, so rising excitement adds spectators and those already moving stay
    // active.
    bool active = look.excitement > S;
    int W = 0;
    // Clipping the negative half of the sine makes a spectator hop, then rest. The hop peaks at
    // 0.45 of the pitch, 9 for a pitch of 20.
    if (active)
        W = nearest(std::max(0.0f, crowdSin((fxUnit(Q + 2) * 3 + 6) * look.t + V)) * row.p * 0.45f);

    float k = fxUnit(Q + 3);
    Color shirt = k < 0.45f ? row.c1 : k < 0.75f ? row.c2 : row.clothes[fxHash(Q) % 6];
    Color skin = row.skin[fxHash(Q + 4) % 6];
    Color hair = row.hair[fxHash(Q + 5) % 5];

    int top = Y - W;
    DrawRectangle(sx, top, row.bw, row.p, shirt);
    int hx = sx + (row.bw - row.hs) / 2;
    DrawRectangle(hx, top - row.hs, row.hs, row.hh, hair);
    DrawRectangle(hx, top - row.hs + row.hh, row.hs, row.hs - row.hh, skin);

    if (look.excitement > 0.3f && active) {
        int armTop, armH;
        // A threshold of -0.3 instead of 0 keeps the arms up for about 60 percent of the swing.
        // Raised arms end at the shoulders, lowered ones start there.
        if (crowdSin(5 * look.t + V) > -0.3f) {
            armTop = top - row.hs - row.aw;
            armH = row.hs + row.aw;
        } else {
            armTop = top;
            armH = row.half;
        }
        DrawRectangle(sx - row.aw / 2, armTop, row.aw, armH, skin);
        DrawRectangle(sx + row.bw - row.aw / 2, armTop, row.aw, armH, skin);
    }

    // Independent of active, so a spectator at rest can hold up a scarf too.
    if (look.excitement > 0.5f && fxUnit(Q + 6) < 0.18f) {
        int sy = top - row.hs - std::max(2, row.half);
        for (int s = 0; s < 2 * row.p; s += 2)
            DrawRectangle(sx - row.half + s, sy, 2, row.aw, s % 4 == 2 ? row.c1 : row.c2);
    }
}

void drawBanners(int x, int y, int w, int h, const CrowdLook& look, uint32_t seed) {
    int count = std::max(1, w / 120);
    Color pole = hexc(0xD2D2D2);
    for (int b = 0; b < count; ++b) {
        int o = (int)(fxUnit(seed + 31 * b) * 50);
        int ty = y + (int)(fxUnit(seed + 17 * b) * h * 0.4f);
        int px = x + 120 * b + o + 30;
        layoutShape(LayoutShape::Flag, px, ty - 28, 23, 17);  // the cloth as it waves, above its pole
        DrawRectangle(px, ty - 26, 1, 26, pole);
        // With v from -2 to 2 the two bands cover ty - 28 to ty - 12, the 17 rows given to
        // layoutShape; 22 columns and the pole make its 23. Change the wave and that box together.
        for (int k = 0; k < 22; ++k) {
            int v = nearest(2 * std::sin(0.45f * k + 5 * look.t + b));
            DrawRectangle(px + 1 + k, ty + v - 26, 1, 7, look.c1);
            DrawRectangle(px + 1 + k, ty + v - 19, 1, 6, look.c2);
        }
    }
}

}  // namespace

void fxCrowd(int x, int y, int w, int h, Color c1, Color c2, float t, float excitement, uint32_t seed, int unit) {
    if (unit <= 0 || w <= 0) return;
    int n = std::max(1, h / unit);
    CrowdLook look{c1, c2, t, excitement};
    for (int i = 0; i < n; ++i) {
        // A single row counts as the front one, which also avoids dividing by n - 1 = 0.
        float m = h / unit >= 2 ? (float)i / (float)(n - 1) : 1.0f;
        CrowdRow row = crowdRowOf(m, unit, c1, c2);
        // Odd rows shift by half a pitch, so heads show between the bodies of the next row, drawn
        // later and over them.
        int start = x + (i % 2 == 1 ? row.half : 0);
        int Y = y + unit * i + row.half;
        for (int j = 0; j <= w / row.p; ++j) {
            int sx = start + row.p * j;
            // Stops before a seat would pass the right edge: with w = 246 and p = 3, even rows
            // seat 82 and odd rows 81.
            if (sx > x + w - row.p) break;
            uint32_t Q = seed * 7919u + 104729u * (uint32_t)i + 1299709u * (uint32_t)j;
            drawSpectator(sx, Y, Q, row, look);
        }
    }
    if (excitement > 0.35f) drawBanners(x, y, w, h, look, seed);
}

void fxConfetti(int x, int y, int w, int h, float t, const Color* colours, int nColours, int count, uint32_t seed) {
    // The last test protects span, the divisor of the fall; nColours divides the piece index.
    if (!colours || nColours <= 0 || w <= 0 || h + 20 <= 0) return;
    uint32_t s = seed * 31u;
    float span = (float)(h + 20), width = (float)w;
    for (int i = 0; i < count; ++i, s += 0x9E3779B1u) {
        // Pieces leaving the bottom re-enter at the top; span holds 20 more than h so that this
        // happens 10 outside either edge.
        float fall = std::fmod(fxUnit(s + 2) * span + (fxUnit(s) * 34 + 18) * t, span);
        float o = fxUnit(s + 1) * 6.28f;
        // Adding width keeps the sum positive when the sway is -9: at width 100 and offset 0 it
        // gives 91.
        float drift = std::fmod(9 * std::sin(1.8f * t + o) + fxUnit(s + 3) * width + width, width);
        bool flat = std::sin(o + 7 * t) > 0;
        DrawRectangle(x + (int)drift, y + (int)(fall - 10), flat ? 3 : 1, flat ? 1 : 2, colours[i % nColours]);
    }
}

void fxFireworks(int x, int y, int w, int h, float t, uint32_t seed, int count) {
    for (int i = 0; i < count; ++i) {
        uint32_t ui = (uint32_t)i;
        float P = fxUnit(seed + 13 * ui) * 1.6f + 2.4f;
        float q = fxUnit(seed + 7 * ui) * P + t;
        float v = std::fmod(q, P);
        // fmod keeps the sign of q, so a negative time is moved back into the cycle, matching the
        // floor below.
        if (v < 0) v += P;
        uint32_t cycle = (uint32_t)(int)std::floor(q / P);
        // The cycle number enters the seed, so each launch of a rocket gets a new place and
        // colour.
        uint32_t A = seed + 977 * ui + 7919 * cycle;
        float bx = (float)(x + (int)(w * (fxUnit(A) * 0.8f + 0.1f)));
        float by = y + (fxUnit(A + 1) * 0.4f + 0.15f) * h;
        float bottom = (float)(y + h);

        if (v < 0.6f) {
            int ry = (int)(bottom - (bottom - by) * v / 0.6f);
            DrawRectangle((int)bx, ry, 1, 3, hexc(0xFFE6A0));
            DrawRectangle((int)bx, ry + 3, 1, 3, hexc(0xFFA03C, 140));
            continue;
        }
        // Burst progress from 0 to 1. P is at least 2.4, so the divisor cannot reach 0.
        float p = (v - 0.6f) / (P - 0.6f);
        if (p > 1) continue;
        unsigned char alpha = (unsigned char)((1 - p) * 255);
        Color colour = hexc(FIREWORK_COLOURS[fxHash(A + 2) % 6], alpha);
        Color white = hexc(0xFFFFFF, alpha);
        // The square root opens the ring fast and then slows it, while the squared drop grows
        // late: at p = 0.25, R is 21 and drop about 1.1.
        float R = 30 * std::sqrt(p) + 6, drop = 18 * p * p;
        int twinkle = (int)(20 * t);
        for (int j = 0; j < 26; ++j) {
            float a = fxUnit(A + (uint32_t)j) * 0.2f + j * 2 * PI / 26;
            float ca = std::cos(a), sa = std::sin(a);
            // Past 0.6 a spark skips one in three steps of a twentieth of a second, and j staggers
            // the gaps.
            if (p < 0.6f || (twinkle + j) % 3 != 0)
                DrawRectangle((int)(bx + R * ca), (int)(by + R * sa + drop), 2, 2, colour);
            if (p < 0.3f) DrawRectangle((int)(bx + 0.6f * R * ca), (int)(by + 0.6f * R * sa), 1, 1, white);
        }
        if (p < 0.08f) DrawCircle((int)bx, (int)by, 8, hexc(0xFFFFE6, 120));
    }
}

void fxSpotlights(int x, int y, int w, int h, float t, int count, Color colour) {
    for (int i = 0; i < count; ++i) {
        float xi = x + (i + 0.5f) * w / count;
        // Both phase and speed depend on i, so the beams do not swing in step.
        float s = std::sin(1.7f * i + (0.17f * i + 0.6f) * t);
        float fi = xi + 0.25f * w * s;
        float bottom = (float)(y + h);
        Color outer = colour, inner = colour, pool = colour;
        outer.a = 34;
        inner.a = 30;
        pool.a = 50;
        // Corners run counter-clockwise on screen, the order raylib needs to show a triangle.
        DrawTriangle(Vector2{xi - 3, (float)y}, Vector2{fi - 22, bottom}, Vector2{fi + 22, bottom}, outer);
        DrawTriangle(Vector2{xi - 1, (float)y}, Vector2{fi - 9.9f, bottom}, Vector2{fi + 9.9f, bottom}, inner);
        DrawEllipse((int)fi, y + h, 22, 5, pool);
        DrawRectangle((int)xi - 4, y - 3, 8, 4, hexc(0x3C3C46));
        DrawRectangle((int)xi - 2, y + 1, 4, 1, hexc(0xFFFADC));
    }
}

void fxCurtains(int x, int y, int w, int h, Color c1, Color c2) {
    if (w <= 0) return;
    for (int i = 0; i < w; i += 2) {
        // Folds are 6 wide, three strips each, starting with c2; the sine shades them between 0.5
        // and 1.
        Color c = (i / 6) % 2 == 1 ? c1 : c2;
        DrawRectangle(x + i, y, 2, h, scaleColor(c, 0.75f + 0.25f * std::sin(0.55f * i)));
    }
    Color fringe = hexc(0xE6B43C);
    for (int k = 0; k < w; k += 3) DrawRectangle(x + k, y + h - 2, 2, 4, fringe);
}

void fxFlare(int x, int y, float t, uint32_t seed) {
    for (int k = 0; k < 7; ++k) {
        // Seven puffs sit a seventh of a cycle apart; d is a puff's age, which drives its rise,
        // drift, growth and fading.
        float d = std::fmod(k / 7.0f + 0.35f * t + (seed % 13) * 0.07f, 1.0f);
        if (d < 0) d += 1;
        int sx = x + (int)(2 * std::sin(k + t)) + (int)(10 * d);
        int sy = y - (int)(16 * d) - 3;
        DrawCircle(sx, sy, (float)((int)(6 * d) + 2), hexc(0xD2CDD7, (unsigned char)((1 - d) * 110)));
    }
    DrawCircle(x, y, 4, hexc(0xFF3C1E, 70));
    // Converted through int because a negative float has no defined conversion to unsigned.
    bool odd = (seed + (uint32_t)(int)(15 * t)) % 2 == 1;
    DrawRectangle(x - 1, y - 1, 2, 2, hexc(odd ? 0xFFF0C8 : 0xFF5A28));
    DrawRectangle(x, y - 2, 1, 1, hexc(0xFFC850));
}
