// Loans: borrowing and lending with the quotas, the option to buy, the end of
// every loan at the season change, and the rule that a player in a loan
// belongs to his lender.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "club/money.h"
#include "club/squad_moves.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/club/market_fixture.h"

namespace {

// The user's club at level `level`, in a world where every other club sits
// at level 99 unless set.
void userAtLevel(MarketWorld& w, int level) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t) w.setLevel(t, 99);
    // The loop above covers the user's club as well, so its own level has to be written after it,
    // or it would stay at 99.
    w.setLevel(w.user, level);
}

// A lender's squad rated 40..59 in squad order, so that its 11th best is 49.
void ratedFortyToFiftyNine(MarketWorld& w, int team) {
    // The old squad is cleared first so that each rating from 40 to 59 occurs exactly once.
    // Counting down from 59, the 11th is 49. The players at 40 and 41 get position 0 and the
    // others spread over 1 to 3: 42 gives 1, 43 gives 2, 44 gives 3.
    g_world.teams[team].squad.clear();
    for (int r = 40; r < 60; ++r) w.add(team, marketPlayer(0, r == 40 || r == 41 ? 0 : 1 + r % 3, r));
}

// Finds a player by rating and returns the first match, or 0 when nobody has it. It picks out one
// certain player only in squads whose ratings are all different.
int32_t ratedAt(int team, int overall) {
    for (const Player& p : g_world.teams[team].squad)
        if (p.overall() == overall) return p.id;
    return 0;
}

// The end of the news line for a borrowed player. It is appended straight after the lender's name,
// hence the leading space.
const char* const LOAN_NEWS = " jusqu'à la fin de la saison (salaire partagé).";

}  // namespace

TEST(Loans, QuotasByLevel) {
    MarketWorld w;
    struct Case { int level, in, out; };
    // Both limits change between neighbouring rows: lending drops from 8 to 6 at level 2,
    // borrowing rises from 4 to 5 at level 2 and to 6 at level 3. Levels 9 and 99 show that the
    // figures then stay flat.
    const Case cases[] = {{0, 4, 8}, {1, 4, 8}, {2, 5, 6}, {3, 6, 6}, {9, 6, 6}, {99, 6, 6}};
    for (const Case& c : cases) {
        w.setLevel(w.user, c.level);
        EXPECT_EQ(g_career.loanLimitIn(w.user), c.in) << c.level;
        EXPECT_EQ(g_career.loanLimitOut(w.user), c.out) << c.level;
    }
    // A club of level 2 borrows five players; the sixth request meets the quota.
    userAtLevel(w, 2);
    // Ratings 40 to 45 lie outside the lender's eleven best, even after five have left: 45 is then
    // the last of 15. The refusal of a starter therefore cannot get in the way, and the sixth
    // request can fail on the quota alone.
    ratedFortyToFiftyNine(w, w.seller);
    std::string err;
    for (int r = 40; r < 45; ++r) ASSERT_TRUE(g_career.loanIn(ratedAt(w.seller, r), err, 50)) << err;
    // The same five loans are counted from both ends, as borrowed by one club and as lent by the
    // other.
    EXPECT_EQ(g_career.loansIn(w.user), 5);
    EXPECT_EQ(g_career.loansOut(w.seller), 5);
    // Taken after the five successful loans, so that only the refused request lies between the two
    // states compared.
    const MarketState before = MarketState::now();
    EXPECT_FALSE(g_career.loanIn(ratedAt(w.seller, 45), err, 50));
    EXPECT_EQ(err, "Quota de prêts atteint pour votre division (5 joueurs prêtés au maximum).");
    EXPECT_TRUE(MarketState::now() == before);
}

