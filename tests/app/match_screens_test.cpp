// Scenarios of the screens around a played match, driven by injected gamepad
// input through the shell's frames at the 0.1 s frame cap: friendlies through
// half time, the locker room and the full-time write-back, the pause menu and
// its pages, a drill's end, and pictures of every screen in build/test-output.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/matchday/broadcast.h"
#include "app/matchday/locker.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/setup.h"
#include "app/matchday/train_records.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "audio/audio_local.h"
#include "match/match.h"
#include "render/layout_record.h"
#include "render/overlays.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/shell_fixture.h"
#include "tests/match/match_support.h"

namespace {

constexpr int PAD_A = 7, PAD_B = 6, PAD_START = 15;
constexpr float FRAME = 0.1f;   // the frame cap: the screens step as fast as they may

class MatchScreens : public ShellTest {
protected:
    MatchWorld* world = nullptr;
    int home = -1, away = -1;

    void SetUp() override {
        ShellTest::SetUp();
        world = new MatchWorld;
        home = world->addClub("Olympique Alpha", "ALPHA", 18, 62);
        away = world->addClub("Racing Beta", "BETA", 18, 60);
        headlessGamepadConnect(0, "Manette test");
        headlessPollInput();
        headlessSetFrameStep(FRAME);   // raylib's clock moves with the frames
        matchScreenReset();
        g_paused = false;
        g_pauseMenu = 0;
        g_acc = 0;
        g_fmSpeed = 1;
        g_hlHold = g_hlCut = 0;
        g_mctx = MatchContext{};
        trainRecordsReset();
    }
    void TearDown() override {
        releaseMatch();
        headlessSetFrameStep(1.0 / 60);
        headlessGamepadDisconnect(0);
        delete world;
        ShellTest::TearDown();
    }

    // A friendly whose home side gamepad 0 steers, two-minute halves.
    MatchSetup friendly() const {
        MatchSetup s = setupFor(home, away);
        for (int32_t& c : s.control) c = -1;
        s.control[2] = 0;
        s.halfSeconds = 120;
        s.waitHalfTime = true;
        s.stageText = "Match amical";
        return s;
    }
    void start(const MatchSetup& s) {
        ASSERT_TRUE(newMatch(s));
        g_screen = SCR_MATCH;
        openLocker(0);
    }
    void press(int button) {
        headlessGamepadButton(0, button, true);
        frame(FRAME);
        headlessGamepadButton(0, button, false);
    }
    // Frames until `done` holds (true) or `limit` frames have run; on the match
    // screen the pass button is pressed now and then so set pieces are taken.
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (g_screen == SCR_MATCH && g_match && !g_match->over && !g_paused && i % 15 == 0) press(PAD_A);
            else frame(FRAME);
        }
        return done();
    }
    void shot(const char* name) { save(name); }
    static bool crowdSounds() { return g_ok && IsSoundPlaying(g_crowd); }
    // Leaves the locker room with the middle talk (confirm), then confirm again.
    void talkAndLeave() {
        ASSERT_EQ(g_screen, SCR_LOCKER);
        for (int i = 0; i < 4; ++i) frame(FRAME);
        press(PAD_A);
        EXPECT_EQ(g_lockerTalk, 1);
        frame(FRAME);
        press(PAD_A);
        EXPECT_EQ(g_screen, SCR_MATCH);
    }
};

}  // namespace

