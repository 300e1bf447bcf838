// The frame of the match view: zoom and visible area, the camera kept inside
// the ground, the replay's framing, and the transform left as it was found.
#include "match_view_fixture.h"

namespace {

TEST_F(MatchViewTest, ZoomIsClampedAndSetsTheVisibleArea) {
    struct Case {
        float zoom, shown;
        int w, h;
        float metresW, metresH;
    } cases[] = {
        {0.5f, 1.0f, 320, 180, 64.0f, 36.0f},   // below 1: the widest view
        {1.0f, 1.0f, 320, 180, 64.0f, 36.0f},
        {1.7f, 1.7f, 188, 105, 37.6f, 21.0f},
        {2.5f, 2.5f, 128, 72, 25.6f, 14.4f},
        {3.0f, 2.5f, 128, 72, 25.6f, 14.4f},    // above 2.5: the closest
    };
    for (const Case& c : cases) {
        m.zoom = c.zoom;
        const MatchView v = makeMatchView(m, 0, 0, false);
        EXPECT_FLOAT_EQ(v.viewZoom, c.shown) << c.zoom;
        EXPECT_EQ(v.viewW, c.w) << c.zoom;
        EXPECT_EQ(v.viewH, c.h) << c.zoom;
        EXPECT_NEAR(v.viewW * 0.2f, c.metresW, 1e-4f) << c.zoom;
        EXPECT_NEAR(v.viewH * 0.2f, c.metresH, 1e-4f) << c.zoom;
    }
}

TEST_F(MatchViewTest, CameraStaysInsideTheGround) {
    struct Case {
        V2 focus;
        float zoom;
        int camX, camY;
    } cases[] = {
        {{34, 52.5f}, 1, 70, 233},       // the centre spot in the middle (232.5 rounds up)
        {{-30, -30}, 1, 0, 0},           // past the top-left corner
        {{0, 0}, 2.5f, 0, 24},           // the corner flag, close up
        {{68, 105}, 1, 140, 465},        // the bottom-right corner
        {{120, 150}, 2.5f, 332, 573},    // far past it
        {{68, 0}, 2.5f, 332, 24},
        {{0, 105}, 1, 0, 465},
    };
    for (const Case& c : cases) {
        m.zoom = c.zoom;
        m.camera = c.focus;
        const MatchView v = makeMatchView(m, 0, 0, false);
        EXPECT_EQ(v.camX, c.camX) << c.focus.x << "," << c.focus.y;
        EXPECT_EQ(v.camY, c.camY) << c.focus.x << "," << c.focus.y;
        EXPECT_GE(v.camX, 0);
        EXPECT_LE(v.camX, PITCH_TEX_W - v.viewW);
        EXPECT_GE(v.camY, 0);
        EXPECT_LE(v.camY, PITCH_TEX_H - v.viewH);
    }
}

TEST_F(MatchViewTest, ReplayFramesTheRecordedBallAndAnOffsideReviewTheLine) {
    m.phase = Match::Replay;
    m.replayCursor = 10;
    m.ballSnaps[10] = BallSnap{{40, 30}, 0};
    m.camera = {34, 52.5f};   // the live camera is not used
    m.offsideLineY = 40;

    const MatchView goal = makeMatchView(m, 0, 0, false);
    EXPECT_TRUE(goal.inReplay);
    EXPECT_EQ(goal.camX, 100);   // (40 + 12) * 5 - 160
    EXPECT_EQ(goal.camY, 120);   // (30 + 12) * 5 - 90

    m.offsideReplay = true;      // between the ball and the line, towards the middle of the width
    const MatchView offside = makeMatchView(m, 0, 0, false);
    EXPECT_EQ(offside.camX, 82);    // x = 0.4 * 40 + 20.4 = 36.4
    EXPECT_EQ(offside.camY, 145);   // y = (30 + 40) / 2 = 35
}

TEST_F(MatchViewTest, EveryFrameLeavesTheTransformAsItFoundIt) {
    for (float zoom : {1.0f, 2.0f, 2.5f}) {
        m.zoom = zoom;
        clear();
        renderMatch(m, false);
        // Drawn after the frame, a rectangle lands at its own canvas pixels.
        DrawRectangle(10, 10, 4, 4, Color{255, 0, 255, 255});
        EXPECT_COLOR(at(10, 10), Color{255, 0, 255, 255}) << zoom;
        EXPECT_COLOR(at(13, 13), Color{255, 0, 255, 255}) << zoom;
        EXPECT_FALSE(sameColor(at(14, 14), Color{255, 0, 255, 255})) << zoom;
    }
}

// Also with the camera stopped at the ground's corners, where the view's whole
// pitch pixels meet the texture's edge.
TEST_F(MatchViewTest, TheGroundFillsTheCanvasAtEveryZoom) {
    constexpr Color UNDRAWN{255, 0, 255, 255};   // a colour no ground uses
    for (V2 focus : {V2{34, 52.5f}, V2{100, 200}, V2{-50, -50}, V2{100, -50}, V2{-50, 200}}) {
        for (float zoom : {1.0f, 1.3f, 1.6f, 1.7f, 2.0f, 2.3f, 2.5f}) {
            m.camera = focus;
            m.zoom = zoom;
            ClearBackground(UNDRAWN);
            renderMatch(m, false);
            EXPECT_EQ(count(0, 0, 640, 360, UNDRAWN), 0) << "zoom " << zoom << ", focus " << focus.x << ", " << focus.y;
        }
    }
}

}  // namespace
