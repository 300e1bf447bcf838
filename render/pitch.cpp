// The ground of the match view: turf, wear, mud, frost, markings, advertising
// boards, benches and the four stands with their seated spectators, painted
// once into a 460 x 645 texture per pitch state and kept until what it depends
// on changes. Every frame then costs one textured rectangle.
//
// Goals: the same set-up and board order paint the same pixels (fixed-seed
// streams, no shared generator); two grounds never share a key; each pitch
// slot remembers the stadium it was painted for, so the stands and crowd drawn
// over it belong to the same ground.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "render/match_view.h"
#include "render/text.h"
#include "render/text_internal.h"
#include "render/text_verbatim.h"
#include "world/world.h"

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------
const uint32_t grassColors[NUM_PITCH_SLOTS][2] = {
    {0x3E9A3E, 0x348A34},   // normal
    {0x7FA24A, 0x74953F},   // dry
    {0x2F8A45, 0x277A3B},   // wet
    {0x6E7A34, 0x5E6A2C},   // muddy
    {0x9DC7B8, 0x8FB9AA},   // frozen
};

const char* const ADS[NUM_ADS] = {
    "ZRV", "PASSE DECISIVE", "SUPER BUT", "CROQUE BALLON", "GOAL FM", "RADIO TRIBUNE", "PIXEL COLA",
    "SIFFLET D'OR", "DRELVO", "OLA CREDIT", "BUTEUR JUS", "POTEAU RENTRANT", "MI-TEMPS SNACK", "CRAMPONS+",
    "STADE TV", "PIXELIA", "DRIBBLOR", "CARTON JAUNE TV", "GARDIEN MUTUEL", "HORS-JEU MEUBLES",
    "PETIT PONT PAIN", "TRIBUNE NORD FM", "REMISE EN JEU", "TIR CADRE", "COUP FRANC CAFE", "VESTIAIRE PLUS",
    "ECHARPE & CO", "BANC DE TOUCHE", "TURBO FIBRE", "BANQUE DU BUT", "VOLT AUTO", "PIZZA PENALTY",
    "8-BIT ENERGY", "LUCARNE", "HEXA MOBILE", "CAFE CORNER", "SPRITE VOYAGES", "GAZON PRO", "PIXEL BURGER",
    "ARCADE BANK", "FRITES DU STADE", "MUTUELLE SUPPORTER", "PAD & STICK", "DRIBBLE SHOP", "CORNER BIO",
    "TELE PIXEL", "ULTRA LAIT", "BUS DU STADE", "TACLE ASSURANCES", "16 BITS FM", "LIGNE DE BUT", "VAR OPTIQUE",
};
static_assert(std::size(ADS) == NUM_ADS);

// Read with the same index as ADS: advertiser() takes the name and the colour with one k, so an
// entry added, moved or removed in one table needs the same change in the other. The size checks
// catch a missing entry but not two swapped ones.
const uint32_t ADC[NUM_ADS] = {
    0xD62828, 0x1D3557, 0xF77F00, 0x2A9D8F, 0x6A4C93, 0x3A7D44, 0x264653, 0xE63946, 0xB02020, 0x5A189A, 0x8C6D1F,
    0x0077B6, 0x1D3557, 0x2A9D8F, 0xE9C46A, 0xE63946, 0x3D5A80, 0x6A0572, 0xC1121F, 0x0B3D91, 0xE60012, 0x111111,
    0x2B2D42, 0x1B1B1B, 0x8D0801, 0x33415C, 0x7B2CBF, 0x1F4E9E, 0x00A6A6, 0x14532D, 0x0EA5E9, 0xB91C1C, 0x65A30D,
    0x7C3AED, 0xF97316, 0x6B3E26, 0x0891B2, 0x15803D, 0xDC2626, 0x4338CA, 0xE0A800, 0x0F766E, 0x9D174D, 0x1E3A8A,
    0x4D7C0F, 0x0369A1, 0x0E7490, 0x92400E, 0x1F2937, 0xBE123C, 0x166534, 0x312E81,
};
static_assert(std::size(ADC) == NUM_ADS);

// paintStands picks a shirt with (h / 10) % 10, so the table must hold at least ten colours; that
// modulus has to follow if the count changes.
const uint32_t CROWD[NUM_CROWD_COLOURS] = {0x2B2D42, 0x8D99AE, 0xB23A48, 0xD9D9D9, 0x1D3557,
                                           0xC98A4B, 0x3A3A3A, 0x6D597A, 0xC9A94F, 0x3F8F7A};

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------
bool g_pitchBuilt[NUM_PITCH_SLOTS] = {};
Texture2D g_pitchTex[NUM_PITCH_SLOTS] = {};
// Meaningful only while g_pitchBuilt is true for the slot: releasePitchTextures leaves the old
// keys here and clears the built flags instead.
uint64_t g_pitchKey[NUM_PITCH_SLOTS] = {};
StadiumLook g_pitchLook[NUM_PITCH_SLOTS];
// A copy of the look of the slot last passed to ensurePitch, refreshed there when the slot changes
// or is repainted.
StadiumLook g_look;
std::vector<std::string> g_boardAds;
// Part of pitchKey, so raising it makes the key stored with a painted slot out of date.
uint32_t g_boardAdsVer = 0;
// Optional hook from a sponsor's name to a picture path. While it is null, stadiumLookFor leaves
// the path as it is and the sponsor's boards carry the written name.
std::string (*g_sponsorImagePath)(const std::string& sponsor) = nullptr;

