// Portraits and presenter busts: faces built from rectangles on a 32 by 32
// design grid, with the skin and hair palettes of the sprites. A seed gives
// each person a stable hair style, beard, moustache and tie.
#include <cmath>

#include "render/layout_record.h"
#include "render/render_internal.h"

namespace {

// Derived wholly from skin, hair and seed, so one person keeps the same features on a card and on
// a bust.
struct FaceLook {
    Color skin, shade, hair;
    uint32_t hash;    // seed times the golden ratio, in 32-bit arithmetic
    int style;        // short hair style 0..2
};

FaceLook faceLookOf(int skin, int hair, uint32_t seed) {
    FaceLook f;
    f.skin = hexc(skinColorOf(skin));
    f.shade = scaleColor(f.skin, 0.82f);
    f.hair = hexc(hairColorOf(hair));
    // The product wraps at 32 bits and spreads neighbouring seeds apart. Seed 1 gives 2654435761;
    // divided by 128 that is 20737779, a multiple of 3, hence style 0.
    f.hash = seed * 0x9E3779B1u;
    f.style = (int)((f.hash / 128) % 3);
    return f;
}

// Face, ears and nose are the same on cards and busts.
void drawFace(const DesignGrid& g, const FaceLook& f) {
    // Call this before drawing front hair, which overlaps the top rows of the face.
    g.rect(10, 8, 12, 14, f.skin);
    g.rect(9, 12, 1, 4, f.shade);
    g.rect(22, 12, 1, 4, f.shade);
}

// Style 1 is the widest and has sideburns down to the ears. The default is a thin strip that ends
// where the face begins.
void drawShortHair(const DesignGrid& g, const FaceLook& f) {
    switch (f.style) {
    case 0: g.rect(10, 5, 12, 4, f.hair); break;
    case 1:
        g.rect(9, 5, 14, 5, f.hair);
        g.rect(9, 9, 1, 3, f.hair);
        g.rect(22, 9, 1, 3, f.hair);
        break;
    default: g.rect(11, 6, 10, 2, f.hair); break;
    }
}

}  // namespace

void drawPortrait(int x, int y, int size, int skin, int hair, bool longHair, const Kit& kit, uint32_t seed) {
    layoutShape(LayoutShape::Picture, x, y, size, size);
    // The float divisor keeps fractional cells: a size of 48 gives 1.5 pixels a cell, where
    // integer division would give 1.
    DesignGrid g{x, y, size / 32.0f};
    FaceLook f = faceLookOf(skin, hair, seed);
    // A second colour equal to the shirt would make the collar vanish, so a contrasting one
    // replaces it.
    uint32_t trim = kit.second == kit.shirt ? contrastTrim((uint32_t)kit.shirt) : (uint32_t)kit.second;

    DrawRectangleGradientV(x, y, size, size, hexc(0x4664A0), hexc(0x18223C));
    // Long hair takes two passes: this back part lies under shirt, neck and face, and the fringe
    // and side locks go over the face later.
    if (longHair) g.rect(8, 7, 16, 19, f.hair);
    g.rect(4, 25, 24, 7, hexc((uint32_t)kit.shirt));
    g.rect(13, 25, 6, 3, hexc(trim));
    g.rect(13, 20, 6, 6, f.shade);
    drawFace(g, f);
    if (longHair) {
        g.rect(9, 5, 14, 4, f.hair);
        g.rect(9, 8, 2, 10, f.hair);
        g.rect(21, 8, 2, 10, f.hair);
    } else {
        drawShortHair(g, f);
    }
    g.rect(12, 13, 2, 2, hexc(0x1E1818));
    g.rect(18, 13, 2, 2, hexc(0x1E1818));
    Color brow = f.hair;
    brow.a = 200;
    g.rect(12, 12, 2, 1, brow);
    g.rect(18, 12, 2, 1, brow);
    g.rect(15, 15, 2, 3, f.shade);
    g.rect(14, 19, 4, 1, hexc(longHair ? 0xBE4650 : 0x783C32));
    // Two hash bits give about one short-haired person in four a beard. It is translucent and
    // drawn after the mouth, which stays visible through it.
    if (!longHair && ((f.hash >> 12) & 3) == 0) {
        Color beard = f.hair;
        beard.a = 170;
        g.rect(11, 19, 10, 3, beard);
    }
    DrawRectangleLines(x, y, size, size, hexc(0xF0C83C, 200));
}

