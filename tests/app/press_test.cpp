// The press conference before a career match: the question chosen from the
// fixture, the answers' effects with the players' personal reactions, and the
// screen's input, news line and way on to the match set-up. Pictures:
// build/test-output/press_question_<lang>.png, press_answered_<lang>.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/media/press.h"
#include "app/media/team_form.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"

namespace {

using namespace english_check;

// Checks the conference in two ways: pressQuestion and pressApply are called directly on prepared
// careers, and the screen is opened with openPress and driven by injected keys and clicks. The
// helpers write their input into the shared g_career and g_world, so makeCareer has to run before
// them. Results go by the g_press globals, the news list, squad morale and the president's and
// supporters' values. Team form and the two off switches live outside the career, which is why
// they are put back around a test.
class Press : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        forgetTeamForm();
    }
    void TearDown() override {
        g_personalityOff = false;
        g_supportersOff = false;
        forgetTeamForm();
        HubTest::TearDown();
    }
    // The user's league fixture of matchday `round`.
    int leagueFixture(int round) {
        // Competition 0 is taken as the user's league and its first stage as the one holding the
        // matchdays.
        const Competition& league = g_career.season.competitions[0];
        for (int32_t m : league.stages[0].rounds[round].matches) {
            const MatchRes& r = league.matches[m];
            if (r.home == clubs[0] || r.away == clubs[0]) return m;
        }
        // A round without a match for the club gives -1. playRound uses the result as an index
        // unchecked, so it must be given a round in which the club plays.
        return -1;
    }
    int opponentIn(int comp, int m) {
        const MatchRes& r = g_career.season.competitions[comp].matches[m];
        return r.home == clubs[0] ? r.away : r.home;
    }
    // Plays the user's matchday `round` with that result.
    void playRound(int round, int mine, int theirs) {
        MatchRes& r = g_career.season.competitions[0].matches[leagueFixture(round)];
        // Goals are stored by side of the pitch, not by club: playRound(2, 1, 3) with the user
        // away writes 3 home goals and 1 away goal.
        r.homeGoals = (int16_t)(r.home == clubs[0] ? mine : theirs);
        r.awayGoals = (int16_t)(r.home == clubs[0] ? theirs : mine);
        r.played = 1;
    }
    // A cup tie against `opponent`, unplayed; its competition index.
    int cupTie(int opponent) {
        Competition cup;
        cup.name = "Coupe test";
        cup.kind = 2;
        cup.format = FMT_CUP;
        cup.addKOStage({{clubs[0], opponent}}, 1, 20.0, "1er tour", false);
        // Appending leaves the league at index 0 and makes the tie match 0 of the last
        // competition. It may also move the list, so a reference to a competition taken earlier
        // must not be used afterwards.
        g_career.season.competitions.push_back(cup);
        return (int)g_career.season.competitions.size() - 1;
    }
    void rivalry(int other, int intensity, int kind) {
        SupporterProfile& p = g_career.supporters.profiles[clubs[0]];
        p.club = clubs[0];
        // Calls add up: two of them give two rivalries with the same opponent, as the "more
        // intense rivalry" case needs.
        p.rivalries.push_back(SupporterRivalry{other, intensity, kind, 0, 0});
    }
    // Every squad player of the user's club gets a record with these traits.
    void traits(int leadership, int composure, int bigMatches, int sensitivity) {
        for (Player& p : g_world.teams[clubs[0]].squad) {
            PersonalityPlayer* found = personalityFind(g_career.personality, p.id);
            // A record that is already there is reused, so calling this twice does not add a
            // second one for the same player.
            PersonalityPlayer& r = found ? *found : personalityAdd(g_career.personality, p.id);
            // Traits not passed in fall back to their defaults, so nothing from an earlier setting
            // leaks into the expected values.
            r.traits = PlayerPersonality{};
            r.traits.leadership = (uint8_t)leadership;
            r.traits.composure = (uint8_t)composure;
            r.traits.bigMatches = (uint8_t)bigMatches;
            r.traits.sensitivity = (uint8_t)sensitivity;
        }
    }
    void setMorale(int morale) {
        for (Player& p : g_world.teams[clubs[0]].squad) p.morale = (uint8_t)morale;
    }
};