namespace {

// -1 means no slot, which makes the next ensurePitch copy a look whatever slot it is given.
int g_lookSlot = -1;   // the slot g_look was copied from

// ---------------------------------------------------------------------------
// Painting into the ground's pixels
// ---------------------------------------------------------------------------
// The ground is opaque: a translucent colour is mixed over what lies there
// (mud over grass), so the texture stays opaque and looks the same over
// whatever the canvas held before.
struct Ground {
    Image img{};
    // The same pixels as img.data, seen as four-byte colours; the image must therefore stay in the
    // RGBA layout that GenImageColor gives. paintPitch sets it before any painting.
    Color* px = nullptr;

    void put(int x, int y, Color c) {
        // Pixels off the texture are dropped, so shapes may hang over its edges.
        if (x < 0 || y < 0 || x >= PITCH_TEX_W || y >= PITCH_TEX_H) return;
        Color& d = px[(size_t)y * PITCH_TEX_W + x];
        if (c.a == 255) {
            d = c;
            return;
        }
        const int a = c.a;
        // Adding 127 rounds to the nearest value instead of down. Mud with red 107 and alpha 180
        // over turf with red 110 gives (19260 + 8250 + 127) / 255 = 108. The alpha of d is left
        // alone, and a source alpha of 0 leaves the pixel unchanged.
        d.r = (unsigned char)((c.r * a + d.r * (255 - a) + 127) / 255);
        d.g = (unsigned char)((c.g * a + d.g * (255 - a) + 127) / 255);
        d.b = (unsigned char)((c.b * a + d.b * (255 - a) + 127) / 255);
    }
    void rect(int x, int y, int w, int h, Color c) {
        // The loops are clipped before they start, and a width or height of zero or less paints
        // nothing.
        for (int yy = std::max(y, 0); yy < std::min(y + h, PITCH_TEX_H); ++yy)
            for (int xx = std::max(x, 0); xx < std::min(x + w, PITCH_TEX_W); ++xx) put(xx, yy, c);
    }
    void outline(int x, int y, int w, int h, Color c) {
        rect(x, y, w, 1, c);
        rect(x, y + h - 1, w, 1, c);
        // The sides leave out the first and last rows, which the two lines above have painted, so
        // a translucent colour is not mixed in twice at the corners.
        rect(x, y + 1, 1, h - 2, c);
        rect(x + w - 1, y + 1, 1, h - 2, c);
    }
    void line(int x0, int y0, int x1, int y1, Color c) { ImageDrawLine(&img, x0, y0, x1, y1, c); }   // opaque only
    // A filled circle by the midpoint method (the rows of the layer's image
    // circle), each pixel painted once.
    void circle(int cx, int cy, int r, Color c) {
        if (r < 0) return;
        int half[64];
        // The cap keeps 2 * r + 1 at 63 rows or fewer, within half[64]. A larger circle is drawn
        // with radius 31, so raising the cap means enlarging the array.
        r = std::min(r, 31);
        std::fill(half, half + 2 * r + 1, -1);
        // The midpoint steps reach some rows more than once; keeping the widest half-width per row
        // lets the fill below paint one span a row. Painting during the steps would mix
        // translucent mud or wear in several times. Radius 2 ends with half-widths 1, 2, 2, 2, 1,
        // that is spans of 3, 5, 5, 5 and 3 pixels.
        auto row = [&](int dy, int h) { half[dy + r] = std::max(half[dy + r], h); };
        for (int x = 0, y = r, d = 1 - r; x <= y;) {
            row(x, y);
            row(-x, y);
            row(y, x);
            row(-y, x);
            ++x;
            if (d < 0) d += 2 * x + 1;
            else {
                --y;
                d += 2 * (x - y) + 1;
            }
        }
        for (int dy = -r; dy <= r; ++dy)
            if (half[dy + r] >= 0) rect(cx - half[dy + r], cy + dy, 2 * half[dy + r] + 1, 1, c);
    }
};

inline Color rgbA(uint32_t rgb, int alpha = 255) { return hexc(rgb, (unsigned char)alpha); }

// Pixel of a metre coordinate, truncated (the ground is painted on whole pixels).
inline int groundPx(float metres) { return (int)((metres + 12.0f) * 5.0f); }

inline uint32_t mix32(uint32_t h0) {
    // Unsigned arithmetic, so the multiplication wraps by definition. The result depends on the
    // input alone, which lets a pixel be worked out again at any time without a generator's state.
    const uint32_t h1 = (h0 ^ (h0 >> 13)) * 0x5BD1E995u;
    return h1 ^ (h1 >> 15);
}

// ---------------------------------------------------------------------------
// Turf, mud, wear, frost
// ---------------------------------------------------------------------------
void paintTurf(Ground& g, int slot, Rng& a) {
    for (int py = 0; py < PITCH_TEX_H; ++py) {
        // Bands are 5.25 m long, a twentieth of the pitch. The added 100 sets where they change:
        // at pixel row 85 (5 m), (17 - 12 + 100) / 5.25 is exactly 20 and a new band begins.
        const int stripe = (int)std::floor((py / 5.0 - 12 + 100) / 5.25);
        const Color base = rgbA(grassColors[slot][stripe % 2 == 0 ? 0 : 1]);
        Color* row = g.px + (size_t)py * PITCH_TEX_W;
        for (int px = 0; px < PITCH_TEX_W; ++px) {
            // One number is drawn per pixel whichever branch follows. Mud and frost go on with the
            // same generator, so an extra draw here would move their patches too.
            const float u = a.uniform();
            Color c = base;
            if (u < 0.08f) {
                // The channel is held at 0 before the cast, which would otherwise wrap a dark
                // value round to a bright one. The brighter branch caps at 247 and 245 for the
                // same reason, ending at 255 at most.
                c.r = (unsigned char)std::max(0, c.r - 10);
                c.g = (unsigned char)std::max(0, c.g - 12);
            } else if (u > 0.95f) {
                c.r = (unsigned char)(std::min<int>(c.r, 247) + 8);
                c.g = (unsigned char)(std::min<int>(c.g, 245) + 10);
            }
            row[px] = c;
        }
    }
}

void paintMud(Ground& g, Rng& a) {
    for (int i = 0; i < 900; ++i) {
        const float x = 34 + (a.uniform() * 28 - 14);
        const float k = a.uniform();
        const float b = a.uniform();
        // Four tenths of the patches fall within 12 m of halfway, three tenths in the 14 m before
        // one goal line and the rest before the other.
        const float y = k < 0.4f ? 52.5f + (b * 24 - 12) : k < 0.7f ? b * 14 : 105 - b * 14;
        // A radius of 2 to 6 pixels. The four draws of a patch must keep their order for the same
        // seed to give the same mud.
        const int r = (int)(a.next() % 5) + 2;
        g.circle(groundPx(x), groundPx(y), r, rgbA(0x6B5230, 180));
    }
}

void paintWear(Ground& g, int turf, Rng& b) {
    // Wear runs from just above 0 at turf 69 to 1 at turf 0; paintPitch calls this only below 70.
    // Turf 35 gives w = 0.5, so 650 + 80 = 730 spots with alpha 160.
    const float w = (70 - turf) / 70.0f;
    const int count = (int)(w * w * 2600) + 80;
    const int alpha = (int)(140 * w + 90);
    for (int i = 0; i < count; ++i) {
        const float u = b.uniform();
        float x, y;
        if (u < 0.3f) {   // a goal mouth
            x = 34 + (b.uniform() * 20 - 10);
            const float s = b.uniform();
            y = b.uniform() * 13;
            if (s >= 0.5f) y = 105 - y;
        } else if (u < 0.5f) {   // the centre circle
            x = 34 + (b.uniform() * 24 - 12);
            y = 52.5f + (b.uniform() * 24 - 12);
        } else if (u < 0.75f) {   // a wing
            const float s = b.uniform();
            const float d = b.uniform() * 10 + 2;
            x = s < 0.5f ? d : 68 - d;
            y = b.uniform() * 85 + 10;
        } else {   // anywhere, on a ruined pitch only
            // Reached by a quarter of the draws; above a turf of about 28 these spots are skipped
            // rather than moved elsewhere, so fewer than count are painted.
            if (w < 0.6f) continue;
            x = b.uniform() * 68;
            y = b.uniform() * 105;
        }
        const uint32_t colour = b.uniform() < 0.5f ? 0x8A7A4A : 0x6E5A34;
        // The modulus is at least 2, so the remainder is defined even with slight wear. Radii run
        // from 1 to 2 pixels at w near 0, 1 to 4 at 0.5 and 1 to 6 at 1.
        const int r = (int)(b.next() % (uint64_t)((int)(4 * w) + 2)) + 1;
        const int cx = groundPx(x), cy = groundPx(y);
        g.circle(cx, cy, r, rgbA(colour, alpha));
        // The turf test comes first, so the extra number is drawn only on the worst pitches;
        // swapping the two tests would change the spots on the others.
        if (turf <= 11 && b.uniform() < 0.15f) g.circle(cx + 1, cy + 1, 1, rgbA(0x3A2A18, 220));
    }
}

void paintFrost(Ground& g, Rng& a) {
    const Color frost = rgbA(0xF0F8FF);
    for (int i = 0; i < 3000; ++i) {
        const int x = (int)(a.uniform() * PITCH_TEX_W);
        const int y = (int)(a.uniform() * PITCH_TEX_H);
        g.put(x, y, frost);
    }
}

// ---------------------------------------------------------------------------
// Markings
// ---------------------------------------------------------------------------
void paintArc(Ground& g, float cx, float cy, float radius, float from, float step, int points, Color c,
              bool (*keep)(float y)) {
    // Plots separate points, so the caller must give enough of them to leave no gaps. The 9.15 m
    // circle is about 287 pixels round and gets 367 points, the last closing the turn. Angles grow
    // clockwise on the image because y runs downwards.
    for (int k = 0; k < points; ++k) {
        const float angle = from + k * step;
        const float x = std::cos(angle) * radius + cx, y = std::sin(angle) * radius + cy;
        if (!keep || keep(y)) g.put(groundPx(x), groundPx(y), c);
    }
}

void paintMarkings(Ground& g) {
    const Color white = rgbA(0xF4F4F4);
    // The pitch's corners in pixels: 0 and 68 m across give 60 and 400, 0 and 105 m along give 60
    // and 585. The same numbers come from groundPx, so a change of its scale or offset must be
    // carried over here.
    g.line(60, 60, 400, 60, white);
    g.line(400, 60, 400, 585, white);
    g.line(400, 585, 60, 585, white);
    g.line(60, 585, 60, 60, white);
    g.line(60, 322, 400, 322, white);
    const float circleStep = 6.2832f / 366;
    paintArc(g, 34, 52.5f, 9.15f, 0, circleStep, 367, white, nullptr);
    g.rect(229, 321, 2, 2, white);
    for (int end = 0; end < 2; ++end) {
        // dir points from the goal line into the pitch, so one set of distances serves both ends:
        // 16.5 m becomes pixel row 142 at the top and 502 at the bottom.
        const float y0 = end == 0 ? 0.0f : 105.0f, dir = end == 0 ? 1.0f : -1.0f;
        const int line = groundPx(y0);
        const int box = groundPx(y0 + 16.5f * dir), six = groundPx(y0 + 5.5f * dir);
        for (auto [x0, x1, front] : {std::array<int, 3>{129, 330, box}, std::array<int, 3>{184, 275, six}}) {
            g.line(x0, line, x0, front, white);
            g.line(x1, line, x1, front, white);
            g.line(x0, front, x1, front, white);
        }
        g.rect(229, groundPx(y0 + 11 * dir) - 1, 2, 2, white);
        // Draws the whole circle round the penalty spot but keeps only the points beyond the
        // area's front line. The plus turns each lambda into the plain function pointer that
        // paintArc takes.
        paintArc(g, 34, y0 + 11 * dir, 9.15f, 0, circleStep, 367, white,
                 end == 0 ? +[](float y) { return y > 16.5f; } : +[](float y) { return y < 88.5f; });
    }
    const float quarter = 1.5708f / 60;
    // Each quarter starts at the angle that turns it into the pitch: 0 at the top left, a quarter
    // turn at the top right, three quarters at the bottom left and a half at the bottom right.
    paintArc(g, 0, 0, 1, 0, quarter, 61, white, nullptr);
    paintArc(g, 68, 0, 1, 1.5708f, quarter, 61, white, nullptr);
    paintArc(g, 0, 105, 1, 3 * 1.5708f, quarter, 61, white, nullptr);
    paintArc(g, 68, 105, 1, 2 * 1.5708f, quarter, 61, white, nullptr);
}

// ---------------------------------------------------------------------------
// Advertising boards
// ---------------------------------------------------------------------------
inline Color lifted(Color c, int cap, int add) {   // each channel min(channel, cap) + add
    // Keep cap + add at 255 or below, or the cast wraps. The pairs in use, 227 + 28 and 165 + 90,
    // both end at exactly 255.
    return Color{(unsigned char)(std::min<int>(c.r, cap) + add), (unsigned char)(std::min<int>(c.g, cap) + add),
                 (unsigned char)(std::min<int>(c.b, cap) + add), 255};
}
// Taking the maximum first makes a channel darker than sub end at 0 instead of wrapping.
inline Color lowered(Color c, int sub) {           // each channel max(channel, sub) - sub
    return Color{(unsigned char)(std::max<int>(c.r, sub) - sub), (unsigned char)(std::max<int>(c.g, sub) - sub),
                 (unsigned char)(std::max<int>(c.b, sub) - sub), 255};
}

constexpr int BOARD_FONT = 10;          // the boards' own font size: the layer's default font
constexpr int SMALLEST_BOARD_FONT = 6;  // the smallest interface font size a board name takes
constexpr int MARK_ROOM = 11;           // an advertiser's mark at the right end of its board

}  // namespace

