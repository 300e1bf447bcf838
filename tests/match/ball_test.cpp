// The ball: bounces, the roll and worn turf, the posts and the crossbar, the
// net from inside and outside, the ball kept in the net after a goal, the
// after-touch of a curled kick, out of play, and the nearest player to it.
#include "tests/match/play_fixture.h"

namespace {

struct Ball : PlayFixture {
    // Runs the free ball outside open play (nobody can touch it).
    void fly(int steps) {
        // The steps go straight to updateBall and checkOut is left to the tests that want it, so a
        // ball sent behind a goal line is judged by its motion alone.
        m.phase = Match::Stoppage;
        for (int i = 0; i < steps; ++i) m.updateBall(STEP);
    }
};

bool inGoalVolume(V2 p, float z) {
    // Turns y into the depth behind the nearer goal line: -0.5 and 105.5 both give 0.5, and a ball
    // on the pitch gives a negative depth. The comparisons are strict, so a ball exactly on a
    // limit counts as outside.
    const float behind = p.y < 52.5f ? -p.y : p.y - 105;
    return std::fabs(p.x - 34) < 3.66f && behind > 0 && behind < 2 && z < 2.44f;
}

}  // namespace

// With half the speed kept at each landing, 6.57 m/s gives rises of about 3.29 and 1.64 m/s. A
// landing at 1.64 is too slow to bounce again, as the next test shows, so the ball is dead about
// 1.5 s into the 4 s run.
TEST_F(Ball, DropFromTwoMetresBouncesTwiceThenLies) {
    m.ballPos = {20, 50};
    m.ballZ = 2;
    m.ballBounce = 0.5f;
    m.phase = Match::Stoppage;
    std::vector<float> rises;   // vertical speed just after each bounce
    for (int i = 0; i < 240; ++i) {
        const float before = m.ballVz;
        // Cleared before every step so that the cue checked below can only come from this step.
        m.cueCount = 0;
        m.updateBall(STEP);
        // Gravity only pulls the vertical speed down, so a change from zero or below to above zero
        // marks a landing that bounced.
        if (m.ballVz > 0 && before <= 0) {
            rises.push_back(m.ballVz);
            EXPECT_EQ(cued(CUE_BOUNCE), m.ballVz > 1.2f);
        }
    }
    // Stops the test here if nothing bounced, because rises[0] is read next.
    ASSERT_GE(rises.size(), 1u);
    // Landing at sqrt(2 x 10.8 x 2) = 6.57 m/s, half of it back up.
    EXPECT_NEAR(rises[0], 0.5f * std::sqrt(2 * 10.8f * 2), 0.1f);
    EXPECT_LE(rises.size(), 3u);
    // The comparison is exact: a dead ball must be set to zero height and speed, not merely come
    // close to them.
    EXPECT_EQ(m.ballZ, 0);
    EXPECT_EQ(m.ballVz, 0);
}

TEST_F(Ball, LandingsAboveTheThresholdBounce) {
    struct Case { float vz; bool bounces; bool cue; };
    const Case cases[] = {
        {-1.6f, false, false},    // lands at 1.78 m/s: dead
        {-1.65f, true, false},    // lands at 1.83 m/s: a small hop, no sound
        {-6.4f, true, true},
    };
    for (const Case& c : cases) {
        open();
        // One millimetre up, the ball is in the air but sure to reach the ground within the single
        // step.
        m.ballZ = 0.001f;
        m.ballVz = c.vz;
        m.ballVel = {10, 0};
        fly(1);
        // Gravity acts before the landing is judged: -1.6 becomes -1.6 - 10.8 / 60 = -1.78 m/s.
        const float landing = c.vz - 10.8f * STEP;
        EXPECT_EQ(m.ballZ, 0) << c.vz;
        EXPECT_NEAR(m.ballVz, c.bounces ? -landing * 0.5f : 0, 1e-4f) << c.vz;
        // A bounce keeps 82% of the horizontal speed and a dead landing all of it, then the drag
        // of 0.08 per second applies: 10 m/s becomes about 8.19 or 9.99.
        EXPECT_NEAR(m.ballVel.x, 10 * (c.bounces ? 0.82f : 1) * (1 - 0.08f * STEP), 1e-4f) << c.vz;
        EXPECT_EQ(cued(CUE_BOUNCE), c.cue) << c.vz;
    }
}