TEST_F(MatchScreens, UntelevisedFriendlyThroughHalfTimeToTheResult) {
    ASSERT_TRUE(audioProbeStart());
    start(friendly());
    ASSERT_EQ(g_screen, SCR_LOCKER);   // the pre-match talk of the side gamepad 0 steers
    EXPECT_EQ(g_lockerSide, 0);
    for (int i = 0; i < 12; ++i) frame(FRAME);
    shot("matchday_locker_before");
    talkAndLeave();

    // Play: the crowd is heard in open play.
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play && g_match->clock > 10; }, 600));
    frame(FRAME);
    EXPECT_TRUE(crowdSounds());
    shot("matchday_match_play");
    // ... and none while the pause menu is open.
    press(PAD_START);
    ASSERT_TRUE(g_paused);
    frame(FRAME);
    EXPECT_FALSE(crowdSounds());
    press(PAD_START);   // the pause key closes it again
    EXPECT_FALSE(g_paused);

    // Half time: no broadcast, so the half-time screen.
    ASSERT_TRUE(runUntil([] { return g_screen == SCR_HALFTIME; }, 2000));
    EXPECT_TRUE(g_htShown);
    frame(FRAME);
    EXPECT_FALSE(crowdSounds());   // the stadium is silent at half time
    shot("matchday_halftime");
    press(PAD_A);                  // second half, through the half-time room
    ASSERT_EQ(g_screen, SCR_LOCKER);
    EXPECT_EQ(g_lockerPhase, 1);
    for (int i = 0; i < 4; ++i) frame(FRAME);
    headlessKeyDown(KEY_TWO);      // "Remobiliser les troupes"
    frame(FRAME);
    headlessKeyUp(KEY_TWO);
    EXPECT_EQ(g_lockerTalk, 1);
    frame(FRAME);
    shot("matchday_locker_halftime");
    press(PAD_A);
    ASSERT_EQ(g_screen, SCR_MATCH);
    ASSERT_TRUE(runUntil([] { return g_match && g_match->period == 1; }, 300));
    EXPECT_TRUE(g_match->lockerDone || g_match->period == 1);

    // Full time: the panels, then the write-back releases the match.
    // (A pass pressed in the frame of the final whistle ends the match at once.)
    ASSERT_TRUE(runUntil([] { return (g_match && g_match->over) || g_screen == SCR_POST; }, 2500))
        << "screen " << g_screen << " phase " << (g_match ? g_match->phase : -1) << " period "
        << (g_match ? g_match->period : -1) << " clock " << (g_match ? g_match->clock : -1);
    if (g_match) {
        frame(FRAME);
        shot("matchday_full_time");
        ASSERT_TRUE(runUntil([] { return !g_match; }, 300));
    }
    EXPECT_FALSE(g_match);
    EXPECT_EQ(g_screen, SCR_POST);
}

TEST_F(MatchScreens, PauseStatisticsAndTheSimulatedFinish) {
    start(friendly());
    talkAndLeave();
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play && g_match->clock > 20; }, 900));
    press(PAD_START);
    ASSERT_TRUE(g_paused);
    EXPECT_EQ(g_pauseLW.sel, 0);   // the opening press acted on nothing
    // The board's clock is the scoreboard's, added time included.
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    struct Case {
        float clock;
        const char *shown, *wholeMinutes;
    } cases[] = {{27.4f, "28'", "27'"}, {46.3f, "45+2'", "46'"}};
    for (const Case& c : cases) {
        g_match->clock = c.clock;
        drawn_texts::again();
        frame(FRAME);
        EXPECT_EQ(clockText(*g_match), c.shown);
        EXPECT_TRUE(drawn_texts::drawn(c.shown)) << c.clock;
        EXPECT_TRUE(drawn_texts::drawn("1re mi-temps")) << c.clock;
        EXPECT_FALSE(drawn_texts::drawn(c.wholeMinutes)) << c.clock << ": one clock on the screen";
    }
    g_match->clock = 27.4f;
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    frame(FRAME);
    shot("matchday_pause");
    const std::vector<std::string> rows = pauseRowLabels(*g_match);
    const auto rowOf = [&](const std::string& label) {
        for (int i = 0; i < (int)rows.size(); ++i)
            if (rows[i] == label) return i;
        return -1;
    };
    // The statistics page, then back to the list.
    g_pauseLW.sel = rowOf("Statistiques du match (buteurs, cartons, blessés)");
    ASSERT_GE(g_pauseLW.sel, 0);
    press(PAD_A);
    EXPECT_EQ(g_pauseMenu, 2);
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    frame(FRAME);
    EXPECT_TRUE(drawn_texts::drawn("28'"));
    EXPECT_FALSE(drawn_texts::drawn("27'")) << "the statistics page's header reads the scoreboard's clock";
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    frame(FRAME);
    shot("matchday_pause_statistics");
    press(PAD_B);
    EXPECT_EQ(g_pauseMenu, 0);
    // The substitutions page of the home side.
    g_pauseLW.sel = rowOf("Remplacements");
    press(PAD_A);
    EXPECT_EQ(g_pauseMenu, 1);
    EXPECT_EQ(g_subTeam, 0);
    frame(FRAME);
    shot("matchday_pause_substitutions");
    press(PAD_B);
    EXPECT_EQ(g_pauseMenu, 0);
    // The simulated finish ends the match and the normal full time follows.
    const float before = g_match->clock;
    g_pauseLW.sel = rowOf("Terminer le match (simuler la fin)");
    press(PAD_A);
    EXPECT_FALSE(g_paused);
    ASSERT_TRUE(g_match);
    EXPECT_TRUE(g_match->over);
    EXPECT_GE(g_match->clock, before);
    EXPECT_FLOAT_EQ(g_match->clock, 90);
    frame(FRAME);
    press(PAD_START);   // after the final whistle the pause key does nothing
    EXPECT_FALSE(g_paused);
    press(PAD_A);   // confirm ends it at once
    EXPECT_FALSE(g_match);
    EXPECT_EQ(g_screen, SCR_POST);
}

