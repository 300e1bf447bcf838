// The toss coin: a metal disc seen at any angle of its spin, decorated by the
// coin style of the match, with a number side and a profile side.
#include <cmath>
#include <iterator>

#include "render/render_internal.h"

// Builds a coin from stacked ellipses whose horizontal radius shrinks with the squash factor, then
// lays the decoration on top. drawCoin passes the current time to drawCoinAt, which paints shadow,
// thickness and face layers, and for a disc open enough adds the ring, the beads, one side's
// design and the shine. Later layers cover earlier ones, so the order of the calls makes the
// picture. The helpers share one CoinShape, which keeps every part squashed alike, and the style
// is read from g_coinStyle at each draw.
int g_coinStyle = 0;

// The position of a name is the style number tested in the drawing code: 3 gets the grey inner
// disc, 4 the tricolour ring, 5 the crossed lines. Moving an entry means changing those tests too.
const char* const COIN_NAMES[NUM_COIN_STYLES] = {
    "Pièce du match amical",                   // friendly
    "Pièce officielle du championnat",         // league
    "Pièce de la ligue amateur",               // amateur league
    "Pièce officielle de la coupe d'Europe",   // European cup
    "Pièce officielle de la Coupe de France",  // national cup
    "Pièce officielle des sélections",         // national teams
};

const CoinMetal COIN_METALS[NUM_METALS] = {
    {0x785410, 0x966C16, 0xD6A830, 0xFFEC96, 0xEEC446},  // METAL_GOLD
    {0x5A5E68, 0x787E8A, 0xB4BAC6, 0xF8FAFF, 0xD4DAE4},  // METAL_SILVER
    {0x643218, 0x8C4824, 0xBE6C3C, 0xFAC496, 0xD68850},  // METAL_BRONZE
};
static_assert(std::size(COIN_METALS) == NUM_METALS);

// Any style other than 1 or 2, even one out of range, falls back to gold, so the table index stays
// valid.
const CoinMetal& coinMetalOf(int style) {
    return COIN_METALS[style == 1 ? METAL_SILVER : style == 2 ? METAL_BRONZE : METAL_GOLD];
}