TEST(Loans, ALenderKeepsItsElevenBestAndTopPlayersRefuseSmallClubs) {
    struct Case { const char* what; int squad, overall; bool side; bool ok; };
    // The limit falls between 49, the 11th of 20, and 48, the 12th. Two cases lift it: with only
    // 11 players even the best may go, and a side of the user's own club lends him its best
    // player.
    const Case cases[] = {
        {"11th best of 20", 20, 49, false, false},
        {"12th best of 20", 20, 48, false, true},
        {"best of 11", 11, 50, false, true},
        {"best of the club's own side", 20, 59, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, because a granted loan moves the player and leaves a record
        // that would affect the next one.
        MarketWorld w;
        const int lender = c.side ? w.reserve() : w.seller;
        ratedFortyToFiftyNine(w, lender);
        // For 20 the resize changes nothing. For 11 the squad is emptied and refilled below with
        // 40 to 50, so that 50 is its best player.
        g_world.teams[lender].squad.resize(c.squad == 11 ? 0 : 20);
        if (c.squad == 11)
            for (int r = 40; r < 51; ++r) w.add(lender, marketPlayer(0, 1, r));
        const int32_t id = ratedAt(lender, c.overall);
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_EQ(g_career.loanIn(id, err, 40), c.ok) << err;
        if (!c.ok) {
            EXPECT_EQ(err, "Club Vendeur refuse de prêter un titulaire.");
            EXPECT_TRUE(MarketState::now() == before);
        }
    }
    // Reputation 60: a player of 78 comes, one of 79 does not.
    for (int overall : {78, 79}) {
        MarketWorld w;
        // Ten players and the new one make eleven, the size at which the table above lets even the
        // best go. The starter rule is out of play, and only the player's own refusal can decide
        // between 78 and 79.
        g_world.teams[w.seller].squad.resize(10);
        const int32_t id = w.newPlayer(w.seller, 3, overall);
        std::string err;
        EXPECT_EQ(g_career.loanIn(id, err, 40), overall == 78) << err;
        if (overall == 79) {
            EXPECT_EQ(err, w.find(id)->name + " ne veut pas être prêté à un club de ce niveau.");
        }
    }
}

TEST(Loans, BorrowingChecksInOrderAndMovesThePlayerWithHisContract) {
    // The setup spoils one condition or more, may change the wage share through its reference, and
    // returns the id of the player to ask for.
    struct Case { const char* what; const char* text; std::function<int32_t(MarketWorld&, int&)> setup; };
    auto lenders = [](MarketWorld& w) { return w.newPlayer(w.seller, 2, 45); };
    const Case cases[] = {
        {"share above 100, window closed", "Part de salaire invalide.",
         [&](MarketWorld& w, int& share) {
             // Two things are wrong at once, the share and the date. The expected text names the
             // share, which shows that it is checked before the window.
             share = 101;
             g_career.season.date = 30.0;
             return lenders(w);
         }},
        {"share below 0", "Part de salaire invalide.", [&](MarketWorld& w, int& share) { share = -1; return lenders(w); }},
        {"window", "Le mercato est fermé.",
         [&](MarketWorld& w, int&) { g_career.season.date = 30.0; return lenders(w); }},
        {"not found", "Joueur introuvable.", [](MarketWorld&, int&) { return 424242; }},
        {"own player", "Joueur introuvable.", [](MarketWorld& w, int&) { return g_world.teams[w.user].squad[2].id; }},
        {"free agent", "Joueur libre : signez-le directement.",
         [](MarketWorld& w, int&) { return g_world.teams[w.pool].squad[0].id; }},
        {"99 players", "Effectif complet (99 numéros).",
         [&](MarketWorld& w, int&) { w.fill(w.user, 99, 50); return lenders(w); }},
        {"already lent", "Ce joueur est déjà prêté.",
         [&](MarketWorld& w, int&) {
             // The player stands in the seller's squad, which fits the record: the user's club is
             // the lender and the seller the borrower. Asking for him runs into the loan that
             // exists already.
             const int32_t id = lenders(w);
             g_career.loans.push_back(Loan{id, w.user, w.seller, 2026, 50, 0});   // the user's, lent out
             return id;
         }},
        {"separation", "Séparation stricte : une joueuse évolue uniquement dans un club féminin (et inversement).",
         [&](MarketWorld& w, int&) {
             const int32_t id = lenders(w);
             w.find(id)->female = true;
             return id;
         }},
        {"wage cap", "DNCG : masse salariale encadrée, ce prêt la ferait dépasser.",
         [&](MarketWorld& w, int& share) {
             const int32_t id = lenders(w);
             // At a share of 100 the borrower carries the whole wage of 50, while the cap leaves
             // room for 49, so the loan fails by a single unit.
             share = 100;
             w.find(id)->wage = 50;
             g_career.manager.dncgWageCap = g_career.wageBill(w.user) + 49;
             return id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        int share = 50;
        const int32_t id = c.setup(w, share);
        // Taken after the setup, which changes the world itself; the comparison must cover the
        // refused call alone.
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_FALSE(g_career.loanIn(id, err, share));
        EXPECT_EQ(err, c.text);
        EXPECT_TRUE(MarketState::now() == before);
    }

    // In October, by the joker of a top-division club.
    MarketWorld w;
    Pyramid fra = makePyramid("FRA", 10);
    // The club needs its place in the pyramid for the joker. On the same date, with the same
    // pyramid, lending is refused as outside the window in the next test, so the joker is what
    // lets this loan through, and one use is counted.
    addPool(fra, 0, 0, {{w.user}});
    g_career.pyramids = {fra};
    g_career.season.date = 10.0;
    const int32_t id = lenders(w);
    w.find(id)->wage = 80;
    w.find(id)->contractYears = 2;
    // Half of 80 is 40, so the new wage bill equals the cap. A bill that just reaches the cap has
    // to pass; only one above it is refused.
    g_career.manager.dncgWageCap = g_career.wageBill(w.user) + 40;   // exactly room for his half
    std::string err;
    // An ASSERT, since the lines below read the player in his new squad and the first loan record,
    // which mean nothing if the loan was refused.
    ASSERT_TRUE(g_career.loanIn(id, err, 50)) << err;
    const Player& p = *w.find(id);
    EXPECT_EQ(w.teamOf(id), w.user);
    // The player keeps his full wage and contract. The split is held in the loan's wageShare and
    // is not taken off his wage.
    EXPECT_EQ(p.wage, 80);
    EXPECT_EQ(p.contractYears, 2);
    ASSERT_EQ(g_career.loans.size(), 1u);
    const Loan& loan = g_career.loans[0];
    EXPECT_EQ(loan.playerId, id);
    EXPECT_EQ(loan.lenderClub, w.seller);
    EXPECT_EQ(loan.borrowerClub, w.user);
    EXPECT_EQ(loan.season, 2026);
    EXPECT_EQ(loan.wageShare, 50);
    EXPECT_TRUE(g_career.isOnLoan(id));
    EXPECT_EQ(g_career.manager.jokerUsed, 1);
    ASSERT_EQ(g_career.manager.transfers.size(), 1u);
    EXPECT_EQ(g_career.manager.transfers[0].fee, LOAN_FEE) << "logged as a loan, not a free move";
    const std::vector<std::string>& news = g_career.season.news;
    // The size is unsigned, so size() - 2 would wrap round on a shorter list. The joker line must
    // come before the loan line.
    ASSERT_GE(news.size(), 2u);
    EXPECT_EQ(news[news.size() - 2], "Joueur joker : " + p.name + " arrive hors mercato.");
    EXPECT_EQ(news.back(), "Mercato : " + p.name + " est prêté par Club Vendeur" + LOAN_NEWS);
}

TEST(Loans, LendingChecksInOrderAndItsDestination) {
    // Clubs of the user's country at levels 1..4 beside the user's at 1.
    struct World3 {
        int near = -1, low = -1, tooLow = -1, above = -1;
    };
    // Builds the clubs around the user's level 1: level 3 is the lowest that may still borrow,
    // level 4 is one too far down, and level 0 is above him. It has to run before each setup,
    // which then spoils one of these clubs.
    auto prepare = [](MarketWorld& w) {
        World3 d;
        userAtLevel(w, 1);
        // Their players are all weaker than the user's (55): he would play.
        d.near = w.club("Club Proche", "FRA", 50, 18, 50);
        d.low = w.club("Club Bas", "FRA", 45, 18, 45);
        d.tooLow = w.club("Club Trop Bas", "FRA", 40, 18, 40);
        d.above = w.club("Club Au-dessus", "FRA", 50, 18, 50);
        w.setLevel(d.near, 1);
        w.setLevel(d.low, 3);
        w.setLevel(d.tooLow, 4);
        w.setLevel(d.above, 0);
        w.setLevel(w.seller, 99);
        return d;
    };
    // The setup can replace the player, the destination and the share through its references. A
    // destination left at -1 asks loanOut to choose the club itself.
    struct Case { const char* what; const char* text; std::function<void(MarketWorld&, World3&, int32_t&, int&, int&)> setup; };
    const Case cases[] = {
        {"share, window closed", "Part de salaire invalide.",
         [](MarketWorld&, World3&, int32_t&, int&, int& share) {
             share = 101;
             g_career.season.date = 30.0;
         }},
        {"window, even with the joker", "Le mercato est fermé.",
         [](MarketWorld& w, World3&, int32_t&, int&, int&) {
             // The same pyramid and date that let the user borrow by joker in the test before.
             // Lending gets no such exception.
             Pyramid fra = makePyramid("FRA", 10);
             addPool(fra, 0, 0, {{w.user}});
             g_career.pyramids = {fra};
             g_career.season.date = 10.0;
         }},
        {"not the club's", "Ce joueur n'appartient pas au club.",
         [](MarketWorld& w, World3&, int32_t& id, int&, int&) { id = g_world.teams[w.seller].squad[0].id; }},
        {"sixteen", "Effectif trop réduit (16 joueurs minimum).",
         [](MarketWorld& w, World3&, int32_t&, int&, int&) { g_world.teams[w.user].squad.resize(16); }},
        {"already in a loan", "Joueur déjà concerné par un prêt.",
         [](MarketWorld& w, World3&, int32_t& id, int&, int&) {
             g_career.loans.push_back(Loan{id, w.seller, w.user, 2026, 50, 0});
         }},
        {"quota", "Quota de prêts sortants atteint (8).",
         [](MarketWorld& w, World3&, int32_t&, int&, int&) {
             // The ids belong to made-up players: the quota is counted from the loan records, so
             // eight entries with the user's club as lender are enough to fill it at level 1.
             for (int i = 0; i < 8; ++i) g_career.loans.push_back(Loan{900000 + i, w.user, w.seller, 2026, 50, 0});
         }},
        {"no such club", "Club de prêt invalide.",
         [](MarketWorld&, World3&, int32_t&, int& club, int&) { club = (int)g_world.teams.size(); }},
        {"the club itself", "Club de prêt invalide.",
         [](MarketWorld& w, World3&, int32_t&, int& club, int&) { club = w.user; }},
        {"a level above", "Destination du prêt non admissible.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) { club = d.above; }},
        {"three levels below", "Destination du prêt non admissible.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) { club = d.tooLow; }},
        {"a reserve side", "Destination du prêt non admissible.",
         [](MarketWorld& w, World3& d, int32_t&, int& club, int&) {
             // The nearby club would otherwise be accepted. This case and the next ones each
             // change a single property of it, so the refusal can come from that property only.
             g_world.teams[d.near].parent = w.seller;
             club = d.near;
         }},
        {"another country", "Destination du prêt non admissible.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) {
             g_world.teams[d.near].nation = World::nationIndex("BEL");
             club = d.near;
         }},
        {"a women's club", "Destination du prêt non admissible.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) {
             g_world.teams[d.near].category = CAT_WOMEN;
             club = d.near;
         }},
        {"a national team", "Destination du prêt non admissible.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) {
             g_world.teams[d.near].kind = 0;
             club = d.near;
         }},
        {"its quota full", "Destination du prêt non admissible.",
         [](MarketWorld& w, World3& d, int32_t&, int& club, int&) {
             // The nearby club is at level 1, where the borrowing limit is 4, so four records
             // naming it as borrower leave no place.
             for (int i = 0; i < 4; ++i) g_career.loans.push_back(Loan{910000 + i, w.seller, d.near, 2026, 50, 0});
             club = d.near;
         }},
        {"two as good in his position", "Temps de jeu insuffisant dans ce club.",
         [](MarketWorld& w, World3& d, int32_t& id, int& club, int&) {
             // The player is rated 55. The newcomers at 55 and 56 share his position, so an equal
             // rating already counts as being as good as him.
             const int pos = w.find(id)->pos;
             w.newPlayer(d.near, pos, 55);
             w.newPlayer(d.near, pos, 56);
             club = d.near;
         }},
        {"a club far stronger than him", "Temps de jeu insuffisant dans ce club.",
         [](MarketWorld&, World3& d, int32_t&, int& club, int&) {
             // 63.5 less 8 is 55.5, just above his 55, so the club is too strong for him to play
             // even without a rival in his position.
             g_world.teams[d.near].strength = 63.5f;   // - 8 > 55
             club = d.near;
         }},
        {"nobody", "Aucun club intéressé par ce prêt.",
         [](MarketWorld&, World3& d, int32_t&, int&, int&) {
             // The choice is automatic here, as the club stays at -1. The two clubs at fitting
             // levels move to another country, and the rest are ruled out by their level, so no
             // candidate is left.
             for (int t : {d.near, d.low}) g_world.teams[t].nation = World::nationIndex("BEL");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        World3 d = prepare(w);
        int32_t id = g_world.teams[w.user].squad[6].id;   // rated 55
        int club = -1, share = 60;
        c.setup(w, d, id, club, share);
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_FALSE(g_career.loanOut(id, err, club, share));
        EXPECT_EQ(err, c.text);
        EXPECT_TRUE(MarketState::now() == before);
    }

    // To a given club, from 17: the squad is left at 16.
    MarketWorld w;
    World3 d = prepare(w);
    // 17 is the smallest squad that may lend; the case above is refused at 16. The player is
    // picked after the cut, and his name is copied before the loan moves him to another squad.
    g_world.teams[w.user].squad.resize(17);
    int32_t id = g_world.teams[w.user].squad[6].id;
    const std::string name = w.find(id)->name;
    std::string err;
    ASSERT_TRUE(g_career.loanOut(id, err, d.low, 30)) << err;
    EXPECT_EQ(w.size(w.user), 16);
    EXPECT_EQ(w.teamOf(id), d.low);
    ASSERT_EQ(g_career.loans.size(), 1u);
    EXPECT_EQ(g_career.loans[0].lenderClub, w.user);
    EXPECT_EQ(g_career.loans[0].borrowerClub, d.low);
    EXPECT_EQ(g_career.loans[0].wageShare, 30);
    EXPECT_EQ(g_career.manager.transfers.back().toClub, d.low);
    EXPECT_EQ(g_career.manager.transfers.back().fee, LOAN_FEE);
    EXPECT_EQ(g_career.season.news.back(), "Mercato : " + name + " est prêté au Club Bas pour la saison (temps de jeu).");

    // Automatic: the clubs of his level and the two below, where he stands out
    // most (Club Bas, 10 points weaker, beats Club Proche even two levels down).
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        RngGuard rng;
        // The same club must win under twenty different seeds, so that the result does not rest on
        // one lucky draw.
        g_rng = Rng(seed);
        MarketWorld v;
        World3 e = prepare(v);
        g_world.teams[e.low].strength = 35;
        const int32_t lent = g_world.teams[v.user].squad[6].id;
        ASSERT_TRUE(g_career.loanOut(lent, err, -1, 50)) << err;
        EXPECT_EQ(v.teamOf(lent), e.low);
    }
}

TEST(Loans, BuyingABorrowedPlayer) {
    // Each case starts from a valid loan with a price of 500, then the setup breaks the loan, the
    // price or the club's finances.
    struct Case { const char* what; const char* text; std::function<void(MarketWorld&, int32_t, int&)> setup; };
    const Case cases[] = {
        {"no loan", "Option de prêt ou budget invalide.", [](MarketWorld&, int32_t, int&) { g_career.loans.clear(); }},
        {"lent, not borrowed", "Option de prêt ou budget invalide.",
         [](MarketWorld&, int32_t, int&) { std::swap(g_career.loans[0].lenderClub, g_career.loans[0].borrowerClub); }},
        {"negative", "Option de prêt ou budget invalide.", [](MarketWorld&, int32_t, int& price) { price = -1; }},
        {"budget", "Option de prêt ou budget invalide.",
         [](MarketWorld&, int32_t, int& price) { g_career.manager.cash = price - 1; }},
        {"surveillance", "DNCG : achat payant interdit.",
         [](MarketWorld&, int32_t, int&) { g_career.manager.dncgWarnings = 1; }},
        {"gone", "Le joueur n'est plus prêté au club.",
         [](MarketWorld& w, int32_t id, int&) {
             // Moves the player back to the lender but leaves the loan record in place. He is
             // copied before the erase, since afterwards the index would point at someone else.
             int at = -1;
             g_world.findPlayer(id, &at);
             w.add(w.seller, g_world.teams[w.user].squad[at]);
             g_world.teams[w.user].squad.erase(g_world.teams[w.user].squad.begin() + at);
         }},
        {"wage cap", "Plafond salarial dépassé.",
         [](MarketWorld& w, int32_t, int&) { g_career.manager.dncgWageCap = g_career.wageBill(w.user) + 39; }},
    };
    // Borrows a player on a wage of 80 at half share, so each club pays 40. The check inside is an
    // EXPECT because a gtest ASSERT returns without a value and cannot stand in a lambda that
    // returns the id.
    auto borrow = [](MarketWorld& w, int years) {
        const int32_t id = w.newPlayer(w.seller, 2, 40);
        w.find(id)->wage = 80;
        w.find(id)->contractYears = (uint8_t)years;
        std::string err;
        EXPECT_TRUE(g_career.loanIn(id, err, 50)) << err;
        return id;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        const int32_t id = borrow(w, 1);
        int price = 500;
        c.setup(w, id, price);
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_FALSE(g_career.buyLoanOption(id, price, err));
        EXPECT_EQ(err, c.text);
        EXPECT_TRUE(MarketState::now() == before);
    }
    // A purchase brings a short contract up to three years and leaves a longer one alone: 1
    // becomes 3, 5 stays 5.
    for (int years : {1, 5}) {
        MarketWorld w;
        const int32_t id = borrow(w, years);
        // The bill already holds the borrower's 40, and buying adds the other 40. A cap of exactly
        // that much passes, while the case above with 39 fails.
        g_career.manager.dncgWageCap = g_career.wageBill(w.user) + 40;   // room for the lender's half
        // The loan itself has already been logged as a transfer, so the count is taken after it
        // and the purchase must add exactly one entry.
        const size_t logged = g_career.manager.transfers.size();
        std::string err;
        ASSERT_TRUE(g_career.buyLoanOption(id, 500, err)) << err;
        EXPECT_EQ(err, "Option d'achat levée pour " + w.find(id)->name + ".");
        EXPECT_EQ(g_career.season.news.back(), err);
        EXPECT_EQ(w.find(id)->contractYears, years == 1 ? 3 : 5);
        EXPECT_FALSE(g_career.isOnLoan(id));
        EXPECT_EQ(g_career.manager.cash, 100000 - 500);
        EXPECT_EQ(g_career.manager.seasonTransferBalance, -500);
        ASSERT_EQ(g_career.manager.transfers.size(), logged + 1);
        EXPECT_EQ(g_career.manager.transfers.back().fromClub, w.seller);
        EXPECT_EQ(g_career.manager.transfers.back().fee, 500);
    }
}

TEST(Loans, EveryLoanEndsAtTheSeasonChange) {
    MarketWorld w;
    const int other = w.club("Club Tiers", "FRA", 50, 18, 50);
    const int32_t borrowed = w.newPlayer(w.seller, 2, 45);
    const int32_t lent = g_world.teams[w.user].squad[9].id;
    const int32_t keeper = g_world.teams[w.user].squad[0].id;
    std::string err;
    ASSERT_TRUE(g_career.loanIn(borrowed, err, 50)) << err;
    ASSERT_TRUE(g_career.loanOut(lent, err, other, 50)) << err;
    // Copied now, because the return moves both players between squads and the notices are
    // compared with these names afterwards.
    const std::string borrowedName = w.find(borrowed)->name, lentName = w.find(lent)->name;
    // A player gone from the game, a lender that is no team, a player back
    // home already, and a loan between two computer clubs.
    const int32_t home = g_world.teams[w.seller].squad[1].id;
    const int32_t between = g_world.teams[other].squad[1].id;
    g_career.loans.push_back(Loan{777777, w.seller, w.user, 2026, 50, 0});
    g_career.loans.push_back(Loan{g_world.teams[w.user].squad[2].id, 5000, w.user, 2026, 50, 0});
    g_career.loans.push_back(Loan{home, w.seller, w.user, 2026, 50, 0});
    g_career.loans.push_back(Loan{between, w.seller, other, 2026, 50, 0});
    // The borrower at 17: the return leaves it at 16, with no refill.
    std::vector<Player>& squad = g_world.teams[w.user].squad;
    size_t others = 0;   // besides the borrowed player and the keeper, 15 stay
    // The counter rises only for players who are neither the borrowed one nor the keeper. The
    // first 15 stay and from the 16th on they go, which gives 15 + 2 = 17. It is captured by
    // reference so that the count holds however the predicate is copied.
    std::erase_if(squad, [&](const Player& p) { return p.id != borrowed && p.id != keeper && ++others > 15; });
    ASSERT_EQ(squad.size(), 17u);
    // One entry leaves and one stays, so the return must take only the borrowed player out of the
    // saved eleven.
    g_world.teams[w.user].savedEleven = {borrowed, keeper};
    const size_t logged = g_career.manager.transfers.size();

    std::vector<std::string> notices;
    g_career.returnLoans(notices);
    // Records that cannot be carried out are dropped as well, so nothing is carried into the next
    // season.
    EXPECT_TRUE(g_career.loans.empty());
    EXPECT_EQ(w.teamOf(borrowed), w.seller);
    EXPECT_EQ(w.teamOf(lent), w.user);
    EXPECT_EQ(w.teamOf(between), w.seller);
    EXPECT_EQ(w.teamOf(home), w.seller);
    EXPECT_EQ(w.size(w.user), 17);   // 17 - the borrowed player + the lent one
    EXPECT_EQ(g_world.teams[w.user].savedEleven, (std::vector<int32_t>{keeper}));
    EXPECT_EQ(g_career.manager.transfers.size(), logged);
    // Two notices for six records: the unusable ones and the loan between computer clubs are
    // settled silently. Only the departure from the user's club carries the "[Votre club]" mark.
    EXPECT_EQ(notices, (std::vector<std::string>{"[Votre club] Fin de prêt : " + borrowedName + " retourne au Club Vendeur.",
                                                 "Fin de prêt : " + lentName + " retourne au Club Utilisateur."}));
    // The borrower falling below 16 is not refilled by the return either.
    MarketWorld v;
    const int32_t back = v.newPlayer(v.seller, 2, 45);
    ASSERT_TRUE(g_career.loanIn(back, err, 50)) << err;
    // Five of 21 players go from the front of the squad. The borrowed player must remain among the
    // 16 left, so that his return brings the club down to 15.
    g_world.teams[v.user].squad.erase(g_world.teams[v.user].squad.begin(), g_world.teams[v.user].squad.begin() + 5);
    ASSERT_EQ(v.size(v.user), 16);
    g_career.returnLoans(notices);
    EXPECT_EQ(v.size(v.user), 15);
}

TEST(Loans, ABorrowedPlayerIsNeverTheBorrowersToSellReleaseOrOffer) {
    MarketWorld w;
    const int32_t id = w.newPlayer(w.seller, 2, 45);
    std::string err;
    ASSERT_TRUE(g_career.loanIn(id, err, 50)) << err;
    // Put in the list by hand so that answerOffer has an entry at index 0 to work on. The bidder
    // is the lender itself, and even that does not make the sale possible.
    g_career.manager.offers.push_back(TransferOffer{id, w.seller, 900, 1});
    const std::string text = "Joueur prêté : il appartient au Club Vendeur.";
    const MarketState before = MarketState::now();
    EXPECT_FALSE(g_career.sellPlayer(id, w.seller, 900, err));
    EXPECT_EQ(err, text);
    // Cleared between the calls, because the same text is expected each time and a message left
    // over from the call before would hide a missing one.
    err.clear();
    EXPECT_FALSE(g_career.releasePlayer(id, &err));
    EXPECT_EQ(err, text);
    err.clear();
    EXPECT_FALSE(g_career.answerOffer(0, 0, err));
    EXPECT_EQ(err, text);
    EXPECT_TRUE(MarketState::now() == before);

    // Offers go to the club's own players only.
    g_career.manager.offers.clear();
    g_world.teams[w.seller].dbIndex = 0;
    // All the club's own players are put on the retiring list, which leaves the borrowed one as
    // the only possible target. An empty offer list then shows that he is passed over.
    for (const Player& p : g_world.teams[w.user].squad)
        if (p.id != id) g_career.retiring.push_back(p.id);
    g_career.genOffers(5);
    EXPECT_TRUE(g_career.manager.offers.empty());
}
