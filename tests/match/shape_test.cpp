// Team shape: the keeper's spot, the offside margin of a side in possession,
// man marking under career rules, the lines of a 4-4-2 by mentality, the
// computer manager, marking at set pieces, the offside line, attacks under
// way and the mentality's announcement.
#include <gtest/gtest.h>

#include "tests/match/play_fixture.h"
#include "world/world.h"

namespace {

struct Shape : PlayFixture {
    V2 target(int slot) {
        V2 out;
        m.formationTarget(slot, out);
        return out;
    }
    // Everybody on his formation spot for the current ball.
    void toFormation() {
        for (int i = 0; i < NUM_SLOTS; ++i) m.players[i].pos = target(i);
    }
};

}  // namespace

TEST_F(Shape, KeeperStaysNearTheMiddleOfHisGoal) {
    for (int end = 0; end < 2; ++end) {
        m.attackDir[0] = end == 0 ? -1 : 1;
        m.attackDir[1] = -m.attackDir[0];
        for (float x = -2; x <= 70; x += 4) {
            for (float y = -1; y <= 106; y += 3.5f) {
                m.ballPos = {x, y};
                for (int k : {0, 11}) {
                    const V2 t = target(k);
                    const V2 g = m.ownGoal(m.players[k].team);
                    EXPECT_GE(t.x, 30);
                    EXPECT_LE(t.x, 38);
                    EXPECT_LE(distance(t, g), 2.2f + 1e-4f) << x << "," << y;
                }
            }
        }
    }
    m.ballPos = m.ownGoal(0);   // the ball on the goal centre: a metre out
    EXPECT_NEAR(distance(target(0), m.ownGoal(0)), 1.0f, 1e-5f);
}

TEST_F(Shape, InPossessionNobodyStandsBeyondHisMarginSaveAnAttackersGamble) {
    struct Case {
        float positioning, composure;
    };
    const Case cases[] = {{20, 20}, {50, 60}, {100, 100}};
    for (const Case& c : cases) {
        open();
        m.possessionTeam = 1;    // side 1 attacks toward y = 105
        m.ballPos = {30, 60};
        for (int s = 0; s < 11; ++s) m.players[s].pos = {4.0f + 6 * s, 64};   // the defence stands at depth 0.61
        for (int s = 12; s < 22; ++s) {
            m.players[s].positioning = c.positioning;
            m.players[s].composure = c.composure;
        }
        const float ps = clampf((0.6f * c.positioning + 0.4f * c.composure) / 100, 0.2f, 1);
        const float margin = 0.007f - 0.004f * ps;
        const float gamble = -0.005f * (1 - ps) - 0.001f;
        int gambles = 0;
        for (float clock = 0; clock < 90; clock += 0.37f) {
            m.clock = clock;
            const float line = m.offsideLine(1);
            ASSERT_NEAR(line, 64.0f / 105, 1e-5f);
            for (int s = 12; s < 22; ++s) {
                const float depth = m.progress(1, target(s));
                if (depth <= line - margin + 1e-5f) continue;
                EXPECT_EQ(m.players[s].line, 3) << "slot " << s;
                EXPECT_NEAR(depth, line - gamble, 1e-5f);
                ++gambles;
            }
        }
        if (ps >= 1) EXPECT_EQ(gambles, 0);
        else EXPECT_GT(gambles, 0) << c.positioning;
    }
}

TEST_F(Shape, CareerMarkingFollowsTheMarkedOpponent) {
    setup.ruleSet = 1;
    open();
    m.possessionTeam = 1;
    MPlayer& p = m.players[3];
    const Player* victim = m.squadPlayer(20);
    ASSERT_NE(victim, nullptr);
    p.tactic.instrFlags = 1u << 10;
    p.tactic.markTargetId = static_cast<uint32_t>(victim->id);
    m.players[20].pos = {10, 30};
    const V2 t = target(3);
    const V2 expected = V2{10, 30} + normalize(m.ownGoal(0) - V2{10, 30}) * 1.6f;
    EXPECT_NEAR(t.x, expected.x, 1e-4f);
    EXPECT_NEAR(t.y, expected.y, 1e-4f);
    m.players[20].onPitch = false;   // once he has left, the shape takes over again
    EXPECT_GT(distance(target(3), expected), 1);
}