namespace {

// The layer draws an ellipse of negative radii at their absolute size: the
// inner layers of a very small coin are left out instead.
void ellipse(int x, int y, float rx, float ry, Color c) {
    if (rx > 0 && ry > 0) DrawEllipse(x, y, rx, ry, c);
}
void ellipseLines(int x, int y, float rx, float ry, Color c) {
    if (rx > 0 && ry > 0) DrawEllipseLines(x, y, rx, ry, c);
}

// The coin's geometry: r its vertical radius, w its horizontal one, G = w / r.
struct CoinShape {
    int x, y;
    float r, w, G;
    // A point at radius rad and angle a (radians) on the turned coin.
    Vector2 on(float rad, float a) const {
        // Only the horizontal part is scaled by G. Since y grows downwards, angle 0 is the right
        // edge and positive angles run clockwise.
        return Vector2{x + std::cos(a) * rad * G, y + std::sin(a) * rad};
    }
};

// Colours of the bead ring and the face design.
struct DesignColours {
    Color edge, face, light;
};

void drawRingDecoration(const CoinShape& c, int style, const CoinMetal& metal) {
    float r = c.r, G = c.G;
    if (style == 5) {
        float gr = r - 8;
        ellipseLines(c.x, c.y, gr * G, gr, hexc(metal.edge, 140));
        ellipseLines(c.x, c.y, 0.45f * gr * G, gr, hexc(metal.edge, 110));
        DrawRectangleRec(Rectangle{c.x - gr * G, (float)c.y, 2 * gr * G, 1}, hexc(metal.edge, 110));
    } else if (style == 4) {
        // Two circles one pixel apart thicken the ring; the rad test in the inner loop drops a
        // circle that a tiny coin has no room for.
        for (float rad : {r - 4.5f, r - 5.5f})
            for (int i = 0; i < 48 && rad > 0; ++i) {
                // The 48 points hold three repeats of 16: 0 to 4 blue, 5 to 9 white, 10 to 15 red,
                // so red gets one point more than the others.
                int band = i % 16;
                uint32_t rgb = band < 5 ? 0x1E46B4 : band < 10 ? 0xF5F5F5 : 0xD22832;
                DrawPixelV(c.on(rad, 2 * PI * i / 48), hexc(rgb));
            }
    }
}

void drawBeadRing(const CoinShape& c, const DesignColours& d) {
    for (int i = 0; i < 36 && c.r > 2.5f; ++i)
        DrawPixelV(c.on(c.r - 2.5f, 2 * PI * i / 36), i % 2 == 0 ? d.edge : d.light);
    ellipseLines(c.x, c.y, (c.r - 5) * c.G, c.r - 5, d.edge);
}

// The profile side ("FACE"): a head facing right in a laurel wreath.
void drawProfile(const CoinShape& c, const DesignColours& d) {
    // E is the unit of the head's measures, so the portrait grows with the coin: r = 40 gives E =
    // 12. Horizontal measures are multiplied by G as well.
    float r = c.r, G = c.G, E = 0.3f * r;
    int hx = c.x - (int)(0.04f * r * G), hy = c.y - (int)(0.18f * r);
    int backX = hx - (int)(0.15f * E * G);
    ellipse(backX + 1, hy + 1, 1.05f * E * G + 1, 1.05f * E, d.edge);
    ellipse(backX, hy, 1.05f * E * G + 1, 1.05f * E, d.face);
    ellipse(hx + (int)(0.22f * E * G), hy + (int)(0.15f * E), 0.72f * E * G + 1, 0.88f * E, d.light);
    // raylib expects triangle corners in counter-clockwise order; in the other order the nose
    // would not show.
    DrawTriangle(Vector2{hx + 0.9f * E * G, hy + 0.05f * E}, Vector2{hx + 0.9f * E * G, hy + 0.45f * E},
                 Vector2{hx + 1.25f * E * G, hy + 0.38f * E}, d.light);
    DrawPixel(hx + (int)(0.55f * E * G), hy - (int)(0.05f * E), d.edge);
    int neckW = (int)(0.6f * E * G);
    DrawRectangle(hx - (int)(0.05f * E * G), hy + (int)(0.85f * E), neckW < 3 ? 2 : neckW, (int)(0.7f * E), d.light);
    DrawTriangle(Vector2{hx - 1.1f * E * G, hy + 2.05f * E}, Vector2{hx + 1.2f * E * G, hy + 2.05f * E},
                 Vector2{hx + 0.25f * E * G, hy + 1.35f * E}, d.light);
    int lineW = (int)(2.3f * E * G);
    DrawRectangle(hx - (int)(1.1f * E * G), hy + (int)(2.05f * E), lineW < 3 ? 2 : lineW, 1, d.edge);
    // The leaves run from 2.2 to 3.88 radians up the left side, and each is mirrored about the
    // centre column for the right.
    for (int i = 0; i < 7; ++i) {
        float a = 2.2f + 0.28f * i;
        Vector2 p = c.on(0.66f * r, a);
        DrawPixelV(p, d.light);
        DrawPixelV(Vector2{2 * c.x - p.x, p.y}, d.light);
    }
}

// The number side ("PILE"): a "1" on a base, ringed by twelve stars.
void drawNumber(const CoinShape& c, const DesignColours& d) {
    float r = c.r, G = c.G;
    int barW = std::max(1, (int)(4 * G));
    int barH = (int)(0.8f * r);
    int left = c.x - barW / 2, top = c.y - barH / 2;
    DrawRectangle(left + 1, top + 1, barW, barH, d.edge);
    DrawRectangle(left, top, barW, barH, d.light);
    int flagW = (int)(5 * G);
    DrawRectangle(left - flagW, top, flagW, 2, d.light);
    int baseW = std::max(2, (int)(12 * G));
    DrawRectangle(c.x - baseW / 2, top + barH - 2, baseW, 2, d.light);
    DrawRectangle(c.x - baseW / 2, top + barH, baseW, 1, d.edge);
    for (int i = 0; i < 12; ++i) {
        // Starting at -90 degrees puts the first star at the top, and steps of 30 place the rest
        // like the hours of a clock.
        Vector2 p = c.on(0.68f * r, (-90.0f + 30.0f * i) * DEG2RAD);
        int px = (int)std::floor(p.x), py = (int)std::floor(p.y);
        DrawPixel(px - 1, py, d.face);
        DrawPixel(px + 1, py, d.face);
        DrawPixel(px, py - 1, d.face);
        DrawPixel(px, py + 1, d.face);
        DrawPixel(px, py, d.light);
    }
}

void drawShine(const CoinShape& c, double time) {
    // One cycle lasts 1.6 / 0.7, about 2.3 seconds. The band crosses while k goes from 0 to 1,
    // about 1.4 seconds, and rests for the remainder.
    float k = (float)std::fmod(0.7 * time, 1.6) - 0.3f;
    if (!(k > 0 && k < 1)) return;
    static const unsigned char ALPHA[5] = {30, 60, 90, 60, 30};
    int w = (int)c.w;
    for (int d = -2; d <= 2; ++d) {
        int col = c.x - w + (int)(2 * k * w) + d;
        float dx = (float)(col - c.x);
        if (std::fabs(dx) >= w) continue;
        // Half the ellipse's height at this column, cut to 85% to stay inside the rim: with w =
        // 10, r = 20 and dx = 6 it is 13. The test above keeps the root's argument positive.
        int half = (int)(0.85f * c.r * std::sqrt(1 - (dx / w) * (dx / w)));
        DrawRectangle(col, c.y - half, 1, 2 * half, hexc(0xFFFFE6, ALPHA[d + 2]));
    }
}

}  // namespace

