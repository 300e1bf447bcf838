// The set-up screen and what follows its kick-off: the friendly options as
// kick-off applies them, the rows and the device panel driven by injected
// input, the advertising breaks, the television cards and the tunnel.
// Writes setup_friendly.png, setup_pads.png, setup_career.png,
// tunnel_wait.png, tunnel_call.png and tunnel_walk.png.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/matchday/setup_screen.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_screens.h"
#include "app/shell_screens.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// Drives the set-up screen by hand: a test fills in a MenuInput, runs one frame of screenSetup and
// reads the result from globals. Those globals outlive a test, so SetUp gives the friendly
// options, settings and television timers known values before each one.
class SetupScreen : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        g_frSev = 0, g_frEnd = 0, g_frBench = 7, g_frSubs = 5, g_frStadium = 0, g_frTime = 4, g_frTv = 0;
        for (float& s : g_setupSlide) s = 1;
        g_settings.pitch = 0;
        g_settings.lockerRoom = false;   // kick-off goes straight to the match screen
        // The television's introduction as a first visit finds it, whatever
        // an earlier test left: its opening still to show.
        g_tvIntroT = g_tvIntroPt = g_tvOpenT = 0;
        g_tvIntroPhase = g_tvOpenPhase = 0;
    }
    // A weak club against another: an untelevised friendly.
    void quietFriendly() {
        const int home = g_world.firstClub, away = g_world.firstClub + 1;
        g_world.teams[home].strength = 50;
        g_world.teams[home].stadium = "Stade Test";
        initStadium(home, 5, -1.0f);   // a ground far below the neutral venues' 40,000 places
        startSetup(home, away, false, 0, 0);
        ASSERT_FALSE(g_setup.televised);
    }
    // One frame of the set-up screen with this input.
    void setupFrame(MenuInput in) {
        // The screen is forced back to SCR_SETUP each time, so a test can call this again after a
        // kick-off, and a different g_screen afterwards is the doing of this one frame.
        nextFrame();
        g_screen = SCR_SETUP;
        IN = in;
        screenSetup();
    }
    // Takes a pointer to member, so a test can name the single flag to raise: with(&MenuInput::ok)
    // is a confirm whose other flags keep their defaults.
    static MenuInput with(bool MenuInput::*flag) {
        MenuInput in;
        in.*flag = true;
        return in;
    }
    static MenuInput clickAt(float x, float y) {
        MenuInput in;
        in.click = true;
        in.mouseX = x;
        in.mouseY = y;
        return in;
    }
};

TEST_F(SetupScreen, EndRulesSetTheirFlags) {
    quietFriendly();
    // The index is the value of g_frEnd. Rule 0 accepts a draw and sets no flag; the other five
    // set needWinner. Rule 1 adds drawAfterExtra, rule 2 goldenGoal, rules 3 and 5 straightPens,
    // and rule 5 shootoutOnly as well.
    struct Case {
        bool needWinner, straightPens, shootoutOnly, goldenGoal, drawAfterExtra;
    } cases[6] = {
        {false, false, false, false, false}, {true, false, false, false, true}, {true, false, false, true, false},
        {true, true, false, false, false},   {true, false, false, false, false}, {true, true, true, false, false},
    };
    for (int e = 0; e < 6; ++e) {
        g_frEnd = e;
        // g_setup is written six times without a reset in between, so a flag left over from the
        // rule before would fail here: drawAfterExtra from rule 1 must be off again under rule 2.
        applyFriendly(true, friendlyStadiums());
        EXPECT_EQ(g_setup.needWinner, cases[e].needWinner) << e;
        EXPECT_EQ(g_setup.straightPens, cases[e].straightPens) << e;
        EXPECT_EQ(g_setup.shootoutOnly, cases[e].shootoutOnly) << e;
        EXPECT_EQ(g_setup.goldenGoal, cases[e].goldenGoal) << e;
        EXPECT_EQ(g_setup.drawAfterExtra, cases[e].drawAfterExtra) << e;
    }
    g_frSev = 3;
    g_frBench = 9;
    // 12 on the substitutions option stands for no limit: applyFriendly then gives subs -1 and
    // sets unlimitedSubs.
    g_frSubs = 12;
    applyFriendly(true, friendlyStadiums());
    EXPECT_EQ(g_setup.refSeverity, 80);
    EXPECT_EQ(g_setup.bench, 9);
    EXPECT_EQ(g_setup.subs, -1);
    EXPECT_TRUE(g_setup.unlimitedSubs);
    g_frEnd = 5;
    const MatchSetup before = g_setup;
    applyFriendly(false, friendlyStadiums());
    EXPECT_EQ(g_setup.shootoutOnly, before.shootoutOnly) << "nothing applied without friendly rules";
}

