// The ceremony stage of the award screens: a theatre hall with a video wall,
// spotlights and curtains, podium steps, and the audience in front.
#include <cmath>
#include <cstdio>

#include "render/render_internal.h"

namespace {

// The sparks take both position and fade from one fraction, so each brightens only when it
// restarts at the left edge.
void drawVideoWall(int top, float t) {
    DrawRectangle(202, top + 3, 236, 58, hexc(0x28221E));
    DrawRectangleGradientV(205, top + 6, 230, 52, hexc(0x14183C), hexc(0x3C1446));
    for (int k = -2; k <= 48; k += 2) DrawRectangle(205, top + 8 + k, 230, 1, hexc(0x000000, 40));
    for (int j = 0; j < 12; ++j) {
        // The step of 0.083 spreads the twelve sparks almost evenly over one cycle, and 0.3 * t
        // carries each across in about 3.3 units of t. fmod keeps the sign of its first argument,
        // so a negative t needs the correction below to stay in 0..1.
        float c = std::fmod(0.083f * j + 0.3f * t, 1.0f);
        if (c < 0) c += 1;
        DrawRectangle(205 + (int)(230 * c), top + (13 * j) % 44 + 10, 2, 1,
                      hexc(0xFFE15A, (unsigned char)((1 - c) * 140)));
    }
    DrawRectangleLines(204, top + 5, 232, 54, hexc(0xFFE15A));
}

}  // namespace

void stageBackdrop(int top, float t, bool celebrating) {
    DrawRectangleGradientV(20, top, 600, 304 - top, hexc(0x0A081E), hexc(0x1E0E2C));
    int phase = (int)(2.5f * t);
    for (int i = 0; i < 46; ++i) {
        // As 7 and 5 share no factor, one bulb in five is dim, and the dim set moves on with each
        // phase: bulbs 0, 5, 10 at phase 0, then 2, 7, 12 at phase 1.
        bool off = (phase + 7 * i) % 5 == 0;
        DrawPixel(32 + (97 * i) % 576, top + (53 * i) % 70 + 6, hexc(off ? 0x50466E : 0xFFE15A, 160));
    }
    drawVideoWall(top, t);
    if (celebrating)
        fxSpotlights(60, top, 520, 264 - top, t, 5, hexc(0xFFF0B4));
    else
        fxSpotlights(60, top, 520, 264 - top, t, 3, hexc(0xC8D2FF));
    // Curtains and valance come after the spotlights so that they cover whatever the beams paint
    // at the edges.
    Color c1 = hexc(0x82162C), c2 = hexc(0x5E1023);
    fxCurtains(20, top, 34, 274 - top, c1, c2);
    fxCurtains(586, top, 34, 274 - top, c1, c2);
    DrawRectangle(20, top, 600, 6, c2);
    Color tassel = hexc(0xE6B43C);
    for (int tx = 20; tx <= 617; tx += 3) DrawRectangle(tx, top + 5, 2, 3, tassel);
}

// Rank counts from 0, and any rank but 0 and 1 takes the third colour.
void podiumBlock(int cx, int top, int bottom, int width, int rank) {
    uint32_t rgb = rank == 0 ? 0xF0C43C : rank == 1 ? 0xC4CEDE : 0xCD8446;
    Color colour = hexc(rgb);
    int left = cx - width / 2, height = bottom - top;
    DrawRectangle(left + 3, top + 3, width, height, hexc(0x000000, 80));
    DrawRectangleGradientV(left, top, width, height, colour, scaleColor(colour, 0.55f));
    DrawRectangle(left, top, width, 3, hexc(0xFFFFFF, 120));
    DrawRectangle(left, top, 4, height, hexc(0xFFFFFF, 50));
    char number[16];
    std::snprintf(number, sizeof number, "%d", rank + 1);
    drawTextCentered(number, cx, top + 8, 20, hexc(0x1E181E), false);
}

void stageAudience(int y, int step, float t, bool lively) {
    static const uint32_t HAIR_TONES[5] = {0x141414, 0x2A1E14, 0x3A2814, 0x5A5A5A, 0x6A3018};
    // For steps 0 to 383 this is step / 3 rounded down: 24 gives 4104 / 512 = 8. From 384 the
    // product wraps and v restarts at 0. It serves as both row spacing and body height.
    int v = (int)(((uint32_t)step * 171u) % 65536u / 512u);
    for (int i = 0; i < 3; ++i) {
        int ry = y + v * i;
        int d = 13 + 4 * i;
        int n = (609 + 4 * i) / d + 1;
        int x0 = i % 2 == 1 ? 2 * i + 23 : 18;
        for (int j = 0; j < n; ++j) {
            int hx = x0 + d * j;
            // Depends on the seat alone, so each spectator keeps the same habits from frame to
            // frame.
            int l = 131 * i + 977 * j;
            int b = lively && (l / 8) % 3 != 0 ? (int)(2 * std::fabs(std::sin(j + 6 * t))) : 0;
            DrawCircle(hx + 2, ry - b, (float)(5 + 2 * i), hexc(0x0E0C16));
            DrawCircle(hx + 2, ry - b - 1, (float)(4 + 2 * i), hexc(HAIR_TONES[(917 * i + 6839 * j) % 5]));
            DrawCircle(hx + 1, ry - b - 2, (float)(2 + 2 * i), hexc(0xFFFFFF, 14));
            DrawRectangle(hx - 2 * i - 4, ry + 2 * i + 3 - b, 4 * i + 12, v, hexc(0x12101C));
            if (!lively) continue;
            if (l % 4 == 0) {
                // The hands alternate: one is always 3 pixels above the other.
                int a = std::sin(j + 8 * t) > 0 ? 0 : 3;
                Color hand = hexc(0xE0B48C);
                DrawRectangle(hx - 2 * i - 3, ry - 5 - 2 * i - b - 6 + a, 3, 4, hand);
                DrawRectangle(hx + 2 * i + 4, ry - 5 - 2 * i - b - 6 + (3 - a), 3, 4, hand);
            }
            // In the back row this picks seats 4, 13, 22 and so on; seat 4 lights up for t from
            // 0.5 to 0.75, then every 1.5.
            if (l % 9 == 2 && ((int)(4 * t) + j) % 6 == 0) {
                DrawRectangle(hx, ry - 15 - 2 * i, 4, 6, hexc(0x282832));
                DrawRectangle(hx + 1, ry - 14 - 2 * i, 2, 3, WHITE);
                DrawCircle(hx + 2, ry - 13 - 2 * i, 4, hexc(0xFFFFFF, 90));
            }
        }
    }
}
