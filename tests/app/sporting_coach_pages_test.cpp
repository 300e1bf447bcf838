// The hub's head-coach page (the coach's card, keeping him, three candidates
// by the year and the director's reputation, hired behind a question that
// keeps its own copy) and the coach's request page (its four answers, the
// relation within 0..100, the director's search, the director screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/sporting_coach_pages.h"
#include "app/confirm.h"
#include "app/mode_screens/director_screen.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "tests/app/sporting_president_fixture.h"
#include "world/positions.h"

namespace {

class SportingCoachPages : public SportingPagesTest {
protected:
    // A director who may hire any coach he can reach without asking.
    void freeHand() {
        SportingCareer& sc = g_career.sporting;
        // With power 0 the same hiring waits for the president's approval, as a test below shows.
        // Budget and cash are set high so that money does not decide either.
        sc.power = 3;
        sc.staffBudget = 100000;
        g_career.manager.cash = 10000000;
    }
};

// Compares the bytes of the whole struct, so that a field added to SportingCoach is compared as
// well without a change here.
bool same(const SportingCoach& a, const SportingCoach& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(SportingCoachPages, CandidatesRiseWithTheDirectorsReputation) {
    struct Case {
        int reputation;
        // The first and third level are reputation / 25 + 1 and the second is one higher, none
        // above 5. 60 / 25 = 2 gives 3, 4, 3; 75 gives 4, 5, 4; at 100 all three are 5, and 140
        // changes nothing more.
        int levels[3];
    };
    const Case cases[] = {
        {0, {1, 2, 1}}, {24, {1, 2, 1}}, {25, {2, 3, 2}}, {60, {3, 4, 3}},
        {75, {4, 5, 4}}, {99, {4, 5, 4}}, {100, {5, 5, 5}}, {140, {5, 5, 5}},
    };
    // Page 5 of the hub is the head coach's, page 6 his request.
    open(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        g_career.sporting.profile.reputation = c.reputation;
        const std::vector<SportingCoach> shown = sdCoachCandidates();
        ASSERT_EQ(shown.size(), 3u);
        // Each candidate has a seed of its own, the year + 129 + i: in 2026 these are 2155, 2156
        // and 2157.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(same(shown[i], sportingCoachCandidate(clubs[0], c.levels[i], g_career.year + 129 + i)))
                << "candidate " << i;
    }
}

TEST_F(SportingCoachPages, TheSameYearAndReputationGiveTheSameCandidates) {
    open(5);
    g_career.sporting.profile.reputation = 40;
    const std::vector<SportingCoach> first = sdCoachCandidates();
    // Drawing the page must not use up or renew the candidates, as the player could otherwise wait
    // for better ones.
    for (int i = 0; i < 3; ++i) frame();
    const std::vector<SportingCoach> again = sdCoachCandidates();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(first[i], again[i])) << i;
    // The first and the third have the same level, so only the seed can tell them apart.
    EXPECT_STRNE(first[0].name, first[2].name) << "two seeds, two coaches";

    // 40 / 25 and 49 / 25 are both 1, so the levels stay 2, 3, 2; they would rise at 50.
    g_career.sporting.profile.reputation = 49;  // the same step of 25
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(first[i], sdCoachCandidates()[i])) << i;
    // The first seed moves from year + 129 to year + 130, with the level unchanged.
    g_career.year += 1;
    EXPECT_FALSE(same(first[0], sdCoachCandidates()[0])) << "a new year, new candidates";
}

TEST_F(SportingCoachPages, KnownCandidatesOfClubTest) {
    open(5);
    // Club name, year and reputation are fixed to make the numbers below repeatable. They pin the
    // results themselves: the tests above compare two calls of the same code, and would not notice
    // if both changed together.
    g_world.teams[clubs[0]].name = "Club Test";
    g_career.year = 2026;
    g_career.sporting.profile.reputation = 0;
    const std::vector<SportingCoach> c = sdCoachCandidates();
    const int reputations[] = {13, 32, 16}, philosophies[] = {0, 9, 2}, youth[] = {85, 85, 38};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].reputation, reputations[i]);
        EXPECT_EQ(c[i].philosophy, philosophies[i]);
        EXPECT_EQ(c[i].youth, youth[i]);
    }
}

