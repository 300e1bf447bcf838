/*
 * Drives the vibration unit frame by frame against simulated gamepads and compares two views of
 * it: the level the unit works out (rumbleLevel) and the level last sent to the device (sent).
 * Requests queue pulses on a pad, and rumbleUpdate advances the pad's clock, mixes the pulses and
 * sends when needed. All tests share the global g_rumble, which the fixture resets around each
 * one. Times are counted in frames of 1/60 s, so the expected levels follow from the frame number.
 */
#include <cmath>
#include <string>

#include "platform/rumble.h"
#include "platform_fixture.h"

namespace {

constexpr float DT = 1.0f / 60;

// A headless window with gamepads 0 and 1 connected and the vibration unit as
// at start-up, at full strength.
class Rumble : public HeadlessWindow {
protected:
    // The base class opens the window first. Strength is written straight into the fresh state, so
    // no call to rumbleSetStrength has run before a test begins.
    void SetUp() override {
        HeadlessWindow::SetUp();
        headlessGamepadConnect(0, "Pad");
        headlessGamepadConnect(1, "Pad");
        headlessPollInput();
        g_rumble = RumbleState{};
        g_rumble.strength = 1;
    }
    void TearDown() override {
        g_rumble = RumbleState{};
        HeadlessWindow::TearDown();
    }
    // One frame: time moves, then the unit updates.
    void frame() {
        // Device time moves first, so a send made by the update still has its whole 1 s left. A
        // running vibration last sent a frame earlier has about 1 - 1/60 = 0.983 s left, under the
        // limit in sentNow.
        headlessStepTime(DT);
        rumbleUpdate(DT);
    }
    // Whether the last frame sent a running vibration to the pad: a send runs
    // 1 s from now. (A stop is seen in the levels sent.)
    bool sentNow(int pad) { return headlessGamepadVibrationLeft(pad) > 0.9999f; }
    // The defaults lie outside the range of real levels, so a value left unwritten cannot pass for
    // a stop.
    struct Levels {
        float low = -1, high = -1;
    };
    Levels sent(int pad) {
        Levels v;
        headlessGamepadVibration(pad, &v.low, &v.high, nullptr);
        return v;
    }
};

}  // namespace

// Before the first update nothing has been sent; afterwards both pads hold an explicit zero,
// though no pulse was requested.
TEST_F(Rumble, FirstUpdateStopsEveryConnectedPad) {
    EXPECT_FALSE(headlessGamepadVibration(0, nullptr, nullptr, nullptr));
    frame();
    for (int pad : {0, 1}) {
        ASSERT_TRUE(headlessGamepadVibration(pad, nullptr, nullptr, nullptr)) << pad;
        EXPECT_EQ(sent(pad).low, 0.0f);
        EXPECT_EQ(sent(pad).high, 0.0f);
    }
    // Stopped and idle: nothing more is sent and the clocks stand still.
    headlessStepTime(2.0);
    frame();
    EXPECT_EQ(headlessGamepadVibrationLeft(0), 0.0f);
    EXPECT_EQ(g_rumble.pad[0].clock, 0.0f);
}

