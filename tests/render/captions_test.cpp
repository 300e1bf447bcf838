// The captions over the live match: the card caption, the message banner's
// place and opening, the commentary's wrap, the trophy captions by tier, and
// none of them in a replay.
#include "overlay_fixture.h"

namespace {

class CaptionsTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.setup.televised = true;
        m.refPos = V2{-8, -8};   // the referee out of every band
        m.refCardTime = 0;
        m.cardSlot = -1;
    }
    void banner(const std::string& title, const std::string& sub, int kind) {
        m.bannerTitle = title;
        m.bannerSub = sub;
        m.bannerKind = kind;
        m.bannerTime = 2;
    }
};

TEST_F(CaptionsTest, SecondYellowSequence) {
    m.refCardSlot = 14;
    m.refCardColour = 2;
    m.refCardSecondYellow = true;
    const Color yellowBar{255, 220, 0, 255}, redBar{230, 40, 40, 255};
    m.refCardTime = 3.0f;
    EXPECT_EQ(cardCaptionTitle(m), "2E CARTON JAUNE");
    hud([&] { drawCardCaption(view()); });
    EXPECT_COLOR(unit(5, 125), yellowBar);
    m.refCardTime = 1.5f;
    EXPECT_EQ(cardCaptionTitle(m), "2E JAUNE = CARTON ROUGE");
    hud([&] { drawCardCaption(view()); });
    EXPECT_COLOR(unit(5, 125), redBar);

    m.refCardSecondYellow = false;
    m.refCardColour = 1;
    EXPECT_EQ(cardCaptionTitle(m), "CARTON JAUNE");
    m.refCardColour = 2;
    EXPECT_EQ(cardCaptionTitle(m), "CARTON ROUGE");
    m.refCardTime = 0.1f;   // the last quarter second: sliding out to the left
    hud([&] { drawCardCaption(view()); });
    EXPECT_FALSE(sameColor(unit(5, 125), redBar));
    EXPECT_FALSE(hudBox(0, 116, 320, 136).empty());
}