BoardName boardName(const std::string& name, int room) {
    BoardName out;
    // First choice is the whole name in raylib's built-in font at size 10. Failing that, the
    // interface font is tried from size 9 down to 6, and only a name too wide even then goes
    // through fitTextVerbatim at size 6.
    if (MeasureText(name.c_str(), BOARD_FONT) <= room) {
        out.text = name;
        out.size = BOARD_FONT;
        return out;
    }
    out.boardFont = false;
    const int fitting = fittingSize(name, room, BOARD_FONT - 1, SMALLEST_BOARD_FONT);
    out.size = fitting > 0 ? fitting : SMALLEST_BOARD_FONT;
    out.text = fitting > 0 ? name : fitTextVerbatim(name, room, out.size);
    return out;
}

namespace {

// Built in paintPitch from a brace list, so the first four members must keep their order. It holds
// references: the ground, the look and the loaded images have to outlive it.
struct BoardPainter {
    Ground& g;
    const StadiumLook& look;
    const std::vector<Image>& images;   // the user's board adverts that loaded
    int start = 0;                      // first advertiser, from GetRandomValue
    int n = 0;                          // board counter
    int imageCount = 0;                 // user images used so far

    // Draws a picture fitted into the board's inside, keeping its shape.
    void fitImage(const Image& src, int X, int Y, int W, int H, bool vertical) {
        // Works on a copy because the rotation changes the picture, and the same source can be
        // used again on later boards. The source stays the caller's to unload.
        Image copy = ImageCopy(src);
        if (vertical) ImageRotateCW(&copy);
        if (copy.data && copy.width > 0 && copy.height > 0) {
            // The smaller ratio keeps the shape and leaves a one-pixel margin for the outline. A
            // 256 x 64 picture on a 69 x 10 board gets min(67 / 256, 8 / 64) = 0.125 and is drawn
            // 32 x 8.
            const float scale = std::min((float)(W - 2) / copy.width, (float)(H - 2) / copy.height);
            int w = (int)(copy.width * scale), h = (int)(copy.height * scale);
            // A very long, thin picture would otherwise shrink to zero pixels; it keeps one.
            if (w < 2) w = 1;
            if (h < 2) h = 1;
            ImageDraw(&g.img, copy, Rectangle{0, 0, (float)copy.width, (float)copy.height},
                      Rectangle{(float)(X + (W - w) / 2), (float)(Y + (H - h) / 2), (float)w, (float)h}, WHITE);
        }
        UnloadImage(copy);
    }