TEST_F(Ball, RollingLosesSpeedAndOnlyWornTurfBobbles) {
    m.ballPos = {10, 52.5f};
    m.ballVel = {10, 0};
    m.ballRoll = 1;
    m.turfWear = 0;
    // Comparing the generator's state before and after shows whether the roll drew any random
    // number, which would shift every later draw of the match.
    const uint64_t before = g_matchRng.R.state;
    fly(1);
    EXPECT_NEAR((10 - length(m.ballVel)) / STEP, 6.5f, 1e-3f);   // 3 x roll + 0.35 x speed
    // At this loss the ball stops after about 2.2 s and 10 m, so ten more seconds prove that it
    // comes to a full stop and stays there.
    fly(600);
    EXPECT_EQ(m.ballVel.y, 0);
    EXPECT_EQ(m.ballPos.y, 52.5f);
    EXPECT_EQ(m.ballZ, 0);
    EXPECT_EQ(length(m.ballVel), 0);
    EXPECT_EQ(g_matchRng.R.state, before) << "perfect turf draws nothing";

    open();
    m.ballPos = {10, 52.5f};
    m.ballVel = {20, 0};
    m.turfWear = 0.8f;
    bool hopped = false;
    for (int i = 0; i < 120; ++i) {
        fly(1);
        // Remembered across the steps, since a hop may be over by the time the loop ends.
        hopped = hopped || m.ballZ > 0;
    }
    EXPECT_NE(m.ballPos.y, 52.5f) << "worn turf turns the ball";
    EXPECT_TRUE(hopped);
}

TEST_F(Ball, PostKeepsSixtyPercentAndCountsOncePerShot) {
    m.pendingShot = 9;
    // The left post stands at x = 34 - 3.66 = 30.34, so the ball meets it head on and has no
    // reason to leave sideways.
    m.ballPos = {30.34f, 1.5f};
    m.ballZ = 0.5f;
    m.ballVel = {0, -20};
    m.phase = Match::Stoppage;
    float speedBefore = 0;
    int hits = 0;
    // The loop ends at the first contact, which leaves speedBefore holding the speed at the start
    // of that very step.
    for (int i = 0; i < 30 && hits == 0; ++i) {
        speedBefore = length(m.ballVel);
        m.cueCount = m.rumbleCount = 0;
        m.updateBall(STEP);
        if (cued(CUE_POST)) ++hits;
    }
    ASSERT_EQ(hits, 1);
    // The post takes its 40% and the step's ordinary drag comes on top, so about 20 m/s returns as
    // about 12.
    EXPECT_NEAR(length(m.ballVel), 0.6f * speedBefore * (1 - 0.08f * STEP), 0.01f);
    EXPECT_GT(m.ballVel.y, 0) << "straight back out";
    EXPECT_TRUE(cued(CUE_OOH));
    EXPECT_TRUE(rumbled(-1, RUMBLE_WOODWORK));
    EXPECT_TRUE(rumbled(-2, RUMBLE_WOODWORK));
    EXPECT_EQ(m.woodwork[0], 1);

    // The same shot back onto the bar counts nothing more; a new shot does.
    m.ballPos = {34, 0.2f};
    m.ballZ = 2.5f;
    m.ballVz = 0;
    m.ballVel = {0, -20};
    m.cueCount = 0;
    // A step at 20 m/s covers 0.33 m, enough to bring the ball from 0.2 m out to the bar in this
    // one call.
    m.updateBall(STEP);
    EXPECT_TRUE(cued(CUE_POST)) << "the crossbar";
    EXPECT_GT(m.ballVel.y, 0);
    EXPECT_LT(m.ballVz, 0);
    // The sound plays again but the count stays at one, because pendingShot still belongs to the
    // shot already counted.
    EXPECT_EQ(m.woodwork[0], 1);
    place(9, {34, 20});
    // Only this kick makes it a new shot. The position and speed it gives are overwritten below to
    // send the ball at the right post, x = 34 + 3.66.
    m.kickBall(9, {0, -1}, 25, 0, false, true, KickAim::Shot);
    m.ballPos = {37.66f, 0.45f};
    m.ballZ = 0.5f;
    m.ballVel = {0, -20};
    m.updateBall(STEP);
    EXPECT_EQ(m.woodwork[0], 2);
}

