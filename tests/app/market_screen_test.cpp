// The transfer market's buy tab and negotiation on a hand-made club career,
// through the shell's frame: the panel's opening terms and lines, its steps,
// sending, refusals and leaving; the display filters, stale rows, the loan
// button and the player card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/player_card.h"
#include "club/market.h"
#include "club/money.h"
#include "club/staff.h"
#include "render/layout_record.h"
#include "tests/app/market_fixture.h"
#include "world/economy.h"
#include "world/rng.h"

namespace {

// Plays the buy tab and its negotiation panel through frames, keys and clicks, then compares the
// outcome with the club's pricing and wage functions. A typical test opens the market, which
// builds the list and runs a frame, selects a player's row and confirms it, moves to a line of the
// panel and sends. The list, the filters, the panel's terms in g_nego and the career are shared
// globals that tests also write directly. A change that alters which rows are built needs
// buildMarket again, while visibleMarketRows applies the price filters and the cash of the moment.
class MarketScreen : public MarketCareerTest {
protected:
    int pool = -1;

    void SetUp() override {
        MarketCareerTest::SetUp();
        pool = freeAgentsTeam();
        Team& free = g_world.teams[pool];
        free.squadReady = true;
        // Identifiers 9000 to 9002 are rated 55 and 9003 is rated 40; the tests that sign a free
        // agent use 9003.
        for (int k = 0; k < 4; ++k) {   // the last rated under the club's reputation: he signs
            Player p = ratedPlayer(9000 + k, 2, k == 3 ? 40 : 55);
            p.name = "Libre " + std::to_string(k);
            free.squad.push_back(p);
        }
    }
    void TearDown() override {
        g_rolePlayerTab = 0;
        MarketCareerTest::TearDown();
    }
    // Filters and sort are left as the test set them, so they must be set before this call to
    // shape the list. An open negotiation is not closed here.
    void openMarket() {
        g_mkTab = 0;
        buildMarket();
        g_screen = SCR_MARKET;
        frame();
    }
    // The row of the player with this identifier.
    MkRow rowOf(int playerId) {
        // Returned by value, so the row can still be read after the list is built again.
        for (const MkRow& r : g_mkList)
            if (r.playerId == playerId) return r;
        // The failure is recorded but the test goes on, with an empty row.
        ADD_FAILURE() << "no row for " << playerId;
        return MkRow{};
    }
    // Opens the panel on the player through the list: his row selected, confirmed.
    void negotiate(int playerId) {
        // The cursor counts visible rows, not entries of g_mkList; rows[i] leads from one to the
        // other. Setting the cursor to an index of g_mkList would pick another player as soon as a
        // filter hides a row.
        const std::vector<int> rows = visibleMarketRows();
        for (int i = 0; i < (int)rows.size(); ++i)
            if (g_mkList[rows[i]].playerId == playerId) g_mkLW.sel = i;
        tap(KEY_ENTER);
        ASSERT_TRUE(g_nego.active);
        // Also catches a player hidden by the filters: the cursor then stays where it was and the
        // panel opens on somebody else.
        ASSERT_EQ(g_nego.playerId, playerId);
    }
    // The line must be one of the panel's, as nothing else ends the loop.
    void toLine(int line) {
        while (g_nego.line != line) tap(KEY_DOWN);
    }
};

// The contract offered first shortens with age: three years up to 27, two from 28 to 30, one at
// 31. The ages sit on both sides of each change. The club's status does not alter the years, but
// at status 2, an amateur club, the wage opens at 0.
TEST_F(MarketScreen, OpeningTerms) {
    struct Case {
        int age;
        int status;   // of the user's club
        int years;
    } cases[] = {{31, 0, 1}, {28, 0, 2}, {30, 1, 2}, {27, 0, 3}, {19, 2, 3}};
    Player& target = g_world.teams[clubs[1]].squad[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        target.age = (uint8_t)c.age;
        g_world.teams[clubs[0]].status = c.status;
        // The age has just changed, so the list is built again before the row is taken from it.
        buildMarket();
        const MkRow row = rowOf(target.id);
        openNegotiation(row);
        EXPECT_TRUE(g_nego.active);
        EXPECT_EQ(g_nego.years, c.years);
        EXPECT_EQ(g_nego.askedFee, askingPrice(clubs[1], 4));
        EXPECT_EQ(g_nego.fee, g_nego.askedFee);
        EXPECT_EQ(g_nego.wage, c.status == 2 ? 0 : lowestWageTaken(target, clubs[1], clubs[0]));
        EXPECT_EQ(g_nego.askedWage, g_nego.wage);
        EXPECT_EQ(g_nego.line, 0);
    }
}

// Checks the wording alone, with no panel open: the terms are written straight into g_nego. An
// asked fee of 0 reads as 100 % instead of dividing by zero. The bonus is a tenth of all the
// years' wages, 3 * 120 / 10 = 36, and 0 for an amateur club even when a wage is set.
TEST_F(MarketScreen, PanelLines) {
    struct Case {
        int k;
        bool noFee, amateur;
        int askedFee, fee, wage, years;
        std::string text;
    } cases[] = {
        {0, true, false, 0, 0, 10, 3, "Indemnité de transfert : aucune"},
        {0, false, false, 1000, 800, 10, 3, "Indemnité proposée : 800 k EUR  (80 % du prix)"},
        {0, false, false, 0, 5, 10, 3, "Indemnité proposée : 5 k EUR  (100 % du prix)"},
        {1, false, true, 10, 10, 0, 3, "Salaire : licence amateur"},
        {1, false, false, 10, 10, 120, 3, "Salaire annuel proposé : 120 k EUR"},
        {2, false, false, 10, 10, 120, 1, "Durée du contrat : 1 an"},
        {2, false, false, 10, 10, 120, 2, "Durée du contrat : 2 ans"},
        {3, false, false, 10, 10, 120, 3, "Prime à la signature (10 % du contrat) : 36 k EUR"},
        {3, false, true, 10, 10, 120, 3, "Prime à la signature (10 % du contrat) : 0 k EUR"},
        {4, false, false, 10, 10, 120, 3, ">>> ENVOYER L'OFFRE <<<"},
        {5, false, false, 10, 10, 120, 3, "Abandonner"},
    };
    for (const Case& c : cases) {
        g_nego.askedFee = c.askedFee;
        g_nego.fee = c.fee;
        g_nego.wage = c.wage;
        g_nego.years = c.years;
        EXPECT_EQ(negotiationLine(c.k, c.noFee, c.amateur), c.text);
    }
}

// A step is a twentieth, rounded down, but at least 1: 39 / 20 gives 1, 1000 / 20 gives 50, and a
// wage of 100 moves by 5, so two taps make 110. Fees stop at 0, wages at 1 and years between 1 and
// 5. The amateur case shows that the wage line is closed, since two steps of 1 would otherwise
// leave 2.
TEST_F(MarketScreen, StepsOnTheLines) {
    struct Case {
        const char* what;
        bool free;   // a free agent: no fee
        int status;
        int line, askedFee, askedWage, key, taps;
        int fee, wage, years;   // after the taps
    } cases[] = {
        {"fee under 40 steps by 1", false, 0, 0, 39, 100, KEY_RIGHT, 1, 40, 100, 3},
        {"fee of 1000 steps by 50", false, 0, 0, 1000, 100, KEY_LEFT, 1, 950, 100, 3},
        {"fee never below 0", false, 0, 0, 39, 100, KEY_LEFT, 45, 0, 100, 3},
        {"no fee for a free agent", true, 0, 0, 0, 100, KEY_RIGHT, 2, 0, 100, 3},
        {"wage by a twentieth", false, 0, 1, 10, 100, KEY_RIGHT, 2, 10, 110, 3},
        {"wage at least 1", false, 0, 1, 10, 10, KEY_LEFT, 15, 10, 1, 3},
        {"no wage at an amateur club", false, 2, 1, 10, 0, KEY_RIGHT, 2, 10, 0, 3},
        {"years up to 5", false, 0, 2, 10, 100, KEY_RIGHT, 4, 10, 100, 5},
        {"years down to 1", false, 0, 2, 10, 100, KEY_LEFT, 4, 10, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_world.teams[clubs[0]].status = c.status;
        openMarket();
        negotiate(c.free ? 9000 : g_world.teams[clubs[1]].squad[4].id);
        // The opening terms depend on the player, so they are overwritten with the case's round
        // numbers before any step.
        g_nego.askedFee = g_nego.fee = c.free ? 0 : c.askedFee;
        g_nego.askedWage = g_nego.wage = c.askedWage;
        g_nego.years = 3;
        toLine(c.line);
        for (int i = 0; i < c.taps; ++i) tap(c.key);
        EXPECT_EQ(g_nego.fee, c.fee);
        EXPECT_EQ(g_nego.wage, c.wage);
        EXPECT_EQ(g_nego.years, c.years);
        // Without this the next pass would find the panel still open, and its Enter would act on
        // that panel instead of opening one on the selected row.
        forgetNegotiation();
    }
}

TEST_F(MarketScreen, SendingRefusedThenSigned) {
    openMarket();
    const int target = g_world.teams[clubs[1]].squad[4].id;
    negotiate(target);
    toLine(0);
    // A price of 100 loses 5 a tap and is at 0 after twenty; the taps left over change nothing.
    for (int i = 0; i < 30; ++i) tap(KEY_LEFT);   // a fee of 0: the club refuses
    toLine(NEGO_SEND);
    tap(KEY_ENTER);
    EXPECT_TRUE(g_nego.active) << "the panel stays for a new offer";
    EXPECT_FALSE(g_nego.message.empty());
    EXPECT_EQ(g_screen, SCR_MARKET);

    // A free agent: no fee, and the bonus is all the cash pays.
    forgetNegotiation();
    frame();
    const int64_t cash = g_career.manager.cash;
    negotiate(9003);
    EXPECT_EQ(negotiationLine(0, true, false), "Indemnité de transfert : aucune");
    // Multiplied before the division, so only the last fraction is dropped: three years at 24 make
    // 7. The product is taken in 64 bits, as the cash is.
    const int64_t bonus = (int64_t)g_nego.years * g_nego.wage / 10;
    toLine(NEGO_SEND);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_nego.active) << g_nego.message;
    EXPECT_EQ(g_toast, "Libre 3 signe au club !");
    EXPECT_EQ(cash - g_career.manager.cash, bonus);
    // A signed player is appended, so he is the last of the squad.
    EXPECT_EQ(g_world.teams[clubs[0]].squad.back().id, 9003);
    for (const MkRow& r : g_mkList) EXPECT_NE(r.playerId, 9003) << "the list built again without him";
}

TEST_F(MarketScreen, AnOfferOfTheShownPriceIsAccepted) {
    // Starters and substitutes of the three other clubs, each bought at the
    // price the list shows with a wage no player refuses, by a professional
    // club, the generator seeded differently for each.
    g_world.teams[clubs[0]].status = 0;
    // Identifiers are gathered before the first purchase, because each signing takes a player out
    // of his squad and shifts the indexes behind him.
    std::vector<int> targets;
    for (int c = 1; c <= 3; ++c)
        for (const Player& p : g_world.teams[clubs[c]].squad) targets.push_back(p.id);
    openMarket();
    uint64_t seed = 1;
    for (int id : targets) {
        SCOPED_TRACE(id);
        // Looked up anew for each player: the list is built again after a signing, and older rows
        // may carry outdated indexes.
        const MkRow row = rowOf(id);
        const int price = askingPrice(row.club, row.squadIndex);
        const Player& target = g_world.teams[row.club].squad[row.squadIndex];
        // The price shown in the list and the one the seller holds out for have to agree, or an
        // offer at the shown price could be refused.
        ASSERT_EQ(price, sellerAsk(target));
        g_rng = Rng(seed++);
        negotiate(id);
        EXPECT_EQ(g_nego.fee, price);
        EXPECT_EQ(negotiationLine(0, false, false), "Indemnité proposée : " + money(price) + "  (100 % du prix)");
        // Set before the bonus is worked out, as the bonus follows the wage offered and not the
        // wage asked.
        g_nego.wage = 2 * g_nego.askedWage;
        const int64_t cash = g_career.manager.cash;
        const int64_t bonus = (int64_t)g_nego.years * g_nego.wage / 10;
        toLine(NEGO_SEND);
        tap(KEY_ENTER);
        ASSERT_FALSE(g_nego.active) << g_nego.message;
        EXPECT_EQ(cash - g_career.manager.cash, price + bonus);
        EXPECT_EQ(g_world.teams[clubs[0]].squad.back().id, id);
    }
}

// The panel asks the wage a refusal over the wage names, the lowest the
// player takes: an offer one step under it is refused naming it, an offer of
// it goes through. Players rated above the club's reputation ask more than
// their demand.
TEST_F(MarketScreen, ThePanelAsksTheWageTheRefusalNames) {
    g_world.teams[clubs[0]].status = 0;
    Team& seller = g_world.teams[clubs[1]];
    // Above the margin of 5 that the loop requires, so the raised players ask more than their
    // plain demand.
    const int rating = teamReputation(clubs[0]) + 8;
    for (Player& p : seller.squad) p.pace = p.shooting = p.passing = p.tackling = p.stamina = (uint8_t)rating;
    openMarket();
    int above = 0;
    uint64_t seed = 7;
    // Loops over a copy, since each signing removes a player from the seller's squad and would
    // upset a loop over the squad itself.
    for (const Player& target : std::vector<Player>(seller.squad)) {
        SCOPED_TRACE(target.name.str());
        // The reputation is read again at each pass, as the user's squad grows with every signing;
        // whoever falls short of the margin is passed over.
        if (target.overall() < teamReputation(clubs[0]) + 5) continue;
        ++above;
        g_rng = Rng(seed++);
        negotiate(target.id);
        // Kept as text before the wage is lowered, to be compared with both the panel and the
        // refusal.
        const std::string asked = moneyUp(g_nego.askedWage);
        EXPECT_GT(g_nego.askedWage, wageDemand(target, clubs[0]));
        // Recording covers just this frame, so the text found is what the panel draws now.
        layoutStart();
        frame();
        bool shown = false;
        for (const LayoutText& t : layoutFrame().texts)
            shown |= t.text.starts_with("Salaire demandé par le joueur : " + asked + " / an");
        layoutStop();
        EXPECT_TRUE(shown) << asked;
        // Exactly one step under: 95 for 100 asked, 11 for 12. The fee stays at the price asked,
        // which leaves the wage as the ground for refusal.
        g_nego.wage = g_nego.askedWage - std::max(1, g_nego.askedWage / 20);
        toLine(NEGO_SEND);
        tap(KEY_ENTER);
        ASSERT_TRUE(g_nego.active);
        EXPECT_NE(g_nego.message.find("il demande " + asked + " par an"), std::string::npos) << g_nego.message;
        g_nego.wage = g_nego.askedWage;
        // The panel is still on the sending line after a refusal, so Enter alone sends again.
        tap(KEY_ENTER);
        EXPECT_FALSE(g_nego.active) << g_nego.message;
        g_screen = SCR_MARKET;
        openMarket();
    }
    // Guards against a run in which nearly all players were passed over and nothing was checked.
    EXPECT_GE(above, 3);
}

// "Abordables" keeps exactly the players whose fee and signing bonus, on the
// panel's opening terms, the budget check lets through.
TEST_F(MarketScreen, AffordableMeansTheBudgetCoversFeeAndBonus) {
    g_world.teams[clubs[0]].status = 0;
    openMarket();
    const int target = g_world.teams[clubs[1]].squad[4].id;
    const MkRow row = rowOf(target);
    // Opened only to read the opening terms, which the filter must use as well.
    openNegotiation(row);
    const int64_t cost = (int64_t)g_nego.fee + (int64_t)g_nego.years * g_nego.wage / 10;
    ASSERT_GT(cost, g_nego.fee) << "a bonus to pay";
    // Copied because forgetNegotiation clears g_nego.
    const Negotiation terms = g_nego;
    forgetNegotiation();
    g_mkAfford = true;
    // The two sides of the bound: one short of the cost hides the player, the exact cost shows
    // him. The lower amount comes first because the second attempt may sign him away. The list is
    // not built again, as the filter reads the cash at each call.
    for (const int64_t cash : {cost - 1, cost}) {
        SCOPED_TRACE(cash);
        g_career.manager.cash = cash;
        bool listed = false;
        for (int i : visibleMarketRows()) listed |= g_mkList[i].playerId == target;
        EXPECT_EQ(listed, cash >= cost);
        std::string err;
        // The same seed for both amounts, so that cash is the only difference between the two
        // attempts.
        g_rng = Rng(3);
        const int result = g_career.signPlayer(target, terms.fee, terms.wage, terms.years, err);
        // Only a budget refusal counts here; with enough cash, another answer from the player or
        // his club would not fail the test.
        EXPECT_EQ(result == -2 && err == "Budget insuffisant (indemnité + prime à la signature).", cash < cost) << err;
    }
}

TEST_F(MarketScreen, AmateurClubSendsNoWage) {
    g_world.teams[clubs[0]].status = 2;
    openMarket();
    const int64_t cash = g_career.manager.cash;
    negotiate(9003);
    // A wage of 0 makes the bonus 0 too, and a free agent costs no fee, hence the unchanged cash
    // below.
    EXPECT_EQ(g_nego.wage, 0);
    toLine(NEGO_SEND);
    tap(KEY_ENTER);
    ASSERT_FALSE(g_nego.active) << g_nego.message;
    EXPECT_EQ(cash, g_career.manager.cash) << "no fee, no bonus";
    EXPECT_EQ(g_world.teams[clubs[0]].squad.back().id, 9003);
    EXPECT_EQ(g_world.teams[clubs[0]].squad.back().wage, 0);
}

TEST_F(MarketScreen, BackClosesThePanelThenTheMarket) {
    openMarket();
    negotiate(9000);
    // Set directly, with a frame run on each tab, so the panel has to outlast frames that do not
    // show it.
    g_mkTab = 2;   // a tab change keeps the negotiation
    frame();
    g_mkTab = 0;
    frame();
    EXPECT_TRUE(g_nego.active);
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_nego.active);
    EXPECT_EQ(g_screen, SCR_MARKET);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);

    // Giving up on its line; a player gone closes it too.
    g_screen = SCR_MARKET;
    frame();
    negotiate(9000);
    toLine(NEGO_GIVE_UP);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_nego.active);
    negotiate(9000);
    // No key is pressed after this: the next frame must itself notice that the player is gone.
    g_world.teams[pool].squad.erase(g_world.teams[pool].squad.begin());
    frame();
    EXPECT_FALSE(g_nego.active);
}

