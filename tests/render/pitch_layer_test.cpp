// The depth-sorted pitch layer: which figures it collects, their order, the
// ball and its shadow, the goals, and the caption clearance test.
#include <algorithm>

#include "match_view_fixture.h"

namespace {

class PitchLayerTest : public MatchViewTest {
protected:
    // The ball alone at the centre spot, at a height, seen with the camera at
    // the texture's corner (the ball at canvas pixel (230, 323) on the ground).
    void ballAt(float h) {
        emptyPitch();
        m.ballPos = CENTRE_SPOT;
        m.ballZ = h;
        m.ballVel = {};
        m.ballOwner = -1;
        m.ballInNet = false;
        m.refHasBall = false;
        m.ceremonyBall = 0;
    }
    Box ballBox() const { return drawnBox(200, 250, 260, 340); }
};

// ---------------------------------------------------------------------------
// The ball
// ---------------------------------------------------------------------------

TEST_F(PitchLayerTest, BallDiscBySize) {
    struct Case {
        float h;
        int size;
        int top;   // first row: 323 - trunc(3.75 h) - 1 - half
    } cases[] = {{0, 5, 320}, {2.2f, 5, 312}, {2.3f, 7, 311}, {6, 7, 297}};
    for (const Case& c : cases) {
        ballAt(c.h);
        clear();
        drawBall(cornerView());
        const Box b = ballBox();
        EXPECT_EQ(b.w(), c.size) << c.h;
        EXPECT_EQ(b.h(), c.size) << c.h;
        EXPECT_EQ(b.y0, c.top) << c.h;
        EXPECT_EQ(b.x0, 230 - c.size / 2) << c.h;
    }
}

TEST_F(PitchLayerTest, BallShadowSlidesAndFadesAsItRises) {
    struct Case {
        float h;
        int x;
        float rx, ry;
        int alpha;
    } cases[] = {
        {0, 230, 2.6f, 1.4f, 100},
        {2.3f, 233, 2.324f, 1.262f, 86},
        {20, 260, 1.6f, 0.9f, 50},   // high up: the smallest, faintest shadow
    };
    for (const Case& c : cases) {
        ballAt(c.h);
        const BallShadow s = ballShadowOf(cornerView());
        EXPECT_EQ(s.x, c.x) << c.h;
        EXPECT_EQ(s.y, 324) << c.h;
        EXPECT_NEAR(s.rx, c.rx, 1e-4f) << c.h;
        EXPECT_NEAR(s.ry, c.ry, 1e-4f) << c.h;
        EXPECT_EQ(s.alpha, c.alpha) << c.h;
    }
}

TEST_F(PitchLayerTest, NoBallOrShadowWhileTheRefereeCarriesIt) {
    ClearBackground(Color{40, 140, 40, 255});   // a pitch for the shadow to darken
    ballAt(0);
    for (int how = 0; how < 2; ++how) {
        m.refHasBall = how == 0;
        m.ceremonyBall = how == 1 ? 2 : 0;
        ClearBackground(Color{40, 140, 40, 255});
        const MatchView v = cornerView();
        drawBallShadow(v);
        drawBall(v);
        EXPECT_EQ(count(200, 290, 260, 340, Color{40, 140, 40, 255}), 60 * 50) << how;
    }
    // In a replay the recorded ball is drawn whatever the referee does now.
    m.phase = Match::Replay;
    m.ballSnaps[wrapIndex(m.replayCursor, REPLAY_FRAMES)] = BallSnap{CENTRE_SPOT, 0};
    ClearBackground(Color{40, 140, 40, 255});
    drawBall(cornerView());
    EXPECT_LT(count(200, 290, 260, 340, Color{40, 140, 40, 255}), 60 * 50);
}

TEST_F(PitchLayerTest, BallColoursAndTheKeepersHeldBall) {
    ballAt(0);
    m.setup.weather = 5;   // snow: an orange ball
    drawBall(cornerView());
    EXPECT_GT(count(220, 310, 240, 330, Color{255, 140, 30, 255}), 0);
    EXPECT_EQ(count(220, 310, 240, 330, Color{246, 246, 250, 255}), 0);
    for (int weather : {0, 2, 3, 4}) {
        m.setup.weather = weather;
        clear();
        drawBall(cornerView());
        EXPECT_GT(count(220, 310, 240, 330, Color{246, 246, 250, 255}), 0) << weather;
        EXPECT_GT(count(220, 310, 240, 330, Color{34, 36, 44, 255}), 0) << weather;   // a dark panel
    }
    // Held by a keeper in his holding pose: 6 pixels higher, and no trail.
    m.setup.weather = 2;
    clear();
    drawBall(cornerView());
    const int ground = ballBox().y0;
    m.ballOwner = 0;
    m.players[0].action = 4;
    m.ballVel = {25, 0};
    clear();
    drawBall(cornerView());
    EXPECT_EQ(ballBox().y0, ground - 6);
    EXPECT_EQ(ballBox().w(), 5);
}

TEST_F(PitchLayerTest, FastFreeBallLeavesATrail) {
    ballAt(0);
    m.ballVel = {25, 0};   // to the right: the trail is on the left
    drawBall(cornerView());
    EXPECT_TRUE(anyDrawn(210, 310, 227, 330));
    m.ballVel = {16, 0};   // not fast enough
    clear();
    drawBall(cornerView());
    EXPECT_FALSE(anyDrawn(210, 310, 227, 330));
}

TEST_F(PitchLayerTest, NetShakesAroundTheBallAfterAGoal) {
    ballAt(0);
    m.ballInNet = true;
    drawBall(cornerView());
    const Box b = ballBox();
    EXPECT_EQ(b.x0, 224);   // X - 6 .. X + 6
    EXPECT_EQ(b.x1, 236);
}

// ---------------------------------------------------------------------------
// Collection and order
// ---------------------------------------------------------------------------

TEST_F(PitchLayerTest, BenchRule) {
    struct Case {
        const char* what;
        bool ceremony;
        int ceremonyState, phase, period;
        bool over, trophy;
        bool holds;
    } cases[] = {
        {"open play", false, 0, Match::Play, 0, false, false, false},
        {"walk-out before the first step", true, -1, Match::PreMatch, 0, false, false, true},
        {"official photo", true, 0, Match::PreMatch, 0, false, false, false},
        {"back from the tunnel", false, 0, Match::TunnelReturn, 1, false, false, true},
        {"half time", false, 0, Match::Break, 0, false, false, true},
        {"before extra time", false, 0, Match::Break, 1, false, false, false},
        {"after the match", false, 0, Match::Finished, 1, true, false, true},
        {"trophy presentation", false, 0, Match::Finished, 1, true, true, false},
    };
    for (const Case& c : cases) {
        m.ceremony = c.ceremony;
        m.ceremonyState = c.ceremonyState;
        m.phase = c.phase;
        m.period = c.period;
        m.over = c.over;
        m.trophy = c.trophy;
        EXPECT_EQ(benchRule(m), c.holds) << c.what;
    }
}

TEST_F(PitchLayerTest, CollectsEveryFigureOnceAndSortsByDepth) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        m.players[i].onPitch = true;
        m.players[i].pos = {10.0f + i, 100.0f - 4 * i};
    }
    m.players[4].onPitch = false;                 // not on the pitch
    m.players[6].pos = {-2, 50};                  // on the bench side, left out at half time only
    m.setup.goalLineOfficials = true;
    m.presidentVisible = true;
    m.presidentPos = {30, 60};
    m.medicPatient = 3;
    m.medicPos[0] = {20, 20};
    m.medicPos[1] = {21, 21};
    DrawItem items[MAX_DRAW_ITEMS];
    int n = collectDrawItems(cornerView(), items);
    EXPECT_EQ(n, 21 + 1 + 1 + 4 + 1 + 2);
    auto has = [&](int kind, int index) {
        return std::any_of(items, items + n, [&](const DrawItem& d) { return d.kind == kind && d.index == index; });
    };
    EXPECT_FALSE(has(0, 4));
    EXPECT_TRUE(has(0, 6));
    EXPECT_TRUE(has(4, 3));
    sortDrawItems(items, n);
    for (int k = 1; k < n; ++k) EXPECT_LE(items[k - 1].depth, items[k].depth);

    m.phase = Match::Break;   // half time: the bench side is left out, with a referee standing there
    m.period = 0;
    m.refPos = {-2, 52};
    n = collectDrawItems(cornerView(), items);
    EXPECT_FALSE(std::any_of(items, items + n, [](const DrawItem& d) { return d.kind == 0 && d.index == 6; }));
    EXPECT_FALSE(std::any_of(items, items + n, [](const DrawItem& d) { return d.kind == 2; }));

    m.setup.drill = 2;        // a drill has no referee and no assistants
    m.phase = Match::Play;
    m.refPos = {30, 30};
    n = collectDrawItems(cornerView(), items);
    EXPECT_FALSE(std::any_of(items, items + n, [](const DrawItem& d) { return d.kind == 2 || d.kind == 4; }));
}

