#include <set>
#include <tuple>

#include "render_fixture.h"

namespace {

class Trophies : public RenderCanvas {};

TEST_F(Trophies, UnknownKindsDrawTheGoldCup) {
    drawTrophy(100, 150, 0, 4);
    std::vector<Color> cup = grab(60, 80, 80, 80);
    for (int kind : {9, 6, -1, 1000}) {
        clear();
        drawTrophy(100, 150, kind, 4);
        EXPECT_TRUE(samePixels(cup, grab(60, 80, 80, 80))) << "kind " << kind;
    }
    for (int kind = 1; kind <= 5; ++kind) {
        clear();
        drawTrophy(100, 150, kind, 4);
        EXPECT_FALSE(samePixels(cup, grab(60, 80, 80, 80))) << "kind " << kind;
    }
    // The plinth and the cup's lip, in units of 4 pixels from the bottom centre.
    clear();
    drawTrophy(100, 150, 0, 4);
    EXPECT_COLOR(at(100 - 12, 150 - 8), rgb(0x322824));
    EXPECT_COLOR(at(100 + 11, 150 - 1), rgb(0x322824));
    EXPECT_COLOR(at(100 - 12, 150 - 36), rgb(0xFFF096));
    EXPECT_COLOR(at(100 + 11, 150 - 33), rgb(0xFFF096));
    EXPECT_COLOR(at(100 + 12, 150 - 33), BG);
}

TEST_F(Trophies, UnknownLargeKindsDrawTheGoldCup) {
    const float t = 0.5f;  // inside the shine's pause: s = 0.35 draws the streak, fixed by t
    fxBigTrophy(200, 300, 0, 5, t);
    std::vector<Color> cup = grab(140, 150, 120, 160);
    for (int kind : {-1, 8, 42}) {
        clear();
        fxBigTrophy(200, 300, kind, 5, t);
        EXPECT_TRUE(samePixels(cup, grab(140, 150, 120, 160))) << "kind " << kind;
    }
    for (int kind = 1; kind <= 7; ++kind) {
        clear();
        fxBigTrophy(200, 300, kind, 5, t);
        EXPECT_FALSE(samePixels(cup, grab(140, 150, 120, 160))) << "kind " << kind;
    }
}

// Each sparkle shows for the first quarter of its 1/1.3 s cycle, and the sheen
// crosses for 1/0.7 s of every 2.2/0.7 s.
TEST_F(Trophies, LargeTrophySparklesAndSheen) {
    const int x = 200, y = 300, u = 5, H = 20;
    auto sparkleCentre = [&]() { return at(x - 6 * u, y + u * (3 - H)); };
    struct Case {
        float t;
        bool shown;
    } cases[] = {{0.0f, true}, {0.19f, true}, {0.2f, false}, {0.7f, false}, {1.0f / 1.3f + 0.05f, true}};
    for (const auto& c : cases) {
        clear();
        fxBigTrophy(x, y, 0, u, c.t);
        Color centre = sparkleCentre();
        bool lit = centre.r > 200 && centre.g > 200 && centre.b > 170 && !sameColor(centre, BG);
        EXPECT_EQ(lit, c.shown) << "t " << c.t;
        if (c.shown) {
            EXPECT_GT(centre.b, 150);
        }
    }
    // The sheen: present at s = 0.5 (t = 0.5 / 0.7), absent at s = 1.5.
    auto streakPixels = [&](float t) {
        clear();
        fxBigTrophy(x, y, 4, u, t);  // the slender figure leaves most of the sheen's path bare
        std::vector<Color> a = grab(x - 60, y - 120, 120, 120);
        clear();
        fxBigTrophy(x, y, 4, u, 1.5f / 0.7f);
        std::vector<Color> b = grab(x - 60, y - 120, 120, 120);
        int differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += !sameColor(a[i], b[i]);
        return differ;
    };
    EXPECT_GT(streakPixels(0.5f / 0.7f), 100);
}

class Coins : public RenderCanvas {};

// Colours a coin of the current style may show outside its bead ring and design.
std::set<std::tuple<int, int, int>> plainCoinColours(const CoinMetal& m) {
    std::set<std::tuple<int, int, int>> out;
    for (uint32_t v : {m.rim, m.edge, m.face, m.glint}) {
        Color c = rgb(v);
        out.insert({c.r, c.g, c.b});
    }
    return out;
}

TEST_F(Coins, EdgeOnCoinHasNoRingOrDesign) {
    for (int style = 0; style < NUM_COIN_STYLES; ++style) {
        g_coinStyle = style;
        std::set<std::tuple<int, int, int>> plain = plainCoinColours(coinMetalOf(style));
        for (float squash : {0.0f, 0.1f, 0.29f}) {
            clear();
            drawCoinAt(100, 100, 20, squash, 0, 0.0);
            std::vector<Color> numberSide = grab(70, 70, 60, 60);
            clear();
            drawCoinAt(100, 100, 20, squash, 1, 0.0);
            EXPECT_TRUE(samePixels(numberSide, grab(70, 70, 60, 60))) << "style " << style << " squash " << squash;
            // Inside the coin, only its rim, edge, face and glint colours.
            for (int y = 84; y <= 116; ++y) {
                Color c = at(100, y);
                EXPECT_TRUE(plain.count({c.r, c.g, c.b})) << "style " << style << " squash " << squash << " y " << y;
            }
        }
        clear();
        drawCoinAt(100, 100, 20, 0.5f, 0, 0.0);
        std::vector<Color> numberSide = grab(70, 70, 60, 60);
        clear();
        drawCoinAt(100, 100, 20, 0.5f, 1, 0.0);
        EXPECT_FALSE(samePixels(numberSide, grab(70, 70, 60, 60))) << "a turned coin shows its side, style " << style;
    }
}

// A turned coin shows its thickness on the left: trunc((1 - squash) 0.16 r) + 1 ellipses.
TEST_F(Coins, ThicknessEllipses) {
    const CoinMetal& gold = COIN_METALS[METAL_GOLD];
    struct Case {
        float squash, r;
        int leftmost;          // first coin column at the centre row, from x
        uint32_t leftColour;   // its colour
    } cases[] = {
        {0.5f, 20, -12, gold.edge},  // c = 1.6: ellipses at x - 2 (edge) and x - 1 (rim)
        {0.9f, 20, -18, gold.rim},   // c = 0.32: no thickness, the rim at x - 18
        {0.2f, 20, -7, gold.edge},   // c = 2.56: three ellipses from x - 3
        {0.0f, 30, -6, gold.edge},   // c = 4.8: five ellipses from x - 5, w = 1
    };
    for (const auto& c : cases) {
        clear();
        drawCoinAt(200, 100, c.r, c.squash, 0, 0.0);
        int first = -1000;
        for (int dx = -40; dx <= 0; ++dx)
            if (!sameColor(at(200 + dx, 100), BG)) {
                first = dx;
                break;
            }
        EXPECT_EQ(first, c.leftmost) << "squash " << c.squash << " r " << c.r;
        EXPECT_COLOR(at(200 + c.leftmost, 100), rgb(c.leftColour)) << "squash " << c.squash;
    }
    clear();
    drawCoinAt(200, 100, 20, 0.5f, 0, 0.0);
    EXPECT_COLOR(at(200 - 11, 100), rgb(gold.rim)) << "the second thickness ellipse";
}

TEST_F(Coins, MetalsAndDesigns) {
    struct Case {
        int style;
        CoinMetalKind metal;
    } cases[] = {{0, METAL_GOLD}, {1, METAL_SILVER}, {2, METAL_BRONZE}, {3, METAL_GOLD},
                 {4, METAL_GOLD}, {5, METAL_GOLD},   {-1, METAL_GOLD},  {6, METAL_GOLD}};
    for (const auto& c : cases) {
        g_coinStyle = c.style;
        clear();
        drawCoinAt(100, 100, 24, 1.0f, 0, 0.0);
        EXPECT_COLOR(at(100 - 24, 100), rgb(COIN_METALS[c.metal].rim)) << "style " << c.style;
    }
    // The European cup coin has a silver centre; the national cup's rings are blue, white and red.
    g_coinStyle = 3;
    clear();
    drawCoinAt(100, 100, 24, 1.0f, 0, 0.0);
    EXPECT_COLOR(at(100 - 14, 100), rgb(0xD6DCE8));
    g_coinStyle = 4;
    clear();
    drawCoinAt(100, 100, 30, 1.0f, 1, 0.0);
    int blue = 0, red = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 60; x < 140; ++x) {
            blue += sameColor(at(x, y), rgb(0x1E46B4));
            red += sameColor(at(x, y), rgb(0xD22832));
        }
    EXPECT_GT(blue, 10);
    EXPECT_GT(red, 10);
    EXPECT_EQ(COIN_NAMES[4], std::string("Pièce officielle de la Coupe de France"));
}

