#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform_fixture.h"

namespace {

const Color INK{255, 255, 255, 255};

class Shapes : public HeadlessWindow {};

TEST_F(Shapes, RectanglesCoverTheirPixelsExactly) {
    DrawRectangle(10, 5, 7, 4, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 28);
    EXPECT_COLOR(at(10, 5), INK);
    EXPECT_COLOR(at(16, 8), INK);
    EXPECT_COLOR(at(17, 8), BLACK);
    EXPECT_COLOR(at(16, 9), BLACK);
    EXPECT_COLOR(at(9, 5), BLACK);

    ClearBackground(BLACK);
    DrawRectangleRec(Rectangle{2.25f, 2.75f, 3.0f, 2.0f}, INK);  // centres 2.5..4.5 x 3.5..4.5
    EXPECT_EQ(count(0, 0, width, height, INK), 6);
    EXPECT_COLOR(at(2, 3), INK);
    EXPECT_COLOR(at(4, 4), INK);

    ClearBackground(BLACK);
    DrawRectangleLines(20, 10, 6, 5, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 2 * 6 + 2 * 3);
    EXPECT_EQ(count(21, 11, 25, 14, INK), 0);
    EXPECT_COLOR(at(25, 14), INK);

    ClearBackground(BLACK);
    DrawRectangleLinesEx(Rectangle{10, 10, 10, 10}, 2, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 100 - 36);
    save("shapes_rectangles");
}

// A rectangle fills only when its corners keep their counter-clockwise order:
// both sizes negative mirror it around (x, y), one negative draws nothing.
TEST_F(Shapes, NegativeRectanglesDrawMirroredOrNotAtAll) {
    enum Via { PLAIN, REC, VEC, PRO, PRO_TURNED };
    struct Case { Via via; float x, y, w, h; int x0, y0, x1, y1; } cases[] = {
        {PLAIN, 20, 20, -5, -4, 15, 16, 20, 20},
        {PLAIN, 20, 20, -5, 4, 0, 0, 0, 0},
        {PLAIN, 20, 20, 5, -4, 0, 0, 0, 0},
        {PLAIN, 20, 20, 5, 4, 20, 20, 25, 24},
        {REC, 20, 20, -5, -4, 15, 16, 20, 20},
        {REC, 20, 20, 5, -4, 0, 0, 0, 0},
        {VEC, 20, 20, -5, -4, 15, 16, 20, 20},
        {VEC, 20, 20, -5, 4, 0, 0, 0, 0},
        {PRO, 20, 20, -5, -4, 15, 16, 20, 20},
        {PRO, 20, 20, -5, 4, 0, 0, 0, 0},
        {PRO_TURNED, 20, 20, -6, -6, 20, 14, 26, 20},  // turned 90 degrees around (20, 20)
        {PRO_TURNED, 20, 20, -6, 6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClearBackground(BLACK);
        switch (c.via) {
        case PLAIN: DrawRectangle((int)c.x, (int)c.y, (int)c.w, (int)c.h, INK); break;
        case REC: DrawRectangleRec(Rectangle{c.x, c.y, c.w, c.h}, INK); break;
        case VEC: DrawRectangleV(Vector2{c.x, c.y}, Vector2{c.w, c.h}, INK); break;
        case PRO: DrawRectanglePro(Rectangle{c.x, c.y, c.w, c.h}, Vector2{0, 0}, 0, INK); break;
        case PRO_TURNED: DrawRectanglePro(Rectangle{c.x, c.y, c.w, c.h}, Vector2{0, 0}, 90, INK); break;
        }
        int area = (c.x1 - c.x0) * (c.y1 - c.y0);
        EXPECT_EQ(count(0, 0, width, height, INK), area) << c.via << " " << c.w << " x " << c.h;
        EXPECT_EQ(count(c.x0, c.y0, c.x1, c.y1, INK), area) << c.via << " " << c.w << " x " << c.h;
    }
}

// Rectangles of whole pixels under a transform of whole numbers are placed in
// integers; they must cover and blend the very pixels the same rectangles
// given as floats do, whatever their sizes' signs, the scale, the offset and
// the scissor, and the float path must still serve any other transform.
TEST_F(Shapes, RectanglesOfWholePixelsDrawAsTheSameRectanglesInFloats) {
    const int W = 80, H = 60;
    RenderTexture2D ints = LoadRenderTexture(W, H), floats = LoadRenderTexture(W, H);
    uint32_t seed = 17;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    struct Transform {
        float sx, sy, tx, ty;
    } transforms[] = {{1, 1, 0, 0}, {2, 2, 0, 0}, {2, 2, -6, 4}, {3, 2, 5, -3}, {2, 2, 0.5f, 0}, {1.5f, 1.5f, 0, 0},
                      {-2, 2, 70, 0}, {2, -1, 0, 50}};
    struct Rect {
        int x, y, w, h;
        Color c;
        int transform;
        bool scissor;
    };
    std::vector<Rect> rects;
    for (int i = 0; i < 600; ++i) {
        Rect r{next(90) - 10, next(70) - 10, next(24) - 4, next(24) - 4, {}, i % 8, i % 5 == 0};
        if (i % 7 == 0) r.w = -r.w, r.h = -r.h;  // both negative: mirrored
        r.c = Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256),
                    (unsigned char)(i % 3 == 0 ? 255 : next(256))};
        rects.push_back(r);
    }
    auto draw = [&](RenderTexture2D rt, bool asInts) {
        BeginTextureMode(rt);
        ClearBackground(Color{30, 60, 90, 255});
        for (const Rect& r : rects) {
            const Transform& t = transforms[r.transform];
            if (r.scissor) BeginScissorMode(7, 5, 50, 31);
            rlPushMatrix();
            rlTranslatef(t.tx, t.ty, 0);
            rlScalef(t.sx, t.sy, 1);
            if (asInts) DrawRectangle(r.x, r.y, r.w, r.h, r.c);
            else DrawRectangleRec(Rectangle{(float)r.x, (float)r.y, (float)r.w, (float)r.h}, r.c);
            rlPopMatrix();
            if (r.scissor) EndScissorMode();
        }
        EndTextureMode();
        return LoadImageFromTexture(rt.texture);
    };
    Image a = draw(ints, true), b = draw(floats, false);
    int differ = 0, painted = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            differ += !sameColor(GetImageColor(a, x, y), GetImageColor(b, x, y));
            painted += !sameColor(GetImageColor(a, x, y), Color{30, 60, 90, 255});
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(painted, W * H / 2);
    UnloadImage(a);
    UnloadImage(b);
    UnloadRenderTexture(ints);
    UnloadRenderTexture(floats);
}

