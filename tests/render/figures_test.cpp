// The player figures: which way they face, the poses of ceremonies and
// celebrations, the dust of sprinters, and the markers live and in a replay.
#include <cmath>

#include "match_view_fixture.h"

namespace {

class FiguresTest : public MatchViewTest {
protected:
    static constexpr int SLOT = 3;   // a home outfield player

    // Only that player on the pitch, standing at the centre spot (canvas
    // (230, 323) with the camera at the corner), facing down the pitch.
    MPlayer& alone() {
        emptyPitch();
        MPlayer& p = m.players[SLOT];
        p.onPitch = true;
        p.pos = CENTRE_SPOT;
        p.vel = {};
        p.z = 0;
        p.facing = {0, 1};
        p.action = 0;
        p.distanceRun = 0;
        p.controller = -1;
        p.injured = false;
        p.anger = 0;
        p.energy = 1;
        p.sprintReserve = 1;
        p.kickCharging = false;
        m.captain[0] = -1;
        m.ballOwner = -1;
        return p;
    }
    // A replay whose current frame holds the player at the centre spot, facing
    // down the pitch, in a pose.
    void replayAtCentre(int pose) {
        m.phase = Match::Replay;
        Snap& s = m.snaps[(size_t)wrapIndex(m.replayCursor, REPLAY_FRAMES) * NUM_SLOTS + SLOT];
        s.pos = CENTRE_SPOT;
        s.fx = 0;
        s.fy = 100;
        s.pose = (uint8_t)pose;
        s.run = 0;
    }
    std::vector<Color> drawn(double t = 0.25) {
        clear();
        drawPlayerFigure(cornerView(t), SLOT);
        return grab(180, 280, 100, 60);
    }
};

TEST_F(FiguresTest, FacingInEightDirections) {
    struct Case {
        V2 facing;
        int dir;
    } cases[] = {
        {{0, 0}, 0},        {{0.005f, 0.005f}, 0},   // too short to face anywhere: the viewer
        {{1, 1}, 4},        {{-1, -1}, 7},           // octants 1 and 5
        {{1, 0}, 2},        {{-1, 0}, 3},   {{0, 1}, 0},   {{0, -1}, 1},
        {{-1, 1}, 5},       {{1, -1}, 6},            // octants 3 and 7
    };
    for (const Case& c : cases) EXPECT_EQ(facingDirection8(c.facing), c.dir) << c.facing.x << "," << c.facing.y;

    MPlayer& p = alone();   // a standing player takes them; a runner in another pose faces four ways
    p.facing = {1, 1};
    EXPECT_EQ(planFigure(cornerView(), SLOT).dir, 4);
    p.action = 8;
    EXPECT_EQ(planFigure(cornerView(), SLOT).dir, 0);
    p.action = 1;           // a slide goes the way of the tackle
    p.tackleDir = {-1, 0};
    EXPECT_EQ(planFigure(cornerView(), SLOT).dir, 3);
    p.action = 3;           // a dive, the way he moves
    p.vel = {-2, 0};
    EXPECT_EQ(planFigure(cornerView(), SLOT).dir, 3);
}

TEST_F(FiguresTest, HandshakeStandsWithAnArm) {
    MPlayer& p = alone();
    const std::vector<Color> standing = drawn();
    p.action = 12;
    const std::vector<Color> shaking = drawn();
    EXPECT_EQ(planFigure(cornerView(), SLOT).pose, 12);
    // The same standing figure, plus one arm of 1 by 3 at (X, Y - 5).
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool arm = x + 180 == 230 && y + 280 >= 318 && y + 280 <= 320;
            const size_t k = (size_t)y * 100 + x;
            if (!arm) {
                EXPECT_TRUE(sameColor(standing[k], shaking[k])) << x + 180 << "," << y + 280;
            }
        }
    const Player& squad = g_world.teams[home].squad[p.squadIndex];
    EXPECT_COLOR(at(230, 319), hexc(SK[squad.skin % 4]));

    // Also in a replay.
    replayAtCentre(12);
    const std::vector<Color> replayed = drawn();
    EXPECT_TRUE(samePixels(replayed, shaking));
}

TEST_F(FiguresTest, LosersClapOnlyWhenStill) {
    alone();
    m.trophy = true;
    m.trPhase = 4;
    m.trWinner = 1;
    EXPECT_EQ(planFigure(cornerView(0.30), SLOT).pose, 4);   // trunc(7 x 0.30) + 3 is odd: hands together
    EXPECT_EQ(planFigure(cornerView(0.15), SLOT).pose, 0);   // apart
    m.players[SLOT].vel = {0.5f, 0};
    EXPECT_EQ(planFigure(cornerView(0.30), SLOT).pose, 0);   // walking: no clapping
    m.players[SLOT].vel = {};
    m.trPath[SLOT].push_back(Match::TrStep{10, 50, 1});
    EXPECT_EQ(planFigure(cornerView(0.30), SLOT).pose, 0);   // still on his way
    m.trPath[SLOT].clear();
    m.trWinner = 0;                                           // the winners do not clap
    EXPECT_EQ(planFigure(cornerView(0.30), SLOT).pose, 0);
    m.trWinner = 1;
    m.trPhase = 3;
    EXPECT_EQ(planFigure(cornerView(0.30), SLOT).pose, 0);
}

