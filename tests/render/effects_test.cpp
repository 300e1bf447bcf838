/*
 * Draws crowds, confetti, fireworks, flares, curtains and spotlights on a test canvas and checks
 * the pixels they leave. The effects take their time and seed as arguments, so a picture can be
 * drawn again exactly and compared by hash or pixel by pixel. The canvas keeps what was drawn
 * before, so it has to be cleared between two pictures that are compared. Other checks look for
 * exact colours, measure the box of drawn pixels, or read the layout record made during the
 * drawing.
 */
#include <cmath>
#include <functional>
#include <string>

#include "render/layout_record.h"
#include "render_fixture.h"

namespace {

// The crowd and curtain checks find shirts, flags and pleats by exact match with these two, so
// shaded pixels don't count.
const Color EFFECT_RED{200, 30, 40, 255}, EFFECT_WHITE{240, 240, 240, 255};
const Color CONFETTI[] = {{255, 210, 70, 255}, {255, 80, 90, 255}, {90, 200, 255, 255}};

class Effects : public RenderCanvas {};

TEST_F(Effects, SameSeedAndTimeSamePicture) {
    struct Case {
        const char* name;
        std::function<void(uint32_t seed, float t)> draw;
    } cases[] = {
        {"crowd", [](uint32_t s, float t) { fxCrowd(0, 40, 640, 120, EFFECT_RED, EFFECT_WHITE, t, 1.0f, s, 4); }},
        {"confetti", [](uint32_t s, float t) { fxConfetti(0, 0, 640, 360, t, CONFETTI, 3, 200, s); }},
        {"fireworks", [](uint32_t s, float t) { fxFireworks(0, 0, 640, 300, t, s, 8); }},
        {"flares", [](uint32_t s, float t) {
             // Four flares take consecutive seeds: 7 to 10, then 8 to 11. Three seeds are shared,
             // but each moves 100 pixels to the left, so the picture must still change.
             for (int i = 0; i < 4; ++i) fxFlare(100 + 100 * i, 200, t, s + (uint32_t)i);
         }},
    };
    for (const auto& c : cases) {
        clear();
        c.draw(7, 1.3f);
        uint64_t first = canvasHash();
        clear();
        c.draw(7, 1.3f);
        EXPECT_EQ(canvasHash(), first) << c.name;
        clear();
        c.draw(8, 1.3f);
        EXPECT_NE(canvasHash(), first) << c.name << ": another seed";
        clear();
        c.draw(7, 1.6f);
        EXPECT_NE(canvasHash(), first) << c.name << ": another time";
    }
}

TEST_F(Effects, EmptyEffectsDrawNothing) {
    clear();
    // The hash of an untouched canvas. An effect of no size, or with a count of zero, must leave
    // it as it is, and must also get through without dividing by that zero.
    uint64_t blank = canvasHash();
    struct Case {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"curtains of width 0", [] { fxCurtains(100, 100, 0, 100, EFFECT_RED, EFFECT_WHITE); }},
        {"curtains of negative width", [] { fxCurtains(100, 100, -5, 100, EFFECT_RED, EFFECT_WHITE); }},
        {"no rockets", [] { fxFireworks(0, 0, 640, 300, 2.0f, 3, 0); }},
        {"no flakes", [] { fxConfetti(0, 0, 640, 360, 2.0f, CONFETTI, 3, 0, 3); }},
        {"no confetti colours", [] { fxConfetti(0, 0, 640, 360, 2.0f, CONFETTI, 0, 100, 3); }},
        {"confetti of width 0", [] { fxConfetti(0, 0, 0, 360, 2.0f, CONFETTI, 3, 100, 3); }},
        {"no lamps", [] { fxSpotlights(0, 20, 640, 200, 1.0f, 0, EFFECT_WHITE); }},
        {"crowd of width 0", [] { fxCrowd(0, 40, 0, 120, EFFECT_RED, EFFECT_WHITE, 1.0f, 1.0f, 3, 4); }},
    };
    for (const auto& c : cases) {
        clear();
        c.draw();
        EXPECT_EQ(canvasHash(), blank) << c.name;
    }
}

// A quiet crowd sits still: no jumps, raised arms, scarves or banners.
TEST_F(Effects, QuietCrowdSitsStill) {
    // Banner flags are c1 over c2, up to 26 pixels above a pole's foot.
    auto flagPixels = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 640; ++x) n += sameColor(at(x, y), EFFECT_RED) || sameColor(at(x, y), EFFECT_WHITE);
        return n;
    };
    clear();
    fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, 0.3f, 0.0f, 5, 4);
    std::vector<Color> still = grab(0, 0, 640, 360);
    EXPECT_FALSE(anyDrawn(0, 0, 640, 60)) << "nothing rises above the crowd";
    // At excitement 0 time must have no effect at all, so the whole canvas is compared with the
    // picture at 0.3 s.
    for (float t : {0.9f, 1.7f, 4.2f}) {
        clear();
        fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, t, 0.0f, 5, 4);
        EXPECT_TRUE(samePixels(still, grab(0, 0, 640, 360))) << "t " << t;
    }
    clear();
    fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, 0.3f, 1.0f, 5, 4);
    EXPECT_GT(flagPixels(0, 59), 100) << "an excited crowd waves banners";
    std::vector<Color> excited = grab(0, 0, 640, 360);
    clear();
    fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, 0.9f, 1.0f, 5, 4);
    EXPECT_FALSE(samePixels(excited, grab(0, 0, 640, 360))) << "an excited crowd moves";
    clear();
    fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, 0.3f, 0.3f, 5, 4);
    EXPECT_EQ(flagPixels(0, 59), 0) << "banners come out above excitement 0.35";
}