TEST_F(SetupScreen, NeutralStadiumsAndEveningKickOffs) {
    quietFriendly();
    const std::vector<std::string> stadiums = friendlyStadiums();
    ASSERT_EQ(stadiums.size(), 9u);
    EXPECT_EQ(stadiums[6], "Chamartín (Madrid)");
    for (int i = 0; i < 9; ++i) {
        // Entries 0 and 1 are not neutral grounds, entries 2 to 8 are. The 40,000 places separate
        // the two kinds, and a neutral ground has a crowdNoise of exactly 0.
        g_frStadium = i;
        applyFriendly(true, stadiums);
        EXPECT_EQ(g_setup.stadium, stadiums[i]);
        EXPECT_EQ(g_setup.neutral, i >= 2) << i;
        if (i >= 2) EXPECT_GE(setupCapacity(g_setup), 40000) << i;
        else EXPECT_LT(setupCapacity(g_setup), 40000) << i;
        EXPECT_EQ(g_setup.attendance, static_cast<int>(g_setup.crowdFill * setupCapacity(g_setup)));
        EXPECT_EQ(g_setup.crowdNoise == 0.0f, i >= 2);
    }
    const bool evening[6] = {false, false, false, false, true, true};
    for (int time = 0; time < 6; ++time) {
        g_frTime = time;
        applyFriendly(true, stadiums);
        EXPECT_EQ(g_setup.kickoffTime, KICKOFF_TIMES[time]);
        EXPECT_EQ(g_setup.evening, evening[time]) << KICKOFF_TIMES[time];
    }
    // Option 2 comes first so that option 5, no television, has something to clear: the three
    // flags must go off and the channel name become empty, not keep CANAL TRIBUNE.
    g_frTv = 2;
    applyFriendly(true, stadiums);
    EXPECT_TRUE(g_setup.televised && g_setup.studio && g_setup.goalTune);
    EXPECT_EQ(g_setup.channel, "CANAL TRIBUNE");
    EXPECT_EQ(g_tv.channel, "CANAL TRIBUNE");
    g_frTv = 5;
    applyFriendly(true, stadiums);
    EXPECT_FALSE(g_setup.televised || g_setup.studio || g_setup.goalTune);
    EXPECT_TRUE(g_setup.channel.empty());
}

TEST_F(SetupScreen, TheSubstitutionsRowStopsAtBothEnds) {
    quietFriendly();
    g_setupRow = 11;   // the substitutions row of the friendly layout
    // Seven steps lead from 5 to 12 and the eighth must change nothing. On the way back twelve
    // steps reach 0 and two more are spent against the stop.
    for (int i = 0; i < 8; ++i) setupFrame(with(&MenuInput::right));
    EXPECT_EQ(g_frSubs, 12);
    for (int i = 0; i < 14; ++i) setupFrame(with(&MenuInput::left));
    EXPECT_EQ(g_frSubs, 0);
    setupFrame(with(&MenuInput::left));
    EXPECT_EQ(g_frSubs, 0) << "no wrap";
    g_setupRow = 10;   // the match sheet
    for (int i = 0; i < 14; ++i) setupFrame(with(&MenuInput::right));
    EXPECT_EQ(g_frBench, 12);
    g_frSubs = 11;
    g_setupRow = 11;
    setupFrame(with(&MenuInput::right));
    EXPECT_EQ(g_frSubs, 12);
    EXPECT_EQ(g_screen, SCR_SETUP);
}

