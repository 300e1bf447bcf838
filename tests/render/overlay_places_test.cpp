// The overlays of the match view never cover each other: at full time after a
// late card beside the screen's full-time panel, during the coin toss, at the
// kick-off with the controls hint kept at the bottom, and with the ball near
// either goal, every overlay's rectangle is clear of every other's, and the
// captions keep off the goal the ball is near.
#include "overlay_fixture.h"
#include "render/hud_room.h"
#include "render/layout_record.h"

namespace {

class OverlayPlaces : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        m.setup.televised = true;
        m.setup.commentary = true;
        m.refPos = V2{-8, -8};
        m.refCardTime = 0;
        m.cardSlot = -1;
        m.ballPos = V2{34, 52.5f};
        releaseHudRoom();
    }
    void TearDown() override {
        releaseHudRoom();
        OverlayTest::TearDown();
    }
    void commentary(const std::string& line) {
        m.commentary = line;
        m.commentaryTime = 3;
    }
    void banner(const std::string& title, const std::string& sub) {
        m.bannerTitle = title;
        m.bannerSub = sub;
        m.bannerKind = 0;
        m.bannerTime = 2;
    }
    // The view as the game frames it: the camera on the match's focus.
    MatchView framed() { return makeMatchView(m, 0.25, 1.0f / 60, false); }
};

bool has(const std::vector<OverlayRect>& rects, OverlayKind kind) {
    return std::any_of(rects.begin(), rects.end(), [&](const OverlayRect& o) { return o.kind == kind; });
}

// No two overlays of the frame share any area, and each lies in the view.
void expectApart(const std::vector<OverlayRect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const HudRect& a = rects[i].r;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= HUD_COLUMNS && a.y + a.h <= HUD_ROWS)
            << "overlay " << (int)rects[i].kind << " leaves the view";
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(hudRectsMeet(a, rects[j].r)) << "overlays " << (int)rects[i].kind << " and "
                                                      << (int)rects[j].kind << " meet";
    }
}

TEST_F(OverlayPlaces, FullTimeAfterALateCard) {
    m.over = true;
    m.clock = 90;
    int slot = 0;   // a player with a name for the player box
    while (slot < NUM_SLOTS && !m.squadPlayer(slot)) ++slot;
    ASSERT_LT(slot, NUM_SLOTS);
    m.ballOwner = slot;
    m.players[slot].onPitch = true;
    m.refCardSlot = 16;
    m.refCardColour = 1;
    m.refCardTime = 2;
    banner("FIN DU MATCH", "FRA 0 - 0 ARG");
    commentary("Avertissement pour Gastón Maldonado.");
    EXPECT_TRUE(has(frameOverlays(view()), OverlayKind::PlayerBox)) << "before the panels come";
    keepHudRect(HudRect{70, 114, 180, 56});   // the man of the match's panel
    const std::vector<OverlayRect> rects = frameOverlays(view());
    for (OverlayKind k : {OverlayKind::Commentary, OverlayKind::Banner, OverlayKind::CardCaption, OverlayKind::Kept})
        EXPECT_TRUE(has(rects, k)) << "overlay " << (int)k << " has a place";
    expectApart(rects);
    m.refCardTime = 1.5f;   // the card's cut-away takes the top left
    std::vector<OverlayRect> withScene = frameOverlays(view());
    EXPECT_TRUE(has(withScene, OverlayKind::CutAway));
    EXPECT_TRUE(has(withScene, OverlayKind::Banner)) << "moved right of the cut-away";
    expectApart(withScene);
    m.refCardTime = 2;
    // A player box under a panel's corner waits for it to go.
    hud([&] { drawPlayerBox(view()); });
    EXPECT_EQ(drawnBox(0, 0, 640, 360).empty(), hudRectsMeet(playerBoxRect(m), HudRect{70, 114, 180, 56}));
    keepHudRect(HudRect{0, 150, 60, 30});
    EXPECT_FALSE(has(frameOverlays(view()), OverlayKind::PlayerBox));
    hud([&] { drawPlayerBox(view()); });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
}

// While the pause menu veils the view, the captions wait.
TEST_F(OverlayPlaces, NoCaptionUnderThePauseMenu) {
    m.refCardSlot = 3;
    m.refCardColour = 1;
    m.refCardTime = 2;
    banner("CARTON JAUNE", "Avertissement");
    commentary("Avertissement pour Valentin Bodin.");
    keepHudRect(HudRect{0, 0, HUD_COLUMNS, HUD_ROWS});
    const std::vector<OverlayRect> rects = frameOverlays(view());
    for (OverlayKind k : {OverlayKind::Commentary, OverlayKind::Banner, OverlayKind::CardCaption})
        EXPECT_FALSE(has(rects, k)) << "overlay " << (int)k << " is drawn under the menu";
    hud([&] {
        drawCommentaryBox(view());
        drawMessageBanner(view());
        drawCardCaption(view());
    });
    EXPECT_TRUE(drawnBox(0, 0, 640, 360).empty());
}

