// Wage changes and contract extensions of the user's players.
#include <gtest/gtest.h>

#include <string>

#include "club/contracts.h"
#include "club/extensions/personality.h"
#include "club/money.h"
#include "tests/club/market_fixture.h"
#include "world/economy.h"

// Checks what a wage change or a contract extension does to one of the user's players: wage,
// years, morale, the club's cash and the message. Calls go through g_career on a MarketWorld, and
// the player is reached again by his identifier. The string passed in carries the refusal when a
// call fails and the announcement when it succeeds, so it is compared in both cases. A refused
// call must leave MarketState as it was, which is why a snapshot is taken after the setup and
// before the call.
TEST(Wages, ARaiseOrACutMovesTheWageAndTheMood) {
    struct Case { int wage, percent, morale; int newWage, newMorale; bool asksToLeave; };
    // The change is cut towards zero before it is added: 10 % of 95 is 9, giving 104, and 10 % of
    // 5 is 0, leaving 5. Morale gains 12 up to 100, or loses 18 down to 10, even when the cut
    // moves no money. Ending at 32 or 10 he asks to leave; at 42 or 52 he does not.
    const Case cases[] = {
        {95, 10, 50, 104, 62, false},  {95, 10, 95, 104, 100, false},
        {5, -10, 50, 5, 32, true},     {1, -10, 60, 1, 42, false},
        {200, -10, 20, 180, 10, true}, {200, 0, 70, 200, 52, false},   // 0 counts as a cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage * 1000 + c.percent);
        MarketWorld w;
        const int32_t id = g_world.teams[w.user].squad[4].id;
        Player& p = *w.find(id);
        p.wage = c.wage;
        p.morale = (uint8_t)c.morale;
        std::string err;
        ASSERT_TRUE(g_career.changeWage(id, c.percent, err));
        EXPECT_EQ(p.wage, c.newWage);
        EXPECT_EQ(playerWage(p), c.newWage);
        EXPECT_EQ(p.morale, c.newMorale);
        const std::string amount = money(c.newWage) + " / an).";
        if (c.percent > 0) {
            EXPECT_EQ(err, p.name + " est ravi de sa revalorisation (" + amount);
            // A raise has no complaint to look for, so the rest of the loop concerns cuts only.
            continue;
        }
        const std::string cut = p.name + " accepte mal la baisse de salaire (" + amount;
        const std::string complaint = p.name + " est mécontent de sa baisse de salaire et demande à être transféré.";
        EXPECT_EQ(err, c.asksToLeave ? cut + " Il demande à partir !" : cut);
        EXPECT_EQ(hasNews(complaint), c.asksToLeave);
    }
}

TEST(Wages, NoWageUnderALicenceAndNothingForAnotherClubsPlayer) {
    MarketWorld w;
    const int32_t amateur = g_world.teams[w.user].squad[4].id;
    w.find(amateur)->contractKind = 2;
    const MarketState before = MarketState::now();
    // Given a text beforehand to show that a player of another club is refused without a message.
    std::string err = "inchangé";
    EXPECT_FALSE(g_career.changeWage(g_world.teams[w.seller].squad[4].id, 10, err));
    EXPECT_FALSE(g_career.extendContract(g_world.teams[w.seller].squad[4].id, err));
    EXPECT_EQ(err, "inchangé");
    EXPECT_FALSE(g_career.changeWage(amateur, 10, err));
    EXPECT_EQ(err, "Licence amateur : pas de salaire.");
    EXPECT_TRUE(MarketState::now() == before);
}

