// The training header and the shoot-out's panels: the drill's lines, the
// board's columns and sudden death, the duel band's keeper, the order panel's
// size and labels, and what a replay keeps.
#include "overlay_fixture.h"

namespace {

class PanelsTest : public OverlayTest {
protected:
    // The arguments count kicks taken, not goals: every home kick is stored as scored and every
    // away kick as missed. Old entries are replaced, so calls do not add up.
    void kicks(int home, int away) {
        m.kickHistory[0].assign(home, 1);
        m.kickHistory[1].assign(away, 0);
    }
};

TEST_F(PanelsTest, TrainingLines) {
    EXPECT_EQ(trainingLine1(5, 1), "ENTRAÎNEMENT - GARDIEN : PENALTIES  -  essai 1 / 10");
    // The attempt number includes the one in progress, so attempt 1 has none finished and no
    // percentage, which would need a division by zero.
    EXPECT_EQ(trainingLine2(5, 1, 0), "Arrêts : 0 / 0");
    // Attempt 4 means three finished; 2 of 3 is 66.67 %, cut to 66 rather than rounded.
    EXPECT_EQ(trainingLine2(5, 4, 2), "Arrêts : 2 / 3  (66%)");
    EXPECT_EQ(trainingLine2(1, 11, 7), "Buts : 7 / 10  (70%)");
    // The number shown stops at 10 even when the attempt counter has gone past it.
    EXPECT_EQ(trainingLine1(1, 12), "ENTRAÎNEMENT - PENALTIES  -  essai 10 / 10");
    // A drill number outside the known ones, above or below, leaves the name empty and the rest of
    // the line intact.
    EXPECT_EQ(trainingLine1(9, 2), "ENTRAÎNEMENT -   -  essai 2 / 10");
    EXPECT_EQ(trainingLine1(-1, 2), "ENTRAÎNEMENT -   -  essai 2 / 10");
}

TEST_F(PanelsTest, TrainingHeaderTakesTheScoreboardsPlace) {
    m.setup.drill = 3;
    m.attempt = 2;
    m.successes = 1;
    hud([&] { drawTrainingHeader(view()); });
    const Box b = drawnBox(0, 0, 640, 360);
    // Canvas pixels are two to a HUD unit, so the header starts at unit 3 and is 23 units tall.
    EXPECT_EQ(b.y0, 6);
    EXPECT_EQ(b.h(), 46);
    // The wider of the two lines sets the width, with 10 units added before doubling to pixels.
    EXPECT_EQ(b.w(), 2 * (std::max(textWidth(trainingLine1(3, 2), 10), textWidth(trainingLine2(3, 2, 1), 10)) + 10));
    EXPECT_COLOR(unit(3, 10), (Color{255, 230, 60, 255})) << "the accent bar";
}

TEST_F(PanelsTest, BoardColumnsAndSuddenDeath) {
    struct Case {
        int home, away, columns;
        bool sudden;
    };
    // The board never has fewer than five columns and then grows with the longer history. Sudden
    // death needs five kicks from both sides: 5-4 is not there yet, 5-5 is.
    for (const Case& c : {Case{0, 0, 5, false}, Case{4, 3, 5, false}, Case{5, 4, 5, false}, Case{5, 5, 5, true},
                          Case{6, 5, 6, true}, Case{8, 8, 8, true}}) {
        kicks(c.home, c.away);
        EXPECT_EQ(shootoutColumns(m), c.columns) << c.home << "-" << c.away;
        EXPECT_EQ(suddenDeath(m), c.sudden) << c.home << "-" << c.away;
    }
    const Color redTag{180, 36, 36, 255};   // the tag over black
    kicks(5, 5);
    hud([&] { drawShootoutBoard(view()); });
    // A strip one unit tall is enough to measure the board's width: nine units a column plus 84
    // fixed, so 129 for five columns.
    Box b = hudBox(0, 22, 320, 23);
    EXPECT_EQ(b.w(), 5 * 9 + 84);
    EXPECT_GT(hudNear(100, 52, 220, 60, redTag), 10) << "MORT SUBITE";
    kicks(6, 5);
    hud([&] { drawShootoutBoard(view()); });
    b = hudBox(0, 22, 320, 23);
    EXPECT_EQ(b.w(), 6 * 9 + 84);
    // Six columns make 138 units, so the left edge moves to 160 - 69 = 91.
    EXPECT_EQ(b.x0, 160 - (6 * 9 + 84) / 2) << "recentred";
    kicks(4, 3);
    hud([&] { drawShootoutBoard(view()); });
    EXPECT_EQ(hudNear(100, 52, 220, 60, redTag), 0) << "no tag at 4-3";
    const int W = 5 * 9 + 84;
    // With W = 129 the base is 207 - 64 - 1 = 142, so this samples x = 171 in the home row and the
    // next check x = 158 in the away row.
    EXPECT_COLOR(unit(207 - W / 2 - 1 + 9 * 3 + 2, 30), (Color{60, 210, 80, 255})) << "a scored kick";
    EXPECT_COLOR(unit(207 - W / 2 - 1 + 9 * 2 - 2, 43), (Color{220, 50, 50, 255})) << "a missed kick";
}

TEST_F(PanelsTest, DuelBandNamesTheKeeperWhenThereIsOne) {
    m.shootout = true;
    m.phase = Match::SetPiece;
    m.spKind = Match::ShootoutKick;
    m.spTeam = 0;
    m.spTaker = 9;
    m.spTime = 1;
    m.players[11].isKeeper = true;
    m.players[11].onPitch = true;
    EXPECT_EQ(duelKeeper(m), 11);
    const Color gold{255, 220, 90, 255};
    hud([&] { drawDuelBand(view()); });
    EXPECT_GT(hudCount(250, 116, 320, 125, gold), 0) << "GARDIEN";
    // Being a keeper is not enough, he must also be on the pitch; otherwise the lookup gives -1
    // and his label is left out.
    m.players[11].onPitch = false;
    EXPECT_EQ(duelKeeper(m), -1);
    hud([&] { drawDuelBand(view()); });
    EXPECT_EQ(hudCount(250, 116, 320, 125, gold), 0) << "no keeper, no GARDIEN";
    // The taker's label proves the band was still drawn, so the zero above is not just an empty
    // picture.
    EXPECT_GT(hudCount(0, 116, 60, 125, gold), 0) << "TIREUR";

    m.spConcentration = true;
    hud([&] { drawDuelBand(view(0.6)); });   // int(1.2) odd: shown
    EXPECT_FALSE(hudBox(100, 104, 220, 114).empty());
    // int(2 x 1.0) = 2 is even, the hidden half of the blink.
    hud([&] { drawDuelBand(view(1.0)); });
    EXPECT_TRUE(hudBox(100, 104, 220, 114).empty());
}

TEST_F(PanelsTest, OrderPanelSizeAndLabels) {
    int top = 0, height = 0;
    orderPanelBox(14, top, height);
    // Both heights fit 10 units a row plus 34: 140 + 34 = 174 and 50 + 34 = 84.
    EXPECT_EQ(height, 174);
    EXPECT_EQ(top, 14);
    orderPanelBox(5, top, height);
    EXPECT_EQ(height, 84);
    EXPECT_EQ(top, 42);
    m.players[0].isKeeper = true;
    EXPECT_EQ(candidateLabel(m, 0), m.playerName(0) + " (G)");
    m.players[5].isKeeper = false;
    EXPECT_EQ(candidateLabel(m, 5), m.playerName(5));
}

// Replay: the board stays, the order panel and the toss go.
TEST_F(PanelsTest, AReplayKeepsOnlyTheBoard) {
    // The board, order panel and toss are all made active together, so only the change of phase
    // further down can explain what disappears.
    m.shootout = true;
    kicks(2, 2);
    m.shootUI = 2;
    m.shootUISide = 0;
    m.eligible[0] = {2, 5, 9};   // a short list: the panel leaves the toss's border in view
    m.tossUI = 5;
    m.miniToss = 2;
    m.winnerSide = 0;
    const Color gold{255, 214, 80, 255}, outline{240, 200, 60, 255};
    clear();
    renderMatch(m, false);
    // These live counts show that the strips and colours do catch the panels; without them the
    // zeros after the switch to replay would prove nothing.
    EXPECT_GT(count(60, 0, 80, 360, outline), 50) << "live: the order panel";
    EXPECT_GT(count(84, 70, 86, 320, hexc(0xF0C83C)), 100) << "live: the toss panel";
    m.phase = Match::Replay;
    clear();
    renderMatch(m, false);
    EXPECT_GT(count(0, 44, 640, 46, gold), 50) << "replay: the board";
    EXPECT_EQ(count(60, 0, 80, 360, outline), 0) << "replay: no order panel";
    EXPECT_EQ(count(84, 70, 86, 320, hexc(0xF0C83C)), 0) << "replay: no toss panel";
}

}  // namespace
