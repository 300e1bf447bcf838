// The television introduction (screen 38) and the studio (screen 44): the
// opening's timing and keys, the booth and compositions pages with their
// lines, the ways out, the studio's script, captions and exits, and the
// "tvopen" scene. Writes tv_open_N_<lang>.png (each shot), tv_booth_<lang>.png,
// tv_compo_<lang>.png, tv_studio_N_<lang>.png (three phases), tvopen_N.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/matchday/launch.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup_screen.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_people.h"
#include "app/media/tv_screens.h"
#include "app/test_harness.h"
#include "app/text_utils.h"
#include "club/referees.h"
#include "match/match.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/env_var.h"

namespace {

// Exercises the introduction and the studio at two levels: introFrame and studioFrame call one
// screen function with a chosen input and time step, while the road tests and the pictures send
// keys through the shell's frame. Both share global state. g_tvOpenPhase is the shot, with 3 once
// the opening is over; g_tvIntroPhase is then 0 for the booth and 1 for the compositions;
// g_studioPhase is 0 before the match, 1 at half time and 2 at full time. Tests jump to a page by
// writing these globals, and the functions that build the lines are also called directly and
// compared as strings.
constexpr float TV_FRAME = 1.0f / 60;

class TvIntro : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        // Without the pre-match locker room the kick-off goes straight to SCR_MATCH, the screen
        // the exits below are compared with.
        g_settings.lockerRoom = false;
        g_frSev = 0, g_frEnd = 0, g_frBench = 7, g_frSubs = 5, g_frStadium = 0, g_frTime = 4, g_frTv = 0;
        for (float& s : g_setupSlide) s = 1;
        resetIntro();
    }
    static void resetIntro() {
        // Zeroes the phases together with their clocks; with one left out, the next visit would
        // start partway through. Back on a page has to leave the same start behind.
        g_tvIntroT = 0, g_tvIntroPhase = 0, g_tvIntroPt = 0, g_tvOpenPhase = 0, g_tvOpenT = 0;
    }
    // A televised friendly between two nations, on screen 38 at its start.
    void televisedFriendly() {
        startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
        // An ASSERT in a helper returns from the helper alone: the test itself goes on, with the
        // screen not yet set to the introduction.
        ASSERT_TRUE(g_setup.televised);
        ASSERT_FALSE(g_setup.cupMatch);
        resetIntro();
        g_screen = SCR_TV_INTRO;
    }
    // One frame of the screen alone with this input.
    void introFrame(MenuInput in = {}, float dt = TV_FRAME) {
        // Calls the screen function without the shell, so no other screen runs in the frame. A dt
        // of 0 draws the state as it stands, which the text checks use after setting a clock by
        // hand.
        nextFrame();
        IN = in;
        screenTvIntro(dt);
    }
    void studioFrame(MenuInput in = {}, float dt = TV_FRAME) {
        nextFrame();
        IN = in;
        screenStudio(dt);
    }
    static MenuInput with(bool MenuInput::*flag) {
        MenuInput in;
        in.*flag = true;
        return in;
    }
    // False as well when there is no device, so a test that expects the crowd has to look at the
    // result of audioProbeStart first.
    static bool crowdSounds() { return g_ok && IsSoundPlaying(g_crowd); }
    // Some piece of drawn text holds `part` (texts are recorded in the pieces
    // the catalogue splits them into).
    static bool drawnWith(const std::string& part) {
        // The part has to lie inside a single recorded piece: a phrase split across two pieces is
        // not found.
        for (const std::string& d : drawn_texts::g_drawn)
            if (d.find(part) != std::string::npos) return true;
        return false;
    }
};

// The opening --------------------------------------------------------------------------

TEST_F(TvIntro, LeftAloneTheShotsRunTheirLengthsAndTheCompositionsWait) {
    const bool audio = audioProbeStart();
    televisedFriendly();
    float t = 0;
    std::vector<float> ends;
    int shot = 0;
    bool crowdInShot[3] = {}, crowdAfter = false;
    float boothLeft = -1;
    // 30 s run well past the last expected change at 18.3 s, so the screen check in each frame
    // shows that the compositions page does not leave by itself.
    while (t < 30) {
        introFrame();
        t += TV_FRAME;
        if (g_tvOpenPhase != shot && g_tvOpenPhase <= 3) {
            ends.push_back(t);
            shot = g_tvOpenPhase;
        }
        // shot has just been brought up to date, so a crowd that starts on the frame of a change
        // counts for the new shot and not for the silent ident. After the opening the crowd is
        // looked at from 0.1 s into the booth, which leaves it a few frames to stop.
        if (shot < 3) crowdInShot[shot] = crowdInShot[shot] || crowdSounds();
        else if (g_tvIntroPhase == 0 && g_tvIntroPt > 0.1f) crowdAfter = crowdAfter || crowdSounds();
        if (boothLeft < 0 && g_tvIntroPhase == 1) boothLeft = t;
        ASSERT_EQ(g_screen, SCR_TV_INTRO) << "at " << t;
    }
    ASSERT_EQ(ends.size(), 3u);
    // Running totals, not lengths: the shots last 3.0, 4.8 and 4.0 s, so they end at 3.0, 7.8 and
    // 11.8. The booth adds 6.5 s, which gives the 18.3 below.
    const float expected[3] = {3.0f, 7.8f, 11.8f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ends[i], expected[i], 2.5f * TV_FRAME) << "shot " << i;
    EXPECT_NEAR(boothLeft, 18.3f, 2.5f * TV_FRAME);
    EXPECT_EQ(g_tvIntroPhase, 1) << "the compositions page waits";
    // Without a device the crowd is never heard, and the two checks that want it would fail for no
    // reason in the screen.
    if (audio) {
        EXPECT_FALSE(crowdInShot[0]) << "the ident is silent";
        EXPECT_TRUE(crowdInShot[1]);
        EXPECT_TRUE(crowdInShot[2]);
        EXPECT_FALSE(crowdAfter) << "the crowd stops with the opening";
    }
}