    void advertiser(int X, int Y, int W, int H, bool vertical) {
        // Walks the table from a starting point chosen once per painting and wraps at its end. The
        // name, colour, mark and emblem shape all follow from k, so an advertiser looks the same
        // wherever it appears.
        const int k = (n + start) % NUM_ADS;
        const Color C = rgbA(ADC[k]);
        g.rect(X, Y, W, H, C);
        const Color light = lifted(C, 227, 28), dark = lowered(C, 40);
        if (vertical) {
            g.rect(X, Y, std::max(W / 3, 1), H, light);
            g.rect(X + W - 2, Y, 2, H, dark);
        } else {
            g.rect(X, Y, W, std::max(H / 3, 1), light);
            g.rect(X, Y + H - 2, W, 2, dark);
        }
        const Color mark = k % 3 == 0 ? rgbA(0xFFD63C) : k % 3 == 1 ? WHITE : lifted(C, 165, 90);
        // The emblem gives its room up to a name that would not fit beside it.
        const bool emblem = MeasureText(ADS[k], BOARD_FONT) <= W - 13 - MARK_ROOM;
        // Upright boards carry no name: white dashes five pixels long, nine apart, stand in for it
        // and stop before the last four pixels.
        if (vertical) {
            if (H > 8)
                for (int j = 0; 4 + 9 * j < H - 4; ++j) g.rect(X + W / 2 - 1, Y + 4 + 9 * j, 2, 5, WHITE);
            g.rect(X + 1, Y + 2, W - 2, 2, mark);
        } else {
            g.rect(X + W - 10, Y + 1, 3, H - 2, mark);
            g.rect(X + W - 6, Y + 1, 2, H - 2, lowered(mark, 60));
            if (emblem && k % 2 == 1) {
                g.circle(X + 6, Y + H / 2, std::max(H / 2, 3) - 1, mark);
            } else if (emblem) {   // a diamond: rows one pixel wider each, up to H / 2, and back
                for (int r = 0; r < H; ++r) {
                    // With H = 10 the widths run 1, 2, 3, 4, 5, 5, 4, 3, 2, 1.
                    const int w = std::min({r + 1, H - r, std::max(H / 2, 1)});
                    g.rect(X + 6 - w / 2, Y + r, w, 1, mark);
                }
            }
            // Writing starts 13 pixels in beside an emblem and 2 without one; the test for the
            // emblem uses the same 13 and MARK_ROOM, so these must change together.
            boardText(ADS[k], X, Y, W, H, emblem ? 13 : 2, MARK_ROOM, WHITE, true);
        }
    }