TEST_F(Rumble, PostAndBarPatternToItsStop) {
    frame();  // the start-up stop
    rumblePlay(0, 4);
    frame();
    ASSERT_TRUE(sentNow(0));
    EXPECT_FLOAT_EQ(sent(0).low, 0.4f);
    EXPECT_FLOAT_EQ(sent(0).high, 1.0f);
    int sends = 0;
    float lastHigh = 1.0f;
    // Frame 1 has already run. At 60 frames a second 0.08 s falls between frames 4 and 5, and 0.43
    // s between 25 and 26: frames 2 to 4 hold, 5 to 25 decay and 26 to 40 are stopped.
    for (int f = 2; f <= 40; ++f) {
        frame();
        const float t = f * DT;
        if (t <= 0.08f) {
            EXPECT_FALSE(sentNow(0)) << f;  // the first pulse holds its level
            continue;
        }
        // The second pulse alone, on the high motor, decaying.
        float expectHigh = t - 0.08f <= 0.35f ? 0.45f * std::exp(-7 * (t - 0.08f)) : 0.0f;
        EXPECT_NEAR(rumbleLevel(0, 1), expectHigh, 1e-4) << f;
        EXPECT_EQ(rumbleLevel(0, 0), 0.0f) << f;
        if (t > 0.43f) {  // stopped at 0.43 s
            EXPECT_EQ(sent(0).low, 0.0f) << f;
            EXPECT_EQ(sent(0).high, 0.0f) << f;
            EXPECT_EQ(g_rumble.pad[0].clock, 0.0f);
            EXPECT_TRUE(g_rumble.pad[0].pulses.empty());
        } else if (sentNow(0)) {
            // Each frame multiplies the level by exp(-7/60), about 0.89. Above roughly 0.18 that
            // drop exceeds 0.02 and calls for a send; below it, several frames may pass between
            // sends.
            ++sends;
            lastHigh = sent(0).high;
            EXPECT_EQ(sent(0).low, 0.0f);
            EXPECT_EQ(lastHigh, rumbleLevel(0, 1));
        } else {
            EXPECT_LE(std::fabs(rumbleLevel(0, 1) - lastHigh), 0.02f) << f;  // small drifts wait
        }
    }
    EXPECT_GT(sends, 3);
    // Pad 1 may have been sent the start-up stop, but nothing above zero from pad 0's pattern.
    EXPECT_FALSE(headlessGamepadVibration(1, nullptr, nullptr, nullptr) && sent(1).high > 0);
}

TEST_F(Rumble, StrengthScalesAndRequestsMixByMaximum) {
    g_rumble.strength = 0.45f;
    rumblePlay(0, 0);
    frame();
    // At full strength pattern 0 gives 0.05 and 0.35; times 0.45 that is 0.0225 and 0.1575.
    EXPECT_FLOAT_EQ(rumbleLevel(0, 0), 0.0225f);
    EXPECT_FLOAT_EQ(rumbleLevel(0, 1), 0.1575f);
    EXPECT_FLOAT_EQ(sent(0).low, 0.0225f);
    EXPECT_FLOAT_EQ(sent(0).high, 0.1575f);

    // Twice on pad 0, once on pad 1, in the same frame: the same levels.
    g_rumble = RumbleState{};
    g_rumble.strength = 1;
    rumblePlay(0, 1);
    rumblePlay(0, 1);
    rumblePlay(1, 1);
    for (int f = 0; f < 12; ++f) {
        frame();
        if (f == 0) {
            // One request gives 0.55 * exp(-0.1), about 0.498, after a frame. Adding the two
            // requests would give about 0.995 instead.
            EXPECT_NEAR(rumbleLevel(0, 0), 0.55f * std::exp(-6 * DT), 1e-5);
        }
        EXPECT_EQ(rumbleLevel(0, 0), rumbleLevel(1, 0)) << f;
        EXPECT_EQ(rumbleLevel(0, 1), rumbleLevel(1, 1)) << f;
    }
}

TEST_F(Rumble, StrengthZeroQueuesNothingAndStopsAtOnce) {
    rumbleSetStrength(0);
    rumblePlay(0, 5);
    EXPECT_TRUE(g_rumble.pad[0].pulses.empty());

    rumbleSetStrength(1);
    // Pattern 12 fades slowly, so its low motor is still running after the ten frames below.
    rumblePlay(0, 12);
    rumblePlay(1, 5);
    for (int f = 0; f < 10; ++f) frame();
    ASSERT_GT(sent(0).low, 0.0f);
    rumbleSetStrength(0);  // in the middle of the patterns
    // No frame runs between the call and these checks, so rumbleSetStrength must send the zeros
    // itself.
    for (int pad : {0, 1}) {
        EXPECT_EQ(sent(pad).low, 0.0f);
        EXPECT_EQ(sent(pad).high, 0.0f);
        EXPECT_TRUE(g_rumble.pad[pad].pulses.empty());
        EXPECT_EQ(rumbleLevel(pad, 0), 0.0f);
    }
    EXPECT_EQ(g_rumble.strength, 0.0f);
    // Values outside 0 to 1 are clamped to the nearer end.
    rumbleSetStrength(7);
    EXPECT_EQ(g_rumble.strength, 1.0f);
    rumbleSetStrength(-1);
    EXPECT_EQ(g_rumble.strength, 0.0f);
}

