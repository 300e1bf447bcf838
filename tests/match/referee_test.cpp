// The referee: where he heads in each situation (following play, out of a hard
// ball's path, corners, free kicks, penalties, cards), the 9 m he keeps from a
// restart, how he slows to a stop, the second yellow that turns red, and the
// walk to a spot that scenes ask of him.
#include <cmath>

#include "tests/match/restart_fixture.h"

// A namespace of their own: "Referee" here is the fixture, not the game's type.
namespace referee_tests {

using Referee = RestartTest;

TEST_F(Referee, TargetBySituation) {
    struct Case {
        const char* what;
        int phase;
        V2 ball;
        V2 ballVel;
        int possession;
        int restartKind;
        V2 spot;
        V2 target;
    };
    const Case cases[] = {
        {"ball still, nobody's", Match::Play, {20, 30}, {}, -1, -1, {}, {29, 37}},
        {"side 0 on the ball, attacking y = 105", Match::Play, {20, 30}, {}, 0, -1, {}, {29, 40}},
        {"side 1 on the ball, attacking y = 0", Match::Play, {50, 80}, {}, 1, -1, {}, {41, 70}},
        {"ahead of a rolling ball", Match::Play, {20, 30}, {0, 4}, -1, -1, {}, {29, 39}},
        {"free kick: between spot and goal", Match::Stoppage, {}, {}, -1, Match::FreeKick, {20, 80},
         V2{20, 80} + 6.5f * normalize(V2{14, 25}) + V2{2, 0}},
        {"penalty", Match::Stoppage, {}, {}, -1, Match::Penalty, {34, 94}, {31, 90}},
        {"corner, before", Match::Stoppage, {}, {}, -1, Match::Corner, {0.5f, 0.5f}, {47, 15}},
        {"corner, other flag", Match::Stoppage, {}, {}, -1, Match::Corner, {67.5f, 104.5f}, {21, 90}},
    };
    for (const Case& c : cases) {
        m.phase = c.phase;
        m.phaseTime = 0.5f;
        m.ballPos = c.ball;
        m.ballVel = c.ballVel;
        m.ballOwner = -1;
        m.possessionTeam = c.possession;
        m.restartKind = c.restartKind;
        m.restartTeam = 0;
        m.restartSpot = c.spot;
        m.refPos = {60, 100};
        EXPECT_TRUE(near(refereeTarget(m), c.target)) << c.what;
    }
    // While a corner is taken he stays at his place.
    m.beginSetPiece(Match::Corner, 1, {0.5f, 0.5f});
    EXPECT_TRUE(near(refereeTarget(m), V2{47, 15}));
    // He heads there: his first step is straight at it.
    m.refPos = {10, 60};
    m.refVel = {};
    m.update(STEP);
    EXPECT_GT(dot(normalize(m.refVel), normalize(V2{47, 15} - V2{10, 60})), 0.9999f);
}

TEST_F(Referee, SidestepsAHardBall) {
    struct Case { V2 ballVel; V2 ref; bool sidestep; };
    const Case cases[] = {
        {{0, 10}, {20, 40}, true},     // at him from 10 m
        {{0, 10}, {21.5f, 45}, true},  // within 2 m of its line
        {{0, 10}, {23, 40}, false},    // 3 m aside
        {{0, 10}, {20, 52}, false},    // 22 m away
        {{0, 5}, {20, 40}, false},     // not fast enough
        {{0, -10}, {20, 40}, false},   // going away from him
    };
    for (const Case& c : cases) {
        m.phase = Match::Play;
        m.ballPos = {20, 30};
        m.ballVel = c.ballVel;
        m.ballOwner = -1;
        m.refPos = c.ref;
        const V2 t = refereeTarget(m);
        const V2 u = normalize(c.ballVel);
        EXPECT_EQ(near(t, c.ref + 3.0f * V2{-u.y, u.x}), c.sidestep) << c.ref.x << " " << c.ref.y;
    }
}

TEST_F(Referee, KeepsAwayFromRestartsButKickOffsAndPenalties) {
    struct Case { int kind; V2 spot; bool kept; };
    const Case cases[] = {
        {Match::FreeKick, {30, 60}, true},       {Match::OffsideFreeKick, {50, 40}, true},
        {Match::ThrowIn, {0, 52}, true},         {Match::GoalKick, {30, 5.5f}, true},
        {Match::Corner, {67.5f, 0.5f}, true},    {Match::KickOff, CENTRE_SPOT, false},
        {Match::Penalty, {34, 11}, false},
    };
    for (const Case& c : cases) {
        m.beginSetPiece(c.kind, 0, c.spot);
        // Wherever the ball and its owner would draw him, never nearer than 9 m.
        bool closer = false;
        for (float x = 0; x <= 68; x += 4)
            for (float y = 0; y <= 105; y += 5) {
                m.ballPos = {x, y};
                closer = closer || distance(refereeTarget(m), c.spot) < 9 - 1e-3f;
            }
        EXPECT_EQ(!closer, c.kept) << c.kind;
    }
    // A target on the spot itself goes toward the centre spot.
    m.beginSetPiece(Match::FreeKick, 0, {25, 37});
    m.ballPos = {16, 27};   // following play puts him on (25, 37)
    EXPECT_TRUE(near(refereeTarget(m), V2{25, 37} + 9.0f * normalize(CENTRE_SPOT - V2{25, 37})));
}

TEST_F(Referee, CardsAndFightsDrawHimToThePlayer) {
    m.phase = Match::Stoppage;
    m.players[7].pos = {40, 60};
    m.cardSlot = 7;
    EXPECT_TRUE(near(refereeTarget(m), V2{41.2f, 60.8f}));
    m.phase = Match::Play;   // a pending card waits for play to stop
    m.ballPos = {20, 30};
    m.possessionTeam = -1;
    EXPECT_TRUE(near(refereeTarget(m), V2{29, 37}));
    m.cardSlot = -1;
    m.fightTimer = 1;
    m.fighterA = 14;
    m.players[14].pos = {10, 10};
    EXPECT_TRUE(near(refereeTarget(m), V2{11.5f, 11.5f}));
    m.refCardTime = 1;
    m.refCardSlot = 3;
    m.players[3].pos = {66, 103};
    EXPECT_TRUE(near(refereeTarget(m), V2{66, 103})) << "clamped to the pitch";
}

TEST_F(Referee, SlowsToAStopWithoutOscillating) {
    m.phase = Match::Play;
    m.ballPos = {20, 30};
    m.possessionTeam = -1;
    const V2 target = {29, 37};
    struct Case { V2 from; };
    const Case cases[] = {{{29, 60}}, {{31, 38}}, {{5, 37}}};
    for (const Case& c : cases) {
        m.refPos = c.from;
        m.refVel = {};
        float last = distance(m.refPos, target);
        for (int i = 0; i < 600; ++i) {
            m.updateReferee(STEP);
            const float d = distance(m.refPos, target);
            EXPECT_LE(d, last + 1e-4f) << "never walks away from the target";
            EXPECT_GE(dot(m.refVel, target - m.refPos), -1e-4f) << "never turns back";
            last = d;
        }
        EXPECT_LT(length(m.refVel), 0.01f);
        EXPECT_LE(distance(m.refPos, target), 2.2f + 1e-3f);
        EXPECT_GT(dot(m.refFacing, normalize(m.ballPos - m.refPos)), 0.99f) << "standing, he watches the ball";
    }
}

TEST_F(Referee, SecondYellowTurnsRed) {
    struct Case { int alreadyOff; std::string red; };
    const Case cases[] = {{0, "CARTON ROUGE !"}, {1, "2E ROUGE POUR Alpha !"}};
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        for (int i = 0; i < c.alreadyOff; ++i) {
            m.players[9 - i].sentOff = true;
            m.players[9 - i].onPitch = false;
        }
        m.phase = Match::Stoppage;
        m.players[4].yellowCards = 1;
        m.giveCard(4, 1);
        EXPECT_EQ(m.bannerTitle, "2E CARTON JAUNE");
        EXPECT_EQ(m.bannerKind, 2);
        EXPECT_TRUE(m.refCardSecondYellow);
        EXPECT_FLOAT_EQ(m.refCardTime, 3.8f);
        m.cueCount = 0;
        int whistles = 0, steps = 0;
        while (m.bannerTitle == "2E CARTON JAUNE" && steps < 400) {
            m.update(STEP);
            ++steps;
            for (int k = 0; k < m.cueCount; ++k) whistles += m.cues[k] == CUE_CARD_WHISTLE;
            m.cueCount = 0;
        }
        EXPECT_NEAR(steps * STEP, 2.1f, 1.5f * STEP);
        EXPECT_EQ(m.bannerTitle, c.red);
        EXPECT_EQ(m.bannerSub, m.playerTag(4));
        EXPECT_EQ(m.bannerKind, 2);
        EXPECT_EQ(whistles, 1);
        for (int i = 0; i < 120; ++i) m.update(STEP);
        EXPECT_LE(m.refCardTime, 0);
        EXPECT_FALSE(m.refCardSecondYellow);
    }
}

TEST_F(Referee, WalksToASpotForScenes) {
    m.refPos = {10, 10};
    m.refFacing = {0, 1};
    int steps = 0;
    while (distance(m.refPos, V2{20, 10}) > 0.08f && steps < 600) {
        m.refMove({20, 10}, 3.8f, {0, -1}, STEP);
        ++steps;
        EXPECT_LE(length(m.refVel), 3.8f + 1e-4f);
    }
    EXPECT_NEAR(m.refDistance, 10 - 0.08f, 0.1f);
    EXPECT_GT(m.refFacing.x, 0.99f) << "faces where he walks";
    for (int i = 0; i < 120; ++i) m.refMove({20, 10}, 3.8f, {0, -1}, STEP);
    EXPECT_EQ(m.refVel, V2{});
    EXPECT_LT(m.refFacing.y, -0.99f) << "then the way he is asked to";
}

}  // namespace referee_tests
