// Room a screen keeps for a panel of its own over the match view: the rows
// of the head-up display (320 x 180 units, two canvas pixels a unit) from a
// given row down. While some are kept, the commentary box and the message
// banner are placed above them (captions.cpp). The screen keeps them just
// for the frames its panel shows.
#pragma once

constexpr int HUD_ROWS = 180;  // keeping from this row keeps nothing

// Keeps the rows from `row` down (HUD_ROWS or more: none).
void keepHudBottom(int row);
// The first kept row; HUD_ROWS when none is kept.
int keptHudBottom();
