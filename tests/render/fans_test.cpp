/*
 * Draws one supporter close-up at a chosen moment and checks single pixels or whole grabs for its
 * bob, eyelids, hair and kiss. The figure moves up and down with time, so its samples are found in
 * two steps: locate the shirt's first red pixel, then count grid units from the origin this gives.
 * A fresh draw must come before each reading, because the helpers look at whatever the canvas
 * holds.
 */
#include <cmath>

#include "render_fixture.h"

namespace {

// At size 320 one grid unit is ten pixels.
constexpr int X = 20, Y = 20, SIZE = 320;
const Color FAN_RED{200, 30, 40, 255}, FAN_WHITE{250, 250, 250, 255};

class FanGirl : public RenderCanvas {
protected:
    void draw(int skin, int hair, int cut, float t, int gesture) {
        clear();
        drawFanGirl(X, Y, SIZE, skin, hair, cut, FAN_RED, FAN_WHITE, t, gesture);
    }
    // The picture's grid origin, found from the top of the club shirt at (4, 25).
    int originY() const {
        // Column X + 45 is the middle of grid cell 4. Shirt top at row 25 lies 250 pixels below
        // the origin, so red first met at y = 270 gives 20, which is Y without any bob.
        for (int y = 0; y < 360; ++y)
            if (sameColor(at(X + 45, y), FAN_RED)) return y - 250;
        // Far outside any real bob, so a picture without the shirt fails the comparison in Bobs.
        return -1000;
    }
    Color unit(float gx, float gy) const { return at(X + (int)(gx * 10), originY() + (int)(gy * 10)); }
};

TEST_F(FanGirl, Bobs) {
    const float pi = 3.14159265f;
    struct Case {
        // The offsets fit 12 * sin(7t) for gesture 0 and 5 * sin(3t) for the others; at t = pi /
        // 18 the 2.5 pixels are cut to 2.
        int gesture;
        float t;
        int dy;  // pixels
    } cases[] = {
        {0, 0.0f, 0},           {0, pi / 14, 12},  {0, 3 * pi / 14, -12}, {0, pi / 6, -6},
        {1, pi / 6, 5},         {2, pi / 2, -5},   {3, pi / 6, 5},        {3, pi / 18, 2},
    };
    for (const auto& c : cases) {
        draw(0, 0, 0, c.t, c.gesture);
        EXPECT_EQ(originY() - Y, c.dy) << "gesture " << c.gesture << " t " << c.t;
    }
}

TEST_F(FanGirl, BlinksAndWinks) {
    const Color white = rgb(0xFAF8F5), dark = rgb(0x160E12);
    struct Case {
        int skin, gesture;
        float t;
        bool leftShut, rightShut;
    } cases[] = {
        {0, 1, 0.05f, true, true},   {0, 1, 0.15f, false, true},  {0, 1, 0.5f, false, true},
        {0, 1, 0.95f, false, false}, {0, 1, 2.5f, false, true},   {0, 0, 0.5f, false, false},
        {0, 3, 0.5f, false, false},  {0, 2, 0.05f, true, true},   {1, 0, 0.05f, false, false},
        {1, 0, 2.45f, true, true},   {7, 0, 2.45f, true, true},   {-5, 0, 2.45f, true, true},
    };
    // Skins 7 and -5 lie six either side of 1 and must blink when it does.
    for (const auto& c : cases) {
        draw(c.skin, 0, 0, c.t, c.gesture);
        EXPECT_COLOR(unit(12.2f, 13.5f), c.leftShut ? dark : white)
            << "left, skin " << c.skin << " gesture " << c.gesture << " t " << c.t;
        EXPECT_COLOR(unit(17.2f, 13.5f), c.rightShut ? dark : white)
            << "right, skin " << c.skin << " gesture " << c.gesture << " t " << c.t;
    }
}

TEST_F(FanGirl, EveryOtherCutIsBraids) {
    draw(2, 3, 3, 0.7f, 1);
    std::vector<Color> braids = grab(0, 0, 360, 360);
    Color hair = rgb(HAIR[3]);
    // Capping before adding keeps each channel within a byte: red 230 becomes 215 + 40 = 255.
    Color light{(unsigned char)(std::min((int)hair.r, 215) + 40), (unsigned char)(std::min((int)hair.g, 220) + 35),
                (unsigned char)(std::min((int)hair.b, 225) + 30), 255};
    EXPECT_COLOR(unit(7.5f, 17.5f), light) << "a braid band";
    EXPECT_COLOR(unit(7.5f, 18.5f), hair) << "a braid";
    for (int cut : {5, -1, 99}) {
        draw(2, 3, cut, 0.7f, 1);
        EXPECT_TRUE(samePixels(braids, grab(0, 0, 360, 360))) << "cut " << cut;
    }
    for (int cut : {0, 1, 2}) {
        draw(2, 3, cut, 0.7f, 1);
        EXPECT_FALSE(samePixels(braids, grab(0, 0, 360, 360))) << "cut " << cut;
    }
}

// The kiss sends a heart from (23, 14) to (30, 2), fading, every 1.25 s.
TEST_F(FanGirl, KissHeartRisesAndFades) {
    const Color heart = rgb(0xF03C5A);
    for (float t : {0.0f, 1.25f, 2.5f}) {
        draw(0, 0, 0, t, 2);
        EXPECT_COLOR(unit(23.5f, 14.5f), heart) << "t " << t;
    }
    draw(0, 0, 0, 0.625f, 2);  // halfway: (27, 8) at half strength
    Color half = unit(27.5f, 8.5f);
    // 240 * 127 / 255 is 119 in whole numbers; the tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(half.r, 240 * 127 / 255, 2);
    EXPECT_NEAR(half.g, 60 * 127 / 255, 2);
    draw(0, 0, 0, 1.2f, 2);    // nearly gone at (30, 2)
    Color last = unit(30.5f, 2.5f);
    EXPECT_FALSE(sameColor(last, BG));
    EXPECT_GT(last.r, last.g);
    // At 1.2 of 1.25 s only 4% is left, about 10 of the heart's 240 red.
    EXPECT_LT(last.r, 20);
    EXPECT_COLOR(unit(23.5f, 14.5f), rgb(HAIR[0])) << "the heart has left the hand";
}

}  // namespace
