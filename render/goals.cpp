// The two goals in a fixed pseudo-perspective: posts standing up from the
// goal line, the crossbar 2.44 m (9.15 pitch pixels) above it, and the net as
// a grid of thin translucent lines behind the goal: above the crossbar on the
// view for the top goal (its far side), down past the line for the bottom one.
#include "render/match_view.h"

void drawGoal(float lineY, bool top, int camX, int camY) {
    const float Y = (lineY + 12) * 5 - camY;
    const float L = 211.7f - camX, R = 248.3f - camX;   // the posts at x = 34 -/+ 3.66 m
    const float B = Y - 9.15f;                          // the crossbar
    const Color net{235, 235, 235, 150};
    // Lines one device pixel thin, whatever the zoom, covering both end pixels.
    const float netTop = top ? Y - 15.49f : B, netBottom = top ? B + 1 : Y + 4.51f;
    for (float g = netTop; g <= netBottom; g += 2)
        DrawLineV(Vector2{(float)(int)L, (int)g + 0.5f}, Vector2{(float)((int)R + 1), (int)g + 0.5f}, net);
    const int verticalFrom = top ? (int)(Y - 15.49f) : (int)B, verticalTo = top ? (int)B : (int)(Y + 4.51f);
    for (float f = L; f <= R; f += 2)
        DrawLineV(Vector2{(int)f + 0.5f, (float)verticalFrom}, Vector2{(int)f + 0.5f, (float)(verticalTo + 1)}, net);

    const Color white{250, 250, 250, 255};
    DrawRectangle((int)L - 1, (int)B, 2, 10, white);
    DrawRectangle((int)R - 1, (int)B, 2, 10, white);
    DrawRectangle((int)L - 1, (int)B - 1, (int)(R - L) + 2, 2, white);
}
