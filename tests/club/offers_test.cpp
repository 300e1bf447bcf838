// Offers of computer clubs for the user's players, the user's answers, sales
// and releases.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "club/money.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/club/market_fixture.h"

namespace {

// The user's squad made of `size` players of the same make.
void userSquadOf(MarketWorld& w, int size, int overall, int age, int potential) {
    // Empties the user's squad first, so its size and the players' values come from the arguments
    // alone.
    g_world.teams[w.user].squad.clear();
    for (int i = 0; i < size; ++i) {
        // The first two players get 0, the keepers' position, and the rest go round 1 to 3: i = 2
        // gives 3, i = 3 gives 1, i = 4 gives 2.
        Player& p = w.add(w.user, marketPlayer(0, i < 2 ? 0 : 1 + i % 3, overall, age));
        // Set through the reference before the next add, which may move the squad's storage.
        p.potential = (uint8_t)potential;
    }
}

// The seller as the one club that may buy: a database club of that strength.
void onlyBuyer(MarketWorld& w, float strength) {
    g_world.teams[w.seller].strength = strength;
    // An index of 0 or more marks a database club. With -1, a club of strength 70 would be turned
    // down as a buyer, as the table in BuyersByStrengthSexAndOrigin shows.
    g_world.teams[w.seller].dbIndex = 0;
}

// Fees of one offer made from each of `seeds` seeds.
std::set<int> offeredFees(int overall, int age, int potential, float buyerStrength, int seeds) {
    // A set drops repeated fees and sorts the rest, so callers can compare the exact outcomes or
    // read the lowest and highest from its two ends.
    std::set<int> fees;
    for (int seed = 1; seed <= seeds; ++seed) {
        RngGuard rng;
        // Seeded before the world is built, so any draw made while building it follows the seed
        // too and each pass can be repeated.
        g_rng = Rng((uint64_t)seed);
        MarketWorld w;
        userSquadOf(w, 18, overall, age, potential);
        onlyBuyer(w, buyerStrength);
        g_career.genOffers(1);
        EXPECT_EQ(g_career.manager.offers.size(), 1u);
        // EXPECT_EQ carries on after a failure, so the list is tested again before its first offer
        // is read.
        if (!g_career.manager.offers.empty()) fees.insert(g_career.manager.offers[0].fee);
    }
    return fees;
}

}  // namespace

TEST(Offers, OnlyASquadOfEighteenGetsOffers) {
    // The two sizes sit on either side of the limit: 17 players bring no offer, 18 bring one for
    // each of the three asked for.
    for (int size : {17, 18}) {
        MarketWorld w;
        userSquadOf(w, size, 55, 25, 55);
        onlyBuyer(w, 60);
        g_career.manager.monthsProcessed = 12;
        g_career.genOffers(3);
        const std::vector<TransferOffer>& offers = g_career.manager.offers;
        if (size == 17) {
            EXPECT_TRUE(offers.empty());
            continue;
        }
        ASSERT_EQ(offers.size(), 3u);
        std::set<int32_t> players;
        for (const TransferOffer& o : offers) {
            players.insert(o.playerId);
            EXPECT_EQ(o.buyerClub, w.seller);
            EXPECT_EQ(o.monthStamp, 11);   // months clamped to 10, plus 1
            EXPECT_TRUE(hasNews("Offre de transfert : Club Vendeur propose " + money(o.fee) + " pour " +
                                w.find(o.playerId)->name + " (Gestion du club > Offres reçues)."));
        }
        EXPECT_EQ(players.size(), 3u);   // one pending offer a player
    }
    // Outside a plain club career with its economy, nothing.
    for (int variant = 0; variant < 3; ++variant) {
        // This keeps the fixture's own squad of 20, so a short squad can't be the reason for the
        // missing offers. Each pass changes one setting and counts on the new MarketWorld to put
        // the previous one back.
        MarketWorld w;
        onlyBuyer(w, 60);
        if (variant == 0) g_career.mode = MODE_CUSTOM;
        if (variant == 1) g_career.euroOnly = true;
        if (variant == 2) g_career.manager.managerMode = 0;
        g_career.genOffers(3);
        EXPECT_TRUE(g_career.manager.offers.empty()) << variant;
    }
}

