// The sprite test sheet: player figures in every direction and run frame over
// a green canvas, drawn over every screen while VRLX_SPRITES is set.
#pragma once

void drawSpriteSheet();