// The path runs along x - y = 30.575 and passes 0.17 m from the post's centre at (30.34, 0), on
// the goal's side. The contact therefore turns the ball inward, and checkOut must still give the
// goal to side 0.
TEST_F(Ball, ShotOffTheInsideOfThePostGoesIn) {
    place(9, {30.82f, 0.245f});
    m.ballPos = {30.82f, 0.245f};
    m.kickBall(9, {-1, -1}, 14.142f, 0, false, true);   // (-10, -10): grazes the left post
    // Set after the kick so that the ball stays low, whatever height the kick gave it.
    m.ballZ = 0.3f;
    m.ballVz = 0;
    clearQueues();
    bool post = false;
    // checkOut judges the position that updateBall has just produced, and the loop ends as soon as
    // it takes the match out of open play.
    for (int i = 0; i < 20 && m.phase == Match::Play; ++i) {
        m.updateBall(STEP);
        post = post || cued(CUE_POST);
        m.checkOut();
    }
    EXPECT_TRUE(post);
    EXPECT_EQ(m.score[0], 1);
    EXPECT_EQ(m.phase, Match::Celebration);
}

TEST_F(Ball, OutsideOfTheNet) {
    struct Case {
        const char* what;
        V2 pos, vel;
        float z, vz;
    };
    const Case cases[] = {
        {"left side netting", {29, -0.5f}, {20, 0}, 0.3f, 0},
        {"right side netting", {39, 105.5f}, {-20, 0}, 0.3f, 0},
        {"back of the net", {34, -3}, {0, 20}, 0.3f, 0},
        {"roof", {34, 0.3f}, {0, -8}, 3.0f, -3},
    };
    for (const Case& c : cases) {
        open();
        m.ballPos = c.pos;
        m.ballVel = c.vel;
        m.ballZ = c.z;
        m.ballVz = c.vz;
        bool roof = false;
        float speedIn = 0, speedOut = 0;
        for (int i = 0; i < 240; ++i) {
            const float before = length(m.ballVel);
            const float beforeVx = m.ballVel.x, beforeVy = m.ballVel.y;
            fly(1);
            // Checked at every step: a ball that went through the net and out again would look
            // right at the end.
            ASSERT_FALSE(inGoalVolume(m.ballPos, m.ballZ)) << c.what << " step " << i;
            // The roof holds the ball at exactly 2.49 m. This ball crosses the line at about 2.88
            // m, clear of the bar, and comes down on the net after about 0.14 s, near y = -0.8.
            if (m.ballZ == 2.49f) roof = true;
            // A velocity component that changes sign marks the rebound. The test on speedIn keeps
            // the first one only, since later contacts would be measured at other speeds.
            if (speedIn == 0 && (m.ballVel.x * beforeVx < 0 || m.ballVel.y * beforeVy < 0)) {
                speedIn = before;
                speedOut = length(m.ballVel);
            }
        }
        if (std::string(c.what) == "roof") {
            EXPECT_TRUE(roof);
            EXPECT_LT(m.ballPos.y, -2) << "rolled off the back";
            EXPECT_EQ(m.ballZ, 0);
        } else if (std::string(c.what) == "back of the net") {
            EXPECT_LT(m.ballPos.y, -2.14f);
            // The net gives back a quarter of the speed, 20 m/s becoming about 5; the tolerance
            // leaves room for the other losses of that step.
            EXPECT_NEAR(speedOut / speedIn, 0.25f, 0.02f);
        } else {
            EXPECT_NEAR(speedOut / speedIn, 0.25f, 0.02f) << c.what;
        }
    }
}

// The shots go at the back, both sides and out toward the pitch. The last would cover 0.5 m in its
// first step and be back over the line from 0.3 m deep if nothing held it.
TEST_F(Ball, AfterAGoalTheBallNeverLeavesTheNet) {
    const V2 shots[] = {{0, -40}, {-30, -30}, {35, -5}, {3, 30}};
    for (V2 v : shots) {
        open();
        m.ballInNet = true;
        m.ballPos = {34, -0.3f};
        m.ballZ = 1;
        // Left free, the ball would climb 6 x 6 / 21.6 = 1.67 m to 2.67 m, so the limit of 2.24 m
        // is really put to use.
        m.ballVz = 6;
        m.ballVel = v;
        m.ballSpin = 9;
        m.phase = Match::Celebration;
        for (int i = 0; i < 400; ++i) {
            m.updateBall(STEP);
            ASSERT_LE(-m.ballPos.y, 1.8f) << v.x << " " << v.y;
            ASSERT_GE(-m.ballPos.y, 0.12f) << v.x << " " << v.y;
            ASSERT_GE(m.ballPos.x, 30.49f);
            ASSERT_LE(m.ballPos.x, 37.51f);
            ASSERT_LE(m.ballZ, 2.24f);
        }
    }
}

