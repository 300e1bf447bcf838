// France against Argentina with the head-up display and the overlays, in
// French and in English, written to build/test-output/hud_*_fr.png and
// hud_*_en.png for a reviewer. Each picture is also checked for what must be
// on it.
#include <filesystem>

#include "overlay_fixture.h"
#include "render/surroundings.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"
#include "world/world.h"

namespace {

// Poses a match by hand, draws it with the match renderer, saves the picture and counts pixels in
// it. SetUp gives the test a fresh world and a private copy of the language files. A test then
// alters the result of franceArgentina, hands it to start, changes m further and calls shoot,
// which draws the frame once per language. That order matters, since start overwrites the phase,
// the ball's owner and the caption times. The score flash and the banner opening are globals, so
// TearDown puts both back.
class HudPictures : public RenderCanvas {
protected:
    WorldFixture guard;
    FreshRenderer renderer;
    Match m;
    // Copied while the fixture is being constructed, so before SetUp resets the two globals;
    // TearDown hands these copies back.
    ScoreFlash savedFlash = g_scoreFlash;
    BannerOpening savedBanner = g_bannerOpening;
    std::string dir, pref;

    void SetUp() override {
        RenderCanvas::SetUp();
        g_world.build();
        SetRandomSeed(37);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One directory per test name, such as HudPictures.Scoreboard, so tests run side by side
        // do not delete each other's files.
        const std::string root = std::string(ZV_BUILD_DIR) + "/test-output/locales/HudPictures." + info->name();
        // copy_file below refuses an existing target by default, so what an earlier run left must
        // go first; a missing directory is no error here.
        std::filesystem::remove_all(root);
        dir = root + "/locales";
        pref = root + "/language.ini";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv", dir + "/en.tsv");
        std::filesystem::copy_file(DEJAVU_SANS, dir + "/font.ttf");
        i18n::init(dir, pref);
        g_scoreFlash = ScoreFlash{};
        g_bannerOpening = BannerOpening{};
    }
    void TearDown() override {
        renderShutdown();
        i18n::init(dir + "/none", dir + "/none.ini");
        g_scoreFlash = savedFlash;
        g_bannerOpening = savedBanner;
        RenderCanvas::TearDown();
    }
    MatchSetup franceArgentina() const {
        MatchSetup s = setupFor(World::nationIndex("FRA"), World::nationIndex("ARG"));
        s.control[0] = 0;
        s.stageText = "Coupe du Monde - Finale";
        s.crowdMood[0] = 72;
        return s;
    }
    void start(const MatchSetup& s) {
        ASSERT_TRUE(initSeeded(m, s, 37));
        m.serial = 37;
        m.ceremony = false;
        m.phase = Match::Play;
        m.zoom = 1;
        m.camera = V2{34, 52.5f};
        // Both times at zero close any caption a new match may have opened, so a picture holds
        // just those its test asks for.
        m.bannerTime = 0;
        m.commentaryTime = 0;
        m.ballOwner = -1;
        inTeamShape(m);
        m.refPos = V2{30, 50};
    }
    // Counts strongly red pixels in areas with no single red to match; x1 and y1 are excluded.
    // (230, 30, 30) counts, while (255, 80, 80) does not, because green must stay below 80.
    int reddish(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color p = at(x, y);
                n += p.r > 150 && p.g < 80 && p.b < 90;
            }
        return n;
    }
    // The frame in French and in English; check runs on each.
    template <class Check>
    void shoot(const std::string& name, bool radar, Check check) {
        for (const char* lang : {"fr", "en"}) {
            ASSERT_TRUE(i18n::select(lang, false)) << i18n::lastError();
            // Without this the French frame would still lie under the English one and could
            // satisfy its check.
            clear();
            renderMatch(m, radar);
            save((name + "_" + lang).c_str());
            check(std::string(lang));
        }
    }
    void shoot(const std::string& name, bool radar = false) {
        shoot(name, radar, [](const std::string&) {});
    }
    // Allows 12 either way in each channel, so pixels slightly blended with the background still
    // count: for a red of 180, 168 to 192 pass. Colour bytes widen to int before the subtraction,
    // so the differences can be negative.
    int near(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color p = at(x, y);
                n += std::abs(p.r - c.r) <= 12 && std::abs(p.g - c.g) <= 12 && std::abs(p.b - c.b) <= 12;
            }
        return n;
    }
};

