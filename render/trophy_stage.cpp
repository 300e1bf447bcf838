// The trophy presentation on the pitch: a plain table (style 0) or a stage of
// growing grandeur (styles 1 to 4) a few metres in from the left touchline,
// with its officials, the trophy on its stand, spotlights and sparklers; and
// once the trophy is lifted, fireworks, ribbons and confetti over the view.
// Ribbons and confetti come from a fixed-seed stream, so they are the same in
// every run and move only with the time.
#include <algorithm>
#include <cmath>

#include "render/surroundings.h"

namespace {

// Step between neighbouring states of the stream that liftStream reads. State i is seed + i *
// GOLDEN, so a value is reached directly by its index, and adding k * GOLDEN to the seed skips the
// first k values.
constexpr uint64_t GOLDEN = 0x9e3779b97f4a7c15ull;
constexpr uint64_t LIFT_SEED = 4242;

struct Rgb {
    unsigned char r, g, b;
};
// The cast keeps only the low eight bits of alpha, so callers must hold it within 0..255.
Color col(Rgb c, int alpha = 255) { return Color{c.r, c.g, c.b, (unsigned char)alpha}; }
Color col(int r, int g, int b, int alpha = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)alpha};
}

// Colours of styles 1 to 4 (row s - 1); style 2 has a band instead of a face.
struct StageStyle {
    Rgb floor, face, outline, step, stepLine, carpet, table;
};
// Style 0 has no row: drawStage may only be reached with s from 1 to 4, since s = 0 would read row
// -1.
const StageStyle STYLES[4] = {
    {{138, 92, 52}, {96, 60, 32}, {210, 210, 220}, {120, 80, 44}, {90, 56, 30}, {30, 110, 60}, {40, 120, 70}},
    {{20, 50, 140}, {0, 0, 0}, {240, 200, 70}, {60, 70, 140}, {40, 48, 110}, {15, 28, 90}, {240, 240, 245}},
    {{24, 30, 90}, {16, 20, 64}, {240, 200, 70}, {60, 70, 140}, {40, 48, 110}, {15, 20, 60}, {250, 245, 225}},
    {{8, 16, 60}, {4, 8, 36}, {200, 220, 255}, {60, 70, 140}, {40, 48, 110}, {4, 10, 40}, {20, 30, 90}},
};

inline void rect(int x, int y, int w, int h, Color c) { DrawRectangle(x, y, w, h, c); }

Kit kitOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return Kit{(int32_t)a, (int32_t)b, (int32_t)c, (int32_t)d, 0}; }

// A filled triangle whatever the winding of its corners.
void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour) {
    // raylib shows only counter-clockwise triangles while it culls back faces. The two calls have
    // opposite windings, so one of them appears and a translucent colour is not blended twice.
    DrawTriangle(a, b, c, colour);
    DrawTriangle(a, c, b, colour);
}

// The geometry of one frame, built by stageOf for both draw passes. X0, X1, Ytop and Ybot are view
// pixels with the camera already taken off, and D is Ybot - Ytop. The view is held by reference,
// so a Stage must not outlive its MatchView.
struct Stage {
    const MatchView& v;
    float C;           // centre y, metres
    // s picks the table row and the kind of stage, while raw decides the dimming, the fireworks
    // and the sparklers. A style of 7 gives s = 4 and the fullest form of each raw test.
    int raw, s;        // the style as given, and clamped into 0..4
    int X0, X1, Ytop, Ybot, D;
    double T;
    int P(float y) const { return viewY(v, C + y); }
};

