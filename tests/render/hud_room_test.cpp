// The rows a screen keeps at the bottom of the match view for a panel of its
// own (the controls hint): the commentary box and the message banner keep
// out of them, and the banner keeps clear of the commentary box.
#include "overlay_fixture.h"
#include "render/hud_room.h"

namespace {

class HudRoom : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.refPos = V2{-8, -8};   // the referee out of every band
        m.refCardTime = 0;
        m.cardSlot = -1;
        m.ballPos = V2{60, 60};  // the ball away from the commentary's places
    }
    void TearDown() override {
        keepHudBottom(HUD_ROWS);
        OverlayTest::TearDown();
    }
    void commentary(const std::string& line) {
        m.setup.commentary = true;
        m.commentary = line;
        m.commentaryTime = 3;
    }
    void banner(const std::string& title, const std::string& sub) {
        m.bannerTitle = title;
        m.bannerSub = sub;
        m.bannerKind = 0;
        m.bannerTime = 2;
        g_bannerOpening.lastMsg = title;
        g_bannerOpening.openT = 1;
    }
};

// The commentary box leaves its bottom place for the top edge when that
// place reaches into the kept rows, whatever its number of lines.
TEST_F(HudRoom, TheCommentaryGoesUnderTheScoreboardWhenTheBottomIsKept) {
    struct Case {
        int kept, lines, top;
    } cases[] = {
        {HUD_ROWS, 1, 149}, {HUD_ROWS, 2, 138}, {162, 2, 138},  // the box's last row is 161
        {161, 2, COMMENTARY_TOP_EDGE}, {146, 1, COMMENTARY_TOP_EDGE}, {140, 2, COMMENTARY_TOP_EDGE},
    };
    for (const Case& c : cases) {
        keepHudBottom(c.kept);
        EXPECT_EQ(commentaryTop(view(), 120, c.lines), c.top) << "kept from " << c.kept << ", " << c.lines << " lines";
    }
    keepHudBottom(-5);
    EXPECT_EQ(keptHudBottom(), 0);
    keepHudBottom(500);
    EXPECT_EQ(keptHudBottom(), HUD_ROWS);
}

// The banner's bands, in their order, skip those reaching into the kept rows
// and those over the commentary box; with every band out, the first one
// left; with none left, the top.
TEST_F(HudRoom, TheBannerSkipsTheKeptRowsAndTheCommentary) {
    struct Case {
        int kept;
        bool refInTopBand;
        const char* commentary;   // null: none
        int oneLine, twoLines;
    } cases[] = {
        {HUD_ROWS, true, nullptr, 140, 128},
        {140, true, nullptr, 81, 75},           // the lower band is kept
        {HUD_ROWS, false, "Corner pour Alpha", 40, 40},
        // One line under the scoreboard (the bottom kept) ends above the top band ...
        {140, false, "Corner pour Alpha", 40, 40},
        // ... two lines reach into it.
        {140, false, "Bonsoir à tous et bienvenue au Stade de France pour France - Argentine !", 81, 75},
        // The commentary at the bottom covers the lower band.
        {HUD_ROWS, true, "Corner pour Alpha", 81, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kept) + (c.refInTopBand ? " referee on top " : " ") +
                     (c.commentary ? c.commentary : "-"));
        keepHudBottom(c.kept);
        m.refPos = c.refInTopBand ? V2{20, -2} : V2{-8, -8};   // screen (160, 50)
        m.commentaryTime = 0;
        if (c.commentary) commentary(c.commentary);
        EXPECT_EQ(bannerPlace(view(), 120, 18), c.oneLine);
        EXPECT_EQ(bannerPlace(view(), 120, 30), c.twoLines);
    }
}

// Drawn together at kick-off with the bottom kept: nothing of the commentary
// or the banner in the kept rows, and the banner clear of the commentary.
TEST_F(HudRoom, NothingIsDrawnInTheKeptRows) {
    keepHudBottom(140);
    commentary("Bonsoir à tous et bienvenue au Stade de France pour France - Argentine !");
    banner("France - Argentine", "Stade de France");
    hud([&] { drawCommentaryBox(view()); });
    const Box box = hudBox(0, 0, 320, 180);
    ASSERT_FALSE(box.empty());
    EXPECT_LT(box.y1, 140);
    hud([&] { drawMessageBanner(view()); });
    const Box bannerBox = hudBox(0, 0, 320, 180);
    ASSERT_FALSE(bannerBox.empty());
    EXPECT_LT(bannerBox.y1, 140);
    EXPECT_GT(bannerBox.y0, box.y1) << "the banner below the commentary";
    hud([&] {
        drawCommentaryBox(view());
        drawMessageBanner(view());
    });
    EXPECT_TRUE(hudBox(0, 140, 320, 180).empty());
}

}  // namespace