// Minute 67, 2-1 after a goal a moment ago, a home red card, the broadcaster
// and the radar; the player on the ball tired.
TEST_F(HudPictures, Scoreboard) {
    MatchSetup s = franceArgentina();
    s.televised = true;
    s.channel = "ZTV Sport";
    start(s);
    m.period = 1;
    m.periodEnd = 90;
    m.clock = 66.4f;
    m.score[0] = 2;
    m.score[1] = 1;
    // The 3 equals the 2-1 total, so no new goal is seen. A rise would set the flash to 2.5, and
    // int(2.5 x 6) = 15 is an odd, dark step, where 2.4 gives 14, a lit one.
    g_scoreFlash = ScoreFlash{3, 2.4f};   // a goal a moment ago: lit
    m.players[4].sentOff = true;
    m.players[4].onPitch = false;
    m.ballOwner = 9;
    // Above 0.6 the stamina bar is steady yellow; below it blinks red, and the yellow check would
    // fail.
    m.players[9].energy = 0.68f;
    m.players[9].sprintReserve = 0.25f;
    m.players[9].yellowCards = 1;
    shoot("hud_scoreboard", true, [&](const std::string&) {
        EXPECT_GT(near(0, 0, 300, 34, Color{255, 236, 120, 255}), 20) << "the score flash";
        EXPECT_GT(count(0, 10, 300, 26, Color{230, 30, 30, 255}), 10) << "the red card";
        EXPECT_GT(reddish(400, 4, 640, 30), 50) << "the broadcaster tag";
        // The canvas has two pixels per HUD unit. radarPoint puts the pitch point (34, 52.5) at
        // unit (303, 156), pixel (606, 312), which is the middle of this rectangle.
        EXPECT_GT(count(578, 270, 634, 354, hexc((uint32_t)m.kits[0].shirt)), 4) << "the radar";
        EXPECT_GT(count(0, 330, 400, 360, Color{240, 200, 60, 255}), 10) << "the yellow stamina bar";
    });
}

// The second leg in added time, with the aggregate line and the badge.
TEST_F(HudPictures, SecondLegInAddedTime) {
    MatchSetup s = franceArgentina();
    s.secondLeg = true;
    // Added to the 0-1 of this match, the aggregate is 1-3: 1 + 0 for the home side and 2 + 1 for
    // the visitors.
    s.firstLegHome = 1;
    s.firstLegAway = 2;
    s.crowdMood[2] = 0;
    start(s);
    m.period = 1;
    m.periodEnd = 90;
    // 1.6 minutes past the end of the period reads 90+2', and being past it is what turns the
    // clock orange.
    m.clock = 91.6f;
    m.addedAnnounced = true;
    m.addedShown = 4;
    m.score[1] = 1;
    m.players[14].sentOff = true;
    m.players[15].sentOff = true;
    m.ceremony = false;
    shoot("hud_second_leg", false, [&](const std::string&) {
        EXPECT_GT(count(0, 0, 60, 34, Color{255, 200, 90, 255}), 5) << "the orange clock";
        EXPECT_GT(near(0, 30, 200, 56, Color{220, 220, 220, 255}), 10) << "the aggregate";
    });
}

TEST_F(HudPictures, TrainingHeader) {
    MatchSetup s = franceArgentina();
    s.drill = 5;
    start(s);
    m.attempt = 4;
    m.successes = 2;
    shoot("hud_training", false, [&](const std::string&) {
        EXPECT_GT(count(0, 6, 12, 52, Color{255, 230, 60, 255}), 20) << "the accent bar";
    });
}

