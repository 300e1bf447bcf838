// The club's season set-up (budget floors, television shares, opening cash,
// objectives, the fair-play exclusion), the president's mid-season review and
// the manager's change of club.
#include <gtest/gtest.h>

#include <string>

#include "club/money.h"
#include "tests/club/season_fixture.h"

namespace {

using SeasonBudget = ClubSeason;

// No wages are paid here, so each expected budget is the division's floor. In the first row half
// the floor plus the television share is 7500 + 3125 = 10625, still under 15000.
TEST_F(SeasonBudget, TheBudgetNeverFallsBelowItsDivisionsFloorAndTheFrenchProLeaguesShareTheirTelevisionPot) {
    struct Case {
        const char* key;
        int tier, clubs, region;
        int64_t budget, tv;
    };
    // Shares are cut to whole numbers: 56250 / 20 = 2812.5 is expected as 2812.
    const Case cases[] = {
        {"FRA", 0, 18, -1, 15000, 3125},   // Ligue 1 of 18: 56250 / 18
        {"FRA", 0, 20, -1, 15000, 2812},
        {"FRA", 1, 18, -1, 4000, 973},     // 17520 / 18; the floor is above half the floor plus the share
        {"FRA", 2, 18, -1, 1500, 300},
        {"FRA", 2, 6, -1, 1500, 300},      // the third division's share whatever its size
        {"FRA", 12, 14, -1, 10, 0},
        {"FRA", 13, 14, -1, 10, 0},        // beyond the table: its last row
        {"FRA", 0, 10, 13, 150, 0},        // overseas: its league level is its tier + 5
        {"ESP", 0, 20, -1, 15000, 0},
        {"ESP", 1, 20, -1, 4000, 0},
        {"ESP", 4, 20, -1, 1000, 0},
        {"U19", 0, 12, -1, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " tier " + std::to_string(c.tier));
        WorldFixture inner;
        // league() appends a pyramid to the career instead of replacing the list, so each row
        // declares its own WorldFixture before calling it.
        league(c.key, c.tier, c.clubs, 5, 5, c.region);
        g_career.mgrInit();
        EXPECT_EQ(m().budget, c.budget);
        EXPECT_EQ(m().tvRights, c.tv);
        // For a row without a share the text searched for ends in an amount of zero, so the check
        // is that no empty share is announced.
        EXPECT_EQ(hasLineContaining(news(), "Droits TV (part fixe de la saison) : " + money(c.tv)), c.tv > 0);
    }
}

TEST_F(SeasonBudget, AWageBillAboveTheFloorSetsTheBudget) {
    league("FRA", 5, 14, 1, 1);
    // The fixture's players hold licences without a wage (kind 2), so kind and wage are both set
    // before mgrInit() works out the budget.
    for (Player& p : squad()) p.contractKind = 0, p.wage = 100;   // 18 x 100
    g_career.mgrInit();
    // The club's own bill x 95 % against the group's mean x 0.9 x strength (1 + 0.03 x 6.5).
    const int64_t own = 1800 * 95 / 100;
    // 1800 / 14 is a whole-number division giving 128, and strengths 80 down to 67 average 73.5,
    // hence the 6.5. The group figure comes to 137, so the club's own 1710 is the one expected.
    const int64_t group = (int64_t)((double)(1800 / 14) * 0.9 * 1.195);
    EXPECT_EQ(m().budget, std::max(own, group));
}

TEST_F(SeasonBudget, TheObjectiveFollowsTheExpectedRankAndTheDivisionsPlaces) {
    struct Case {
        int tier, clubs, expected, promoted, relegated;
        bool noRelegation;
        int kind, rank;
        const char* text;
    };
    // Some neighbouring rows differ in one input. Two promotion places against one moves the rank
    // from 2 to 1 and changes the wording. With three relegated of 18 the last safe place is 15,
    // while the same club without relegation gets a mid-table aim of 16.
    const Case cases[] = {
        {0, 18, 1, 0, 3, false, 0, 1, "Remporter le titre"},
        {1, 18, 1, 2, 3, false, 1, 2, "Monter (finir dans les 2 premiers)"},
        {1, 18, 1, 1, 3, false, 1, 1, "Monter (finir premier)"},
        {1, 18, 3, 2, 3, false, 2, 6, "Haut de tableau (top 6)"},
        {0, 18, 9, 0, 3, false, 3, 12, "Milieu de tableau (top 12)"},
        {0, 18, 15, 0, 3, false, 4, 15, "Maintien (15e ou mieux)"},
        {0, 18, 15, 0, 3, true, 3, 16, "Milieu de tableau (top 16)"},
        {0, 5, 5, 0, 0, false, 3, 3, "Milieu de tableau (top 3)"},
        {0, 4, 1, 0, 0, false, 0, 1, "Remporter le titre"},
        {2, 4, 2, 0, 0, false, 3, 3, "Milieu de tableau (top 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WorldFixture inner;
        league("FRA", c.tier, c.clubs, c.expected, 1);
        // The places are set after league(), which creates the division that tier() returns, and
        // before mgrInit(), which turns them into the objective.
        tier(c.tier).promoted = c.promoted;
        tier(c.tier).relegated = c.relegated;
        tier(c.tier).groupsBySize = c.noRelegation;
        g_career.mgrInit();
        EXPECT_EQ(m().objectiveKind, c.kind);
        EXPECT_EQ(m().objectiveRank, c.rank);
        EXPECT_EQ(g_career.objectiveText(), c.text);
        EXPECT_TRUE(hasLine(news(), std::string("Objectif du président : ") + c.text + "."));
    }
}

TEST_F(SeasonBudget, TheOpeningCashComesOncePerCareer) {
    league("FRA", 0, 18, 5, 5);
    g_career.mgrInit();
    EXPECT_EQ(m().cash, 15000 * 35 / 100);
    // The cash is put back to 0 and the log gets an entry before the second mgrInit(), so a
    // repeated payment would show up as 5250.
    m().cash = 0;
    m().transfers.push_back(TransferRec());
    g_career.mgrInit();
    EXPECT_EQ(m().cash, 0);

    WorldFixture inner;
    league("FRA", 12, 14, 5, 5);
    g_career.mgrInit();
    EXPECT_EQ(m().cash, 15);   // 10 x 35 % is below the least opening cash
}

TEST_F(SeasonBudget, ASponsorAndTheFinancialControlAreSetUpInTheTopFourFrenchDivisions) {
    league("FRA", 3, 18, 5, 5);
    club().shirtSponsor = "Marque";
    m().cash = 300;
    m().dncgWarnings = 1;
    g_career.mgrInit();
    EXPECT_EQ(m().sponsorIncome, 600 / 12);
    EXPECT_GE(m().sponsorSeasons, 1);
    EXPECT_LE(m().sponsorSeasons, 3);
    // (450 + 100) x 85 / 100 is 467.5, cut to 467.
    EXPECT_EQ(m().dncgWageCap, (600 * 75 / 100 + 100) * 85 / 100);
    EXPECT_TRUE(hasLineContaining(news(), "(club sous surveillance : recrutements payants interdits)."));

    WorldFixture inner;
    league("FRA", 4, 18, 5, 5);
    g_career.mgrInit();
    EXPECT_EQ(m().dncgWageCap, 0);
}

TEST_F(SeasonBudget, AFairPlayBanWithdrawsTheClubFromEachEuropeanCupThatExists) {
    league("FRA", 0, 18, 5, 5);
    // cup() writes the new competition's index through the reference it is given, so these calls
    // fill uclComp and intertotoComp. No cup is made for uelComp, which must still be -1 after
    // mgrInit().
    cup(g_career.uclComp, "Ligue des champions", 3);
    cup(g_career.intertotoComp, "Coupe Intertoto", 14);
    m().ffpBan = 1;
    g_career.mgrInit();
    // Applying the ban uses it up, so it covers one season.
    EXPECT_EQ(m().ffpBan, 0);
    EXPECT_TRUE(hasLine(news(), "Fair-play financier : le club est exclu de Ligue des champions cette saison."));
    EXPECT_TRUE(hasLine(news(), "Fair-play financier : le club est exclu de Coupe Intertoto cette saison."));
    // The other entrant stays in place: the group shrinks from two clubs to one.
    EXPECT_TRUE(g_career.season.competitions[g_career.uclComp].entrants[0] == std::vector<int32_t>{clubs.back()});
    EXPECT_EQ(g_career.uelComp, -1);
}

TEST_F(SeasonBudget, AClubInNoPyramidIsPaidElevenMonthsEverySeason) {
    league("FRA", 0, 18, 5, 5);
    const int lonely = guard.addTeam("FRA");
    g_career.userTeam = lonely;
    g_career.season.controlledTeams = {lonely};
    // The second pass shows that the counters start again: without a reset it would find more than
    // 11 months and 110 of income.
    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        m().sponsorIncome = 110;
        g_career.mgrInit();
        // The first pass leaves the flag set. It has to be cleared here because a finished season
        // makes mgrTick() pay all the months up to the eleventh at once, whatever the date.
        g_career.season.finished = false;
        runTo(20.0);
        EXPECT_EQ(m().monthsProcessed, 4);
        g_career.season.finished = true;
        g_career.mgrTick();
        EXPECT_EQ(m().monthsProcessed, 11);
        // A yearly 110 spread over eleven months is 10 a month, so the whole sum has arrived.
        EXPECT_EQ(m().seasonIncome, 110);
        std::vector<std::string> notices;
        g_career.mgrEndSeason(notices);
    }
}

TEST_F(SeasonBudget, TheMidSeasonReviewGivesOneOfFourVerdicts) {
    struct Case {
        int place;
        const char* verdict;
        int confidence;
        int64_t envelope;
    };
    // Objective: mid-table, top 12.
    const Case cases[] = {
        {9, "Il se dit ravi et débloque une petite enveloppe pour le mercato d'hiver.", 58, 600},
        {1, "Il se dit ravi et débloque une petite enveloppe pour le mercato d'hiver.", 58, 600},
        {10, "Il est satisfait et vous encourage à continuer.", 53, 0},
        {12, "Il est satisfait et vous encourage à continuer.", 53, 0},
        {13, "Il attend une réaction en deuxième partie de saison.", 46, 0},
        {15, "Il attend une réaction en deuxième partie de saison.", 46, 0},
        {16, "Il est très inquiet : les résultats doivent vite s'améliorer.", 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        WorldFixture inner;
        league("FRA", 0, 18, 9, c.place);
        g_career.mgrInit();
        ASSERT_EQ(m().objectiveRank, 12);
        m().presidentConfidence = 50;
        // Read after mgrInit(), so that the opening cash is not counted as part of the envelope.
        const int64_t cash = m().cash;
        g_career.boardReview();
        const std::string rank = c.place == 1 ? "1er" : std::to_string(c.place) + "e";
        EXPECT_TRUE(hasLine(news(), "Le président fait le point à mi-saison : " + rank +
                                        " au classement, objectif Milieu de tableau (top 12). " + c.verdict));
        EXPECT_EQ(m().presidentConfidence, c.confidence);
        EXPECT_EQ(m().cash - cash, c.envelope);   // max(15000 / 25, 10)
    }
    // Confidence stays within 0..100; a small budget still gets 10.
    WorldFixture inner;
    league("FRA", 12, 18, 1, 1);
    g_career.mgrInit();
    // 97 + 8 would be 105, so this reaches the upper limit. The budget of this division is 10, and
    // 10 / 25 gives 0, which is why the minimum envelope applies.
    m().presidentConfidence = 97;
    const int64_t cash = m().cash;
    g_career.boardReview();
    EXPECT_EQ(m().presidentConfidence, 100);
    EXPECT_EQ(m().cash - cash, 10);
}

TEST_F(SeasonBudget, AChangeOfClubKeepsTheLogAndPaysFromTheNextMonth) {
    league("FRA", 0, 18, 5, 5);
    g_career.mgrInit();
    m().transfers.push_back(TransferRec());
    m().cash = -500;
    m().presidentConfidence = 12;
    // The date is set directly and not through runTo(), so no month of the old club is processed
    // on the way.
    g_career.season.date = 30.0;
    const int next = clubs[10];
    g_career.changeClub(next);
    EXPECT_EQ(g_career.userTeam, next);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{next});
    EXPECT_EQ(m().transfers.size(), 1u);
    // The debt of 500 stays behind: the new club starts with its own opening cash even though the
    // log already has an entry.
    EXPECT_EQ(m().cash, 15000 * 35 / 100);
    EXPECT_EQ(m().presidentConfidence, 50);
    // The months already gone count as processed, so the new club does not pay or receive them.
    // The figures fit months of 4.2 weeks: 30.0 / 4.2 is 7.1, and the eighth month falls due at 8
    // x 4.2 = 33.6.
    EXPECT_EQ(m().monthsProcessed, 7);
    EXPECT_FALSE(m().staff.empty());
    const int64_t cash = m().cash;
    runTo(33.5);
    EXPECT_EQ(m().cash, cash);
    runTo(33.6);
    EXPECT_EQ(m().monthsProcessed, 8);
    EXPECT_NE(m().cash, cash);
}

}  // namespace
