// Signing players: the negotiated signing, its league-mode form and the plain
// purchase; every refusal leaves everything as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "club/contracts.h"
#include "club/market.h"
#include "club/money.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/club/market_fixture.h"
#include "world/economy.h"
#include "world/text.h"

namespace {

const char* const SEPARATION =
    "Séparation stricte : une joueuse évolue uniquement dans un club féminin (et inversement).";

// The fee a seller asks: the value plus a tenth, cut to a whole number and at least 1. A value of
// 272 gives 299.2, so 299.
int askOf(const Player& p) { return std::max(1, (int)(p.value() * 1.1)); }

// The amount of a money text at the start of `text`, in k EUR: "462 k EUR",
// "1,5 M EUR" or "2 M EUR".
int thousandsOf(const std::string& text) {
    // The form with a comma is tried first: "1,5 M EUR" gives 1000 + 5 x 100 = 1500. On "462 k
    // EUR" that scan stops at the missing comma and the second one reads the number again. The sum
    // relies on a single digit after the comma.
    int whole = 0, tenth = 0;
    char unit = 0;
    if (std::sscanf(text.c_str(), "%d,%d %c", &whole, &tenth, &unit) == 3 && unit == 'M') return whole * 1000 + tenth * 100;
    if (std::sscanf(text.c_str(), "%d %c", &whole, &unit) == 2) return unit == 'M' ? whole * 1000 : whole;
    // Marks the test as failed without stopping it, so the caller carries on with 0.
    ADD_FAILURE() << "no amount in " << text;
    return 0;
}

// The lowest wage of the negotiation's steps (a twentieth of the demand, from
// the demand) that the player takes from the club: at least 0.9 + 0.6 x of
// his demand, 1.8 when x is above 0.9, x = (overall - reputation) / 25.
int firstWageTaken(const Player& p, int club) {
    // With a demand of 200 the step is 10. For a player of 70 at a club of reputation 60, x is 0.4
    // and he wants 0.9 + 0.24 = 1.14 times the demand, or 228. The steps from 0 upwards first
    // reach that at 230.
    const int demand = wageDemand(p, club);
    const int step = std::max(1, demand / 20);
    const double x = (p.overall() - teamReputation(club)) / 25.0;
    // The share jumps at the limit: x = 0.9 still gives 1.44, anything above it 1.8. A player
    // below the club's reputation counts as x = 0, so he accepts a tenth less than his demand.
    const double wanted = x > 0.9 ? 1.8 : 0.9 + 0.6 * std::max(0.0, x);
    // Starting twenty steps below the demand keeps the demand itself on the grid. The start can be
    // zero or negative when the demand is small, which is why the loop also skips values under 1.
    int first = demand - 20 * step;
    while (first < 1 || (double)first / demand < wanted) first += step;
    return first;
}

// The October of a club of the French top division: the joker may be used.
void octoberInTopDivision(int club) {
    Pyramid fra = makePyramid("FRA", 10);
    addPool(fra, 0, 0, {{club}});
    g_career.pyramids = {fra};
    g_career.season.date = 10.0;
}

}  // namespace