TEST(Wages, AnExtensionAddsAYearAtTheWageAsked) {
    MarketWorld w;
    const int32_t id = g_world.teams[w.user].squad[6].id;
    Player& p = *w.find(id);
    p.contractYears = 4;
    p.contractKind = 1;   // paid 35 % of his default wage, below what he asks
    const int demand = wageDemand(p, w.user);
    // If he already earned his demand, the wage check below would pass with no raise made.
    ASSERT_GT(demand, playerWage(p));
    std::string err;
    ASSERT_TRUE(g_career.extendContract(id, err));
    EXPECT_EQ(p.contractYears, 5);
    EXPECT_EQ(p.wage, demand);
    // The signing bonus is a tenth of the new yearly wage, taken from the cash and added to the
    // season's spending.
    EXPECT_EQ(g_career.manager.cash, 100000 - demand / 10);
    EXPECT_EQ(g_career.manager.seasonSpending, demand / 10);
    // In 2026 with five years to go: the contract runs until 2032.
    const std::string text = p.name + " prolonge : contrat jusqu'en 2032, salaire " + money(demand) + " / an, prime " +
                             money(demand / 10) + ".";
    EXPECT_EQ(err, text);
    EXPECT_EQ(g_career.season.news.back(), text);
    const MarketState before = MarketState::now();
    EXPECT_FALSE(g_career.extendContract(id, err));
    EXPECT_EQ(err, "Contrat déjà au maximum (5 ans).");
    EXPECT_TRUE(MarketState::now() == before);

    // An extension never lowers the wage.
    const int32_t rich = g_world.teams[w.user].squad[7].id;
    w.find(rich)->wage = 5000;
    w.find(rich)->contractYears = 1;
    ASSERT_TRUE(g_career.extendContract(rich, err));
    EXPECT_EQ(w.find(rich)->wage, 5000);
    EXPECT_EQ(w.find(rich)->contractYears, 2);
}

TEST(Wages, OlderPlayersSmallDemandsLicencesAndTheBudget) {
    g_personalityOff = true;   // the club's own rules, without the personalities' demands
    struct Case { const char* what; int age, years, kind, wage; int64_t cash; bool ok; const char* text; };
    // At 34 a second contract year is granted but a third is not, while at 32 it is. The licence
    // passes with no cash because it has neither wage nor bonus. Its two years become three, and
    // 2026 + 3 + 1 gives 2030.
    const Case cases[] = {
        {"34, one year left", 34, 1, 0, 0, 100000, true, nullptr},
        {"34, two years left", 34, 2, 0, 0, 100000, false, " ne souhaite pas s'engager plus longtemps."},
        {"32, two years left", 32, 2, 0, 0, 100000, true, nullptr},
        {"licence", 25, 2, 2, 0, 0, true, " prolonge : contrat jusqu'en 2030."},
        {"budget", 25, 2, 0, 0, 0, false, "Budget insuffisant pour la prime de prolongation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        g_career.manager.cash = c.cash;
        const int32_t id = g_world.teams[w.user].squad[8].id;
        Player& p = *w.find(id);
        p.age = (uint8_t)c.age;
        p.contractYears = (uint8_t)c.years;
        p.contractKind = (uint8_t)c.kind;
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_EQ(g_career.extendContract(id, err), c.ok) << err;
        if (c.text) {
            // Only the end is compared, as the player's name may stand in front.
            EXPECT_TRUE(err.ends_with(c.text)) << err;
        }
        if (c.ok) {
            EXPECT_EQ(p.contractYears, c.years + 1);
        } else {
            EXPECT_TRUE(MarketState::now() == before);
        }
    }
    // A demand of 9 k EUR (a player of the club's level asks his wage): no
    // bonus and no ", prime " in the text.
    MarketWorld w;
    const int32_t id = w.newPlayer(w.user, 1, 60);
    Player& p = *w.find(id);
    p.contractYears = 1;
    p.wage = 9;
    // The bonus is the integer 9 / 10 = 0, so the cash has to stay at 100000.
    ASSERT_EQ(wageDemand(p, w.user), 9);
    std::string err;
    ASSERT_TRUE(g_career.extendContract(id, err));
    EXPECT_EQ(err, p.name + " prolonge : contrat jusqu'en 2029, salaire 9 k EUR / an.");
    EXPECT_EQ(g_career.manager.cash, 100000);
    // The switch is global and outlives the MarketWorld, so it is put back for the tests that
    // follow.
    g_personalityOff = false;
}