    // A name written on a board from x pixels in, whole, in the room that
    // ends `right` pixels before the board's end (see boardName). An
    // advertiser's name has an outline of black.
    void boardText(const char* name, int X, int Y, int W, int H, int x, int right, Color colour, bool outlined) {
        // The name is drawn on a transparent sheet the size of the board, then mixed in through
        // put(). The sheet's edges cut off the outline that would spill onto the turf, and its
        // empty pixels leave the panel as it was.
        Image text = GenImageColor(W, H, BLANK);
        const BoardName shown = boardName(name, W - x - right);
        // top centres the interface font only; the built-in font starts at the sheet's first row,
        // its size of 10 matching the height of the boards along the goal lines.
        const int top = (H - shown.size) / 2;
        auto write = [&](int dx, int dy, Color c) {
            if (shown.boardFont) {
                ImageDrawText(&text, shown.text.c_str(), x + dx, dy, shown.size, c);
                return;
            }
            ImageDrawTextEx(&text, uiFont(), shown.text.c_str(), Vector2{(float)(x + dx), (float)(top + dy)},
                            (float)shown.size, textSpacing(shown.size), c);
        };
        // Eight shifted copies form the outline and must come before the name itself, which is
        // then written over them.
        if (outlined)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) write(dx, dy, Color{0, 0, 0, 150});
        write(0, 0, colour);
        const Color* px = (const Color*)text.data;
        for (int y = 0; px && y < H; ++y)
            for (int xx = 0; xx < W; ++xx) g.put(X + xx, Y + y, px[(size_t)y * W + xx]);
        UnloadImage(text);
    }

    void rail(int X, int Y, int W, int H, bool vertical) {
        const Color line = rgbA(0xE8E8E8), tick = rgbA(0xB0B0B0);
        if (vertical) {
            g.rect(X + W / 2, Y, 1, H, line);
            for (int k = 0; k < H; k += 8) g.rect(X + W / 2 - 1, Y + k, 3, 1, tick);
        } else {
            g.rect(X, Y + H / 2, W, 1, line);
            for (int k = 0; k < W; k += 8) g.rect(X + k, Y + H / 2 - 1, 1, 3, tick);
        }
    }