TEST_F(MarketScreen, DisplayFilters) {
    openMarket();
    std::vector<int> prices;
    // Prices are taken once, by index in g_mkList; the loop changes only flags and cash and never
    // builds the list, so the indexes still match.
    for (const MkRow& r : g_mkList) prices.push_back(askingPrice(r.club, r.squadIndex));
    const int reputation = teamReputation(clubs[0]);
    struct Case {
        bool afford, real;
        int64_t cash;
    } cases[] = {{true, false, -1}, {true, false, 0}, {true, false, 300}, {false, true, 100},
                 {false, true, 0}, {true, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.afford << c.real << " cash " << c.cash);
        g_mkAfford = c.afford;
        g_mkReal = c.real;
        g_career.manager.cash = c.cash;
        // A debt counts as no cash for the realistic bound, which then admits prices up to 5.
        const int64_t room = std::max<int64_t>(c.cash, 0);
        std::vector<int> expected;
        for (int i = 0; i < (int)g_mkList.size(); ++i) {
            const Player& p = *mkRowPlayer(g_mkList[i]);
            // Affordable means fee plus signing bonus, on the years and wage the panel would open
            // with.
            if (c.afford && c.cash < prices[i] + signingBonus(openingYears(p.age), askedWage(p, g_mkList[i].club, clubs[0]), false))
                continue;
            // Realistic means at most 20 above the club's reputation and a price of at most one
            // and a half times the cash plus 5: 155 for a cash of 100.
            if (c.real && (mkRowPlayer(g_mkList[i])->overall() > reputation + 20 || prices[i] > room + room / 2 + 5))
                continue;
            expected.push_back(i);
        }
        EXPECT_EQ(visibleMarketRows(), expected);
    }
    g_mkAfford = true;
    g_career.manager.cash = -1;
    EXPECT_TRUE(visibleMarketRows().empty()) << "a negative cash hides even the free agents";

    // A stale row is skipped.
    g_mkAfford = g_mkReal = false;
    const size_t all = visibleMarketRows().size();
    g_world.teams[g_mkList[0].club].squad[g_mkList[0].squadIndex].id = 77777;
    const std::vector<int> rows = visibleMarketRows();
    EXPECT_EQ(rows.size(), all - 1);
    // Row 0 is the one made stale, so the first visible row has to be a later one.
    EXPECT_NE(rows.front(), 0);
}

