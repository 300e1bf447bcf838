// The fourth official's boards and the fight panel: the substitution panel's
// easing, the added-time panel's side, board and caption, the fight panel's
// health bars, dizzy stars and hit words, what the panel hides, and none of
// them in a replay.
#include "overlay_fixture.h"
#include "platform/localization.h"

namespace {

// Both board timers start at zero, so a test shows just the panel whose timer it sets; the side,
// shirt numbers, names and added minutes are already filled in. The base SetUp has to run first,
// since these values go on top of the match it prepares.
class BoardsTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.boardTime = 0;
        m.addedBoardTime = 0;
        m.boardTeam = 1;
        m.boardOutNumber = 9;
        m.boardInNumber = 14;
        m.boardOutName = "Paul Sortant";
        m.boardInName = "Jean Entrant";
        m.addedShown = 4;
    }
    // The board's face colour inside its rectangle: the panel is where it stands.
    int boardFace(int dy = 0) const { return hudCount(189, 35 + dy, 307, 63 + dy, Color{15, 15, 15, 255}); }
};

TEST_F(BoardsTest, SubstitutionPanelIsFullyInBetweenItsFirstAndLastThirdOfASecond) {
    // The panel's time spans 3.4 seconds. The first and last samples sit 0.001 inside the two
    // sliding thirds, at about 0.334 and 3.066, so float rounding can't push them into a slide.
    for (float t : {1.0f / 3 + 0.001f, 1.0f, 2.0f, 3.4f - 1.0f / 3 - 0.001f}) {
        EXPECT_FLOAT_EQ(subPanelEase(t), 1.0f) << t;
        hud([&] { m.boardTime = t; drawSubstitutionPanel(view()); });
        // hudCount takes units but counts canvas pixels, four to a unit: the face is 118 x 28
        // units, 13216 pixels at most. The threshold of 2000 leaves room for the numbers and the
        // arrow drawn on it.
        EXPECT_GT(boardFace(), 2000) << t;
        EXPECT_COLOR(unit(188, 34), (Color{200, 200, 200, 255})) << "the outline, t " << t;
        EXPECT_COLOR(unit(185, 50), sidePrimary(m, 1)) << "the changing side's strip";
    }
    // One sample in each slide: 0.2 is below 1/3, and 3.3 is past 3.4 - 1/3, about 3.07.
    for (float t : {0.2f, 3.3f}) {
        EXPECT_LT(subPanelEase(t), 1.0f) << t;
        hud([&] { m.boardTime = t; drawSubstitutionPanel(view()); });
        EXPECT_FALSE(sameColor(unit(188, 34), Color{200, 200, 200, 255})) << "still sliding, t " << t;
    }
    for (float t : {0.0f, -1.0f}) {
        hud([&] { m.boardTime = t; drawSubstitutionPanel(view()); });
        EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << t;
    }
    // Red number out, green number in, the names in their colours.
    hud([&] { m.boardTime = 2; drawSubstitutionPanel(view()); });
    EXPECT_GT(hudCount(200, 38, 236, 58, Color{255, 60, 50, 255}), 10);
    EXPECT_GT(hudCount(260, 38, 296, 58, Color{70, 255, 90, 255}), 10);
    EXPECT_GT(hudCount(244, 44, 253, 55, Color{240, 200, 60, 255}), 10) << "the arrow";
    EXPECT_GT(hudCount(188, 66, 308, 76, Color{255, 140, 130, 255}), 10);
    EXPECT_GT(hudCount(188, 76, 308, 86, Color{140, 255, 150, 255}), 10);
}

TEST_F(BoardsTest, AddedTimePanelStandsAwayFromTheBall) {
    m.ballPos = V2{20, 50};   // screen x 160: the left half
    EXPECT_EQ(pitchPx(20) - view().camX, 160);
    // The view is 320 units wide, so 160 is its exact middle and still counts as left: the panel
    // stands on the right. One unit further, at 161, it changes sides.
    EXPECT_EQ(addedPanelX(view(), 2.5f), 230);
    m.ballPos = V2{20.2f, 50};   // screen x 161
    EXPECT_EQ(addedPanelX(view(), 2.5f), 6);
    // Sliding out towards its own edge.
    EXPECT_LT(addedPanelX(view(), 4.9f), 6);
    m.ballPos = V2{10, 50};
    EXPECT_GT(addedPanelX(view(), 4.9f), 230);
    // Times 4.9 and 0.1 lie near the two ends of the panel's five seconds; at both it is pushed
    // beyond its resting X of 230, towards the right edge.
    EXPECT_GT(addedPanelX(view(), 0.1f), 230);

    m.addedBoardTime = 2.5f;
    hud([&] { drawAddedTimePanel(view()); });
    // The frame lies two units outside the panel's X: 228 for 230 here, and 4 for 6 on the left
    // below.
    EXPECT_COLOR(unit(228, 22), (Color{230, 230, 240, 255})) << "the frame at X 230";
    EXPECT_COLOR(unit(229, 90), (Color{190, 30, 40, 255})) << "the caption bar";
    // drawnBox takes canvas pixels, two to a unit, hence the doubled bounds: this one covers units
    // 0 to 200.
    EXPECT_TRUE(drawnBox(0, 0, 2 * 200, 360).empty()) << "nothing on the left";
    m.ballPos = V2{40, 50};
    hud([&] { drawAddedTimePanel(view()); });
    EXPECT_COLOR(unit(4, 22), (Color{230, 230, 240, 255})) << "the frame at X 6";
    EXPECT_TRUE(drawnBox(2 * 100, 0, 640, 360).empty()) << "nothing on the right";
}