    void board(float x0, float y0, float x1, float y1, bool vertical) {
        const int X = groundPx(x0), Y = groundPx(y0);
        // Sizes are taken as differences between converted edges, so a board ends on the pixel
        // where its far edge falls, whatever the truncation did at the near one.
        const int W = groundPx(x1) - X, H = groundPx(y1) - Y;
        // On a small ground n moves on here and again after a painted board, giving board, rail,
        // rail: n = 0 paints and leaves 2, then 2 and 3 give rails and 4 paints. On other grounds
        // the first test fails and n moves only at the end.
        if (look.small && n++ % 4 != 0) {
            rail(X, Y, W, H, vertical);
            return;
        }
        const Color outline = rgbA(0x111111);
        // User pictures come before the sponsor, the sponsor before the advertisers. On a large
        // ground with both, n = 0 to 6 gives sponsor, picture, advertiser, picture, advertiser,
        // picture, sponsor. imageCount counts separately so that the pictures take turns.
        if (!images.empty() && n % 2 == 1) {
            g.rect(X, Y, W, H, rgbA(0xF4F4F4));
            fitImage(images[imageCount++ % images.size()], X, Y, W, H, vertical);
            g.outline(X, Y, W, H, outline);
        } else if (!look.sponsor.empty() && n % 3 == 0) {
            g.rect(X, Y, W, H, rgbA(0xF4F4F4));
            g.outline(X, Y, W, H, outline);
            Image logo{};
            if (!look.sponsorImage.empty() && FileExists(look.sponsorImage.c_str()))
                logo = LoadImage(look.sponsorImage.c_str());
            // The logo is loaded for this board and released at once. Without one, a board along a
            // goal line gets the sponsor's name and an upright one stays a plain outlined panel.
            if (logo.data) {
                fitImage(logo, X, Y, W, H, vertical);
                UnloadImage(logo);
            } else if (!vertical) {
                boardText(look.sponsor.c_str(), X, Y, W, H, 3, 3, rgbA(0x1B2A63), false);
            }
        } else {
            advertiser(X, Y, W, H, vertical);
            g.outline(X, Y, W, H, outline);
        }
        ++n;
    }

    void paintAll() {
        // Boards are 13.8 m long at 14 m steps, which leaves a narrow gap. The calling order fixes
        // the counter and so who gets which board. The outer ones reach past the inner rectangle,
        // and paintStands later covers those ends.
        for (float x0 : {-8.0f, 6.0f, 20.0f, 34.0f, 48.0f, 62.0f}) {
            board(x0, -6, x0 + 13.8f, -4, false);
            board(x0, 109, x0 + 13.8f, 111, false);
        }
        for (float y0 : {-4.0f, 10.0f, 24.0f, 38.0f, 52.0f, 66.0f, 80.0f, 94.0f, 108.0f}) {
            board(-6, y0, -4, y0 + 13.8f, true);
            board(72, y0, 74, y0 + 13.8f, true);
        }
    }
};

// ---------------------------------------------------------------------------
// Benches
// ---------------------------------------------------------------------------
void paintBench(Ground& g, float centre, uint32_t seats) {
    const int Y = (int)((centre - 4 + 12) * 5);
    // The shadow goes first, two pixels right and down, so the bench hides all but its edge. For
    // centre 45 the bench begins at row 265 and covers 8 m, 40 rows.
    g.rect(44, Y + 2, 12, 40, rgbA(0x0A0A0A, 90));
    g.rect(42, Y, 12, 40, rgbA(0x3A4A5A));
    g.rect(42, Y, 3, 40, rgbA(0x9FB4C8));
    for (int k = 0; k < 9; ++k) g.rect(47, Y + 3 + 4 * k, 5, 2, rgbA(seats));
    // A dotted line, one pixel in three, from 5 m before the bench's centre to 5 m after it.
    for (int py = groundPx(centre - 5); py <= groundPx(centre + 5); py += 3) g.put(55, py, rgbA(0xE0E0E0));
}

void paintBenches(Ground& g) {
    paintBench(g, 45, 0x3050C0);
    paintBench(g, 60, 0xC03030);
    g.rect(47, 317, 6, 10, rgbA(0xE8E8E8));
    g.rect(48, 319, 4, 6, rgbA(0x404040));
}

// ---------------------------------------------------------------------------
// Stands and what lies behind them
// ---------------------------------------------------------------------------
Color behindStands(int px, int py, bool small) {
    if (!small) return rgbA(0x23263A);
    // Hashing the pixel's position gives the greenery a fixed grain without a generator. Darker
    // clumps come from blocks of 9 x 11 pixels, one in five along each direction, with about a
    // third of their pixels coloured.
    const uint32_t g = mix32((uint32_t)px * 0x9E3779B1u ^ (uint32_t)py * 40503u);
    if ((px / 9 + py / 11) % 5 == 0 && g % 3 == 0) return rgbA(0x1F4F24);
    return rgbA(g % 7 == 0 ? 0x2E6B2E : 0x3A7F3A);
}