void drawTable(const Stage& st, int kind) {
    const MatchView& v = st.v;
    const int cx = v.camX, top = st.P(-4.2f), h = st.P(4.2f) - top;
    rect(92 - cx, top, 10, h, col(0, 0, 0, 50));
    rect(st.X0, top - 2, 10, h, col(214, 214, 206));
    rect(st.X0, st.P(4.2f) - 2, 10, 2, col(150, 150, 140));
    rect(92 - cx, st.P(-3) - 1, 3, 2, col(200, 210, 230));
    rect(97 - cx, st.P(-0.6f) - 1, 3, 2, col(240, 200, 60));
    rect(102 - cx, st.P(1.8f) - 1, 3, 2, col(200, 210, 230));
    drawPlayerSprite(98 - cx, st.P(-0.9f) - 3, kitOf(0x1E5AA8, 0xFFFFFF, 0x1E5AA8, 0x111111), 0, 1, 2, 0, 0, false, 0, 1);
    drawPlayerSprite(86 - cx, st.P(3) - 3, kitOf(0xE0E0E0, 0x2A8A3A, 0x333333, 0x222222), 1, 2, 2, 0, 0, false, 0, 1);
    const int base = st.P(-6);
    rect(85 - cx, base - 16, 1, 16, col(200, 200, 200));
    // A non-zero trWinner counts as 1, which keeps the kit index at 0 or 1.
    const int winner = v.m.trWinner != 0 ? 1 : 0;
    // The tip swings 1.5 pixels either side of x = 94, well clear of the pole side at 86, so the
    // flag flutters without folding over.
    fillTriangle(Vector2{(float)(86 - cx), (float)(base - 16)}, Vector2{(float)(86 - cx), (float)(base - 9)},
                 Vector2{(float)(94 - cx + 1.5 * std::sin(4 * st.T)), (float)(base - 13)},
                 hexc((uint32_t)v.m.kits[winner].shirt));
    if (v.m.trOnStand) drawTrophy(97 - cx, st.P(-3) - 4, kind, 1);
}