// The toss's panel keeps the commentary out, and inside it the winner's line
// takes the place of the coin's name.
TEST_F(OverlayPlaces, TheCoinToss) {
    m.ceremony = true;
    m.tossUI = 2;
    m.ceremonyTime = 3.5f;
    m.tossCall = 0;
    m.tossCoin = 0;
    m.winnerSide = 1;
    commentary("Nouveau tirage au sort avant la prolongation.");
    std::vector<OverlayRect> rects = frameOverlays(view());
    EXPECT_TRUE(has(rects, OverlayKind::TossPanel));
    expectApart(rects);

    layoutStart();
    hud([&] { drawTossUIAt(m, 1.0); });
    const LayoutFrame frame = layoutFrame();
    layoutStop();
    bool winnerLine = false;
    for (size_t i = 0; i < frame.texts.size(); ++i) {
        const LayoutText& a = frame.texts[i];
        winnerLine |= a.text.find("gagne le tirage") != std::string::npos;
        for (size_t j = i + 1; j < frame.texts.size(); ++j) {
            const LayoutText& b = frame.texts[j];
            if (b.text == a.text) continue;   // a text and its own shadow
            EXPECT_FALSE(hudRectsMeet(HudRect{a.x, a.y, a.w, a.h}, HudRect{b.x, b.y, b.w, b.h}))
                << a.text << " / " << b.text;
        }
    }
    EXPECT_TRUE(winnerLine);
}

// The kick-off's line names both assistants whole, with the hint kept at the
// bottom and the match's banner up.
TEST_F(OverlayPlaces, TheKickOff) {
    const std::string line =
        "Coup d'envoi ! L'arbitre de la rencontre : Arnaud Delvigne-Castel, assisté de Sylvain Quillebert et "
        "Étienne Bressandre.";
    EXPECT_TRUE(wrapCommentary(line, 240, 2).back().ends_with("...")) << "two lines would lose the last name";
    const std::vector<std::string> lines = wrapCommentary(line, 240, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines.back().ends_with("Étienne Bressandre.")) << lines.back();
    commentary(line);
    banner("France - Argentine", "Stade de France");
    keepHudBottom(130);   // the controls hint
    const std::vector<OverlayRect> rects = frameOverlays(framed());
    EXPECT_TRUE(has(rects, OverlayKind::Commentary));
    EXPECT_TRUE(has(rects, OverlayKind::Banner));
    expectApart(rects);
}

// Each caption is drawn inside the place the plan gives it.
TEST_F(OverlayPlaces, EachCaptionIsDrawnInItsPlace) {
    m.refCardSlot = 16;
    m.refCardColour = 1;
    m.refCardTime = 2;
    banner("CARTON JAUNE", "Avertissement");
    m.bannerKind = 1;                          // with its card icon
    g_bannerOpening.lastMsg = m.bannerTitle;   // opened already
    g_bannerOpening.openT = 1;
    commentary("Avertissement pour Gastón Maldonado, qui avait déjà été averti en première période.");
    keepHudBottom(140);
    const auto inside = [](const Box& drawn, const HudRect& r) {
        return !drawn.empty() && drawn.x0 >= r.x && drawn.y0 >= r.y && drawn.x1 < r.x + r.w && drawn.y1 < r.y + r.h;
    };
    hud([&] { drawCommentaryBox(view()); });
    EXPECT_TRUE(inside(hudBox(0, 0, 320, 180), commentaryRect(view())));
    hud([&] { drawMessageBanner(view()); });
    EXPECT_TRUE(inside(hudBox(0, 0, 320, 180), bannerRect(view())));
    hud([&] { drawCardCaption(view()); });
    EXPECT_TRUE(inside(hudBox(0, 0, 320, 180), cardCaptionRect(view())));
    expectApart(frameOverlays(view()));
}

