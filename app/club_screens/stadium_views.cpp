// The stadium pictures (see stadium_views.h).
#include "app/club_screens/stadium_views.h"

#include <algorithm>
#include <cmath>

#include "app/career_screens/ceremony_stage.h"
#include "club/stadium.h"
#include "render/text.h"
#include "world/text.h"

namespace {

const Color PANEL{20, 26, 40, 255};
const Color MARK_GOLD{240, 200, 60, 255};
const Color LAMP{255, 250, 200, 255};
const Color SELECTED{220, 190, 80, 255};

// Stand colours by comfort (standing terrace, seats, covered seats).
const Color TOP_STAND[3] = {{110, 100, 90, 255}, {120, 130, 160, 255}, {150, 160, 190, 255}};
// Indexed by comfortOf(), whose clamp to 0..2 matches the three entries.
const Color ISO_STAND[3] = {{120, 108, 92, 255}, {120, 130, 160, 255}, {150, 160, 190, 255}};
// The crowd's colours besides the club's own.
const Color CR[3] = {{200, 40, 50, 255}, {230, 230, 235, 255}, {40, 70, 160, 255}};

// In metres. On the ground u runs across the width, from 0 to 68, and v along the length, from 0
// to 105; the 3D stands and masts are placed in these coordinates.
constexpr float PITCH_W = 68.0f, PITCH_L = 105.0f;

// The factor must stay between 0 and 1, as a larger one could exceed what a byte holds. Opacity is
// unchanged: a channel of 110 at 0.7 becomes 77.
Color shade(Color c, float f) {
    return Color{(unsigned char)(c.r * f), (unsigned char)(c.g * f), (unsigned char)(c.b * f), c.a};
}

int comfortOf(const StandInfo& s) { return std::clamp((int)s.comfort, 0, 2); }
// VIP seats count as places, so they enlarge the drawn stand. Negative counts are taken as 0, and
// the sum is made in 64 bits.
int64_t placesOf(const StandInfo& s) { return (int64_t)std::max(0, s.capacity) + std::max(0, s.vipSeats); }

// A convex quad, corners in turn, whatever their winding.
void fillQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color col) {
    fillTriangle(a, b, c, col);
    fillTriangle(a, c, d, col);
}
Vector2 lerp(Vector2 a, Vector2 b, float t) { return Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A 3D stand on the ground: its front edge (f0, f1) two metres outside its
// line of the pitch, its back edge (b0, b1) depth metres further out and
// height metres up.
struct IsoStand {
    Vector2 f0, f1, b0, b1;  // (u, v) in metres
    float depth, height;
};

IsoStand isoStand(const StadiumInfo& info, int stand) {
    // The size of the stand follows from its places: 8100 give a depth of 20 m, hence a height of
    // 16 m.
    const float d = stadiumIsoDepth(placesOf(info.stands[stand]));
    IsoStand s{};
    s.depth = d;
    s.height = 0.8f * d;
    // In every case f0 to f1 and b0 to b1 run in the same direction, so f0, f1, b1, b0 go round
    // the stand in turn, as fillQuad needs. Reversing one edge would twist the face.
    switch (stand) {
    case 0:  // main stand, along u = 0
        s.f0 = {-2, 0}, s.f1 = {-2, PITCH_L}, s.b0 = {-2 - d, 0}, s.b1 = {-2 - d, PITCH_L};
        break;
    case 1:  // facing stand, along u = 68
        s.f0 = {PITCH_W + 2, 0}, s.f1 = {PITCH_W + 2, PITCH_L}, s.b0 = {PITCH_W + 2 + d, 0},
        s.b1 = {PITCH_W + 2 + d, PITCH_L};
        break;
    case 2:  // north end, along v = 0
        s.f0 = {0, -2}, s.f1 = {PITCH_W, -2}, s.b0 = {0, -2 - d}, s.b1 = {PITCH_W, -2 - d};
        break;
    default:  // south end, along v = 105
        s.f0 = {0, PITCH_L + 2}, s.f1 = {PITCH_W, PITCH_L + 2}, s.b0 = {0, PITCH_L + 2 + d},
        s.b1 = {PITCH_W, PITCH_L + 2 + d};
        break;
    }
    return s;
}

Vector2 iso(Vector2 ground, float h = 0.0f) { return stadiumIsoPoint(ground.x, ground.y, h); }

// Rows of spectators across the sloped face, one pixel above each row line:
// a fixed pattern of gaps, about one in four in the club's colour.
void drawCrowd(int stand, Vector2 f0, Vector2 f1, Vector2 b0, Vector2 b1, float depth, Color base,
               Color shirt) {
    // One row line per 2.5 m of depth, with at least two intervals so that even the smallest stand
    // has a row. A depth of 20 m gives 8 intervals, so 7 rows, as the front and back edges are
    // skipped.
    const int rows = std::max((int)(depth / 2.5f), 2);
    const Color line = shade(base, 0.7f);
    for (int j = 1; j < rows; ++j) {
        const float t = (float)j / rows;
        const Vector2 p0 = lerp(f0, b0, t), p1 = lerp(f1, b1, t);
        DrawLineV(p0, p1, line);
        // One position per 3 px of the row. A row shorter than that gives 0, the inner loop is not
        // entered, and the division by n does not happen.
        const int n = (int)(std::hypot(p1.x - p0.x, p1.y - p0.y) / 3.0f);
        for (int k = 0; k < n; ++k) {
            // Leaves two positions in five empty. The choice depends only on the indices, so the
            // crowd does not flicker between draws: in row 1 of stand 0, positions 0 and 3 are
            // gaps and 1, 2 and 4 are filled.
            if ((stand + 3 * j + 7 * k) % 5 >= 3) continue;
            const Vector2 p = lerp(p0, p1, (k + 0.5f) / n);
            const Color c = (j + k) % 4 == 0 ? shirt : CR[(2 * j + k) % 3];
            DrawPixel((int)std::floor(p.x), (int)std::floor(p.y) - 1, c);
        }
    }
}

// One 3D stand; `near` for the two drawn last, darker and without an outer
// wall.
void drawIsoStand(const StadiumInfo& info, int stand, bool near, bool selected, Color shirt) {
    const StandInfo& si = info.stands[stand];
    const IsoStand s = isoStand(info, stand);
    const Color base = selected ? SELECTED : ISO_STAND[comfortOf(si)];
    // The front edge lies on the ground and the back edge is raised, which gives the face its
    // slope.
    const Vector2 f0 = iso(s.f0), f1 = iso(s.f1), b0 = iso(s.b0, s.height), b1 = iso(s.b1, s.height);
    // The wall joins the back edge's line on the ground to the raised edge. It is painted before
    // the face, which covers it where they overlap.
    if (!near) fillQuad(iso(s.b0), iso(s.b1), b1, b0, shade(base, 0.55f));
    fillQuad(f0, f1, b1, b0, near ? shade(base, 0.8f) : base);
    drawCrowd(stand, f0, f1, b0, b1, s.depth, base, shirt);
    if (si.comfort >= 2) {
        // The roof is flat, 4 m above the top of the back edge, and reaches forward to the front
        // edge. Its colour is translucent, so the crowd painted earlier still shows through.
        const float roof = s.height + 4.0f;
        const Vector2 r0 = iso(s.f0, roof), r1 = iso(s.f1, roof);
        fillQuad(r0, r1, iso(s.b1, roof), iso(s.b0, roof), Color{200, 205, 215, 150});
        DrawLineV(r0, r1, Color{240, 240, 250, 220});
    }
    if (si.vipSeats > 0) {
        const Vector2 m = lerp(f0, f1, 0.5f);
        DrawRectangleRec(Rectangle{m.x - 5.0f, m.y - 1.5f, 10, 3}, MARK_GOLD);
    }
}

void drawIsoPitch(int quality) {
    // At 50 and above the grass has its normal colours. Below, red rises by the shortfall and
    // green drops by half of it: a quality of 20 gives 30 and 15, turning the even bands from (38,
    // 114, 44) to (68, 99, 44).
    const int a = quality <= 50 ? 50 - quality : 0;
    const int b = quality < 50 ? a / 2 : 0;
    const Color even{(unsigned char)(38 + a), (unsigned char)(114 - b), 44, 255};
    const Color odd{(unsigned char)(44 + a), (unsigned char)(128 - b), 50, 255};
    const float band = PITCH_L / 10.0f;
    for (int k = 0; k < 10; ++k)
        fillQuad(stadiumIsoPoint(0, band * k), stadiumIsoPoint(PITCH_W, band * k),
                 stadiumIsoPoint(PITCH_W, band * (k + 1)), stadiumIsoPoint(0, band * (k + 1)), k % 2 ? odd : even);
    const Color line{235, 235, 235, 200};
    const Vector2 c00 = stadiumIsoPoint(0, 0), c10 = stadiumIsoPoint(PITCH_W, 0),
                  c11 = stadiumIsoPoint(PITCH_W, PITCH_L), c01 = stadiumIsoPoint(0, PITCH_L);
    DrawLineV(c00, c10, line);
    DrawLineV(c10, c11, line);
    DrawLineV(c11, c01, line);
    DrawLineV(c01, c00, line);
    DrawLineV(stadiumIsoPoint(0, PITCH_L / 2), stadiumIsoPoint(PITCH_W, PITCH_L / 2), line);
}

}  // namespace

