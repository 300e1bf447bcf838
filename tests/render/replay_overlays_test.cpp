// The replay's overlays: the verdict of the offside freeze frame and its
// lines, the "REPLAY" corner under a broadcaster's tag, the fade back to the
// live match.
#include "overlay_fixture.h"

namespace {

class ReplayOverlaysTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.phase = Match::Replay;
        m.replayCursor = 10;
    }
    // Rows of the canvas's column x that hold any colour but black.
    std::vector<int> inkedRows(int x) const {
        std::vector<int> rows;
        for (int y = 0; y < 360; ++y) {
            const Color c = at(x, y);
            if (c.r || c.g || c.b) rows.push_back(y);
        }
        return rows;
    }
};

TEST_F(ReplayOverlaysTest, OffsideVerdicts) {
    EXPECT_EQ(offsideVerdict(0.004f), "à la limite");
    EXPECT_EQ(offsideVerdict(-0.009f), "à la limite");
    EXPECT_EQ(offsideVerdict(0.37f), "hors-jeu de 0,37 m");
    EXPECT_EQ(offsideVerdict(-0.15f), "en jeu de 0,15 m : l'assistant s'est trompé");
    EXPECT_EQ(offsideVerdict(2.0f), "hors-jeu de 2,00 m");
}

// Lines one unit apart have nothing between them; three apart, a band.
TEST_F(ReplayOverlaysTest, FreezeFrameLinesAndBand) {
    m.offsideReplay = true;
    m.offsideFrame = 10;   // on the freeze frame: steady lines
    m.offsideLineY = 20;   // pitch pixel 160
    m.offsideManY = 20.2f; // 161
    m.offsideReplayMargin = 0.2f;
    hud([&] { drawOffsideFreeze(view(0.0)); });
    EXPECT_EQ(inkedRows(2 * 250), (std::vector<int>{320, 321, 322, 323})) << "two lines, no band";
    EXPECT_GT(unit(250, 160).r, 200) << "the defender's line in red";
    EXPECT_LT(unit(250, 160).g, 80);
    EXPECT_GT(unit(250, 161).g, 180) << "the attacker's in yellow";
    m.offsideManY = 20.6f;  // 163
    hud([&] { drawOffsideFreeze(view(0.0)); });
    EXPECT_EQ(inkedRows(2 * 250).size(), 8u) << "two lines and a band of two units";
    EXPECT_EQ(hudBox(0, 140, 320, 180).y0, 140) << "the caption box";

    m.replayCursor = 5;     // before the freeze: the lines blink
    hud([&] { drawOffsideFreeze(view(0.0)); });
    EXPECT_TRUE(inkedRows(2 * 250).empty());
    hud([&] { drawOffsideFreeze(view(0.3)); });
    EXPECT_EQ(inkedRows(2 * 250).size(), 8u);
}

TEST_F(ReplayOverlaysTest, ReplayIndicatorBelowTheBroadcasterTag) {
    hud([&] { drawReplayIndicator(view(0.5)); });   // int(2 x 0.5) = 1: shown
    EXPECT_EQ(drawnBox(0, 0, 640, 360).y0, 2 * 3);
    hud([&] { drawReplayIndicator(view(1.0)); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "blinking";
    m.setup.televised = true;
    m.setup.channel = "ZTV";
    hud([&] { drawReplayIndicator(view(0.5)); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).y0, 2 * 17);
}

TEST_F(ReplayOverlaysTest, ReturnFade) {
    auto textShown = [&] { return hudNear(100, 80, 220, 100, Color{220, 220, 220, 255}) > 0; };
    m.replayDone = 0.5f;
    hud([&] { drawReturnFade(view()); });
    EXPECT_TRUE(textShown());
    m.replayDone = 0.8f;
    hud([&] { drawReturnFade(view()); });
    EXPECT_FALSE(textShown()) << "the text goes at 0.8 s";
    EXPECT_FALSE(drawnBox(0, 0, 640, 360).empty()) << "the fade stays";
    m.replayDone = 0.5f;
    m.offsideReplay = true;
    hud([&] { drawReturnFade(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "never in an offside review";
}

}  // namespace
