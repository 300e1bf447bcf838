/*
 * Draws kit icons and player figures and compares single pixels with the expected colours. The
 * first tests call pixelColor with a cell letter and need no canvas; the others draw, then read
 * back with at, figureBox or grab. Figures are addressed by cell: column 3 starts at x and the
 * feet end at y - 1, so in a standing figure of 12 rows cell (row, col) starts at x + (col - 3) *
 * px, y - 12 * px + row * px. Pose and hair are also steered by globals, which outlast a draw and
 * must go back to 0, -1 and false afterwards.
 */
#include <string>

#include "render_fixture.h"

namespace {

// Second colour, shorts and socks all differ from the shirt and from each other, so the colour of
// a pixel tells which part of the kit was drawn there.
const Kit RED_KIT = makeKit(0xD02020, 0xFFFFFF, 0x1030A0, 0x20C040, 0);

// The casts drop the fraction: 0x33AA55 at 0.75 gives 38, 127, 63 from 38.25, 127.5, 63.75. Keep k
// at or below 1, since a channel above 255 does not fit the cast.
Color times(uint32_t rgbValue, float k) {
    Color c = rgb(rgbValue);
    return Color{(unsigned char)(c.r * k), (unsigned char)(c.g * k), (unsigned char)(c.b * k), 255};
}

// ---------------------------------------------------------------------------
// Cell colours
// ---------------------------------------------------------------------------

TEST(PixelColor, TrimAndKeeperColours) {
    // Collar, number and trim in the shirt's own colour would vanish, so with an equal second
    // colour a light shirt expects a dark trim and a dark shirt a light one. In trimmed the second
    // colour differs and is used as it is.
    const Kit white = makeKit(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0);
    const Kit navy = makeKit(0x1B2A4A, 0x1B2A4A, 0xFFFFFF, 0x1B2A4A, 0);
    const Kit trimmed = makeKit(0x1B2A4A, 0xE0C030, 0xFFFFFF, 0x1B2A4A, 0);
    struct Case {
        const char* what;
        char ch;
        const Kit* kit;
        bool keeper;
        Color expected;
    } cases[] = {
        {"white collar gets the dark trim", 'c', &white, false, rgb(0x202020)},
        {"white number gets the dark trim", 'n', &white, false, rgb(0x202020)},
        {"white trim gets the dark trim", 'K', &white, false, rgb(0x202020)},
        {"navy collar gets the light trim", 'c', &navy, false, rgb(0xF2F2F2)},
        {"a second colour is the collar", 'c', &trimmed, false, rgb(0xE0C030)},
        {"keeper shirt", 'S', &trimmed, true, rgb(0x33AA55)},
        {"keeper collar is darker", 'c', &trimmed, true, times(0x33AA55, 0.75f)},
        {"keeper trim", 'K', &trimmed, true, rgb(0x33AA55)},
        {"keeper shorts", 'P', &trimmed, true, rgb(0x222222)},
        {"keeper socks", 'k', &trimmed, true, rgb(0x33AA55)},
        {"field shorts", 'P', &trimmed, false, rgb(0xFFFFFF)},
        {"field socks", 'k', &trimmed, false, rgb(0x1B2A4A)},
        {"eyes", 'e', &white, false, rgb(0x191414)},
        {"gloves", 'g', &white, false, rgb(0xD8F060)},
        {"empty", '.', &white, false, Color{0, 0, 0, 0}},
        {"unknown", 'Z', &white, false, Color{0, 0, 0, 0}},
    };
    // The keeper colour 0x33AA55 is passed in every case, so the field rows also prove that it is
    // ignored while keeper is false.
    for (const Case& c : cases)
        EXPECT_COLOR(pixelColor(c.ch, 2, 5, *c.kit, 0, 0, c.keeper, 0x33AA55), c.expected) << c.what;
}

// Each pattern from 1 to 13 has at least one probe in the second colour. Patterns 14 and -3 lie
// outside that range and must give the plain shirt, as 0 does.
TEST(PixelColor, ShirtPatternsFollowTheStoredCell) {
    struct Case {
        int pattern, x, y;
        bool second;
    } cases[] = {
        {0, 0, 0, false},  {14, 0, 0, false}, {-3, 0, 0, false}, {1, 2, 5, true},   {1, 3, 5, false},
        {2, 0, 5, true},   {2, 0, 4, false},  {3, 4, 0, true},   {3, 3, 0, false},  {4, 3, 3, true},
        {4, 3, 4, false},  {5, 2, 3, true},   {5, 2, 4, false},  {6, 1, 0, true},   {6, 5, 0, true},
        {6, 3, 0, false},  {7, 4, 0, true},   {7, 5, 0, false},  {8, 5, 0, true},   {8, 5, 2, false},
        {8, 1, 2, true},   {9, 0, 6, true},   {9, 0, 4, false},  {10, 0, 8, true},  {10, 0, 6, false},
        {11, 1, 6, true},  {11, 5, 2, true},  {11, 3, 1, false}, {12, 3, 1, true},  {12, 0, 6, true},
        {12, 0, 5, false}, {13, 5, 6, true},  {13, 4, 6, false}, {13, 1, 4, true},
    };
    for (const auto& c : cases) {
        Kit kit = makeKit(0x102030, 0xF0E0D0, 0, 0, c.pattern);
        EXPECT_COLOR(pixelColor('S', c.x, c.y, kit, 0, 0, false, 0), rgb(c.second ? 0xF0E0D0 : 0x102030))
            << "pattern " << c.pattern << " at (" << c.x << ", " << c.y << ")";
    }
}

// Indices wrap by the palette length, 6 for skin and 7 for hair, and negative ones count back from
// the end: skin 7 becomes 1, skin -1 becomes 5, hair 9 becomes 2. The letters t and H are the
// darker shades of s and h.
TEST(PixelColor, LooksWrapIntoTheirPalettes) {
    struct Case {
        char ch;
        int skin, hair;
        Color expected;
    } cases[] = {
        {'s', 7, 0, rgb(SKIN[1])},   {'s', -1, 0, rgb(SKIN[5])},  {'t', 7, 0, times(SKIN[1], 0.82f)},
        {'h', 0, 9, rgb(HAIR[2])},   {'h', 0, -2, rgb(HAIR[5])},  {'H', 0, 9, times(HAIR[2], 0.7f)},
    };
    for (const auto& c : cases)
        EXPECT_COLOR(pixelColor(c.ch, 0, 0, RED_KIT, c.skin, c.hair, false, 0), c.expected)
            << c.ch << " skin " << c.skin << " hair " << c.hair;
    EXPECT_EQ(skinColorOf(7), SKIN[1]);
    // An exact negative multiple is the edge case: adding 6 to the remainder 0 without a second
    // modulo would index one past the end.
    EXPECT_EQ(skinColorOf(-6), SKIN[0]);
    EXPECT_EQ(hairColorOf(9), HAIR[2]);
    EXPECT_EQ(hairColorOf(-1), HAIR[6]);
}

// ---------------------------------------------------------------------------
// Kit icon
// ---------------------------------------------------------------------------

class KitIcon : public RenderCanvas {};

// At scale 3 a cell is 3 x 3 pixels, and the added 1 probes its middle. Column 2 of row 1 is read
// at (107, 104).
TEST_F(KitIcon, StripesShowOnTheIcon) {
    struct Case {
        int pattern;
        const char* secondColumns;  // icon row 1, one mark per column: x second colour, . shirt
    } cases[] = {{1, "x.x.x.x."}, {7, ".x..x..x"}, {0, "........"}, {3, "....xxxx"}};
    for (const auto& c : cases) {
        clear();
        // Shirt and socks share one blue, so only the shorts can produce 0x101010 in the check
        // below.
        Kit kit = makeKit(0x2040C0, 0xF0F0F0, 0x101010, 0x2040C0, c.pattern);
        drawKitIcon(kit, 100, 100, 3);
        for (int col = 0; col < 8; ++col) {
            Color expected = rgb(c.secondColumns[col] == 'x' ? 0xF0F0F0 : 0x2040C0);
            EXPECT_COLOR(at(100 + col * 3 + 1, 100 + 3 + 1), expected) << "pattern " << c.pattern << " column " << col;
        }
        // This is the top left pixel of the cell in column 1, row 6: (103, 118).
        EXPECT_COLOR(at(100 + 1 * 3, 100 + 6 * 3), rgb(0x101010)) << "shorts";
        EXPECT_COLOR(at(100, 100), BG) << "empty corner";
    }
}

// ---------------------------------------------------------------------------
// Figures
// ---------------------------------------------------------------------------

class Sprite : public RenderCanvas {
protected:
    // The window reaches 40 pixels to each side, 60 up and 40 down. A second figure inside it
    // would widen the box, so tests that measure height clear the canvas between figures.
    Box figureBox(int x, int y) const { return drawnBox(x - 40, y - 60, x + 40, y + 40); }
};

// The extra row appears only with an odd frame, one pixel a cell and pose 0. Frame -1 counts as
// odd, which a plain test for a remainder of 1 would miss.
TEST_F(Sprite, RunningFigureStridesOnOddFramesAtOnePixel) {
    struct Case {
        int frame, px, dir, expectedRows;
    } cases[] = {
        {0, 1, 0, 12}, {1, 1, 0, 13}, {2, 1, 0, 12}, {3, 1, 0, 13}, {-1, 1, 0, 13},
        {1, 2, 0, 12}, {3, 2, 0, 12}, {1, 1, 2, 13}, {1, 1, 5, 13}, {1, 3, 1, 12},
    };
    for (const auto& c : cases) {
        clear();
        drawPlayerSprite(320, 200, RED_KIT, 0, 0, c.dir, c.frame, 0, false, 0, c.px);
        Box b = figureBox(320, 200);
        EXPECT_EQ(b.h(), c.expectedRows * c.px) << "frame " << c.frame << " px " << c.px << " dir " << c.dir;
        // y1 is the last drawn row, so a 13-row stride grows at the head while the feet stay at
        // 199.
        EXPECT_EQ(b.y1, 199) << "the feet end at y";
    }
    clear();
    drawPlayerSprite(320, 200, RED_KIT, 0, 0, 0, 1, 4, false, 0, 1);
    EXPECT_EQ(figureBox(320, 200).h(), 12) << "only a running pose strides";
}

// The height of 20 pixels is 10 rows at two pixels a cell, which puts row 9 on y 198 and 199. The
// probes at 199 therefore read the lowest line of the figure.
TEST_F(Sprite, KneelingIsTwoCellsShorterAndEndsInSocks) {
    for (int special : {1, 2}) {
        clear();
        drawPosedSprite(320, 200, RED_KIT, 0, 0, 0, 0, 0, special, 2);
        // drawPlayerSprite takes its special pose from this global, so a value left behind would
        // change the next figure drawn.
        EXPECT_EQ(g_sprPose, 0) << "the special pose is cleared after the figure";
        Box b = figureBox(320, 200);
        EXPECT_EQ(b.h(), 10 * 2) << "special " << special;
        // Row 9's sock at stored column 1 sits below the shorts: socks with the band.
        Color sock = rgb(0x20C040), band = rgb(0xFFFFFF);
        // The band is the kit's second colour, averaged with the sock by integer division:
        // 0x20C040 and white give 143, 223, 159.
        Color banded{(unsigned char)((sock.r + band.r) / 2), (unsigned char)((sock.g + band.g) / 2),
                     (unsigned char)((sock.b + band.b) / 2), 255};
        EXPECT_COLOR(at(320 + (1 - 3) * 2, 199), banded) << "special " << special;
    }
    clear();
    drawPosedSprite(320, 200, RED_KIT, 0, 0, 0, 0, 0, 2, 2);
    // Row 9 is "bkk.kkb": the outer boots, the left one lit as an open cell.
    Color boot = rgb(BOOT[g_bootCol]);
    // Capping each channel at 195 before adding 60 keeps the sum within 255.
    Color lit{(unsigned char)(std::min((int)boot.r, 195) + 60), (unsigned char)(std::min((int)boot.g, 195) + 60),
              (unsigned char)(std::min((int)boot.b, 195) + 60), 255};
    EXPECT_COLOR(at(320 + (0 - 3) * 2, 199), lit);
    EXPECT_COLOR(at(320 + (6 - 3) * 2, 199), boot);
}

// dir 3 is the profile of dir 2 seen in a mirror, its shading kept on the right.
TEST_F(Sprite, FacingLeftMirrorsFacingRight) {
    // Only the outline is compared, because the shading is not mirrored. At one pixel a cell the
    // axis is column 3 itself, so dx on one figure pairs with -dx on the other.
    for (int frame = 0; frame < 4; ++frame) {
        clear();
        drawPlayerSprite(200, 200, RED_KIT, 2, 1, 2, frame, 0, false, 0, 1);
        drawPlayerSprite(400, 200, RED_KIT, 2, 1, 3, frame, 0, false, 0, 1);
        for (int y = 180; y < 200; ++y)
            for (int dx = -4; dx <= 4; ++dx) {
                bool right = !sameColor(at(200 + dx, y), BG);
                bool left = !sameColor(at(400 - dx, y), BG);
                EXPECT_EQ(right, left) << "frame " << frame << " row " << y << " dx " << dx;
            }
    }
    // Row 7 of the profile is "..SSS..": dark on the visual right, light on the left.
    clear();
    drawPlayerSprite(200, 200, RED_KIT, 2, 1, 2, 0, 0, false, 0, 1);
    drawPlayerSprite(400, 200, RED_KIT, 2, 1, 3, 0, 0, false, 0, 1);
    // 208 and 32 times 0.72 are cut to 149 and 23.
    Color dark = times(0xD02020, 0.72f);
    Color light{0xD0 + 22, 0x20 + 22, 0x20 + 22, 255};  // min(channel, 233) + 22
    for (int cx : {200, 400}) {
        // The 12-row figure starts at y 188, so its row 7 is y 195.
        int row = 200 - 12 + 7;
        EXPECT_COLOR(at(cx + 1, row), dark) << "visual right at " << cx;
        EXPECT_COLOR(at(cx - 1, row), light) << "visual left at " << cx;
        EXPECT_COLOR(at(cx, row), rgb(0xD02020)) << "middle at " << cx;
    }
}

// Column 3 covers dx 0 and 1, so the mirror axis runs between those two pixels. The range from -8
// to 9 maps onto itself under 1 - dx, and both outlines are compared in full.
TEST_F(Sprite, ThreeQuarterLeftMirrorsThreeQuarterRight) {
    clear();
    drawPlayerSprite(200, 200, RED_KIT, 0, 0, 4, 0, 0, false, 0, 2);
    drawPlayerSprite(400, 200, RED_KIT, 0, 0, 5, 0, 0, false, 0, 2);
    // At two pixels a cell, pixel dx of one figure mirrors pixel 1 - dx of the other.
    for (int y = 170; y < 200; ++y)
        for (int dx = -8; dx < 10; ++dx)
            EXPECT_EQ(!sameColor(at(200 + dx, y), BG), !sameColor(at(400 + 1 - dx, y), BG)) << y << " " << dx;
    // The head is turned: row 2 is ".hsese.", both eyes right of the axis for dir 4.
    Color eye = rgb(0x191414);
    int eyeRow = 200 - 12 * 2 + 2 * 2;
    EXPECT_COLOR(at(200 + (2 - 3) * 2, eyeRow), rgb(SKIN[0]));
    // Column 3 is what tells the turned head from the front view, where the same cell is the nose
    // and has the skin colour.
    EXPECT_COLOR(at(200 + (3 - 3) * 2, eyeRow), eye);
    EXPECT_COLOR(at(200 + (5 - 3) * 2, eyeRow), eye);
}

// The dive is 12 pixels wide and has no middle column, so its mirror maps dx to -1 - dx: hands at
// 4 and 5 become -5 and -6. The last case shows that the same cells stay skin on a field player.
TEST_F(Sprite, DivingKeeperHasGlovesOnTheHands) {
    const Color glove = rgb(0xD8F060), skin = rgb(SKIN[0]);
    struct Case {
        int dir;
        bool keeper;
        int handX0, handX1;  // the two hand columns, pixels from x
        Color expected;
    } cases[] = {
        {2, true, 4, 5, glove},
        {3, true, -5, -6, glove},
        {2, false, 4, 5, skin},
    };
    for (const auto& c : cases) {
        clear();
        drawPlayerSprite(320, 200, RED_KIT, 0, 0, c.dir, 0, 3, c.keeper, 0x33AA55, 1);
        // The dive is 4 rows high and starts at y 196, so rows 1 and 2 are y 197 and 198.
        for (int row : {1, 2}) {
            EXPECT_COLOR(at(320 + c.handX0, 200 - 4 + row), c.expected) << "dir " << c.dir << " row " << row;
            EXPECT_COLOR(at(320 + c.handX1, 200 - 4 + row), c.expected) << "dir " << c.dir << " row " << row;
        }
        Box b = drawnBox(280, 170, 360, 230);
        EXPECT_EQ(b.w(), 12) << "a dive lies along the horizontal";
        EXPECT_EQ(b.h(), 4);
    }
    clear();
    drawPlayerSprite(320, 200, RED_KIT, 0, 0, 2, 0, 13, true, 0x33AA55, 1);
    // The same hand pixel as in the first case: x + 4, row 1.
    EXPECT_COLOR(at(324, 197), glove) << "pose 13 dives like pose 3";
    clear();
    drawPlayerSprite(320, 200, RED_KIT, 0, 0, 0, 0, 1, false, 0, 1);
    Box b = drawnBox(280, 170, 360, 230);
    EXPECT_EQ(b.h(), 12) << "a lying figure seen from the front is turned upright";
}

TEST_F(Sprite, KeeperGlovesAndShorts) {
    drawPlayerSprite(320, 200, RED_KIT, 0, 0, 0, 0, 0, true, 0x33AA55, 2);
    // SPR_DOWN frame 0: hands at rows 5 and 6 of columns 0 and 6; row 6 becomes gloves.
    EXPECT_COLOR(at(320 + (0 - 3) * 2, 200 - 24 + 6 * 2), rgb(0xD8F060));
    // Row 5 must stay skin, which shows that the gloves cover only the lower hand cell.
    EXPECT_COLOR(at(320 + (0 - 3) * 2, 200 - 24 + 5 * 2), rgb(SKIN[0]));
    EXPECT_COLOR(at(320 + (3 - 3) * 2, 200 - 24 + 8 * 2), rgb(0x222222));
}

// Hair styles come from (3 skin + 7 hair) mod 7, boots from (5 skin + 3 hair) mod 5.
TEST_F(Sprite, LooksDeriveFromTheUnreducedValues) {
    // Views in which every hair style changes the picture somewhere.
    struct View {
        int dir, pose, special;
    } views[] = {{0, 0, 0}, {2, 0, 0}, {6, 0, 0}, {0, 5, 0}};
    // Draws the four views side by side, 30 pixels apart, and returns their pixels so that two
    // looks can be compared as a whole. It clears first, so nothing of the previous look remains
    // in the grab.
    auto drawAll = [&](int skin, int hair) {
        clear();
        int x = 40;
        for (const View& v : views) {
            g_sprPose = v.special;
            drawPlayerSprite(x, 100, RED_KIT, skin, hair, v.dir, 0, v.pose, false, 0, 2);
            g_sprPose = 0;
            x += 30;
        }
        return grab(0, 60, 200, 50);
    };
    struct Case {
        // Skin 7 with hair 9 separates the two readings: unreduced, the style is 84 mod 7 = 0 and
        // the boots 62 mod 5 = 2, while the wrapped pair 1 and 2 would give 3 and 1. Skin -1 gives
        // -3, which must wrap to style 4.
        int skin, hair, style, boot;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 3, 0}, {2, 3, 6, 4}, {3, 6, 2, 3}, {4, 1, 5, 3}, {5, 2, 1, 1}, {7, 9, 0, 2}, {-1, 0, 4, 0},
    };
    for (const auto& c : cases) {
        // With -1 the style is derived from skin and hair; a value from 0 to 6 forces it.
        g_sprHairStyle = -1;
        std::vector<Color> derived = drawAll(c.skin, c.hair);
        EXPECT_EQ(g_bootCol, c.boot) << "skin " << c.skin << " hair " << c.hair;
        g_sprHairStyle = c.style;
        EXPECT_TRUE(samePixels(derived, drawAll(c.skin, c.hair))) << "skin " << c.skin << " style " << c.style;
        // The following style, with 6 going on to 0, has to look different. Otherwise the equality
        // above would also hold for a wrong style.
        g_sprHairStyle = (c.style + 1) % 7;
        EXPECT_FALSE(samePixels(derived, drawAll(c.skin, c.hair))) << "skin " << c.skin << " other style";
    }
    g_sprHairStyle = -1;
    // Skin 7 and hair 9 are coloured as skin 1 and hair 2, with their own style and boots.
    drawPlayerSprite(320, 200, RED_KIT, 7, 9, 0, 0, 0, false, 0, 2);
    EXPECT_COLOR(at(320, 200 - 24 + 2 * 2), rgb(SKIN[1])) << "nose cell";
    EXPECT_COLOR(at(320, 200 - 24 + 1 * 2), rgb(HAIR[2])) << "hair cell";
    EXPECT_COLOR(at(320 + (2 - 3) * 2, 199), rgb(BOOT[2])) << "boot colour (5 * 7 + 3 * 9) mod 5";
    clear();
    // Skin 1 and hair 2 select the same palette entries as 7 and 9, yet the boots differ.
    drawPlayerSprite(320, 200, RED_KIT, 1, 2, 0, 0, 0, false, 0, 2);
    EXPECT_COLOR(at(320 + (2 - 3) * 2, 199), rgb(BOOT[1])) << "boot colour (5 * 1 + 3 * 2) mod 5";
}