TEST_F(SportingCoachPages, CardOfTheCurrentCoach) {
    open(5);
    SportingCoach& coach = g_career.sporting.coaches[0];
    // sdCoach gives the coach in the career itself, not a copy, so the values set below are the
    // ones the page draws.
    ASSERT_EQ(sdCoach(), &coach);
    std::strcpy(coach.name, "Marc Aubert");
    coach.age = 51;
    coach.reputation = 47;
    coach.contractSeasons = 2;
    coach.formation = 1;
    coach.philosophy = 3;
    const std::string text = sdCoachText(coach);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Marc Aubert | 51 ans");
    // The line breaks on both sides belong to the search, so the line has to match from end to
    // end.
    EXPECT_NE(text.find("\nRéputation 47 | Contrat 2 saisons\n"), std::string::npos);
    EXPECT_NE(text.find(std::string("\nFormation : ") + FORMATIONS[1].name + "\n"), std::string::npos);
    EXPECT_NE(text.find(std::string("\nPhilosophie : ") + directorPhilosophyName(3) + "\n"), std::string::npos);
    EXPECT_NE(text.find("\nCompatibilité " + std::to_string(sportingCompatibility(g_career.sporting, coach)) +
                        " %\nTactique, composition et terrain gérés par ce coach."),
              std::string::npos);
    EXPECT_TRUE(drawsText("Marc Aubert"));

    // The reference coach points into this vector and must not be used from here on. Without a
    // coach the page still has to draw, just without his card.
    g_career.sporting.coaches.clear();
    const std::vector<std::string> texts = drawnTexts();
    for (const std::string& t : texts) EXPECT_EQ(t.find("Marc Aubert"), std::string::npos) << t;
}

TEST_F(SportingCoachPages, KeepingTheCoachRenewsHimOnlyWhenThereIsOne) {
    open(5);
    g_career.sporting.power = 0;  // no approval needed to keep him
    g_career.sporting.coaches[0].contractSeasons = 1;
    clickAt(400, 254);
    EXPECT_EQ(g_toast, "Entraîneur renouvelé pour trois saisons.");
    // The contract is set to three seasons, not made longer by three: 1 becomes 3, not 4.
    EXPECT_EQ(g_career.sporting.coaches[0].contractSeasons, 3);

    // The coach stays in the list but belongs to another club, so being the first entry is not
    // enough to be the user's coach.
    g_career.sporting.coaches[0].club = clubs[1];  // no coach of the user's club
    // Cleared, or the toast of the renewal above would still be there.
    g_toast.clear();
    clickAt(400, 254);
    EXPECT_EQ(g_toast, "");
    EXPECT_FALSE(g_confirm.active);
}

// The dialog hires the candidate shown when it opened, even when the list
// has changed under it; "Annuler" hires nobody.
TEST_F(SportingCoachPages, EngagerHiresTheCandidateShown) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Engager" : "Annuler");
        open(5);
        freeHand();
        // Both are copies: hiring replaces the coach that sdCoach points to, and the list of
        // candidates is made anew by each call.
        const SportingCoach before = *sdCoach();
        const SportingCoach shown = sdCoachCandidates()[1];
        // The candidates' rows start at y = 272 and are 18 high; 9 is half a row, so this is the
        // middle of the second one.
        clickAt(300, 272 + 18 + 9);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, std::string("Engager ") + shown.name + " en remplacement du coach actuel ?");
        EXPECT_EQ(g_confirm.label1, "Engager");
        EXPECT_EQ(g_confirm.label2, "Annuler");
        g_career.year += 1;  // the page now lists other coaches
        // Makes sure that the list did change, as the test would otherwise prove nothing about the
        // copy the dialog keeps.
        ASSERT_FALSE(same(sdCoachCandidates()[1], shown));
        if (yes) {
            answerFirst();
            EXPECT_EQ(g_toast, "Nouvel entraîneur en place.");
            ASSERT_NE(sdCoach(), nullptr);
            EXPECT_STREQ(sdCoach()->name, shown.name);
            EXPECT_EQ(sdCoach()->reputation, shown.reputation);
            EXPECT_EQ(sdCoach()->contractSeasons, 3);
        } else {
            waitForDialog();
            tap(KEY_ENTER);  // the right button is highlighted
            frame();
            EXPECT_FALSE(g_confirm.active);
            EXPECT_TRUE(same(*sdCoach(), before));
        }
        // The new coach takes the place of the old one, so there is one entry after either answer.
        EXPECT_EQ(g_career.sporting.coaches.size(), 1u);
    }
}

// The candidates take the list keys only while the page holds them.
TEST_F(SportingCoachPages, CandidatesByTheKeysOnceThePageHoldsThem) {
    struct Case {
        bool pageKeys;
        bool asks;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.pageKeys);
        open(5);
        g_sdPageKeys = c.pageKeys;
        const SportingCoach third = sdCoachCandidates()[2];
        // Two steps down from the first candidate reach the third, and Enter asks about him.
        tap(KEY_DOWN);
        tap(KEY_DOWN);
        tap(KEY_ENTER);
        EXPECT_EQ(g_confirm.active, c.asks);
        if (c.asks) {
            EXPECT_EQ(g_confirm.message, std::string("Engager ") + third.name + " en remplacement du coach actuel ?");
        } else {
            // Without the keys the same presses have moved nothing and opened no question.
            EXPECT_EQ(g_sdRows.sel, 0);
        }
    }
}

TEST_F(SportingCoachPages, AHiringThePresidentRefusesIsToasted) {
    open(5);
    // No power and no approval given: the president has to agree first.
    g_career.sporting.power = 0;
    g_career.sporting.coachChangeApproved = 0;
    const SportingCoach before = *sdCoach();
    // The question opens all the same. The refusal comes only with the answer, and its reason is
    // shown as the toast.
    clickAt(300, 272 + 9);
    answerFirst();
    EXPECT_EQ(g_toast, "Le président doit approuver le changement de coach.");
    EXPECT_TRUE(same(*sdCoach(), before));
}