TEST_F(Shapes, LinesLeaveOutTheirLastPixel) {
    DrawLine(0, 30, 10, 30, INK);
    EXPECT_EQ(count(0, 30, width, 31, INK), 10);
    EXPECT_COLOR(at(9, 30), INK);
    EXPECT_COLOR(at(10, 30), BLACK);

    DrawLine(40, 0, 40, 5, INK);
    EXPECT_EQ(count(40, 0, 41, height, INK), 5);

    ClearBackground(BLACK);
    DrawLine(0, 0, 4, 4, INK);
    for (int i = 0; i < 4; ++i) EXPECT_COLOR(at(i, i), INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 4);

    ClearBackground(BLACK);
    DrawLineEx(Vector2{10, 20}, Vector2{30, 20}, 4, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 20 * 4);
    EXPECT_COLOR(at(10, 18), INK);
    EXPECT_COLOR(at(29, 21), INK);
    EXPECT_COLOR(at(10, 22), BLACK);
}

// A line well inside the picture is drawn without checking each pixel
// against the scissor; it must draw the very pixels of the same line drawn
// under a scissor that hugs it (checked pixel by pixel), in every direction,
// at fractional ends and under a scale, translucent or opaque, blended in
// the order drawn.
TEST_F(Shapes, LinesInsideThePictureDrawThePixelsOfLinesAtAScissor) {
    const int W = 96, H = 72;
    RenderTexture2D inside = LoadRenderTexture(W, H), hugged = LoadRenderTexture(W, H);
    uint32_t seed = 5;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    struct Line {
        Vector2 a, b;
        float scale;
        Color c;
    };
    std::vector<Line> lines;
    for (int i = 0; i < 400; ++i) {
        const float scale = i % 3 == 0 ? 2.0f : 1.0f, room = (float)W / scale - 8, roomY = (float)H / scale - 8;
        // Quarter pixels: no end lies within a rounding of a pixel's edge.
        auto coord = [&](float span) { return 4 + (float)next((int)span * 4) / 4.0f; };
        Line l{{coord(room), coord(roomY)}, {coord(room), coord(roomY)}, scale, {}};
        if (i % 3 == 0) l.a = {std::floor(l.a.x) + 0.5f, std::floor(l.a.y) + 0.5f}, l.b = {std::floor(l.b.x) + 0.5f, std::floor(l.b.y) + 0.5f};
        l.c = Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256),
                    (unsigned char)(i % 4 == 0 ? 255 : 1 + next(254))};
        lines.push_back(l);
    }
    auto draw = [&](RenderTexture2D rt, bool hug) {
        BeginTextureMode(rt);
        ClearBackground(Color{20, 40, 60, 255});
        for (const Line& l : lines) {
            if (hug) {
                // The scissor takes in every pixel the line crosses on its
                // minor axis, and no pixel more than one beyond them.
                const Vector2 a{l.a.x * l.scale, l.a.y * l.scale}, b{l.b.x * l.scale, l.b.y * l.scale};
                if (std::fabs(b.x - a.x) >= std::fabs(b.y - a.y)) {
                    const int y0 = (int)std::floor(std::min(a.y, b.y)) - 1, y1 = (int)std::floor(std::max(a.y, b.y)) + 1;
                    BeginScissorMode(0, y0, W, y1 - y0);
                } else {
                    const int x0 = (int)std::floor(std::min(a.x, b.x)) - 1, x1 = (int)std::floor(std::max(a.x, b.x)) + 1;
                    BeginScissorMode(x0, 0, x1 - x0, H);
                }
            }
            rlPushMatrix();
            rlScalef(l.scale, l.scale, 1);
            DrawLineV(l.a, l.b, l.c);
            rlPopMatrix();
            if (hug) EndScissorMode();
        }
        EndTextureMode();
        return LoadImageFromTexture(rt.texture);
    };
    Image a = draw(inside, false), b = draw(hugged, true);
    int differ = 0, inked = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            differ += !sameColor(GetImageColor(a, x, y), GetImageColor(b, x, y));
            inked += !sameColor(GetImageColor(a, x, y), Color{20, 40, 60, 255});
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(inked, W * H / 4);
    UnloadImage(a);
    UnloadImage(b);
    UnloadRenderTexture(inside);
    UnloadRenderTexture(hugged);
}

