// The stadium pictures drawn into the canvas: the top view's stands sized by
// their share of the capacity, its outlines, VIP marks and lamps; the 3D
// view's projection, stand depths, browning pitch, drawing order, selected
// stand and masts. A small and a big ground are written to
// build/test-output/stadium_*.png for a reviewer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/club_screens/stadium_views.h"
#include "club/stadium.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

constexpr Color VIEW_PANEL{20, 26, 40, 255};
constexpr Color MARK_GOLD{240, 200, 60, 255};
constexpr Color LAMP{255, 250, 200, 255};
constexpr Color VIEW_SELECTED{220, 190, 80, 255};
constexpr Color SELECTED_NEAR{176, 152, 64, 255};
constexpr Color SELECTED_ROWS{154, 133, 56, 255};
constexpr uint32_t SHIRT = 0x10C040;  // a green no other part of the pictures uses

struct Stand {
    int capacity, vip, comfort;
};

StadiumInfo stadium(Stand s0, Stand s1, Stand s2, Stand s3, int lighting, int turf) {
    StadiumInfo info;
    const Stand stands[NUM_STANDS] = {s0, s1, s2, s3};
    for (int i = 0; i < NUM_STANDS; ++i) {
        info.stands[i].capacity = stands[i].capacity;
        info.stands[i].vipSeats = stands[i].vip;
        info.stands[i].comfort = (uint8_t)stands[i].comfort;
    }
    info.lightingLevel = (uint8_t)lighting;
    info.turfQuality = (uint8_t)turf;
    info.initialised = 1;
    return info;
}

// A town club's ground: a small covered main stand with a few boxes, a
// terrace opposite, seats behind one goal, nothing behind the other.
StadiumInfo smallGround() { return stadium({1500, 60, 2}, {600, 0, 0}, {300, 0, 1}, {0, 0, 0}, 1, 30); }
// A big club's bowl, covered all round but for the north end's seats.
StadiumInfo bigGround() {
    return stadium({18000, 1500, 2}, {17000, 300, 2}, {12000, 0, 1}, {12500, 0, 2}, 4, 92);
}

// Whether p lies inside the convex quad a b c d, at least `margin` px from its edges.
bool insideQuad(Vector2 p, const Vector2 (&q)[4], float margin) {
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = q[i], b = q[(i + 1) % 4];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        const float side = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
        if (std::fabs(side) < margin) return false;
        if (sign == 0) sign = side;
        else if ((side > 0) != (sign > 0)) return false;
    }
    return true;
}