// The shine crosses while 0 < fmod(0.7 time, 1.6) - 0.3 < 1.
TEST_F(Coins, ShineCrossesFromTimeToTime) {
    clear();
    drawCoinAt(100, 100, 24, 1.0f, 0, 0.0);
    std::vector<Color> dull = grab(70, 70, 60, 60);
    struct Case {
        double t;
        bool shining;
    } cases[] = {{0.2, false}, {0.5, true}, {1.5, true}, {1.9, false}, {0.5 + 1.6 / 0.7, true}};
    for (const auto& c : cases) {
        clear();
        drawCoinAt(100, 100, 24, 1.0f, 0, c.t);
        EXPECT_EQ(!samePixels(dull, grab(70, 70, 60, 60)), c.shining) << "t " << c.t;
    }
}

// The inner layers of a coin too small for them (radii r - 4 to r - 8) are
// left out, never drawn outside the coin. The profile side scales with the
// coin; the number side keeps its strokes a few pixels wide at every size.
TEST_F(Coins, TinyCoinsStayInsideTheirRim) {
    for (int style = 0; style < NUM_COIN_STYLES; ++style)
        for (float r : {1.0f, 2.0f, 3.0f, 5.0f, 7.0f})
            for (float squash : {1.0f, 0.5f})
                for (int face : {1}) {
                    g_coinStyle = style;
                    clear();
                    drawCoinAt(100, 100, r, squash, face, 0.6);
                    Box b = drawnBox(60, 60, 140, 140);
                    int reach = (int)r + 1;
                    EXPECT_GE(b.x0, 100 - reach - 2) << "style " << style << " r " << r << " squash " << squash;
                    EXPECT_GE(b.y0, 100 - reach) << "style " << style << " r " << r << " squash " << squash;
                    EXPECT_LE(b.x1, 100 + reach + 2) << "style " << style << " r " << r;
                    EXPECT_LE(b.y1, 100 + reach + 3) << "style " << style << " r " << r;
                }
    for (float r : {0.0f, -4.0f}) {
        clear();
        drawCoinAt(100, 100, r, 1.0f, 0, 0.6);
        EXPECT_FALSE(anyDrawn(0, 0, 640, 360)) << "r " << r;
        drawMiniBall(100.0f, 100.0f, r);
        EXPECT_FALSE(anyDrawn(0, 0, 640, 360)) << "ball r " << r;
    }
}

