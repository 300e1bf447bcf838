// The cut-aways: the supporter scenes' scheduler on stepped time (the goal's
// fan camera, none at a neutral venue, a corner's scene ending once play
// resumes, the away end, the clock's two scenes in three, a new match), the
// forced scene of VRLX_SCENE, and the card cut-away of a second yellow.
#include <cstdlib>

#include "overlay_fixture.h"

namespace {

constexpr float DT = 1.0f / 60;

class CutAwayTest : public OverlayTest {
protected:
    CutAwayState saved = g_cutAway;
    int savedSeed = g_fanSeed, savedTeam = g_fanTeam;

    void SetUp() override {
        OverlayTest::SetUp();
        unsetenv("VRLX_SCENE");
        unsetenv("VRLX_FANSEED");
        g_cutAway = CutAwayState{};
        m.setup.stadium = "Stade des Rouges";
        m.setup.neutral = false;
        m.setup.televised = false;
        m.refCardTime = 0;
        m.cardSlot = -1;
        m.boardTime = m.addedBoardTime = 0;
        m.fightTimer = 0;
        m.period = 0;
        m.periodEnd = 45;
    }
    void TearDown() override {
        unsetenv("VRLX_SCENE");
        unsetenv("VRLX_FANSEED");
        g_cutAway = saved;
        g_fanSeed = savedSeed;
        g_fanTeam = savedTeam;
        OverlayTest::TearDown();
    }
    // Steps the scheduler for `seconds`, moving the phase timer as the match
    // would; the number of frames a scene was drawn, and the first of them.
    struct Run {
        int shown = 0;
        float firstAt = -1;   // phase time of the first frame drawn
    };
    Run step(float seconds) {
        Run r;
        for (int i = 0; i < (int)std::lround(seconds / DT); ++i) {
            m.phaseTime += DT;
            if (updateCutAway(m, DT)) {
                if (r.shown++ == 0) r.firstAt = m.phaseTime;
            }
        }
        return r;
    }
    void goal(int side) {
        ++m.score[side];
        m.lastGoalSide = side;
        m.phase = Match::Celebration;
        m.phaseTime = 0;
    }
};

TEST_F(CutAwayTest, AGoalOnTelevisionShowsTheScorersFans) {
    m.setup.televised = true;
    m.clock = 23.4f;
    goal(1);
    const Run r = step(12);
    EXPECT_NEAR(r.firstAt, 2.8f, 2 * DT) << "2.2 s of celebration, then 0.6 s";
    EXPECT_NEAR(r.shown, 5.6f * 60, 2) << "5.6 s";
    EXPECT_EQ(g_fanTeam, 1) << "the scoring side's supporters";
    EXPECT_TRUE(g_cutAway.kind == 9 || g_cutAway.kind == 10);
    EXPECT_EQ(g_cutAway.st, -1.0f) << "over";
    EXPECT_EQ(g_cutAway.goalCamSum, 1);

    // The same score total never again; the next goal has its own.
    m.phaseTime = 0;
    EXPECT_EQ(step(12).shown, 0);
    m.clock = 24.1f;   // within five minutes of the last scene: only a goal starts one
    goal(0);
    EXPECT_GT(step(12).shown, 0);
    EXPECT_EQ(g_fanTeam, 0);
}

TEST_F(CutAwayTest, AGoalCutAwayLastsWhileTheCelebrationDoesOrItsFirstSecondAndAFifth) {
    m.setup.televised = true;
    m.clock = 30;
    goal(0);
    Run r = step(5);   // running for about 2.2 s
    ASSERT_GT(r.shown, 0);
    ASSERT_GT(g_cutAway.st, 1.2f);
    m.phase = Match::SetPiece;   // the kick-off restarts play
    m.spKind = Match::KickOff;
    r = step(2);
    EXPECT_EQ(r.shown, 0) << "past its first 1.2 s when play restarted";

    g_cutAway = CutAwayState{};
    m.score[0] = 0;
    goal(0);
    r = step(2.9f);   // started, a moment in
    ASSERT_GT(r.shown, 0);
    const float st0 = g_cutAway.st;
    m.phase = Match::SetPiece;
    r = step(2);
    EXPECT_NEAR(r.shown, (1.2f - st0) / DT, 1.5) << "it ends at 1.2 s";
}

TEST_F(CutAwayTest, NoGoalCutAwayAtANeutralVenue) {
    m.setup.televised = true;
    m.setup.neutral = true;
    m.clock = 23.4f;
    goal(1);
    EXPECT_EQ(step(12).shown, 0);
    m.setup.neutral = false;
    m.setup.stadium = "Terrain neutre";
    m.phaseTime = 0;
    EXPECT_EQ(step(12).shown, 0);
}

TEST_F(CutAwayTest, ASceneBegunAtACornerEndsAtOneSecondAndAFifthOnceIn) {
    m.clock = 20;   // int(7.3 x 20) = 146: a scene
    m.phase = Match::SetPiece;
    m.spKind = Match::Corner;
    m.phaseTime = 0;
    Run r = step(1.0f);   // begins at 0.6 s, 0.4 s in
    ASSERT_GT(r.shown, 0);
    const float st0 = g_cutAway.st;
    EXPECT_NEAR(st0, 0.4f, 2 * DT);
    m.phase = Match::Play;
    r = step(3);
    EXPECT_NEAR(r.shown, (1.2f - st0) / DT, 1.5);
    EXPECT_EQ(g_cutAway.st, -1.0f);

    // A corner that lasts lets the scene run its 3.4 s.
    g_cutAway = CutAwayState{};
    m.phase = Match::SetPiece;
    m.phaseTime = 0;
    r = step(6);
    EXPECT_NEAR(r.shown, 3.4f * 60, 2);
    // A kick-off or a shoot-out kicker's concentration offers none.
    for (int variant = 0; variant < 2; ++variant) {
        g_cutAway = CutAwayState{};
        m.spKind = variant == 0 ? Match::KickOff : Match::Penalty;
        m.spConcentration = variant == 1;
        EXPECT_EQ(step(3).shown, 0) << variant;
    }
}

// Remainder 0 with the home side behind: the away end; level, the stand.
TEST_F(CutAwayTest, ATrailingHomeSideShowsTheAwayEnd) {
    m.phase = Match::Stoppage;
    m.score[0] = 1;
    m.score[1] = 2;
    m.clock = 13.0f;   // int(13 x 13 + 5 + 6) = 180, a multiple of 9
    step(1);
    EXPECT_EQ(g_cutAway.kind, 6);
    EXPECT_STREQ(LAB[6], "LE PARCAGE VISITEUR");
    g_cutAway = CutAwayState{};
    m.score[1] = 1;
    m.clock = 10.5f;   // int(136.5 + 8) = 144
    step(1);
    EXPECT_EQ(g_cutAway.kind, 0);
    EXPECT_GE(g_cutAway.st, 0.0f);
}

// Checks five minutes apart: about two scenes in three, the same minutes
// giving the same answers.
TEST_F(CutAwayTest, ChecksFiveMinutesApartShowAboutTwoScenesInThree) {
    m.phase = Match::Stoppage;
    auto answers = [&] {
        std::vector<bool> out;
        g_cutAway = CutAwayState{};
        for (float c = 0.5f; c < 120; c += 5.1f) {
            m.clock = c;
            g_cutAway.st = -1;
            g_cutAway.wait = 0;
            step(0.7f);
            out.push_back(g_cutAway.st >= 0);
        }
        return out;
    };
    const std::vector<bool> first = answers();
    int scenes = 0;
    for (bool b : first) scenes += b;
    EXPECT_NEAR((double)scenes / first.size(), 2.0 / 3, 0.15) << scenes << " of " << first.size();
    EXPECT_EQ(answers(), first);
    // Within five minutes of the last choice no other scene is chosen.
    g_cutAway = CutAwayState{};
    m.clock = 20;
    step(5);
    m.clock = 24;
    g_cutAway.st = -1;
    EXPECT_EQ(step(5).shown, 0);
}

TEST_F(CutAwayTest, ANewMatchResetsTheScheduler) {
    m.clock = 20;
    m.phase = Match::Stoppage;
    step(1);
    ASSERT_GE(g_cutAway.st, 0.0f);
    ASSERT_EQ(g_cutAway.lastClock, 20.0f);
    m.serial = 2;
    m.phase = Match::Play;
    EXPECT_FALSE(updateCutAway(m, DT));
    EXPECT_EQ(g_cutAway.serial, 2u);
    EXPECT_EQ(g_cutAway.st, -1.0f);
    EXPECT_EQ(g_cutAway.lastClock, -100.0f);
}

TEST_F(CutAwayTest, WhatHoldsTheScreenKeepsScenesAway) {
    m.clock = 20;
    m.phase = Match::Stoppage;
    EXPECT_TRUE(cutAwaysAllowed(m, g_cutAway));
    const auto blocked = [&](auto set) {
        Match saved = m;
        set();
        const bool allowed = cutAwaysAllowed(m, g_cutAway);
        m = saved;
        return !allowed;
    };
    EXPECT_TRUE(blocked([&] { m.setup.drill = 2; }));
    EXPECT_TRUE(blocked([&] { m.refCardTime = 1; }));
    EXPECT_TRUE(blocked([&] { m.ceremony = true; }));
    EXPECT_TRUE(blocked([&] { m.over = true; }));
    EXPECT_TRUE(blocked([&] { m.trophy = true; }));
    EXPECT_TRUE(blocked([&] { m.lap = true; }));
    EXPECT_TRUE(blocked([&] { m.fightTimer = 1; }));
    EXPECT_TRUE(blocked([&] { m.shootUI = 2; }));
    EXPECT_TRUE(blocked([&] { m.boardTime = 1; }));
    EXPECT_TRUE(blocked([&] { m.addedBoardTime = 1; }));
    EXPECT_TRUE(blocked([&] { m.cardSlot = 4; }));
    EXPECT_TRUE(blocked([&] { m.phase = Match::Play; }));
}

TEST_F(CutAwayTest, ForcedSceneKindsAndSeeds) {
    const struct {
        const char* value;
        int kind;
    } kinds[] = {{"0", 0},   {"10", 10}, {"15", 4}, {"-1", 10}, {"-11", 0}, {"-12", 10}, {"22", 0},
                 {"99999999999999999999", 0},   // 10^20 - 1, a multiple of 11
                 {"x", 0},   {"", 0},    {" 7", 7}};
    for (const auto& k : kinds) EXPECT_EQ(forcedSceneKind(k.value), k.kind) << "\"" << k.value << "\"";
    EXPECT_EQ(forcedSceneKind("12345678901234567890"), (int)(12345678901234567890ull % 11));
    EXPECT_EQ(forcedFanSeed(nullptr), 3);
    EXPECT_EQ(forcedFanSeed("41"), 41);
    EXPECT_EQ(forcedFanSeed("-7"), -7);
    EXPECT_EQ(forcedFanSeed("abc"), 3);
    EXPECT_EQ(forcedFanSeed("99999999999"), 2147483647);
    EXPECT_EQ(forcedFanSeed("-99999999999"), -2147483647 - 1);
}

// VRLX_SCENE draws its scene fully slid in every live frame, whatever the match does.
TEST_F(CutAwayTest, AForcedSceneIsFullyInWhateverTheMatchDoes) {
    setenv("VRLX_SCENE", "15", 1);
    m.phase = Match::Play;
    hud([&] { drawMatchScenes(view()); });
    EXPECT_EQ(g_cutAway.kind, 4);
    EXPECT_EQ(g_fanSeed, 3);
    EXPECT_COLOR(unit(2, 20), (Color{230, 230, 240, 255})) << "the frame, not slid";
    EXPECT_COLOR(unit(3, 46 + 24), (Color{190, 30, 40, 255})) << "the small box's label bar";
    setenv("VRLX_FANSEED", "41", 1);
    setenv("VRLX_SCENE", "-1", 1);
    hud([&] { drawMatchScenes(view()); });
    EXPECT_EQ(g_cutAway.kind, 10);
    EXPECT_EQ(g_fanSeed, 41);
    EXPECT_COLOR(unit(3, 58 + 24), (Color{190, 30, 40, 255})) << "the large box's label bar";
    m.phase = Match::Replay;
    hud([&] { drawMatchScenes(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "never in a replay";
}

TEST_F(CutAwayTest, ASecondYellowShowsTheYellowThenTheRedFor34Seconds) {
    m.setup.televised = false;
    m.refCardSlot = 14;
    m.refCardColour = 2;
    m.refCardSecondYellow = true;
    m.players[14].isKeeper = false;
    int shown = 0, yellowFrames = 0, redFrames = 0;
    for (float t = 3.8f; t > 0; t -= DT) {
        m.refCardTime = t;
        if (!cardSceneShown(m)) continue;
        ++shown;
        (cardSceneKind(m) == 1 ? yellowFrames : redFrames)++;
    }
    EXPECT_NEAR(shown, 3.4f * 60, 2);
    EXPECT_NEAR(yellowFrames, (3.4f - 1.75f) * 60, 2);
    const Color yellowCard{255, 220, 0, 255}, redCard{230, 30, 30, 255};
    m.refCardTime = 3.0f;
    EXPECT_EQ(cardSceneTitle(m), "2E CARTON JAUNE...");
    hud([&] { drawCardScene(view()); });
    EXPECT_GT(hudCount(83, 20, 93, 36, yellowCard), 20);
    EXPECT_COLOR(unit(4, 88), (Color{220, 170, 0, 255})) << "the yellow caption bar";
    m.refCardTime = 1.0f;
    EXPECT_EQ(cardSceneTitle(m), "... ET C'EST LE ROUGE !");
    hud([&] { drawCardScene(view()); });
    EXPECT_GT(hudCount(83, 20, 93, 36, redCard), 20);
    EXPECT_COLOR(unit(4, 88), (Color{200, 25, 35, 255})) << "the red caption bar";

    // A first card shows 2 s.
    m.refCardSecondYellow = false;
    m.refCardColour = 1;
    EXPECT_EQ(cardSceneTitle(m), "CARTON JAUNE");
    m.refCardTime = 2.1f;
    EXPECT_FALSE(cardSceneShown(m));
    m.refCardTime = 1.9f;
    EXPECT_TRUE(cardSceneShown(m));
    m.setup.drill = 1;
    EXPECT_FALSE(cardSceneShown(m)) << "never in a drill";
}

TEST_F(CutAwayTest, ABookedKeeperWearsGreen) {
    m.refCardSlot = 11;
    m.refCardColour = 1;
    m.refCardTime = 1.0f;
    m.players[11].isKeeper = true;
    EXPECT_COLOR(cardSceneShirt(m), (Color{48, 160, 80, 255}));
    hud([&] { drawCardScene(view()); });
    EXPECT_COLOR(unit(24, 70), (Color{48, 160, 80, 255}));
    m.players[11].isKeeper = false;
    hud([&] { drawCardScene(view()); });
    EXPECT_COLOR(unit(24, 70), sidePrimary(m, 1));
}

}  // namespace