// Each row's label is drawn whole and ends before the row's "<", in both
// languages ("Remplacements autorisés" is the longest).
TEST_F(SetupScreen, EveryRowLabelStandsClearOfItsArrow) {
    quietFriendly();
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    for (const char* language : {"fr", "en"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(i18n::select(language, false));
        // The recording brackets this one frame, and drawn is a copy taken before it stops.
        layoutStart();
        setupFrame({});
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        int arrows = 0;
        for (const LayoutText& arrow : drawn.texts) {
            if (arrow.text != "<" || arrow.y < 160) continue;
            ++arrows;
            for (const LayoutText& t : drawn.texts) {
                // Candidates for the row's label are texts within 2 pixels of the arrow's height
                // that start at most 160 pixels to its left. For an arrow at x 300 that means a
                // start from 140 up to, but not including, 300.
                if (&t == &arrow || std::abs(t.y - arrow.y) > 2 || t.x >= arrow.x || t.x < arrow.x - 160) continue;
                EXPECT_LE(t.x + t.w, arrow.x - 4) << t.text;
                // A label shortened to fit ends in a full stop, so this ending means a cut text.
                EXPECT_NE(t.text.back(), '.') << t.text;
            }
        }
        // Without this floor the test would pass when no arrow was found at all.
        EXPECT_GE(arrows, 10);
    }
    // The loop ends in English. The catalogue is pointed at names this test never created, so that
    // later tests do not go on in English.
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(SetupScreen, EnterOnAnyRowKicksOffAndConfirmOnlyOnTheKickOffRow) {
    quietFriendly();
    g_setupRow = 1;   // half length
    MenuInput confirm;
    confirm.ok = true;   // Space or a gamepad's A: confirm without Enter
    setupFrame(confirm);
    EXPECT_EQ(g_match, nullptr);
    EXPECT_EQ(g_screen, SCR_SETUP);
    MenuInput enter;
    // Enter raises ok and enter together. It is the enter flag that lets a row other than kick-off
    // start the match.
    enter.ok = enter.enter = true;
    setupFrame(enter);
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_screen, SCR_MATCH);

    quietFriendly();
    g_setupRow = 17;   // the kick-off row of the friendly layout
    setupFrame(confirm);
    EXPECT_EQ(g_screen, SCR_MATCH);
}

TEST_F(SetupScreen, BackReturnsWhereTheMatchCameFrom) {
    quietFriendly();
    g_mctx.returnScreen = SCR_FRIENDLY_VS;
    setupFrame(with(&MenuInput::back));
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_match, nullptr);
}

TEST_F(SetupScreen, ACareerFixtureShowsNoFriendlyRowsAndKeepsItsPitch) {
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    const int comp = addLeagueRound({{a, b}}, 10);
    startSetup(a, b, true, comp, 0);
    const int pitch = g_setup.pitch;
    g_setupRow = 2;
    // In a career fixture this row still answers to the arrow, but with a message in place of a
    // new pitch.
    setupFrame(with(&MenuInput::right));
    EXPECT_EQ(g_setup.pitch, pitch);
    EXPECT_EQ(g_toast, "Carrière : le terrain dépend de la météo, de la saison et de la pelouse");
    g_setupRow = 8;   // the referees' kit follows the kits
    g_settings.refereeShirt = 0;
    setupFrame(with(&MenuInput::right));
    EXPECT_EQ(g_settings.refereeShirt, 1);
    EXPECT_EQ(g_setup.refereeKit, 1);
    // refereeShirt is 0 in a fresh record, so the 1 read below must come from the file the screen
    // wrote during that frame.
    Settings saved;
    EXPECT_EQ(saved.load(), 1);
    EXPECT_EQ(saved.refereeShirt, 1) << "saved at once";
    // Row numbers belong to the layout: without the friendly rows, kick-off is row 9 here, against
    // 17 in a friendly.
    g_setupRow = 9;   // the kick-off row
    setupFrame({});
    save("setup_career");
}

// The advertising breaks ------------------------------------------------------------------