bool bustEyesClosed(uint32_t seed, double t) {
    uint32_t hash = seed * 0x9E3779B1u;
    // The seed shifts the blink by 0 to 6 steps so that presenters do not blink together. Eyes
    // close for one step in nine, about 0.8 seconds in every 6.9. Seed 1 has shift 4 and first
    // closes them near t = 3.8.
    long long k = (long long)(t * 1.3 + (double)((hash / 8) % 7));
    return k % 9 == 0;
}

void drawBustAt(int x, int y, int size, int skin, int hair, bool longHair, uint32_t clothes, uint32_t seed,
                bool talking, double t) {
    layoutShape(LayoutShape::Picture, x, y, size, size);
    DesignGrid g{x, y, size / 32.0f};
    FaceLook f = faceLookOf(skin, hair, seed);
    Color jacket = hexc(clothes);
    const Color dark = hexc(0x1E1818);

    // Style 1 stops at row 19, above the shoulders; the others reach row 25, where the jacket
    // covers the ends.
    if (longHair) g.rect(8, 6, 16, f.style == 1 ? 14 : 20, f.hair);
    g.rect(3, 24, 26, 8, jacket);
    g.rect(3, 24, 2, 8, scaleColor(jacket, 0.75f));
    g.rect(27, 24, 2, 8, scaleColor(jacket, 0.75f));
    // For long hair this patch merges into the jacket before the neckline and necklace go on;
    // otherwise it is the white shirt behind the tie.
    g.rect(12, 24, 8, 8, longHair ? jacket : hexc(0xF0F0F5));
    if (longHair) {
        g.rect(12, 24, 8, 3, f.skin);
        g.rect(14, 27, 4, 1, hexc(0xF0D278));
    } else {
        g.rect(15, 25, 2, 6, hexc((f.hash >> 9) & 1 ? 0x961E28 : 0x1E3278));
    }
    g.rect(13, 20, 6, 5, f.shade);
    drawFace(g, f);
    if (longHair) {
        g.rect(9, 5, 14, 4, f.hair);
        int lock = f.style == 2 ? 16 : 10;
        g.rect(9, 8, 2, (float)lock, f.hair);
        g.rect(21, 8, 2, (float)lock, f.hair);
        if (f.style == 2) g.rect(10, 4, 12, 2, f.hair);
    } else {
        drawShortHair(g, f);
    }
    bool closed = bustEyesClosed(seed, t);
    // A closed eye keeps just the lower of the two rows, so the lid seems to come down.
    g.rect(12, closed ? 14 : 13, 2, closed ? 1 : 2, dark);
    g.rect(18, closed ? 14 : 13, 2, closed ? 1 : 2, dark);
    if (longHair) {
        g.rect(11, 12, 1, 1, dark);
        g.rect(20, 12, 1, 1, dark);
    }
    g.rect(15, 15, 2, 3, f.shade);
    // While talking, the mouth switches between one and two rows nine times a second; silent, it
    // stays at one.
    int mouth = talking ? (int)((long long)(t * 9) % 2) + 1 : 1;
    g.rect(14, 19, 4, (float)mouth, hexc(longHair ? 0xBE3C4B : 0x783C32));
    // A different test from the portrait's beard, so the two need not agree: seed 1 has a
    // moustache here but no beard on its card.
    if (!longHair && (f.hash / 4096) % 5 == 0) {
        Color moustache = f.hair;
        moustache.a = 150;
        g.rect(11, 19, 10, 3, moustache);
    }
}

void drawBust(int x, int y, int size, int skin, int hair, bool longHair, uint32_t clothes, uint32_t seed,
              bool talking) {
    // Busts drawn this way share raylib's clock; drawBustAt takes the time as an argument, so a
    // chosen moment can be drawn.
    drawBustAt(x, y, size, skin, hair, longHair, clothes, seed, talking, GetTime());
}