TEST_F(CaptionsTest, NoCardCaptionUnlessTelevised) {
    m.refCardSlot = 3;
    m.refCardColour = 1;
    m.refCardTime = 2;
    m.setup.televised = false;
    hud([&] { drawCardCaption(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
    m.setup.televised = true;
    m.boardTime = 2;   // the substitution board has the corner
    hud([&] { drawCardCaption(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
}

// The banner leaves the top band to the referee, then the lower band to the
// booked player.
TEST_F(CaptionsTest, BannerMovesAwayFromTheReferee) {
    const MatchView v = view();
    EXPECT_EQ(bannerPlace(v, 120, 18), 40);
    m.refPos = V2{20, -2};   // screen (160, 50): in the top band
    EXPECT_EQ(bannerPlace(view(), 120, 18), 140);
    EXPECT_EQ(bannerPlace(view(), 120, 30), 128);
    m.refCardSlot = 6;       // the booked player at screen (160, 150)
    m.refCardTime = 2.1f;    // after the card's cut-away, which has the top left
    ASSERT_FALSE(cardSceneShown(m));
    m.players[6].onPitch = true;
    m.players[6].pos = V2{20, 18};
    EXPECT_EQ(bannerPlace(view(), 120, 18), 81);
    EXPECT_EQ(bannerPlace(view(), 120, 30), 75);
    m.refPos = V2{20, 3.6f};        // screen (160, 78): the top and the middle bands
    EXPECT_EQ(bannerPlace(view(), 120, 18), 40) << "all blocked: the top";
    m.players[6].pos = V2{-5, 18};  // screen (35, 150): beside the band
    EXPECT_EQ(bannerPlace(view(), 120, 18), 140);
}

TEST_F(CaptionsTest, BannerOpensOncePerText) {
    banner("HORS-JEU", "", 0);
    hud([&] { drawMessageBanner(view(0.25, 0)); });
    Box b = drawnBox(0, 0, 640, 360);
    EXPECT_EQ(b.w(), 2 * 4 + 4) << "a new text opens from 4 units (and the shadow 2 units right)";
    for (int i = 0; i < 12; ++i) hud([&] { drawMessageBanner(view()); });
    const int W = textWidth("HORS-JEU", 10) + 24;
    b = drawnBox(0, 0, 640, 360);
    EXPECT_EQ(b.w(), 2 * W + 4) << "open after a sixth of a second";
    EXPECT_EQ(b.y0, 2 * (40 - 4));

    // The same text announced again shows at full width at once.
    m.bannerTime = 0;
    hud([&] { drawMessageBanner(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
    banner("HORS-JEU", "", 0);
    hud([&] { drawMessageBanner(view()); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).w(), 2 * W + 4);
    banner("CORNER", "", 0);
    hud([&] { drawMessageBanner(view(0.25, 0)); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).w(), 2 * 4 + 4) << "a new text opens again";
}

// Two long club names and a long venue: the banner is cut to the view's
// width instead of running past both of its edges.
TEST_F(CaptionsTest, ALongBannerStaysInsideTheView) {
    const std::string title = "Entente Sportive de Saint-Sébastien-sur-Loire - Association Sportive de Clairefontaine";
    const std::string sub = "Stade municipal du Pôle de formation de Saint-Sébastien-sur-Loire et des environs";
    ASSERT_GT(textWidth(title, 10), 320);
    ASSERT_GT(textWidth(sub, 10), 320);
    for (const auto& [t, s] : {std::pair{title, std::string()}, std::pair{title, sub}, std::pair{std::string("CORNER"), sub}}) {
        g_bannerOpening.lastMsg = t;
        g_bannerOpening.openT = 1;
        banner(t, s, 0);
        hud([&] { drawMessageBanner(view()); });
        const Box b = drawnBox(0, 0, 640, 360);
        ASSERT_FALSE(b.empty()) << t;
        EXPECT_GT(b.x0, 0) << t << " / " << s;
        EXPECT_LT(b.x1, 639) << t << " / " << s;
        const int y = b.y0 / 2 + 4;
        EXPECT_GT(hudCount(0, y, 320, y + 10, Color{255, 240, 80, 255}), 30) << "the title is written";
    }
}

TEST_F(CaptionsTest, BannerKindsAndIcons) {
    g_bannerOpening.lastMsg = "CARTON ROUGE";
    g_bannerOpening.openT = 1;
    banner("CARTON ROUGE", "Dupont", 2);
    const int W = textWidth("CARTON ROUGE", 10) + 24;
    const int y = bannerPlace(view(), W, 30);
    hud([&] { drawMessageBanner(view()); });
    EXPECT_COLOR(unit(151 - W / 2 + 2, y + 2), (Color{230, 30, 30, 255})) << "a red icon";
    EXPECT_GT(hudCount(100, y, 220, y + 10, Color{255, 70, 70, 255}), 10) << "red text";
    m.bannerKind = 1;
    m.bannerTitle = g_bannerOpening.lastMsg = "CARTON JAUNE";
    hud([&] { drawMessageBanner(view()); });
    EXPECT_COLOR(unit(151 - (textWidth("CARTON JAUNE", 10) + 24) / 2 + 2, y + 2), (Color{255, 220, 0, 255}));
    EXPECT_EQ(hudCount(100, y, 220, y + 10, Color{255, 70, 70, 255}), 0);
    m.bannerKind = 0;
    hud([&] { drawMessageBanner(view()); });
    EXPECT_EQ(hudCount(0, 0, 320, 180, Color{255, 220, 0, 255}), 0) << "no icon for a plain banner";
}

TEST_F(CaptionsTest, NoBannerWhileTheGoalCaptionHasTheStage) {
    banner("BUT", "", 0);
    m.phase = Match::Celebration;
    m.phaseTime = 1;
    hud([&] { drawMessageBanner(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
    m.phaseTime = 2;
    hud([&] { drawMessageBanner(view()); });
    EXPECT_FALSE(drawnBox(0, 0, 640, 360).empty());
}

TEST_F(CaptionsTest, CommentaryWrapsIntoTwoLines) {
    const std::string longWord(40, 'M');
    const std::vector<std::string> lines = wrapCommentary(longWord + " " + longWord + " " + longWord, 240, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], longWord);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "...");
    EXPECT_LE(textWidth(lines[1], 10), 240);
    const std::vector<std::string> one = wrapCommentary("Belle passe de Dupont", 240, 2);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], "Belle passe de Dupont");

    m.commentary = longWord + " court";
    m.commentaryTime = 2;
    hud([&] { drawCommentaryBox(view()); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).y0, 2 * (160 - 22)) << "two lines";
    m.setup.commentary = false;
    hud([&] { drawCommentaryBox(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
}

// A sign French sets apart with a space stays with its word, whatever the width.
TEST_F(CaptionsTest, CommentaryWrapKeepsPunctuationWithItsWord) {
    const std::string line = "BUUUUT ! Jean-Baptiste Delacroix-Moreau trouve le chemin des filets ! « Quel but ! »";
    for (int width = 40; width <= 240; width += 2) {
        for (const std::string& l : wrapCommentary(line, width, 2)) {
            ASSERT_FALSE(l.empty());
            EXPECT_EQ(std::string("!?:;»").find(l[0]), std::string::npos) << width << ": " << l;
            EXPECT_FALSE(l.starts_with("»")) << width << ": " << l;
            EXPECT_FALSE(l.ends_with("«")) << width << ": " << l;
        }
    }
    EXPECT_EQ(wrapCommentary("Quel but !", 240, 2), std::vector<std::string>{"Quel but !"});
}

// The commentary box leaves the ball in sight: with the ball under its place
// at the bottom left it goes under the scoreboard.
TEST_F(CaptionsTest, CommentaryBoxKeepsOffTheBall) {
    m.commentary = "Superbe sortie de Dupont !";
    m.commentaryTime = 2;
    m.ballZ = 0;
    m.ballPos = V2{34, 52.5f};   // far from the box: screen (230, 322)
    hud([&] { drawCommentaryBox(view()); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).y0, 2 * (160 - 11)) << "the bottom left";
    m.ballPos = V2{8, 18};       // screen (100, 150): under the box
    EXPECT_EQ(commentaryTop(view(), 200, 1), COMMENTARY_TOP_EDGE);
    hud([&] { drawCommentaryBox(view()); });
    const Box box = drawnBox(0, 0, 640, 360);
    EXPECT_EQ(box.y0, 2 * COMMENTARY_TOP_EDGE) << "under the scoreboard";
    EXPECT_LT(box.y1, 2 * 140) << "the ball's area stays clear";
    m.ballPos = V2{60, 18};      // screen (360, 150): right of the box
    EXPECT_EQ(commentaryTop(view(), 200, 1), 160 - 11);
}

TEST_F(CaptionsTest, TrophyLiftByTier) {
    m.trophy = true;
    m.trPhase = 3;
    m.trLifted = true;
    m.trTime = 3;
    m.trWinner = 0;
    m.trLeague = 1;
    m.trName = "Championnat";
    m.trTier = 2;
    EXPECT_EQ(trophyTitle(0, true), "CHAMPION ET PROMU");
    EXPECT_EQ(trophyTitle(1, true), "CHAMPION RÉGIONAL");
    EXPECT_EQ(trophyTitle(1, false), "VAINQUEUR");
    EXPECT_EQ(trophyTitle(3, true), "CHAMPION");
    EXPECT_EQ(trophyTitle(9, false), "VAINQUEUR EUROPÉEN");
    hud([&] { drawTrophyCaptions(view()); });
    EXPECT_GT(hudCount(0, 66, 320, 68, Color{0, 70, 190, 255}), 10) << "blue";
    EXPECT_GT(hudCount(0, 66, 320, 68, WHITE), 10) << "white";
    EXPECT_GT(hudCount(0, 66, 320, 68, Color{230, 40, 50, 255}), 10) << "red";
    EXPECT_GT(hudCount(0, 22, 320, 24, Color{255, 205, 60, 255}), 10) << "the gold top border";

    m.trTier = 4;
    hud([&] { drawTrophyCaptions(view(0.3)); });
    EXPECT_GT(hudCount(0, 22, 320, 24, Color{160, 195, 255, 255}), 10) << "light blue borders";
    EXPECT_EQ(hudCount(0, 66, 320, 68, Color{0, 70, 190, 255}), 0);
    const Box box = hudBox(0, 22, 320, 23);
    for (int k = 0; k < 4; ++k) EXPECT_GT(unit(box.x0 + 7, 28 + 9 * k + 1).r, 150) << "cross " << k;

    m.trLifted = false;   // before the lift: the small caption with the phase
    hud([&] { drawTrophyCaptions(view()); });
    EXPECT_EQ(hudCount(0, 22, 320, 24, Color{160, 195, 255, 255}), 0);
    EXPECT_GT(hudCount(0, 20, 320, 21, Color{255, 205, 60, 255}), 10);
}

// Over a replay none of the captions is drawn: with the scene the same, the
// frame is the same whether their timers run or not; the lap of honour's and
// the trophy's captions, whose flags also change the scene, leave no gold.
TEST_F(CaptionsTest, NothingInAReplay) {
    m.phase = Match::Replay;
    m.replayDone = 0;
    m.refCardSlot = 4;
    m.refCardColour = 1;
    m.refCardTime = 1;
    m.commentary = "Quel arrêt !";
    m.setup.televised = false;
    clear();
    renderMatch(m, false);
    const uint64_t bare = canvasHash();
    clear();
    renderMatch(m, false);
    ASSERT_EQ(canvasHash(), bare) << "the same frame twice";
    banner("CARTON JAUNE", "Dupont", 1);
    m.commentaryTime = 2;
    m.setup.televised = true;   // the card caption
    clear();
    renderMatch(m, false);
    EXPECT_EQ(canvasHash(), bare);
    m.phase = Match::Play;
    clear();
    renderMatch(m, false);
    EXPECT_NE(canvasHash(), bare);

    const Color gold{255, 215, 90, 255};
    m.bannerTime = 0;
    m.trName = "Coupe";
    // The pitch-side boards behind may hold gold too, and their advertisers
    // are drawn at random: compare with the same frame without the captions.
    auto goldInBand = [&](bool captions) {
        m.lap = m.trophy = captions;
        clear();
        renderMatch(m, false);
        return hudNear(0, 18, 320, 46, gold);
    };
    for (int phase : {Match::Play, Match::Replay}) {
        m.phase = phase;
        const int without = goldInBand(false);
        const int with = goldInBand(true);
        if (phase == Match::Play) EXPECT_GT(with, without + 20);
        else EXPECT_EQ(with, without);
    }
}

TEST_F(CaptionsTest, GoalCaptionGrows) {
    m.phase = Match::Celebration;
    m.lastGoalSide = 1;
    m.phaseTime = 0;
    hud([&] { drawGoalCaption(view()); });
    const int small = hudBox(0, 0, 320, 180).h();
    m.phaseTime = 1;
    hud([&] { drawGoalCaption(view()); });
    const Box big = hudBox(0, 0, 320, 180);
    EXPECT_GT(big.h(), 2 * small);
    EXPECT_GT(hudCount(0, 0, 320, 180, hexc(AWAY_SHIRT)), 20) << "the scoring side's colour behind";
    m.phaseTime = 1.9f;
    hud([&] { drawGoalCaption(view()); });
    EXPECT_TRUE(hudBox(0, 0, 320, 180).empty());
}

}  // namespace
