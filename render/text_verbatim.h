// Drawing text that was translated already and must not go through the
// localization layer again: the lines of a wrapped text and pieces of them
// (a drop cap and the rest of its line), which are no catalogue text.
#pragma once

#include <string>

#include "platform/raylib/raylib.h"

void drawTextVerbatim(const std::string& text, int x, int y, int size, Color color);  // top-left at (x, y)