TEST_F(SportingCoachPages, WithoutARequestOnlyTheSentence) {
    open(6);
    SportingCareer& sc = g_career.sporting;
    // -1 stands for no position, hence no request.
    sc.coachRequestPosition = -1;
    sc.coachRequestStatus = 0;
    EXPECT_EQ(sdRequestText(), "Le coach n'a pas de demande urgente.");
    const std::vector<std::string> texts = drawnTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Le coach n'a pas de demande urgente."), texts.end());
    for (const char* b : {"Accepter", "Refuser", "Reporter", "Alternative"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), b), texts.end()) << b;
    const int relation = sc.coachRelation;
    // The places where "Accepter" and "Alternative" are drawn when there is a request. Not drawing
    // them is not enough, a click there must do nothing either.
    clickAt(288, 263);
    clickAt(515, 293);
    EXPECT_EQ(sc.coachRequestStatus, 0);
    EXPECT_EQ(sc.coachRelation, relation);
    EXPECT_EQ(g_screen, SCR_SPORTING);
}

// Each answer sets its status and moves the relation within 0..100; once
// answered the buttons go.
TEST_F(SportingCoachPages, AnswersToTheRequest) {
    struct Case {
        const char* button;
        int x, y;
        int relation;
        int status;
        // Accepting adds 3, refusing takes 5 and putting off changes nothing. 98 + 3 stops at 100
        // and 3 - 5 stops at 0.
        int relationAfter;
        const char* word;
    };
    const Case cases[] = {
        {"Accepter", 288, 263, 98, 1, 100, "Acceptée"},
        {"Accepter", 288, 263, 50, 1, 53, "Acceptée"},
        {"Refuser", 515, 263, 3, 2, 0, "Refusée"},
        {"Refuser", 515, 263, 50, 2, 45, "Refusée"},
        {"Reporter", 288, 293, 50, 3, 50, "Reportée"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.relation));
        open(6);
        SportingCareer& sc = g_career.sporting;
        sc.coachRequestPosition = 9;
        sc.coachRequestStatus = 0;
        sc.coachRelation = c.relation;
        // No request and no report to begin with, so that what accepting hands to the director can
        // be told from what was there before.
        g_career.director.request.position = -1;
        g_career.director.report.clear();
        // The text is built from three parts, and only the word between asked and rest changes
        // with the answer.
        const std::string asked = "Le coach souhaite un milieu gauche.\nRéponse : ";
        const std::string rest = "\nUne demande refusée influence la relation. Les objectifs sportifs restent communs.";
        EXPECT_EQ(sdRequestText(), asked + "En attente" + rest);
        EXPECT_TRUE(drawsText("Accepter"));
        clickAt(c.x, c.y);
        EXPECT_EQ(sc.coachRequestStatus, c.status);
        EXPECT_EQ(sc.coachRelation, c.relationAfter);
        const bool accepted = c.status == 1;
        // Only accepting passes the position on to the director's search; the other answers leave
        // it at -1.
        EXPECT_EQ(g_career.director.request.position, accepted ? 9 : -1);
        EXPECT_EQ(!g_career.director.report.empty(), accepted) << "the director's analysis and search";
        EXPECT_EQ(g_screen, SCR_SPORTING);

        EXPECT_EQ(sdRequestText(), asked + c.word + rest);
        const std::vector<std::string> texts = drawnTexts();
        for (const char* b : {"Accepter", "Refuser", "Reporter", "Alternative"})
            EXPECT_EQ(std::find(texts.begin(), texts.end(), b), texts.end()) << b;
        // The place where "Refuser" was. If it still worked, an accepted request would turn into a
        // refused one and the relation would lose 5.
        clickAt(515, 263);
        EXPECT_EQ(sc.coachRequestStatus, c.status) << "answered: no button left";
        EXPECT_EQ(sc.coachRelation, c.relationAfter);
    }
}

TEST_F(SportingCoachPages, AlternativeOpensTheDirectorsRequestPage) {
    open(6);
    SportingCareer& sc = g_career.sporting;
    sc.coachRequestPosition = 4;
    sc.coachRequestStatus = 0;
    // Another page than the request's, so that opening the director's screen has to choose it.
    g_dsPage = 0;
    clickAt(515, 293);
    EXPECT_EQ(sc.coachRequestStatus, 4);
    EXPECT_EQ(g_screen, SCR_DIRECTOR);
    EXPECT_EQ(g_dsPage, DS_REQUEST);
    // The director's screen then has to draw by itself, through the shell, without sending the
    // player back.
    frame();
    EXPECT_EQ(g_screen, SCR_DIRECTOR);
    EXPECT_STREQ(sdRequestAnswer(4), "Recrue / alternative trouvée");
    // A status above 4 gets the same words as 4.
    EXPECT_STREQ(sdRequestAnswer(7), "Recrue / alternative trouvée");
}

}  // namespace