TEST_F(SetupScreen, WithTwoTvImagesEveryBreakOpensWithOneOfThem) {
    {
        // The inner block closes the stream, which flushes the file before the first openTvAds.
        // The two TV lines are spots NUM_BUILTIN_ADS and NUM_BUILTIN_ADS + 1; the PANNEAU line
        // between them must not turn up as an opening spot.
        std::ofstream out(CUSTOM_ADS_FILE);
        out << "TV|one.png\nPANNEAU|board.png\nTV|two.png\n";
    }
    for (int i = 0; i < 200; ++i) {
        headlessStepTime(1.0);
        g_setup.home = i % 37;
        g_setup.away = i % 11;
        openTvAds(i % 2, SCR_TV_INTRO);
        ASSERT_TRUE(g_adsSpots[0] == NUM_BUILTIN_ADS || g_adsSpots[0] == NUM_BUILTIN_ADS + 1) << i;
        // Only neighbours must differ; the third spot may repeat the first. The three entries are
        // checked for phase 1 too, though that break shows two.
        ASSERT_NE(g_adsSpots[1], g_adsSpots[0]);
        ASSERT_NE(g_adsSpots[2], g_adsSpots[1]);
    }
}

TEST_F(SetupScreen, WithoutImagesABreakOpensWithABuiltInAdvert) {
    for (int i = 0; i < 50; ++i) {
        headlessStepTime(1.0);
        openTvAds(0, SCR_TV_INTRO);
        ASSERT_LT(g_adsSpots[0], NUM_BUILTIN_ADS);
    }
}

TEST_F(SetupScreen, APreMatchBreakShowsThreeSpotsAndAHalfTimeBreakTwo) {
    struct Case {
        int phase, next, spots;
    } cases[] = {{0, SCR_TV_INTRO, 3}, {1, SCR_HALFTIME, 2}};
    for (const Case& c : cases) {
        openTvAds(c.phase, c.next);
        EXPECT_EQ(g_screen, SCR_TV_ADS);
        EXPECT_EQ(g_adsCount, c.spots);
        int frames = 0;
        while (g_screen == SCR_TV_ADS && frames < 100) {
            nextFrame();
            IN = MenuInput{};
            screenTvAdsStep(0.5f);
            ++frames;
        }
        EXPECT_EQ(g_screen, c.next);
        // A spot ends on the first 0.5 s step past 4.2 s: eight steps give 4.0, the ninth 4.5. The
        // clock starts again at 0 for the next spot; if the 0.3 s left over were carried on, three
        // spots would take 26 frames and not 27.
        EXPECT_EQ(frames, c.spots * 9) << "4.2 s a spot";
    }
    // A spot is skipped by confirm after 0.25 s only.
    openTvAds(0, SCR_TV_INTRO);
    nextFrame();
    IN = with(&MenuInput::ok);
    screenTvAdsStep(0.1f);
    EXPECT_EQ(g_adsIdx, 0);
    // The confirm is still set in IN, and the spot's clock now stands at 0.3 s, past the limit.
    screenTvAdsStep(0.2f);
    EXPECT_EQ(g_adsIdx, 1);
}

TEST_F(SetupScreen, TheChannelLogoAndTheLiveTag) {
    nextFrame();
    ClearBackground(BLACK);
    tvLogo(10, 8, "", 0);
    tvLive(630, 12, 0, "EN DIRECT");
    EXPECT_COLOR(at(11, 36), (Color{0, 0, 0, 255})) << "below the box and its shadow";
    const Color red = at(12, 10);
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 80);
    EXPECT_EQ(at(10 + 10, 8 + 12).r, 220) << "the dot's red centre";
    const int w = textWidth("FOOT TV", 20);
    EXPECT_GT(at(10 + w + 27, 9).r, 150) << "the closing triangle";
    // This tag is anchored at its right edge, x 630, so its dot and text are found by counting
    // back from there.
    const int live = textWidth("EN DIRECT", 10);
    EXPECT_GT(at(630 - live - 11, 12 + 7).r, 200) << "the red dot";
    EXPECT_GT(at(630 - live - 18, 12 + 1).a, 0);
    // Which columns a glyph fills depends on the font, so the row is scanned and one bright pixel
    // is enough.
    int lit = 0;
    for (int x = 630 - live - 5; x < 630; ++x) lit += at(x, 12 + 6).r > 128;
    EXPECT_GT(lit, 0) << "the white text";
    for (int x = 630; x < 640; ++x) EXPECT_EQ(at(x, 12 + 6).r, 0) << "the tag ends at x 630";
}

}  // namespace

