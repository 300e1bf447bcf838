// Trophies and miniatures: the pitch-side trophy, the large shining trophy of
// award screens, a pixel ball, a vector ball and a miniature pitch.
#include <cmath>
#include <iterator>

#include "render/render_internal.h"

namespace {

// One rectangle of a trophy in units from its bottom centre.
struct TRect {
    // Signed bytes, because rows above the bottom centre are negative. With u = 2 at (100, 50),
    // {-3, -8, 6, 4} becomes a 12 x 8 rectangle whose top left is (94, 34).
    int8_t left, top, w, h;
    // 0xRRGGBB without alpha; drawRects paints it opaque.
    uint32_t colour;
};

struct TrophyShape {
    // Points at one of the constant tables below and owns nothing. The count travels along because
    // a pointer no longer knows its array's length.
    const TRect* rects;
    int count;
};

// Pitch-side trophies.
constexpr uint32_t GOLD_T = 0xFFCD3C, GOLD_D = 0xC88C1E, GOLD_L = 0xFFF096;
// In both metals the D shade is the darker and the L shade the lighter one.
constexpr uint32_t SILV_T = 0xE1E6F0, SILV_D = 0x969EAF, SILV_L = 0xFAFCFF;

const TRect SMALL_0[] = {{-1, -4, 2, 2, GOLD_D}, {-3, -8, 6, 4, GOLD_T}, {1, -8, 2, 4, GOLD_D},
                         {-3, -9, 6, 1, GOLD_L}, {-4, -8, 1, 3, GOLD_T}, {3, -8, 1, 3, GOLD_T}};
const TRect SMALL_1[] = {{-1, -4, 2, 2, SILV_D}, {-2, -9, 4, 5, SILV_T}, {-1, -11, 2, 2, SILV_T},
                         {1, -9, 1, 5, SILV_D},  {-5, -10, 1, 5, SILV_T}, {-4, -10, 2, 1, SILV_T},
                         {-4, -6, 2, 1, SILV_T}, {4, -10, 1, 5, SILV_T}, {2, -10, 2, 1, SILV_T},
                         {2, -6, 2, 1, SILV_T}};
const TRect SMALL_2[] = {{-2, -3, 4, 1, SILV_D},  {-1, -10, 3, 7, GOLD_T}, {1, -10, 1, 7, GOLD_D},
                         {-2, -11, 5, 1, SILV_T}, {-1, -13, 3, 2, SILV_T}, {-3, -8, 1, 3, SILV_T},
                         {3, -8, 1, 3, SILV_T}};
const TRect SMALL_3[] = {{-3, -4, 6, 2, 0x784C28}, {-3, -3, 6, 1, 0x54321A}, {-1, -5, 2, 1, SILV_D},
                         {-2, -8, 4, 3, SILV_T},   {1, -8, 1, 3, SILV_D},    {-2, -9, 4, 1, SILV_L},
                         {-3, -8, 1, 2, SILV_D},   {2, -8, 1, 2, SILV_D},    {-1, -3, 2, 1, GOLD_T}};
const TRect SMALL_4[] = {{-3, -4, 6, 2, 0x1E1E22}, {-1, -6, 2, 2, SILV_D}, {-2, -10, 5, 4, SILV_T},
                         {1, -10, 2, 4, SILV_D},   {-2, -11, 5, 1, SILV_L}, {-4, -10, 1, 3, SILV_T},
                         {-3, -8, 1, 1, SILV_T},   {4, -10, 1, 3, SILV_D},  {3, -8, 1, 1, SILV_D},
                         {-1, -12, 3, 1, SILV_T},  {0, -13, 1, 1, GOLD_T}};
// The blue band is listed last so that it lies across the column instead of vanishing behind it.
const TRect SMALL_5[] = {{-3, -3, 6, 1, SILV_D},  {-2, -4, 4, 1, SILV_T},  {-1, -6, 2, 2, SILV_D},
                         {-2, -12, 4, 6, SILV_T}, {1, -12, 1, 6, SILV_D},  {-3, -11, 1, 4, SILV_T},
                         {2, -11, 1, 4, SILV_D},  {-2, -13, 4, 1, SILV_L}, {-1, -14, 2, 1, SILV_T},
                         {0, -15, 1, 1, 0x78AAFF}, {-1, -9, 2, 1, 0x5078DC}};

// Takes the array by name, so pointer and count come from the same table and stay in step when
// rectangles are added. It needs a real array; std::size rejects a pointer.
#define SHAPE(a) {a, (int)std::size(a)}
// The position in this table is the kind passed to drawTrophy, so reordering entries changes which
// trophy a caller gets.
const TrophyShape SMALL_TROPHIES[] = {
    SHAPE(SMALL_0), // gold cup
    SHAPE(SMALL_1), // silver cup with loop handles
    SHAPE(SMALL_2), // gold column, silver top
    SHAPE(SMALL_3), // small cup on a wooden base
    SHAPE(SMALL_4), // lidded silver cup on a black base
    SHAPE(SMALL_5), // tall silver trophy with a blue band
};

// Large trophies.
constexpr uint32_t SV = 0xE8ECF6, SVD = 0x969EB2, GD = 0xFFD650, GDD = 0xD69620, GDL = 0xFFF4AA, WH = 0xFFFFFF;

// The large shapes end at row -5, on top of the 5-unit base that BIG_BASE draws under every kind.
// A table reaching lower would paint over the base.
const TRect BIG_0[] = {{-1, -9, 2, 4, GDD}, {-3, -10, 6, 1, GD}, {-5, -19, 10, 9, GD}, {-6, -20, 12, 2, GDL},
                       {2, -19, 3, 9, GDD}, {-8, -18, 2, 6, GD}, {-7, -13, 2, 1, GD},  {6, -18, 2, 6, GDD},
                       {5, -13, 2, 1, GDD}, {-4, -18, 1, 6, GDL}};
const TRect BIG_1[] = {{-1, -9, 2, 4, SVD},  {-3, -10, 6, 1, SV}, {-4, -20, 8, 10, SV}, {-3, -21, 6, 1, SV},
                       {1, -20, 3, 10, SVD}, {-3, -19, 1, 7, WH}, {-8, -20, 2, 9, SV},  {-7, -21, 3, 1, SV},
                       {-7, -12, 3, 1, SV},  {6, -20, 2, 9, SVD}, {4, -21, 3, 1, SV},   {4, -12, 3, 1, SV}};
const TRect BIG_2[] = {{-2, -9, 4, 4, SVD}, {-1, -12, 2, 3, GDD}, {-4, -20, 8, 8, GD}, {-5, -21, 10, 2, GDL},
                       {1, -20, 3, 8, GDD}, {-6, -19, 2, 4, GD},  {4, -19, 2, 4, GDD}, {-3, -24, 6, 3, SV},
                       {-1, -26, 2, 2, GDL}, {-3, -8, 6, 2, SV}};
// The ball of kind 3 is two discs drawn in code before these.
const TRect BIG_3_STAND[] = {{-2, -11, 4, 6, GDD}, {-1, -11, 1, 6, GD}};
// Kept apart from the stand because the patches must be painted after the discs, which would hide
// them. They are spread around the ball's centre at row -16.
const TRect BIG_3_BALL[] = {{-2, -19, 2, 2, GDL}, {1, -17, 2, 2, GDD}, {-3, -15, 2, 2, GDD}, {1, -14, 2, 1, GDD}};
const TRect BIG_4[] = {{-1, -12, 2, 7, GDD}, {-3, -15, 6, 3, GD}, {-2, -18, 4, 3, GD}, {-1, -20, 2, 2, GDL}};
const TRect BIG_5[] = {{-5, -16, 10, 11, 0x84542C}, {-4, -6, 8, 1, 0x84542C}, {-3, -5, 6, 1, 0x5C381C},
                       {3, -16, 2, 11, 0x5C381C},   {-5, -17, 10, 1, 0xAA7442}, {-3, -11, 6, 3, SVD},
                       {-2, -11, 4, 2, SV},         {-1, -15, 2, 1, SVD},       {-2, -16, 4, 1, SV},
                       {-2, -21, 4, 4, SV},         {1, -21, 1, 4, SVD},        {-3, -21, 1, 2, SV},
                       {2, -21, 1, 2, SVD},         {-2, -22, 4, 1, WH}};
const TRect BIG_6[] = {{-5, -6, 10, 1, 0x1A1A1E}, {-1, -10, 2, 4, SVD}, {-3, -11, 6, 1, SV}, {-4, -19, 8, 8, SV},
                       {1, -19, 3, 8, SVD},       {-3, -18, 1, 5, WH},  {-5, -20, 10, 1, WH}, {-8, -19, 1, 6, SV},
                       {-7, -19, 3, 1, SV},       {-7, -14, 3, 1, SV},  {7, -19, 1, 6, SVD}, {4, -19, 3, 1, SVD},
                       {4, -14, 3, 1, SVD},       {-2, -22, 4, 2, SV},  {-1, -23, 2, 1, GD}};
const TRect BIG_7[] = {{-2, -9, 4, 4, SVD},  {-3, -10, 6, 1, SV}, {-1, -12, 2, 2, SVD},     {-4, -22, 8, 10, SV},
                       {1, -22, 3, 10, SVD}, {-3, -21, 1, 7, WH}, {-6, -20, 2, 6, SV},      {4, -20, 2, 6, SVD},
                       {-5, -23, 10, 1, WH}, {-3, -25, 6, 2, SV}, {0, -26, 1, 1, 0x6EA0FF}, {-1, -18, 2, 2, 0x466EDC}};

// Indexed by the kind given to fxBigTrophy, and parallel to BIG_HEIGHTS: a new trophy needs an
// entry at the same position in both.
const TrophyShape BIG_TROPHIES[] = {
    SHAPE(BIG_0),       // gold cup
    SHAPE(BIG_1),       // silver cup
    SHAPE(BIG_2),       // gold trophy with a silver crown
    SHAPE(BIG_3_STAND), // ball on a stand
    SHAPE(BIG_4),       // slender gold figure
    SHAPE(BIG_5),       // silver cup on a wooden shield
    SHAPE(BIG_6),       // silver cup on a black base
    SHAPE(BIG_7),       // tall silver cup with a blue gem
};
// Height of each large trophy in units: where its shine and sparkles run.
const int BIG_HEIGHTS[] = {20, 21, 26, 22, 20, 22, 23, 26};
// Catches a missing height, but not a wrong or misplaced one. Each height is the topmost row of
// its table without the sign, for example 26 for BIG_7, whose gem sits at -26; for the ball it is
// 22, since the disc reaches 16 + 5.5 units up.
static_assert(std::size(BIG_HEIGHTS) == std::size(BIG_TROPHIES));
#undef SHAPE

const TRect BIG_BASE[] = {{-6, -3, 12, 3, 0x34261E}, {-5, -5, 10, 2, 0x5A422C}, {-4, -4, 8, 1, 0xC8AA5A}};

// Offsets and sizes are multiplied by the same whole number u, so neighbouring rectangles still
// meet without gaps at any scale.
void drawRects(int x, int y, int u, const TRect* rects, int count) {
    for (int i = 0; i < count; ++i) {
        const TRect& r = rects[i];
        DrawRectangle(x + r.left * u, y + r.top * u, r.w * u, r.h * u, hexc(r.colour));
    }
}

// A white cross that grows over the first quarter of its cycle.
void drawSparkle(int cx, int cy, float v) {
    // v is the position in the cycle, 0 to 1. The sparkle shows during the first quarter, growing
    // from 3 to 9 pixels across (s from 0 to 3), then stays dark. Its size is in pixels and does
    // not follow the trophy's scale.
    if (v > 0.25f) return;
    int s = (int)(12 * v);
    Color c = hexc(0xFFFFE6, 220);
    DrawRectangle(cx - s - 1, cy, 2 * s + 3, 1, c);
    DrawRectangle(cx, cy - s - 1, 1, 2 * s + 3, c);
}

float positiveFmod(float a, float b) {
    // std::fmod keeps the sign of a, so a negative time would fall outside the cycle: fmod(-0.5,
    // 2.2) is -0.5, which becomes 1.7. b must be positive.
    float r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

}  // namespace

void drawTrophy(int x, int y, int kind, int u) {
    // An unknown kind falls back to the gold cup, entry 0, which keeps the table access in range.
    if (kind < 1 || kind >= (int)std::size(SMALL_TROPHIES)) kind = 0;
    DrawRectangle(x - 3 * u, y - 2 * u, 6 * u, 2 * u, hexc(0x322824));
    const TrophyShape& s = SMALL_TROPHIES[kind];
    drawRects(x, y, u, s.rects, s.count);
}

void fxBigTrophy(int x, int y, int kind, int u, float t) {
    if (kind < 1 || kind >= (int)std::size(BIG_TROPHIES)) kind = 0;
    // The base goes first so that the trophy stands over it.
    drawRects(x, y, u, BIG_BASE, (int)std::size(BIG_BASE));
    const TrophyShape& shape = BIG_TROPHIES[kind];
    drawRects(x, y, u, shape.rects, shape.count);
    if (kind == 3) {
        DrawCircle(x, y - 16 * u, 5.5f * u, hexc(GDD));
        // The lighter disc is smaller and shifted up and left by half a unit, leaving a dark rim
        // that is thickest at the lower right. With u = 1 the integer half is 0 and the rim is
        // even.
        DrawCircle(x - u / 2, y - 16 * u - u / 2, 4.8f * u, hexc(GD));
        drawRects(x, y, u, BIG_3_BALL, (int)std::size(BIG_3_BALL));
    }
    int H = BIG_HEIGHTS[kind];

    // One cycle lasts 2.2 / 0.7, about 3.1 seconds. The shine crosses while s is below 1, the
    // first 1.4 seconds or so, and rests for the remainder.
    float s = positiveFmod(0.7f * t, 2.2f);
    // The shine is a slanted column of translucent squares that sweeps from 7 units left of centre
    // to 7 right, each square a quarter unit further right than the one above. For H = 20 there
    // are 16 of them, from row -19 down to -4, so it ends above the base's lower part.
    if (s < 1)
        for (int k = 0; k * u < (H - 4) * u; ++k)
            DrawRectangle(x + (int)(u * (14 * s - 7)) + (k * u) / 4, y + u * (1 - H) + k * u, u, u,
                          hexc(0xFFFFFF, 120));

    // Three sparkles share a cycle of about 0.77 seconds. The offsets 0.37 and 0.74 keep them from
    // overlapping: they show while the fraction of t2 is in 0 to 0.25, 0.63 to 0.88 and 0.26 to
    // 0.51.
    float t2 = 1.3f * t;
    drawSparkle(x - 6 * u, y + u * (3 - H), positiveFmod(t2, 1));
    drawSparkle(x, y + u * (7 - H), positiveFmod(t2 + 0.37f, 1));
    drawSparkle(x + 6 * u, y + u * (11 - H), positiveFmod(t2 + 0.74f, 1));
}

// ---------------------------------------------------------------------------
// Miniatures
// ---------------------------------------------------------------------------

void drawMiniBall(int x, int y) {
    // Each letter is one pixel's shade, and a dot leaves the background visible. Here (x, y) is
    // the top-left corner, whereas the overload with a radius takes the centre.
    static const char* const BALL[4] = {".ww.", "wkws", "wswk", ".gg."};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            char ch = BALL[r][c];
            if (ch == '.') continue;
            uint32_t rgb = ch == 'w' ? 0xFAFAFC : ch == 's' ? 0xD6DAE4 : ch == 'k' ? 0x1E1E28 : 0xA0A5B4;
            DrawPixel(x + c, y + r, hexc(rgb));
        }
}