void paintStands(Ground& g, const StadiumLook& look) {
    // Corners have no depth of their own and take that of the shallowest stand, or 0 when it is
    // under 6 m.
    float cornerDepth = *std::min_element(look.depth, look.depth + 4);
    if (cornerDepth < 6) cornerDepth = 0;
    const Color hair = rgbA(0x2A1E14);
    for (int py = 0; py < PITCH_TEX_H; ++py) {
        // The rectangle -6.2..74.2 by -6.2..111.2 m is inside: pixels 29..431 by 29..616.
        const bool yInside = py >= 29 && py <= 616;
        const float y = py / 5.0f - 12;
        for (int px = 0; px < PITCH_TEX_W; ++px) {
            const bool xInside = px >= 29 && px <= 431;
            if (xInside && yInside) continue;
            const float x = px / 5.0f - 12;
            int stand = -1;   // -1 a corner
            // Metres behind the front of the stand. It stays 0 in a corner, which is therefore
            // filled evenly: seats when cornerDepth is 6 or more, the grey surface when it is 0,
            // since 0 > 0 - 2.2.
            float dd = 0;
            if (!xInside && yInside) {
                stand = px < 29 ? 0 : 1;
                dd = px < 29 ? -6.2f - x : x - 74.2f;
            } else if (xInside) {
                stand = py < 29 ? 2 : 3;
                dd = py < 29 ? -6.2f - y : y - 111.2f;
            }
            const float D = stand >= 0 ? look.depth[stand] : cornerDepth;
            Color& out = g.px[(size_t)py * PITCH_TEX_W + px];
            if (dd > D) {
                out = behindStands(px, py, look.small);
                continue;
            }
            const bool side = stand == 0 || stand == 1;
            // Cells of 3 x 3 pixels, r counted away from the pitch and c along the stand. The side
            // stands swap the axes so that rows run parallel to the touchline.
            const uint32_t r = side ? px / 3 : py / 3, c = side ? py / 3 : px / 3;
            const int kind = stand >= 0 ? look.kind[stand] : 1;
            if ((kind == 2 || stand < 0) && dd > D - 2.2f) {
                out = rgbA(c % 8 == 0 ? 0x5A607A : r % 2 == 1 ? 0x8A90A8 : 0x7C8298);
                continue;
            }
            const bool terrace = kind == 0;
            out = rgbA(terrace ? (r % 2 == 1 ? 0x4A6B3A : 0x44633A) : (r % 2 == 1 ? 0x3A3F58 : 0x323650));
            if (px % 3 == 2 || py % 3 == 2) continue;   // the seat between spectators
            // Hashed per cell, so the four pixels of a spectator agree on whether the seat is
            // taken and on the colour.
            const uint32_t h = spectatorHash(r, c);
            const float occupancy = (terrace ? 0.6f : 1.0f) * look.fill;
            // A seat is taken when its hash falls below the share in thousandths: a terrace at
            // fill 0.5 takes about 300 in 1000. A fuller ground keeps the spectators of an emptier
            // one and adds more.
            if ((int)(h % 1000) >= std::max(0, (int)(occupancy * 1000))) continue;
            const bool firstLine = side ? px % 3 == 0 : py % 3 == 0;
            out = h % 3 == 0 && firstLine ? hair : rgbA(CROWD[(h / 10) % 10]);
        }
    }
}

}  // namespace

uint32_t spectatorHash(uint32_t row, uint32_t column) { return mix32(row * 7919u + column * 104729u); }

// ---------------------------------------------------------------------------
// Keys, stadiums, builds
// ---------------------------------------------------------------------------
int pitchSlotOf(const MatchSetup& setup) { return std::clamp(setup.pitch, 0, NUM_PITCH_SLOTS - 1); }

// Bits: 0..7 crowd fill in percent, 8..31 home team, 32 neutral venue, 33
// training drill, 34..39 turf in fives, 40..63 board adverts' revision. Each
// field keeps to its bits, so no two grounds share a key.
uint64_t pitchKey(const MatchSetup& setup) {
    // A fill that is not finite counts as 0, and the cap of 2.55 keeps the percentage within its
    // eight bits.
    const float fill = std::isfinite(setup.crowdFill) ? std::clamp(setup.crowdFill, 0.0f, 2.55f) : 0.0f;
    const uint64_t fillPercent = (uint64_t)(100 * fill) & 0xFF;
    // Going through 32 bits and the mask keeps a negative team index to its own 24 bits; sign
    // extension would otherwise set the fields above it.
    const uint64_t home = (uint64_t)(uint32_t)setup.home & 0xFFFFFF;
    // The cap of 315 gives 63, the largest value six bits hold. Turf 35 to 39 all give 7, so wear
    // within one step of five does not repaint the ground.
    const uint64_t turf = (uint64_t)(std::clamp(setup.turf, 0, 315) / 5) & 0x3F;
    const uint64_t boards = (uint64_t)g_boardAdsVer & 0xFFFFFF;
    // The pitch type is not in the key because each type has its own slot, with its own stored
    // key.
    return fillPercent | home << 8 | (uint64_t)isNeutralGround(setup) << 32 | (uint64_t)(setup.drill != 0) << 33 |
           turf << 34 | boards << 40;
}