TEST_F(PitchLayerTest, ReplayDrawsTheRecordedFigures) {
    m.phase = Match::Replay;
    m.replayCursor = 7;
    Snap* frame = &m.snaps[7 * NUM_SLOTS];
    for (int i = 0; i < NUM_SLOTS; ++i) {
        frame[i].pos = {30, 40.0f + i};
        frame[i].pose = 0;
    }
    frame[5].pose = 7;   // not on the pitch in that frame
    m.presidentVisible = true;
    m.medicPatient = 2;
    DrawItem items[MAX_DRAW_ITEMS];
    const int n = collectDrawItems(cornerView(), items);
    int players = 0, referees = 0, officials = 0, others = 0;
    for (int k = 0; k < n; ++k) {
        const DrawItem& d = items[k];
        if (d.kind == 0) {
            ++players;
            EXPECT_NE(d.index, 5);
            EXPECT_FLOAT_EQ(d.depth, 40.0f + d.index);
        }
        referees += d.kind == 2;
        officials += d.kind == 4;
        others += d.kind >= 5;
    }
    EXPECT_EQ(players, 21);
    EXPECT_EQ(referees, 0);    // the referee is not in the replay
    EXPECT_EQ(officials, 2);   // the assistants are
    EXPECT_EQ(others, 0);
}