TEST_F(BoardsTest, FourMinutesReadPlusFourAndTheCaption) {
    m.ballPos = V2{10, 50};
    const Color red{255, 70, 60, 255}, green{80, 255, 90, 255};
    // The whole part of the product picks the colour, so the digits change three times a second: 7
    // gives red, 8 gives green.
    EXPECT_TRUE(addedDigitsRed(2.5f));    // (5 - 2.5) x 3 = 7.5: 7
    EXPECT_FALSE(addedDigitsRed(2.2f));   // (5 - 2.2) x 3 = 8.4: 8
    EXPECT_EQ(fmt("+%d", m.addedShown), "+4");
    for (float t : {2.2f, 2.5f}) {
        m.addedBoardTime = t;
        hud([&] { drawAddedTimePanel(view()); });
        const int r = hudCount(240, 20, 300, 52, red), g = hudCount(240, 20, 300, 52, green);
        if (addedDigitsRed(t)) {
            EXPECT_GT(r, 10) << t;
            EXPECT_EQ(g, 0) << t;
        } else {
            EXPECT_GT(g, 10) << t;
            EXPECT_EQ(r, 0) << t;
        }
    }
    // "+4" on the board: two glyphs, as wide as the text.
    m.addedBoardTime = 2.5f;
    hud([&] { drawAddedTimePanel(view()); });
    Box digits;
    // at() reads canvas pixels, so the board's unit rectangle is doubled here. Just the left and
    // right extremes are kept, as the width alone is compared.
    for (int y = 2 * 20; y < 2 * 52; ++y)
        for (int x = 2 * 240; x < 2 * 300; ++x)
            if (sameColor(at(x, y), red)) {
                digits.x0 = std::min(digits.x0, x);
                digits.x1 = std::max(digits.x1, x);
            }
    // textWidth answers in units and is doubled to match; the tolerance of 4 pixels is two units.
    EXPECT_NEAR(digits.w(), 2 * textWidth("+4", 20), 4);
    // The caption comes back whole, so at size 5 it fits the 86 units without being cut.
    EXPECT_EQ(fitText(fmt("TEMPS ADDITIONNEL : %d MIN", 4), 86, 5), "TEMPS ADDITIONNEL : 4 MIN");
    EXPECT_GT(hudCount(230, 81, 316, 88, WHITE), 20) << "the caption's text";
}

