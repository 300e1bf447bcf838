// Room a screen keeps for panels of its own over the match view, in the
// units of the head-up display (320 x 180, two canvas pixels a unit): the
// rows from a given row down (the controls hint), and any rectangles (the
// full-time panels, the pause menu's veil). While some are kept, the
// captions of the match view are placed outside them, or wait when there is
// no room left. The screen keeps them just for the frames its panels show.
#pragma once

#include <vector>

constexpr int HUD_ROWS = 180;  // keeping from this row keeps nothing
constexpr int HUD_COLUMNS = 320;
constexpr int HUD_PIXELS = 2;  // canvas pixels a HUD unit

// A rectangle of HUD units.
struct HudRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// The two share some area (rectangles touching along an edge do not).
bool hudRectsMeet(const HudRect& a, const HudRect& b);
bool hudRectEmpty(const HudRect& r);

// Keeps the rows from `row` down (HUD_ROWS or more: none).
void keepHudBottom(int row);
// The first kept row; HUD_ROWS when none is kept.
int keptHudBottom();
// Keeps a rectangle, besides the rows and the rectangles already kept.
void keepHudRect(const HudRect& r);
// Gives back every kept rectangle and row.
void releaseHudRoom();
// The kept rows (as one rectangle) and rectangles.
std::vector<HudRect> keptHudRects();
// The kept rectangles alone: panels over the view, which the head-up
// display's player box also leaves (the kept rows leave it in place).
const std::vector<HudRect>& keptHudPanels();
