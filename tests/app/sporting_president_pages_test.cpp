// The hub's president page (name, rules on spending, one decision meeting a
// month), project page (targets within their four words, the submission and
// the approval that survives a change) and policy page (rows within their
// bounds and steps, strategy words).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/career_screens/sporting_president_pages.h"
#include "app/confirm.h"
#include "club/money.h"
#include "club/extensions/sporting_ops.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "tests/app/sporting_president_fixture.h"
#include "world/names.h"

namespace {

// Clicks through the president, project and policy pages of the hand-made career and compares
// three things: the fields of the career, the toast and the texts or pixels drawn. The tests are
// mostly tables of cases; one that needs a clean start calls open() again for each case, then
// writes its starting values straight into g_career and clicks. That order matters, because open()
// makes the career anew. The constant is the director skill that the meeting cases raise or lower
// to steer the president's answer.
constexpr int DIPLOMACY = 13;

class SportingPresidentPages : public SportingPagesTest {};

// Without a newline rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string lastLine(const std::string& text) { return text.substr(text.rfind('\n') + 1); }

TEST_F(SportingPresidentPages, NamesThePresidentAndTheRulesOfTheCountry) {
    struct Case {
        const char* presName;  // "" the generated one
        const char* pyramid;   // the career's league country
        const char* rules;
    };
    // The name and the country vary separately: a French league gives the DNCG line with either
    // kind of name, and ESP and ENG both give the president's ceilings.
    const Case cases[] = {
        {"", "FRA", "Règles DNCG françaises appliquées."},
        {"Armand Lefèvre", "FRA", "Règles DNCG françaises appliquées."},
        {"", "ESP", "Plafonds du président appliqués à ce pays."},
        {"Armand Lefèvre", "ENG", "Plafonds du président appliqués à ce pays."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.presName) + " " + c.pyramid);
        open(2);
        // Written after open(), which has already drawn a frame; sdPresidentText() and drawsText()
        // below read the new values.
        g_world.teams[clubs[0]].presName = c.presName;
        g_career.pyramids[0].key = c.pyramid;
        // An empty presName has '\0' as its first character, so the generated name is expected;
        // any other is expected word for word.
        const std::string expected = *c.presName ? std::string(c.presName) : presidentName(clubs[0]);
        ASSERT_FALSE(expected.empty());
        const std::string text = sdPresidentText();
        EXPECT_EQ(text.substr(0, text.find('\n')), "Président : " + expected);
        EXPECT_EQ(lastLine(text), c.rules);
        EXPECT_TRUE(drawsText(c.rules));
    }
}