TEST_F(FiguresTest, Celebrations) {
    MPlayer& p = alone();
    m.phase = Match::Celebration;
    m.celebScorer = SLOT;
    p.action = 6;
    struct Case {
        int kind;
        float refY;
        int pose, special, dir;
        bool heart;
    } cases[] = {
        {12, 52.5f, 6, 2, 0, false},   // kneeling, both arms up
        {13, 60, 6, 0, 0, true},       // a heart over the head
        {13, 40, 6, 0, 1, true},
        {11, 60, 0, 3, 0, false},
        {11, 40, 0, 5, 1, false},
        {7, 60, 0, 5, 3, false},
        {10, 60, 6, 7, 0, false},
    };
    for (const Case& c : cases) {
        m.celebKind = c.kind;
        m.celebTarget = {34, c.refY};
        const FigurePlan plan = planFigure(cornerView(), SLOT);
        EXPECT_EQ(plan.pose, c.pose) << c.kind;
        EXPECT_EQ(plan.special, c.special) << c.kind;
        EXPECT_EQ(plan.dir, c.dir) << c.kind;
        EXPECT_EQ(plan.heart, c.heart) << c.kind;
    }
    // The heart bobs 0 to 2 pixels; its top row is 17 above the feet.
    m.celebKind = 13;
    m.celebTarget = {34, 60};
    int lowest = 1000, highest = -1000;
    for (double t = 0; t < 2.1; t += 0.05) {
        clear();
        drawPlayerFigure(cornerView(t), SLOT);
        const Box heart = drawnBox(220, 290, 240, 312);
        ASSERT_FALSE(heart.empty());
        lowest = std::min(lowest, heart.y0);
        highest = std::max(highest, heart.y0);
        EXPECT_COLOR(at(230, heart.y0 + 1), Color{235, 40, 70, 255});
    }
    EXPECT_EQ(highest, 323 - 17);
    EXPECT_GE(lowest, 323 - 17 - 2);
    EXPECT_LT(lowest, highest);
    // Moving: no special figure; a team-mate in the row's celebration is left as he is.
    p.vel = {3, 0};
    EXPECT_EQ(planFigure(cornerView(), SLOT).special, 0);
    // Bouncing with joy when nothing special is shown: up to 3 pixels.
    m.phase = Match::Play;
    for (double t = 0; t < 1; t += 0.1) {
        const int y = planFigure(cornerView(t), SLOT).y;
        EXPECT_LE(y, 323);
        EXPECT_GE(y, 320);
    }
}

TEST_F(FiguresTest, DustOnlyOnDryWetOrMuddyPitchesOrFromASlide) {
    MPlayer& p = alone();
    p.vel = {0, -8};   // sprinting up the pitch: the dust falls below his feet
    p.facing = {0, -1};
    p.topSpeed = 7;
    for (int state = 0; state <= 4; ++state) {
        m.setup.pitch = state;
        clear();
        drawPlayerFigure(cornerView(), SLOT);
        EXPECT_EQ(anyDrawn(220, 324, 240, 330), state >= 1 && state <= 3) << state;
    }
    m.setup.pitch = 2;
    p.vel = {0, -5};   // below 0.8 of his top speed
    clear();
    drawPlayerFigure(cornerView(), SLOT);
    EXPECT_FALSE(anyDrawn(220, 324, 240, 330));
    m.setup.pitch = 0;   // a slide kicks up dust on any pitch
    p.vel = {0, -8};
    p.action = 1;
    p.tackleDir = {0, -1};
    clear();
    drawPlayerFigure(cornerView(), SLOT);
    EXPECT_TRUE(anyDrawn(220, 326, 240, 330));
}

TEST_F(FiguresTest, InAReplayOnlyTheFigureAndTheArmband) {
    MPlayer& p = alone();
    m.captain[0] = SLOT;
    // Every marker a live player can carry.
    auto decorate = [&](bool on) {
        p.controller = on ? 0 : -1;
        p.injured = on;
        p.anger = on ? 0.9f : 0;
        p.energy = on ? 0.3f : 1;
        p.sprintReserve = on ? 0.1f : 1;
        p.kickCharging = on;
        p.kickCharge = 0.6f;
        m.ballOwner = on ? SLOT : -1;
        m.passReceiver[1] = on ? SLOT : -1;
        m.receiverWait[1] = on ? 1.0f : 0;
    };
    decorate(true);
    const std::vector<Color> liveMarked = drawn(0.15);
    decorate(false);
    const std::vector<Color> livePlain = drawn(0.15);
    EXPECT_FALSE(samePixels(liveMarked, livePlain));

    replayAtCentre(0);
    decorate(true);
    const std::vector<Color> replayMarked = drawn(0.15);
    decorate(false);
    EXPECT_TRUE(samePixels(replayMarked, drawn(0.15)));
    EXPECT_TRUE(samePixels(replayMarked, livePlain));
    m.captain[0] = -1;   // the armband is the one marker left
    const std::vector<Color> noArmband = drawn(0.15);
    int differ = 0;
    for (size_t k = 0; k < noArmband.size(); ++k) differ += !sameColor(noArmband[k], replayMarked[k]);
    EXPECT_GE(differ, 1);
    EXPECT_LE(differ, 2);
    clear();
    m.captain[0] = SLOT;
    drawPlayerFigure(cornerView(0.15), SLOT);
    EXPECT_COLOR(at(227, 315), Color{255, 220, 40, 255});
}

}  // namespace