Rectangle stadiumTopStand(const StadiumInfo& info, int stand) {
    // At least 1, so that a stadium without places does not divide by zero.
    const int64_t total = std::max<int64_t>(stadiumCapacity(info), 1);
    // The square root softens the differences between stands: one with a quarter of the places
    // gets 46 * 0.5 = 23 px, not 11.
    int d = (int)(46.0 * std::sqrt((double)placesOf(info.stands[stand]) / (double)total));
    // Anything thinner is drawn 3 px deep, so an empty stand can still be seen.
    if (d < 4) d = 3;
    switch (stand) {
    // The edge next to the pitch stays fixed and the stand grows outwards, which is why stands 1
    // and 2 subtract the depth from their position. The two along the pitch's length are limited
    // to 34 px.
    case 0: d = std::min(d, 34); return Rectangle{62, 176, 100, (float)d};
    case 1: d = std::min(d, 34); return Rectangle{62, (float)(97 - d), 100, (float)d};
    case 2: return Rectangle{(float)(60 - d), 99, (float)d, 75};
    default: return Rectangle{164, 99, (float)d, 75};
    }
}

void drawStadiumTop(const StadiumInfo& info, int selectedStand) {
    DrawRectangle(STADIUM_PANEL_X, STADIUM_PANEL_Y, STADIUM_PANEL_W, STADIUM_PANEL_H, PANEL);
    // Twelve mown bands 7 px high, each overlapping the next by about a pixel.
    for (int k = 0; k < 12; ++k)
        DrawRectangle(62, 99 + k * 75 / 12, 100, 7, k % 2 ? Color{38, 108, 38, 255} : Color{44, 120, 44, 255});
    const Color line{240, 240, 240, 180};
    DrawRectangleLines(64, 101, 96, 71, line);
    DrawLine(112, 101, 112, 172, line);
    for (int i = 0; i < NUM_STANDS; ++i) {
        const StandInfo& si = info.stands[i];
        const Rectangle r = stadiumTopStand(info, i);
        DrawRectangleRec(r, TOP_STAND[comfortOf(si)]);
        if (si.comfort >= 2) DrawRectangleLinesEx(r, 1, Color{230, 230, 240, 255});
        // Drawn after the covered stand's thin outline, which it hides, so the selection shows the
        // same way on every stand.
        if (i == selectedStand) DrawRectangleLinesEx(r, 2, MARK_GOLD);
        if (si.vipSeats > 0) DrawRectangle((int)(r.x + r.width / 2) - 6, (int)r.y + 1, 12, 3, MARK_GOLD);
    }
    static const int LAMPS[4][2] = {{16, 66}, {204, 66}, {16, 204}, {204, 204}};
    // One lamp per lighting level; the limit keeps the index inside the four positions.
    for (int i = 0; i < std::min((int)info.lightingLevel, 4); ++i) DrawRectangle(LAMPS[i][0], LAMPS[i][1], 4, 4, LAMP);
}

