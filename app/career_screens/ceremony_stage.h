// What the two award ceremonies (screens 72 and 73) draw alike: the stage
// floor, a laureate's looks and the triangles of their light and envelope.
#pragma once

#include "platform/raylib/raylib.h"

// How a laureate is drawn: the skin and hair of the player with his
// identifier in the team's squad; when the player has left it, skin
// id mod 6 and hair (id / 7) mod 7, long hair for a women's team.
struct Looks {
    int skin = 0;
    int hair = 0;
    bool longHair = false;
};
Looks laureateLooks(int team, int playerId);

// The stage floor from y `top`, `height` pixels high, between x 54 and 586:
// a dark wooden gradient, a two-pixel edge in the highlight colour and faint
// boards every 24 pixels three pixels below the edge.
void drawStageFloor(int top, int height);

// A filled triangle whatever the order of its corners: the layer fills
// counter-clockwise triangles only, so an animated corner crossing the
// opposite edge keeps the shape drawn.
void fillTriangle(Vector2 a, Vector2 b, Vector2 c, Color colour);