TEST_F(BoardsTest, FightPanelBarsStarsAndNothingInAReplay) {
    m.fighterA = 5;
    m.fighterB = 16;
    m.duel = true;
    m.fightTimer = 99;
    m.players[5].onPitch = m.players[16].onPitch = true;
    const Color red{240, 60, 50, 255}, yellow{240, 200, 60, 255}, green{90, 220, 90, 255};
    const Color star{255, 230, 60, 255};
    // A bar is one unit long per point of health, and its colour follows the health: 20 is red, 40
    // yellow and, further down, 80 green. The stars appear at 20 but not at 40.
    m.duelHealth[0] = 20;
    m.duelHealth[1] = 40;
    hud([&] { drawFightPanel(view()); });
    // One row of the bar below its shine: 2 canvas rows of 2 pixels a unit.
    EXPECT_EQ(hudCount(43, 66, 145, 67, red) / 4, 20) << "A: a red bar of 20 units";
    EXPECT_EQ(hudCount(177, 66, 279, 67, yellow) / 4, 40) << "B: a yellow bar of 40 units";
    EXPECT_GT(hudCount(120, 74, 150, 82, star), 0) << "A's dizzy stars";
    EXPECT_EQ(hudCount(170, 74, 200, 82, star), 0) << "no stars over B";

    m.duelHealth[0] = -12;
    m.duelHealth[1] = 80;
    hud([&] { drawFightPanel(view()); });
    // All three bar colours are summed over the bar's full height, so a negative health can't
    // leave a sliver in whichever colour it would pick.
    EXPECT_EQ(hudCount(43, 62, 145, 69, red) + hudCount(43, 62, 145, 69, yellow) + hudCount(43, 62, 145, 69, green),
              0)
        << "a negative health: an empty bar";
    EXPECT_EQ(hudCount(177, 66, 279, 67, green) / 4, 80);

    m.fightTimer = 0;
    hud([&] { drawFightPanel(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "the fight is over";
    // The timer is restored before the second fighter is removed, so each empty canvas has a
    // single cause.
    m.fightTimer = 99;
    m.fighterB = -1;
    hud([&] { drawFightPanel(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "no second fighter";
}

// The banner and the commentary give way to the panel while it is up.
TEST_F(BoardsTest, TheBannerAndTheCommentaryStayHiddenDuringAFight) {
    m.setup.commentary = true;
    m.commentary = "Une longue phrase du commentateur";
    m.commentaryTime = 3;
    m.bannerTitle = "BAGARRE !";
    m.bannerSub = "A / B";
    m.bannerTime = 3;
    m.refPos = V2{-8, -8};
    m.fighterA = 5;
    m.fighterB = 16;
    m.duel = true;
    m.fightTimer = 99;
    hud([&] {
        drawCommentaryBox(view());
        drawMessageBanner(view());
    });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
    // Texts, timers and fighters stay as they were; the duel flag is the one thing that changes
    // between the two drawings.
    m.duel = false;
    hud([&] {
        drawCommentaryBox(view());
        drawMessageBanner(view());
    });
    EXPECT_FALSE(drawnBox(0, 0, 640, 360).empty()) << "they show again once it is over";
}

// A fighter's word depends on the fight's seed and his slot only: every hit
// of the fight shows the same word.
TEST_F(BoardsTest, AFightersHitWordStaysTheSameThroughTheFight) {
    for (MPlayer& p : m.players) p.onPitch = p.squadIndex >= 0;
    m.setup.control[0] = 0;   // a human side: the mini-game
    m.phase = Match::Play;
    m.fightKind = 2;
    m.startFight(5, 16);
    // The words and the loop below mean something only if a duel really began, so the test stops
    // here otherwise.
    ASSERT_TRUE(m.duel);
    const std::string wordA = fightWord(m, 0), wordB = fightWord(m, 1);
    // Three times the seed plus the fighter's slot, 5, is wrapped onto three words: with a seed of
    // 2, 6 + 5 = 11 gives index 2.
    EXPECT_EQ(wordA, POW[wrapIndex((int)(3 * m.fightWordSeed) + 5, 3)]);
    int hitsOnA = 0;
    // At most 900 steps of a sixtieth, 15 seconds of play; the loop ends sooner if the duel does.
    for (int step = 0; step < 60 * 15 && m.duel; ++step) {
        m.update(1.0f / 60);
        if (m.duelFlash[0] > 0) {
            ++hitsOnA;
            EXPECT_EQ(fightWord(m, 0), wordA);
        }
        if (m.duelFlash[1] > 0) {
            EXPECT_EQ(fightWord(m, 1), wordB);
        }
    }
    EXPECT_GT(hitsOnA, 1) << "the computer fighter struck more than once";
}

// Neither board nor the fight panel is drawn over a replay.
TEST_F(BoardsTest, NoBoardOrFightPanelInAReplay) {
    m.boardTime = 2;
    m.addedBoardTime = 2.5f;
    m.ballPos = V2{10, 50};
    m.camera = V2{34, 52.5f};
    // The frame is drawn by renderMatch directly, so the canvas is cleared before each one; pixels
    // left from the previous frame would be counted too.
    clear();
    renderMatch(m, false);
    // The live frames prove that these counts do find the panels, which gives the low counts in
    // the replay their meaning.
    EXPECT_GT(boardFace(), 2000) << "live: the substitution board";
    m.fighterA = 5;
    m.fighterB = 16;
    m.duel = true;
    m.fightTimer = 99;
    clear();
    renderMatch(m, false);
    EXPECT_GT(hudCount(35, 20, 285, 140, Color{255, 80, 60, 255}), 100) << "live: the ring's outline";
    // Timers and fighters keep running values, so the phase alone has to hide the panels.
    m.phase = Match::Replay;
    clear();
    renderMatch(m, false);
    EXPECT_LT(boardFace(), 50);
    EXPECT_EQ(hudCount(35, 20, 285, 140, Color{255, 80, 60, 255}), 0);
    EXPECT_EQ(hudCount(228, 80, 318, 92, Color{190, 30, 40, 255}), 0) << "no added-time caption";
}

}  // namespace