// Paints from back to front, each call covering the ones before: shadow, floor, steps, carpet,
// rails, people, table, trophy, then the translucent light pools and the flames. Moving a block
// changes what hides what.
void drawStage(const Stage& st, int kind) {
    const MatchView& v = st.v;
    const int s = st.s, cx = v.camX;
    const StageStyle& c = STYLES[s - 1];
    // Height of the front face in pixels. The floor is drawn h higher than its footprint, from
    // Ytop - h to Ybot - h, and the face or the band of style 2 fills the rest down to Ybot.
    const int h = s == 1 ? 1 : s < 4 ? 3 : 4;
    const int X0 = st.X0, Ytop = st.Ytop, Ybot = st.Ybot, D = st.D;
    const double T = st.T;
    rect(92 - cx, Ytop + 2, 26, h + D, col(0, 0, 0, 70));
    rect(X0, Ytop - h, 26, D, col(c.floor));
    if (s == 1)
        for (int y = Ytop - h + 3; y < Ybot - 1; y += 4) rect(X0, y, 26, 1, col(110, 70, 38));
    if (s == 2) {
        rect(X0, Ybot - 3, 8, 3, col(0, 60, 170));
        rect(X0 + 8, Ybot - 3, 8, 3, WHITE);
        rect(X0 + 16, Ybot - 3, 10, 3, col(220, 30, 40));
    } else {
        rect(X0, Ybot - h, 26, h, col(c.face));
    }
    DrawRectangleLines(X0, Ytop - h, 26, D, col(c.outline));
    if (s >= 4) {
        // The multipliers scatter nine stars at fixed places; only their alpha moves. With D = 84,
        // L is 78 and star 4 lies 92 % 78 = 14 rows below star 0. The guard keeps the divisor
        // positive on a shallow stage.
        const int L = D < 8 ? 1 : D - 6;
        for (int g = 0; g < 9; ++g) {
            const int gy = Ytop - h + 3 + (23 * g) % L, gx = (37 * g) % 20 - cx;
            const Color twinkle = col(230, 240, 255, (int)(std::fabs(std::sin(g + 2 * T)) * 100 + 150));
            rect(gx + 93, gy - 1, 1, 3, twinkle);
            rect(gx + 92, gy, 3, 1, twinkle);
        }
    }
    for (int y : {st.P(-9.6f), st.P(8.4f) - h}) {
        rect(102 - cx, y, 11, h + 2, col(c.step));
        rect(102 - cx, y + 2, 11, 1, col(c.stepLine));
    }
    rect(84 - cx, Ytop - 8, 6, D + 5, col(c.carpet));
    for (int r = Ytop - 6; r < Ybot - 4; r += 6) {
        // r is a view coordinate, so q is negative where the carpet runs above the view. Style 1
        // compares q % 2 with 0 because the remainder may be -1.
        const int q = r / 6;
        if (s == 1) {
            rect(85 - cx, r, 4, 3, q % 2 != 0 ? WHITE : col(240, 220, 80));
        } else if (s == 2) {
            const int k = wrapIndex(q, 3);
            rect(85 - cx, r, 4, 2, k == 0 ? col(0, 70, 180) : k == 1 ? WHITE : col(230, 40, 50));
        } else if (s == 3) {
            rect(86 - cx, r, 2, 2, col(255, 210, 70));
        } else {
            // k = 0 puts the two dots at 85 and 87, k = 1 puts both at 86, which makes the pattern
            // zigzag down the carpet.
            const int k = wrapIndex(q, 2);
            const Color dot = col(220, 230, 255, (int)(std::fabs(std::sin(r + 3 * T)) * 120 + 120));
            rect(85 + k - cx, r, 1, 1, dot);
            rect(87 - k - cx, r + 3, 1, 1, dot);
        }
    }
    if (s >= 2) {
        const Color rail = s < 4 ? col(240, 200, 70) : col(160, 190, 255);
        rect(83 - cx, Ytop - 12, 2, D + 9, rail);
        rect(83 - cx, Ytop - 12, 34, 2, rail);
        rect(83 - cx, Ybot - 5, 34, 1, Color{rail.r, rail.g, rail.b, 120});
    }
    const Kit presenter = kitOf(0x252A40, 0xF0F0F0, 0x252A40, 0x151515);
    for (int m = 0; m < (s == 1 ? 1 : 2); ++m)
        drawPlayerSprite(98 - cx, st.P(-0.9f + 1.8f * m) - 3, presenter, 2 * m, m + 1, 2, 0, 0, false, 0, 1);
    const int tableY = st.P(-3.4f);
    rect(93 - cx, tableY - 7, 9, 5, col(c.table));
    rect(93 - cx, tableY - 2, 9, 2,
         col((int)(c.table.r * 0.7f), (int)(c.table.g * 0.7f), (int)(c.table.b * 0.7f)));
    if (v.m.trOnStand) {
        // Drawn before the trophy so that the halo glows behind it, its alpha pulsing between 20
        // and 60.
        if (s >= 3) DrawCircle(97 - cx, tableY - 11, 7, col(255, 250, 220, (int)(20 * std::sin(3 * T) + 40)));
        drawTrophy(97 - cx, tableY - 6, kind, 1);
    }
    const int pools = s == 1 ? 1 : s < 4 ? 3 : 5;
    for (int k = 0; k < pools; ++k) {
        // Both are metres, turned into pixels by viewX and viewY: px swings from 5.6 to 11.6 and
        // py stays within 7 of the centre. The k terms shift the phases, so the pools wander
        // separately.
        const float px = (float)(3 * std::sin(2.1 * k + 0.8 * T) + 8.6), py = (float)(7 * std::cos(2 * k + 0.6 * T) + st.C);
        DrawEllipse(viewX(v, px), viewY(v, py), 16, 9, s < 4 ? col(255, 250, 210, 34) : col(190, 215, 255, 40));
    }
    if (s >= 2 && v.m.trLifted) {
        // Styles 2 and 3 light the first four places only; style 4 also uses the last two, along
        // the top edge.
        const int at[6][2] = {{87 - cx, Ytop - 4},  {87 - cx, Ybot + 2},  {118 - cx, Ytop - 4},
                              {118 - cx, Ybot + 2}, {89 - cx, Ytop - 10}, {117 - cx, Ytop - 10}};
        const bool blue = s >= 4;
        const Color outer = blue ? col(120, 170, 255, 200) : col(255, 120, 30, 200);
        const Color core = blue ? col(230, 240, 255, 230) : col(255, 230, 120, 230);
        const Color glow = blue ? col(120, 170, 255, 50) : col(255, 120, 30, 50);
        for (int f = 0; f < (blue ? 6 : 4); ++f) {
            const int x = at[f][0], y = at[f][1];
            const int H = (int)(std::fabs(std::sin(f + 9 * T)) * (blue ? 13 : 9));
            rect(x - 2, y - H - 8, 4, H + 8, outer);
            rect(x - 1, y - H - 6, 2, H + 6, core);
            DrawCircle(x, y - (H + 8) / 2, 6, glow);
        }
    }
}