TEST_F(Shapes, CirclesAndEllipsesCoverPixelCentresInside) {
    DrawCircle(32, 24, 10, INK);
    EXPECT_COLOR(at(32, 24), INK);
    EXPECT_COLOR(at(41, 24), INK);   // centre 9.5 away
    EXPECT_COLOR(at(42, 24), BLACK); // centre 10.5 away
    EXPECT_COLOR(at(22, 24), INK);
    EXPECT_COLOR(at(21, 24), BLACK);
    int n = count(0, 0, width, height, INK);
    EXPECT_NEAR(n, 314, 14);
    save("shapes_circle");

    ClearBackground(BLACK);
    DrawEllipse(32, 24, 20, 8, INK);
    EXPECT_COLOR(at(51, 24), INK);
    EXPECT_COLOR(at(52, 24), BLACK);
    EXPECT_COLOR(at(32, 31), INK);
    EXPECT_COLOR(at(32, 32), BLACK);
    EXPECT_NEAR(count(0, 0, width, height, INK), 3.14159 * 20 * 8, 16);

    ClearBackground(BLACK);
    DrawCircleLines(32, 24, 10, INK);
    EXPECT_EQ(count(0, 24, width, 25, INK), 2);
    EXPECT_EQ(count(32, 0, 33, height, INK), 2);
    EXPECT_COLOR(at(32, 24), BLACK);
    save("shapes_circle_lines");

    ClearBackground(BLACK);
    DrawEllipseLines(32, 24, 20, 8, INK);
    EXPECT_EQ(count(0, 24, width, 25, INK), 2);
    EXPECT_COLOR(at(32, 24), BLACK);
}

