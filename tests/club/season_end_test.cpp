// The club's season end (ranking prize, the president's verdict, the French
// financial control, contracts that run out, sponsor and naming contracts,
// the stadium's totals) and the European financial fair-play check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/money.h"
#include "tests/club/season_fixture.h"
#include "world/economy.h"
#include "world/text.h"

namespace {

// A test first brings the club to the end of its season with finished() or close(), then
// overwrites the figures it is about, and then calls mgrEndSeason(). Figures set earlier would be
// changed by mgrInit() or by the monthly payments.
struct SeasonEnd : ClubSeason {
    std::vector<std::string> notices;
    // The club's league at `tier` of `key`, finished in `place`; the eleven months paid.
    void finished(const char* key, int tier, int clubs, int place, int expected = 5) {
        league(key, tier, clubs, expected, place);
        g_career.mgrInit();
        close();
    }
    // Can be called again after another mgrInit() to play a further season on the same pyramid. It
    // empties the notices, so the lines found afterwards belong to the season being closed.
    void close() {
        g_career.season.finished = true;
        g_career.mgrTick();
        notices.clear();
    }
};

TEST_F(SeasonEnd, TheRankingPrizeFollowsThePlaceAndTheDivision) {
    struct Case {
        const char* key;
        int tier, clubs, place;
        int64_t budget, prize;
    };
    // In the upper French divisions a pot is shared by rank: in a group of 18 the champion has 18
    // parts of 171 and the last club one, 56250 / 171 = 328. Elsewhere the prize depends on the
    // budget: up to 30 % falling evenly to nothing for the last place, plus 20 % for the champion.
    // A budget of 0 in a row means that the one from mgrInit() is kept.
    const Case cases[] = {
        {"FRA", 0, 18, 1, 0, 5921},       // 18 / 171 x 56250
        {"FRA", 0, 18, 18, 0, 328},
        {"FRA", 1, 20, 1, 0, 1114},       // 20 / 210 x 11700
        {"FRA", 3, 18, 1, 0, 31},
        {"ESP", 0, 20, 1, 10000, 5000},   // 3000 + 2000
        {"ESP", 0, 20, 10, 10000, 1578},  // (1 - 9 / 19) x 3000
        {"ESP", 0, 20, 20, 10000, 0},
        {"FRA", 5, 14, 1, 150, 45 + 30 + 15},   // below the fourth level the champion has a tenth more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.place));
        WorldFixture inner;
        finished(c.key, c.tier, c.clubs, c.place);
        if (c.budget > 0) m().budget = c.budget;
        // Taken after the eleven months are paid, so the differences below hold nothing but the
        // season-end prize.
        const int64_t cash = m().cash, income = m().seasonIncome;
        g_career.mgrEndSeason(notices);
        EXPECT_EQ(m().cash - cash, c.prize);
        EXPECT_EQ(m().seasonIncome - income, c.prize);
        // The cash is read after mgrEndSeason(), so the balance announced must already include the
        // prize.
        EXPECT_TRUE(hasLine(notices, fmt("Prime de classement (%de) : ", c.place) + money(c.prize) + ". Budget : " +
                                         money(m().cash) + "."));
    }
}

TEST_F(SeasonEnd, ThePresidentJudgesThePlaceAgainstTheObjective) {
    struct Case {
        int place, confidence;
        const char* line;
    };
    // The changes fit 10 points plus 5 for each place away from the objective of 10. Fourth gives
    // 10 + 6 x 5 = 40, tenth gives 10, sixteenth takes 10 + 6 x 5 = 40 and eighteenth takes 50.
    const Case cases[] = {
        {4, 100, "Objectif atteint (4e). Le président est satisfait : confiance 100%."},   // + 40
        {10, 70, "Objectif atteint (10e). Le président est satisfait : confiance 70%."},
        {16, 20, "Objectif manqué (16e pour un objectif de top 10). Confiance du président : 20%."},   // - 40
        {18, 10, "Objectif manqué (18e pour un objectif de top 10). Confiance du président : 10%."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        WorldFixture inner;
        finished("FRA", 0, 18, c.place);
        // Replaces the objective that mgrInit() set, so the distances in the table do not depend
        // on the expected rank.
        m().objectiveRank = 10;
        m().presidentConfidence = 60;
        m().noSacking = 0;
        const int reputation = teamReputation(user);
        g_career.mgrEndSeason(notices);
        EXPECT_EQ(m().presidentConfidence, c.confidence);
        EXPECT_TRUE(hasLine(notices, c.line));
        // Reputation moves by a fixed 2 points, however far the place is from the objective.
        EXPECT_EQ(teamReputation(user) - reputation, c.place <= 10 ? 2 : -2);
        EXPECT_EQ(m().sacked, 0);
    }
    WorldFixture inner;
    finished("FRA", 0, 18, 18);
    m().objectiveRank = 10;
    // The eighteenth place costs 50 points, more than the 30 left, so this time the manager is
    // dismissed. In the table above the same place left 10 points and he kept his post.
    m().presidentConfidence = 30;
    g_career.mgrEndSeason(notices);
    EXPECT_EQ(m().sacked, 1);
    EXPECT_TRUE(hasLine(notices, "Le président vous a limogé. Choisissez un nouveau club."));
}

TEST_F(SeasonEnd, ThreeSeasonsDeepInDebtWarnTwiceThenBankruptTheClub) {
    finished("FRA", 2, 18, 9);
    const char* const expected[] = {"DNCG : le club est placé sous surveillance (avertissement 1/2)",
                                    "DNCG : le club est placé sous surveillance (avertissement 2/2)",
                                    "DNCG : déficit insurmontable, le club dépose le bilan."};
    for (int season = 0; season < 3; ++season) {
        SCOPED_TRACE(season);
        // Each pass is a complete season. The warnings must survive mgrInit(), since the third
        // verdict depends on the two seasons before it.
        g_career.mgrInit();
        close();
        // -0.4 x the budget of 1500 once the ranking prize of the 9th of 18 (87) is in.
        m().cash = -600 - 87;
        g_career.mgrEndSeason(notices);
        EXPECT_TRUE(hasLineContaining(notices, expected[season]));
        // The third season brings bankruptcy instead of a third warning, so the count stays at 2.
        EXPECT_EQ(m().dncgWarnings, season < 2 ? season + 1 : 2);
        EXPECT_EQ(m().dncgBankrupt, season == 2 ? 1 : 0);
    }
    EXPECT_TRUE(hasLine(news(), "Le club dépose le bilan : rétrogradation administrative à la fin de la saison."));
    g_career.bankruptcyRelegation(notices);
    // The debt is wiped out and replaced by a twentieth of the budget, at least 10. The budget is
    // read after the relegation, so it is the one then in force.
    EXPECT_EQ(m().cash, std::max<int64_t>(m().budget / 20, 10));
    EXPECT_EQ(m().dncgWarnings, 0);

    // Out of debt, the warnings are lifted.
    m().dncgWarnings = 2;
    g_career.mgrInit();
    close();
    // One unit above zero before the prize is enough: both warnings go at once, not one per
    // season.
    m().cash = 1;
    g_career.mgrEndSeason(notices);
    EXPECT_EQ(m().dncgWarnings, 0);
}

TEST_F(SeasonEnd, ContractsRunDownAndTheLastYearLeavesOnlyWhenTheSquadCanSpareHim) {
    finished("FRA", 2, 18, 9);
    // The league's amateurs are removed so that the squad holds exactly sixteen players, all in
    // the last year of a kind 0 contract.
    squad().clear();
    for (int i = 0; i < 16; ++i) {
        Player p = player(1 + i % 3, 50, 25);
        p.contractKind = 0;
        p.contractYears = 1;
        squad().push_back(p);
    }
    g_career.mgrEndSeason(notices);
    // With sixteen players nobody may leave: the contracts stay at one year instead of running
    // out.
    ASSERT_EQ(squad().size(), 16u);
    for (const Player& p : squad()) EXPECT_EQ(p.contractYears, 1);

    struct Case {
        int kind, years, age;
        int yearsAfter;   // -1: he leaves
    };
    // In order: a longer contract loses a year; an amateur licence does not run down; an
    // 18-year-old in his last year is kept with two years; the 25- and 30-year-olds in their last
    // year leave.
    const Case cases[] = {{0, 3, 25, 2}, {2, 1, 25, 1}, {0, 1, 18, 2}, {0, 1, 25, -1}, {1, 1, 30, -1}};
    std::vector<int32_t> ids;
    for (const Case& c : cases) {
        Player p = player(2, 50, c.age);
        p.contractKind = (uint8_t)c.kind;
        p.contractYears = (uint8_t)c.years;
        // A wage other than zero, so that the 0 expected among the free agents shows it was
        // cleared on leaving.
        p.wage = 40;
        squad().push_back(p);
        // Departures shift positions in the squad, so the players are looked up by id afterwards.
        ids.push_back(p.id);
    }
    // A borrowed player in his last year goes back to his lender, never to the free agents.
    Player borrowed = player(2, 50, 25);
    borrowed.contractKind = 0;
    borrowed.contractYears = 1;
    squad().push_back(borrowed);
    Loan loan;
    loan.playerId = borrowed.id;
    loan.lenderClub = clubs[0];
    loan.borrowerClub = user;
    g_career.loans.push_back(loan);

    // The first mgrEndSeason() closed a season, so another one is opened and paid before contracts
    // are run down again, now with 22 players. The sixteen from the first part are still there but
    // are not checked a second time.
    g_career.mgrInit();
    close();
    g_career.mgrEndSeason(notices);
    // The season end leaves the borrowed player where he is: the point here is that his expired
    // contract does not release him.
    EXPECT_EQ(g_world.findPlayer(borrowed.id, nullptr), user);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        int at = -1;
        const int team = g_world.findPlayer(ids[i], &at);
        if (cases[i].yearsAfter < 0) {
            // An ASSERT, because the lines below use the team and the position found as indexes.
            ASSERT_EQ(team, freeAgentsTeam());
            EXPECT_EQ(g_world.teams[team].squad[at].wage, 0);
            EXPECT_EQ(g_world.teams[team].squad[at].contractYears, 1);
            EXPECT_TRUE(hasLine(notices, "[Votre club] " + g_world.teams[team].squad[at].name +
                                             " arrive en fin de contrat et quitte le club (joueur libre)."));
        } else {
            ASSERT_EQ(team, user);
            EXPECT_EQ(squad()[at].contractYears, cases[i].yearsAfter);
        }
    }
}

TEST_F(SeasonEnd, SponsorAndNamingContractsCountDown) {
    finished("FRA", 2, 18, 9);
    club().shirtSponsor = "Marque";
    // Set after finished(), because mgrInit() works on the sponsor figures too. Two seasons for
    // the shirt and one for the stadium name make the two contracts end in different seasons.
    m().sponsorSeasons = 2;
    m().sponsorIncome = 50;
    club().stadiumInfo.namingIncome = 30;
    // The name is a fixed array of characters, so the copy is bounded by its size.
    std::snprintf(club().stadiumInfo.namingName, sizeof club().stadiumInfo.namingName, "%s", "Arena Test");
    m().namingSeasons = 1;
    g_career.mgrEndSeason(notices);
    EXPECT_TRUE(hasLine(notices, "Sponsor maillot Marque : encore 1 saison de contrat."));
    EXPECT_TRUE(hasLine(notices, "Fin du contrat de nom du stade (Arena Test) : le stade retrouve son nom."));
    EXPECT_EQ(club().stadiumInfo.namingIncome, 0);
    EXPECT_STREQ(club().stadiumInfo.namingName, "");
    g_career.mgrInit();
    close();
    g_career.mgrEndSeason(notices);
    EXPECT_TRUE(hasLine(notices, "Fin du contrat avec le sponsor maillot Marque : un nouveau partenaire est à trouver "
                                 "(Stade > Sponsors et club)."));
    EXPECT_TRUE(club().shirtSponsor.empty());
    EXPECT_EQ(m().sponsorIncome, 0);
}

TEST_F(SeasonEnd, TheStadiumTotalsStartAgainWhateverTheLeague) {
    finished("FRA", 2, 18, 9);
    const int lonely = guard.addTeam("FRA");
    // The second club belongs to no league, so its totals must be cleared without a ranking to go
    // by.
    for (int team : {user, lonely}) {
        SCOPED_TRACE(team);
        g_career.userTeam = team;
        StadiumInfo& s = g_world.teams[team].stadiumInfo;
        s.seasonAttendance = 9000;
        s.seasonHomeMatches = 3;
        g_world.teams[team].merch.unitsSold[0] = 7;
        g_world.teams[team].merch.shirtsSold = 4;
        m().gateIncome = m().shopIncome = m().stadiumCosts = 12;
        g_career.mgrEndSeason(notices);
        EXPECT_EQ(s.seasonAttendance, 0);
        EXPECT_EQ(s.seasonHomeMatches, 0);
        EXPECT_EQ(g_world.teams[team].merch.unitsSold[0], 0);
        EXPECT_EQ(g_world.teams[team].merch.shirtsSold, 0);
        EXPECT_EQ(m().gateIncome + m().shopIncome + m().stadiumCosts, 0);
    }
    // 9000 spectators over 3 matches. The notices are not emptied between the two clubs, so a line
    // from either one satisfies this.
    EXPECT_TRUE(hasLineContaining(notices, "Affluence moyenne : 3000 spectateurs"));
}

TEST_F(SeasonEnd, TwoFairPlayDeficitsBringAFineThenABan) {
    finished("FRA", 0, 18, 9);
    int32_t cup = -1;
    // The local variable hides the method of the same name, hence the this->. The method fills in
    // the index, which is then handed to uclComp.
    this->cup(cup, "Ligue des champions", 3);
    g_career.uclComp = cup;
    MatchRes r;
    r.home = user, r.away = clubs[0];
    // A match in this competition shows that the club played in Europe this season.
    g_career.season.competitions[cup].matches.push_back(r);
    const int64_t budget = m().budget;
    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        notices.clear();
        m().seasonIncome = 0;
        // The deficit is one unit above a quarter of the budget: 15000 / 4 + 1 = 3751. The other
        // totals are set to zero below so that nothing else enters the sum.
        m().seasonSpending = budget / 4 + 1;
        m().gateIncome = m().shopIncome = m().stadiumCosts = m().seasonTransferBalance = 0;
        const int64_t cash = m().cash;
        g_career.fpfCheck(notices);
        // 15000 / 20 = 750, well above the minimum fine of 50.
        const int64_t fine = std::max<int64_t>(budget / 20, 50);
        EXPECT_EQ(m().cash, cash - fine);
        const std::string head = "FAIR-PLAY FINANCIER (UEFA) : déficit de " + money(budget / 4 + 1) +
                                 " sur la saison. Amende de " + money(fine);
        EXPECT_TRUE(hasLine(notices, head + (season == 0 ? " (avertissement)."
                                                         : " et exclusion des coupes d'Europe la saison prochaine !")));
    }
    // The ban takes the place of the warnings, which start again from zero.
    EXPECT_EQ(m().ffpWarnings, 0);
    EXPECT_EQ(m().ffpBan, 1);

    // Sound accounts lift a warning; so does a season out of Europe with money in the bank.
    m().ffpWarnings = 2;
    m().seasonSpending = 0;
    g_career.fpfCheck(notices);
    // A balanced season removes one warning, not all of them.
    EXPECT_EQ(m().ffpWarnings, 1);
    EXPECT_TRUE(hasLine(notices, "Fair-play financier (UEFA) : comptes de la saison conformes."));
    g_career.uclComp = -1;
    // Out of Europe the bank balance decides: 0 is enough to lift a warning, while -1 below leaves
    // it in place.
    m().cash = 0;
    g_career.fpfCheck(notices);
    EXPECT_EQ(m().ffpWarnings, 0);
    m().ffpWarnings = 1;
    m().cash = -1;
    g_career.fpfCheck(notices);
    EXPECT_EQ(m().ffpWarnings, 1);
}

}  // namespace
