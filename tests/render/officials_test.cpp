// The match officials: the assistants' targets and runs, the referee's kit,
// looks and cards, the goal-line officials, and what each one shows.
#include "match_view_fixture.h"

namespace {

class OfficialsTest : public MatchViewTest {
protected:
    // Players on the pitch at these depths, the others off it.
    void playersAt(std::initializer_list<float> ys) {
        emptyPitch();
        int i = 0;
        for (float y : ys) {
            m.players[i].onPitch = true;
            m.players[i].pos = {30, y};
            ++i;
        }
    }
    std::pair<float, float> targets() {
        float t[2];
        assistantTargets(m, false, t);
        return {t[0], t[1]};
    }
};

TEST_F(OfficialsTest, AssistantTargets) {
    struct Case {
        const char* what;
        std::vector<float> players;
        float ball;
        float first, second;
    } cases[] = {
        {"two players: the defaults, the ball in the middle", {40, 60}, 52.5f, 52.5f, 52.5f},
        {"two players, the ball at 30", {40, 60}, 30, 30, 26.25f},
        {"the second-last player below, the ball above", {5, 20, 40, 70, 80, 100}, 30, 30, 20},
        {"the ball short of the second-last player", {5, 20, 40, 70, 80, 100}, 60, 80, 60},
        {"the ball beyond the second-last player", {5, 20, 40, 70, 80, 100}, 85, 85, 85},
        {"the ball in the top half, behind the line", {5, 20, 40, 70, 80, 100}, 10, 10, 10},
        {"held off the bottom goal line", {0, 0, 0, 105, 105, 105}, 105, 104.5f, 105},
        {"held off the top goal line", {0, 0, 0, 105, 105, 105}, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        emptyPitch();
        for (size_t i = 0; i < c.players.size(); ++i) {
            m.players[i].onPitch = true;
            m.players[i].pos = {30, c.players[i]};
        }
        m.ballPos = {30, c.ball};
        const auto [first, second] = targets();
        EXPECT_FLOAT_EQ(first, c.first) << c.what;
        EXPECT_FLOAT_EQ(second, c.second) << c.what;
    }
}

TEST_F(OfficialsTest, AssistantsRunAtSevenMetresASecondAtMost) {
    playersAt({5, 20, 40, 70, 80, 100});
    m.ballPos = {30, 60};
    updateAssistants(m, false, 1.0f / 60);   // a new match: from (78.75, 26.25)
    g_assist.y[0] = 60;
    for (int step = 0; step < 60; ++step) {
        const float before = g_assist.y[0];
        updateAssistants(m, false, 0.1f);
        EXPECT_LE(g_assist.y[0] - before, 0.7f + 1e-4f);
        EXPECT_GE(g_assist.y[0], before);
        EXPECT_LE(g_assist.y[0], 80 + 1e-4f);
    }
    EXPECT_NEAR(g_assist.y[0], 80, 0.01f);
    EXPECT_GT(g_assist.anim[0], 19.9f);   // the run counter grew by the distance
    // Close to the target the step is a share of the gap, not the speed limit.
    g_assist.y[0] = 79;
    updateAssistants(m, false, 0.1f);
    EXPECT_NEAR(g_assist.y[0], 79.4f, 1e-3f);
    EXPECT_NEAR(g_assist.vel[0], 4.0f, 1e-2f);

    // A new match (another serial) starts them again from their spots.
    m.serial = 2;
    updateAssistants(m, false, 0.0f);
    EXPECT_FLOAT_EQ(g_assist.y[0], 78.75f);
    EXPECT_FLOAT_EQ(g_assist.y[1], 26.25f);
}

TEST_F(OfficialsTest, AThrowInBringsTheAssistantOfItsTouchlineLevel) {
    playersAt({5, 20, 40, 70, 80, 100});
    m.ballPos = {0, 70};
    m.phase = Match::SetPiece;
    m.spKind = Match::ThrowIn;
    m.spSpot = {0, 70};
    m.spTime = 1.0f;
    EXPECT_FLOAT_EQ(targets().first, 70);
    m.spSpot = {0, 30};                 // in the top half: the first assistant still goes
    EXPECT_FLOAT_EQ(targets().first, 30);
    m.spSpot = {68, 30};                // on the other touchline: the second one
    EXPECT_FLOAT_EQ(targets().second, 30);
    m.spTime = 1.7f;                    // too late
    m.ballPos = {68, 30};
    EXPECT_FLOAT_EQ(targets().second, 20);
    m.phase = Match::Stoppage;          // a stoppage before a corner
    m.phaseTime = 1;
    m.restartKind = Match::Corner;
    m.restartSpot = {0, 105};
    EXPECT_FLOAT_EQ(targets().first, 104.5f);
}

TEST_F(OfficialsTest, RefereeKit) {
    struct Case {
        int choice;
        uint32_t shirt, socks;
        int pattern;
    } cases[] = {
        {0, 0x151515, 0x101010, 0},    // black, no hoops
        {1, 0xF2D21B, 0x151515, 10},
        {2, 0x2FA84F, 0x151515, 10},
        {3, 0xC8202A, 0x151515, 10},   // red with pattern 10
        {4, 0x2457B8, 0x151515, 10},
        {9, 0x2457B8, 0x151515, 10},   // clamped into the table
        {-2, 0x151515, 0x101010, 0},
    };
    for (const Case& c : cases) {
        const Kit k = refereeKit(c.choice);
        EXPECT_EQ((uint32_t)k.shirt, c.shirt) << c.choice;
        EXPECT_EQ(k.second, 0x151515) << c.choice;
        EXPECT_EQ(k.shorts, 0x101010) << c.choice;
        EXPECT_EQ((uint32_t)k.socks, c.socks) << c.choice;
        EXPECT_EQ(k.pattern, c.pattern) << c.choice;
    }
}

TEST_F(OfficialsTest, RefereeLooks) {
    struct Case {
        int index;
        int skin, hair, style;
    } cases[] = {
        {5, 3, 1, 5},
        {7, 0, 4, 0},
        {0, 0, 0, 0},
        {2, 1, 3, 5},
        {-1, 3, 1, 0},    // no referee: still a figure
        {-7, 3, 1, 0},    // far out of the table, wrapped
        {200, 1, 3, 5},
        {27, 1, 3, 0},    // a woman referee: long hair
    };
    for (const Case& c : cases) {
        const RefereeLook look = refereeLook(c.index);
        EXPECT_EQ(look.skin, c.skin) << c.index;
        EXPECT_EQ(look.hair, c.hair) << c.index;
        EXPECT_EQ(look.hairStyle, c.style) << c.index;
        EXPECT_EQ(look.longHair, c.index == 27) << c.index;
    }
}

TEST_F(OfficialsTest, CardTimelines) {
    struct Case {
        float t;
        bool second;
        bool armUp, red;
    } cases[] = {
        // A second yellow from 3.8 s: down 0.4 s, yellow 1.5 s, down 0.3 s, red 1.6 s.
        {3.7f, true, false, false},
        {3.3f, true, true, false},
        {2.0f, true, true, false},
        {1.75f, true, false, true},
        {1.65f, true, false, true},
        {1.5f, true, true, true},
        {0.1f, true, true, true},
        {0.0f, true, false, true},
        // A single card from 2.2 s: shown after 0.4 s for 1.8 s.
        {2.1f, false, false, false},
        {1.7f, false, true, false},
        {0.05f, false, true, false},
        {0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        const CardShow show = refereeCard(c.t, c.red || c.second ? 2 : 1, c.second);
        EXPECT_EQ(show.armUp, c.armUp) << c.t << (c.second ? " second yellow" : "");
        if (show.armUp) {
            EXPECT_EQ(show.red, c.red) << c.t;
        }
    }
    EXPECT_TRUE(refereeCard(1.0f, 2, false).red);   // a straight red
}

TEST_F(OfficialsTest, GoalLineOfficialsOnlyWhenAskedFor) {
    V2 list[4];
    EXPECT_EQ(officialsList(m, list), 2);
    EXPECT_FLOAT_EQ(list[0].x, -1.1f);
    EXPECT_FLOAT_EQ(list[1].x, 69.1f);
    m.setup.goalLineOfficials = true;
    ASSERT_EQ(officialsList(m, list), 4);
    EXPECT_FLOAT_EQ(list[2].y, -0.9f);
    EXPECT_FLOAT_EQ(list[3].y, 105.9f);
}

// What the officials hold: the card over the referee's head, the assistant's
// flag low, raised, or held out for a throw-in; the goal-line officials none.
TEST_F(OfficialsTest, CardsAndFlagsOnTheFigures) {
    const Color cardYellow{255, 220, 0, 255}, cardRed{230, 30, 30, 255}, flagRed{230, 40, 40, 255};
    emptyPitch();
    m.refPos = CENTRE_SPOT;   // at canvas (230, 323)
    m.refVel = {};
    m.refCardTime = 1.0f;
    m.refCardColour = 1;
    drawReferee(cornerView());
    EXPECT_EQ(count(233, 304, 236, 308, cardYellow), 8);   // 3 by 4 less its shade and highlight
    m.refCardColour = 2;
    clear();
    drawReferee(cornerView());
    EXPECT_EQ(count(233, 304, 236, 308, cardRed), 8);
    m.refCardTime = 0;
    clear();
    drawReferee(cornerView());
    EXPECT_FALSE(anyDrawn(233, 300, 237, 309));

    const V2 assistant{-1.1f, 52.5f};
    const int X = viewX(cornerView(), assistant.x), Y = viewY(cornerView(), assistant.y);
    auto flagAt = [&](int top) { return count(X + 5, top, X + 8, top + 2, flagRed); };
    clear();
    drawOfficial(cornerView(), 0, assistant);
    EXPECT_EQ(flagAt(Y - 8), 6);   // held low
    m.flagTime = 1;
    m.flagAssistant = 0;
    clear();
    drawOfficial(cornerView(), 0, assistant);
    EXPECT_EQ(flagAt(Y - 16), 6);   // raised
    m.flagTime = 0;
    m.flagAssistant = -1;
    m.bannerTime = 1;               // "HORS-JEU" shown: the assistant of the ball's half flags
    m.bannerTitle = "HORS-JEU";
    m.ballPos = {30, 80};
    clear();
    drawOfficial(cornerView(), 0, assistant);
    EXPECT_EQ(flagAt(Y - 16), 6);
    m.ballPos = {30, 20};
    clear();
    drawOfficial(cornerView(), 0, assistant);
    EXPECT_EQ(flagAt(Y - 8), 6);
    m.bannerTime = 0;

    m.phase = Match::SetPiece;   // a throw-in on his touchline: the flag held out
    m.spKind = Match::ThrowIn;
    m.spSpot = {0, 60};
    m.spTime = 0.5f;
    clear();
    drawOfficial(cornerView(), 0, assistant);
    EXPECT_EQ(flagAt(Y - 8), 0);
    EXPECT_GT(count(X - 10, Y - 25, X + 20, Y, flagRed), 0);

    clear();
    drawOfficial(cornerView(), 2, V2{40.5f, -0.9f});   // a goal-line official
    EXPECT_EQ(count(0, 0, 640, 360, flagRed), 0);
}

TEST_F(OfficialsTest, FourthOfficialWithTheBoard) {
    drawFourthOfficial(cornerView());
    EXPECT_FALSE(anyDrawn(40, 290, 70, 330));
    m.boardTime = 2;
    drawFourthOfficial(cornerView());
    EXPECT_EQ(count(49, 304, 53, 309, Color{230, 50, 40, 255}), 20);
    EXPECT_EQ(count(54, 304, 58, 309, Color{60, 220, 70, 255}), 20);
    EXPECT_TRUE(anyDrawn(49, 312, 58, 324));   // the figure under the board
}

}  // namespace