// With the bottom kept for the controls hint, the commentary goes just above
// it while the ball is in the upper half of the view (a corner, a penalty at
// the top goal), and under the scoreboard while it is in the lower half.
TEST_F(OverlayPlaces, TheCommentaryLeavesTheBallsHalfOfTheView) {
    commentary("Bonsoir à tous et bienvenue au Stade de France pour France - Argentine !");
    keepHudBottom(130);
    m.ballPos = V2{50, 11};   // by the top goal's area: screen (310, 115)
    HudRect box = commentaryRect(view());
    ASSERT_FALSE(hudRectEmpty(box));
    EXPECT_EQ(box.y + box.h, 128) << "just above the kept rows";
    m.ballPos = V2{50, 35};   // lower down: screen (310, 235), below the view
    box = commentaryRect(view());
    ASSERT_FALSE(hudRectEmpty(box));
    EXPECT_EQ(box.y, COMMENTARY_TOP_EDGE) << "under the scoreboard";
}

// With the ball near either goal, the commentary and the banner keep off that
// goal as the camera shows it, and off each other.
TEST_F(OverlayPlaces, AGoalAtEachEnd) {
    commentary("Frappe de loin de Dupont, le gardien est battu, le ballon file au fond des filets, quel but !");
    banner("BUT !", "Dupont (FRA)");
    for (float ballY : {4.0f, 101.0f}) {
        SCOPED_TRACE(ballY);
        m.ballPos = V2{34, ballY};
        m.camera = m.ballPos;
        for (float zoom : {1.0f, 1.5f}) {
            m.zoom = zoom;
            const MatchView v = framed();
            const HudRect goal = nearGoalArea(v);
            ASSERT_FALSE(hudRectEmpty(goal));
            const std::vector<OverlayRect> rects = frameOverlays(v);
            EXPECT_TRUE(has(rects, OverlayKind::Commentary));
            for (const OverlayRect& o : rects) {
                if (o.kind == OverlayKind::Commentary || o.kind == OverlayKind::Banner) {
                    EXPECT_FALSE(hudRectsMeet(o.r, goal)) << "overlay " << (int)o.kind << " over the goal";
                }
            }
            expectApart(rects);
        }
    }
    m.ballPos = V2{34, 52.5f};
    EXPECT_TRUE(hudRectEmpty(nearGoalArea(framed()))) << "the ball near neither goal";
}


// The inked part of an overlay drawn alone lies inside the rectangle its place
// claims.
// (x0, y0) .. (x1, y1) inclusive, nothing inked when x1 < x0.
void expectInked(int x0, int y0, int x1, int y1, const HudRect& r, const std::string& what) {
    if (x1 < x0) return;
    EXPECT_TRUE(x0 >= r.x && y0 >= r.y && x1 < r.x + r.w && y1 < r.y + r.h)
        << what << ": inked " << x0 << "," << y0 << " .. " << x1 << "," << y1 << " outside " << r.x << "," << r.y
        << " " << r.w << "x" << r.h;
}

HudRect placeOf(const std::vector<OverlayRect>& rects, OverlayKind kind) {
    for (const OverlayRect& o : rects)
        if (o.kind == kind) return o.r;
    return {};
}

// The added-time board's cut-away on either side of the view, with the crowd
// label under the broadcaster's tag: each draws inside its own place, and the
// label stands aside while the board takes its corner.
TEST_F(OverlayPlaces, TheAddedTimeBoardAndTheCrowdLabelDrawInTheirPlaces) {
    m.setup.channel = "GRADINS TV";
    m.clock = 44.2f;
    m.periodEnd = 45;
    m.addedAnnounced = true;
    m.addedShown = m.addedMinutes = 3;
    m.addedBoardTime = 2.5f;
    for (float ballX : {8.0f, 60.0f}) {
        SCOPED_TRACE(ballX);
        m.ballPos = V2{ballX, 52.5f};
        m.camera = V2{34, 52.5f};
        const MatchView v = framed();
        const std::vector<OverlayRect> rects = fixedOverlays(v);
        expectApart(rects);
        ASSERT_TRUE(has(rects, OverlayKind::AddedTimeBoard));
        hud([&] { drawAddedTimePanel(v); });
        const Box board = hudBox(0, 0, HUD_COLUMNS, HUD_ROWS);
        expectInked(board.x0, board.y0, board.x1, board.y1, placeOf(rects, OverlayKind::AddedTimeBoard), "the board");
        hud([&] { drawCrowdLabels(v); });
        const Box label = hudBox(0, 0, HUD_COLUMNS, HUD_ROWS);
        EXPECT_EQ(label.empty(), !has(rects, OverlayKind::CrowdLabel));
        expectInked(label.x0, label.y0, label.x1, label.y1, placeOf(rects, OverlayKind::CrowdLabel), "the label");
    }
}