// 4-4 after five kicks each, the sixth home kicker choosing, then the duel
// of a kick.
TEST_F(HudPictures, Shootout) {
    start(franceArgentina());
    m.shootout = true;
    m.period = 3;
    m.clock = 120;
    m.periodEnd = 120;
    // Nobody kicks in this test, so the tallies are kept in step by hand: each history has five
    // entries, four of them scored, matching shootKicks 5 and shootGoals 4.
    m.kickHistory[0] = {1, 1, 0, 1, 1};
    m.kickHistory[1] = {1, 0, 1, 1, 1};
    m.shootGoals[0] = m.shootGoals[1] = 4;
    m.shootKicks[0] = m.shootKicks[1] = 5;
    m.shootUI = 3;
    m.shootUISide = 0;
    m.shootCursor = 2;
    for (int i = 0; i < 11; ++i) m.eligible[0].push_back(i);
    // Five takers for five kicks, which leaves slots 0 to 5 for the sixth; the duel's spTaker, 5,
    // is one of those.
    m.usedKickers[0] = {9, 10, 8, 7, 6};
    m.players[0].isKeeper = true;
    shoot("hud_shootout_order", false, [&](const std::string&) {
        EXPECT_GT(count(70, 0, 570, 360, Color{240, 200, 60, 255}), 500) << "the panel and its cursor";
    });
    m.shootUI = 0;
    m.shootUISide = -1;
    m.phase = Match::SetPiece;
    m.spKind = Match::ShootoutKick;
    m.spTeam = 0;
    m.spTaker = 5;
    m.spTime = 2;
    m.spConcentration = true;
    // Stepping by the difference lands on 1000.6 s from any earlier time, and the added 1000 keeps
    // the step forward. 1000.6 x 2 = 2001.2, so this is half second 2001.
    headlessStepTime(0.6 - GetTime() + 1000);   // an odd half second: "CONCENTRATION..."
    shoot("hud_shootout_duel", false, [&](const std::string&) {
        EXPECT_GT(count(0, 232, 640, 234, Color{255, 214, 80, 255}), 600) << "the duel band's line";
        EXPECT_GT(near(200, 100, 440, 122, Color{180, 36, 36, 255}), 20) << "MORT SUBITE";
    });
}

// The trophy lifted at each tier, and the caption before the lift.
TEST_F(HudPictures, TrophyCaptions) {
    start(franceArgentina());
    m.phase = Match::Finished;
    m.trophy = true;
    m.trWinner = 0;
    m.trName = "Coupe du Monde";
    m.trKind = 5;
    m.trPhase = 3;
    m.trLifted = true;
    m.trTime = 3;
    for (int tier = 0; tier <= 4; ++tier) {
        m.trTier = tier;
        m.trLeague = tier < 3 ? 1 : 0;
        shoot("hud_trophy_tier" + std::to_string(tier), false, [&](const std::string&) {
            EXPECT_GT(near(0, 40, 640, 140, Color{255, 215, 90, 255}), 10) << "the title, tier " << tier;
        });
    }
    m.trLifted = false;
    m.trPhase = 2;
    shoot("hud_trophy_medals");
}

// The banner at the top, then moved down by the referee, then to the middle.
TEST_F(HudPictures, BannerPlacements) {
    start(franceArgentina());
    m.bannerTitle = "CARTON JAUNE";
    m.bannerSub = m.playerName(14);
    m.bannerKind = 1;
    m.bannerTime = 3;
    // Marks this title as the one already opened, so the picture does not catch the banner partway
    // through its opening.
    g_bannerOpening.lastMsg = m.bannerTitle;
    g_bannerOpening.openT = 1;
    const MatchView v = makeMatchView(m, 0, 0, false);
    // Turns a HUD point into the pitch point drawn there, undoing screen = (pitch + 12) x 5 -
    // camera. With the camera at 0, HUD (160, 50) comes from pitch (20, -2). v is taken once, so
    // the camera must stay put for all three pictures.
    auto place = [&](V2 hud) { return V2{(hud.x + v.camX) / 5.0f - 12, (hud.y + v.camY) / 5.0f - 12}; };
    m.refPos = place(V2{20, 20});
    shoot("hud_banner_top", false, [&](const std::string&) { EXPECT_GT(count(0, 70, 640, 100, Color{255, 220, 0, 255}), 5); });
    m.refPos = place(V2{160, 60});
    shoot("hud_banner_low", false, [&](const std::string&) { EXPECT_GT(count(0, 250, 640, 280, Color{255, 220, 0, 255}), 5); });
    m.refCardSlot = 14;
    m.refCardTime = 1.2f;
    m.refCardColour = 1;
    // The booked player stands in the low band and the referee, placed below, in the top one,
    // which leaves the middle.
    m.players[14].pos = place(V2{170, 150});
    m.players[14].onPitch = true;
    m.refPos = place(V2{160, 60});
    m.setup.televised = true;
    m.commentary = "Avertissement logique pour " + m.playerName(14) + ", qui arrivait en retard sur son adversaire.";
    m.commentaryTime = 2;
    shoot("hud_banner_middle", false, [&](const std::string&) { EXPECT_GT(count(0, 140, 640, 170, Color{255, 220, 0, 255}), 5); });
}