TEST_F(SportingPresidentPages, ShowsTheBudgetsAndTheWageBill) {
    open(2);
    SportingCareer& sc = g_career.sporting;
    sc.presidentConfidence = 64;
    sc.power = 2;
    sc.objective = 1;
    sc.transferBudget = 1500;
    sc.staffBudget = 300;
    sc.scoutingBudget = 15;
    sc.youthBudget = 120;
    const std::string text = sdPresidentText();
    // The wage bill is asked of the career instead of being written as a number, so the test
    // follows the squad of the hand-made club.
    const std::string expected = "Président : " + presidentName(clubs[0]) +
                                 "\nConfiance : 64 % | Pouvoir : " + sportingPower(2) + "\nObjectif : " +
                                 sportingObjective(1) + "\nTransferts : " + money(1500) + "\nStaff / an : " +
                                 money(300) + "\nScouting : " + money(15) + "\nJeunes : " + money(120) +
                                 "\nMasse salariale : " + money(g_career.wageBill(clubs[0])) + " / an\n";
    // Only the start is compared, since the rules line follows the wage bill and has its own test.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

// Each button holds one meeting whose answer is the toast; any second meeting
// in the month is refused, whatever its kind, and changes nothing.
TEST_F(SportingPresidentPages, OneMeetingAMonthFromEachButton) {
    struct Case {
        int y;              // the button's row
        bool good;          // a confident president with a diplomatic director
        const char* answer;
    };
    // Each button appears twice, once with skill 60 and confidence 90, once with 10 and 40, so
    // both its answers are covered.
    const Case cases[] = {
        {273, true, "Réallocation acceptée ; le budget global reste inchangé."},
        {273, false, "Réallocation refusée : confiance ou trésorerie insuffisante."},
        {297, true, "Le président approuve un changement d'entraîneur."},
        {297, false, "Le président refuse le licenciement du coach."},
        {321, true, "Le président soutient votre projet jeunes."},
        {321, false, "Le président attend des résultats avant de donner plus de moyens."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new career for each case, as the meeting held in the previous one would have the click
        // refused.
        open(2);
        SportingCareer& sc = g_career.sporting;
        sc.profile.skills[DIPLOMACY] = c.good ? 60 : 10;
        sc.presidentConfidence = c.good ? 90 : 40;
        clickAt(400, c.y + 8);
        EXPECT_EQ(g_toast, c.answer);
        // The conditional covers the whole "and": 1 is expected only for the row at 297 with a
        // good president, 0 for the other five cases.
        EXPECT_EQ(sc.coachChangeApproved, c.y == 297 && c.good ? 1 : 0);
        // Taken after the first meeting, which may itself move these values; the refused clicks
        // are measured against them.
        const int confidence = sc.presidentConfidence;
        const int64_t budget = sc.transferBudget;
        for (int again : {273, 297, 321}) {
            // Cleared before each click, or the refusal left by the previous button would satisfy
            // the check even if this click did nothing.
            g_toast.clear();
            clickAt(400, again + 8);
            EXPECT_EQ(g_toast, "Une réunion de décision a déjà eu lieu ce mois-ci.");
        }
        EXPECT_EQ(sc.presidentConfidence, confidence);
        EXPECT_EQ(sc.transferBudget, budget);
        EXPECT_EQ(sc.coachChangeApproved, c.y == 297 && c.good ? 1 : 0);
    }
}

// The targets move within "Maintien" .. "Titre", each on its own, so that any
// combination can be chosen.
TEST_F(SportingPresidentPages, ProjectTargetsMoveWithinTheirFourWords) {
    struct Case {
        int from[3];
        int presses[3];  // + presses (negative: - presses) on the rows at y 86, 132, 178
        int to[3];
    };
    // In the second case 3 + 1 stays at 3 and 3 - 4 stops at 0; in the third, five presses from 0
    // stop at 3.
    const Case cases[] = {
        {{0, 1, 2}, {3, 0, -2}, {3, 1, 0}},    // the title in one season, survival in five
        {{3, 3, 3}, {1, -4, 0}, {3, 0, 3}},    // "+" at "Titre" and "-" at "Maintien" stay
        {{0, 0, 0}, {-1, 2, 5}, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        open(3);
        SportingCareer& sc = g_career.sporting;
        for (int i = 0; i < 3; ++i) sc.projectTargets[i] = c.from[i];
        // The rows are 46 pixels apart, so i = 2 gives y = 86 + 92 = 178. A count of 0 presses
        // leaves the row alone, which shows that its neighbours do not move it.
        for (int i = 0; i < 3; ++i)
            for (int n = 0; n < std::abs(c.presses[i]); ++n) c.presses[i] > 0 ? plus(86 + 46 * i) : minus(86 + 46 * i);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sc.projectTargets[i], c.to[i]) << "row " << i;
        // After the clicks the first row's word must be on the page, so the drawing follows the
        // field.
        EXPECT_TRUE(drawsText(sportingObjective(c.to[0])));
    }
    EXPECT_STREQ(sportingObjective(0), "Maintien");
    EXPECT_STREQ(sportingObjective(3), "Titre");
}

TEST_F(SportingPresidentPages, AnApprovedProjectReadsGreenAndStaysApprovedWhenATargetChanges) {
    open(3);
    SportingCareer& sc = g_career.sporting;
    // Objective 0 with a first target of 1 is approved below; raising that target to 2 gets the
    // same submission refused.
    sc.objective = 0;  // "Maintien": the first season's target may be one above
    sc.projectTargets[0] = 1;
    sc.projectTargets[1] = 2;
    sc.projectTargets[2] = 3;
    frame();
    // The rectangle holds the status line; counting pixels of C_GOOD in it tests the colour, which
    // the text check cannot see.
    EXPECT_EQ(count(184, 235, 420, 252, C_GOOD), 0) << "not yet approved";
    EXPECT_TRUE(drawsText("Projet à soumettre"));

    clickAt(400, 293);
    EXPECT_EQ(g_toast, "Projet à 1, 3 et 5 saisons approuvé.");
    ASSERT_EQ(sc.projectApproved, 1);
    frame();
    // More than 20 pixels are asked for instead of an exact count, so the check does not hang on
    // the exact shape of the letters.
    EXPECT_GT(count(184, 235, 420, 252, C_GOOD), 20) << "the approval in green";
    EXPECT_TRUE(drawsText("Projet approuvé par le président"));

    // Changing a target leaves projectApproved at 1; the president judges the new value only when
    // the project is submitted again.
    plus(86);  // the title next season: too ambitious, but not resubmitted
    EXPECT_EQ(sc.projectTargets[0], 2);
    EXPECT_EQ(sc.projectApproved, 1);
    frame();
    EXPECT_GT(count(184, 235, 420, 252, C_GOOD), 20);

    g_toast.clear();
    clickAt(400, 293);
    EXPECT_EQ(g_toast, "Le président refuse un projet trop ambitieux.");
    // A refused submission also withdraws the approval held until then, and the green goes with
    // it.
    EXPECT_EQ(sc.projectApproved, 0);
    frame();
    EXPECT_EQ(count(184, 235, 420, 252, C_GOOD), 0);
}

// Each policy row keeps its field within its bounds and moves it by its step.
TEST_F(SportingPresidentPages, PolicyRowsStepWithinTheirBounds) {
    struct Case {
        const char* row;
        int y;
        int from;
        int presses;  // + presses, negative: - presses
        int to;
    };
    // Most cases press more often than the range allows, to prove the stop at the bound: 14
    // presses of 5 from 0 would make 70 but end at 60. The case from 50 stays inside and shows the
    // step: 50 + 2 * 10 = 70.
    const Case cases[] = {
        {"Philosophie", 80, 10, 3, 11},
        {"Philosophie", 80, 1, -2, 0},
        {"Âge moyen cible", 109, 31, 4, 32},
        {"Âge moyen cible", 109, 19, -3, 18},
        {"Priorité jeunes", 138, 100, 1, 100},
        {"Priorité jeunes", 138, 0, -1, 0},
        {"Priorité jeunes", 138, 50, 2, 70},
        {"Priorité locale", 167, 90, 3, 100},
        {"Budget réservé jeunes", 196, 0, 1, 5},
        {"Budget réservé jeunes", 196, 0, 14, 60},
        {"Budget réservé jeunes", 196, 5, -3, 0},
        {"Maximum > 30 ans", 225, 14, 2, 15},
        {"Maximum > 30 ans", 225, 1, -2, 0},
        {"Stratégie prêts", 254, 1, 5, 2},
        {"Stratégie ventes", 283, 1, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " from " + std::to_string(c.from));
        open(4);
        SportingCareer& sc = g_career.sporting;
        // Listed in the order of the rows on the page, because the index below is worked out from
        // y; a row added or moved must be matched here.
        int* const fields[] = {&sc.profile.philosophy,    &sc.policy.targetAge,  &sc.policy.youthPriority,
                               &sc.policy.localPriority,  &sc.policy.youthBudgetShare, &sc.policy.maxOver30,
                               &sc.policy.loanStrategy,   &sc.policy.salesStrategy};
        // Rows start at 80 and are 29 pixels apart: y = 196 gives 116 / 29 = 4, the youth budget
        // share. The reference reads the live field after the clicks.
        int& field = *fields[(c.y - 80) / 29];
        field = c.from;
        for (int n = 0; n < std::abs(c.presses); ++n) c.presses > 0 ? plus(c.y) : minus(c.y);
        EXPECT_EQ(field, c.to);
        EXPECT_TRUE(drawsText(c.row));
    }
}

TEST_F(SportingPresidentPages, BudgetReservedForYouthStepsByFive) {
    open(4);
    int& share = g_career.sporting.policy.youthBudgetShare;
    share = 0;
    // Twelve presses from 0 to 60, each value checked, where the table above sees only the end of
    // a series.
    for (int expected = 5; expected <= 60; expected += 5) {
        plus(196);
        EXPECT_EQ(share, expected);
    }
}

TEST_F(SportingPresidentPages, StrategiesReadTheirWords) {
    struct Case {
        int strategy;
        const char* loans;
        const char* sales;
    };
    const Case cases[] = {
        {0, "Garder", "Stabilité"},
        {1, "Développement", "Équilibre"},
        {2, "Prêts prioritaires", "Trading"},
    };
    // Opened once, since both strategies are overwritten before each drawing.
    open(4);
    for (const Case& c : cases) {
        // One index serves both rows; the six words all differ, so a word found on the page cannot
        // have come from the other row.
        g_career.sporting.policy.loanStrategy = c.strategy;
        g_career.sporting.policy.salesStrategy = c.strategy;
        EXPECT_STREQ(sdLoanStrategyName(c.strategy), c.loans);
        EXPECT_STREQ(sdSalesStrategyName(c.strategy), c.sales);
        // One drawing is searched for both words, so they must appear in the same frame.
        const std::vector<std::string> texts = drawnTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.loans), texts.end()) << c.loans;
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.sales), texts.end()) << c.sales;
    }
}

}  // namespace