TEST_F(MatchScreens, PauseListsAndTheMentalityRow) {
    start(friendly());
    talkAndLeave();
    const std::vector<std::string> match = pauseRowLabels(*g_match);
    const std::vector<std::string> expected = {
        "Reprendre", "Remplacements", "Radar : oui", "Son : oui", "Terminer le match (simuler la fin)",
        "Quitter le match", "Mentalité : < Neutre >", "Pressing : < normal >", "Ligne défensive : < normale >",
        "Statistiques du match (buteurs, cartons, blessés)", "Commandes et configuration des touches"};
    EXPECT_EQ(match, expected);
    // A career match has no leaving row: the tactic rows start at position 5.
    g_mctx.career = true;
    const std::vector<std::string> career = pauseRowLabels(*g_match);
    ASSERT_EQ(career.size(), expected.size() - 1);
    EXPECT_EQ(career[5], "Mentalité : < Neutre >");
    g_mctx.career = false;
    // Mentality 4: right keeps it, confirm goes round to 0.
    g_match->setMentality(0, 4, false);
    press(PAD_START);
    g_pauseLW.sel = 6;
    headlessGamepadButton(0, 2, true);   // d-pad right
    frame(FRAME);
    headlessGamepadButton(0, 2, false);
    frame(FRAME);
    EXPECT_EQ(g_match->mentality[0], 4);
    press(PAD_A);
    EXPECT_EQ(g_match->mentality[0], 0);
    EXPECT_EQ(g_world.teams[home].mentality, 0);

    // A drill: no tactic rows, no statistics.
    MatchSetup drill = friendly();
    drill.drill = 1;
    drill.away = home;
    ASSERT_TRUE(newMatch(drill));
    const std::vector<std::string> drillRows = {"Reprendre", "Remplacements", "Radar : oui", "Son : oui",
                                                "Changer d'exercice", "Quitter l'entraînement",
                                                "Commandes et configuration des touches"};
    EXPECT_EQ(pauseRowLabels(*g_match), drillRows);
}

TEST_F(MatchScreens, LeavingFromThePauseMenuReleasesTheMatchAndStopsItsMusic) {
    ASSERT_TRUE(audioProbeStart());
    start(friendly());
    talkAndLeave();
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play; }, 600));
    press(PAD_START);
    audioAnthemCode("FRA");   // an anthem still sounding when the player leaves
    ASSERT_TRUE(audioAnthemPlaying());
    g_pauseLW.sel = 5;   // "Quitter le match"
    press(PAD_A);
    EXPECT_FALSE(g_match);
    EXPECT_FALSE(g_paused);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(audioAnthemPlaying());

    // "Changer d'exercice" leaves a drill for the training centre the same way.
    MatchSetup drill = friendly();
    drill.drill = 3;
    drill.away = home;
    ASSERT_TRUE(newMatch(drill));
    g_screen = SCR_MATCH;
    frame(FRAME);
    press(PAD_START);
    audioAnthemCode("FRA");
    g_pauseLW.sel = 4;
    press(PAD_A);
    EXPECT_FALSE(g_match);
    EXPECT_EQ(g_screen, SCR_TRAIN_MODE);
    EXPECT_FALSE(audioAnthemPlaying());
}