TEST_F(Press, TheQuestionFollowsTheFixture) {
    struct Case {
        const char* what;
        bool cup;
        std::vector<std::array<int, 2>> rivalries;   // (intensity, kind) against the opponent
        bool sameTown;
        std::vector<std::array<int, 2>> results;    // the user's matchdays before, (mine, theirs)
        float opponentEdge;                          // opponent strength minus the user's
        int want;
    };
    // The rows fix the order of choice. A cup tie gives 5 whatever the rivalry or town. A rivalry
    // of 19 is too weak to count, while one of 40 decides by its kind: 1 gives 7, 2 gives 8, 3
    // gives 9. Kind 4 gives the general question 6, even with a shared town that would otherwise
    // give 0. Form and strength come last, and a gap of exactly 6 is still not enough.
    const Case cases[] = {
        {"a cup tie", true, {}, false, {}, 0, 5},
        {"a cup tie against a rival of the same town", true, {{90, 0}}, true, {}, 0, 5},
        {"a rivalry of 19 ignored", false, {{19, 1}}, false, {}, 0, 6},
        {"the more intense rivalry", false, {{30, 0}, {50, 2}}, false, {}, 0, 8},
        {"a long-standing rivalry", false, {{40, 1}}, false, {}, 0, 7},
        {"a recent rivalry", false, {{40, 3}}, true, {}, 0, 9},
        {"another kind skips the town", false, {{40, 4}}, true, {}, 0, 6},
        {"the same town", false, {}, true, {}, 0, 0},
        {"three defeats", false, {}, false, {{0, 1}, {0, 2}, {1, 3}}, 0, 1},
        {"three wins", false, {}, false, {{1, 0}, {2, 0}, {3, 1}}, 0, 2},
        {"two defeats and a win", false, {}, false, {{0, 1}, {0, 2}, {1, 0}}, 0, 6},
        {"a draw and two wins", false, {}, false, {{1, 1}, {1, 0}, {2, 0}}, 0, 6},
        {"two wins only", false, {}, false, {{1, 0}, {2, 0}}, 0, 6},
        {"exactly 6 stronger", false, {}, false, {}, 6.0f, 6},
        {"6.5 stronger", false, {}, false, {}, 6.5f, 3},
        {"the user 7 stronger", false, {}, false, {}, -7.0f, 4},
    };
    for (const Case& c : cases) {
        makeCareer(0, 1.0, 8);
        forgetTeamForm();
        for (size_t i = 0; i < c.results.size(); ++i) playRound((int)i, c.results[i][0], c.results[i][1]);
        // The fixture asked about is the first one after the results: three results fill rounds 0
        // to 2, so round 3 is tested.
        const int round = (int)c.results.size();
        const int league = leagueFixture(round);
        // The opponent comes from the league fixture even in a cup case, so the tie, the rivalry,
        // the town and the strength concern the same club.
        const int opponent = opponentIn(0, league);
        const int comp = c.cup ? cupTie(opponent) : 0;
        const int match = c.cup ? 0 : league;
        for (const auto& r : c.rivalries) rivalry(opponent, r[0], r[1]);
        g_world.teams[clubs[0]].town = "Ville";
        g_world.teams[opponent].town = c.sameTown ? "Ville" : "Autre";
        // This yields the intended gap as long as the user's club has a strength of 50 in the
        // career built above.
        g_world.teams[opponent].strength = 50 + c.opponentEdge;
        EXPECT_EQ(pressQuestion(comp, match), c.want) << c.what;
    }
    makeCareer(0, 1.0, 8);
    // Two cleared names compare equal, so a bare comparison of towns would wrongly answer 0, the
    // same-town question.
    for (int t : clubs) g_world.teams[t].town.clear();
    EXPECT_EQ(pressQuestion(0, leagueFixture(0)), 6) << "two empty towns are no town";
    EXPECT_EQ(pressQuestion(5, 0), 6) << "no such fixture";
}