TEST_F(TvIntro, KeysInTheOpening) {
    // Confirm and click move one shot on, while Enter and back leave the whole opening for phase
    // 3. The booth must then be drawn in the frame of the press itself, not one frame later.
    struct Case {
        const char* what;
        bool MenuInput::*flag;
        int shotAfter;        // g_tvOpenPhase after the press in shot 0
        bool boothDrawn;      // the booth page is drawn in the same frame
    } cases[] = {
        {"confirm", &MenuInput::ok, 1, false},
        {"click", &MenuInput::click, 1, false},
        {"Enter", &MenuInput::enter, 3, true},
        {"back", &MenuInput::back, 3, true},
    };
    televisedFriendly();
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    for (const Case& c : cases) {
        resetIntro();
        g_screen = SCR_TV_INTRO;
        introFrame();
        drawn_texts::again();
        introFrame(with(c.flag));
        EXPECT_EQ(g_tvOpenPhase, c.shotAfter) << c.what;
        EXPECT_EQ(g_screen, SCR_TV_INTRO) << c.what << ": back in the opening keeps the screen";
        EXPECT_EQ(drawn_texts::drawn("EN DIRECT DE LA CABINE"), c.boothDrawn) << c.what;
        EXPECT_EQ(g_tvIntroPhase, 0) << c.what;
    }
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(TvIntro, BackOnEitherPageReturnsToTheSetUpAndTheNextVisitOpensAgain) {
    televisedFriendly();
    for (int page = 0; page < 2; ++page) {
        resetIntro();
        g_screen = SCR_TV_INTRO;
        introFrame(with(&MenuInput::enter));   // to the booth
        if (page == 1) introFrame(with(&MenuInput::ok));
        ASSERT_EQ(g_tvIntroPhase, page);
        introFrame();
        introFrame(with(&MenuInput::back));
        EXPECT_EQ(g_screen, SCR_SETUP) << page;
        EXPECT_EQ(g_tvOpenPhase, 0) << page;
        EXPECT_EQ(g_tvIntroPhase, 0) << page;
        EXPECT_EQ(g_tvIntroPt, 0) << page;
        // The screen is entered again without resetIntro, so the fresh opening has to come from
        // what back left in the globals.
        g_screen = SCR_TV_INTRO;
        introFrame();
        EXPECT_EQ(g_tvOpenPhase, 0) << "the visit starts with shot 0";
        EXPECT_GT(g_tvOpenT, 0);
    }
}

// The pages' lines ------------------------------------------------------------------------

TEST_F(TvIntro, TheBoothsLinesFollowTheSpeaker) {
    televisedFriendly();
    // The limits are 45 and 70: 44 is still calme, 45 to 69 is chaleureuse and 70 or more is
    // électrique. The cases sit on both sides of each limit.
    struct Case {
        int atmosphere;
        const char* word;
    } cases[] = {{0, "calme"}, {44, "calme"}, {45, "chaleureuse"}, {69, "chaleureuse"}, {70, "électrique"}, {100, "électrique"}};
    for (const Case& c : cases) {
        g_setup.crowdMood[0] = c.atmosphere;
        EXPECT_EQ(tvBoothLine(1, g_setup),
                  g_setup.stageText + " : " + groupedCount(g_setup.attendance) + " spectateurs attendus, ambiance " + c.word + ".");
    }
    // A copy, because the booth is drawn from g_setup further down. With no ground the welcome
    // falls back on "au stade", and with no stage text the second speaker's line opens in another
    // way.
    MatchSetup bare = g_setup;
    bare.stadium.clear();
    bare.stageText.clear();
    EXPECT_EQ(tvBoothLine(0, bare), "Bonsoir à tous et bienvenue au stade pour " + g_world.teams[bare.home].name + " - " +
                                        g_world.teams[bare.away].name + " !");
    EXPECT_TRUE(tvBoothLine(1, bare).starts_with("Une belle affiche : "));
    // An afternoon's welcome, at a ground named with its article.
    MatchSetup day = g_setup;
    // The article merges with the preposition: Le Chaudron becomes "au Chaudron" in the welcome
    // and "du Chaudron" in the information line. The kick-off at 15h00 turns Bonsoir into Bonjour.
    day.stadium = "Le Chaudron";
    day.kickoffTime = "15h00";
    EXPECT_EQ(tvBoothLine(0, day), "Bonjour à tous et bienvenue au Chaudron pour " + g_world.teams[day.home].name +
                                       " - " + g_world.teams[day.away].name + " !");
    EXPECT_TRUE(tvInfoLine(day).starts_with("En direct du Chaudron  -  ")) << tvInfoLine(day);
    // The line shown is the speaker's, turn by turn of 2.2 s, across a back-and-return.
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    g_tvOpenPhase = 3;
    // The whole part of time / 2.2 gives the turn, even for the left speaker: 0.5 gives 0, 2.5
    // gives 1, 4.5 gives 2 and 6.7 gives 3.
    for (float at : {0.5f, 2.5f, 4.5f, 6.7f}) {
        g_tvIntroT = at;
        // The page's own clock is held at 0.1 s while the speakers' clock moves on. The booth
        // gives way after 6.5 s, which the last value would pass if both moved together.
        g_tvIntroPt = 0.1f;
        drawn_texts::again();
        introFrame({}, 0);
        const bool left = (int)(at / 2.2f) % 2 == 0;
        EXPECT_EQ(drawnWith("Bonsoir à tous"), left) << at;
        EXPECT_EQ(drawnWith("spectateurs attendus, ambiance"), !left) << at;
    }
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(TvIntro, TheCompositionsLines) {
    televisedFriendly();
    g_setup.stadium = "Stade Test";
    g_setup.kickoffDate.clear();
    g_setup.kickoffTime = "20h45";
    struct Case {
        int weather;
        bool secondLeg;
        // The line writes the away team's goals first: legHome 1 and legAway 2 read "aller : 2 -
        // 1".
        int legHome, legAway;
        const char* line;
    } cases[] = {
        {2, false, 0, 0, "En direct du Stade Test  -  coup d'envoi 20h45  -  temps normal"},
        {7, false, 0, 0, "En direct du Stade Test  -  coup d'envoi 20h45  -  neige"},
        {-3, false, 0, 0, "En direct du Stade Test  -  coup d'envoi 20h45  -  canicule"},
        {3, true, 1, 2, "En direct du Stade Test  -  coup d'envoi 20h45  -  pluie  -  aller : 2 - 1"},
    };
    for (const Case& c : cases) {
        g_setup.weather = c.weather;
        g_setup.secondLeg = c.secondLeg;
        g_setup.firstLegHome = c.legHome;
        g_setup.firstLegAway = c.legAway;
        EXPECT_EQ(tvInfoLine(g_setup), c.line);
    }
    // A date takes the place of the kick-off time, although that is still set to 20h45. The
    // weather stays at 3 from the last case, hence pluie, and the first leg drops out with
    // secondLeg off.
    g_setup.kickoffDate = "sam. 14 mars";
    g_setup.secondLeg = false;
    EXPECT_EQ(tvInfoLine(g_setup), "En direct du Stade Test  -  sam. 14 mars  -  pluie");
    // A friendly outside a career has no form.
    EXPECT_EQ(tvTeamFacts(g_setup.home).find("   forme "), std::string::npos);
    EXPECT_NE(tvTeamFacts(g_setup.home).find("   note "), std::string::npos);
    struct Ref {
        // Both -1 and NUM_REFEREES, the row just past the end, must give an empty name.
        int row;
        std::string line;
    } refs[] = {{-1, "Arbitre : "}, {NUM_REFEREES, "Arbitre : "}, {0, std::string("Arbitre : ") + REFEREES[0].name}};
    for (const Ref& r : refs) {
        g_setup.referee = r.row;
        EXPECT_EQ(tvRefereeLine(g_setup), r.line) << r.row;
    }
}

// The ways out ----------------------------------------------------------------------------------

TEST_F(TvIntro, OkOnTheCompositionsLeadsToTheStudioTheTunnelOrTheKickOff) {
    const bool audio = audioProbeStart();
    // The studio comes first when it is set, even for a cup match. Without it the tunnel needs a
    // televised cup match that is neither a drill nor a shoot-out only. The last four rows each
    // break one of these conditions, and the match starts at once.
    struct Case {
        const char* what;
        bool studio, cupMatch, televised;
        int drill;
        bool shootoutOnly;
        int screen;
    } cases[] = {
        {"studio", true, false, true, 0, false, SCR_STUDIO},
        {"studio and walk-out", true, true, true, 0, false, SCR_STUDIO},
        {"televised cup match", false, true, true, 0, false, SCR_TUNNEL},
        {"friendly", false, false, true, 0, false, SCR_MATCH},
        {"untelevised cup match", false, true, false, 0, false, SCR_MATCH},
        {"drill", false, true, true, 2, false, SCR_MATCH},
        {"shoot-out only", false, true, true, 0, true, SCR_MATCH},
    };
    for (const Case& c : cases) {
        // A case that kicked off leaves g_match set, and the last check below takes a match as the
        // sign of a kick-off.
        releaseMatch();
        televisedFriendly();
        g_setup.studio = c.studio;
        g_setup.cupMatch = c.cupMatch;
        g_setup.televised = c.televised;
        g_setup.drill = c.drill;
        g_setup.shootoutOnly = c.shootoutOnly;
        g_tvOpenPhase = 3;
        g_tvIntroPhase = 1;
        g_tvIntroPt = 2;
        // A value other than 0, so that the check below can tell that entering the tunnel rewinds
        // its clock.
        g_tunT = 5;
        if (audio) audioProbeReset();
        introFrame(with(&MenuInput::ok));
        EXPECT_EQ(g_screen, c.screen) << c.what;
        EXPECT_EQ(g_tvIntroT, 0) << c.what;
        EXPECT_EQ(g_tvIntroPhase, 0) << c.what;
        if (c.screen == SCR_STUDIO) {
            EXPECT_EQ(g_studioPhase, 0);
            EXPECT_EQ(g_studioT, 0);
            if (audio) {
                EXPECT_TRUE(audioProbeJingle(3)) << c.what;
            }
        }
        if (c.screen == SCR_TUNNEL) {
            EXPECT_EQ(g_tunT, 0) << c.what;
        }
        EXPECT_EQ(g_match != nullptr, c.screen == SCR_MATCH) << c.what;
    }
}

// The studio -----------------------------------------------------------------------------------

class Studio : public TvIntro {
protected:
    // televisedFriendly leaves the screen on the introduction, so the studio's phase, clock and
    // screen are set after it. The two voices get known names because the script quotes them.
    void SetUp() override {
        TvIntro::SetUp();
        televisedFriendly();
        g_setup.studio = true;
        g_tv.voice = "Voix Un";
        g_tv.secondVoice = "Voix Deux";
        g_studioPhase = 0;
        g_studioT = 0;
        g_screen = SCR_STUDIO;
    }
    // Builds the lines without drawing them. The facts are, in order, the form of the home and
    // away teams, then the player to watch of each. With both forms empty the form line is left
    // out; with one empty it shows a dash for that team.
    std::vector<std::string> script(int phase, const Match* m, StudioFacts f = {}) {
        return studioScript(phase, g_setup, g_tv, f, m);
    }
    // A running match of the set-up, its score and events as given.
    Match& running() {
        // Starts a match if there is none and otherwise hands back the current one. It uses EXPECT
        // because ASSERT cannot stand in a function that returns a value.
        if (!g_match) {
            EXPECT_TRUE(newMatch(g_setup));
        }
        return *g_match;
    }
    // Fills what the goal and card lines print. The team and the player ids keep their defaults;
    // the test of the tied scorers adds them itself.
    static MatchEvent event(MatchEventKind kind, const char* player, float minute) {
        MatchEvent e;
        e.kind = kind;
        e.player = player;
        e.minute = minute;
        return e;
    }
};

TEST_F(Studio, BeforeKickOffTheLinesComeOneByOneAndOkRevealsThenLeaves) {
    const std::vector<std::string> lines = script(0, nullptr, {"", "", "A", "B"});
    ASSERT_EQ(lines.size(), 5u) << "no form line in a friendly";
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    float t = 0;
    // Stops at about 4.35 s, short of the 4.4 s at which the last line is due; the six frames
    // further down add 0.1 s and pass it.
    while (t < 4.35f) {
        studioFrame();
        t += TV_FRAME;
    }
    drawn_texts::again();
    studioFrame({}, 0);
    ASSERT_NE(lines[4].find("Coup d'envoi dans quelques instants"), std::string::npos);
    EXPECT_TRUE(drawnWith("Pas de points en jeu ce soir")) << "the fourth line from 3.3 s";
    EXPECT_FALSE(drawnWith("Coup d'envoi dans quelques instants")) << "the fifth line waits for 4.4 s";
    for (int i = 0; i < 6; ++i) studioFrame();
    drawn_texts::again();
    studioFrame({}, 0);
    EXPECT_TRUE(drawnWith("Coup d'envoi dans quelques instants"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    // OK before every line shows reveals them all and stays.
    g_studioT = 0;
    // The first press fills in the script by pushing the clock to 99 or more, and the second one
    // leaves.
    studioFrame(with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_STUDIO);
    EXPECT_GE(g_studioT, 99);
    studioFrame(with(&MenuInput::enter));
    EXPECT_EQ(g_screen, SCR_MATCH) << "a friendly kicks off";
    // A televised cup match walks out first.
    releaseMatch();
    g_setup.cupMatch = true;
    g_screen = SCR_STUDIO;
    // At 99 all the lines are on show, so this single click already leaves.
    g_studioT = 99;
    studioFrame(with(&MenuInput::click));
    EXPECT_EQ(g_screen, SCR_TUNNEL);
    EXPECT_EQ(g_match, nullptr);
}

// A friendly is welcomed as one and speaks of the occasion; a competition
// match keeps its name, with its article, and its points. Before 18h00 the
// studio says good day and speaks of today, not of tonight; the ground
// takes its article too.
TEST_F(Studio, AFriendlyTakesItsOwnWording) {
    const std::string tonight = "L'enjeu est énorme ce soir, chaque point compte dans cette compétition.";
    const std::string today = "L'enjeu est énorme aujourd'hui, chaque point compte dans cette compétition.";
    // 18h00 itself counts as evening and 17h15 still as day, while a missing kick-off time is
    // treated as evening. The article follows the first word of the competition: la Ligue and la
    // Coupe, but le Championnat and le Régional.
    struct Case {
        std::string stage, kickoff, welcome, stakes;
    } cases[] = {
        {"Match amical", "20h45", "Bonsoir à tous ! Bienvenue pour ce match amical.",
         "Pas de points en jeu ce soir, mais l'occasion de voir où en sont les deux équipes."},
        {"Match amical", "15h00", "Bonjour à tous ! Bienvenue pour ce match amical.",
         "Pas de points en jeu aujourd'hui, mais l'occasion de voir où en sont les deux équipes."},
        {"Ligue 1 - Journée 3", "20h45", "Bonsoir à tous ! Bienvenue pour la Ligue 1 - Journée 3.", tonight},
        {"Coupe du monde 1982", "17h15", "Bonjour à tous ! Bienvenue pour la Coupe du monde 1982.", today},
        {"Championnat d'Europe", "18h00", "Bonsoir à tous ! Bienvenue pour le Championnat d'Europe.", tonight},
        {"Régional 1 - Journée 3", "", "Bonsoir à tous ! Bienvenue pour le Régional 1 - Journée 3.", tonight},
    };
    g_setup.stadium = "Le Chaudron";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage + " " + c.kickoff);
        g_setup.stageText = c.stage;
        g_setup.kickoffTime = c.kickoff;
        const std::vector<std::string> lines = script(0, nullptr, {"", "", "A", "B"});
        // The five lines are the welcome, the players to watch, the stakes, the forecast and the
        // referee with the kick-off, hence the indices 0, 2 and 4 below.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], c.welcome);
        EXPECT_EQ(lines[2], c.stakes);
        EXPECT_TRUE(lines[4].ends_with("Coup d'envoi dans quelques instants au Chaudron.")) << lines[4];
    }
}

TEST_F(Studio, TheForecastFollowsTheGapInStrength) {
    // A gap of 4.5, as in 60 against 55.5, names a favourite, and the wording depends on whether
    // it plays at home. A gap of exactly 4 still leaves the match open, whichever side is
    // stronger.
    struct Case {
        float home, away;
        std::string text;
    } cases[] = {
        {60, 55.5f, "Je vois " + g_world.teams[g_setup.home].shortName + " s'imposer, ils ont plus de talent. »"},
        {55.5f, 60, g_world.teams[g_setup.away].shortName + " est favori, mais attention à l'ambiance ! »"},
        {64, 60, "Match très ouvert, je dirais un nul... ou un exploit ! » "},
        {60, 64, "Match très ouvert, je dirais un nul... ou un exploit ! » "},
    };
    for (const Case& c : cases) {
        g_world.teams[g_setup.home].strength = c.home;
        g_world.teams[g_setup.away].strength = c.away;
        const std::vector<std::string> lines = script(0, nullptr);
        EXPECT_EQ(lines[3], "Voix Deux : « " + c.text) << c.home << " " << c.away;
    }
    // With a form, a second leg and an unknown referee.
    g_setup.secondLeg = true;
    // The line names the away team as the winner and writes its goals first, 3 - 0, while the
    // fields hold the home team's 0 and the away team's 3.
    g_setup.firstLegHome = 0, g_setup.firstLegAway = 3;
    g_setup.referee = 33;
    g_setup.stadium = "Stade Test";
    const std::string home = g_world.teams[g_setup.home].shortName, away = g_world.teams[g_setup.away].shortName;
    const std::vector<std::string> lines = script(0, nullptr, {"VVN", "", "Dix", "Onze"});
    // The form line goes in at index 1 and moves the rest down by one, so the stakes are now at 3
    // and the referee at 5. Row 33 is no known referee and shows as a dash.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "Forme du moment : " + home + " VVN, " + away + " -.");
    EXPECT_EQ(lines[2], "Joueurs à suivre : Dix côté " + home + ", Onze côté " + away + ".");
    EXPECT_EQ(lines[3], "L'enjeu : au match aller, " + away + " s'était imposé... ou pas : 3 - 0. Tout reste possible !");
    EXPECT_EQ(lines[5], "Arbitre : -. Coup d'envoi dans quelques instants au Stade Test.");
}

TEST_F(Studio, TheHalfTimeAndFullTimeScripts) {
    const std::string home = g_world.teams[g_setup.home].shortName, away = g_world.teams[g_setup.away].shortName;
    Match& m = running();
    // 0-0 at half time, nobody on the ball yet: an even share, as on the board.
    std::vector<std::string> lines = script(1, &m);
    // With no cards the discipline line is left out; the cards given further down bring it back as
    // a fifth line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "C'est la pause : " + home + " 0 - 0 " + away + ".");
    EXPECT_EQ(lines[1], "Possession : 50 % - 50 %.  Tirs : 0 - 0.");
    EXPECT_EQ(lines[2], "Pas de but pour l'instant.");
    EXPECT_EQ(lines[3], "Voix Un : « Tout est encore possible en seconde période. »");
    // Cards, goals, an own goal; possession and shots.
    m.score[0] = 1, m.score[1] = 2;
    m.possessionTime[0] = 30, m.possessionTime[1] = 90;
    m.shots[0] = 4, m.shots[1] = 7;
    // 2 / 3 of the time: the studio rounds to 67 %, as every other page does.
    m.possessionTime[0] = 20, m.possessionTime[1] = 10;
    // 20 of 30 is 66.7 %, which a plain cut to a whole number would print as 66. The two shares
    // still add up to 100.
    EXPECT_EQ(script(1, &m)[1], "Possession : 67 % - 33 %.  Tirs : 4 - 7.");
    EXPECT_EQ(statsOf(m).possession, 67);
    m.possessionTime[0] = 30, m.possessionTime[1] = 90;
    // The minute shown is the whole part plus one: 10.4 gives 11', 30 gives 31' and 41.9 gives
    // 42'. The injury must turn up neither among the goals nor in the discipline line.
    m.events = {event(MatchEventKind::Goal, "Zed", 10.4f),   event(MatchEventKind::Yellow, "Bob", 12),
                event(MatchEventKind::OwnGoal, "Abel", 30),  event(MatchEventKind::Red, "Cid", 40),
                event(MatchEventKind::Goal, "Max", 41.9f),   event(MatchEventKind::Red, "Dan", 44),
                event(MatchEventKind::Injury, "Eli", 45)};
    lines = script(1, &m);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Possession : 25 % - 75 %.  Tirs : 4 - 7.");
    EXPECT_EQ(lines[2], "Buts : Zed (11'), Abel (csc) (31'), Max (42').") << "an own goal as on the other screens";
    EXPECT_EQ(lines[3], "Discipline : 1 carton jaune, 2 rouges.");
    EXPECT_EQ(lines[4], "Voix Un : « Il faudra réagir après la pause pour " + home + ". »");
    // Full time: the match's own man of the match, as the pitch and the result page name him.
    lines = script(2, &m, {"", "", "StarH", "StarA"});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Coup de sifflet final : " + home + " 1 - 2 " + away + ".");
    int side = -1;
    // manOfMatch returns a place in the squad and writes the team's side into its argument. side
    // starts at -1, so the check that follows proves that somebody was found. The players to
    // watch, StarH and StarA, must not take his place.
    const int squad = m.manOfMatch(side);
    ASSERT_GE(side, 0);
    const std::string man = g_world.teams[m.teamIndex(side)].squad[squad].name;
    EXPECT_EQ(lines[4], "Homme du match : " + man + " !");
    EXPECT_EQ(lines[5], "Merci de nous avoir suivis, bonne soirée à tous !");
    // A second leg adds the aggregate.
    struct Case {
        int home, away;
    } cases[] = {{0, 1}, {2, 0}, {1, 1}};
    g_setup.secondLeg = true;
    g_setup.firstLegHome = 2, g_setup.firstLegAway = 0;
    // The legs are added with this match's home team first: 2 + 0 and 0 + 1 give 2 - 1, then come
    // 4 - 0 and 3 - 1. The aggregate follows the man of the match, which makes seven lines. The
    // cards also show that 0 takes the singular, "0 rouge".
    for (const Case& c : cases) {
        m.events = {event(MatchEventKind::OwnGoal, "Abel", 30), event(MatchEventKind::Yellow, "Bob", 12),
                    event(MatchEventKind::Yellow, "Cid", 14)};
        m.score[0] = c.home, m.score[1] = c.away;
        lines = script(2, &m, {"", "", "StarH", "StarA"});
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[3], "Discipline : 2 cartons jaunes, 0 rouge.");
        EXPECT_EQ(lines[4], "Homme du match : " + man + " !");
        EXPECT_EQ(lines[5], "Sur l'ensemble des deux matchs : " + std::to_string(2 + c.home) + " - " + std::to_string(c.away) + ".");
    }
}

// Three scorers with a goal each: the studio names the best-rated of the
// match, the one who also set up a goal, not the name that sorts first.
TEST_F(Studio, ATieOfScorersGivesTheMatchsOwnManOfTheMatch) {
    Match& m = running();
    // Two scorers for the home team and one for the away team, in line with the 2 - 1 below. Slot
    // 10 also gives the pass for the goal of slot 9, which sets it apart from the other two.
    const int slots[3] = {9, 10, 20};
    m.events.clear();
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(m.squadPlayer(slots[k]), nullptr);
        MatchEvent e = event(MatchEventKind::Goal, m.playerName(slots[k]).c_str(), 10.0f * (k + 1));
        // event leaves the team and the ids unset; they tie the goal to one player of the match,
        // where the name alone would be just a text.
        e.team = m.players[slots[k]].team;
        e.playerId = m.squadPlayer(slots[k])->id;
        if (k == 0) {
            e.assist = m.playerName(slots[1]);
            e.assistId = m.squadPlayer(slots[1])->id;
        }
        m.events.push_back(e);
    }
    m.score[0] = 2, m.score[1] = 1;
    const std::vector<std::string> lines = script(2, &m);
    // Searched by its first words and not by index, since the number of lines before it depends on
    // the match. rfind from position 0 can match at the start alone.
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("Homme du match : ", 0) == 0; });
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(*found, "Homme du match : " + m.playerName(slots[1]) + " !");
    int side = -1;
    const int squad = m.manOfMatch(side);
    EXPECT_EQ(side, 0);
    // The slot on the pitch and the place in the squad are different numbers, so the result is
    // compared through squadIndex.
    EXPECT_EQ(squad, m.players[slots[1]].squadIndex) << "the pitch and the result page name the same player";
}