// The bound is 100 + 50 + 5 = 155, and it is inclusive.
TEST_F(MarketScreen, RealisticBoundAtACashOf100) {
    // Two young players behind a squad rated 62, asking 155 and 156: the
    // first stays, the second goes.
    Team& seller = g_world.teams[clubs[2]];
    for (Player& p : seller.squad) p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = 62;
    // More players of the same level put the two targets far down the squad; the assertion after
    // they join checks that their place does not move the price.
    for (int k = 0; k < 9; ++k) seller.squad.push_back(ratedPlayer(31000 + k, 1 + k % 3, 62));
    for (int price : {155, 156}) {
        Player found;
        // Tries ratings and potentials until one pair gives exactly the wanted price. An
        // identifier of 0 means nothing found yet, and both loops stop at the first match.
        for (int rating = 40; rating <= 70 && found.id == 0; ++rating)
            for (int potential = rating; potential <= 99 && found.id == 0; ++potential) {
                Player p = ratedPlayer(30000 + price, 2, rating);
                p.age = 18;
                p.potential = (uint8_t)potential;
                if (sellerAsk(p) == price) found = p;
            }
        ASSERT_NE(found.id, 0) << "no young player asks " << price;
        found.name = "Cible " + std::to_string(price);
        seller.squad.push_back(found);
        ASSERT_EQ(askingPrice(clubs[2], (int)seller.squad.size() - 1), price);
    }
    g_world.teams[clubs[0]].strength = 99;   // the reputation no bound here
    buildMarket();
    g_mkReal = true;
    g_career.manager.cash = 100;
    std::vector<int> shown;
    for (int i : visibleMarketRows()) shown.push_back(g_mkList[i].playerId);
    // The identifiers are 30000 plus the price.
    EXPECT_NE(std::find(shown.begin(), shown.end(), 30155), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 30156), shown.end());
}