void drawMiniBall(float x, float y, float r) {
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(r > 0)) return;
    DrawCircleV(Vector2{x + 1, y + 2}, r, hexc(0x000000, 80));
    DrawCircleV(Vector2{x, y}, r, WHITE);
    DrawCircleLines((int)x, (int)y, r, hexc(0x282828));
    Color patch = hexc(0x1E1E1E);
    // A rotation of -90 degrees points one corner of the pentagon straight up, since y grows
    // downwards.
    DrawPoly(Vector2{x, y}, 5, 0.35f * r, -90, patch);
    // Five outer patches, 72 degrees apart, lined up with the corners of the middle one. Each is
    // turned by its own angle so a corner points outwards, and 0.78 + 0.2 = 0.98 of the radius
    // keeps it within the ball.
    for (float a : {-90.0f, -18.0f, 54.0f, 126.0f, 198.0f}) {
        float rad = a * DEG2RAD;
        DrawPoly(Vector2{x + std::cos(rad) * 0.78f * r, y + std::sin(rad) * 0.78f * r}, 5, 0.2f * r, a, patch);
    }
}

void drawMiniPitch(int x, int y, int mode, Color colour) {
    // The stripes are nine rows each: every stripe is overdrawn from its tenth
    // row by the next one, and the last would otherwise spill below the pitch.
    for (int i = 0; i < 3; ++i) {
        DrawRectangle(x, y + 18 * i, 44, 9, hexc(0x389238));
        DrawRectangle(x, y + 18 * i + 9, 44, 9, hexc(0x2E822E));
    }
    Color line = hexc(0xEBEBEB);
    DrawRectangleLines(x, y, 44, 54, line);
    // Half of the 54 rows. The two 7-pixel boxes below touch the ends, the lower one starting at
    // 54 - 7 = 47.
    DrawRectangle(x, y + 27, 44, 1, line);
    DrawCircleLines(x + 22, y + 27, 22.0f / 3.0f, line);
    DrawRectangleLines(x + 11, y, 22, 7, line);
    DrawRectangleLines(x + 11, y + 47, 22, 7, line);

    auto v = [](int px, int py) { return Vector2{(float)px, (float)py}; };
    // Translucent, and painted after the markings, so the highlighted half keeps its lines
    // visible.
    Color lit = hexc(0xFFFFFF, 40);
    // Mode 3 shows both directions, up on the left and down on the right, and lights neither half.
    if (mode == 3) {
        DrawRectangle(x + 12, y + 19, 5, 12, colour);
        DrawTriangle(v(x + 14, y + 11), v(x + 7, y + 20), v(x + 21, y + 20), colour);
        DrawRectangle(x + 28, y + 23, 5, 12, colour);
        DrawTriangle(v(x + 30, y + 43), v(x + 37, y + 34), v(x + 23, y + 34), colour);
    } else if (mode == 2) {
        DrawRectangle(x + 1, y + 27, 42, 26, lit);
        DrawRectangle(x + 20, y + 13, 5, 21, colour);
        // The corner order runs counter-clockwise on screen, as raylib requires: tip, right, left
        // for a head pointing down. The upward heads go tip, left, right; turning an arrow round
        // means swapping the last two corners as well.
        DrawTriangle(v(x + 22, y + 42), v(x + 29, y + 33), v(x + 15, y + 33), colour);
    } else {
        // Any mode other than 2 or 3 ends here, with the upper half lit and the arrow pointing up.
        DrawRectangle(x + 1, y + 1, 42, 26, lit);
        DrawRectangle(x + 20, y + 19, 5, 21, colour);
        DrawTriangle(v(x + 22, y + 11), v(x + 15, y + 20), v(x + 29, y + 20), colour);
    }
}