// The layout record holds a flag's box for each banner: every pixel of their
// cloths lies in one of them.
TEST_F(Effects, BannersRecordTheirClothsBoxes) {
    clear();
    layoutStart();
    fxCrowd(0, 60, 640, 120, EFFECT_RED, EFFECT_WHITE, 0.3f, 1.0f, 5, 4);
    // The frame is taken into f before recording stops, so the checks below work on their own
    // copy.
    const LayoutFrame f = layoutFrame();
    layoutStop();
    int flags = 0;
    for (const LayoutBox& b : f.boxes) flags += b.kind == LayoutShape::Flag;
    // There is one banner for each full 120 pixels of width: 640 / 120 gives 5, and the 40 left
    // over get none.
    EXPECT_EQ(flags, 640 / 120);
    int cloth = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 640; ++x) {
            if (!sameColor(at(x, y), EFFECT_RED) && !sameColor(at(x, y), EFFECT_WHITE)) continue;
            ++cloth;
            bool held = false;
            for (const LayoutBox& b : f.boxes)
                held |= b.kind == LayoutShape::Flag && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
            EXPECT_TRUE(held) << x << "," << y;
        }
    EXPECT_GT(cloth, 100);
}

// Rows are h / unit; a crowd under two units tall is one front row at full brightness.
TEST_F(Effects, LowCrowdIsOneBrightRow) {
    // unit 10, one row: size 11, head 6, half 5; heads from y - 1, bodies to y + 15.
    struct Case {
        int h;
        int top, bottom;   // drawn rows, relative to y
        // With unit 10, heights 15 and 19 give one row, and 5 would give none but is raised to
        // one. Height 20 gives two, the front one 10 pixels lower, so the bottom moves from 15 to
        // 25.
        bool fullBright;   // the first shirt row holds a pure c1 pixel
    } cases[] = {{15, -1, 15, true}, {5, -1, 15, true}, {19, -1, 15, true}, {20, -1, 25, false}};
    for (const auto& c : cases) {
        clear();
        fxCrowd(100, 200, 300, c.h, EFFECT_RED, EFFECT_WHITE, 0.5f, 0.0f, 9, 10);
        Box b = drawnBox(0, 0, 640, 360);
        EXPECT_EQ(b.y0 - 200, c.top) << "h " << c.h;
        EXPECT_EQ(b.y1 - 200, c.bottom) << "h " << c.h;
        bool pure = false;
        // With two rows, row 204 belongs to the back one, which is darkened, so no pure shirt
        // colour may be found there. A single row is the front row and keeps the full colour.
        int firstBodyRow = c.h < 20 ? 205 : 204;  // a body row of the front row, or of the back row
        for (int x = 100; x < 400; ++x) pure |= sameColor(at(x, firstBodyRow), EFFECT_RED);
        EXPECT_EQ(pure, c.fullBright) << "h " << c.h;
    }
    clear();
    fxCrowd(100, 200, 300, 15, EFFECT_RED, EFFECT_WHITE, 0.5f, 1.0f, 9, 10);
    // Seated heads start at row 199, one above the crowd's top, so a pixel in rows 0 to 198 can
    // only come from someone who has risen.
    EXPECT_TRUE(anyDrawn(0, 0, 640, 199)) << "excited spectators rise above their heads";
}

TEST_F(Effects, CurtainPleats) {
    fxCurtains(100, 100, 60, 80, EFFECT_RED, EFFECT_WHITE);
    struct Case {
        int dx;
        Color base;
    } cases[] = {{0, EFFECT_WHITE}, {4, EFFECT_WHITE}, {6, EFFECT_RED}, {10, EFFECT_RED}, {12, EFFECT_WHITE}, {18, EFFECT_RED}};
    for (const auto& c : cases) {
        // Colours change every 6 pixels, the second one first, and the shade every 2. At dx 6 the
        // sine of 3.3 is about -0.158, so k is 0.711 and the red 200, 30, 40 becomes 142, 21, 28,
        // cut down to whole numbers as in the expected colour.
        float k = 0.75f + 0.25f * std::sin(0.55f * (float)(c.dx - c.dx % 2));
        Color expected{(unsigned char)(c.base.r * k), (unsigned char)(c.base.g * k), (unsigned char)(c.base.b * k),
                       255};
        EXPECT_COLOR(at(100 + c.dx, 120), expected) << "dx " << c.dx;
    }
    EXPECT_COLOR(at(100, 100 + 80 + 1), rgb(0xE6B43C)) << "the fringe hangs below";
    EXPECT_COLOR(at(102, 100 + 80 + 1), BG) << "between the tassels";
    // The curtain covers columns 100 to 159, so 160 is the first one outside.
    EXPECT_COLOR(at(160, 120), BG) << "the curtain is 60 wide";
}

// A rocket rises for 0.6 s, then bursts until the end of its period.
TEST_F(Effects, FireworkRisesThenBursts) {
    int launches = 0, bursts = 0;
    // Steps one rocket through 80 or so frames. A rising rocket is a single pixel wide and a burst
    // is wider, so the width of the drawn box tells the two apart.
    for (float t = 0; t < 4.0f; t += 0.05f) {
        clear();
        fxFireworks(0, 0, 640, 300, t, 21, 1);
        Box b = drawnBox(0, 0, 640, 360);
        if (b.empty()) continue;  // the last instants of a burst fade out completely
        if (b.w() == 1)
            ++launches;
        else
            ++bursts;
    }
    // A rise of 0.6 s fills about 12 steps of 0.05 s, so more than 5 leaves room for where the
    // seed starts the cycle.
    EXPECT_GT(launches, 5);
    EXPECT_GT(bursts, 30);
}

}  // namespace