class Miniatures : public RenderCanvas {};

TEST_F(Miniatures, PitchModes) {
    const Color arrow{250, 220, 60, 255};
    drawMiniPitch(100, 100, 0, arrow);
    std::vector<Color> up = grab(96, 96, 52, 62);
    EXPECT_COLOR(at(100, 100), rgb(0xEBEBEB)) << "outline";
    EXPECT_COLOR(at(122, 113), arrow) << "head of the up arrow";
    EXPECT_COLOR(at(122, 135), arrow) << "shaft";
    EXPECT_COLOR(at(100, 154), BG) << "the pitch is 54 rows tall";
    clear();
    drawMiniPitch(100, 100, 1, arrow);
    EXPECT_TRUE(samePixels(up, grab(96, 96, 52, 62)));
    for (int mode : {-4, 7}) {
        clear();
        drawMiniPitch(100, 100, mode, arrow);
        EXPECT_TRUE(samePixels(up, grab(96, 96, 52, 62))) << "mode " << mode;
    }
    clear();
    drawMiniPitch(100, 100, 2, arrow);
    EXPECT_FALSE(samePixels(up, grab(96, 96, 52, 62)));
    EXPECT_COLOR(at(122, 140), arrow) << "head of the down arrow";
    clear();
    drawMiniPitch(100, 100, 3, arrow);
    EXPECT_COLOR(at(114, 113), arrow) << "up arrow on the left";
    EXPECT_COLOR(at(130, 141), arrow) << "down arrow on the right";
}

TEST_F(Miniatures, Balls) {
    drawMiniBall(100, 100);
    EXPECT_COLOR(at(100, 100), BG);
    EXPECT_COLOR(at(101, 100), rgb(0xFAFAFC));
    EXPECT_COLOR(at(101, 101), rgb(0x1E1E28));
    EXPECT_COLOR(at(103, 101), rgb(0xD6DAE4));
    EXPECT_COLOR(at(101, 103), rgb(0xA0A5B4));
    EXPECT_TRUE(drawnBox(90, 90, 120, 120).w() == 4 && drawnBox(90, 90, 120, 120).h() == 4);
    clear();
    DrawRectangle(150, 150, 100, 100, Color{128, 128, 128, 255});
    drawMiniBall(200.0f, 200.0f, 20.0f);
    EXPECT_COLOR(at(200, 200), rgb(0x1E1E1E)) << "the centre patch";
    EXPECT_COLOR(at(200, 185), rgb(0x1E1E1E)) << "the patch above";
    EXPECT_COLOR(at(200, 190), WHITE) << "white between the patches";
    EXPECT_LT(at(220, 202).r, 128) << "the shadow below and right";
    EXPECT_EQ(at(179, 198).r, 128) << "no shadow above and left";
}

}  // namespace