TEST_F(Studio, CaptionsAndTheClampedPresenter) {
    // Rows outside the table are brought to its nearest end, 14 to 11 and -3 to 0, and the caption
    // has to follow the corrected row just as the name does.
    struct Case {
        int row;
        const char* role;
        int shownRow;
    } cases[] = {{5, "Présentateur", 5}, {6, "Présentatrice", 6}, {2, "Présentateur", 2}, {14, "Présentatrice", 11},
                 {-3, "Présentatrice", 0}};
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    for (const Case& c : cases) {
        EXPECT_STREQ(presenterRole(c.row), c.role) << c.row;
        g_tv.presenter = c.row;
        g_studioT = 1.2f;   // the presenter speaks
        drawn_texts::again();
        studioFrame({}, 0);
        EXPECT_TRUE(drawn_texts::drawn(c.role)) << c.row;
        EXPECT_TRUE(drawn_texts::drawn(TV_HOSTS[c.shownRow].name)) << c.row;
    }
    g_tv.secondVoiceFemale = 1;
    g_studioT = 2.3f;
    drawn_texts::again();
    studioFrame({}, 0);
    EXPECT_TRUE(drawn_texts::drawn("Consultante"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(Studio, HalfTimeAndFullTimeLeaveForTheMatchTheResultOrTheReturnScreen) {
    // Without a match: an empty script, "VS", and OK goes where the match came from.
    g_mctx.returnScreen = SCR_HUB;
    for (int phase : {1, 2}) {
        releaseMatch();
        EXPECT_TRUE(script(phase, nullptr).empty());
        g_studioPhase = phase;
        g_studioT = 0;
        g_screen = SCR_STUDIO;
        drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
        studioFrame();
        EXPECT_TRUE(drawn_texts::drawn("VS"));
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        // An empty script has nothing to reveal, so the first OK leaves although the clock has
        // hardly started.
        studioFrame(with(&MenuInput::ok));
        EXPECT_EQ(g_screen, SCR_HUB) << phase;
    }
    // With one: half time back to the match, full time to the result.
    g_mctx.returnScreen = SCR_MAIN;
    // The return screen is now SCR_MAIN, so neither exit below can be mistaken for the way back
    // taken without a match.
    ASSERT_TRUE(newMatch(g_setup));
    g_studioPhase = 1, g_studioT = 99, g_screen = SCR_STUDIO;
    studioFrame(with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_MATCH);
    ASSERT_NE(g_match, nullptr);
    // Goes on with the same match, which the exit at half time had to keep.
    g_studioPhase = 2, g_studioT = 99, g_screen = SCR_STUDIO;
    studioFrame(with(&MenuInput::ok));
    EXPECT_EQ(g_match, nullptr) << "the result write-back releases the match";
    EXPECT_EQ(g_screen, SCR_POST);
}

// The roads through the shell ------------------------------------------------------------------

TEST_F(TvIntro, ATelevisedFriendlyWithAStudioFromTheSetUpToTheKickOff) {
    startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
    g_frTv = 1;   // a channel chosen: its studio comes with it
    resetIntro();
    frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TV_ADS);
    EXPECT_TRUE(g_setup.studio);
    EXPECT_EQ(g_adsCount, 3);
    // Counts the first spot from the start and one more for each change of index seen inside the
    // break, so a break that ended early would leave the count below 3.
    int spots = 1, idx = 0;
    for (int i = 0; i < 2000 && g_screen == SCR_TV_ADS; ++i) {
        frame();
        if (g_screen == SCR_TV_ADS && g_adsIdx != idx) ++spots, idx = g_adsIdx;
    }
    EXPECT_EQ(spots, 3);
    ASSERT_EQ(g_screen, SCR_TV_INTRO);
    std::vector<int> shots;
    // A phase is noted when it differs from the last one noted, so a skipped shot or a step back
    // would show in the list.
    for (int i = 0; i < 1200 && g_tvOpenPhase < 3; ++i) {
        frame();
        if (shots.empty() || shots.back() != g_tvOpenPhase) shots.push_back(g_tvOpenPhase);
    }
    EXPECT_EQ(shots, (std::vector<int>{0, 1, 2, 3}));
    // The opening is over at this point, so Enter turns the booth's page instead of skipping
    // shots.
    tap(KEY_ENTER);
    EXPECT_EQ(g_tvIntroPhase, 1) << "the compositions";
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_STUDIO);
    EXPECT_EQ(g_studioPhase, 0);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_STUDIO) << "the whole script first";
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MATCH) << "a friendly walks out through no tunnel";
    ASSERT_NE(g_match, nullptr);
}