TEST_F(Press, AnswersMoveMoraleConfidenceAndMood) {
    struct Case {
        const char* what;
        int kind, answer;
        std::array<int, 4> traits;   // leadership, composure, big matches, sensitivity
        int morale, confidence, mood;
        int wantMorale, wantConfidence, wantMood;
        const char* wantLine2;
    };
    // Question 1 with answer 2 moves a plain player by -2, the president by -3 and the supporters
    // by +2. A leader loses 1 instead of 2, a sensitive player with low composure 2 more, and one
    // who is both ends at 60 - 1 - 2 = 57. Question 0 with answer 2 gives +4, -2 and +5. Morale
    // stays within 10 and 100, so 11 - 2 stops at 10; confidence stops at 0, and mood at 100.
    const Case cases[] = {
        {"a plain player", 1, 2, {50, 50, 50, 50}, 60, 60, 60, 58, 57, 62, ""},
        {"a leader softens the drop", 1, 2, {80, 50, 50, 50}, 60, 60, 60, 59, 57, 62, ""},
        {"a sensitive player tenses up", 1, 2, {50, 40, 50, 80}, 60, 60, 60, 56, 57, 62,
         "11 joueurs plus susceptibles se crispent."},
        {"a sensitive leader", 1, 2, {80, 40, 50, 80}, 60, 60, 60, 57, 57, 62,
         "11 joueurs plus susceptibles se crispent."},
        {"morale floor", 1, 2, {50, 50, 50, 50}, 11, 60, 60, 10, 57, 62, ""},
        {"morale ceiling", 0, 2, {50, 50, 50, 50}, 99, 60, 60, 100, 58, 65, ""},
        {"confidence floor", 1, 2, {50, 50, 50, 50}, 60, 1, 60, 58, 0, 62, ""},
        {"mood ceiling", 0, 2, {50, 50, 50, 50}, 60, 60, 99, 64, 58, 100, ""},
        {"big-match players thrive", 0, 2, {50, 50, 80, 50}, 60, 60, 60, 65, 58, 65,
         "11 joueurs habitués aux grands rendez-vous s'en nourrissent."},
        {"no big match, nobody thrives", 6, 2, {50, 50, 80, 50}, 60, 60, 60, 62, 59, 62, ""},
        {"a cautious leader", 6, 0, {80, 50, 50, 50}, 60, 60, 60, 62, 60, 60, ""},
    };
    for (const Case& c : cases) {
        makeCareer();
        // The whole squad shares the same traits, so one expected morale holds for each player and
        // the second line counts the full eleven.
        traits(c.traits[0], c.traits[1], c.traits[2], c.traits[3]);
        setMorale(c.morale);
        g_career.manager.presidentConfidence = c.confidence;
        g_career.supportersProfile(clubs[0]).satisfaction = c.mood;
        // pressApply reads the question from this global. Setting it here tests the effects
        // without a fixture that would lead to that question.
        g_pressQ = c.kind;
        pressApply(c.answer);
        for (const Player& p : g_world.teams[clubs[0]].squad) ASSERT_EQ(p.morale, c.wantMorale) << c.what;
        EXPECT_EQ(g_career.manager.presidentConfidence, c.wantConfidence) << c.what;
        EXPECT_EQ(g_career.supportersProfile(clubs[0]).satisfaction, c.wantMood) << c.what;
        EXPECT_EQ(g_pressEffect2, c.wantLine2) << c.what;
    }
}

TEST_F(Press, EffectLines) {
    makeCareer();
    traits(50, 50, 50, 50);
    g_pressQ = 6;
    pressApply(2);
    EXPECT_EQ(g_pressEffect, "Moral du groupe +2   Confiance du président -1   Supporters +2");
    g_pressQ = 3;
    pressApply(0);
    // A change of zero is still listed, but without a sign.
    EXPECT_EQ(g_pressEffect, "Moral du groupe +1   Confiance du président 0   Supporters 0");

    // One thriving and two tense players, the rest plain.
    std::vector<Player>& squad = g_world.teams[clubs[0]].squad;
    // The record exists because traits() ran above; without that call the pointer would have
    // nothing to point to.
    personalityFind(g_career.personality, squad[1].id)->traits.bigMatches = 90;
    for (int i : {2, 3}) {
        personalityFind(g_career.personality, squad[i].id)->traits.sensitivity = 80;
        personalityFind(g_career.personality, squad[i].id)->traits.composure = 30;
    }
    // A big-match question is needed here: under question 6 such players do not react, as the
    // table above shows.
    g_pressQ = 0;
    pressApply(2);
    EXPECT_EQ(g_pressEffect2,
              "1 joueur habitué aux grands rendez-vous s'en nourrit.  2 joueurs plus susceptibles se crispent.");
    // Sensitivity back at 50 is enough to take this player out, though his composure is still 30.
    // The count falls from two to one and the sentence turns singular.
    personalityFind(g_career.personality, squad[3].id)->traits.sensitivity = 50;
    pressApply(2);
    EXPECT_EQ(g_pressEffect2,
              "1 joueur habitué aux grands rendez-vous s'en nourrit.  1 joueur plus susceptible se crispe.");

    g_personalityOff = true;
    g_supportersOff = true;
    // With both switches off the group's own +4 remains, while the supporters' part disappears
    // from the line instead of showing a zero.
    pressApply(2);
    EXPECT_EQ(g_pressEffect, "Moral du groupe +4   Confiance du président -2");
    EXPECT_EQ(g_pressEffect2, "") << "personalities off";
}