// After a goal the banner naming the scorer waits while the big "BUT !" has
// the stage, then comes out whole (its texts in a frame of full width) from
// its first frame, and stays where it came out while the camera follows the
// scorer, whichever way he runs to celebrate. Each frame draws the banner
// alone, as the match view draws it once a frame; the first frame of one
// celebration is also written whole to build/test-output for a reviewer.
TEST_F(OverlayPlaces, TheGoalBannerComesOutWholeWhereItStays) {
    constexpr int CELEBRATIONS = 14;   // the match's celebration kinds
    const Color title{255, 240, 80, 255};
    for (int kind = 0; kind < CELEBRATIONS; ++kind) {
        SCOPED_TRACE("celebration " + std::to_string(kind));
        g_bannerOpening = BannerOpening{};
        inTeamShape(m);
        m.phase = Match::Play;
        m.score[0] = m.score[1] = 0;
        m.attackDir[0] = -1;   // the home side attacks the goal at the top
        m.attackDir[1] = 1;
        m.ballPos = V2{34, 3};
        m.camera = m.ballPos;
        m.players[10].pos = V2{37, 8};
        m.lastTouch = m.lastToucher = 10;
        m.lastTouchTeam = 0;
        m.goalScored(0);
        m.setCelebration(kind);
        HudRect first;
        int frames = 0;
        for (int step = 0; m.phase == Match::Celebration && m.bannerTime > 0; ++step) {
            m.update(1.0f / 60);
            const MatchView v = makeMatchView(m, step / 60.0, 1.0f / 60, false);
            if (m.phaseTime < 1.7f) {   // the goal caption's time: the banner is held back
                drawMessageBanner(v);
                continue;
            }
            const HudRect place = bannerRect(v);
            hud([&] { drawMessageBanner(v); });
            const Box inked = hudBox(0, 0, HUD_COLUMNS, HUD_ROWS);
            if (hudRectEmpty(place)) {
                EXPECT_TRUE(inked.empty()) << "drawn without a place at " << m.phaseTime;
                continue;
            }
            const std::string when = "at " + std::to_string(m.phaseTime) + " s";
            if (frames++ == 0) {
                first = place;
                EXPECT_GE(m.phaseTime, 1.8f) << "out before the goal caption is done";
                EXPECT_GT(hudCount(place.x, place.y, place.x + place.w, place.y + place.h, title), 20)
                    << "the first frame shows the title";
                EXPECT_GE(inked.w(), place.w - 12) << "the first frame is drawn at its full width";
                if (kind == 8) {
                    clear();
                    renderMatch(m, false);
                    save("overlay_goal_banner_first_frame");
                }
            }
            EXPECT_EQ(place.x, first.x) << when;
            EXPECT_EQ(place.y, first.y) << when;
            expectInked(inked.x0, inked.y0, inked.x1, inked.y1, first, "the banner " + when);
        }
        EXPECT_GT(frames, 60) << "the banner shows";
    }
}

// The fan camera, every look of its supporter, calm or celebrating, at
// several moments of her gesture: inside the cut-away's box.
TEST_F(OverlayPlaces, TheFanCameraDrawsInsideItsBox) {
    const CutAwayState savedCutAway = g_cutAway;
    const int savedSeed = g_fanSeed;
    g_cutAway.started = true;
    g_cutAway.serial = m.serial;
    g_cutAway.st = 1;
    const std::vector<OverlayRect> rects = fixedOverlays(framed());
    ASSERT_TRUE(has(rects, OverlayKind::CutAway));
    const HudRect box = placeOf(rects, OverlayKind::CutAway);
    constexpr int FAN_CAM = 9;
    for (int seed = 0; seed < 12; ++seed)
        for (bool celebrating : {false, true})
            for (double now : {0.1, 0.35, 0.8, 1.3}) {
                g_fanSeed = seed;
                m.phase = celebrating ? Match::Celebration : Match::Play;
                m.lastGoalSide = celebrating ? g_fanTeam : -1;
                const MatchView v = view(now);
                hud([&] { drawCutAwayScene(v, FAN_CAM, 1.0f, 4.0f); });
                const Box inked = hudBox(0, 0, HUD_COLUMNS, HUD_ROWS);
                expectInked(inked.x0, inked.y0, inked.x1, inked.y1, box,
                            "fan " + std::to_string(seed) + (celebrating ? " celebrating" : "") + " at " +
                                std::to_string(now));
            }
    g_cutAway = savedCutAway;
    g_fanSeed = savedSeed;
}

}  // namespace
