// The interface font and the text functions every screen draws with.
//
// Callers always pass the French source text: each function translates it
// through the localization layer first. Coordinates and sizes are pixels of
// the 640x360 canvas. All text is drawn with one font, built from the
// catalogue directory's TrueType file for the characters the current language
// needs and rebuilt at the first call after a language change; without a
// usable file, the layer's default font stands in, at the same sizes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/raylib/raylib.h"

// ---------------------------------------------------------------------------
// Interface palette (opaque)
// ---------------------------------------------------------------------------
inline constexpr Color C_TXT{235, 240, 255, 255};   // text
inline constexpr Color C_DIM{150, 170, 210, 255};   // muted text
inline constexpr Color C_HI{255, 225, 90, 255};     // highlight and gold
inline constexpr Color C_GOOD{110, 230, 120, 255};  // good news
inline constexpr Color C_BAD{255, 110, 100, 255};   // bad news

Color hexc(uint32_t rgb, unsigned char alpha = 255);  // 0xRRGGBB and an alpha byte as a Color
const char* uiPosName(int pos);  // one-letter label of general position 0..3 (clamped), translated

// ---------------------------------------------------------------------------
// Drawing and measuring
// ---------------------------------------------------------------------------
void drawTextPx(const std::string& text, int x, int y, int size, Color color);  // top-left at (x, y)
int textWidth(const std::string& text, int size);                               // pixels, as drawn
void drawTextShadow(const std::string& text, int x, int y, int size, Color color);  // over a black drop shadow
// Centred horizontally on cx, with an optional drop shadow.
void drawTextCentered(const std::string& text, int cx, int y, int size, Color color, bool shadow);
// The translation, cut and ended by "..." so that it fits maxWidth pixels;
// unchanged when it fits already. The cut falls after a whole word, or between
// characters when the words would keep less than half of what fits. Only a
// sentence is cut: a name is drawn whole (drawTextInWidth).
std::string fitText(const std::string& text, int maxWidth, int size);

// The translation drawn whole in maxWidth pixels from (x, y): at `size` when
// it fits; else, when lineStep > 0, on two lines lineStep pixels apart, broken
// between words; else at the largest smaller size, down to 8, that fits,
// lowered to stay centred on the line; else cut between words at size 8.
// Returns the number of lines drawn (0 for an empty text).
int drawTextInWidth(const std::string& text, int x, int y, int maxWidth, int size, Color color, int lineStep = 0);
// The same, each line centred on cx.
int drawTextInWidthCentered(const std::string& text, int cx, int y, int maxWidth, int size, Color color,
                            int lineStep = 0);
// The same, each line over a drop shadow as drawTextShadow draws it.
int drawTextInWidthCenteredShadow(const std::string& text, int cx, int y, int maxWidth, int size, Color color,
                                  int lineStep = 0);
// On one line from (x, y) over a drop shadow, as drawTextInWidth fits it.
int drawTextInWidthShadow(const std::string& text, int x, int y, int maxWidth, int size, Color color);
// The largest size from `size` down to `smallest` at which a text already
// translated fits maxWidth pixels; 0 when even `smallest` is too wide.
int fittingSize(const std::string& translated, int maxWidth, int size, int smallest);
// The same on one line, ending at `right` (its last pixel column right - 1),
// over a drop shadow when asked.
int drawTextInWidthRight(const std::string& text, int right, int y, int maxWidth, int size, Color color,
                         bool shadow = false);

float textSpacing(int size);      // letter spacing at a size: size / 10 whole pixels
int shadowOffset(int size);       // drop shadow offset: 2 px from size 20, else 1
Color shadowColor(Color color);   // black at 0.8 of the colour's alpha

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------
// Releases the renderer's resources: the interface font and the match view's
// ground textures. Text or a match drawn afterwards builds them again.
void renderShutdown();