StadiumLook stadiumLookFor(const MatchSetup& setup) {
    StadiumLook look;
    const bool neutral = isNeutralGround(setup);
    const bool homeKnown = setup.home >= 0 && setup.home < (int)g_world.teams.size();
    // On neutral ground, or with an unknown or uninitialised home stadium, the depths, kinds and
    // size keep StadiumLook's initial values.
    if (!neutral && homeKnown && g_world.teams[setup.home].stadiumInfo.initialised) {
        const StadiumInfo& info = g_world.teams[setup.home].stadiumInfo;
        long long places = 0;
        for (int i = 0; i < 4; ++i) {
            // Negative counts are taken as 0, and the sum is made in long long so that two large
            // values cannot overflow an int.
            const long long standPlaces = std::max(0, info.stands[i].capacity) + (long long)std::max(0, info.stands[i].vipSeats);
            // Depth grows with the square root of the places: 2025 give 45 / 9 = 5 m. From 9801
            // places on the stand stays at 11 m, and a tiny or empty one still shows 1.2 m.
            look.depth[i] = std::clamp((float)std::sqrt((double)standPlaces) / 9.0f, 1.2f, 11.0f);
            look.kind[i] = info.stands[i].comfort;
            places += standPlaces;
        }
        look.small = places < 5000;
    }
    look.fill = setup.crowdFill;
    look.turf = setup.turf;
    // Must follow the lines above, since a drill overrides the stadium and the crowd fill: shallow
    // terraces, no spectators and no sponsor, even at a known home ground.
    if (setup.drill != 0) {
        std::fill(look.depth, look.depth + 4, 1.2f);
        std::fill(look.kind, look.kind + 4, 0);
        look.small = true;
        look.fill = 0;
    } else if (!neutral && homeKnown) {
        look.sponsor = g_world.teams[setup.home].shirtSponsor;
        if (g_sponsorImagePath && !look.sponsor.empty()) look.sponsorImage = g_sponsorImagePath(look.sponsor);
    }
    return look;
}

// The caller owns the returned image and must unload it. The order of painting matters: markings
// go over mud, wear and frost, and the stands come after the boards to cover their outer ends.
Image paintPitch(const MatchSetup& setup, const StadiumLook& look) {
    Ground g;
    g.img = GenImageColor(PITCH_TEX_W, PITCH_TEX_H, BLACK);
    g.px = (Color*)g.img.data;
    // Without memory for the pixels the empty image goes back as it is; the painters below write
    // through px unchecked.
    if (!g.px) return g.img;
    const int slot = pitchSlotOf(setup);
    // Two streams, so that the number of wear spots does not shift the frost, which goes on from
    // where the turf left this one.
    Rng a((uint64_t)slot + 1234);
    Rng b((uint64_t)(setup.turf / 5) + 777);
    paintTurf(g, slot, a);
    if (setup.pitch == 3) paintMud(g, a);
    if (setup.turf < 70) paintWear(g, setup.turf, b);
    if (setup.pitch >= 4) paintFrost(g, a);
    paintMarkings(g);

    // The user's board adverts that load; a refused file is left out.
    std::vector<Image> images;
    // The one choice here taken from raylib's own generator: it shifts which advertiser comes
    // first, so a repaint of the same set-up can show another board order.
    const int start = GetRandomValue(0, NUM_ADS - 1);
    for (const std::string& path : g_boardAds) {
        if (!FileExists(path.c_str())) continue;
        Image img = LoadImage(path.c_str());
        if (img.data) images.push_back(img);
    }
    BoardPainter boards{g, look, images, start};
    boards.paintAll();
    paintBenches(g);
    paintStands(g, look);
    // Only once the boards are painted, as BoardPainter refers to these pictures without owning
    // them.
    for (Image& img : images) UnloadImage(img);
    return g.img;
}

void buildPitch(const MatchSetup& setup, int slot, uint64_t key) {
    // The look comes first because paintPitch reads it for the boards and the stands.
    g_pitchLook[slot] = stadiumLookFor(setup);
    if (g_pitchBuilt[slot]) UnloadTexture(g_pitchTex[slot]);
    g_pitchKey[slot] = key;
    // The image is needed just until its pixels are uploaded, then released below. Loading a
    // texture requires raylib's window to be open.
    Image img = paintPitch(setup, g_pitchLook[slot]);
    g_pitchTex[slot] = LoadTextureFromImage(img);
    SetTextureFilter(g_pitchTex[slot], TEXTURE_FILTER_POINT);
    UnloadImage(img);
    g_pitchBuilt[slot] = true;
}

// The slot indexes the arrays unchecked and must lie in 0 .. NUM_PITCH_SLOTS - 1, as pitchSlotOf
// gives it. The result tells whether the ground was painted again.
bool ensurePitch(const MatchSetup& setup, int slot) {
    const uint64_t key = pitchKey(setup);
    const bool rebuild = !g_pitchBuilt[slot] || g_pitchKey[slot] != key;
    if (rebuild) buildPitch(setup, slot, key);
    // Going back to a slot painted earlier needs no repaint, yet g_look still describes the other
    // ground and has to be replaced.
    if (rebuild || g_lookSlot != slot) {
        g_look = g_pitchLook[slot];
        g_lookSlot = slot;
    }
    return rebuild;
}

// The slots are marked unbuilt, so a match drawn afterwards paints its ground
// again instead of drawing a released texture.
void releasePitchTextures() {
    for (int slot = 0; slot < NUM_PITCH_SLOTS; ++slot) {
        if (g_pitchBuilt[slot]) UnloadTexture(g_pitchTex[slot]);
        g_pitchBuilt[slot] = false;
        g_pitchTex[slot] = Texture2D{};
    }
    // Makes the next ensurePitch copy its look again. Call this while the window is still open,
    // since textures are released through its graphics context.
    g_lookSlot = -1;
}

void setCustomBoardAds(const std::vector<std::string>& paths) {
    // The same paths in the same order change nothing and cost no repaint; a new order counts as a
    // change. A picture replaced under an unchanged path is not noticed here.
    if (paths == g_boardAds) return;
    g_boardAds = paths;
    // Nothing is painted now: each slot finds its key out of date the next time ensurePitch is
    // asked for it.
    ++g_boardAdsVer;
}