TEST_F(Sprite, LongHairFallsOnTheShoulders) {
    // The lighter shade of an open cell: capping at 225 before adding 30 keeps the sum within 255.
    auto lightened = [](Color c) {
        return Color{(unsigned char)(std::min((int)c.r, 225) + 30), (unsigned char)(std::min((int)c.g, 225) + 30),
                     (unsigned char)(std::min((int)c.b, 225) + 30), 255};
    };
    const Color hair = rgb(HAIR[1]);
    struct Case {
        int dir;
        int row, col;  // a cell that long hair turns to hair
    } cases[] = {{0, 3, 1}, {0, 3, 5}, {1, 4, 3}, {2, 3, 1}, {3, 3, 1}};
    for (const auto& c : cases) {
        // Dir 3 is drawn mirrored, so stored column 1 appears at column 5, which is x 324 instead
        // of 316.
        int visualCol = c.dir == 3 ? 6 - c.col : c.col;
        int px = 320 + (visualCol - 3) * 2, py = 200 - 24 + c.row * 2;
        // The run without long hair proves that the cell is not hair anyway, so the second run can
        // only pass through g_sprLongHair.
        for (bool longHair : {false, true}) {
            clear();
            // Fixing the style leaves long hair as the only difference between the two runs.
            g_sprHairStyle = 0;
            g_sprLongHair = longHair;
            drawPlayerSprite(320, 200, RED_KIT, 0, 1, c.dir, 0, 0, false, 0, 2);
            g_sprLongHair = false;
            g_sprHairStyle = -1;
            // Shading may lighten the cell, so both the plain and the lightened hair colour count
            // as hair.
            bool isHair = sameColor(at(px, py), hair) || sameColor(at(px, py), lightened(hair));
            EXPECT_EQ(isHair, longHair) << "dir " << c.dir << " cell (" << c.row << ", " << c.col << ")";
        }
    }
    // A celebrating figure keeps its short hair.
    g_sprLongHair = true;
    // Skin 0 and hair 1 derive style 0, the style forced in the loop above, so here it is the pose
    // that keeps the hair short.
    drawPlayerSprite(320, 200, RED_KIT, 0, 1, 0, 3, 6, false, 0, 2);
    g_sprLongHair = false;
    EXPECT_FALSE(sameColor(at(320 + (1 - 3) * 2, 200 - 24 + 3 * 2), hair));
}

}  // namespace