class StadiumViews : public HeadlessWindow {
protected:
    StadiumViews() {
        width = 640;
        height = 360;
    }
    void SetUp() override {
        HeadlessWindow::SetUp();
        ClearBackground(BLACK);
    }
    // The corners of stand i's sloped face: front edge on the ground, back
    // edge `depth` metres further out and 0.8 of it high.
    static void isoFace(int stand, float depth, Vector2 (&q)[4]) {
        const float h = 0.8f * depth, d = depth;
        switch (stand) {
        case 0: q[0] = stadiumIsoPoint(-2, 0), q[1] = stadiumIsoPoint(-2, 105), q[2] = stadiumIsoPoint(-2 - d, 105, h),
                q[3] = stadiumIsoPoint(-2 - d, 0, h); break;
        case 1: q[0] = stadiumIsoPoint(70, 0), q[1] = stadiumIsoPoint(70, 105), q[2] = stadiumIsoPoint(70 + d, 105, h),
                q[3] = stadiumIsoPoint(70 + d, 0, h); break;
        case 2: q[0] = stadiumIsoPoint(0, -2), q[1] = stadiumIsoPoint(68, -2), q[2] = stadiumIsoPoint(68, -2 - d, h),
                q[3] = stadiumIsoPoint(0, -2 - d, h); break;
        default: q[0] = stadiumIsoPoint(0, 107), q[1] = stadiumIsoPoint(68, 107), q[2] = stadiumIsoPoint(68, 107 + d, h),
                 q[3] = stadiumIsoPoint(0, 107 + d, h); break;
        }
    }
    // Bounding box of the pixels of one colour in the panel.
    Rectangle colourBox(Color c) const {
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
        for (int y = STADIUM_PANEL_Y; y < STADIUM_PANEL_Y + STADIUM_PANEL_H; ++y)
            for (int x = STADIUM_PANEL_X; x < STADIUM_PANEL_X + STADIUM_PANEL_W; ++x)
                if (sameColor(at(x, y), c)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return Rectangle{(float)x0, (float)y0, (float)(x1 - x0 + 1), (float)(y1 - y0 + 1)};
    }
};

TEST_F(StadiumViews, TopViewStandsFollowTheirShareOfTheCapacity) {
    struct Case {
        const char* what;
        StadiumInfo info;
        Rectangle rects[NUM_STANDS];
    } cases[] = {
        {"no places at all",
         stadium({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 85),
         {{62, 176, 100, 3}, {62, 94, 100, 3}, {57, 99, 3, 75}, {164, 99, 3, 75}}},
        {"everything in the north end",
         stadium({0, 0, 0}, {0, 0, 0}, {9000, 1000, 0}, {0, 0, 0}, 0, 85),
         {{62, 176, 100, 3}, {62, 94, 100, 3}, {14, 99, 46, 75}, {164, 99, 3, 75}}},
        {"everything in the main stand, capped",
         stadium({9000, 1000, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 85),
         {{62, 176, 100, 34}, {62, 94, 100, 3}, {57, 99, 3, 75}, {164, 99, 3, 75}}},
        // Shares 0.49, 0.25, 0.25, 0.01: 46 x sqrt gives 32.2, 23, 23, 4.6.
        {"four shares, VIP seats counted",
         stadium({4800, 100, 0}, {2500, 0, 0}, {2400, 100, 0}, {100, 0, 0}, 0, 85),
         {{62, 176, 100, 32}, {62, 74, 100, 23}, {37, 99, 23, 75}, {164, 99, 4, 75}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearBackground(BLACK);
        drawStadiumTop(c.info, -1);
        for (int i = 0; i < NUM_STANDS; ++i) {
            SCOPED_TRACE("stand " + std::to_string(i));
            const Rectangle r = stadiumTopStand(c.info, i);
            EXPECT_EQ(r.x, c.rects[i].x);
            EXPECT_EQ(r.y, c.rects[i].y);
            EXPECT_EQ(r.width, c.rects[i].width);
            EXPECT_EQ(r.height, c.rects[i].height);
            // The terrace colour fills exactly the rectangle, seen along its
            // middle row or column across the edge that faces away from the pitch.
            const Color terrace{110, 100, 90, 255};
            const int x0 = (int)r.x, y0 = (int)r.y, x1 = x0 + (int)r.width - 1, y1 = y0 + (int)r.height - 1;
            const int mx = x0 + (int)r.width / 2, my = y0 + (int)r.height / 2;
            switch (i) {
            case 0: EXPECT_COLOR(at(mx, y1), terrace); EXPECT_COLOR(at(mx, y1 + 1), VIEW_PANEL); break;
            case 1: EXPECT_COLOR(at(mx, y0), terrace); EXPECT_COLOR(at(mx, y0 - 1), VIEW_PANEL); break;
            case 2: EXPECT_COLOR(at(x0, my), terrace); EXPECT_COLOR(at(x0 - 1, my), VIEW_PANEL); break;
            default: EXPECT_COLOR(at(x1, my), terrace); EXPECT_COLOR(at(x1 + 1, my), VIEW_PANEL); break;
            }
        }
    }
}

TEST_F(StadiumViews, TopViewMarksRoofsSelectionBoxesAndLamps) {
    // Main stand covered with boxes and selected; the others seats and terraces.
    const StadiumInfo info = stadium({4000, 200, 2}, {3000, 0, 1}, {1000, 0, 0}, {1000, 0, 0}, 2, 85);
    drawStadiumTop(info, 0);
    const Rectangle main = stadiumTopStand(info, 0);
    const int x = (int)main.x, y = (int)main.y, w = (int)main.width, h = (int)main.height;
    EXPECT_COLOR(at(x, y + h / 2), MARK_GOLD) << "the selected stand's outline";
    EXPECT_COLOR(at(x + 1, y + h / 2), MARK_GOLD) << "two pixels wide";
    EXPECT_COLOR(at(x + 2, y + h / 2), (Color{150, 160, 190, 255})) << "then the covered stand's colour";
    EXPECT_COLOR(at(x + w / 2 - 6, y + 2), MARK_GOLD) << "VIP mark";
    EXPECT_COLOR(at(x + w / 2 + 5, y + 3), MARK_GOLD) << "VIP mark";
    EXPECT_COLOR(at(x + w / 2 + 6, y + 3), (Color{150, 160, 190, 255})) << "the mark is 12 px wide";

    const Rectangle facing = stadiumTopStand(info, 1);
    EXPECT_COLOR(at((int)facing.x, (int)(facing.y + facing.height / 2)), (Color{120, 130, 160, 255}))
        << "seats without a roof have no outline";
    EXPECT_COLOR(at((int)facing.x + 50, (int)facing.y + 1), (Color{120, 130, 160, 255})) << "nor a VIP mark";

    struct Lamp {
        int x, y;
    } lamps[] = {{16, 66}, {204, 66}, {16, 204}, {204, 204}};
    for (int level = 0; level <= 4; ++level) {
        StadiumInfo lit = info;
        lit.lightingLevel = (uint8_t)level;
        ClearBackground(BLACK);
        drawStadiumTop(lit, -1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(count(lamps[i].x, lamps[i].y, lamps[i].x + 4, lamps[i].y + 4, LAMP), i < level ? 16 : 0)
                << "lamp " << i << " at level " << level;
        }
    }
    // The pitch's first two bands and the halfway line.
    EXPECT_COLOR(at(80, 100), (Color{44, 120, 44, 255}));
    EXPECT_COLOR(at(80, 107), (Color{38, 108, 38, 255}));
    EXPECT_FALSE(sameColor(at(112, 140), at(111, 140))) << "halfway line";
}

TEST_F(StadiumViews, IsoProjectionDepthsAndMasts) {
    struct Point {
        float u, v, h, x, y;
    } points[] = {
        {0, 0, 0, 122.323f, 118.8665f},
        {68, 105, 0, 101.677f, 167.1335f},
        {68, 0, 0, 160.267f, 137.8385f},
        {0, 0, 10, 122.323f, 109.8665f},
    };
    for (const Point& p : points) {
        const Vector2 s = stadiumIsoPoint(p.u, p.v, p.h);
        EXPECT_NEAR(s.x, p.x, 1e-3) << p.u << "," << p.v;
        EXPECT_NEAR(s.y, p.y, 1e-3) << p.u << "," << p.v;
    }
    struct Depth {
        int64_t places;
        float metres;
    } depths[] = {{0, 4}, {100, 4}, {400, 4.444f}, {10000, 22.222f}, {18225, 30}, {90000, 30}};
    for (const Depth& d : depths) EXPECT_NEAR(stadiumIsoDepth(d.places), d.metres, 1e-3) << d.places << " places";
    EXPECT_NEAR(stadiumMastHeight(2), 23.4f, 1e-4);
    EXPECT_NEAR(stadiumMastHeight(4), 30.6f, 1e-4);
}

TEST_F(StadiumViews, IsoPitchBrownsBelowHalfQuality) {
    struct Case {
        int quality;
        Color even, odd;
    } cases[] = {
        {0, {88, 89, 44, 255}, {94, 103, 50, 255}},
        {30, {58, 104, 44, 255}, {64, 118, 50, 255}},
        {49, {39, 114, 44, 255}, {45, 128, 50, 255}},
        {50, {38, 114, 44, 255}, {44, 128, 50, 255}},
        {100, {38, 114, 44, 255}, {44, 128, 50, 255}},
    };
    const StadiumInfo base = smallGround();
    for (const Case& c : cases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality));
        StadiumInfo info = base;
        info.turfQuality = (uint8_t)c.quality;
        ClearBackground(BLACK);
        drawStadiumIso(info, SHIRT, -1);
        for (int k = 0; k < 10; ++k) {
            const Vector2 p = stadiumIsoPoint(34, 10.5f * k + 5.25f);
            EXPECT_COLOR(at((int)p.x, (int)p.y), k % 2 ? c.odd : c.even) << "band " << k;
        }
    }
}

TEST_F(StadiumViews, IsoStandsReachTheirDepthAndTheSelectedOneIsGold) {
    // Seats without roof or boxes, so that the plain gold is the sloped face of the
    // selected stand and nothing else; the far stands are checked at every depth.
    struct Case {
        const char* what;
        int places;
        float depth;
    } cases[] = {{"empty", 0, 4}, {"10,000 places", 10000, 22.222f}, {"18,225 places", 18225, 30}};
    for (const Case& c : cases) {
        for (int stand = 0; stand < NUM_STANDS; ++stand) {
            SCOPED_TRACE(std::string(c.what) + ", stand " + std::to_string(stand));
            // The near stands, seen from behind, are slivers along the pitch
            // (under a pixel wide at 4 m).
            const bool near = stand == 1 || stand == 3;
            if (near && c.depth < 5) continue;
            const Stand s{c.places, 0, 1};
            const StadiumInfo info = stadium(s, s, s, s, 0, 85);
            ClearBackground(BLACK);
            drawStadiumIso(info, SHIRT, stand);
            Vector2 q[4];
            isoFace(stand, c.depth, q);
            float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
            for (const Vector2& v : q) {
                x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
            }
            // The two near stands' faces are drawn at 0.8 of their colour.
            // Seen from behind, a near stand's face is a sliver along the
            // pitch that its rows of spectators cover: their lines show it.
            const Rectangle box = colourBox(near ? SELECTED_ROWS : VIEW_SELECTED);
            ASSERT_GT(box.width, 0) << "no gold drawn";
            const float slack = near ? 3.0f : 1.5f;
            EXPECT_NEAR(box.x, x0, slack);
            EXPECT_NEAR(box.y, y0, slack);
            EXPECT_NEAR(box.x + box.width, x1, slack);
            EXPECT_NEAR(box.y + box.height, y1, 3.0f) << "the front corner is a sharp tip";
            if (stand == 1) {
                EXPECT_GT(count(0, 0, 640, 360, SELECTED_NEAR), 0) << "the face at 0.8 of the gold";
            }
        }
    }
}

TEST_F(StadiumViews, IsoNearStandsCoverTheFarOnes) {
    // The south end's roof, 4 m over its 30 m stand, hangs over the near end of
    // the main stand on the canvas; drawn later, it must veil the main stand's
    // gold there.
    const StadiumInfo info = stadium({18000, 0, 1}, {500, 0, 1}, {500, 0, 1}, {18000, 0, 2}, 0, 85);
    drawStadiumIso(info, SHIRT, 0);
    Vector2 mainFace[4];
    isoFace(0, 30, mainFace);
    const Vector2 southRoof[4] = {stadiumIsoPoint(0, 107, 28), stadiumIsoPoint(68, 107, 28),
                                  stadiumIsoPoint(68, 137, 28), stadiumIsoPoint(0, 137, 28)};
    int shared = 0, gold = 0;
    for (int y = STADIUM_PANEL_Y; y < STADIUM_PANEL_Y + STADIUM_PANEL_H; ++y)
        for (int x = STADIUM_PANEL_X; x < STADIUM_PANEL_X + STADIUM_PANEL_W; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            if (!insideQuad(p, mainFace, 1.0f) || !insideQuad(p, southRoof, 1.0f)) continue;
            ++shared;
            gold += sameColor(at(x, y), VIEW_SELECTED);
        }
    ASSERT_GT(shared, 50);
    EXPECT_EQ(gold, 0);
    EXPECT_GT(count(0, 0, 640, 360, VIEW_SELECTED), 500) << "the main stand shows plain gold elsewhere";
    EXPECT_GT(count(0, 0, 640, 360, Color{120, 130, 160, 255}), 0) << "the north end's seats, at full colour";
}

TEST_F(StadiumViews, IsoMastsByLightingLevel) {
    const float feet[4][2] = {{-14, -14}, {82, -14}, {-14, 119}, {82, 119}};
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StadiumInfo info = smallGround();
        info.lightingLevel = (uint8_t)level;
        ClearBackground(BLACK);
        drawStadiumIso(info, SHIRT, -1);
        const Rectangle lamps = colourBox(LAMP);
        if (level == 0) {
            EXPECT_LE(lamps.width, 0) << "no lamp";
            continue;
        }
        for (const auto& f : feet) {
            const Vector2 foot = stadiumIsoPoint(f[0], f[1]);
            const float top = foot.y - stadiumMastHeight(level);
            EXPECT_COLOR(at((int)foot.x, (int)(top - 2)), LAMP) << "lamp over the mast at " << f[0] << "," << f[1];
            EXPECT_FALSE(sameColor(at((int)foot.x, (int)(top - 6)), LAMP)) << "4 px high";
        }
    }
}

TEST_F(StadiumViews, IsoCaptionNamesTheTurfInEveryLanguage) {
    ScratchDir scratch;
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(i18n::text(std::string("Pelouse : ") + turfStateName(30)), "Pitch: worn");
    EXPECT_EQ(i18n::text(std::string("Pelouse : ") + turfStateName(5)), "Pitch: potato field");
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    drawStadiumIso(smallGround(), SHIRT, -1);
    EXPECT_GT(count(16, 200, 120, 212, C_DIM), 10) << "the caption is drawn";
}

TEST_F(StadiumViews, SmallAndBigGroundsInBothViews) {
    struct Case {
        const char* name;
        StadiumInfo info;
        int selected;
    } cases[] = {{"small", smallGround(), 0}, {"big", bigGround(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBackground(BLACK);
        drawStadiumTop(c.info, c.selected);
        save((std::string("stadium_top_") + c.name).c_str());
        EXPECT_GT(count(12, 62, 212, 212, MARK_GOLD), 0);
        ClearBackground(BLACK);
        drawStadiumIso(c.info, SHIRT, c.selected);
        save((std::string("stadium_iso_") + c.name).c_str());
        EXPECT_GT(count(12, 62, 212, 212, hexc(SHIRT)), 5) << "supporters in the club's colour";
        EXPECT_GT(count(12, 62, 212, 212, VIEW_SELECTED) + count(12, 62, 212, 212, SELECTED_NEAR) +
                      count(12, 62, 212, 212, SELECTED_ROWS),
                  50)
            << "the selected stand";
        const int outside = count(0, 0, 640, 62, BLACK) + count(0, 212, 640, 360, BLACK) +
                            count(0, 62, 12, 212, BLACK) + count(212, 62, 640, 212, BLACK);
        EXPECT_EQ(outside, 640 * 360 - 200 * 150) << "nothing drawn outside the panel";
    }
}

}  // namespace