TEST(Offers, AnnouncedRetirementsAndPendingOffersAreSkipped) {
    MarketWorld w;
    userSquadOf(w, 18, 55, 25, 55);
    onlyBuyer(w, 60);
    const std::vector<Player>& squad = g_world.teams[w.user].squad;
    // With 16 of 18 players retiring and the 17th already under offer, squad[17] is the one
    // candidate. Four offers are asked for and one is added, which makes two with the pending one.
    for (int i = 0; i < 16; ++i) g_career.retiring.push_back(squad[i].id);
    g_career.manager.offers.push_back(TransferOffer{squad[16].id, w.seller, 100, 1});
    g_career.genOffers(4);   // one candidate left, then none: it stops
    ASSERT_EQ(g_career.manager.offers.size(), 2u);
    EXPECT_EQ(g_career.manager.offers[1].playerId, squad[17].id);
}

TEST(Offers, FeesFromTheValueAndTheFloorForWorthlessPlayers) {
    // Value 15 (overall 43 at 21 with potential 51): the buyer proposes 0, the
    // offer value x 0.9 .. 1.35.
    {
        Player p = marketPlayer(1, 2, 43, 21);
        p.potential = 51;
        EXPECT_EQ(p.value(), 15);
    }
    const std::set<int> fifteen = offeredFees(43, 21, 51, 45, 200);
    // The ends of the range are truncated, not rounded: 15 x 0.9 = 13.5 gives 13, and 15 x 1.35 =
    // 20.25 gives 20.
    EXPECT_EQ(*fifteen.begin(), 13);
    EXPECT_EQ(*fifteen.rbegin(), 20);
    // Value 1: the fee truncates to 0 a fifth of the time, then overall / 4,
    // at least 5.
    EXPECT_EQ(offeredFees(20, 25, 20, 25, 200), (std::set<int>{1, 5}));
    // Here 27 / 4 truncates to 6, above the floor of 5, while the 20 / 4 of the line before lands
    // exactly on it. The fee of 1 is the case where the factor reaches 1 and nothing is cut to 0.
    EXPECT_EQ(offeredFees(27, 25, 27, 25, 200), (std::set<int>{1, 6}));
}