TEST_F(Shape, MentalityMovesPlayersBetweenTheLinesOfA442) {
    struct Case {
        int mentality;
        int lines[10];   // slots 1..10
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1, 2, 1, 2, 2, 2, 3}},
        {1, {1, 1, 1, 1, 2, 2, 2, 2, 2, 3}},
        {2, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {3, {1, 1, 1, 1, 3, 2, 2, 2, 3, 3}},
        {4, {2, 1, 1, 1, 3, 2, 2, 2, 3, 3}},
    };
    ASSERT_STREQ(FORMATIONS[0].name, "4-4-2");
    m.formation[0] = 0;
    for (const Case& c : cases) {
        m.mentality[0] = c.mentality;
        m.applyMentality(0);
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(m.players[s].line, c.lines[s - 1]) << c.mentality << " slot " << s;
    }
    // Under career rules the formation's lines stay.
    m.setup.ruleSet = 1;
    m.mentality[0] = 4;
    m.applyMentality(0);
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(m.players[s].line, FORMATIONS[0].slots[s - 1].line);
}

TEST_F(Shape, ComputerManagerFollowsScoreClockAndNumbers) {
    struct Case {
        const char* what;
        int own, against;
        float clock;
        int onPitch;       // players of side 1 on the pitch
        int teamMentality; // the team record's
        int expected;
    };
    const Case cases[] = {
        {"two down", 0, 2, 10, 11, 2, 4},
        {"one down early", 0, 1, 50, 11, 2, 2},
        {"one down after 60", 1, 2, 61, 11, 2, 3},
        {"one down after 80", 1, 2, 81, 11, 1, 4},
        {"one up after 85", 1, 0, 86, 11, 3, 0},
        {"two up after 85", 2, 0, 86, 11, 3, 1},
        {"one up after 70", 1, 0, 71, 11, 3, 1},
        {"ultra defensive stays", 1, 0, 71, 11, 0, 0},
        {"level keeps", 1, 1, 88, 11, 3, 3},
        {"nine level", 0, 0, 30, 9, 4, 1},
        {"nine ahead", 1, 0, 30, 9, 3, 1},
        {"nine behind", 0, 2, 30, 9, 2, 4},
        {"ten level", 0, 0, 30, 10, 4, 4},
    };
    for (const Case& c : cases) {
        open();
        m.setup.control[0] = 0;   // side 0 is human
        g_world.teams[away].mentality = c.teamMentality;
        m.mentality[1] = 2;
        m.mentality[0] = 2;
        m.score[1] = c.own;
        m.score[0] = c.against;
        m.clock = c.clock;
        for (int s = 0; s < 11; ++s) m.players[11 + s].onPitch = s < c.onPitch;
        m.aiTactics();
        EXPECT_EQ(m.mentality[1], c.expected) << c.what;
        EXPECT_EQ(m.mentality[0], 2) << c.what;   // the human side is left alone
    }
    // A second leg counts the first leg's goals; a side the user manages is left alone.
    open();
    m.setup.control[0] = 0;
    g_world.teams[away].mentality = 2;
    m.setup.secondLeg = true;
    m.setup.firstLegHome = 3;   // this match's home side won the first leg 3-1
    m.setup.firstLegAway = 1;
    m.aiTactics();
    EXPECT_EQ(m.mentality[1], 4);
    open();
    m.setup.control[0] = 0;
    m.setup.managedSide = 1;
    m.score[0] = 3;
    m.aiTactics();
    EXPECT_EQ(m.mentality[1], g_world.teams[away].mentality);
}

TEST_F(Shape, ChangedMentalityIsAnnounced) {
    m.mentality[1] = 2;
    m.setMentality(1, 7, true);
    EXPECT_EQ(m.mentality[1], 4);
    EXPECT_EQ(m.commentary, "Beta Sporting met le paquet, tout le monde à l'attaque !");
    clearQueues();
    m.setMentality(1, 4, true);   // no change, nothing said
    EXPECT_TRUE(m.commentary.empty());
    m.setMentality(1, 1, false);
    EXPECT_EQ(m.mentality[1], 1);
    EXPECT_TRUE(m.commentary.empty());
    EXPECT_STREQ(mentalityName(1), "Défensive");
}