Stage stageOf(const MatchView& v) {
    const Match& m = v.m;
    // Positional, so it must follow the field order of Stage. The three zeros are Ytop, Ybot and
    // D, filled in below because D needs both edges.
    Stage st{v, m.trPodium.y, m.trStyle, std::clamp(m.trStyle, 0, 4), 90 - v.camX, 116 - v.camX, 0, 0, 0, v.nowSec};
    st.Ytop = stageTop(st.C, v.camY);
    st.Ybot = stageBottom(st.C, v.camY);
    st.D = st.Ybot - st.Ytop;
    return st;
}

}  // namespace

// Five pixels to the metre, with y = -12 m at world pixel 0. For a centre at 34 m the top is (34 -
// 8.4 + 12) * 5 = 188 and the bottom 272, less camY, a depth of 84.
int stageTop(float centreY, int camY) { return (int)std::lround((centreY - 8.4f + 12) * 5) - camY; }
int stageBottom(float centreY, int camY) { return (int)std::lround((centreY + 8.4f + 12) * 5) - camY; }

int confettiCount(int style) {
    static const int N[5] = {36, 80, 170, 170, 230};
    return N[std::clamp(style, 0, 4)];
}

// SplitMix64 addressed by index. Its usual last step, z ^= z >> 31, is left out because it cannot
// alter the top 24 bits, the only ones used. Those bits fit a float exactly, so the result is in
// [0, 1) and never rounds up to 1.
float liftStream(uint64_t seed, uint64_t i) {
    const uint64_t v = seed + i * GOLDEN;
    uint64_t z = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return (float)(z >> 40) / 16777216.0f;
}

void drawTrophyStage(const MatchView& v) {
    if (v.inReplay || !v.m.trophy) return;
    const Stage st = stageOf(v);
    // The dimming and the pool of light go down before the stage, so they darken and warm the
    // pitch but not the stage itself.
    if (st.raw >= 3) {
        rect(0, 0, 320, 180, col(4, 6, 20, st.raw == 3 ? 58 : 92));
        DrawEllipse((st.X0 + st.X1) / 2, (st.Ytop + st.Ybot) / 2, 41.6f, 0.8f * st.D, col(255, 245, 210, 26));
    }
    if (st.s == 0) drawTable(st, v.m.trKind);
    else drawStage(st, v.m.trKind);
}

