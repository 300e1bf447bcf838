// Computer outfield players: who chases (pressing "Faible" holds off a
// carrier at home, one chaser of a loose ball), how often a carrier decides,
// what the carrier chooses, and the tackle attempts by difficulty.
#include <gtest/gtest.h>

#include "tests/match/play_fixture.h"

namespace {

struct Computer : PlayFixture {
    void SetUp() override {
        setup.control[0] = -1;   // both sides played by the computer
        open();
    }
    V2 target(int slot) {
        V2 out;
        m.formationTarget(slot, out);
        return out;
    }
    // One step of aiControl for a player standing at `pos`.
    V2 stepFrom(int slot, V2 pos) {
        MPlayer& p = place(slot, pos);
        m.aiControl(slot, STEP);
        return p.vel;
    }
};

float cosine(V2 a, V2 b) { return dot(normalize(a), normalize(b)); }

}  // namespace

TEST_F(Computer, WeakPressingLeavesACarrierAtHomeAlone) {
    struct Case {
        const char* what;
        int pressing;
        float carrierY;   // side 1 attacks toward y = 105: its own 35 % is y < 36.75
        float gap;        // the forward's distance to him
        bool chases;
    };
    const Case cases[] = {
        {"weak pressing, carrier at home", 0, 25, 9, false},
        {"weak pressing, carrier close", 0, 25, 6.5f, true},
        {"weak pressing, carrier past 35 %", 0, 40, 9, true},
        {"normal pressing", 1, 25, 9, true},
    };
    for (const Case& c : cases) {
        m.setup.instructions[0][TACTIC_PRESSING] = static_cast<uint8_t>(c.pressing);
        m.sinceLost[0] = 10;
        MPlayer& carrier = place(15, {34, c.carrierY});
        m.ballOwner = 15;
        m.ballPos = carrier.pos;
        m.possessionTeam = 1;
        const V2 from = {34 + c.gap, c.carrierY};
        const V2 vel = stepFrom(9, from);   // a forward of side 0, the side's nearest player
        const float toBall = cosine(vel, m.ballPos - from);
        const float toShape = cosine(vel, target(9) - from);
        if (c.chases) {
            EXPECT_GT(toBall, 0.999f) << c.what;
        } else {
            EXPECT_GT(toShape, 0.999f) << c.what;
            EXPECT_LT(toBall, 0.99f) << c.what;
        }
    }
}

TEST_F(Computer, OneChaserForALooseBallTheSecondWhenTheFirstIsHuman) {
    m.ballPos = {20, 70};
    m.possessionTeam = -1;
    for (int s = 1; s <= 10; ++s) place(s, target(s));
    auto runners = [&] {
        std::vector<int> moving;
        for (int s = 1; s <= 10; ++s) {
            MPlayer& p = m.players[s];
            if (p.controller >= 0) continue;
            p.vel = {};
            m.aiControl(s, STEP);
            if (length(p.vel) > 0) moving.push_back(s);
        }
        return moving;
    };
    int nearest = -1, second = -1;
    for (int s = 1; s <= 10; ++s) {
        const float d = distance(m.players[s].pos, m.ballPos);
        if (nearest < 0 || d < distance(m.players[nearest].pos, m.ballPos)) {
            second = nearest;
            nearest = s;
        } else if (second < 0 || d < distance(m.players[second].pos, m.ballPos)) {
            second = s;
        }
    }
    EXPECT_EQ(runners(), std::vector<int>{nearest});
    m.setup.control[2] = 0;   // a pad on side 0 steers the nearest
    m.controlled[2] = nearest;
    m.players[nearest].controller = 2;
    EXPECT_EQ(runners(), std::vector<int>{second});
}

TEST_F(Computer, ACarrierDecidesAtMostEveryHundredAndFiftyMilliseconds) {
    for (MPlayer& p : m.players) p.onPitch = false;
    MPlayer& c = place(5, {34, 80});
    c.onPitch = true;
    m.ballOwner = 5;
    int last = -100, decisions = 0;
    float timer = c.decisionTimer;
    for (int step = 0; step < 600; ++step) {
        m.ballPos = c.pos;
        m.aiControl(5, STEP);
        if (c.decisionTimer > timer) {
            EXPECT_GE((step - last) * STEP, 0.15f - 1e-4f);
            EXPECT_GE(c.decisionTimer, 0.15f);
            EXPECT_LE(c.decisionTimer, 0.3f);
            last = step;
            ++decisions;
        }
        timer = c.decisionTimer;
        c.pos = {34, 80};
    }
    EXPECT_GT(decisions, 30);
    EXPECT_LE(decisions, 67);
}

