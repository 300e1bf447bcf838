// The two pictures of the user club's ground on the stadium screen's stands
// tab: a flat top view and a 3D (isometric) view, both in the panel of 200 by
// 150 px at (12, 62) and drawn from the stadium block every frame, so every
// expansion, roof, seat installation, VIP box, floodlight level and change of
// turf quality shows at once. The geometry helpers are public so that the
// screen and the tests agree with the drawing on where things are.
#pragma once

#include <cstdint>

#include "platform/raylib/raylib.h"

struct StadiumInfo;

// The panel both views fill.
constexpr int STADIUM_PANEL_X = 12, STADIUM_PANEL_Y = 62, STADIUM_PANEL_W = 200, STADIUM_PANEL_H = 150;

// Top view ---------------------------------------------------------------------
// The rectangle of stand i (0 main, 1 facing, 2 north end, 3 south end): its
// depth follows the square root of its share of the capacity, 46 px for the
// whole (34 at most for the sides), never less than 3.
Rectangle stadiumTopStand(const StadiumInfo& info, int stand);
// The pitch, the stands (the selected one outlined in gold; -1 none) and one
// floodlight lamp per lighting level.
void drawStadiumTop(const StadiumInfo& info, int selectedStand);

// 3D view ----------------------------------------------------------------------
// A point of the ground (u across the 68 m pitch, v along its 105 m), h metres
// high, on the canvas.
Vector2 stadiumIsoPoint(float u, float v, float h = 0.0f);
// Depth in metres of a stand holding `places` (ordinary and VIP): the square
// root of the places over 4.5, between 4 and 30; its height is 0.8 of it.
float stadiumIsoDepth(int64_t places);
// Height in canvas pixels of a floodlight mast at lighting level 1..4.
float stadiumMastHeight(int lightingLevel);
// The 3D picture: apron, pitch (browning below quality 50), the stands far
// side first with their crowds in the club's shirt colour (0xRRGGBB) among
// others, roofs, VIP marks, floodlight masts and the caption of the turf's
// state. The selected stand (-1 none) is drawn in gold.
void drawStadiumIso(const StadiumInfo& info, uint32_t shirtColour, int selectedStand);