// Every pixel of a gradient is the colour std::lround gives at its centre,
// halves rounded up: widths and colours chosen so that many centres fall on
// halves.
TEST_F(Shapes, GradientsRoundEachChannelAsLround) {
    auto lerp = [](Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto ch = [t](unsigned char x, unsigned char y) { return (unsigned char)std::lround(x + (y - x) * t); };
        return Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
    };
    const Color from{0, 255, 17, 255}, to{255, 0, 200, 255};
    for (int w : {2, 4, 10, 51, 64}) {
        ClearBackground(BLACK);
        DrawRectangleGradientH(0, 0, w, 3, from, to);
        DrawRectangleGradientV(0, 10, 3, w > 38 ? 38 : w, from, to);
        for (int x = 0; x < w; ++x)
            EXPECT_COLOR(at(x, 1), lerp(from, to, (x + 0.5f) / w)) << "across, width " << w << ", x " << x;
        const int h = w > 38 ? 38 : w;
        for (int y = 0; y < h; ++y)
            EXPECT_COLOR(at(1, 10 + y), lerp(from, to, (y + 0.5f) / h)) << "down, height " << h << ", y " << y;
    }
    ClearBackground(BLACK);
    DrawCircleGradient(32, 24, 20, from, to);
    for (int y = 5; y < 44; ++y)
        for (int x = 13; x < 52; ++x) {
            const float nx = (x + 0.5f - 32) / 20, ny = (y + 0.5f - 24) / 20;
            if (nx * nx + ny * ny > 0.9f) continue;  // well inside the disc
            EXPECT_COLOR(at(x, y), lerp(from, to, std::sqrt(nx * nx + ny * ny))) << x << "," << y;
        }
}

TEST_F(Shapes, GradientsInterpolateAtPixelCentres) {
    DrawRectangleGradientV(0, 0, 10, 10, Color{0, 0, 0, 255}, Color{200, 100, 0, 255});
    EXPECT_COLOR(at(0, 0), (Color{10, 5, 0, 255}));
    EXPECT_COLOR(at(9, 9), (Color{190, 95, 0, 255}));
    for (int y = 1; y < 10; ++y) EXPECT_GT(at(5, y).r, at(5, y - 1).r);

    DrawRectangleGradientH(20, 0, 10, 4, Color{0, 0, 0, 255}, Color{0, 0, 200, 255});
    EXPECT_COLOR(at(20, 2), (Color{0, 0, 10, 255}));
    EXPECT_COLOR(at(29, 2), (Color{0, 0, 190, 255}));

    ClearBackground(BLACK);
    DrawCircleGradient(32, 24, 10, Color{255, 255, 255, 255}, Color{0, 0, 0, 255});
    EXPECT_GT(at(32, 24).r, 230);
    EXPECT_LT(at(41, 24).r, 40);
    EXPECT_GT(at(36, 24).r, at(39, 24).r);
    save("shapes_gradients");
}