// Whole scenarios through the shell's frames --------------------------------------------------

namespace {

// Runs whole frames of the shell with simulated keys, mouse and gamepad, so the way from the
// device to the screen's input is covered too, which SetupScreen's hand-made MenuInput skips.
class MatchdayScenario : public SetupScreen {
protected:
    // Frames of the shell until the screen changes from `screen`, at most `limit`.
    int runWhile(int screen, int limit, float dt = 1.0f / 60) {
        // The count alone does not tell a change of screen from giving up at the limit, so callers
        // check g_screen afterwards.
        int n = 0;
        while (g_screen == screen && n < limit) {
            frame(dt);
            ++n;
        }
        return n;
    }
    void padTap(int pad, int button) {
        // Press and release each get a frame, so the next tap is seen as a new press and not as a
        // button held down.
        headlessGamepadButton(pad, button, true);
        frame();
        headlessGamepadButton(pad, button, false);
        frame();
    }
    void clickAtCanvas(float x, float y) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
};

TEST_F(MatchdayScenario, AnUntelevisedFriendlyFromItsPreparationToTheMatch) {
    // The gamepad is connected, and a frame run, before startSetup, so that the set-up can give it
    // a side. In control, 0 is home, 1 is away and -1 the computer; slot 2 is the first gamepad.
    headlessGamepadConnect(0, "pad");
    nextFrame();
    quietFriendly();
    ASSERT_EQ(g_setup.control[2], 0) << "the first gamepad steers the home side";
    frame();
    save("setup_friendly");

    // Rows cycled: down to the difficulty and one step right, then back up to the panel.
    for (int i = 0; i < 3; ++i) tap(KEY_DOWN);
    EXPECT_EQ(g_setupRow, 3);
    // Difficulty has three values and wraps, so the expected one is worked out from where it
    // started: 2 would become 0.
    const int difficulty = g_setup.difficulty;
    tap(KEY_RIGHT);
    EXPECT_EQ(g_setup.difficulty, (difficulty + 1) % 3);
    tap(KEY_UP);
    tap(KEY_UP);
    tap(KEY_UP);
    EXPECT_EQ(g_setupRow, 0);
    tap(KEY_UP);
    EXPECT_EQ(g_setupRow, 17) << "wraps round to the kick-off row";
    tap(KEY_DOWN);
    EXPECT_EQ(g_setupRow, 0);

    // The gamepad's own keys move its token: home, computer, away.
    padTap(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(g_setup.control[2], -1);
    padTap(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(g_setup.control[2], 1);
    padTap(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(g_setup.control[2], 1) << "no further than the away side";
    for (int i = 0; i < 30; ++i) frame();
    save("setup_pads");
    // A click at x 330 on its row (the panel's third row) puts it on the computer.
    tap(KEY_DOWN);
    clickAtCanvas(330, 126 + 2 * 16 + 6);
    EXPECT_EQ(g_setup.control[2], -1);
    EXPECT_EQ(g_setupRow, 0);

    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MATCH);
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_match->setup.difficulty, (difficulty + 1) % 3);
}

TEST_F(MatchdayScenario, ATelevisedCupMatchGoesThroughTheBreakTheIntroductionAndTheTunnel) {
    startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
    ASSERT_TRUE(g_setup.televised);
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_TV_ADS);
    EXPECT_EQ(g_match, nullptr);
    // Three spots of 4.2 s at 60 frames a second are 756 frames. Each spot ends on a whole frame
    // and its clock is a sum of floats, hence a margin of one frame a spot.
    const int adFrames = runWhile(SCR_TV_ADS, 2000);
    EXPECT_NEAR(adFrames, 3 * 4.2 * 60, 3) << "three spots of 4.2 s";
    EXPECT_EQ(g_screen, SCR_TV_INTRO);
    g_setup.cupMatch = true;   // walks out as a cup match does
    tap(KEY_ENTER);            // the opening skipped
    tap(KEY_ENTER);            // the compositions
    EXPECT_EQ(g_screen, SCR_TV_INTRO);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TUNNEL);
    EXPECT_FLOAT_EQ(g_tunT, 0.0f);
    // Frames last 0.1 s here, and stopping within half a frame of t keeps a float sum just under
    // it from costing an extra frame: 1.9999 counts as 2.0. The three moments give the three
    // pictures, wait, call and walk.
    for (float t : {2.0f, 5.0f, 7.0f}) {
        while (g_tunT + 0.05f < t) frame(0.1f);
        ASSERT_EQ(g_screen, SCR_TUNNEL);
        save(t < 3 ? "tunnel_wait" : t < 6 ? "tunnel_call" : "tunnel_walk");
    }
    runWhile(SCR_TUNNEL, 100, 0.1f);
    EXPECT_EQ(g_screen, SCR_MATCH);
    // The tunnel lasts 8.8 s, and its last step may overshoot by up to one frame of 0.1 s.
    EXPECT_NEAR(g_tunT, 8.8f, 0.11f);
    ASSERT_NE(g_match, nullptr);
    EXPECT_TRUE(g_match->setup.televised);
}