TEST_F(TvIntro, ATelevisedCupMatchWithAStudioWalksOutAfterIt) {
    startSetup(nation("FRA"), nation("ESP"), false, 0, 0);
    g_setup.studio = true;
    g_setup.cupMatch = true;
    resetIntro();
    g_screen = SCR_TV_INTRO;
    // Three presses at most: out of the opening, from the booth to the compositions, and on to the
    // studio.
    for (int i = 0; i < 3 && g_screen == SCR_TV_INTRO; ++i) tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_STUDIO);
    tap(KEY_ENTER);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TUNNEL);
    EXPECT_EQ(g_tunT, 0);
    // Allows 20 s of tunnel at 0.1 s a frame; the bound keeps a walk-out that does not end from
    // hanging the test.
    for (int i = 0; i < 200 && g_screen == SCR_TUNNEL; ++i) frame(0.1f);
    EXPECT_EQ(g_screen, SCR_MATCH);
    EXPECT_NE(g_match, nullptr);
}

// The pictures, in French and in English ----------------------------------------------------------

using TvPictures = english_check::InBothLanguages<TvIntro>;

TEST_P(TvPictures, EveryShotTheBoothTheCompositionsAndTheStudio) {
    using namespace english_check;
    const std::string lang = GetParam();
    televisedFriendly();
    g_setup.studio = true;
    // One moment inside each shot, whose lengths are 3.0, 4.8 and 4.0 s, so that the picture shows
    // this shot and not the next.
    const float at[3] = {1.6f, 2.4f, 2.0f};
    for (int shot = 0; shot < 3; ++shot) {
        resetIntro();
        g_tvOpenPhase = shot;
        g_screen = SCR_TV_INTRO;
        for (float t = 0; t < at[shot]; t += 0.1f) frame(0.1f);
        save(("tv_open_" + std::to_string(shot) + "_" + lang).c_str());
    }
    resetIntro();
    g_tvOpenPhase = 3;
    for (int i = 0; i < 20; ++i) frame(0.1f);
    ASSERT_EQ(g_tvIntroPhase, 0);
    save(("tv_booth_" + lang).c_str());
    tap(KEY_ENTER);
    for (int i = 0; i < 30; ++i) frame(0.1f);
    ASSERT_EQ(g_tvIntroPhase, 1);
    save(("tv_compo_" + lang).c_str());
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_STUDIO);
    // 6 s pass the 4.4 s at which the fifth and last line appears, so the picture holds the whole
    // script.
    for (int i = 0; i < 60; ++i) frame(0.1f);
    save(("tv_studio_0_" + lang).c_str());
    ASSERT_TRUE(newMatch(g_setup));
    g_match->score[0] = 2;
    g_match->events = {MatchEvent{}};
    g_match->events[0].player = g_world.teams[g_setup.home].squad.empty() ? "X" : g_world.teams[g_setup.home].squad[9].name;
    g_match->events[0].minute = 20;
    // push_back accepts an element of the same vector even when the storage has to move. The copy
    // then becomes a yellow card for the same player, so the discipline line is in the pictures
    // and in the check for French leftovers.
    g_match->events.push_back(g_match->events[0]);
    g_match->events[1].kind = MatchEventKind::Yellow;
    for (int phase = 1; phase < 3; ++phase) {
        g_studioPhase = phase;
        g_studioT = 99;
        g_screen = SCR_STUDIO;
        frame(0.1f);
        save(("tv_studio_" + std::to_string(phase) + "_" + lang).c_str());
    }
    learnNames();
    // These names are data and stay as they are in English, so their words must be known before
    // the misses are read.
    for (const std::string& n : {g_tv.channel, g_tv.voice, g_tv.secondVoice, std::string(TV_HOSTS[g_tv.presenter].name)})
        eachWord(n, [](const std::string& w) { g_nameWords.insert(w); });
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, TvPictures, ::testing::Values("fr", "en"));

TEST_F(TvIntro, TheOpeningSceneStartsAtTheShotItIsGiven) {
    // The number is held within the opening's phases: 9 gives 3, which is already the booth.
    struct Case {
        const char* ph;
        int shot;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"9", 3}};
    for (const Case& c : cases) {
        EnvVar ph("VRLX_TVPH", c.ph);
        appTestStart("tvopen");
        ASSERT_EQ(g_screen, SCR_TV_INTRO) << c.ph;
        EXPECT_EQ(g_tvOpenPhase, c.shot) << c.ph;
        EXPECT_TRUE(g_setup.televised);
        EXPECT_EQ(g_tv.channel, FR_CHANNELS[0]);
        for (int i = 0; i < 60; ++i) frame();
        save((std::string("tvopen_") + c.ph).c_str());
    }
    // A null pointer in place of a text stands for no value, and the scene then begins with shot
    // 0.
    EnvVar none("VRLX_TVPH", nullptr);
    appTestStart("tvopen");
    EXPECT_EQ(g_tvOpenPhase, 0);
}

}  // namespace