// A gradient disc drawn again, at another whole-pixel place, at another
// fraction of a pixel, or after others have taken its place, gives each pixel
// of its rows the colour worked out there (lround of the blend at the pixel's
// centre) over whatever lay beneath, edges included.
TEST_F(Shapes, GradientDiscsDrawTheSameWhereverAndHoweverOftenTheyAreDrawn) {
    const int W = 160, H = 120;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    uint32_t seed = 5;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    std::vector<Color> shown(W * H);  // rows from the top
    auto lerp = [](Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto ch = [t](unsigned char x, unsigned char y) { return (unsigned char)std::lround(x + (y - x) * t); };
        return Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
    };
    auto first = [](float a) { return (int)std::ceil(a - 0.5f); };
    struct Case {
        float scale;     // the transform's scale
        int cx, cy;      // centre before it
        float radius;
        Color inner, outer;
    };
    const Color GLOW{255, 250, 210, 40}, CLEAR_GLOW{255, 250, 210, 0};
    const Case cases[] = {
        {1, 40, 30, 20, GLOW, CLEAR_GLOW},       {1, 47, 61, 20, GLOW, CLEAR_GLOW},      // a whole-pixel shift
        {2.5f, 13, 9, 9, GLOW, CLEAR_GLOW},      {2.5f, 14, 10, 9, GLOW, CLEAR_GLOW},    // half-pixel centres
        {2.5f, 15, 12, 9, GLOW, CLEAR_GLOW},     {1.7f, 30, 20, 12, GLOW, CLEAR_GLOW},
        {1.3f, 61, 45, 25, {0, 40, 200, 255}, {250, 10, 0, 30}},
        {1, 120, 90, 50, {80, 120, 200, 26}, {80, 120, 200, 0}},                        // partly outside
        {1, -5, 50, 30, {255, 0, 0, 200}, {0, 0, 255, 100}},
        {1, 80, 10, 260, {80, 120, 200, 26}, {80, 120, 200, 0}},  // a backdrop's glow: larger, of one hue
        {1, 80, 60, 150, {255, 0, 0, 200}, {0, 0, 255, 100}},     // larger, its hue changing
        {1, 40, 30, 20, GLOW, CLEAR_GLOW},       {2.5f, 13, 9, 9, GLOW, CLEAR_GLOW},     // again, after the others
    };
    for (const Case& c : cases) {
        for (Color& p : shown)
            p = Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256)};
        std::vector<Color> stored(W * H);
        for (int y = 0; y < H; ++y) std::copy_n(&shown[y * W], W, &stored[(H - 1 - y) * W]);
        UpdateTexture(rt.texture, stored.data());
        BeginTextureMode(rt);
        rlPushMatrix();
        rlScalef(c.scale, c.scale, 1);
        DrawCircleGradient(c.cx, c.cy, c.radius, c.inner, c.outer);
        rlPopMatrix();
        EndTextureMode();
        // The same pixel by pixel: rows and spans of the pixel centres inside.
        const float dcx = c.scale * c.cx, dcy = c.scale * c.cy, r = c.radius * c.scale;
        for (int y = std::max(first(dcy - r), 0); y < std::min(first(dcy + r) + 1, H); ++y) {
            const float yc = y + 0.5f, t = (yc - dcy) / r;
            if (t * t > 1.0f) continue;
            const float half = r * std::sqrt(1.0f - t * t);
            const float ny = (yc - dcy) / r;
            for (int x = std::max(first(dcx - half), 0); x < std::min(first(dcx + half), W); ++x) {
                const float nx = (x + 0.5f - dcx) / r;
                const Color s = lerp(c.inner, c.outer, std::sqrt(nx * nx + ny * ny));
                Color& d = shown[y * W + x];
                auto mix = [&](int sc, int dc) { return (unsigned char)((sc * s.a + dc * (255 - s.a) + 127) / 255); };
                d = Color{mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), mix(s.a, d.a)};
            }
        }
        Image out = LoadImageFromTexture(rt.texture);
        ImageFlipVertical(&out);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (!sameColor(GetImageColor(out, x, y), shown[y * W + x]) && ++wrong < 4)
                    ADD_FAILURE() << "scale " << c.scale << ", centre " << c.cx << "," << c.cy << ": pixel " << x << ","
                                  << y;
        EXPECT_EQ(wrong, 0);
        UnloadImage(out);
    }
    UnloadRenderTexture(rt);
}