// Each case repeats the same kick toward y = 0 with another stick position, so sideways drift
// shows in x alone and +y on the stick means pulling back.
TEST_F(Ball, AfterTouchBendsLiftsAndDips) {
    struct Case {
        const char* what;
        V2 stick;
        int controller;   // of the kicker, -1 the computer
        bool curl;
        float bend;       // sign of the ball's x drift
        int height;       // peak against a plain kick: -1 lower, 0 same, +1 higher
    };
    const Case cases[] = {
        {"no stick", {0, 0}, 0, true, 0, 0},
        {"stick right", {1, 0}, 0, true, +1, 0},
        {"stick left", {-1, 0}, 0, true, -1, 0},
        {"pulled back", {0, 1}, 0, true, 0, +1},
        {"pushed on", {0, -1}, 0, true, 0, -1},
        {"kick without after-touch", {1, 0}, 0, false, 0, 0},
        {"computer kicker", {1, 0}, -1, true, 0, 0},
    };
    // Negative until the first case has run; that case must stay the one without stick, as the
    // others are measured against its peak.
    float plainPeak = -1;
    for (const Case& c : cases) {
        open();
        MPlayer& k = place(9, {34, 60});
        k.controller = c.controller;
        m.ballPos = k.pos;
        m.kickBall(9, {0, -1}, 25, 4, c.curl, true);
        m.input[0].x = c.stick.x;
        m.input[0].y = c.stick.y;
        float peak = 0, maxSpin = 0;
        // Set after the kick: nobody can touch the ball during the 50 steps, yet the after-touch
        // still has to work.
        m.phase = Match::Stoppage;
        for (int i = 0; i < 50; ++i) {
            m.updateBall(STEP);
            peak = std::max(peak, m.ballZ);
            maxSpin = std::max(maxSpin, std::fabs(m.ballSpin));
        }
        if (plainPeak < 0) plainPeak = peak;
        const float drift = m.ballPos.x - 34;
        if (c.bend == 0) {
            EXPECT_NEAR(drift, 0, 1e-3f) << c.what;
        } else {
            // Multiplying by the expected sign lets one comparison serve both directions: a drift
            // of -1.5 with bend -1 gives 1.5.
            EXPECT_GT(drift * c.bend, 1) << c.what;
            EXPECT_LE(maxSpin, 9) << c.what;
            EXPECT_GT(maxSpin, 8.8f) << c.what << ": the spin reaches its limit";
        }
        if (c.height == 0) EXPECT_NEAR(peak, plainPeak, 1e-3f) << c.what;
        else EXPECT_GT((peak - plainPeak) * c.height, 0.1f) << c.what;
    }
}