TEST_F(MarketScreen, SortedByThePriceAndTheWageShown) {
    struct Case {
        int sort;
        const char* what;
    } cases[] = {{2, "price"}, {3, "wage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_mkSort = c.sort;
        openMarket();
        ASSERT_GT(g_mkList.size(), 10u);
        std::vector<int> shown;
        for (const MkRow& r : g_mkList) {
            const Player& p = *mkRowPlayer(r);
            shown.push_back(c.sort == 2 ? askingPrice(r.club, r.squadIndex) : wageDemand(p, clubs[0]));
        }
        // Equal neighbours are accepted, as many players can share a price.
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "lowest first, as the column reads";
        // In the wage case the value is compared with itself, so this checks the price sort alone.
        EXPECT_EQ(shown.front(), c.sort == 2 ? 0 : shown.front()) << "the free agents cost nothing";
    }
    g_mkSort = 0;
}

TEST_F(MarketScreen, TheRowsAreCutAfterTheFilters) {
    // 650 players rated 60 that the club cannot afford, and five rated 45 it
    // can: sorted by rating, the affordable ones still come, as the cut
    // counts only the rows that pass.
    Team& seller = g_world.teams[clubs[3]];
    for (int k = 0; k < 650; ++k) seller.squad.push_back(ratedPlayer(40000 + k, 1 + k % 3, 60));
    for (int k = 0; k < 5; ++k) seller.squad.push_back(ratedPlayer(41000 + k, 1 + k % 3, 45));
    // Free agents cost no fee and would otherwise join the five affordable players.
    g_world.teams[pool].squad.clear();
    const int cheap = sellerAsk(seller.squad.back());
    const int dear = sellerAsk(seller.squad[11]);
    ASSERT_LT(cheap, dear);
    g_career.manager.cash = cheap;
    g_mkAfford = false;
    // The filter is off, so the 600 rows go to the best rated and the five cheap players fall
    // behind the cut.
    openMarket();
    EXPECT_EQ(g_mkList.size(), (size_t)MARKET_MAX_ROWS);
    for (const MkRow& r : g_mkList) EXPECT_LT(r.playerId, 41000) << "the best 600 are all too dear";

    // The filter's button builds the list again.
    clickAt(360, 70);   // "Tous les prix"
    ASSERT_TRUE(g_mkAfford);
    std::vector<int> ids;
    for (const MkRow& r : g_mkList) ids.push_back(r.playerId);
    // The order of the rows is not at stake here, only who is listed.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{41000, 41001, 41002, 41003, 41004}));
    EXPECT_EQ(visibleMarketRows().size(), 5u);

    // Back on the buy tab from another one, the list is filtered again with
    // the cash of now.
    clickAt(320, 52);   // "Transferts récents"
    ASSERT_EQ(g_mkTab, 2);
    // Changed while another tab is shown; the list still holds the five rows until the return to
    // the buy tab builds it again.
    g_career.manager.cash = dear;
    clickAt(72, 52);    // "Acheter"
    ASSERT_EQ(g_mkTab, 0);
    EXPECT_EQ(g_mkList.size(), (size_t)MARKET_MAX_ROWS);
}

TEST_F(MarketScreen, RealisticTargetsKeepWithinTheWageCap) {
    // A French club under the financial control: a player whose lowest
    // acceptable wage would take the wage bill over the cap is no realistic
    // target, as no negotiation could sign him.
    ASSERT_TRUE(g_career.hasDncg());
    g_world.teams[clubs[0]].status = 0;   // professional: it pays wages
    g_mkReal = true;
    openMarket();
    ASSERT_FALSE(g_mkList.empty());
    std::vector<int> wages;
    // Gathered before the cap is set, to learn which wages the unrestricted list contains.
    for (const MkRow& r : g_mkList) wages.push_back(lowestWageTaken(*mkRowPlayer(r), r.club, clubs[0]));
    std::vector<int> sorted = wages;
    std::sort(sorted.begin(), sorted.end());
    // The middle of the sorted wages: of 10, 20, 30 and 40 it takes 30, and three of them fit.
    const int room = sorted[sorted.size() / 2];   // about half of them fit
    // The cap is the present wage bill plus that room, so a wage equal to the room still passes.
    g_career.manager.dncgWageCap = g_career.wageBill(clubs[0]) + room;
    buildMarket();
    ASSERT_FALSE(g_mkList.empty());
    for (const MkRow& r : g_mkList) EXPECT_LE(lowestWageTaken(*mkRowPlayer(r), r.club, clubs[0]), room);
    EXPECT_LT(g_mkList.size(), wages.size());

    // The first of them, offered the price shown and that wage, signs.
    const MkRow first = g_mkList.front();
    // Refers into the seller's squad, which the signing changes, so it serves only for the
    // arguments below.
    const Player& target = *mkRowPlayer(first);
    std::string err;
    EXPECT_EQ(g_career.signPlayer(target.id, askingPrice(first.club, first.squadIndex),
                                  lowestWageTaken(target, first.club, clubs[0]), 1, err),
              1)
        << err;

    // An amateur club pays no wage: no cap to keep.
    g_career.manager.dncgWageCap = 1;
    // With a cap of 1 a professional club would have no room for wages, so a list that is not
    // empty shows the cap was left aside.
    g_world.teams[clubs[0]].status = 2;
    buildMarket();
    EXPECT_FALSE(g_mkList.empty());
}

TEST_F(MarketScreen, LoanButtonAndPlayerCard) {
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    openMarket();
    negotiate(g_world.teams[clubs[1]].squad[4].id);
    // Opening the panel moved the cursor to a club's player; once the panel is dropped, the list
    // is drawn with him selected and offers the loan.
    forgetNegotiation();
    // Starts the record afresh before each frame checked, so a text drawn earlier cannot answer
    // for this one.
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("Demander un prêt (salaire partagé)"));
    g_mkFree = true;
    // He is rated 55, so the list shows a margin of 70 - 55 = +15.
    g_world.teams[pool].squad[1].potential = 70;   // shown by a recruiter of level 3
    StaffMember scout;
    scout.role = STAFF_SCOUT;
    scout.level = 3;
    g_career.manager.staff = {scout};
    // The free agents' filter works while the list is built, and the build also puts the cursor
    // back on the first row, now a free agent.
    buildMarket();
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("libre"));
    EXPECT_TRUE(drawn_texts::drawn("+15"));
    save("market_free_agents");
    EXPECT_FALSE(drawn_texts::drawn("Demander un prêt (salaire partagé)")) << "no loan of a free agent";

    tap(KEY_F);
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_plTeam, pool);
    // The card keeps the screen to return to, so leaving it leads back to the market.
    EXPECT_EQ(g_plBack, SCR_MARKET);
    EXPECT_EQ(g_rolePlayerTab, 1);
}

// Without a user club the build leaves an empty list, and the market's own frame has to give way
// to the hub.
TEST_F(MarketScreen, NoUserClubBackToTheHub) {
    g_career.userTeam = -1;
    buildMarket();
    EXPECT_TRUE(g_mkList.empty());
    g_screen = SCR_MARKET;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(MarketScreen, ANewCareerClosesTheNegotiation) {
    openMarket();
    negotiate(9000);
    // The reset must clear the panel by itself, without a key or a frame, or terms from the old
    // career would be carried into the new one.
    resetHub();
    EXPECT_FALSE(g_nego.active);
    EXPECT_EQ(g_nego.askedFee, 0);
}

}  // namespace