TEST_F(Shapes, RoundedRectanglesCutTheirCorners) {
    DrawRectangleRounded(Rectangle{10, 10, 40, 20}, 0.5f, 8, INK);  // corner radius 5
    EXPECT_COLOR(at(10, 10), BLACK);
    EXPECT_COLOR(at(12, 10), BLACK);
    EXPECT_COLOR(at(15, 10), INK);
    EXPECT_COLOR(at(10, 15), INK);
    EXPECT_COLOR(at(30, 20), INK);
    EXPECT_COLOR(at(49, 20), INK);
    EXPECT_COLOR(at(50, 20), BLACK);
    EXPECT_COLOR(at(49, 29), BLACK);
    int n = count(0, 0, width, height, INK);
    EXPECT_NEAR(n, 800 - (100 - 3.14159 * 25), 8);
    save("shapes_rounded");

    ClearBackground(BLACK);
    DrawRectangleRoundedLines(Rectangle{10, 10, 40, 20}, 0.5f, 8, INK);  // outside the rectangle
    EXPECT_COLOR(at(30, 9), INK);
    EXPECT_COLOR(at(30, 10), BLACK);
    EXPECT_COLOR(at(9, 20), INK);
    EXPECT_COLOR(at(50, 20), INK);
    EXPECT_COLOR(at(30, 20), BLACK);
}

TEST_F(Shapes, TrianglesFillOnlyCounterClockwise) {
    Vector2 top{10, 5}, left{5, 20}, right{20, 20};
    DrawTriangle(top, right, left, INK);  // clockwise on screen
    EXPECT_EQ(count(0, 0, width, height, INK), 0);
    DrawTriangle(top, left, right, INK);  // counter-clockwise on screen
    EXPECT_COLOR(at(12, 15), INK);
    EXPECT_NEAR(count(0, 0, width, height, INK), 15 * 15 / 2, 12);
    save("shapes_triangle");

    ClearBackground(BLACK);
    DrawPoly(Vector2{32, 24}, 6, 10, 0, INK);
    EXPECT_COLOR(at(32, 24), INK);
    EXPECT_COLOR(at(41, 24), INK);
    EXPECT_COLOR(at(32, 15), INK);
    EXPECT_COLOR(at(32, 14), BLACK);  // flat top of the hexagon at 24 - 8.66
}

TEST_F(Shapes, HalfTransparentColourBlendsOverTheBackground) {
    ClearBackground(Color{0, 0, 255, 255});
    DrawRectangle(0, 0, 4, 4, Color{255, 0, 0, 128});
    // colour: src * a + dst * (1 - a); alpha the same way: 128*128/255 + 255*127/255.
    EXPECT_COLOR(at(1, 1), (Color{128, 0, 127, 191}));
    EXPECT_COLOR(at(5, 5), (Color{0, 0, 255, 255}));

    DrawRectangle(8, 0, 4, 4, Color{255, 255, 255, 0});
    EXPECT_COLOR(at(9, 1), (Color{0, 0, 255, 255}));

    DrawRectangle(16, 0, 4, 4, Fade(Color{0, 255, 0, 255}, 0.25f));  // alpha 63
    EXPECT_COLOR(at(17, 1), (Color{0, 63, 192, 208}));
}

