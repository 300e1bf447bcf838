// Computer goalkeepers: which shots they react to, stepping across or diving,
// the limits of their spot, the smother and its pauses, and the distribution
// of a ball held in the hands.
#include <gtest/gtest.h>

#include "tests/match/play_fixture.h"

namespace {

// Keeper slot 11 guards the goal at y = 0 (side 1 attacks toward y = 105).
struct Keeper : PlayFixture {
    MPlayer& keeper(V2 pos) {
        MPlayer& k = place(11, pos, {0, 1});
        k.keeping = 60;
        k.topSpeed = 7;
        return k;
    }
    // A loose ball at `pos`, height z, moving at `vel`.
    void ball(V2 pos, V2 vel = {}, float z = 0) {
        m.ballOwner = -1;
        m.ballPos = pos;
        m.ballVel = vel;
        m.ballZ = z;
        m.ballVz = 0;
    }
    // A shot from y = 20 straight down the pitch crossing the keeper's line
    // (y = 1) at x and at height h, after 0.76 s.
    void shotCrossing(float x, float h) {
        const float t = 0.76f;
        ball({x, 20}, {0, -25}, h + 5.4f * t * t);
    }
};

}  // namespace

TEST_F(Keeper, ReactsOnlyToShotsOnTarget) {
    struct Case {
        float x, height;
        bool reacts;
    };
    const Case cases[] = {
        {39.1f, 1.0f, true}, {39.2f, 1.0f, false}, {28.8f, 1.0f, false}, {28.9f, 1.0f, true},
        {36.0f, 2.9f, true}, {36.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        // What he does against the same ball lying still there.
        MPlayer& k = keeper({34, 1});
        ball({c.x, 20}, {}, 0);
        m.gkControl(11, STEP);
        const V2 still = k.vel;
        keeper({34, 1});
        shotCrossing(c.x, c.height);
        m.gkControl(11, STEP);
        if (c.reacts) {
            EXPECT_EQ(k.vel.y, 0) << c.x << " " << c.height;
            EXPECT_GT(k.vel.x * (c.x - 34), 0) << c.x << " " << c.height;
        } else {
            EXPECT_EQ(k.vel, still) << c.x << " " << c.height;
        }
        EXPECT_EQ(k.action, 0);
    }
}

TEST_F(Keeper, NearTheBallsLineHeStepsAcrossAndNeverDives) {
    struct Case {
        float gap;
        float fromY;   // the shot's start: the nearer, the less time
        bool dives;
    };
    const Case cases[] = {
        {0.5f, 2, false}, {0.89f, 2, false}, {-0.89f, 2, false}, {0.95f, 2, true}, {-2.0f, 4, true},
        {2.0f, 30, false},   // time enough to run there
    };
    for (const Case& c : cases) {
        MPlayer& k = keeper({34, 1});
        ball({34 + c.gap, c.fromY}, {0, -25}, 0.5f);
        m.gkControl(11, STEP);
        EXPECT_EQ(k.action == 3, c.dives) << c.gap << " from " << c.fromY;
        EXPECT_EQ(k.vel.y, 0);
        EXPECT_GT(k.vel.x * c.gap, 0);
        if (!c.dives) EXPECT_LE(std::fabs(k.vel.x), std::min(6 * std::fabs(c.gap), 7 * (60.0f / 400 + 0.55f)) + 1e-5f);
        else EXPECT_NEAR(std::fabs(k.vel.x), 60.0f / 52 + 3.7f, 1e-5f);
    }
}

TEST_F(Keeper, HisSpotKeepsOffTheGoalLineAndBetweenTheWidenedPosts) {
    for (int k = 0; k < 2; ++k) {
        const int slot = k == 0 ? 11 : 0;
        const float line = k == 0 ? 0.0f : PITCH_LENGTH, in = k == 0 ? 1.0f : -1.0f;
        for (float x = -1; x <= 69; x += 2.5f) {
            for (float d = -1; d <= 60; d += 1.5f) {
                const V2 at = {x, line + in * d};
                for (float shift : {0.0f, 0.035f}) {   // a sweeper keeper stands further out
                    // On the 0.3 m line he never steps back toward the goal line (a
                    // loose ball on it is claimed, a high one is watched).
                    for (float z : {0.0f, 2.0f}) {
                        MPlayer& p = place(slot, {34, line + in * 0.3f});
                        p.role.depthShift = shift;
                        ball(at, {}, z);
                        m.gkControl(slot, STEP);
                        EXPECT_GE(p.vel.y * in, 0) << x << "," << d;
                    }
                    // At either widened post he never steps outside it.
                    for (float px : {29.34f, 38.66f}) {
                        MPlayer& p = place(slot, {px, line + in * 2});
                        p.role.depthShift = shift;
                        ball(at, {}, 2.0f);
                        m.gkControl(slot, STEP);
                        EXPECT_GE(p.vel.x * (34 - px), 0) << x << "," << d;
                    }
                }
            }
        }
    }
}

TEST_F(Keeper, SmotherAndItsPauses) {
    bool smothered = false, failed = false;
    for (uint64_t seed = 1; seed < 40 && !(smothered && failed); ++seed) {
        seedMatchRng(seed);
        MPlayer& k = keeper({34, 6});
        MPlayer& c = place(9, {34, 7.5f}, {0, -1});   // side 0 runs at him
        c.vel = {0, -3};
        m.ballOwner = 9;
        m.ballPos = {34, 7.4f};
        m.possessionTeam = 0;
        m.gkControl(11, STEP);
        if (k.action == 3) {
            smothered = true;
            EXPECT_TRUE(k.shortDive);
            EXPECT_FLOAT_EQ(k.cooldown, 1.4f);
            EXPECT_FLOAT_EQ(k.actionTime, 0.2f);
            EXPECT_GT(k.vel.y, 0);   // at the ball
        } else {
            failed = true;
            EXPECT_FLOAT_EQ(k.cooldown, 0.7f);
            EXPECT_EQ(k.vel, V2{});   // the step ends as it was
            // While he waits he narrows the angle and takes no chance.
            const uint64_t before = g_matchRng.R.state;
            for (int i = 0; i < 40; ++i) {
                k.cooldown -= STEP;
                m.gkControl(11, STEP);
            }
            EXPECT_EQ(g_matchRng.R.state, before);
            EXPECT_GT(k.cooldown, 0);
        }
    }
    EXPECT_TRUE(smothered);
    EXPECT_TRUE(failed);
}

TEST_F(Keeper, HumanDribblersFaceALongerReachOnNormalAndHard) {
    struct Case {
        int difficulty;
        bool human;
        bool rushes;
    };
    // 1.9 m away: beyond 1.55 + keeping / 250 = 1.79, within 1.8 + 0.24.
    const Case cases[] = {{0, true, false}, {1, false, false}, {1, true, true}, {2, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        m.setup.difficulty = c.difficulty;
        MPlayer& k = keeper({34, 6});
        MPlayer& carrier = place(9, {34, 7.95f}, {0, -1});
        carrier.vel = {0, -3};
        carrier.controller = c.human ? 0 : -1;
        m.ballOwner = 9;
        m.ballPos = {34, 7.9f};
        const uint64_t before = g_matchRng.R.state;
        m.gkControl(11, STEP);
        EXPECT_EQ(g_matchRng.R.state != before, c.rushes) << c.difficulty << " " << c.human;
        EXPECT_EQ(k.cooldown > 0, c.rushes);
    }
}

TEST_F(Keeper, HoldsTheBallThenDistributesByTheScores) {
    for (MPlayer& p : m.players) p.onPitch = false;
    auto hold = [&]() -> MPlayer& {
        MPlayer& k = keeper({34, 3});
        k.onPitch = true;
        k.action = 4;
        k.actionTime = 1.2f;
        m.ballOwner = 11;
        m.ballPos = k.pos;
        m.handBan = true;
        return k;
    };
    MPlayer& shortMate = place(14, {34, 18});
    shortMate.onPitch = true;
    MPlayer& longMate = place(20, {55, 70});
    longMate.onPitch = true;
    MPlayer& rival = place(5, {60, 12});   // 27 m from the keeper: not pressing him
    rival.onPitch = true;

    // Not before 1.3 s in his hands.
    MPlayer& k = hold();
    m.gkControl(11, 0.05f);
    EXPECT_EQ(k.action, 4);
    EXPECT_EQ(m.ballOwner, 11);

    struct Counts {
        int shortRoll = 0, longKick = 0, punt = 0;
    };
    auto distribute = [&](bool builder) {
        Counts n;
        m.setup.ruleSet = builder ? 1 : 0;
        seedMatchRng(5);
        for (int i = 0; i < 3000; ++i) {
            MPlayer& kp = hold();
            kp.tactic.role = builder ? 1 : 0;   // "Relanceur"
            kp.actionTime = 1.31f;
            rival.cooldown = 0;
            m.gkControl(11, STEP);
            EXPECT_NE(kp.action, 4);
            EXPECT_EQ(m.ballOwner, -1);
            EXPECT_FALSE(m.handBan);
            EXPECT_FLOAT_EQ(kp.cooldown, 0.6f);
            EXPECT_NEAR(distance(m.ballPos, kp.pos), 0.8f, 1e-4f);
            const V2 dir = normalize(m.ballPos - kp.pos);
            if (distance(dir, normalize(shortMate.pos - kp.pos)) < 1e-3f) ++n.shortRoll;
            else if (distance(dir, normalize(longMate.pos + V2{0, 3} - kp.pos)) < 1e-3f) ++n.longKick;
            else ++n.punt;
        }
        return n;
    };
    const Counts plain = distribute(false);
    EXPECT_NEAR(plain.shortRoll / 3000.0f, 0.35f, 0.03f);
    EXPECT_NEAR(plain.longKick / 3000.0f, 0.65f * 0.65f, 0.03f);
    const Counts builder = distribute(true);
    EXPECT_NEAR(builder.shortRoll / 3000.0f, 0.75f, 0.03f);

    // Two opponents within 24 m: never short; the one within 16 m waits.
    MPlayer& presser = place(6, {40, 15});
    presser.onPitch = true;
    rival.pos = {50, 20};
    const Counts pressed = distribute(false);
    EXPECT_EQ(pressed.shortRoll, 0);
    EXPECT_GE(presser.cooldown, 0.75f);
}