TEST(Offers, BuyersByStrengthSexAndOrigin) {
    struct Case {
        const char* what;
        bool female;
        int overall;
        float strength;
        const char* nation;
        // A parent of -1 means the club is nobody's reserve side. A kind of 1 is a club and 0 a
        // national team.
        int dbIndex, category, kind, parent;
        bool custom, found;
    };
    // Most refused rows differ from an accepted one in a single respect, so a failure points to
    // one rule. For a man of 70 the buyer's strength may run from 60 to 82, that is 10 below to 12
    // above. A club outside the database passes at 55 but not at 56. For women the club needs
    // neither the database nor Europe, but it still needs a nation.
    const Case cases[] = {
        {"weakest", false, 70, 60, "FRA", 0, CAT_SENIOR, 1, -1, false, true},
        {"strongest", false, 70, 82, "ESP", 0, CAT_SENIOR, 1, -1, false, true},
        {"too weak", false, 70, 59, "FRA", 0, CAT_SENIOR, 1, -1, false, false},
        {"too strong", false, 70, 83, "FRA", 0, CAT_SENIOR, 1, -1, false, false},
        {"not in the database", false, 70, 70, "FRA", -1, CAT_SENIOR, 1, -1, false, false},
        {"small, not in the database", false, 50, 55, "FRA", -1, CAT_SENIOR, 1, -1, false, true},
        {"just above 55", false, 50, 56, "FRA", -1, CAT_SENIOR, 1, -1, false, false},
        {"outside Europe", false, 70, 70, "BRA", 0, CAT_SENIOR, 1, -1, false, false},
        {"no nation", false, 70, 70, "", 0, CAT_SENIOR, 1, -1, false, false},
        {"women's club", false, 70, 70, "FRA", 0, CAT_WOMEN, 1, -1, false, false},
        {"reserve side", false, 70, 70, "FRA", 0, CAT_SENIOR, 1, 0, false, false},
        {"user-made", false, 70, 70, "FRA", 0, CAT_SENIOR, 1, -1, true, false},
        {"national team", false, 70, 70, "FRA", 0, CAT_SENIOR, 0, -1, false, false},
        {"women, any nation", true, 70, 82, "BRA", -1, CAT_WOMEN, 1, -1, false, true},
        {"women, no nation", true, 70, 70, "", -1, CAT_WOMEN, 1, -1, false, false},
        {"women, men's club", true, 70, 70, "FRA", 0, CAT_SENIOR, 1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        Team& t = g_world.teams[w.seller];
        t.strength = c.strength;
        t.nation = World::nationIndex(c.nation);
        t.dbIndex = c.dbIndex;
        t.category = c.category;
        t.kind = c.kind;
        t.parent = c.parent;
        t.customClub = c.custom;
        const int32_t id = w.newPlayer(w.user, 2, c.overall);
        w.find(id)->female = c.female;
        // A value findBuyer would not propose, which shows below that the fee is left untouched
        // when no buyer is found.
        int fee = -7;
        const int buyer = g_career.findBuyer(id, fee);
        EXPECT_EQ(buyer, c.found ? w.seller : -1);
        if (!c.found) {
            EXPECT_EQ(fee, -7);
            continue;
        }
        const int value = w.find(id)->value();
        // Both bounds are truncated like the fee itself: a value of 15 would allow 11 to 17.
        EXPECT_GE(fee, (int)(value * 0.75));
        EXPECT_LE(fee, (int)(value * 1.15));
    }
    int fee = -7;
    // An id that belongs to no player gives -1, the same answer as no buyer.
    EXPECT_EQ(g_career.findBuyer(987654, fee), -1);
}

TEST(Offers, RefusingDisappointsThePlayerOnlyForAStrongerClub) {
    struct Case { float buyer; int morale, after; const char* text; };
    // A refusal costs 8 points of morale when the buyer is strong enough, with a floor of 10: 60
    // falls to 52, but 15 stops at 10 instead of 7. The line falls between buyers of 64 and 65.
    const Case cases[] = {
        {65, 60, 52, "Offre refusée. Joueur {} est déçu de ne pas pouvoir partir."},
        {65, 15, 10, "Offre refusée. Joueur {} est déçu de ne pas pouvoir partir."},
        {64, 60, 60, "Offre refusée."},
    };
    for (const Case& c : cases) {
        MarketWorld w;
        g_world.teams[w.seller].strength = c.buyer;
        const int32_t id = g_world.teams[w.user].squad[5].id;
        w.find(id)->morale = (uint8_t)c.morale;
        g_career.manager.offers.push_back(TransferOffer{id, w.seller, 300, 1});
        std::string err;
        // Answer 1 refuses. The call returns true and still fills err, which carries the message
        // for the user on success as well as on failure.
        ASSERT_TRUE(g_career.answerOffer(0, 1, err));
        std::string text = c.text;
        // The third text has no {}, so find returns npos and the text stays as it is.
        if (const size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, std::to_string(id));
        EXPECT_EQ(err, text);
        EXPECT_EQ(w.find(id)->morale, c.after);
        EXPECT_TRUE(g_career.manager.offers.empty());
        EXPECT_EQ(w.teamOf(id), w.user);
    }
}

TEST(Offers, NegotiatingRaisesByAFifthAboutHalfTheTime) {
    int raised = 0;
    std::set<int> second;
    const int runs = 1000;
    // One negotiation for each seed makes the share of raises the same on every run, so the band
    // of 50 to 60 percent below can't fail by chance.
    for (int seed = 1; seed <= runs; ++seed) {
        RngGuard rng;
        g_rng = Rng((uint64_t)seed);
        MarketWorld w;
        const int32_t id = g_world.teams[w.user].squad[5].id;
        g_career.manager.offers.push_back(TransferOffer{id, w.seller, 100, 1});
        std::string err;
        // Answer 2 negotiates. It returns true even when the buyer withdraws; the emptied list
        // tells the two outcomes apart.
        ASSERT_TRUE(g_career.answerOffer(0, 2, err));
        if (g_career.manager.offers.empty()) {
            EXPECT_EQ(err, "Club Vendeur retire son offre.");
            continue;
        }
        ++raised;
        EXPECT_EQ(g_career.manager.offers[0].fee, 120);
        EXPECT_EQ(err, "Club Vendeur accepte de monter son offre à 120 k EUR.");
        // 7 negotiates just as 2 does. The second raise builds on the first, 120 x 1.2 = 144, so a
        // raise computed from the original 100 would show up in the set.
        ASSERT_TRUE(g_career.answerOffer(0, 7, err));
        if (!g_career.manager.offers.empty()) second.insert(g_career.manager.offers[0].fee);
    }
    EXPECT_GT(raised, runs * 50 / 100);
    EXPECT_LT(raised, runs * 60 / 100);
    EXPECT_EQ(second, (std::set<int>{144}));
}

TEST(Offers, AcceptingSellsAndAnOfferForAPlayerWhoLeftIsDropped) {
    MarketWorld w;
    const int32_t id = g_world.teams[w.user].squad[5].id;
    const std::string name = w.find(id)->name;
    std::vector<TransferOffer>& offers = g_career.manager.offers;
    // The second offer names a player who is in no squad. It becomes index 0 once the first has
    // been accepted and removed.
    offers = {TransferOffer{id, w.seller, 300, 1}, TransferOffer{123456, w.seller, 50, 1}};
    std::string err = "inchangé";
    // With two offers, 2 and -1 are the nearest indexes out of range. Both calls fail without
    // touching err.
    EXPECT_FALSE(g_career.answerOffer(2, 0, err));
    EXPECT_FALSE(g_career.answerOffer(-1, 0, err));
    EXPECT_EQ(err, "inchangé");
    // A failed sale keeps the offer.
    g_career.season.date = 10.0;
    EXPECT_FALSE(g_career.answerOffer(0, 0, err));
    EXPECT_EQ(err, "Le mercato est fermé.");
    EXPECT_EQ(offers.size(), 2u);
    g_career.season.date = 1.0;
    ASSERT_TRUE(g_career.answerOffer(0, 0, err));
    EXPECT_EQ(err, name + " est vendu au Club Vendeur pour 300 k EUR.");
    EXPECT_EQ(w.teamOf(id), w.seller);
    // The fee of 300 comes on top of the 100000 the fixture's club starts with.
    EXPECT_EQ(g_career.manager.cash, 100300);
    EXPECT_EQ(g_career.manager.seasonTransferBalance, 300);
    EXPECT_EQ(g_career.season.news.back(), "Mercato : " + name + " part pour le Club Vendeur (300 k EUR).");
    ASSERT_EQ(offers.size(), 1u);
    // Unlike the failed sale above, this failure does remove the offer, since it could never be
    // met.
    EXPECT_FALSE(g_career.answerOffer(0, 1, err));
    EXPECT_EQ(err, "Le joueur n'est plus au club.");
    EXPECT_TRUE(offers.empty());
}

TEST(Offers, SalesNeedTheWindowAndSixteenPlayersLeft) {
    // Each setup receives the world and, by reference, the player's id, the buyer and the fee, so
    // a case can spoil either the state or one argument of an otherwise valid sale.
    struct Case { const char* what; const char* text; std::function<void(MarketWorld&, int32_t&, int&, int&)> setup; };
    const Case cases[] = {
        {"mandate", "Pas de mandat.",
         [](MarketWorld&, int32_t&, int&, int&) { g_career.sporting.active = 1; }},
        {"negative", "Montant invalide.", [](MarketWorld&, int32_t&, int&, int& fee) { fee = -10; }},
        {"window", "Le mercato est fermé.",
         [](MarketWorld& w, int32_t&, int&, int&) {
             Pyramid fra = makePyramid("FRA", 10);   // the joker is for signings only
             addPool(fra, 0, 0, {{w.user}});
             g_career.pyramids = {fra};
             g_career.season.date = 10.0;
         }},
        {"not here", "Ce joueur n'appartient pas au club.",
         [](MarketWorld& w, int32_t& id, int&, int&) { id = g_world.teams[w.seller].squad[3].id; }},
        {"sixteen", "Effectif trop réduit (16 joueurs minimum).",
         [](MarketWorld& w, int32_t&, int&, int&) { g_world.teams[w.user].squad.resize(16); }},
        {"buyer", "Club acheteur invalide.", [](MarketWorld&, int32_t&, int& buyer, int&) { buyer = 9999; }},
        {"buyer is the club", "Club acheteur invalide.",
         [](MarketWorld& w, int32_t&, int& buyer, int&) { buyer = w.user; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketWorld w;
        int32_t id = g_world.teams[w.user].squad[5].id;
        int buyer = w.seller, fee = 200;
        c.setup(w, id, buyer, fee);
        // Taken after the setup, so the comparison covers what sellPlayer does and not what the
        // case itself changed.
        const MarketState before = MarketState::now();
        std::string err;
        EXPECT_FALSE(g_career.sellPlayer(id, buyer, fee, err));
        EXPECT_EQ(err, c.text);
        EXPECT_TRUE(MarketState::now() == before);
    }
    // From 17 the squad is left at 16, not refilled; from 20 a keeper of two
    // brings a youth keeper.
    MarketWorld w;
    g_world.teams[w.user].squad.resize(17);
    std::string err;
    // A fee of 0 is accepted, where the "negative" case is refused.
    ASSERT_TRUE(g_career.sellPlayer(g_world.teams[w.user].squad[9].id, w.seller, 0, err)) << err;
    EXPECT_EQ(w.size(w.user), 16);
    // This world shares g_world and g_career with w, so nothing is read through w from here on.
    MarketWorld v;
    const int32_t keeper = g_world.teams[v.user].squad[0].id;
    ASSERT_TRUE(g_career.sellPlayer(keeper, v.seller, 10, err)) << err;
    // Selling one of 20 leaves 19, and the youth keeper brings the squad back to 20. He is added
    // at the end, which is why the checks below look at squad.back().
    EXPECT_EQ(v.size(v.user), 20);
    const std::vector<Player>& squad = g_world.teams[v.user].squad;
    EXPECT_EQ(std::count_if(squad.begin(), squad.end(), [](const Player& p) { return p.pos == 0; }), 2);
    EXPECT_EQ(squad.back().pos, 0);
    EXPECT_GE(squad.back().id, FIRST_LATER_PLAYER_ID);
}

TEST(Offers, AReleasedPlayerLeavesTheGame) {
    MarketWorld w;
    const int32_t id = g_world.teams[w.user].squad[7].id;
    // Copied now, because find returns null once the player has been released.
    const std::string name = w.find(id)->name;
    std::string err = "inchangé";
    const MarketState before = MarketState::now();
    // A player of another club is refused with err left alone, unlike sellPlayer, which gives a
    // reason.
    EXPECT_FALSE(g_career.releasePlayer(g_world.teams[w.seller].squad[0].id, &err));
    EXPECT_EQ(err, "inchangé");
    EXPECT_TRUE(MarketState::now() == before);
    g_career.season.date = 30.0;   // the window plays no part
    // The message pointer may be left out.
    EXPECT_TRUE(g_career.releasePlayer(id));
    EXPECT_EQ(w.find(id), nullptr);
    EXPECT_EQ(w.size(w.user), 19);
    EXPECT_EQ(g_career.season.news.back(), name + " est libéré de son contrat.");
    // A release is not a sale: the cash stays at its starting 100000 and no transfer is recorded.
    EXPECT_EQ(g_career.manager.cash, 100000);
    EXPECT_TRUE(g_career.manager.transfers.empty());
}