TEST_F(Shape, SetPieceMarkingPairsNearestFreeDefenders) {
    // Side 0 defends the goal at y = 105; side 1's attackers stand in the box.
    const V2 goal = {34, 105};
    for (int i = 0; i < NUM_SLOTS; ++i) m.players[i].target = {60, 10.0f + i};   // far away
    m.players[12].target = {30, 95};
    m.players[13].target = {38, 95};
    m.players[14].target = {34, 99};
    m.players[15].target = {34, 60};   // outside the radius
    m.players[2].target = {31, 93};
    m.players[3].target = {37, 93};
    m.players[4].target = {34, 88};    // in the wall
    m.spKind = Match::FreeKick;
    m.spSpot = {34, 78};
    m.spTaker = 14;                    // the taker is nobody's man
    m.markAttackers(0, goal, 20);
    const V2 at12 = V2{30, 95} + normalize(goal - V2{30, 95}) * 0.9f;
    const V2 at13 = V2{38, 95} + normalize(goal - V2{38, 95}) * 0.9f;
    EXPECT_NEAR(distance(m.players[2].target, at12), 0, 1e-4f);
    EXPECT_NEAR(distance(m.players[3].target, at13), 0, 1e-4f);
    EXPECT_EQ(m.players[4].target, (V2{34, 88}));   // the wall's man stays
    // At a corner there is no wall: the third defender takes the third attacker.
    m.spKind = Match::Corner;
    m.spTaker = -1;
    m.players[2].target = {31, 93};
    m.players[3].target = {37, 93};
    for (int s = 5; s <= 10; ++s) m.players[s].onPitch = false;
    m.players[1].onPitch = false;
    m.markAttackers(0, goal, 20);
    const V2 at14 = V2{34, 99} + normalize(goal - V2{34, 99}) * 0.9f;
    EXPECT_NEAR(distance(m.players[4].target, at14), 0, 1e-4f);
}

TEST_F(Shape, OffsideLineIsTheSecondLastDefenderTheBallOrHalfway) {
    for (int s = 0; s < 11; ++s) m.players[s].onPitch = false;
    m.ballPos = {34, 40};
    EXPECT_FLOAT_EQ(m.offsideLine(1), 0.5f);   // nobody to defend
    m.players[0].onPitch = true;
    m.players[0].pos = {34, 104};
    m.players[3].onPitch = true;
    m.players[3].pos = {30, 80};
    EXPECT_FLOAT_EQ(m.offsideLine(1), 80.0f / 105);
    m.ballPos = {34, 90};
    EXPECT_FLOAT_EQ(m.offsideLine(1), 90.0f / 105);
    m.players[3].pos = {30, 30};   // in his own half
    m.ballPos = {34, 20};
    EXPECT_FLOAT_EQ(m.offsideLine(1), 0.5f);
}

TEST_F(Shape, AttackUnderWay) {
    struct Case {
        const char* what;
        int owner;
        int ownerAction;
        int lastTouchTeam;
        V2 ball, vel;
        bool expected;
    };
    // Side 1 attacks toward y = 105.
    const Case cases[] = {
        {"carrier deep in", 15, 0, 1, {34, 70}, {}, true},
        {"carrier at home", 15, 0, 1, {34, 60}, {}, false},
        {"keeper holding", 0, 4, 0, {34, 102}, {}, false},
        {"nobody touched", -1, 0, -1, {34, 100}, {0, 20}, false},
        {"moving ball upfield", -1, 0, 1, {34, 60}, {3.5f, 0}, true},
        {"slow ball", -1, 0, 1, {10, 60}, {2, 0}, false},
        {"fast ball forward", -1, 0, 1, {34, 45}, {0, 9}, true},
        {"fast ball back", -1, 0, 1, {34, 45}, {0, -9}, false},
        {"still ball near goal", -1, 0, 1, {34, 85}, {}, true},
        {"still ball by the flag", -1, 0, 1, {60, 85}, {}, false},
    };
    for (const Case& c : cases) {
        m.ballOwner = c.owner;
        if (c.owner >= 0) m.players[c.owner].action = c.ownerAction;
        m.lastTouchTeam = c.lastTouchTeam;
        m.ballPos = c.ball;
        m.ballVel = c.vel;
        EXPECT_EQ(m.attackOngoing(), c.expected) << c.what;
        if (c.owner >= 0) m.players[c.owner].action = 0;
    }
}