TEST_F(MatchScreens, ADrillEndsOnTheTrainingCentreAfterTenAttempts) {
    ScratchDir records;
    ASSERT_EQ(chdir(records.path.c_str()), 0);
    MatchSetup s = friendly();
    s.drill = 1;
    s.away = home;
    s.stageText = "Entraînement";
    s.stadium = "Centre d'entraînement";
    ASSERT_TRUE(newMatch(s));
    g_screen = SCR_MATCH;
    for (int i = 0; i < 40; ++i) frame(FRAME);
    ASSERT_EQ(g_screen, SCR_MATCH);
    shot("matchday_drill");
    // Ten attempts made: the series ends on the next frame.
    g_match->attempt = 11;
    g_match->successes = 7;
    frame(FRAME);
    EXPECT_EQ(g_screen, SCR_TRAIN_MODE);
    EXPECT_EQ(g_trainLastDrill, 1);
    EXPECT_EQ(g_trainLastScore, 7);
    EXPECT_EQ(g_trainBest[1], 7);
    EXPECT_EQ(records.read("entrainement.txt"), "1=7\n2=0\n3=0\n4=0\n5=0\n6=0\n7=0\n");
}

TEST_F(MatchScreens, HintBadgesAndTheHighlightCard) {
    g_settings.lockerRoom = false;
    start(friendly());
    ASSERT_EQ(g_screen, SCR_MATCH);
    // The controls hint shows in the first seconds of play for the pad that steers.
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play; }, 600));
    frame(FRAME);
    shot("matchday_controls_hint");
    ASSERT_TRUE(runUntil([] { return matchHintSeconds() > 8; }, 200));
    // A new match, whatever memory it takes, shows the hint again from the start.
    start(friendly());
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play; }, 600));
    frame(FRAME);
    EXPECT_LT(matchHintSeconds(), 1.0f);

    // FULL MANAGER: Tab steps the speed; the badge says so.
    MatchSetup managed = friendly();
    for (int32_t& c : managed.control) c = -1;
    managed.managedSide = 0;
    start(managed);
    ASSERT_TRUE(runUntil([] { return g_match && g_match->phase == Match::Play && g_match->clock > 3; }, 600));
    EXPECT_EQ(g_fmSpeed, 1);
    headlessKeyDown(KEY_TAB);
    frame(FRAME);
    headlessKeyUp(KEY_TAB);
    EXPECT_EQ(g_fmSpeed, 2);
    shot("matchday_full_manager");

    // Highlights: a long quiet stretch is skipped behind the title card.
    managed.highlights = true;
    start(managed);
    ASSERT_TRUE(runUntil([] { return g_hlCut > 0.9f; }, 900));
    shot("matchday_highlight_card");
    g_fmSpeed = 1;
}

TEST_F(MatchScreens, TelevisedFriendlyThroughInterviewBreakAndStudio) {
    g_settings.lockerRoom = false;
    MatchSetup s = friendly();
    s.televised = true;
    s.studio = true;
    s.channel = "CANAL TEST";
    g_tv.channel = "CANAL TEST";
    start(s);
    ASSERT_EQ(g_screen, SCR_MATCH);
    ASSERT_TRUE(runUntil([] { return g_screen == SCR_HT_INTERVIEW; }, 2500));
    EXPECT_EQ(g_itwIdx, 0);
    for (int i = 0; i < 30; ++i) frame(FRAME);
    shot("matchday_interview_home");
    ASSERT_TRUE(runUntil([] { return g_itwIdx == 1; }, 80));
    for (int i = 0; i < 30; ++i) frame(FRAME);
    shot("matchday_interview_away");
    ASSERT_TRUE(runUntil([] { return g_screen != SCR_HT_INTERVIEW; }, 80));
    EXPECT_EQ(g_screen, SCR_TV_ADS);   // the half-time break, then the half-time screen
    // Through the break, the half-time screen and the studio back to the match.
    const auto throughScreens = [&](int until, int limit) {
        for (int i = 0; i < limit && g_screen != until; ++i) {
            if (g_screen != SCR_MATCH && i % 10 == 9) press(PAD_A);
            else if (g_screen == SCR_MATCH && g_match && !g_match->over && i % 15 == 0) press(PAD_A);
            else frame(FRAME);
        }
        return g_screen == until;
    };
    ASSERT_TRUE(throughScreens(SCR_HALFTIME, 200));
    press(PAD_A);
    ASSERT_TRUE(throughScreens(SCR_STUDIO, 50));
    EXPECT_TRUE(g_htStudio);
    EXPECT_EQ(g_studioPhase, 1);
    ASSERT_TRUE(throughScreens(SCR_MATCH, 200));
    ASSERT_TRUE(runUntil([] { return g_match && g_match->period == 1; }, 300));
    // The computer takes the home side over, so the rest needs no key (a
    // confirm after the final whistle would skip the studio).
    for (int32_t& c : g_match->setup.control) c = -1;
    for (int i = 0; i < 2500 && g_screen != SCR_STUDIO; ++i) frame(FRAME);
    // Full time: the studio in phase 2, which writes the result back.
    ASSERT_EQ(g_screen, SCR_STUDIO);
    EXPECT_EQ(g_studioPhase, 2);
    EXPECT_TRUE(g_ftStudio);
    ASSERT_TRUE(throughScreens(SCR_POST, 300));
    EXPECT_FALSE(g_match);
}