// Spans are blended several pixels at a time (more at once in long spans);
// every pixel of every width and offset must still be src * a + dst * (1 - a)
// over whatever was there.
TEST_F(Shapes, TranslucentSpansBlendEachPixelOverAnyBackground) {
    const int W = 64, H = 40;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    uint32_t seed = 77;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    std::vector<Color> stored(W * H);  // the render texture's rows as stored (bottom-up)
    for (Color& c : stored) c = Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256)};
    UpdateTexture(rt.texture, stored.data());
    BeginTextureMode(rt);
    for (int y = 0; y < H; ++y) {
        int x = next(4), w = 1 + (y < 16 ? y % 12 : (y * 7) % 60);
        Color c{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256), (unsigned char)(1 + next(254))};
        DrawRectangle(x, y, w, 1, c);
        auto mix = [&](int s, int d) { return (unsigned char)((s * c.a + d * (255 - c.a) + 127) / 255); };
        for (int i = x; i < x + w; ++i) {
            Color& d = stored[(H - 1 - y) * W + i];
            d = Color{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), mix(c.a, d.a)};
        }
    }
    EndTextureMode();
    Image out = LoadImageFromTexture(rt.texture);
    for (int r = 0; r < H; ++r)
        for (int x = 0; x < W; ++x)
            ASSERT_TRUE(colorsMatch(GetImageColor(out, x, r), stored[r * W + x])) << x << "," << H - 1 - r;
    UnloadImage(out);
    UnloadRenderTexture(rt);
}

// Translucent colours over the whole picture, several in a row, then shapes
// over them and more of them: each pixel is every colour blended over it in
// the order drawn, however the picture is read next (inside the texture mode
// or after it), and with a scissor the colours keep to it.
TEST_F(Shapes, TintsOverTheWholePictureBlendInTheOrderDrawn) {
    // Rows of whole groups of eight pixels, and rows with a few left over.
    for (const auto& size : {std::pair{48, 30}, std::pair{45, 7}}) {
        const int W = size.first, H = size.second;
        RenderTexture2D rt = LoadRenderTexture(W, H);
        uint32_t seed = 91;
        auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return (int)((seed >> 8) % (uint32_t)n);
        };
        auto colour = [&](int alphaFrom, int alphaSpan) {
            return Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256),
                         (unsigned char)(alphaFrom + next(alphaSpan))};
        };
        std::vector<Color> stored(W * H);  // as stored: bottom-up
        for (Color& c : stored) c = colour(0, 256);
        UpdateTexture(rt.texture, stored.data());
        // Draws a rectangle (drawing coordinates) and the same into the model.
        auto rect = [&](int x, int y, int w, int h, Color c) {
            DrawRectangle(x, y, w, h, c);
            auto mix = [&](int s, int d) { return (unsigned char)((s * c.a + d * (255 - c.a) + 127) / 255); };
            for (int j = std::max(y, 0); j < std::min(y + h, H); ++j)
                for (int i = std::max(x, 0); i < std::min(x + w, W); ++i) {
                    Color& d = stored[(H - 1 - j) * W + i];
                    d = Color{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), mix(c.a, d.a)};
                }
        };
        auto expectModel = [&](const char* when) {
            Image out = LoadImageFromTexture(rt.texture);
            for (int r = 0; r < H; ++r)
                for (int x = 0; x < W; ++x)
                    ASSERT_TRUE(colorsMatch(GetImageColor(out, x, r), stored[r * W + x])) << when << " " << x << "," << H - 1 - r;
            UnloadImage(out);
        };
        BeginTextureMode(rt);
        rect(0, 0, W, H, colour(1, 254));
        rect(-5, -5, W + 10, H + 10, colour(1, 254));
        rect(3, 4, 5, 2, colour(255, 1));   // opaque, over both
        rect(10, 7, 20, 9, colour(1, 254));
        for (int k = 0; k < 6; ++k) rect(0, 0, W, H, colour(1, 254));  // more than wait at once
        expectModel("read while drawing");
        rect(0, 0, W, H, colour(1, 254));
        rect(0, 0, W, H, colour(1, 254));
        EndTextureMode();
        expectModel("read after drawing");
        BeginTextureMode(rt);
        rect(0, 0, W, H, colour(1, 254));
        BeginScissorMode(0, 0, W, H / 2);  // the scissor holds back only what is drawn under it
        {
            const Color c = colour(1, 254);
            DrawRectangle(0, 0, W, H, c);
            auto mix = [&](int s, int d) { return (unsigned char)((s * c.a + d * (255 - c.a) + 127) / 255); };
            for (int j = 0; j < H / 2; ++j)
                for (int i = 0; i < W; ++i) {
                    Color& d = stored[(H - 1 - j) * W + i];
                    d = Color{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), mix(c.a, d.a)};
                }
        }
        EndScissorMode();
        EndTextureMode();
        expectModel("with a scissor");
        UnloadRenderTexture(rt);
    }
}

