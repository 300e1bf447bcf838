// Inside the renderer: the interface font and its release.
#pragma once

#include "platform/raylib/raylib.h"

constexpr int UI_FONT_SIZE = 20;  // pixel size the interface font's glyphs are made at

Font uiFont();          // the font the text functions draw with (rebuilt on a new language revision)
void unloadUiFont();    // releases the interface font; the next text call builds it again
