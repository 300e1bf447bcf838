// Helpers shared by the files of render/ and by its tests; not for other subsystems.
#pragma once

#include <algorithm>
#include <cstdint>

#include "render/render.h"

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------
// Red, green and blue times k, each clamped to 255 and truncated; alpha kept.
inline Color scaleColor(Color c, float k) {
    auto ch = [k](unsigned char v) { return (unsigned char)std::min(255.0f, std::max(0.0f, v * k)); };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Remainder of i by n in 0..n-1, negative i included.
inline int wrapIndex(int i, int n) {
    int r = i % n;
    return r < 0 ? r + n : r;
}

// Light or dark trim that shows on a shirt whose second colour is the shirt's own.
uint32_t contrastTrim(uint32_t shirt);

// ---------------------------------------------------------------------------
// Sprite maps and cells
// ---------------------------------------------------------------------------
constexpr int SPR_ROWS = 12;     // rows of an upright map
constexpr int SPR_COLS = 7;      // columns of an upright map
constexpr int SPR_LIE_ROWS = 5;  // rows of a lying map
constexpr int SPR_LIE_COLS = 12; // columns of a lying map
extern const char* const SPR_DOWN[4][SPR_ROWS];
extern const char* const SPR_UP[4][SPR_ROWS];
extern const char* const SPR_RIGHT[4][SPR_ROWS];
extern const char* const SPR_KICK_DOWN[SPR_ROWS];
extern const char* const SPR_KICK_UP[SPR_ROWS];
extern const char* const SPR_KICK_RIGHT[SPR_ROWS];
extern const char* const SPR_CELEB[SPR_ROWS];
extern const char* const SPR_CELEB2[SPR_ROWS];
extern const char* const SPR_HOLD[SPR_ROWS];
extern const char* const SPR_HEAD[SPR_ROWS];
extern const char* const SPR_DIVE[SPR_LIE_ROWS];
extern const char* const SPR_LYING[SPR_LIE_ROWS];
extern const char* const KIT_ICON[8];

// Colour of one map cell: ch its character, (x, y) its column and row in the
// stored map (for the shirt patterns). Empty and unknown cells are transparent.
Color pixelColor(char ch, int x, int y, const Kit& kit, int skin, int hair, bool keeper, uint32_t keeperColour);

// ---------------------------------------------------------------------------
// The 32 by 32 design grid of portraits, busts and close-ups
// ---------------------------------------------------------------------------
struct DesignGrid {
    int x, y;    // picture's top-left corner, pixels
    float m;     // pixels per grid unit (size / 32)

    int at(float v) const { return (int)(v * m); }                                 // offset of v units
    int len(float v) const { return std::max(1, (int)(v * m + 0.5f)); }            // length of v units, at least 1 px
    void rect(float l, float t, float w, float h, Color c) const {
        DrawRectangle(x + at(l), y + at(t), len(w), len(h), c);
    }
};

// ---------------------------------------------------------------------------
// Time-explicit forms of the pictures that otherwise read GetTime
// ---------------------------------------------------------------------------
void drawBustAt(int x, int y, int size, int skin, int hair, bool longHair, uint32_t clothes, uint32_t seed,
                bool talking, double t);
bool bustEyesClosed(uint32_t seed, double t);    // the blink of the bust of this seed at time t
void drawCoinAt(int x, int y, float r, float squash, int face, double t);

// ---------------------------------------------------------------------------
// Effects
// ---------------------------------------------------------------------------
uint32_t fxHash(uint32_t n);                     // 32-bit integer hash
inline float fxUnit(uint32_t n) { return (float)(fxHash(n) & 0xFFFF) / 65535.0f; }   // hash as 0..1