// Tackle attempts counted over many seeded single steps: a chaser's scale with
// the difficulty, a jockeying defender's do not.
TEST_F(Computer, TackleAttemptsScaleWithDifficultyOnlyForTheChaser) {
    auto attempts = [&](int difficulty, bool jockey) {
        m.setup.difficulty = difficulty;
        seedMatchRng(77);
        MPlayer& carrier = place(15, {34, 80}, {0, 1});   // side 1, past 55 % of its way, facing the tackler
        m.ballOwner = 15;
        m.ballPos = carrier.pos;
        m.possessionTeam = 1;
        const int slot = jockey ? 2 : 9;   // a defender, or a forward
        if (jockey) {
            place(9, {34.6f, 80.7f});      // the chaser
            place(10, {33.3f, 80.9f});     // the second chaser
        }
        int n = 0;
        for (int i = 0; i < 20000; ++i) {
            MPlayer& p = place(slot, {34, 82});
            p.tackling = 70;
            m.aiControl(slot, 0.05f);
            n += p.action == 1;
        }
        return n;
    };
    const int easy = attempts(0, false), normal = attempts(1, false), hard = attempts(2, false);
    EXPECT_NEAR(easy / float(normal), 0.6f, 0.06f);
    EXPECT_NEAR(hard / float(normal), 1.3f, 0.08f);
    const int jockeyNormal = attempts(1, true);
    EXPECT_GT(jockeyNormal, 0);
    EXPECT_EQ(attempts(0, true), jockeyNormal);
    EXPECT_EQ(attempts(2, true), jockeyNormal);
}

// Side 0 attacks toward y = 0: a depth fraction d stands at y = 105 (1 - d).
static float yAtDepth(float d) { return PITCH_LENGTH * (1 - d); }

TEST_F(Computer, APassToAMateInAnOffsidePlaceLosesThirtyPoints) {
    struct Case {
        float lastLine;   // depth of the opponents' second-last man
        int receiver;
    };
    // The further man (slot 9) is offside behind a line at 0.6 and chosen
    // behind one at 0.65; the other (slot 10) is onside either way.
    const Case cases[] = {{0.6f, 10}, {0.65f, 9}};
    for (const Case& c : cases) {
        open();
        MPlayer& carrier = place(5, {34, yAtDepth(0.3f)});
        place(9, {20, yAtDepth(0.62f)});
        place(10, {48, yAtDepth(0.58f)});
        place(11, {34, 2});                          // their keeper
        place(12, {34, yAtDepth(c.lastLine)});       // their last defender
        int passes = 0;
        for (int attempt = 0; attempt < 60; ++attempt) {
            carrier.decisionTimer = 0;
            carrier.pos = {34, yAtDepth(0.3f)};
            m.ballOwner = 5;
            m.ballPos = carrier.pos;
            m.ballVel = {};
            m.aiControl(5, STEP);
            if (m.ballOwner == 5) continue;
            ++passes;
            const V2 dir = normalize(m.ballVel);
            const float toNine = dot(dir, normalize(m.players[9].pos - m.ballPos));
            const float toTen = dot(dir, normalize(m.players[10].pos - m.ballPos));
            EXPECT_EQ(toNine > toTen ? 9 : 10, c.receiver) << c.lastLine;
        }
        EXPECT_GT(passes, 10) << c.lastLine;
    }
}

TEST_F(Computer, NoShotFromTooFarOrTooWide) {
    struct Case {
        V2 at;
        bool mayShoot;
    };
    // Side 0 attacks the goal at (34, 0); alone, the carrier's only kick is a shot.
    const Case cases[] = {
        {{34, 28.5f}, true},
        {{34, 29.01f}, false},
        {{34 + 21.5f, 15}, true},
        {{34 + 22.05f, 15}, false},
        {{34 - 22.05f, 15}, false},
    };
    for (const Case& c : cases) {
        open();
        for (int s = 0; s < 11; ++s) m.players[s].onPitch = s == 5;
        for (int s = 12; s < 22; ++s) m.players[s].onPitch = false;
        place(11, {34, 1});
        MPlayer& p = place(5, c.at);
        p.role.crossDepth = 1;   // no crosses from the wing
        int kicks = 0;
        for (int decision = 0; decision < 400; ++decision) {
            p.decisionTimer = 0;
            p.pos = c.at;
            p.action = 0;
            m.ballOwner = 5;
            m.ballPos = c.at;
            m.aiControl(5, STEP);
            kicks += m.ballOwner != 5;
        }
        if (c.mayShoot) EXPECT_GT(kicks, 0) << c.at.x << "," << c.at.y;
        else EXPECT_EQ(kicks, 0) << c.at.x << "," << c.at.y;
    }
}