TEST(Signing, EachCheckRefusesWithItsTextAndChangesNothing) {
    struct Case {
        const char* what;
        // What signPlayer() returns: 1 signed, 0 refused by the selling club, -1 refused by the
        // player, -2 stopped by one of the other checks.
        int result;
        // Prepares the world and returns the id to sign; may change the fee,
        // wage and years offered and the text expected (a text ending in '*'
        // is the start of the one expected).
        std::function<int32_t(MarketWorld&, int&, int&, int&, std::string&)> setup;
    };
    auto sellersPlayer = [](MarketWorld& w) { return w.newPlayer(w.seller, 2, 60); };
    // Each row spoils one condition of an offer that would otherwise go through, so the text shows
    // which check answered.
    const Case cases[] = {
        {"window", -2,
         [&](MarketWorld& w, int&, int&, int&, std::string& text) {
             g_career.season.date = 10.0;
             text = "Le mercato est fermé.";
             return sellersPlayer(w);
         }},
        {"not found", -2,
         [](MarketWorld&, int&, int&, int&, std::string& text) {
             text = "Joueur introuvable.";
             return 999999;
         }},
        {"already here", -2,
         [](MarketWorld& w, int&, int&, int&, std::string& text) {
             text = "Ce joueur est déjà au club.";
             return g_world.teams[w.user].squad[3].id;
         }},
        {"99 players", -2,
         [&](MarketWorld& w, int&, int&, int&, std::string& text) {
             // Fills the squad up to the limit, so the offer would bring in a hundredth player.
             w.fill(w.user, 99, 50);
             text = "Effectif complet (99 numéros de maillot).";
             return sellersPlayer(w);
         }},
        {"separation", -2,
         [&](MarketWorld& w, int&, int&, int&, std::string& text) {
             const int32_t id = sellersPlayer(w);
             w.find(id)->female = true;
             text = SEPARATION;
             return id;
         }},
        {"surveillance", -2,
         [&](MarketWorld& w, int&, int&, int&, std::string& text) {
             g_career.manager.dncgWarnings = 1;
             text = "DNCG : le club est sous surveillance, seuls les joueurs libres peuvent être recrutés.";
             return sellersPlayer(w);
         }},
        {"budget", -2,
         [&](MarketWorld& w, int& fee, int& wage, int& years, std::string& text) {
             // The total needed is 40 + 30 = 70, one more than the cash.
             g_career.manager.cash = 69;   // fee 40 + bonus 3 x 100 / 10
             fee = 40, wage = 100, years = 3;
             text = "Budget insuffisant (indemnité + prime à la signature).";
             return sellersPlayer(w);
         }},
        {"wage cap", -2,
         [&](MarketWorld& w, int&, int& wage, int&, std::string& text) {
             // The cap leaves room for 100 more and the wage offered is 101, so the contract goes
             // over it by one unit.
             g_career.manager.dncgWageCap = g_career.wageBill(w.user) + 100;
             wage = 101;
             text = "DNCG : masse salariale encadrée (" + money(g_career.manager.dncgWageCap) +
                    " / an), ce contrat la ferait dépasser.";
             return sellersPlayer(w);
         }},
        {"seller", 0,
         [&](MarketWorld& w, int& fee, int&, int&, std::string& text) {
             const int32_t id = sellersPlayer(w);
             // 84 % lies just under the 85 % of the ask below which the seller refuses. The fee he
             // names instead is drawn at random, so only the start of the text is given.
             fee = askOf(*w.find(id)) * 84 / 100;
             text = "Club Vendeur refuse l'offre et demande *";
             return id;
         }},
        {"player", -1,
         [&](MarketWorld& w, int&, int& wage, int&, std::string& text) {
             const int32_t id = sellersPlayer(w);
             wage = 1;
             // The refusal names the wage he would have taken, worked out here by the same steps.
             text = w.find(id)->name + " refuse : il demande " + moneyUp(firstWageTaken(*w.find(id), w.user)) +
                    " par an (réputation du club : 60).";
             return id;
         }},
        {"negative fee", -2,
         [&](MarketWorld& w, int& fee, int&, int&, std::string& text) {
             fee = -1;
             text = "Montant invalide.";
             return sellersPlayer(w);
         }},
        {"negative wage", -2,
         [&](MarketWorld& w, int&, int& wage, int&, std::string& text) {
             wage = -5;
             text = "Montant invalide.";
             return sellersPlayer(w);
         }},
        {"lent out", -2,
         [&](MarketWorld& w, int&, int&, int&, std::string& text) {
             const int32_t id = sellersPlayer(w);
             // The user's club is the lender and the seller the borrower: the player is in the
             // seller's squad but already belongs to the user's club.
             g_career.loans.push_back(Loan{id, w.user, w.seller, 2026, 50, 0});
             text = "Joueur prêté : il appartient au Club Utilisateur.";
             return id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        // A generous default offer: a seller's player of 60 costs about 299, and the bonus is 2000
        // x 3 / 10 = 600. A row that leaves these alone is therefore not refused over money, by
        // the seller or by the player.
        int fee = 10000, wage = 2000, years = 3;
        std::string text;
        const int32_t id = c.setup(w, fee, wage, years, text);
        // The snapshot comes after the setup, so the row's own preparations do not count as
        // changes made by the refusal.
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_EQ(g_career.signPlayer(id, fee, wage, years, err), c.result);
        if (text.back() == '*')
            EXPECT_TRUE(err.starts_with(text.substr(0, text.size() - 1))) << err;
        else
            EXPECT_EQ(err, text);
        EXPECT_TRUE(MarketState::now() == before);
    }
}

TEST(Signing, TheSellerAsksValueTimesOnePointOneAndCountersWithinItsRange) {
    int lowest = 1 << 30, highest = 0, ask = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RngGuard rng;
        // The generator is seeded before the world is built, so each pass can be repeated exactly
        // while the seeds together spread the counter-offers over their range.
        g_rng = Rng(seed);
        MarketWorld w;
        const int32_t id = w.newPlayer(w.seller, 2, 60);
        ask = askOf(*w.find(id));
        // Fixes the ask at 299, so the limits at the end have known values: the lowest counter
        // must fall between 284 and 290, the highest between 322.92 and 328.9.
        ASSERT_EQ(ask, 299);   // value 272
        std::string err;
        ASSERT_EQ(g_career.signPlayer(id, ask * 84 / 100, 2000, 2, err), 0);
        int counter = 0;
        ASSERT_EQ(std::sscanf(err.c_str(), "Club Vendeur refuse l'offre et demande %d k EUR.", &counter), 1) << err;
        lowest = std::min(lowest, counter);
        highest = std::max(highest, counter);
        // The full ask is accepted even when the club has just named a higher fee.
        EXPECT_EQ(g_career.signPlayer(id, ask, 2000, 2, err), 1) << err;
    }
    EXPECT_GE(lowest, (int)(ask * 0.95));
    EXPECT_LE(lowest, ask * 0.97);    // the range is used down to its bottom...
    EXPECT_LT(highest, ask * 1.10);
    EXPECT_GE(highest, ask * 1.08);   // ...and up to its top
}

TEST(Signing, AFeeTheClubNamedIsTakenUntilTheWindowCloses) {
    // Whatever the draws, the fee the club named when it refused is accepted
    // when offered next, even below the ask.
    int belowAsk = 0;
    // Many seeds are needed because a counter may fall on either side of the ask, and those below
    // it are the ones that test the promise.
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        RngGuard rng;
        g_rng = Rng(seed);
        MarketWorld w;
        const int32_t id = w.newPlayer(w.seller, 2, 60);
        const int ask = askOf(*w.find(id));
        std::string err;
        ASSERT_EQ(g_career.signPlayer(id, ask * 84 / 100, 2000, 2, err), 0);
        int counter = 0;
        ASSERT_EQ(std::sscanf(err.c_str(), "Club Vendeur refuse l'offre et demande %d k EUR.", &counter), 1) << err;
        // Adds 1 when the counter is under the ask. The total is checked at the end so that the
        // test cannot pass without having met such cases.
        belowAsk += counter < ask;
        const int result = g_career.signPlayer(id, counter, 2000, 2, err);
        EXPECT_EQ(result, 1) << "seed " << seed << ": " << err;
    }
    EXPECT_GT(belowAsk, 20) << "counters below the ask were tried";
}