Vector2 stadiumIsoPoint(float u, float v, float h) {
    // u goes right and down, v left and down, and height straight up at 0.9 px a metre. The
    // constants put the pitch's centre (34, 52.5) on pixel (112, 143).
    return Vector2{122.323f + 0.558f * (u - v), 118.8665f + 0.279f * (u + v) - 0.9f * h};
}

float stadiumIsoDepth(int64_t places) {
    // The depth in metres grows with the square root of the places: 2025 give 45 / 4.5 = 10. The
    // limits take over below 324 places (4 m) and above 18 225 (30 m); a negative count is treated
    // as 0.
    return std::clamp((float)std::sqrt((double)std::max<int64_t>(places, 0)) / 4.5f, 4.0f, 30.0f);
}

// In pixels, with the same 0.9 scale as heights in stadiumIsoPoint: 19.8 at level 1 and 30.6 at
// level 4.
float stadiumMastHeight(int lightingLevel) { return 0.9f * (18.0f + 4.0f * lightingLevel); }

void drawStadiumIso(const StadiumInfo& info, uint32_t shirtColour, int selectedStand) {
    DrawRectangle(STADIUM_PANEL_X, STADIUM_PANEL_Y, STADIUM_PANEL_W, STADIUM_PANEL_H, PANEL);
    DrawRectangleGradientV(STADIUM_PANEL_X, STADIUM_PANEL_Y, STADIUM_PANEL_W, 75, Color{60, 100, 170, 255}, PANEL);
    // The ground extends 26 m beyond the pitch on each side, and must be painted before the pitch
    // and the stands that lie over it.
    fillQuad(stadiumIsoPoint(-26, -26), stadiumIsoPoint(94, -26), stadiumIsoPoint(94, 131),
             stadiumIsoPoint(-26, 131), Color{70, 74, 84, 255});
    drawIsoPitch(info.turfQuality);

    // Far side first, so the near stands cover what they hide.
    static const int ORDER[NUM_STANDS] = {2, 0, 1, 3};
    const Color shirt = hexc(shirtColour);
    for (int n = 0; n < NUM_STANDS; ++n)
        drawIsoStand(info, ORDER[n], n >= 2, ORDER[n] == selectedStand, shirt);

    const int level = info.lightingLevel;
    // All four masts stand from level 1 on; higher levels make them taller, whereas the top view
    // adds a lamp per level. They are drawn after the stands and so appear in front of them.
    if (level >= 1) {
        static const float MASTS[4][2] = {{-14, -14}, {82, -14}, {-14, 119}, {82, 119}};
        const float h = stadiumMastHeight(level);
        for (const auto& m : MASTS) {
            const Vector2 foot = stadiumIsoPoint(m[0], m[1]);
            const Vector2 top{foot.x, foot.y - h};
            DrawLineEx(foot, top, 1.5f, Color{90, 94, 110, 255});
            DrawRectangleRec(Rectangle{top.x - 3.5f, top.y - 4.0f, 7, 4}, LAMP);
        }
    }
    drawTextPx(fmt("Pelouse : %s", turfStateName(info.turfQuality)), 16, 200, 10, C_DIM);
}