// Two independent parts: trLifted starts the fireworks, ribbons and confetti, while the sparklers
// follow trPhase. No particle is stored; each place is worked out afresh from T, so frames may be
// skipped or repeated freely.
void drawTrophyLift(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !m.trophy) return;
    const Stage st = stageOf(v);
    const double T = st.T;
    if (m.trLifted) {
        const Kit& k = m.kits[m.trWinner != 0 ? 1 : 0];
        Color pal[5] = {hexc((uint32_t)k.shirt), hexc((uint32_t)k.second), col(255, 215, 60), WHITE,
                        hexc((uint32_t)k.shorts)};
        // Style 2 keeps the winner's shirt and second colours, style 4 only the second; white
        // stays in both.
        if (st.s == 2) {
            pal[2] = col(0, 70, 190);
            pal[4] = col(230, 40, 50);
        } else if (st.s == 4) {
            pal[0] = col(200, 210, 230);
            pal[2] = col(120, 170, 255);
            pal[4] = col(240, 245, 255);
        }
        if (st.raw >= 3) {
            for (int b = 0; b < (st.raw == 3 ? 2 : 4); ++b) {
                const double p = 2.4 + 0.37 * b, t = T + 0.83 * b;
                // f is the share of the period gone by. The last quarter is a dark pause, and the
                // rest is stretched to 0..1. For b = 0 and T = 6, f = 0.5 becomes 0.667, giving a
                // radius of about 18.7 and an alpha of about 85.
                double f = std::fmod(t, p) / p;
                if (f > 0.75) continue;
                f /= 0.75;
                // floor(t / p) numbers the burst, so x holds still during one burst and jumps for
                // the next, staying between 18% and 82% of the width.
                const int cx = (int)((std::fmod(0.61 * std::floor(t / p) + 0.379 * b, 1.0) * 0.64 + 0.18) * 320);
                const int cy = b < 3 ? 13 * b + 18 : 13 * b - 12;
                // The colour counter runs on b + T, not t, and so turns over 0.17 * b seconds
                // before the burst number. That is at most 0.51 s and falls within the dark
                // quarter, so no burst changes colour while visible.
                Color c = (b + (int)((b + T) / p)) % 3 == 0 ? col(255, 220, 90) : b % 2 == 1 ? pal[0] : col(160, 200, 255);
                c.a = (unsigned char)(int)((1 - f) * 255);
                const double r = 22 * f + 4;
                for (int i = 0; i < 16; ++i)
                    rect(cx + (int)(std::cos(0.3927 * i) * r), cy + (int)(std::sin(0.3927 * i) * r + 8 * f * f), 1, 1, c);
            }
        }
        uint64_t seed = LIFT_SEED;
        if (st.s == 2 || st.s == 4) {
            for (int kk = 0; kk < 26; ++kk) {
                const double u1 = liftStream(seed, 4 * kk + 1), u2 = liftStream(seed, 4 * kk + 2),
                             u3 = liftStream(seed, 4 * kk + 3), u4 = liftStream(seed, 4 * kk + 4);
                const double x0 = 320 * u1, speed = 12 * u2 + 10, phase = 6.28 * u3;
                // The range -7 to 187 reaches past both edges, so ribbons of 4 to 7 pixels slide
                // in and out instead of popping.
                const double y = std::fmod(180 * u4 + speed * T, 194.0) - 7;
                // Adding 320 keeps the argument positive when the sway is negative; fmod would
                // otherwise return a negative x.
                const double x = std::fmod(9 * std::sin(1.3 * T + phase) + x0 + 320, 320.0);
                for (int j = 0; j < kk % 4 + 4; ++j)
                    rect((int)(1.5 * std::sin(0.9 * j + 4 * T + phase) + x), (int)y + j, 1, 1, pal[(kk + 1) % 5]);
            }
            // The ribbons used 26 * 4 = 104 values. Skipping them gives the confetti fresh ones;
            // change this along with the ribbon count or the draws per ribbon.
            seed += 104 * GOLDEN;
        }
        const int N = confettiCount(st.s);
        // Goes up six times a second, so each piece is one pixel wide for a sixth of a second in
        // every half second, which looks like tumbling.
        const int blink = (int)(6 * T);
        for (int n = 0; n < N; ++n) {
            const double u1 = liftStream(seed, 4 * n + 1), u2 = liftStream(seed, 4 * n + 2),
                         u3 = liftStream(seed, 4 * n + 3), u4 = liftStream(seed, 4 * n + 4);
            const double x = std::fmod(7 * std::sin(6.28 * u3 + 1.7 * T) + 320 * u1 + 320, 320.0);
            const double y = std::fmod(180 * u4 + (22 * u2 + 14) * T, 190.0) - 5;
            rect((int)x, (int)y, (n + blink) % 3 == 0 ? 1 : 2, 1, pal[n % 5]);
        }
    }
    if (st.raw > 1 && (m.trPhase == 3 || (m.trPhase == 4 && m.trTime < 3))) {
        for (int s = 0; s < 4; ++s) {
            const int sx = (s < 2 ? 87 : 119) - v.camX, sy = viewY(v, st.C + (s % 2 == 0 ? -8.8f : 8.8f));
            for (int q = 0; q < 18; ++q) {
                const double g = std::fmod(0.137 * q + 1.3 * T, 1.0);
                // Pale and opaque for the first half of its life, then orange and fading from
                // about half alpha to nothing.
                const Color c = g < 0.5 ? col(255, 250, 200) : col(255, 170, 40, (int)((1 - g) * 255));
                // The height follows -26g + 30g²: a spark peaks some 5.6 pixels up at g = 0.43, is
                // back at its origin near 0.87 and ends about 4 below.
                rect(sx + (int)(5 * g * std::sin(2.3 * q + s)), sy + (int)(-26 * g + 30 * g * g), 1, 1, c);
            }
        }
    }
}