void drawCoinAt(int x, int y, float r, float squash, int face, double t) {
    if (!(r > 0)) return;
    int style = g_coinStyle;
    const CoinMetal& metal = coinMetalOf(style);
    // At least one pixel, so that a coin seen edge-on does not vanish.
    int w = std::max(1, (int)(squash * r));
    CoinShape c{x, y, r, (float)w, w / r};

    ellipse(x + 2, y + 3, (float)(w + 1), r, hexc(0x000000, 80));
    // The edge thickens as the coin turns away: r = 40 and squash 0.5 give 3.2, hence four
    // ellipses at x - 4 to x - 1, which the face then partly covers.
    float thick = std::max(0.0f, (1 - squash) * 0.16f * r);
    if (thick >= 1) {
        int n = (int)thick;
        for (int i = 0; i <= n; ++i)
            ellipse(x - n - 1 + i, y, (float)w, r, hexc(i % 2 == 0 ? metal.edge : metal.rim));
    }
    ellipse(x, y, (float)w, r, hexc(metal.rim));
    ellipse(x, y, (float)std::max(1, w - 1), r - 1, hexc(metal.edge));
    ellipse(x, y, (float)std::max(1, w - 2), r - 2, hexc(metal.face));
    ellipse(x - (int)(0.08f * r * squash), y - (int)(0.08f * r), (float)std::max(1, (int)((r - 4) * squash)), r - 4,
                hexc(metal.glint));
    // Below three tenths of full width the design would be unreadable, so the plain layers
    // suffice.
    if (w < 0.3f * r) return;

    DesignColours d{hexc(metal.edge), hexc(metal.face), hexc(metal.light)};
    // The grey disc hides the metal, so the design colours change with it to keep their contrast.
    if (style == 3) {
        ellipse(x, y, std::max(1.0f, (r - 6) * c.G), r - 6, hexc(0x969CAA));
        ellipse(x - 1, y - 1, std::max(1.0f, (r - 7) * c.G), r - 7, hexc(0xD6DCE8));
        d = DesignColours{hexc(0x6E7482), hexc(0xAAB0BE), hexc(0xFAFCFF)};
    } else {
        drawRingDecoration(c, style, metal);
    }
    drawBeadRing(c, d);
    if (face == 1)
        drawProfile(c, d);
    else
        drawNumber(c, d);
    drawShine(c, t);
}

void drawCoin(int x, int y, float r, float squash, int face) { drawCoinAt(x, y, r, squash, face, GetTime()); }