TEST_F(Press, TheScreenAnswersOnceThenGoesToTheSetUp) {
    makeCareer(0, 1.0, 4);
    const int m = leagueFixture(0);
    const std::string opponent = g_world.teams[opponentIn(0, m)].name;
    // Level with the user's club, so that a strength gap does not choose the question; the quoted
    // answer expected below depends on which one is asked.
    g_world.teams[opponentIn(0, m)].strength = 50;
    openPress(0, m);
    EXPECT_EQ(g_screen, SCR_PRESS);
    EXPECT_FALSE(pressWanted(0, m)) << "held once opened";
    const size_t news = g_career.season.news.size();
    // A key in the first moments is ignored, so the press that led here cannot also answer. Twenty
    // frames later the same key counts.
    tap(KEY_TWO);
    EXPECT_EQ(g_pressA, -1) << "too early for a key";
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_TWO);
    ASSERT_EQ(g_pressA, 1);
    ASSERT_EQ(g_career.season.news.size(), news + 1);
    EXPECT_EQ(g_career.season.news.back(),
              "Presse : Club 0 - Confiant avant " + opponent + " : « Gagner et faire plaisir à nos supporters. »");
    const int morale = g_world.teams[clubs[0]].squad[0].morale;
    // These frames would expose an effect applied on each frame instead of once, at the answer.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(g_screen, SCR_PRESS);
    EXPECT_EQ(g_world.teams[clubs[0]].squad[0].morale, morale) << "applied once";
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SETUP);
    EXPECT_EQ(g_career.season.news.size(), news + 1);
}

TEST_F(Press, AClickAnswersAtOnceAndBackSkips) {
    makeCareer();
    const int m = leagueFixture(0);
    openPress(0, m);
    // A single frame is enough before a click: the delay that holds back the number keys does not
    // apply to it.
    frame();
    clickAt(300, 284 + 4);   // the second row
    EXPECT_EQ(g_pressA, 1);

    // A new career, so the answer just given does not show in the values compared. The index m is
    // reused, which relies on makeCareer laying out the same fixtures again.
    makeCareer();
    setMorale(60);
    const int confidence = g_career.manager.presidentConfidence;
    const size_t news = g_career.season.news.size();
    openPress(0, m);
    frame();
    tap(KEY_ESCAPE);
    // Skipping is stored as 3, one past the answers 0 to 2, which keeps it apart from the -1 of a
    // question still open.
    EXPECT_EQ(g_pressA, 3);
    EXPECT_EQ(g_screen, SCR_SETUP);
    EXPECT_EQ(g_world.teams[clubs[0]].squad[0].morale, 60);
    EXPECT_EQ(g_career.manager.presidentConfidence, confidence);
    EXPECT_EQ(g_career.season.news.size(), news);
    EXPECT_FALSE(pressWanted(0, m)) << "a skipped conference counts as held";

    // Puts the screen on a competition index that does not exist; the frame must leave for the hub
    // before using it.
    g_pressComp = 99;
    g_screen = SCR_PRESS;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB) << "a fixture that is gone";
}

// Up and Down move a highlight over the answers and Enter chooses it; Enter
// alone, before any arrow, answers nothing.
TEST_F(Press, TheArrowsHighlightAnAnswerAndEnterChoosesIt) {
    makeCareer(0, 1.0, 4);
    const int m = leagueFixture(0);
    openPress(0, m);
    // Waiting out the early-key delay first makes sure that Enter is refused for want of a
    // highlight and not because it came too soon.
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_pressA, -1) << "no answer highlighted yet";
    EXPECT_EQ(g_pressHi, -1);
    tap(KEY_DOWN);
    EXPECT_EQ(g_pressHi, 0) << "the first arrow down lights the first answer";
    // From 0 the three presses go to 1, 2 and back to 0; Up from there wraps the other way, to 2.
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    EXPECT_EQ(g_pressHi, 0) << "wrapping";
    tap(KEY_UP);
    EXPECT_EQ(g_pressHi, 2);
    EXPECT_EQ(g_pressA, -1);
    tap(KEY_ENTER);
    EXPECT_EQ(g_pressA, 2);

    // Opening the same fixture again works although it counts as held: openPress does not ask
    // pressWanted. The highlight left at 2 must be gone.
    openPress(0, m);
    EXPECT_EQ(g_pressHi, -1) << "a new conference starts without a highlight";
}

class PressPictures : public InBothLanguages<Press> {};

TEST_P(PressPictures, QuestionAndAnswerDrawnWithoutFrench) {
    makeCareer();
    g_world.teams[clubs[0]].shirtSponsor = "TURBO FIBRE";
    // These values make the players both thrive on a big match and tense up, so the answered
    // picture carries both sentences of the second line.
    traits(50, 30, 90, 80);
    const int m = leagueFixture(0);
    // A shared town without any rivalry leads to question 0, the one whose third answer brings out
    // both reactions.
    g_world.teams[opponentIn(0, m)].town = g_world.teams[clubs[0]].town = "Ville";
    openPress(0, m);
    ASSERT_EQ(g_pressQ, 0);
    for (int i = 0; i < 20; ++i) frame();
    save(("press_question_" + std::string(GetParam())).c_str());
    tap(KEY_THREE);
    ASSERT_EQ(g_pressA, 2);
    frame();
    save(("press_answered_" + std::string(GetParam())).c_str());
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, PressPictures, ::testing::Values("fr", "en"));

}  // namespace