TEST_F(Rumble, PadsAndPatternsOutOfRange) {
    // Strength is 1 here, so it is the pad number alone that keeps these requests from being
    // queued.
    rumblePlay(4, 0);
    rumblePlay(-1, 0);
    rumbleStart(4, 1, 1);
    rumbleStart(-1, 1, 1);
    for (const RumblePad& p : g_rumble.pad) EXPECT_TRUE(p.pulses.empty());
    EXPECT_EQ(rumbleLevel(4, 0), 0.0f);
    EXPECT_EQ(rumbleLevel(-1, 1), 0.0f);

    EXPECT_STREQ(rumbleName(0), "Passe");
    EXPECT_STREQ(rumbleName(10), "Battements de cœur (penalty)");
    EXPECT_STREQ(rumbleName(13), "Essai");
    // An unknown number gives an empty string, not null, although rumblePlay still plays a pulse
    // for it.
    EXPECT_STREQ(rumbleName(14), "");
    EXPECT_STREQ(rumbleName(-1), "");

    // Any number outside 0..12 plays the test pulse.
    for (int pattern : {13, 14, 99, -3}) {
        // Starts afresh for each number, so that a pulse from the previous round cannot supply the
        // expected level.
        g_rumble = RumbleState{};
        g_rumble.strength = 1;
        rumblePlay(0, pattern);
        frame();
        EXPECT_FLOAT_EQ(rumbleLevel(0, 0), 0.6f) << pattern;
        EXPECT_FLOAT_EQ(rumbleLevel(0, 1), 0.6f) << pattern;
    }
}

TEST_F(Rumble, LaterRequestsStartAtThePadClock) {
    rumblePlay(0, 12);
    // 30 frames of 1/60 s bring the pad clock to 0.5 s, which the next request must take as its
    // start.
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_NEAR(g_rumble.pad[0].clock, 0.5f, 1e-4);
    rumblePlay(0, 0);
    ASSERT_EQ(g_rumble.pad[0].pulses.size(), 2u);
    EXPECT_NEAR(g_rumble.pad[0].pulses[1].start, 0.5f, 1e-4);
    frame();
    EXPECT_FLOAT_EQ(rumbleLevel(0, 1), 0.35f);  // the pass's high motor over the crowd's 0.1
    // The maximum is taken for each motor apart: the crowd's low level, about 0.165 after 31
    // frames, still beats the pass's 0.05.
    EXPECT_NEAR(rumbleLevel(0, 0), 0.25f * std::exp(-0.8f * (31 * DT)), 1e-4);
}

TEST_F(Rumble, HeldLevelKeepsRunningOnTheDevice) {
    frame();
    rumbleStart(0, 0.5f, 2.0f);
    frame();
    EXPECT_FLOAT_EQ(sent(0).low, 0.5f);
    // The high motor runs at three quarters of the level asked for: 0.5 * 0.75 = 0.375.
    EXPECT_FLOAT_EQ(sent(0).high, 0.375f);
    int frames = 1;
    // A send lasts 1 s and this level never drifts, so the unit must renew it by time for the 2 s
    // pulse not to break off halfway.
    for (; frames * DT < 1.95f; ++frames) {
        frame();
        ASSERT_GT(headlessGamepadVibrationLeft(0), 0.0f) << frames;
    }
    for (; frames * DT < 2.1f; ++frames) frame();
    EXPECT_EQ(sent(0).low, 0.0f);
    EXPECT_EQ(headlessGamepadVibrationLeft(0), 0.0f);
}

TEST_F(Rumble, StopAllSendsZerosAndEmptiesEveryPad) {
    rumblePlay(0, 9);
    rumblePlay(1, 6);
    frame();
    frame();
    // Like strength zero, this sends the stops at once without waiting for an update, but it
    // leaves the strength alone, so the request below plays at full level.
    rumbleStopAll();
    for (int pad : {0, 1}) {
        EXPECT_TRUE(g_rumble.pad[pad].pulses.empty());
        EXPECT_EQ(sent(pad).low, 0.0f);
        EXPECT_EQ(sent(pad).high, 0.0f);
    }
    EXPECT_EQ(g_rumble.strength, 1.0f);
    rumblePlay(0, 0);
    frame();
    EXPECT_FLOAT_EQ(sent(0).high, 0.35f);
}