TEST_F(MatchScreens, TheFullTimeRoomCelebratesAWinAndReturnsToTheChooser) {
    MatchSetup s = friendly();
    ASSERT_TRUE(newMatch(s));
    g_mctx.returnScreen = SCR_FRIENDLY_VS;
    g_match->score[0] = 2;
    g_match->score[1] = 0;
    openLocker(2);
    ASSERT_EQ(g_screen, SCR_LOCKER);
    EXPECT_EQ(g_lockerPhase, 2);
    for (int i = 0; i < 6; ++i) frame(FRAME);
    press(PAD_A);   // "Rassurer les joueurs" by confirm: no effect line after the match
    EXPECT_EQ(g_lockerTalk, 1);
    for (int i = 0; i < 8; ++i) frame(FRAME);
    shot("matchday_locker_after");
    press(PAD_A);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    // Back before any choice leaves at once and changes nothing.
    g_mctx.returnScreen = SCR_MAIN;
    openLocker(2);
    press(PAD_B);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_EQ(g_lockerTalk, -1);
}

// The half-time page's footer offers only what the page draws: the mentality
// and the substitutions belong to a side a person steers.
TEST_F(MatchScreens, TheHalfTimeFooterOffersOnlyWhatThePageHas) {
    for (const bool person : {true, false}) {
        SCOPED_TRACE(person ? "a side steered by a person" : "both sides under the computer");
        MatchSetup s = friendly();
        if (!person) s.control[2] = -1;
        ASSERT_TRUE(newMatch(s));
        g_screen = SCR_HALFTIME;
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame(FRAME);
        EXPECT_EQ(g_screen, SCR_HALFTIME);
        // The layer is asked for the footer's pieces.
        EXPECT_EQ(drawn_texts::drawn("mentalité"), person);
        EXPECT_EQ(drawn_texts::drawn("menu pause)"), person);
        EXPECT_TRUE(drawn_texts::drawn("seconde période"));
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        releaseMatch();
    }
}

