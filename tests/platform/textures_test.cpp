/*
 * Checks how textures and images are stored, drawn, read back, resized and loaded, by comparing
 * pixels with colours worked out by hand or by expectedBlend. The Textures tests draw into the
 * window or a render texture; at() and count() read the window, while LoadImageFromTexture reads a
 * render texture in its stored row order. The Images tests work on pictures in memory and do
 * without the window fixture. Row order runs through it all: a render texture is stored bottom-up,
 * so a test either draws it with a negative source height or turns the row index over itself.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// Full or zero channels make a wrong texel plain at once. The trailing underscore keeps these
// names apart from the library's own colours, such as WHITE and BLACK, which are used beside them.
const Color RED_{255, 0, 0, 255};
const Color GREEN_{0, 255, 0, 255};
const Color BLUE_{0, 0, 255, 255};
const Color WHITE_{255, 255, 255, 255};

// The cast drops const to fit the parameter of SaveFileData. An empty vector is passed on with
// size 0, as the empty.png case does.
void writeImageBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    SaveFileData(path.c_str(), (void*)bytes.data(), (int)bytes.size());
}

// A 2x2 texture: red, green / blue, white.
Texture2D quadTexture() {
    Image img = GenImageColor(2, 2, BLANK);
    ImageDrawPixel(&img, 0, 0, RED_);
    ImageDrawPixel(&img, 1, 0, GREEN_);
    ImageDrawPixel(&img, 0, 1, BLUE_);
    ImageDrawPixel(&img, 1, 1, WHITE_);
    // The texture keeps its own pixels, so the image can be freed straight after. The caller owns
    // the texture and has to unload it.
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

// Adds nothing to its base; it gives the window tests below their own suite name.
class Textures : public HeadlessWindow {};

TEST_F(Textures, RenderTextureIsStoredBottomUp) {
    RenderTexture2D rt = LoadRenderTexture(16, 8);
    ASSERT_NE(rt.texture.id, 0u);
    BeginTextureMode(rt);
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 16, 2, RED_);  // the top two rows as drawn
    EndTextureMode();

    // Drawn rows 0 and 1 are stored as rows 7 and 6. The negative source height turns the rows
    // over again, which brings red back to the top.
    DrawTexturePro(rt.texture, Rectangle{0, 0, 16, -8}, Rectangle{0, 0, 16, 8}, Vector2{0, 0}, 0, WHITE);
    EXPECT_COLOR(at(3, 0), RED_);
    EXPECT_COLOR(at(3, 1), RED_);
    EXPECT_COLOR(at(3, 2), BLACK);
    EXPECT_COLOR(at(3, 7), BLACK);

    // Starts at x 20, clear of the 16 columns used by the upright draw, so column 23 shows texture
    // column 3.
    DrawTextureRec(rt.texture, Rectangle{0, 0, 16, 8}, Vector2{20, 0}, WHITE);  // positive height: upside down
    EXPECT_COLOR(at(23, 0), BLACK);
    EXPECT_COLOR(at(23, 6), RED_);
    EXPECT_COLOR(at(23, 7), RED_);

    // The read-back keeps the stored order, so row 0 is the bottom of the drawing until
    // ImageFlipVertical puts it upright.
    Image img = LoadImageFromTexture(rt.texture);
    ASSERT_NE(img.data, nullptr);
    EXPECT_COLOR(GetImageColor(img, 3, 0), BLACK);
    EXPECT_COLOR(GetImageColor(img, 3, 7), RED_);
    ImageFlipVertical(&img);
    EXPECT_COLOR(GetImageColor(img, 3, 0), RED_);
    EXPECT_COLOR(GetImageColor(img, 3, 7), BLACK);
    UnloadImage(img);

    // Scaled into the window as the frame loop does: upright, nearest pixel.
    DrawTexturePro(rt.texture, Rectangle{0, 0, 16, -8}, Rectangle{0, 16, 48, 24}, Vector2{0, 0}, 0, WHITE);
    // The scale is 3: the two red rows cover y 16 to 21, y 22 is the first black row, and x 47 is
    // the last column drawn.
    EXPECT_COLOR(at(0, 16), RED_);
    EXPECT_COLOR(at(47, 21), RED_);
    EXPECT_COLOR(at(47, 22), BLACK);
    save("textures_render_texture");
    UnloadRenderTexture(rt);
}

// A negative destination size draws the texture at its absolute size from
// (x, y), unflipped; only a negative source size flips.
TEST_F(Textures, NegativeDestinationSizesDrawInPlaceUnflipped) {
    Texture2D t = quadTexture();
    struct Case { Rectangle src, dst; Color topLeft, topRight, bottomLeft; } cases[] = {
        {{0, 0, 2, 2}, {10, 10, 4, 4}, RED_, GREEN_, BLUE_},
        {{0, 0, 2, 2}, {10, 10, -4, 4}, RED_, GREEN_, BLUE_},
        {{0, 0, 2, 2}, {10, 10, 4, -4}, RED_, GREEN_, BLUE_},
        {{0, 0, 2, 2}, {10, 10, -4, -4}, RED_, GREEN_, BLUE_},
        {{0, 0, -2, 2}, {10, 10, -4, -4}, GREEN_, RED_, WHITE_},  // flipped by the source only
        {{0, 0, 2, -2}, {10, 10, 4, -4}, BLUE_, WHITE_, RED_},
    };
    for (const Case& c : cases) {
        ClearBackground(BLACK);
        DrawTexturePro(t, c.src, c.dst, Vector2{0, 0}, 0, WHITE);
        std::string what = std::to_string(c.src.width) + "x" + std::to_string(c.src.height) + " into " +
                           std::to_string(c.dst.width) + "x" + std::to_string(c.dst.height);
        // None of the four texels is black, so the 4 x 4 destination must change exactly 16
        // pixels, whatever the signs of its size.
        EXPECT_EQ(count(0, 0, width, height, BLACK), width * height - 16) << what;
        // The destination covers 10 to 13 both ways and each texel fills 2 x 2 pixels, so 10 and
        // 13 lie in different texels.
        EXPECT_COLOR(at(10, 10), c.topLeft) << what;
        EXPECT_COLOR(at(13, 10), c.topRight) << what;
        EXPECT_COLOR(at(10, 13), c.bottomLeft) << what;
    }
    UnloadTexture(t);
}

// What the window shows is opaque: reading it back gives alpha 255 with the
// colours as they are, whatever alpha blending left in the back buffer.
TEST_F(Textures, ScreenReadBackIsOpaque) {
    // In the fourth case white at alpha 128 over BLANK leaves 255 * 128 / 255 = 128 in the colours
    // and about 64 in alpha. The read-back replaces that alpha by 255 and must not divide the
    // colours by it.
    struct Case { Color clear, drawn; Color expected; } cases[] = {
        {BLANK, Color{0, 0, 0, 0}, Color{0, 0, 0, 255}},
        {Color{10, 20, 30, 0}, Color{0, 0, 0, 0}, Color{10, 20, 30, 255}},
        {Color{200, 100, 50, 128}, Color{0, 0, 0, 0}, Color{200, 100, 50, 255}},
        {BLANK, Color{255, 255, 255, 128}, Color{128, 128, 128, 255}},
        {Color{0, 0, 255, 255}, Color{255, 0, 0, 255}, Color{255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // Clearing stores the colour as it stands. Blended over the case before it, the 200 at
        // alpha 128 would come out near 105 instead.
        ClearBackground(c.clear);
        DrawRectangle(0, 0, width, height, c.drawn);
        Image img = LoadImageFromScreen();
        ASSERT_NE(img.data, nullptr);
        EXPECT_COLOR(GetImageColor(img, 5, 5), c.expected);
        EXPECT_COLOR(GetImageColor(img, width - 1, height - 1), c.expected);
        UnloadImage(img);
    }

    // A screenshot is written from the same read-back.
    ClearBackground(BLANK);
    DrawRectangle(0, 0, 8, 8, Color{255, 255, 255, 128});
    // Serves both as the directory to enter and as the prefix of the file name loaded below, so it
    // has to end in a separator.
    std::string dir = outPath("");
    // Copied into a string before the directory changes, so that going back does not depend on a
    // buffer owned by the library.
    std::string previous = GetWorkingDirectory();
    // The screenshot is named without a path and lands in the working directory. That directory
    // belongs to the whole process, so it is put back before anything else is loaded or tested.
    ASSERT_TRUE(ChangeDirectory(dir.c_str()));
    TakeScreenshot("screen_opaque.png");
    ASSERT_TRUE(ChangeDirectory(previous.c_str()));
    Image shot = LoadImage((dir + "screen_opaque.png").c_str());
    ASSERT_NE(shot.data, nullptr);
    // Pixel (2, 2) lies in the 8 x 8 half-transparent square. Pixel (20, 20) was only cleared to
    // BLANK and must come back as opaque black.
    EXPECT_COLOR(GetImageColor(shot, 2, 2), (Color{128, 128, 128, 255}));
    EXPECT_COLOR(GetImageColor(shot, 20, 20), (Color{0, 0, 0, 255}));
    UnloadImage(shot);
}

TEST_F(Textures, UnloadingTheCurrentTargetFallsBackToTheWindow) {
    RenderTexture2D rt = LoadRenderTexture(8, 8);
    BeginTextureMode(rt);
    // Unloaded while it is still the target: the rectangle drawn next must land in the window, and
    // the EndTextureMode still due must leave it there.
    UnloadRenderTexture(rt);
    DrawRectangle(0, 0, 2, 2, RED_);
    EndTextureMode();
    EXPECT_COLOR(at(0, 0), RED_);
}

TEST_F(Textures, ScaledFlippedTintedAndRotatedDraws) {
    Texture2D t = quadTexture();
    // Scale 3 gives each texel 3 x 3 pixels: columns 30 to 32 and 33 to 35, rows 10 to 12 and 13
    // to 15. Column 36 is the first one outside.
    DrawTextureEx(t, Vector2{30, 10}, 0, 3, WHITE);
    EXPECT_COLOR(at(30, 10), RED_);
    EXPECT_COLOR(at(35, 10), GREEN_);
    EXPECT_COLOR(at(32, 15), BLUE_);
    EXPECT_COLOR(at(35, 15), WHITE_);
    EXPECT_COLOR(at(36, 10), BLACK);

    DrawTexturePro(t, Rectangle{0, 0, -2, 2}, Rectangle{0, 0, 2, 2}, Vector2{0, 0}, 0, WHITE);  // mirrored
    EXPECT_COLOR(at(0, 0), GREEN_);
    EXPECT_COLOR(at(1, 0), RED_);

    // Red becomes 255 * 128 / 255 = 128 over black. Alpha is blended with the same weights: (128 *
    // 128 + 255 * 127) / 255 = 191, so the back buffer does not stay opaque.
    DrawTexture(t, 10, 30, Color{255, 255, 255, 128});
    EXPECT_COLOR(at(10, 30), (Color{128, 0, 0, 191}));

    DrawTexture(t, 14, 30, Color{128, 128, 128, 255});
    // This is the white texel, (1, 1), so it shows the tint itself.
    EXPECT_COLOR(at(15, 31), (Color{128, 128, 128, 255}));

    // A quarter turn clockwise around the top-left corner.
    DrawTexturePro(t, Rectangle{0, 0, 2, 2}, Rectangle{50, 30, 4, 4}, Vector2{0, 0}, 90, WHITE);
    // The turn sends the texture's x axis down and its y axis left, so the draw covers x 46 to 49
    // and y 30 to 33, to the left of its anchor at x 50. Green, once right of red, now lies below
    // it, and blue lies to its left.
    EXPECT_COLOR(at(48, 30), RED_);
    EXPECT_COLOR(at(48, 33), GREEN_);
    EXPECT_COLOR(at(46, 30), BLUE_);
    save("textures_draws");
    UnloadTexture(t);
}

// The reference of one pixel: texel times tint, then source-alpha-over.
Color expectedBlend(Color dst, Color texel, Color tint) {
    // Adding 127 before the division rounds to the nearest value, and a factor of 255 leaves the
    // other one unchanged: (200 * 255 + 127) / 255 = 200.
    auto mul = [](int a, int b) { return (a * b + 127) / 255; };
    Color s{(unsigned char)mul(texel.r, tint.r), (unsigned char)mul(texel.g, tint.g),
            (unsigned char)mul(texel.b, tint.b), (unsigned char)mul(texel.a, tint.a)};
    // The two weights add up to 255, so the result fits a byte without clamping. Alpha goes
    // through the same mix and is thus weighted by itself.
    auto mix = [&](int sc, int dc) { return (unsigned char)((sc * s.a + dc * (255 - s.a) + 127) / 255); };
    return Color{mix(s.r, dst.r), mix(s.g, dst.g), mix(s.b, dst.b), mix(s.a, dst.a)};
}

TEST_F(Textures, MagnifiedDrawsMatchPixelByPixelBlending) {
    Image img = GenImageColor(5, 4, BLANK);
    // Colours tell the texels apart, and alpha climbs by 40 a step. At (4, 3) it reaches 280,
    // which the cast wraps to 24.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            ImageDrawPixel(&img, x, y, Color{(unsigned char)(x * 60), (unsigned char)(y * 80), 200, (unsigned char)((x + y) * 40)});
    // Texel (0, 0) had alpha 0; this makes it the one opaque texel among the see-through ones.
    ImageDrawPixel(&img, 0, 0, Color{9, 9, 9, 255});
    Texture2D t = LoadTextureFromImage(img);
    const Color tints[] = {WHITE, Color{200, 150, 255, 180}};
    for (Color tint : tints) {
        // A background whose rows and columns partly repeat, so that the
        // draw's reuse of results within runs and rows is put to the test.
        ClearBackground(BLACK);
        // Blocks 2 pixels wide and 3 high, of which every third along a row or column of blocks
        // stays black.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x / 2 + y / 3) % 3)
                    DrawPixel(x, y, Color{(unsigned char)(x * 4), (unsigned char)(y * 5), 90, (unsigned char)(200 + x % 50)});
        // The background was itself drawn with alpha 200 to 249, so the values to blend onto are
        // read back rather than taken from the colours passed in.
        std::vector<Color> background(width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) background[y * width + x] = at(x, y);
        // The two areas, x 3 to 17 and x 30 to 39, do not overlap, so a pixel is blended once at
        // most.
        DrawTexturePro(t, Rectangle{0, 0, 5, 4}, Rectangle{3, 2, 15, 12}, Vector2{0, 0}, 0, tint);   // 3x
        DrawTexturePro(t, Rectangle{0, 0, 5, -4}, Rectangle{30, 20, 10, 16}, Vector2{0, 0}, 0, tint); // 2x by 4x, flipped
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Color want = background[y * width + x];
                if (x >= 3 && x < 18 && y >= 2 && y < 14) want = expectedBlend(want, GetImageColor(img, (x - 3) / 3, (y - 2) / 3), tint);
                // The flip reads the source rows from the last to the first: y 20 gives 3 - 0 = 3,
                // and y 35 gives 3 - 15 / 4 = 0.
                if (x >= 30 && x < 40 && y >= 20 && y < 36)
                    want = expectedBlend(want, GetImageColor(img, (x - 30) / 2, 3 - (y - 20) / 4), tint);
                ASSERT_TRUE(colorsMatch(at(x, y), want)) << x << "," << y << " tint " << colorText(tint);
            }
    }
    UnloadImage(img);
    UnloadTexture(t);
}

// Texture draws reuse work across pixels reading the same texel, rows reading
// the same source row and repeated draws of the same area. Whatever lies
// under them, each pixel must come out as its texel times the tint blended
// onto what was there. Random textures are drawn at whole positions and
// scales (small and large draws) over random backgrounds whose rows and
// columns partly repeat, now and then through a scissor.
TEST_F(Textures, DrawsMatchPixelByPixelBlendingOverAnyBackground) {
    const int W = 48, H = 40;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    // A fixed seed repeats the same rounds on every run, so the round number in a failure is
    // enough to find the case again.
    uint32_t seed = 2024;
    auto next = [&seed](int n) {
        // The unsigned product wraps by design. The low 8 bits are dropped because they repeat
        // after short periods in such a generator. The result lies in 0 to n - 1, so n must be
        // above zero.
        seed = seed * 1664525u + 1013904223u;
        return (int)((seed >> 8) % (uint32_t)n);
    };
    // Three entries of 255 make about half the colours opaque; about one in six is fully
    // transparent.
    const unsigned char ALPHAS[] = {0, 90, 200, 255, 255, 255};
    auto colour = [&] {
        // Braces evaluate their parts from left to right, which fixes the order of the next()
        // calls and so the colours a seed gives.
        return Color{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256), ALPHAS[next(6)]};
    };
    for (int round = 0; round < 90; ++round) {
        // Large draws are 6 to 8 texels at scale 12, so 72 to 96 pixels a side, more than the
        // target holds. Small ones reach 24 pixels at most.
        bool large = round % 3 == 0;
        int tw = large ? 6 + next(3) : 1 + next(8), th = large ? 6 + next(3) : 1 + next(8);
        int scale = large ? 12 : 1 + next(3);
        Color palette[3] = {colour(), colour(), colour()};
        Image img = GenImageColor(tw, th, BLANK);
        // With three colours to choose from, neighbouring texels are often equal.
        for (int i = 0; i < tw * th; ++i) ((Color*)img.data)[i] = palette[next(3)];
        Texture2D t = LoadTextureFromImage(img);

        std::vector<Color> stored(W * H);  // the render texture's rows as stored
        for (int r = 0; r < H; ++r)
            for (int x = 0; x < W; ++x) {
                Color& c = stored[r * W + x];
                // In odd rows about two pixels in three repeat the one above. Of the others, about
                // one in three repeats its left neighbour, except in column 0, which has none.
                if (r % 2 && next(3)) c = stored[(r - 1) * W + x];
                else c = x > 0 && next(3) == 0 ? stored[r * W + x - 1] : colour();
            }
        UpdateTexture(rt.texture, stored.data());

        // The corner runs from -8 to 47 and from -8 to 39, so draws are cut off at every side of
        // the target.
        int x0 = next(W + 8) - 8, y0 = next(H + 8) - 8;
        bool mirror = next(4) == 0, clip = next(3) == 0;
        // The scissor may reach past the target, and a width or height of 0 must let nothing
        // through.
        int cx = next(W), cy = next(H), cw = next(W), ch = next(H);
        Color tint = next(2) ? WHITE : colour();
        BeginTextureMode(rt);
        if (clip) BeginScissorMode(cx, cy, cw, ch);
        DrawTexturePro(t, Rectangle{0, 0, (float)(mirror ? -tw : tw), (float)th},
                       Rectangle{(float)x0, (float)y0, (float)(tw * scale), (float)(th * scale)}, Vector2{0, 0}, 0, tint);
        if (clip) EndScissorMode();
        EndTextureMode();

        Image out = LoadImageFromTexture(rt.texture);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int r = H - 1 - y;  // drawing row y is stored bottom-up
                Color want = stored[r * W + x];
                bool inside = x >= x0 && x < x0 + tw * scale && y >= y0 && y < y0 + th * scale;
                // The scissor is given in drawing rows, so it is tested against y and not against
                // the stored row r.
                bool shown = !clip || (x >= cx && x < cx + cw && y >= cy && y < cy + ch);
                if (inside && shown) {
                    // Inside the draw both differences are zero or more, so the integer division
                    // rounds down to the right texel. Mirrored with tw 6, the first pixels read
                    // texel 5.
                    int u = (x - x0) / scale, v = (y - y0) / scale;
                    want = expectedBlend(want, GetImageColor(img, mirror ? tw - 1 - u : u, v), tint);
                }
                ASSERT_TRUE(colorsMatch(GetImageColor(out, x, r), want)) << "round " << round << " at " << x << "," << y;
            }
        UnloadImage(out);
        UnloadTexture(t);
        UnloadImage(img);
    }
    UnloadRenderTexture(rt);
}

// An opaque texture magnified by a whole factor, as the match's pitch is
// drawn, is laid out texel by texel; each pixel still shows the texel its
// centre reads, wherever the draw starts and whatever part of it is cut off,
// and a texture with a see-through texel in a row still blends that one.
TEST_F(Textures, OpaqueTexturesMagnifiedByWholeFactorsShowTheirTexels) {
    const int W = 160, H = 100, TW = 70, TH = 30;
    RenderTexture2D rt = LoadRenderTexture(W, H);
    Image img = GenImageColor(TW, TH, BLANK);
    // Red rises by 3 a column and green by 8 a row, up to 207 and 232 without wrapping, so no two
    // columns or rows look alike.
    for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x)
            ImageDrawPixel(&img, x, y, Color{(unsigned char)(x * 3), (unsigned char)(y * 8), (unsigned char)(x ^ y), 255});
    struct Case {
        int scale, x0, y0;   // destination corner
        float sx;            // source's first column
        Color hole;          // texel (5, 7), see-through or not
    } cases[] = {
        {1, 0, 0, 0, {1, 2, 3, 255}},  {2, 0, 0, 0, {1, 2, 3, 255}},  {2, -3, 1, 4, {1, 2, 3, 255}},
        {2, 5, -2, 3, {1, 2, 3, 255}}, {3, -4, 0, 0, {1, 2, 3, 255}}, {4, -2, -5, 7, {1, 2, 3, 255}},
        {4, 1, 1, 0, {200, 0, 0, 100}}, {2, -1, 0, 0, {200, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        // The image is shared by all cases, so each one writes its own texel here before the
        // texture is made from it.
        ImageDrawPixel(&img, 5, 7, c.hole);
        Texture2D t = LoadTextureFromImage(img);
        // Starting again from opaque grey keeps cases apart and shows the blend: red 200 at alpha
        // 100 over 40 gives 103.
        std::vector<Color> stored(W * H, Color{40, 40, 40, 255});
        UpdateTexture(rt.texture, stored.data());
        // The source runs from its first column to the texture's right edge, so the destination
        // width has to shrink with it to keep the scale whole.
        const float sw = TW - c.sx;
        BeginTextureMode(rt);
        DrawTexturePro(t, Rectangle{c.sx, 0, sw, TH},
                       Rectangle{(float)c.x0, (float)c.y0, sw * c.scale, (float)(TH * c.scale)}, Vector2{0, 0}, 0, WHITE);
        EndTextureMode();
        Image out = LoadImageFromTexture(rt.texture);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                Color want = stored[(H - 1 - y) * W + x];
                // With scale 2, x0 -3 and sx 4, pixel 0 reads column 4 + (0 + 3) / 2 = 5. Pixels
                // outside the draw keep the grey.
                if (x >= c.x0 && x < c.x0 + sw * c.scale && y >= c.y0 && y < c.y0 + TH * c.scale)
                    want = expectedBlend(want, GetImageColor(img, (int)c.sx + (x - c.x0) / c.scale, (y - c.y0) / c.scale),
                                         WHITE);
                // The first wrong pixel is reported with its place and the rest are merely
                // counted, which keeps a failing case from printing thousands of lines.
                if (!colorsMatch(GetImageColor(out, x, H - 1 - y), want) && wrong++ == 0)
                    ADD_FAILURE() << "scale " << c.scale << " from " << c.x0 << "," << c.y0 << ": pixel " << x << ","
                                  << y;
            }
        EXPECT_EQ(wrong, 0);
        UnloadImage(out);
        UnloadTexture(t);
    }
    UnloadImage(img);
    UnloadRenderTexture(rt);
}

// Draws of the same texture area are worked out once and reused; a texture
// whose pixels changed must show its new pixels all the same.
TEST_F(Textures, RedrawnTexturesShowTheirNewPixels) {
    Texture2D t = quadTexture();
    // Both scales are drawn before the pixels change, so that any result kept from these draws
    // would be out of date in the second loop.
    for (float scale : {1.0f, 2.0f}) {
        DrawTextureEx(t, Vector2{0, 0}, 0, scale, WHITE);
        EXPECT_COLOR(at(0, 0), RED_);
    }
    std::vector<Color> blue(4, BLUE_);
    UpdateTexture(t, blue.data());
    for (float scale : {1.0f, 2.0f}) {
        DrawTextureEx(t, Vector2{0, 0}, 0, scale, WHITE);
        EXPECT_COLOR(at(0, 0), BLUE_) << "scale " << scale;
        EXPECT_COLOR(at(1, 1), BLUE_) << "scale " << scale;
    }
    UnloadTexture(t);

    RenderTexture2D rt = LoadRenderTexture(4, 4);
    // Here the pixels change by drawing into the texture instead of by UpdateTexture. One uniform
    // colour makes the bottom-up storage irrelevant.
    const Color fills[] = {RED_, GREEN_, Color{10, 20, 30, 128}};
    for (Color fill : fills) {
        BeginTextureMode(rt);
        ClearBackground(fill);
        EndTextureMode();
        // The last fill is half-transparent, so the window must be black again for the expected
        // blend to hold.
        ClearBackground(BLACK);
        DrawTexture(rt.texture, 10, 10, WHITE);
        EXPECT_COLOR(at(12, 12), expectedBlend(BLACK, fill, WHITE));
    }
    UnloadRenderTexture(rt);
}

TEST_F(Textures, FiltersChooseNearestOrBlend) {
    Image img = GenImageColor(2, 1, BLACK);
    ImageDrawPixel(&img, 1, 0, WHITE_);
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    DrawTexturePro(t, Rectangle{0, 0, 2, 1}, Rectangle{0, 0, 8, 1}, Vector2{0, 0}, 0, WHITE);
    // Nearest reading gives each texel four whole pixels, so nothing between black and white may
    // appear.
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(at(x, 0).r == 0 || at(x, 0).r == 255);
    SetTextureFilter(t, TEXTURE_FILTER_BILINEAR);
    DrawTexturePro(t, Rectangle{0, 0, 2, 1}, Rectangle{0, 2, 8, 1}, Vector2{0, 0}, 0, WHITE);
    // The centre of pixel 3 falls at 3.5 * 2 / 8 - 0.5 = 0.375 between the texel centres, which
    // gives about 96. The wide bounds leave room for rounding.
    EXPECT_GT(at(3, 2).r, 60);
    EXPECT_LT(at(3, 2).r, 200);
    UnloadTexture(t);
}

TEST_F(Textures, IdsAreUniqueAndNeverReused) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 5; ++i) {
        Texture2D t = quadTexture();
        ASSERT_NE(t.id, 0u);
        // The list also holds the ids of textures already unloaded, so a number handed out again
        // would be caught.
        for (unsigned old : ids) EXPECT_NE(t.id, old);
        ids.push_back(t.id);
        if (i % 2 == 0) UnloadTexture(t);
    }
    // Built by hand from the id of the first texture, which the loop has unloaded.
    Texture2D gone{ids[0], 2, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    EXPECT_FALSE(IsTextureValid(gone));
    DrawTexture(gone, 0, 0, WHITE);  // a stale handle draws nothing
    EXPECT_COLOR(at(0, 0), BLACK);
    EXPECT_NE(GetFontDefault().texture.id, 0u);
    // The loop unloaded the textures at even positions; those at 1 and 3 are still held and are
    // freed through handles rebuilt from their ids.
    for (size_t i = 1; i < ids.size(); i += 2) UnloadTexture(Texture2D{ids[i], 2, 2, 1, 7});
}

TEST_F(Textures, PngExportAndLoadRoundTripByteForByte) {
    Image img = GenImageColor(17, 9, BLANK);
    Color* px = (Color*)img.data;
    // The casts wrap the values to bytes. Pixel 0 is blue 255 with alpha 0: its colour must
    // survive the file although it is invisible.
    for (int i = 0; i < 17 * 9; ++i)
        px[i] = Color{(unsigned char)(i * 7), (unsigned char)(i * 13), (unsigned char)(255 - i), (unsigned char)(i * 29)};
    std::string path = outPath("roundtrip.png");
    ASSERT_TRUE(ExportImage(img, path.c_str()));
    Image back = LoadImage(path.c_str());
    ASSERT_NE(back.data, nullptr);
    ASSERT_EQ(back.width, 17);
    ASSERT_EQ(back.height, 9);
    EXPECT_EQ(back.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // Comparing 4 bytes a pixel is valid because size and format were checked first.
    EXPECT_EQ(0, memcmp(back.data, img.data, 17 * 9 * 4));
    UnloadImage(back);
    UnloadImage(img);
}

TEST_F(Textures, CorruptOrHostileImagesAreRefused) {
    Image good = GenImageColor(32, 32, RED_);
    std::string goodPath = outPath("good.png");
    ASSERT_TRUE(ExportImage(good, goodPath.c_str()));
    UnloadImage(good);
    int size = 0;
    unsigned char* bytes = LoadFileData(goodPath.c_str(), &size);
    ASSERT_NE(bytes, nullptr);
    // Half a valid file: it starts as a PNG and ends too early. The vector copies the bytes, so
    // the loaded buffer can be freed next.
    std::vector<unsigned char> truncated(bytes, bytes + size / 2);
    UnloadFileData(bytes);

    // A PNG whose header claims 100000 x 100000 pixels.
    std::vector<unsigned char> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                       0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::vector<unsigned char> noise(300);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = (unsigned char)(i * 131 + 7);
    // Matches the first byte of the PNG signature and nothing more: the second is 131 + 7 = 138,
    // where a PNG has 'P'.
    noise[0] = 0x89;

    // At 4 bytes a pixel huge.png would need 40,000,000,000 bytes, more than a 32-bit size can
    // count.
    struct Case { const char* name; std::vector<unsigned char> bytes; } cases[] = {
        {"truncated.png", truncated}, {"huge.png", huge}, {"noise.png", noise}, {"empty.png", {}}};
    for (const Case& c : cases) {
        std::string path = outPath(c.name);
        writeImageBytes(path, c.bytes);
        Image img = LoadImage(path.c_str());
        // A refused file gives null data and texture id 0, so this loop has nothing to unload.
        EXPECT_EQ(img.data, nullptr) << c.name;
        Texture2D t = LoadTexture(path.c_str());
        EXPECT_EQ(t.id, 0u) << c.name;
    }
    EXPECT_EQ(LoadImage("/nonexistent/picture.png").data, nullptr);
}

TEST(Images, DrawingWritesColoursAndTextBlends) {
    Image img = GenImageColor(20, 20, Color{10, 20, 30, 255});
    ImageDrawRectangle(&img, 2, 2, 3, 3, Color{200, 0, 0, 100});  // written as it is
    EXPECT_COLOR(GetImageColor(img, 3, 3), (Color{200, 0, 0, 100}));
    // From -5, six pixels reach up to 0, so only the corner pixel (0, 0) is written.
    ImageDrawRectangle(&img, -5, -5, 6, 6, Color{1, 2, 3, 255});  // clipped
    EXPECT_COLOR(GetImageColor(img, 0, 0), (Color{1, 2, 3, 255}));
    EXPECT_COLOR(GetImageColor(img, 1, 1), (Color{10, 20, 30, 255}));

    // Both end points belong to the line.
    ImageDrawLine(&img, 0, 19, 19, 19, Color{0, 255, 0, 255});
    EXPECT_COLOR(GetImageColor(img, 0, 19), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(GetImageColor(img, 19, 19), (Color{0, 255, 0, 255}));

    ImageDrawCircle(&img, 10, 10, 3, Color{0, 0, 255, 255});
    EXPECT_COLOR(GetImageColor(img, 10, 10), (Color{0, 0, 255, 255}));
    // Radius 3 includes the pixel 3 away along an axis. The corner (13, 13) is about 4.2 away and
    // stays outside.
    EXPECT_COLOR(GetImageColor(img, 13, 10), (Color{0, 0, 255, 255}));
    EXPECT_COLOR(GetImageColor(img, 10, 7), (Color{0, 0, 255, 255}));
    EXPECT_COLOR(GetImageColor(img, 14, 10), (Color{10, 20, 30, 255}));
    EXPECT_COLOR(GetImageColor(img, 13, 13), (Color{10, 20, 30, 255}));

    // Text blends over the picture and keeps it opaque.
    Image text = GenImageColor(60, 14, Color{40, 40, 40, 255});
    ImageDrawText(&text, "AB", 1, 1, 10, Color{0, 0, 0, 150});
    int dark = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 60; ++x) {
            Color c = GetImageColor(text, x, y);
            EXPECT_EQ(c.a, 255);
            // Black at alpha 150 over grey 40 comes out near 16, so a pixel below 40 was touched
            // by the text.
            dark += c.r < 40;
        }
    EXPECT_GT(dark, 10);
    UnloadImage(text);

    ImageDrawRectangleLines(&img, Rectangle{0, 0, 20, 20}, 1, Color{9, 9, 9, 255});
    EXPECT_COLOR(GetImageColor(img, 19, 5), (Color{9, 9, 9, 255}));
    UnloadImage(img);
}

// Resizing weighs each colour by its alpha: a transparent neighbour of any
// colour changes the alpha of the blend, never its colour.
TEST(Images, ResizeWeighsColoursByAlpha) {
    // Pixel x reads position (x + 0.5) * 2 / newWidth - 0.5, held to 0 to 1. At width 4 that gives
    // 0, 0.25, 0.75 and 1, hence the alphas 64 and 191; at width 3 the middle pixel lies halfway.
    struct Case { Color left, right; int newWidth, x; Color expected; } cases[] = {
        {BLANK, WHITE_, 4, 0, BLANK},                              // all on the transparent texel
        {BLANK, WHITE_, 4, 1, Color{255, 255, 255, 64}},           // a quarter of the way
        {BLANK, WHITE_, 4, 2, Color{255, 255, 255, 191}},
        {BLANK, WHITE_, 4, 3, WHITE_},
        {Color{255, 0, 0, 0}, BLUE_, 3, 1, Color{0, 0, 255, 128}}, // transparent red adds no red
        {Color{255, 0, 0, 128}, BLUE_, 3, 1, Color{85, 0, 170, 192}}, // weights 128 and 255
        {RED_, BLUE_, 3, 1, Color{128, 0, 128, 255}},              // opaque: the plain mean
        {BLANK, BLANK, 3, 1, BLANK},
    };
    for (const Case& c : cases) {
        Image img = GenImageColor(2, 1, c.left);
        ImageDrawPixel(&img, 1, 0, c.right);
        ImageResize(&img, c.newWidth, 1);
        ASSERT_EQ(img.width, c.newWidth);
        // For red at alpha 128 beside opaque blue, red is 255 * 128 / 383 = 85 and blue 255 * 255
        // / 383 = 170, while alpha is the plain mean, 192.
        EXPECT_COLOR(GetImageColor(img, c.x, 0), c.expected)
            << colorText(c.left) << " and " << colorText(c.right) << " at " << c.x;
        UnloadImage(img);
    }
    // Downscaled, a white disc on transparent black keeps a white rim.
    Image disc = GenImageColor(64, 64, BLANK);
    ImageDrawCircle(&disc, 32, 32, 20, WHITE_);
    ImageResize(&disc, 20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            Color c = GetImageColor(disc, x, y);
            // A fully transparent pixel shows no colour, so its channels are not checked.
            if (c.a == 0) continue;
            ASSERT_TRUE(c.r == 255 && c.g == 255 && c.b == 255) << x << "," << y << " " << colorText(c);
        }
    UnloadImage(disc);
}

TEST(Images, ResizeRotateFlipAndCompose) {
    Image img = GenImageColor(2, 1, RED_);
    ImageDrawPixel(&img, 1, 0, BLUE_);
    // Doubling without blending gives columns 0 and 1 red, 2 and 3 blue, in both rows.
    ImageResizeNN(&img, 4, 2);
    ASSERT_EQ(img.width, 4);
    EXPECT_COLOR(GetImageColor(img, 1, 1), RED_);
    EXPECT_COLOR(GetImageColor(img, 2, 0), BLUE_);
    ImageRotateCW(&img);  // 2 x 4: red on top, blue below
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 4);
    EXPECT_COLOR(GetImageColor(img, 0, 0), RED_);
    EXPECT_COLOR(GetImageColor(img, 1, 3), BLUE_);
    ImageRotateCCW(&img);
    EXPECT_COLOR(GetImageColor(img, 0, 0), RED_);
    ImageFlipHorizontal(&img);
    EXPECT_COLOR(GetImageColor(img, 0, 0), BLUE_);

    // The copy has its own pixels: resizing it leaves img as it was, and both are unloaded.
    Image copy = ImageCopy(img);
    ImageResize(&copy, 8, 2);
    EXPECT_EQ(copy.width, 8);
    // Pixel 4 reads position 4.5 * 4 / 8 - 0.5 = 1.75, between the blue column 1 and the red
    // column 2, so both colours must show.
    Color mid = GetImageColor(copy, 4, 0);
    EXPECT_GT(mid.r, 0);
    EXPECT_GT(mid.b, 0);

    Image dst = GenImageColor(10, 10, Color{0, 0, 0, 255});
    Image half = GenImageColor(2, 2, Color{255, 255, 255, 128});
    ImageDraw(&dst, half, Rectangle{0, 0, 2, 2}, Rectangle{1, 1, 4, 4}, WHITE);
    // The destination covers 1 to 4, so (5, 5) is untouched. Drawing onto an opaque image keeps
    // alpha at 255, unlike the tinted window draw above, which ends at 191.
    EXPECT_COLOR(GetImageColor(dst, 2, 2), (Color{128, 128, 128, 255}));
    EXPECT_COLOR(GetImageColor(dst, 5, 5), (Color{0, 0, 0, 255}));
    // The source reaches past the picture on all sides and the target past the right and bottom
    // edges. No pixel is checked; the call has to cope with both.
    ImageDraw(&dst, half, Rectangle{-5, -5, 100, 100}, Rectangle{8, 8, 10, 10}, WHITE);  // cropped and clipped
    UnloadImage(half);
    UnloadImage(dst);
    UnloadImage(copy);
    UnloadImage(img);

    // An image without pixels must pass through these calls unchanged and must not gain a buffer
    // from the resize.
    Image none{};
    ImageFlipVertical(&none);
    ImageResize(&none, 4, 4);
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(GenImageColor(-1, 5, RED_).data, nullptr);
}

} // namespace
