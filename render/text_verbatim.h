// Drawing text that was translated already and must not go through the
// localization layer again: the lines of a wrapped text and pieces of them
// (a drop cap and the rest of its line), which are no catalogue text, and
// what the player typed (names, places, a search).
#pragma once

#include <string>

#include "platform/raylib/raylib.h"

void drawTextVerbatim(const std::string& text, int x, int y, int size, Color color);  // top-left at (x, y)
int textWidthVerbatim(const std::string& text, int size);  // pixels, as drawn
// The text cut as fitText cuts a translation; unchanged when it fits already.
std::string fitTextVerbatim(const std::string& text, int maxWidth, int size);