// The last touch picks the restart: behind y = 0, which side 1 defends, a touch by side 1 gives a
// corner and one by side 0 a goal kick. The spot follows the ball's half of the width, so x = 20
// gives the corner at 0.3 and x = 50 the goal kick at 34 + 6 = 40.
TEST_F(Ball, OutOfPlay) {
    struct Case {
        const char* what;
        V2 ball;
        float z;
        int lastTouchTeam;
        bool shootout;
        int restartKind;   // -1: play goes on or a goal
        int restartTeam;
        V2 spot;
        const char* banner;
        int goalFor;       // -1 none
    };
    // Side 0 attacks the goal at y = 0, side 1 the goal at y = 105.
    const Case cases[] = {
        {"throw-in", {-0.2f, 30}, 0, 0, false, Match::ThrowIn, 1, {0, 30}, "TOUCHE", -1},
        {"throw-in near a corner", {68.3f, 104.9f}, 0, 1, false, Match::ThrowIn, 0, {68, 104.5f}, "TOUCHE", -1},
        {"corner", {20, -0.2f}, 0, 1, false, Match::Corner, 0, {0.3f, 0.3f}, "CORNER", -1},
        {"goal kick", {50, -0.2f}, 0, 0, false, Match::GoalKick, 1, {40, 5.5f}, "SORTIE DE BUT", -1},
        {"over the bar", {34, -0.2f}, 2.5f, 0, false, Match::GoalKick, 1, {40, 5.5f}, "SORTIE DE BUT", -1},
        {"nobody touched it: side 0", {50, 105.2f}, 0, -1, false, Match::Corner, 1, {67.7f, 104.7f}, "CORNER", -1},
        {"goal kick at the far end", {10, 105.2f}, 0, 1, false, Match::GoalKick, 0, {28, 99.5f}, "SORTIE DE BUT", -1},
        {"still in play", {34, 105.1f}, 0, 0, false, -1, 0, {}, "", -1},
        {"goal", {34, -0.2f}, 1, 0, false, -1, 0, {}, "BUT !", 0},
        {"shoot-out miss", {50, -0.2f}, 0, 0, true, -1, 0, {}, "", -1},
        {"shoot-out throw-in", {-1, 30}, 0, 0, true, -1, 0, {}, "", -1},
        {"shoot-out goal", {35, -0.2f}, 0, 0, true, -1, 0, {}, "", 0},
    };
    for (const Case& c : cases) {
        open();
        m.ballPos = c.ball;
        m.ballZ = c.z;
        m.lastTouchTeam = c.lastTouchTeam;
        m.shootout = c.shootout;
        // Reset so that a restart kind found afterwards can only come from this call.
        m.restartKind = -1;
        m.checkOut();
        EXPECT_EQ(m.restartKind, c.restartKind) << c.what;
        EXPECT_EQ(m.bannerTitle, c.banner) << c.what;
        if (c.restartKind >= 0) {
            EXPECT_EQ(m.phase, Match::Stoppage) << c.what;
            EXPECT_FLOAT_EQ(m.phaseTime, c.restartKind == Match::ThrowIn ? 0.6f : 0.5f) << c.what;
            EXPECT_EQ(m.restartTeam, c.restartTeam) << c.what;
            EXPECT_FLOAT_EQ(m.restartSpot.x, c.spot.x) << c.what;
            EXPECT_FLOAT_EQ(m.restartSpot.y, c.spot.y) << c.what;
            EXPECT_TRUE(cued(CUE_WHISTLE)) << c.what;
        } else if (c.goalFor < 0) {
            EXPECT_EQ(m.phase, Match::Play) << c.what;
            EXPECT_EQ(m.cueCount, 0) << c.what;
        }
        if (c.goalFor >= 0) {
            EXPECT_TRUE(m.ballInNet) << c.what;
            EXPECT_TRUE(cued(CUE_NET)) << c.what;
            // A shoot-out goal fills the net and sounds the same, but must not change the match
            // score.
            EXPECT_EQ(m.score[c.goalFor], c.shootout ? 0 : 1) << c.what;
        }
    }
    open();
    m.ballPos = {20, -0.2f};
    m.lastTouchTeam = 1;
    m.checkOut();
    EXPECT_EQ(m.commentary, "Corner pour Alpha Football Club.");
}

// Distances count from the point ahead of the ball: slots 3 and 5 are 1 m away, slot 4 is 2 m and
// slot 2 is 3 m. Ruling them out in turn walks down that order.
TEST_F(Ball, NearestToBall) {
    m.ballPos = {30, 50};
    m.ballVel = {10, 0};   // looks 3 m ahead: (33, 50)
    place(0, {33, 50});    // a keeper never counts
    place(2, {30, 50});
    place(3, {34, 50});
    place(4, {33, 52});
    place(5, {32, 50});
    place(14, {33, 50});
    EXPECT_EQ(m.nearestToBall(0, -1), 3) << "ties keep the lower slot";
    // The second argument is a slot to leave out, -1 for none; without slot 3 the equally near
    // slot 5 is next.
    EXPECT_EQ(m.nearestToBall(0, 3), 5);
    m.players[5].action = 2;
    m.players[3].action = 7;
    EXPECT_EQ(m.nearestToBall(0, -1), 4) << "nobody on the ground or off the pitch";
    m.players[4].onPitch = false;
    EXPECT_EQ(m.nearestToBall(0, -1), 2);
    EXPECT_EQ(m.nearestToBall(1, -1), 14);
    // Slot 11, the keeper, stays on the pitch, and the answer is still -1 because keepers are
    // passed over.
    for (int i = 12; i < 22; ++i) m.players[i].onPitch = false;
    EXPECT_EQ(m.nearestToBall(1, -1), -1);
}