// The goal caption over a celebration.
TEST_F(HudPictures, GoalCaption) {
    start(franceArgentina());
    m.phase = Match::Celebration;
    m.phaseTime = 0.9f;
    m.lastGoalSide = 1;
    m.score[1] = 1;
    shoot("hud_goal", false, [&](const std::string&) {
        EXPECT_GT(count(0, 60, 640, 180, hexc((uint32_t)m.kits[1].shirt)), 50);
    });
}

// The offside review frozen on the pass, with its two lines.
TEST_F(HudPictures, OffsideFreezeFrame) {
    MatchSetup s = franceArgentina();
    s.televised = true;
    s.channel = "ZTV Sport";
    start(s);
    // replayCursor 30 needs recorded frames to point at. Nothing moves between the calls, so the
    // recorded positions are alike.
    for (int step = 0; step < 120; ++step) m.record();
    m.phase = Match::Replay;
    m.offsideReplay = true;
    m.replayCursor = 30;
    m.offsideFrame = 30;
    m.offsideLineY = 30.0f;
    // The margin set below is 30.0 - 29.63 = 0.37; the three values are written by hand and must
    // agree.
    m.offsideManY = 29.63f;
    m.offsideReplayMargin = 0.37f;
    headlessStepTime(0.6 - GetTime() + 1000);   // "REPLAY" showing
    shoot("hud_offside", true, [&](const std::string&) {
        EXPECT_GT(reddish(0, 270, 400, 340), 10) << "the caption's bar";
        EXPECT_GT(count(0, 0, 640, 360, Color{255, 80, 80, 255}), 10) << "REPLAY";
    });
}

// Each phase of the toss at kick-off, and the phases of the tosses before
// extra time and before a shoot-out.
TEST_F(HudPictures, CoinToss) {
    MatchSetup s = franceArgentina();
    s.control[0] = 1;   // the visitors call
    start(s);
    m.phase = Match::PreMatch;
    m.clock = 0;
    m.tossCall = 1;
    m.tossCoin = 0;
    m.winnerChoice = 0;
    m.endsChoice = 1;
    m.endsChooser = 0;
    m.firstKickOff = 1;
    m.etKickOff = 0;
    m.shootFirst = 1;
    m.shootEnd = 1;
    struct Shot {
        int situation, phase;
        float timer;
        int winner;
    };
    // Each row is the situation (0 kick-off, 1 extra time, 2 shoot-out), the phase, the time in
    // that phase and the winning side, -1 while there is none yet.
    const Shot SHOTS[] = {
        {0, 1, 0, -1}, {0, 2, 0.9f, -1}, {0, 2, 2.6f, 1}, {0, 3, 4, 1}, {0, 4, 5, 1}, {0, 5, 6, 1}, {0, 6, 5, 1},
        {1, 2, 3.2f, 0}, {1, 3, 4, 0}, {1, 5, 5, 0},
        {2, 2, 1.6f, -1}, {2, 3, 4, 1}, {2, 5, 5, 1},
    };
    for (const Shot& shot : SHOTS) {
        m.ceremony = shot.situation == 0;
        m.miniToss = shot.situation;
        m.tossUI = shot.phase;
        m.ceremonyTime = shot.timer;
        m.winnerSide = shot.winner;
        m.tossSelection = shot.phase == 3 ? 1 : 0;
        // Situation 0 draws phase 2 twice, so the suffix keeps the second picture from overwriting
        // the first: 0.9 gives hud_toss_s0_p2 and 2.6 gives hud_toss_s0_p2_landed.
        const std::string name = "hud_toss_s" + std::to_string(shot.situation) + "_p" + std::to_string(shot.phase) +
                                 (shot.phase == 2 && shot.timer > 2.4f ? "_landed" : "");
        shoot(name, false, [&](const std::string&) {
            EXPECT_GT(count(84, 70, 86, 320, hexc(0xF0C83C)), 300) << name << ": the panel's border";
        });
    }
    EXPECT_EQ(g_coinStyle, 5) << "the World Cup's coin";
}

}  // namespace
