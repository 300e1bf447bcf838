// The coin toss's panel: the coin's style from the competition, the flip's
// landing and bounce, the flecks and the summary without a winner, the
// chooser of the direction and the shoot-out's choice.
#include "overlay_fixture.h"

namespace {

// Drives the toss panel by setting fields of the shared state m, then either calls its helpers
// directly or draws through toss() and reads the pixels back. The setup leaves a full ceremony
// with no winner and nobody choosing ends, where -1 means nobody, 0 the home side and 1 the away
// side. Each test picks a phase with tossUI and changes m as it goes, so its later checks depend
// on the values set before them.
class TossTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.ceremony = true;
        m.miniToss = 0;
        m.winnerSide = -1;
        m.endsChooser = -1;
    }
    void toss(double t) {
        hud([&] { drawTossUIAt(m, t); });
    }
};

TEST_F(TossTest, CoinStyleFromTheCompetition) {
    struct Case {
        const char* name;
        bool continental, nations, regional;
        int style;
    };
    // Several names hold competing words: "Euro des Jeunes - Coupe de France" must give 4 and
    // "National 2" must give 1, not the 5 of "Ligue des Nations". The same neutral "Match amical"
    // comes back with one flag at a time, so that flag alone explains the change from 0.
    const Case CASES[] = {
        {"Ligue 1 - Journée 3", false, false, false, 1},
        {"Euro des Jeunes - Coupe de France", false, false, false, 4},
        {"Ligue Europa - Finale", false, false, false, 3},
        {"Match amical", false, false, false, 0},
        {"Match amical", true, false, false, 3},
        {"Match amical", false, true, false, 5},
        {"Coupe du Monde - Finale", false, false, false, 5},
        {"Ligue des Nations", false, false, false, 5},
        {"Championnat", false, false, true, 2},
        {"Coupe Régionale", false, false, false, 2},
        {"National 2", false, false, false, 1},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(coinStyleFor(c.name, c.continental, c.nations, c.regional), c.style) << c.name;

    m.setup.stageText = "Ligue 2 - Journée 1";
    m.tossUI = 1;
    toss(0.1);
    EXPECT_EQ(g_coinStyle, 1);
    EXPECT_STREQ(COIN_NAMES[1], "Pièce officielle du championnat");
    EXPECT_EQ(&coinMetalOf(g_coinStyle), &COIN_METALS[METAL_SILVER]);
    int gold = 0;   // the coin's caption, gold over the panel
    for (int y = 306; y < 316; ++y)
        for (int x = 120; x < 520; ++x) gold += at(x, y).r > 180 && at(x, y).g > 150 && at(x, y).b < 140;
    EXPECT_GT(gold, 10) << "the coin's caption";
    // stageText still holds the league that gave style 1, so getting 4 proves which of the two
    // names wins.
    m.setup.competition = "Coupe de France";
    toss(0.1);
    EXPECT_EQ(g_coinStyle, 4) << "the competition's name before the occasion's";
}

TEST_F(TossTest, TheCoinLandsAt2Point4AndBouncesUntil2Point75) {
    const int ground = 22 + 78;
    const CoinFlight flying = coinFlight(1.2f, 1);
    EXPECT_EQ(flying.y, ground - 46);
    EXPECT_FLOAT_EQ(flying.height, 46);
    // From the landing on, the spin no longer counts: its formula would still give a squash of
    // about 0.82 at 2.4, but the coin must lie flat on the face of the result.
    const CoinFlight landed = coinFlight(2.4f, 0);
    EXPECT_EQ(landed.y, ground);
    EXPECT_EQ(landed.squash, 1);
    EXPECT_EQ(landed.face, 0) << "the result's face";
    EXPECT_EQ(coinFlight(2.4f, 1).face, 1);
    // 2.575 is midway between the landing at 2.4 and the rest at 2.75.
    EXPECT_EQ(coinFlight(2.575f, 1).y, ground - 5) << "the top of the bounce";
    EXPECT_LT(coinFlight(2.7f, 1).y, ground);
    EXPECT_EQ(coinFlight(2.75f, 1).y, ground);
    EXPECT_EQ(coinFlight(5.0f, 1).y, ground);
    // Samples run from 0.05 to 2.35, all before the landing. At 0.05 the angle is 21.7 * 0.05 =
    // 1.085, whose cosine of about 0.47 shows face 0; at 0.15 it is 3.165, the cosine is almost -1
    // and face 1 shows nearly full.
    for (float e = 0.05f; e < 2.4f; e += 0.1f) {
        const CoinFlight f = coinFlight(e, 0);
        const float c = std::cos((22 - 6 * e) * e);
        EXPECT_EQ(f.face, c < 0 ? 1 : 0) << e;
        EXPECT_NEAR(f.squash, std::fabs(c), 1e-5) << e;
    }
}

TEST_F(TossTest, WithoutAWinnerTheFlecksAreWhiteAndTheSummaryBare) {
    for (int i = 0; i < 24; ++i)
        EXPECT_COLOR(tossFleckColour(m, i), i % 3 == 0 ? hexc(0xFFE678) : WHITE) << i;
    m.winnerSide = 1;
    EXPECT_COLOR(tossFleckColour(m, 1), hexc(AWAY_SHIRT));
    // The summary checks below need the winner gone again.
    m.winnerSide = -1;

    m.tossUI = 7;   // an unknown phase: the frame alone
    toss(0.1);
    const std::vector<Color> frame = grab(0, 70, 640, 290), bar = grab(0, 44, 640, 26);
    m.tossUI = 5;
    toss(0.1);
    EXPECT_TRUE(samePixels(grab(0, 70, 640, 290), frame)) << "nothing under the title";
    EXPECT_FALSE(samePixels(grab(0, 44, 640, 26), bar)) << "the title";
    std::string first, second;
    tossSummaryLines(m, first, second);
    EXPECT_TRUE(first.empty() && second.empty());
}

TEST_F(TossTest, SummaryLines) {
    m.winnerSide = 1;
    m.winnerChoice = 0;
    m.endsChooser = 0;
    m.endsChoice = 1;
    m.firstKickOff = 1;
    std::string first, second;
    tossSummaryLines(m, first, second);
    EXPECT_EQ(first, "Bleus : le ballon");
    EXPECT_EQ(second, "ROU attaque vers le bas, engagement BLE");
    // The ends fields keep their values, yet the second line must now come from etKickOff alone.
    m.miniToss = 1;
    m.etKickOff = 0;
    m.winnerChoice = 1;
    tossSummaryLines(m, first, second);
    EXPECT_EQ(first, "Bleus : le côté");
    EXPECT_EQ(second, "Coup d'envoi de la prolongation : ROU");
    // winnerSide is still 1, so "Rouges" can only come from shootFirst.
    m.miniToss = 2;
    m.shootFirst = 0;
    m.shootEnd = 1;
    tossSummaryLines(m, first, second);
    EXPECT_EQ(first, "Rouges tire en premier");
    EXPECT_EQ(second, "Tirs dans le but du bas");
}

TEST_F(TossTest, TheDirectionChooserIsTheWinnerWhenNoneIsSet) {
    m.tossUI = 4;
    m.winnerSide = 1;
    m.endsChooser = -1;
    EXPECT_EQ(tossChooser(m), 1);
    toss(0.1);
    // Both miniature pitches in the away colour.
    EXPECT_GT(hudCount(54, 40, 154, 100, hexc(AWAY_SHIRT)), 5);
    EXPECT_GT(hudCount(166, 40, 266, 100, hexc(AWAY_SHIRT)), 5);
    EXPECT_EQ(hudCount(54, 40, 266, 100, hexc(HOME_SHIRT)), 0);
    // A chooser that is set takes precedence over the winner, still 1 here.
    m.endsChooser = 0;
    EXPECT_EQ(tossChooser(m), 0);
    m.winnerSide = -1;
    m.endsChooser = -1;
    EXPECT_EQ(tossChooser(m), 0) << "nobody yet: home";
}

TEST_F(TossTest, BeforeAShootoutTheWinnerChoosesFirstOrSecond) {
    m.tossUI = 3;
    m.winnerSide = 0;
    m.miniToss = 2;
    m.ceremony = false;
    TossChoices c = tossChoices(m);
    EXPECT_EQ(c.label[0], "EN PREMIER");
    EXPECT_EQ(c.label[1], "EN SECOND");
    EXPECT_EQ(c.sub[1], "tirer le 2e");
    toss(0.1);
    // The same rectangle is counted again after the switch to the ceremony, where the pitch must
    // fill it.
    EXPECT_EQ(hudCount(166, 40, 266, 100, hexc(HOME_SHIRT)), 0) << "two balls, no pitch";
    m.miniToss = 0;
    m.ceremony = true;
    c = tossChoices(m);
    EXPECT_EQ(c.label[0], "LE BALLON");
    EXPECT_EQ(c.label[1], "LE CÔTÉ");
    toss(0.1);
    EXPECT_GT(hudCount(166, 40, 266, 100, hexc(HOME_SHIRT)), 5) << "the pitch in the winner's colour";
}

TEST_F(TossTest, NothingWithoutATossToShow) {
    m.tossUI = 0;
    toss(0.1);
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
    m.tossUI = 2;
    m.ceremony = false;
    m.miniToss = 0;
    toss(0.1);
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty()) << "no ceremony, no mini toss";
    // Either the ceremony or a mini toss is enough to show the panel, provided tossUI is not 0.
    m.miniToss = 1;
    toss(0.1);
    EXPECT_FALSE(drawnBox(0, 0, 640, 360).empty());
}

}  // namespace