TEST_F(MatchdayScenario, ConfirmInTheTunnelEntersTheMatchAtOnce) {
    startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
    // The tunnel is entered directly here. Left alone it would last 8.8 s, so a time below 0.5 s
    // shows that Enter ended it.
    g_tunT = 0;
    g_screen = SCR_TUNNEL;
    frame(0.1f);
    EXPECT_EQ(g_screen, SCR_TUNNEL);
    tap(KEY_ENTER, 0.1f);
    EXPECT_EQ(g_screen, SCR_MATCH);
    EXPECT_LT(g_tunT, 0.5f);
    ASSERT_NE(g_match, nullptr);
}

TEST_F(MatchdayScenario, TheStudioOpensTheTunnelBeforeKickOffAndReturnsToTheMatchAfter) {
    startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
    g_setup.studio = true;
    g_setup.cupMatch = true;
    g_tvIntroT = 0, g_tvIntroPhase = 1, g_tvIntroPt = 0, g_tvOpenPhase = 3;   // on the compositions page
    g_screen = SCR_TV_INTRO;
    // With studio set, Enter on the compositions leads to the studio and not straight to the
    // tunnel.
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_STUDIO);
    EXPECT_EQ(g_studioPhase, 0);
    tap(KEY_ENTER);   // the whole script
    EXPECT_EQ(g_screen, SCR_STUDIO);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_TUNNEL);
    // Phase 2 is the studio after the match, and leaving it writes back the result, so a match has
    // to exist first.
    launchMatch();
    ASSERT_NE(g_match, nullptr);
    g_studioPhase = 2;
    g_studioT = 0;
    g_screen = SCR_STUDIO;
    tap(KEY_ENTER);
    tap(KEY_ENTER);
    EXPECT_EQ(g_match, nullptr) << "the result write-back releases the match";
    EXPECT_EQ(g_screen, SCR_POST);
}

}  // namespace

// English ------------------------------------------------------------------------------------

namespace {

// Filled by recordFrench, which is handed nothing but the piece and so needs a global. Being a
// set, it keeps a text drawn in many frames once.
std::set<std::string> g_frenchLeft;
std::vector<std::string> g_englishValues;   // the catalogue's English texts, a placeholder as '*'

void loadEnglishValues() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv");
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        // A catalogue entry is a key, a tab and the English text. Lines that start with '#' or
        // '@', and lines without a tab, are not entries.
        if (line.empty() || line[0] == '#' || line[0] == '@' || tab == std::string::npos) continue;
        std::string value;
        for (size_t i = tab + 1; i < line.size(); ++i) {
            // A placeholder shrinks to one star: "Leg {0} of {1}" becomes "Leg * of *". i is moved
            // to the closing brace and the loop steps past it; a '{' that is never closed is kept
            // as a plain character.
            if (line[i] == '{' && line.find('}', i) != std::string::npos) {
                value += '*';
                i = line.find('}', i);
            } else {
                value += line[i];
            }
        }
        g_englishValues.push_back(value);
    }
}