// The seven lockers always hold the player who answers the talk, in slot order.
TEST(LockerSlots, TheSpeakerIsAlwaysAmongTheLockers) {
    struct Case {
        int speaker;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {0, {0, 1, 3, 4, 6, 7, 9}},  {2, {0, 2, 3, 4, 6, 7, 9}},  {5, {0, 1, 3, 5, 6, 7, 9}},
        {8, {0, 1, 3, 4, 6, 8, 9}},  {10, {0, 1, 3, 4, 6, 7, 10}}, {9, {0, 1, 3, 4, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        int out[7];
        lockerSlots(c.speaker, out);
        EXPECT_EQ(std::vector<int>(out, out + 7), c.slots) << "speaker " << c.speaker;
    }
}

// A captain outside the usual seven lockers has his own, and long names are
// drawn whole on their plates: full, smaller, as initial and surname, or the
// surname alone.
TEST_F(MatchScreens, TheLockersShowTheCaptainAndWholeNames) {
    static const char* const FIRST[] = {"Niels", "Burak", "Jo", "Maximilien", "Karl", "Sven", "Hugo", "Ian", "Olaf",
                                        "Pablo", "Remi", "Tom", "Ugo", "Vito", "Wim", "Xavi", "Yann", "Zeno"};
    static const char* const LAST[] = {"De Smet", "Gundogdu", "Li", "Vandenberghe"};
    std::vector<Player>& squad = g_world.teams[home].squad;
    for (size_t i = 0; i < squad.size(); ++i) squad[i].name = fmt("%s %s", FIRST[i % 18], LAST[i % 4]);
    for (const int captain : {2, 8}) {
        SCOPED_TRACE(captain);
        ASSERT_TRUE(newMatch(friendly()));
        g_screen = SCR_MATCH;
        g_match->captain[0] = captain;
        openLocker(1);
        ASSERT_EQ(g_screen, SCR_LOCKER);
        layoutStart();
        frame(FRAME);
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        std::vector<std::string> plates, numbers;
        for (const LayoutText& t : drawn.texts) {
            if (t.x < 160 || t.y > 100) continue;
            if (t.y >= 58 && t.y + t.h <= 71) {
                plates.push_back(t.text);
                EXPECT_LE(t.w, 50) << t.text;
                EXPECT_NE(t.text.back(), '.') << "cut: " << t.text;
            } else if (t.y == 92) {
                numbers.push_back(t.text);
            }
        }
        EXPECT_EQ(plates.size(), 7u);
        ASSERT_EQ(numbers.size(), 7u);
        const std::string number = std::to_string(g_match->squadPlayer(captain)->number);
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), number), 1) << "the captain's locker, number " << number;
        for (const LayoutFit& f : drawn.fits) EXPECT_NE(f.width, 50) << "cut on a plate: " << f.text;
        // The kit bag beside the coach is in the side's shirt colour, no flag of any nation.
        EXPECT_COLOR(at(44, 258), hexc(g_match->kits[0].shirt));
        releaseMatch();
    }
}

// A goalkeeper comes to the half-time interview in his keeper's shirt, an
// outfield player in the side's.
TEST_F(MatchScreens, TheInterviewedKeeperWearsHisKeepersColours) {
    for (int slot : {0, 9}) {
        ASSERT_TRUE(newMatch(friendly()));
        Match& m = *g_match;
        MatchEvent goal;
        goal.kind = MatchEventKind::Goal;
        goal.team = 0;
        goal.minute = 30;
        goal.player = m.squadPlayer(slot)->name;
        m.events = {goal};   // the scorer is the one interviewed
        EXPECT_EQ(m.keepsGoal(0, m.squadPlayer(slot)->id), slot == 0);
        g_screen = SCR_HT_INTERVIEW;
        g_itwIdx = 0;
        g_itwT = 0;
        frame(FRAME);
        ASSERT_EQ(g_screen, SCR_HT_INTERVIEW);
        const int32_t shirt = slot == 0 ? m.keeperColour[0] : m.kits[0].shirt;
        EXPECT_COLOR(at(380, 320), hexc(shirt)) << "slot " << slot;
        releaseMatch();
    }
}

// The half-time interview's badge and the channel's logo stand on the bare
// wall above the boards: no board's text lies under either.
TEST_F(MatchScreens, TheInterviewBadgeAndLogoStandClearOfTheBoards) {
    ASSERT_TRUE(newMatch(friendly()));
    g_match->setup.channel = "GRADINS TV";
    g_tv.channel = "GRADINS TV";
    g_screen = SCR_HT_INTERVIEW;
    g_itwIdx = 0;
    g_itwT = 0;
    layoutStart();
    frame(FRAME);
    const LayoutFrame drawn = layoutFrame();
    layoutStop();
    ASSERT_EQ(g_screen, SCR_HT_INTERVIEW);
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> marks;
    for (const LayoutText& t : drawn.texts) {
        if (t.text == "MI-TEMPS") marks.push_back({t.x - 13, t.y - 2, t.x + t.w + 5, t.y + 12});
        if (t.text == "GRADINS TV" && t.h >= 20) marks.push_back({t.x - 18, t.y - 2, t.x + t.w + 16, t.y + 24});
    }
    ASSERT_EQ(marks.size(), 2u) << "the badge and the logo";
    for (const Box& b : marks)
        for (const LayoutText& t : drawn.texts) {
            if (t.text == "MI-TEMPS" || t.h >= 20) continue;
            const bool apart = t.x + t.w <= b.x0 || b.x1 <= t.x || t.y + t.h <= b.y0 || b.y1 <= t.y;
            EXPECT_TRUE(apart) << t.text << " at " << t.x << "," << t.y;
        }
    releaseMatch();
}