// ---------------------------------------------------------------------------
// Goals
// ---------------------------------------------------------------------------

TEST_F(PitchLayerTest, GoalsWithTheCameraAtTheCorner) {
    const Color white{250, 250, 250, 255};
    drawGoal(0, true, 0, 0);
    for (int x : {210, 211, 247, 248})   // the posts: 2 by 10 at x 210 and 247, from y 50
        for (int y = 50; y < 60; ++y) EXPECT_COLOR(at(x, y), white) << x << "," << y;
    EXPECT_TRUE(sameColor(at(210, 60), BG));
    EXPECT_FALSE(sameColor(at(212, 55), white));
    for (int x = 210; x <= 247; ++x) EXPECT_COLOR(at(x, 49), white) << x;   // the crossbar
    for (int y = 40; y < 49; ++y)   // the net's rows behind it: 44, 46, 48 (and 50 under the bar)
        EXPECT_EQ(!sameColor(at(222, y), BG), y == 44 || y == 46 || y == 48) << "top net row " << y;
    for (int y = 40; y < 49; ++y)   // a vertical of the net, from 44
        EXPECT_EQ(!sameColor(at(213, y), BG), y >= 44) << "top net vertical " << y;

    // The bottom goal (rows 575 to 589) seen 300 pixels higher.
    clear();
    drawGoal(105, false, 0, 300);
    for (int row = 576; row < 595; ++row) {
        const bool netRow = row <= 587 && row % 2 == 1;   // 575 is under the crossbar
        EXPECT_EQ(!sameColor(at(222, row - 300), BG), netRow) << "bottom net row " << row;
        EXPECT_EQ(!sameColor(at(213, row - 300), BG), row <= 589) << "bottom net vertical " << row;
    }
    for (int x : {210, 247})
        for (int row = 575; row < 585; ++row) EXPECT_COLOR(at(x, row - 300), white) << x << "," << row;
}

// ---------------------------------------------------------------------------
// Caption clearance
// ---------------------------------------------------------------------------

TEST_F(PitchLayerTest, CaptionBandAvoidsTheRefereeAndThePlayerConcerned) {
    // With the camera at the corner, a figure at pitch pixel (px, py) is at
    // screen (px, py): put them by metres.
    auto metresAt = [](int sx, int sy) { return V2{sx / 5.0f - 12, sy / 5.0f - 12}; };
    struct Case {
        const char* what;
        V2 referee;
        int cardSlot, pendingSlot;
        float cardTime;
        V2 player;
        bool onPitch;
        int top, w, h;
        bool blocked;
    } cases[] = {
        {"referee under the band", metresAt(160, 50), -1, -1, 0, {}, true, 40, 100, 20, true},
        {"referee left of it", metresAt(100, 50), -1, -1, 0, {}, true, 40, 100, 20, false},
        {"referee just inside its left edge", metresAt(103, 50), -1, -1, 0, {}, true, 40, 100, 20, true},
        {"referee below its margin", metresAt(160, 82), -1, -1, 0, {}, true, 40, 100, 20, false},
        {"referee just above its margin", metresAt(160, 33), -1, -1, 0, {}, true, 40, 100, 20, true},
        {"carded player under it", metresAt(300, 300), 3, -1, 1.0f, metresAt(170, 45), true, 40, 100, 20, true},
        {"card over: the pending player", metresAt(300, 300), 3, 4, 0, metresAt(170, 45), true, 40, 100, 20, false},
        {"pending player under it", metresAt(300, 300), -1, 3, 0, metresAt(170, 45), true, 40, 100, 20, true},
        {"player off the pitch", metresAt(300, 300), 3, -1, 1.0f, metresAt(170, 45), false, 40, 100, 20, false},
        {"no player concerned", metresAt(300, 300), -1, -1, 0, metresAt(170, 45), true, 40, 100, 20, false},
    };
    for (const Case& c : cases) {
        m.refPos = c.referee;
        m.refCardSlot = c.cardSlot;
        m.refCardTime = c.cardTime;
        m.cardSlot = c.pendingSlot;
        m.players[3].pos = c.player;
        m.players[3].onPitch = c.onPitch;
        m.players[4].pos = metresAt(600, 600);
        EXPECT_EQ(captionBlocked(cornerView(), c.top, c.w, c.h), c.blocked) << c.what;
    }
}

}  // namespace
