// The window icon, drawn by code at compile time: a rounded navy frame, blue,
// white and red bands inside it, and a football over the middle of the bands.
#include "app/window.h"

namespace {

using IconBytes = std::array<unsigned char, ICON_SIZE * ICON_SIZE * 4>;

struct Rgba {
    unsigned char r, g, b, a;
};
constexpr Rgba ICON_CLEAR{0, 0, 0, 0};
constexpr Rgba ICON_NAVY{20, 34, 64, 255};
constexpr Rgba ICON_BLUE{0, 85, 164, 255};
constexpr Rgba ICON_WHITE{255, 255, 255, 255};
constexpr Rgba ICON_RED{226, 0, 26, 255};
constexpr Rgba ICON_BALL{250, 250, 250, 255};
constexpr Rgba ICON_INK{20, 20, 20, 255};

// The frame: three pixels wide; the corners are rounded by leaving out three
// pixels at each end of the first and last rows and one at each end of the
// two rows next to them.
constexpr bool inFrameShape(int x, int y) {
    int edgeRow = y < 16 ? y : 31 - y;
    int edgeCol = x < 16 ? x : 31 - x;
    if (edgeRow == 0) return edgeCol >= 3;
    if (edgeRow <= 2) return edgeCol >= 1;
    return true;
}

constexpr double sq(double v) { return v * v; }

// Distance squared from p to the segment a-b.
constexpr double segmentDist2(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return sq(px - (ax + t * dx)) + sq(py - (ay + t * dy));
}

// The ball: 19 pixels across, centred on pixel (15, 15), over the middle of
// the bands. As on a real ball, a dark pentagon in the middle sends a short
// seam from each corner to the next pentagons, which the rim cuts.
constexpr double BALL_CX = 15.5, BALL_CY = 15.5;
constexpr double BALL_R = 9.5;
constexpr double OUTLINE_R = 8.4;
// Unit vectors of a regular pentagon pointing up: angles -90 + 72k degrees.
constexpr double PENT[5][2] = {{0, -1}, {0.9511, -0.3090}, {0.5878, 0.8090}, {-0.5878, 0.8090}, {-0.9511, -0.3090}};
constexpr double PATCH_R = 3.0;       // the middle pentagon's corners
constexpr double RIM_PATCH_D = 8.2;   // the next pentagons' centres from the ball's centre
constexpr double RIM_PATCH_R = 2.3;

constexpr bool inMiddlePentagon(double px, double py) {
    for (int k = 0; k < 5; ++k) {
        const double* a = PENT[k];
        const double* b = PENT[(k + 1) % 5];
        double ax = BALL_CX + PATCH_R * a[0], ay = BALL_CY + PATCH_R * a[1];
        double bx = BALL_CX + PATCH_R * b[0], by = BALL_CY + PATCH_R * b[1];
        if ((bx - ax) * (py - ay) - (by - ay) * (px - ax) < 0) return false;
    }
    return true;
}

// The ball's colour at a pixel centre, or ICON_CLEAR outside it.
constexpr Rgba ballAt(double px, double py) {
    double d2 = sq(px - BALL_CX) + sq(py - BALL_CY);
    if (d2 > sq(BALL_R)) return ICON_CLEAR;
    if (d2 > sq(OUTLINE_R)) return ICON_INK;
    if (inMiddlePentagon(px, py)) return ICON_INK;
    for (int k = 0; k < 5; ++k) {
        double ax = BALL_CX + PATCH_R * PENT[k][0], ay = BALL_CY + PATCH_R * PENT[k][1];
        double bx = BALL_CX + RIM_PATCH_D * PENT[k][0], by = BALL_CY + RIM_PATCH_D * PENT[k][1];
        if (segmentDist2(px, py, ax, ay, bx, by) < sq(0.45)) return ICON_INK;
        if (sq(px - bx) + sq(py - by) < sq(RIM_PATCH_R)) return ICON_INK;
    }
    return ICON_BALL;
}

constexpr Rgba iconAt(int x, int y) {
    Rgba ball = ballAt(x + 0.5, y + 0.5);
    if (ball.a) return ball;
    if (!inFrameShape(x, y)) return ICON_CLEAR;
    if (x < 3 || x > 28 || y < 3 || y > 28) return ICON_NAVY;
    if (x <= 10) return ICON_BLUE;
    if (x <= 18) return ICON_WHITE;
    return ICON_RED;
}

constexpr IconBytes makeIcon() {
    IconBytes px{};
    for (int y = 0; y < ICON_SIZE; ++y)
        for (int x = 0; x < ICON_SIZE; ++x) {
            Rgba c = iconAt(x, y);
            int i = (y * ICON_SIZE + x) * 4;
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
    return px;
}

}  // namespace

extern constinit const IconBytes ICON32 = makeIcon();