TEST_F(Shapes, TransformStackScalesAndRestores) {
    rlPushMatrix();
    rlScalef(2, 2, 1);
    rlTranslatef(5, 5, 0);
    DrawRectangle(0, 0, 3, 2, INK);
    rlPopMatrix();
    EXPECT_EQ(count(0, 0, width, height, INK), 6 * 4);
    EXPECT_COLOR(at(10, 10), INK);
    EXPECT_COLOR(at(15, 13), INK);
    EXPECT_COLOR(at(16, 13), BLACK);

    DrawPixel(0, 0, INK);
    EXPECT_COLOR(at(0, 0), INK);
    EXPECT_COLOR(at(1, 1), BLACK);

    ClearBackground(BLACK);
    rlPushMatrix();
    rlScalef(1.5f, 1.5f, 1);
    DrawRectangle(2, 2, 2, 2, INK);  // device 3..6: pixel centres 3.5, 4.5, 5.5
    rlPushMatrix();
    rlScalef(2, 2, 1);
    DrawPixel(10, 10, INK);  // device 30..33
    rlPopMatrix();
    DrawPixel(30, 20, INK);  // device 45..46.5 x 30..31.5: only the centre (45.5, 30.5) is inside
    rlPopMatrix();
    EXPECT_EQ(count(0, 0, 20, 20, INK), 9);
    EXPECT_EQ(count(30, 30, 33, 33, INK), 9);
    EXPECT_COLOR(at(45, 30), INK);
    EXPECT_EQ(count(40, 28, 50, 34, INK), 1);
    save("shapes_transform");

    // Popping more than was pushed leaves the identity.
    rlPopMatrix();
    ClearBackground(BLACK);
    DrawPixel(1, 1, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), 1);
}

TEST_F(Shapes, ScissorClipsEveryDraw) {
    BeginScissorMode(5, 5, 10, 10);
    DrawRectangle(0, 0, width, height, INK);
    DrawCircle(0, 0, 100, INK);
    EndScissorMode();
    EXPECT_EQ(count(0, 0, width, height, INK), 100);
    EXPECT_COLOR(at(5, 5), INK);
    EXPECT_COLOR(at(15, 15), BLACK);
}

TEST_F(Shapes, HugeAndInvalidCoordinatesDrawSafely) {
    DrawRectangle(-1000000, -1000000, 2000000, 2000000, INK);
    EXPECT_EQ(count(0, 0, width, height, INK), width * height);
    ClearBackground(BLACK);
    DrawCircle(1 << 30, 0, 1e20f, INK);
    DrawLineV(Vector2{NAN, 0}, Vector2{10, NAN}, INK);
    DrawTriangle(Vector2{-1e30f, 0}, Vector2{0, 1e30f}, Vector2{1e30f, 0}, INK);
    DrawPoly(Vector2{0, 0}, 1000, 5, 0, INK);
    DrawRectangleRounded(Rectangle{0, 0, NAN, 10}, 0.5f, 4, INK);
    DrawLine(0, 0, 1 << 30, 1, INK);
    SUCCEED();
}

} // namespace
