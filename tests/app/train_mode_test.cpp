// The training centre by injected input: the series box's markers and its
// blinking "RECORD !", the device row wrapping over the available devices,
// leaving without a team, and the drill start through the new-match step
// (build/test-output/train_mode.png).
#include <gtest/gtest.h>

#include "app/matchday/launch.h"
#include "app/matchday/train_mode.h"
#include "app/matchday/train_records.h"
#include "match/match.h"
#include "tests/app/matchday_fixture.h"

namespace {

class TrainModeTest : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        trainRecordsReset();
        g_trainBestLoaded = true;  // no record file is read from the scratch directory's parent
        g_trainTeam = club("Olympique de Marseille");
        g_trainCtl = -1;
        g_tmLW = ListW{};
        g_screen = SCR_TRAIN_MODE;
    }
    void TearDown() override {
        trainRecordsReset();
        g_trainTeam = -1;
        g_trainCtl = -1;
        MatchdayTest::TearDown();
    }
    // Pixels of the "RECORD !" colour where it is drawn.
    int recordPixels() const { return count(554, 44, 630, 58, Color{110, 230, 120, 255}); }
    // The most "RECORD !" pixels seen over a second of frames (it blinks).
    int recordSeen(int score, int best) {
        g_trainLastDrill = 2;
        g_trainLastScore = score;
        g_trainLastT = 0;
        g_trainBest[2] = best;
        int most = 0;
        for (int i = 0; i < 60; ++i) {
            frame();
            most = std::max(most, recordPixels());
        }
        return most;
    }
};

TEST_F(TrainModeTest, Markers) {
    const int expected[] = {3, 3, 2, 2, 1, 1, 0};
    for (int score = 10; score >= 4; --score) EXPECT_EQ(trainMarkers(score), expected[10 - score]) << score;
}

TEST_F(TrainModeTest, RecordBlinks) {
    ASSERT_GE(g_trainTeam, 0);
    EXPECT_GT(recordSeen(7, 7), 0) << "an equalled record shows";
    save("train_mode");
    EXPECT_EQ(recordSeen(0, 0), 0) << "a series of 0 never shows it";
    EXPECT_EQ(recordSeen(6, 8), 0) << "below the record";
    // Blinking: off in the first third of a second, on in the second.
    g_trainLastScore = 7;
    g_trainBest[2] = 7;
    g_trainLastT = 0;
    frame();
    EXPECT_EQ(recordPixels(), 0);
    g_trainLastT = 0.4f;
    frame();
    EXPECT_GT(recordPixels(), 0);
}

TEST_F(TrainModeTest, DeviceRowWraps) {
    frame();
    EXPECT_EQ(g_trainCtl, 0) << "no gamepad: the first keyboard layout";
    g_tmLW.sel = 7;
    tap(KEY_LEFT);
    EXPECT_EQ(g_trainCtl, 1) << "left on device 0 wraps to the last available";
    tap(KEY_RIGHT);
    EXPECT_EQ(g_trainCtl, 0) << "right on the last wraps to device 0";
    tap(KEY_ENTER);
    EXPECT_EQ(g_trainCtl, 1) << "activation moves forward";

    headlessGamepadConnect(0, "Test pad");
    g_trainCtl = 0;
    frame();
    tap(KEY_LEFT);
    EXPECT_EQ(g_trainCtl, 2) << "gamepad 0 is the last available device";
    tap(KEY_RIGHT);
    EXPECT_EQ(g_trainCtl, 0);
    g_trainCtl = 5;  // unplugged
    frame();
    EXPECT_EQ(g_trainCtl, 2) << "an unavailable device falls back to gamepad 0";
}

TEST_F(TrainModeTest, DrillStart) {
    frame();
    const uint32_t serial = g_matchSerial;
    tap(KEY_DOWN);  // drill 2
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MATCH);
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_matchSerial, serial + 1) << "a drill start renews the match serial";
    EXPECT_EQ(g_match->setup.drill, 2);
    EXPECT_EQ(g_match->setup.home, g_trainTeam);
    EXPECT_EQ(g_match->setup.control[0], 0);
    EXPECT_EQ(g_match->setup.control[2], -1);
    EXPECT_EQ(g_trainLastScore, -1);
    EXPECT_EQ(g_mctx.returnScreen, SCR_MAIN);

    // Without a team the centre returns to the main menu at once.
    g_trainTeam = -1;
    g_screen = SCR_TRAIN_MODE;
    frame();
    EXPECT_EQ(g_screen, SCR_MAIN);
}

TEST_F(TrainModeTest, BackAndTeamRow) {
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
    g_screen = SCR_TRAIN_MODE;
    g_tmLW = ListW{};
    g_tmLW.sel = 8;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_PICK);
}

}  // namespace