// `text` matches the start of `pattern` ('*' any run of bytes), or the whole of it without `prefix`.
bool globMatch(const char* pattern, const char* text, bool prefix) {
    if (!*text) {
        while (*pattern == '*') ++pattern;
        return prefix || !*pattern;
    }
    if (*pattern == '*') return globMatch(pattern + 1, text, prefix) || globMatch(pattern, text + 1, prefix);
    // At the end of the pattern its zero byte differs from the text's byte, so the recursion stops
    // before reading past it.
    return *pattern == *text && globMatch(pattern + 1, text + 1, prefix);
}

// Drawing a translated text translates it again, and fitting it measures its
// cuts ending in ".": pieces of English texts come back as misses. A piece is
// French when it is part of no English text of the catalogue.
void recordFrench(const std::string& piece) {
    int letters = 0;
    // Bytes from 0x80 up count as letters, so an accented letter in UTF-8 counts for two or more.
    // Pieces with fewer than three, such as "4-4", are passed over, which also keeps an empty text
    // away from back() below. The unsigned type keeps isalpha's argument in its valid range.
    for (unsigned char c : piece) letters += std::isalpha(c) || c >= 0x80;
    if (letters < 3) return;
    std::string cut = piece;
    const bool fitted = cut.back() == '.';
    if (fitted) cut.pop_back();
    for (const std::string& value : g_englishValues) {
        for (size_t at = 0; at < value.size(); ++at)
            if (globMatch(value.c_str() + at, cut.c_str(), true)) return;
    }
    g_frenchLeft.insert(piece);
}

TEST_F(MatchdayScenario, EveryTextOfTheMatchDayScreensIsInEnglish) {
    i18n::init(std::string(ZV_SOURCE_DIR) + "/runtime/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    protectWorldNames(g_world);
    g_frenchLeft.clear();
    loadEnglishValues();
    // The hook goes in after loadEnglishValues, since recordFrench compares with the list filled
    // there.
    i18n::setMissHook(recordFrench);
    quietFriendly();
    for (int tv = 0; tv < 6; ++tv) {
        g_frTv = tv;
        for (int sub : {5, 12}) {
            g_frSubs = sub;
            frame();
        }
    }
    g_setup.secondLeg = true;
    frame();
    const int a = g_world.firstClub, b = a + 1;
    startCareer(a);
    const int comp = addLeagueRound({{a, b}}, 10);
    startSetup(a, b, true, comp, 0);
    frame();
    g_tunT = 0;
    g_screen = SCR_TUNNEL;
    // 80 frames of 0.1 s are 8 s, short of the 8.8 s at which the tunnel gives way to the match.
    for (int i = 0; i < 80; ++i) frame(0.1f);
    openTvAds(0, SCR_TV_INTRO);
    frame();
    g_screen = SCR_TV_INTRO;
    frame();
    g_screen = SCR_STUDIO;
    for (int phase = 0; phase < 3; ++phase) {
        g_studioPhase = phase;
        g_studioT = 0;
        // A frame may leave the studio, so screen and clock are set again for each phase.
        g_screen = SCR_STUDIO;
        frame();
    }
    g_screen = SCR_ARTICLE;
    frame();
    // Taken out before the catalogue is changed; otherwise misses from later drawing would still
    // land in g_frenchLeft.
    i18n::setMissHook(nullptr);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    // Names are not translated: the short names of the teams, the test's own
    // competition and the calendar's kick-off text.
    for (int t : {g_world.firstClub, g_world.firstClub + 1}) g_frenchLeft.erase(g_world.teams[t].shortName);
    std::erase_if(g_frenchLeft, [](const std::string& t) { return t.starts_with("Championnat test") || t.starts_with("sam."); });
    std::string list;
    for (const std::string& t : g_frenchLeft) list += "\n  \"" + t + "\"";
    EXPECT_TRUE(g_frenchLeft.empty()) << "drawn in French in English:" << list;
}

}  // namespace