// The fees are written straight into the career instead of being obtained by a refusal, so the
// period, the club and the player can be varied one at a time.
TEST(Signing, ANamedFeeHoldsOnlyInItsMarketPeriod) {
    struct Case {
        const char* what;
        int periodShift;   // of the named fee from the current period
        bool finished;     // the season over: the end-of-season window
        int result;
    } cases[] = {
        {"named this window", 0, false, 1},
        {"named in the window before", -1, false, 0},
        {"named in August, offered after the season", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        const int32_t id = w.newPlayer(w.seller, 2, 60);
        // The period is taken before the season is marked as finished. In the last row the fee
        // therefore carries the August period while the offer is made in the end-of-season window.
        g_career.namedFees = {NamedFee{id, w.seller, 5, marketPeriod(g_career) + c.periodShift}};
        g_career.season.finished = c.finished;
        std::string err;
        EXPECT_EQ(g_career.signPlayer(id, 5, 2000, 2, err), c.result) << err;   // 5 k EUR: far below 85 % of the ask
    }
    // Another club's named fee, or another player's, is no answer for this one.
    MarketWorld w;
    const int other = w.club("Club Autre", "FRA", 60, 20);
    const int32_t id = w.newPlayer(w.seller, 2, 60);
    // Two near misses: the right player with another club, and the right club with another player.
    // Both fees equal the offer, so a match on one field alone would let it through.
    g_career.namedFees = {NamedFee{id, other, 5, marketPeriod(g_career)},
                          NamedFee{id + 1, w.seller, 5, marketPeriod(g_career)}};
    std::string err;
    EXPECT_EQ(g_career.signPlayer(id, 5, 2000, 2, err), 0) << err;
}

TEST(Signing, FreeAgentsAndTheClubsOwnSidesAreNeverRefusedBySellers) {
    MarketWorld w;
    const int32_t free = w.newPlayer(w.pool, 1, 58);
    std::string err;
    // The bonus is a tenth of the wage for each year: 200 x 2 / 10 = 40.
    ASSERT_EQ(g_career.signPlayer(free, 0, 200, 2, err), 1) << err;
    EXPECT_TRUE(hasNews("Mercato : " + w.find(free)->name +
                        " rejoint Club Utilisateur (joueur libre, contrat de 2 ans, 200 k EUR / an, prime à la "
                        "signature 40 k EUR)."));
    // A player of the reserve side asks no fee and takes any wage, whatever his level.
    const int b = w.reserve();
    const int32_t own = w.newPlayer(b, 3, 90);
    // A level of 90 with a wage of 1 would be refused anywhere else. The bonus, 1 x 1 / 10, comes
    // to 0 and the news leaves it out.
    ASSERT_EQ(g_career.signPlayer(own, 0, 1, 1, err), 1) << err;
    EXPECT_EQ(w.teamOf(own), w.user);
    EXPECT_TRUE(hasNews("Mercato : " + w.find(own)->name +
                        " rejoint Club Utilisateur (Club Utilisateur B, libre, contrat de 1 an, 1 k EUR / an)."));
}

TEST(Signing, AnAmateurClubOffersLicencesAndWeighsOnlyTheLevel) {
    struct Case { int overall, kind; bool fromSide; int result; const char* ends; };
    // The rows come in pairs around two limits. A professional refuses a licence from 56 upwards
    // unless he comes from the club's own side. A player of kind 1 refuses when he is 5 or more
    // above the club's reputation.
    const Case cases[] = {
        {56, 0, false, -1, " (joueur professionnel) refuse une licence amateur."},
        {55, 0, false, 1, ""},
        {56, 0, true, 1, ""},                      // from the club's reserve side
        {65, 1, false, -1, " par an (réputation du club : 60)."},   // overall - reputation 5
        {64, 1, false, 1, ""},                     // 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overall);
        MarketWorld w;
        // Makes the user's club an amateur one, which turns whatever contract is offered into a
        // licence.
        g_world.teams[w.user].status = 2;
        const int from = c.fromSide ? w.reserve() : w.seller;
        const int32_t id = w.newPlayer(from, 2, c.overall);
        w.find(id)->contractKind = (uint8_t)c.kind;
        const int64_t cash = g_career.manager.cash;
        // Sellers get their full ask and the reserve side nothing, so a refusal can come from the
        // player alone.
        const int fee = c.fromSide ? 0 : askOf(*w.find(id));
        std::string err;
        ASSERT_EQ(g_career.signPlayer(id, fee, 500, 3, err), c.result) << err;
        if (c.result < 0) {
            EXPECT_TRUE(err.ends_with(c.ends)) << err;
            continue;
        }
        // Looked up again after the signing, because the player has moved to another squad.
        const Player& p = *w.find(id);
        EXPECT_EQ(p.contractKind, 2);
        EXPECT_EQ(p.wage, 0);
        EXPECT_EQ(playerWage(p), 0);
        // The 500 offered over three years would have cost a bonus of 150; a licence has no wage,
        // so the fee is all that is paid.
        EXPECT_EQ(g_career.manager.cash, cash - fee);   // no bonus
        EXPECT_EQ(g_career.manager.seasonSpending, 0);
    }
}

TEST(Signing, APlayerFarAboveTheClubWantsNearlyTwiceHisDemand) {
    MarketWorld w;
    const int32_t id = w.newPlayer(w.seller, 3, 85);   // x = (85 - 60) / 25 = 1.0
    const Player& p = *w.find(id);
    const int demand = wageDemand(p, w.user);
    // 1.8 times the demand, rounded up in whole numbers: a demand of 101 needs 181.8, and (1818 +
    // 9) / 10 gives 182. One unit less must be refused.
    const int needed = (18 * demand + 9) / 10;
    const int ask = askOf(p);
    std::string err;
    EXPECT_EQ(g_career.signPlayer(id, ask, needed - 1, 1, err), -1);
    EXPECT_TRUE(err.starts_with(p.name + " refuse : il demande ")) << err;
    EXPECT_EQ(g_career.signPlayer(id, ask, needed, 1, err), 1) << err;
}

TEST(Signing, TheWageARefusalNamesIsTakenWhenOffered) {
    // The club's reputation is 60; the wage offered is half the demand. The
    // wage named is the first of the negotiation's steps from the demand
    // (a twentieth of it) that the player takes, shown rounded up.
    const int overalls[] = {55, 60, 70, 75, 82, 85};   // x up to 0, 0.4 (114 %), 0.6, 0.88, 1.0 (180 %)
    for (int overall : overalls) {
        SCOPED_TRACE(overall);
        MarketWorld w;
        const int32_t id = w.newPlayer(w.seller, 3, overall);
        const Player& p = *w.find(id);
        // A copy, because the reference to the player is no longer reliable once he has changed
        // squad.
        const std::string name = p.name;
        const int demand = wageDemand(p, w.user);
        const int step = std::max(1, demand / 20);
        const int first = firstWageTaken(p, w.user);
        const int ask = askOf(p);
        std::string err;
        ASSERT_EQ(g_career.signPlayer(id, ask, demand / 2, 3, err), -1);
        EXPECT_EQ(err, name + " refuse : il demande " + moneyUp(first) + " par an (réputation du club : 60).");
        // Refused one step lower, so the wage named is really the first one he takes. The text of
        // this refusal is the one read below.
        EXPECT_EQ(g_career.signPlayer(id, ask, first - step, 3, err), -1) << "the step below is refused";
        // The amount starts right after "demande ", which is 8 characters long. Amounts in M EUR
        // show only tenths, so the figure read back can be above the exact step but not below it.
        const int named = thousandsOf(err.substr(err.find("demande ") + 8));
        EXPECT_GE(named, first);
        EXPECT_EQ(g_career.signPlayer(id, ask, named, 3, err), 1) << err;
    }
}

// The bonus uses the seven years offered, 120 x 7 / 10 = 84, although the contract itself is cut
// to five.
TEST(Signing, TheBonusCountsTheYearsOfferedAndTheContractKeepsFive) {
    MarketWorld w;
    const int32_t id = w.newPlayer(w.seller, 2, 50);
    Player& p = *w.find(id);
    p.morale = 60;
    p.contractKind = 1;
    // Fee and squad size are taken before the signing, which moves the player and alters both
    // squads.
    const int fee = askOf(p);   // 39
    const int sellerSize = w.size(w.seller);
    std::string err;
    ASSERT_EQ(g_career.signPlayer(id, fee, 120, 7, err), 1) << err;
    EXPECT_EQ(err, "Joueur " + std::to_string(id) + " signe au club !");
    const Player& signed_ = *w.find(id);
    EXPECT_EQ(w.teamOf(id), w.user);
    EXPECT_EQ(signed_.contractYears, 5);
    EXPECT_EQ(signed_.wage, 120);
    EXPECT_EQ(signed_.contractKind, 0);
    EXPECT_EQ(signed_.morale, 70);
    EXPECT_EQ(w.size(w.seller), sellerSize - 1);   // 19: no youth refill
    const ManagerState& m = g_career.manager;
    EXPECT_EQ(m.cash, 100000 - fee - 84);
    // The two accounts are kept apart: the fee goes into the transfer balance as a negative
    // amount, the bonus into the season's spending. The cash pays for both.
    EXPECT_EQ(m.seasonTransferBalance, -fee);
    EXPECT_EQ(m.seasonSpending, 84);
    ASSERT_EQ(m.transfers.size(), 1u);
    EXPECT_EQ(m.transfers[0].fromClub, w.seller);
    EXPECT_EQ(m.transfers[0].toClub, w.user);
    EXPECT_EQ(m.transfers[0].fee, fee);
    EXPECT_EQ(g_career.season.news.back(),
              "Mercato : Joueur " + std::to_string(id) + " rejoint Club Utilisateur (Club Vendeur, " + money(fee) +
                  ", contrat de 5 ans, 120 k EUR / an, prime à la signature 84 k EUR).");
}

TEST(Signing, TheJokerAllowsOneSigningOutsideTheWindow) {
    MarketWorld w;
    octoberInTopDivision(w.user);
    // Free agents, so neither a seller nor a fee plays a part and the closed window is the only
    // obstacle.
    const int32_t first = w.newPlayer(w.pool, 1, 50);
    const int32_t second = w.newPlayer(w.pool, 1, 50);
    std::string err;
    ASSERT_EQ(g_career.signPlayer(first, 0, 100, 2, err), 1) << err;
    EXPECT_EQ(err, w.find(first)->name + " signe au club ! (joueur joker)");
    // The joker has a news line of its own, which comes after any other the signing adds.
    EXPECT_EQ(g_career.season.news.back(), "Joueur joker : " + w.find(first)->name + " signe hors mercato.");
    EXPECT_EQ(g_career.manager.jokerUsed, 1);
    const MarketState before = MarketState::now();
    EXPECT_EQ(g_career.signPlayer(second, 0, 100, 2, err), -2);
    EXPECT_EQ(err, "Le mercato est fermé.");
    EXPECT_TRUE(MarketState::now() == before);
    // The purchase spends it the same way.
    g_career.manager.jokerUsed = 0;
    ASSERT_TRUE(g_career.buyPlayer(second, 0, err)) << err;
    EXPECT_EQ(g_career.manager.jokerUsed, 1);
}

TEST(Signing, LeagueModeMovesNoMoneyAndRefusesOnlyFarAboveTheClub) {
    MarketWorld w;
    g_career.opts[OPT_PLAY_ONLY] = 1;
    // At strength 50 the seller's player of 70 is 20 above the club and refuses, while the one of
    // 66, at 16 above, accepts. Free agents and the reserve side are not held to that limit.
    g_world.teams[w.user].strength = 50;
    const int b = w.reserve();
    struct Case { int from, overall, result; };
    const Case cases[] = {
        {w.seller, 70, -1}, {w.seller, 66, 1}, {w.pool, 70, 1}, {b, 70, 1},
    };
    for (const Case& c : cases) {
        const int32_t id = w.newPlayer(c.from, 2, c.overall);
        w.find(id)->wage = 77;
        w.find(id)->morale = 95;
        const MarketState before = MarketState::now();
        std::string err;
        // Fee, wage and years are given odd values to show what is ignored: the contract becomes
        // three years and the old wage of 77 stays. The fee of 500 is still written in the
        // transfer log.
        ASSERT_EQ(g_career.signPlayer(id, 500, 9999, 1, err), c.result) << c.overall;
        const std::string name = w.find(id)->name;
        if (c.result < 0) {
            EXPECT_EQ(err, name + " refuse de rejoindre un club de ce niveau.");
            EXPECT_TRUE(MarketState::now() == before);
            continue;
        }
        const Player& p = *w.find(id);
        EXPECT_EQ(w.teamOf(id), w.user);
        EXPECT_EQ(p.contractYears, 3);
        EXPECT_EQ(p.wage, 77);
        // The gain of 10 in morale stops at 100.
        EXPECT_EQ(p.morale, 100);
        EXPECT_EQ(g_career.season.news.back(),
                  "Mercato : " + name + " rejoint Club Utilisateur (" + g_world.teams[c.from].name + ").");
        EXPECT_EQ(g_career.manager.transfers.back().fee, 500);
    }
    // All the rows share one world, so these totals cover the three signings together.
    EXPECT_EQ(g_career.manager.cash, 100000);
    EXPECT_EQ(g_career.manager.seasonTransferBalance, 0);
    EXPECT_EQ(g_career.manager.seasonSpending, 0);
}

TEST(Signing, APurchaseKeepsTheContractAndChecksTheClubLevel) {
    MarketWorld w;
    const int32_t id = w.newPlayer(w.seller, 1, 58);
    Player& p = *w.find(id);
    // Values that signing would replace: a purchase takes over the wage and the years left and
    // changes just the contract kind to 0.
    p.wage = 321;
    p.contractYears = 2;
    p.contractKind = 1;
    std::string err = "avant";
    ASSERT_TRUE(g_career.buyPlayer(id, 250, err));
    // A successful purchase leaves the caller's text alone; a refusal writes to it.
    EXPECT_EQ(err, "avant");
    const Player& bought = *w.find(id);
    EXPECT_EQ(bought.wage, 321);
    EXPECT_EQ(bought.contractYears, 2);
    EXPECT_EQ(bought.contractKind, 0);
    EXPECT_EQ(g_career.manager.cash, 100000 - 250);
    EXPECT_EQ(g_career.manager.seasonTransferBalance, -250);
    EXPECT_EQ(g_career.season.news.back(), "Mercato : " + bought.name + " rejoint Club Utilisateur (Club Vendeur, 250 k EUR).");

    struct Case { const char* what; std::string text; std::function<int32_t(MarketWorld&, int&)> setup; };
    const Case cases[] = {
        {"negative", "Montant invalide.", [](MarketWorld& w, int& fee) { fee = -1; return w.newPlayer(w.seller, 1, 50); }},
        {"window", "Le mercato est fermé.",
         [](MarketWorld& w, int&) { g_career.season.date = 30.0; return w.newPlayer(w.seller, 1, 50); }},
        {"budget", "Budget insuffisant.",
         [](MarketWorld& w, int& fee) { fee = 100001; return w.newPlayer(w.seller, 1, 50); }},
        {"surveillance", "DNCG : recrutements payants interdits.",
         [](MarketWorld& w, int&) { g_career.manager.dncgWarnings = 2; return w.newPlayer(w.seller, 1, 50); }},
        {"level", " refuse de rejoindre un club de ce niveau.",
         [](MarketWorld& w, int&) {
             const int big = w.club("Grand Club", "ESP", 67, 20);   // 7 above the user's club
             return w.newPlayer(big, 1, 75);                         // 15 above
         }},
        {"licence", " (contrat pro) refuse de signer une licence amateur.",
         [](MarketWorld& w, int&) {
             g_world.teams[w.user].status = 2;
             return w.newPlayer(w.seller, 1, 56);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        int fee = 100;
        const int32_t target = c.setup(w, fee);
        const MarketState before = MarketState::now();
        EXPECT_FALSE(g_career.buyPlayer(target, fee, err));
        // The end of the text is compared, because some refusals begin with the player's name.
        EXPECT_TRUE(err.ends_with(c.text)) << err;
        EXPECT_TRUE(MarketState::now() == before);
    }
    // Just inside the level rule: 14 above from a club 7 above, or 15 above
    // from a club 6 above.
    MarketWorld v;
    // The level refusal needs both gaps at once, the player at least 15 above the club and his own
    // club at least 7 above it. Each purchase here misses one of the two by a single point.
    const int big = v.club("Grand Club", "ESP", 67, 20);
    EXPECT_TRUE(g_career.buyPlayer(v.newPlayer(big, 1, 74), 100, err)) << err;
    g_world.teams[big].strength = 66;
    EXPECT_TRUE(g_career.buyPlayer(v.newPlayer(big, 1, 75), 100, err)) << err;
}
