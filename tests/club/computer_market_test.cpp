// The computer clubs' market: transfers between database clubs, free agents
// placed in clubs, the free-agent pool kept supplied and bounded, and the
// transfer press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/money.h"
#include "tests/club/market_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// The market world's user club and pool, plus database clubs.
struct TradingWorld : MarketWorld {
    // A database club of `size` players rated `rating`, aged `age` (the first
    // two keepers).
    int dbClub(float strength, int size, int rating, int age = 25) {
        // The club starts without players; the loop below adds exactly `size` of them.
        const int t = club("Club DB", "FRA", strength, 0);
        Team& team = g_world.teams[t];
        team.name = "Club DB " + std::to_string(t);
        team.shortName = "DB" + std::to_string(t);
        // The market counts a team as a database club by this index.
        team.dbIndex = t;
        // The first two get position 0, the keepers; the others cycle through 1 to 3.
        for (int i = 0; i < size; ++i) add(t, marketPlayer(nextId++, i < 2 ? 0 : 1 + i % 3, rating, age));
        return t;
    }
    // Database clubs of strength 90 that trade neither among themselves nor
    // with clubs 15 points weaker or more.
    void idleClubs(int count) {
        // A club of strength 90 wants ratings strictly between 75 and 95, so the 60s of its equals
        // do not interest it. These clubs bring the count to ten without disturbing the trade
        // under test.
        for (int i = 0; i < count; ++i) dbClub(90, 20, 60);
    }
    std::vector<std::string> marketNews() const {
        std::vector<std::string> out;
        // Keeps the reports of single transfers; the press calendar's lines start with other
        // words.
        for (const std::string& s : g_career.season.news)
            if (s.starts_with("Mercato : ")) out.push_back(s);
        return out;
    }
};

// Builds a log entry directly, so the press can be tested without a real transfer or an existing
// player.
TransferRec logged(int32_t id, int from, int to, int fee, int year) {
    TransferRec r;
    r.playerId = id;
    r.fromClub = from;
    r.toClub = to;
    r.fee = fee;
    r.year = year;
    std::snprintf(r.name, sizeof r.name, "Joueur %d", id);
    return r;
}

}  // namespace

TEST(ComputerMarket, FewerThanTenDatabaseClubsTradeNothing) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // Strength 70 accepts ratings above 55 and below 75, so the seller's players of 65 suit this
    // club.
    const int buyer = w.dbClub(70, 20, 50);
    const int seller = w.dbClub(60, 25, 65);
    // Two clubs and seven make nine, one short of the number the market needs.
    w.idleClubs(7);
    for (int i = 0; i < 20; ++i) w.newPlayer(w.pool, 1, 80);   // fit for the idle clubs
    const MarketState before = MarketState::now();
    // An unchanged generator state shows that the call gave up before any draw, which comparing
    // the squads alone could not show.
    const uint64_t drawn = g_rng.state;
    g_career.aiTransfers(120);
    EXPECT_TRUE(MarketState::now() == before);
    EXPECT_EQ(g_rng.state, drawn);   // not a single draw

    w.idleClubs(1);   // the tenth
    g_career.aiTransfers(120);
    ASSERT_FALSE(g_career.manager.transfers.empty());
    // With the tenth club the market opens, but the only pair that fits is still the first two
    // clubs, in one direction.
    for (const TransferRec& r : g_career.manager.transfers) {
        EXPECT_EQ(r.fromClub, seller);
        EXPECT_EQ(r.toClub, buyer);
        const int value = w.find(r.playerId)->value();
        // Fees lie between 90 % and 140 % of the player's value: a value of 1000 gives 900 to
        // 1400.
        EXPECT_GE(r.fee, (int)(value * 0.9));
        EXPECT_LE(r.fee, (int)(value * 1.4));
    }
    // The pool held five agents from the market world plus the twenty added above.
    EXPECT_LT(w.size(w.pool), 25);   // placements too
}

TEST(ComputerMarket, OneFreeAgentPlacementPerSixAttempts) {
    RngGuard rng;
    g_rng = Rng(7);
    struct Case { int attempts, placed; };
    // One placement for six whole attempts, the remainder being dropped: 5 / 6 = 0, 40 / 6 = 6, 47
    // / 6 = 7.
    for (const Case c : {Case{5, 0}, Case{40, 6}, Case{47, 7}}) {
        SCOPED_TRACE(c.attempts);
        TradingWorld w;
        for (int i = 0; i < 10; ++i) w.dbClub(90, 16, 60);   // room for seven each
        std::vector<int32_t> agents;
        // Ratings run from 76 to 85, all within the limits of a club of strength 90, so the number
        // placed depends on the attempts alone.
        for (int i = 0; i < 30; ++i) agents.push_back(w.newPlayer(w.pool, 1, 76 + i % 10));
        // The highest rating still eligible, so he must be the first to go.
        const int32_t best = w.newPlayer(w.pool, 1, 94);
        w.newPlayer(w.pool, 1, 95);   // strictly below strength + 5 only
        w.newPlayer(w.pool, 1, 75);   // strictly above strength - 15 only
        const int pool = w.size(w.pool);
        g_career.aiTransfers(c.attempts);
        EXPECT_EQ(w.size(w.pool), pool - c.placed);
        // A placement is neither logged as a transfer nor reported.
        EXPECT_TRUE(g_career.manager.transfers.empty());
        EXPECT_TRUE(g_career.season.news.empty());
        // With nobody placed the best agent is still in the pool, and the checks below would not
        // hold.
        if (c.placed == 0) continue;
        const Player* first = w.find(best);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(w.teamOf(best), w.pool);
        EXPECT_EQ(first->contractYears, 0);   // the default length
        for (const Player& p : g_world.teams[w.pool].squad) EXPECT_NE(p.overall(), 94);
    }
    // Clubs of more than 22 players take nobody; an empty pool ends the round.
    TradingWorld w;
    // One above the limit of 22, although the agents of 80 would suit these clubs.
    for (int i = 0; i < 10; ++i) w.dbClub(90, 23, 60);
    for (int i = 0; i < 10; ++i) w.newPlayer(w.pool, 1, 80);
    g_career.aiTransfers(120);
    // The five first agents and the ten added, all still there.
    EXPECT_EQ(w.size(w.pool), 15);
    g_world.teams[w.pool].squad.clear();
    g_career.aiTransfers(120);
    EXPECT_TRUE(g_world.teams[w.pool].squad.empty());
}

TEST(ComputerMarket, ABuyerOfTwentyNineBuysAndDropsItsWeakestOneOfThirtyNever) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // One below the limit of 30, so this club may still buy but must then let somebody go.
    const int buyer = w.dbClub(70, 29, 50);
    const int seller = w.dbClub(60, 19, 65);
    for (int i = 0; i < 2; ++i) g_world.teams[seller].squad[i].age = 31;   // the keepers stay
    w.idleClubs(8);
    g_world.teams[w.pool].squad.clear();   // no placement either
    // Noted before the market runs. All 29 are rated 50, so the tie is settled by squad order.
    const int32_t weakest = g_world.teams[buyer].squad[0].id;   // the first of the equal lowest
    g_career.aiTransfers(200);
    ASSERT_EQ(g_career.manager.transfers.size(), 1u);   // the seller then has 18: no more sales
    const TransferRec& r = g_career.manager.transfers[0];
    EXPECT_EQ(w.teamOf(r.playerId), buyer);
    // One in and one out: 29 + 1 - 1.
    EXPECT_EQ(w.size(buyer), 29);
    EXPECT_EQ(w.find(weakest), nullptr);   // gone from the game
    EXPECT_EQ(w.size(seller), 18);         // no refill above 16 players and 2 keepers

    TradingWorld v;
    // At 30 the club may not buy at all, though the seller's players would suit it as before.
    const int full = v.dbClub(70, 30, 50);
    v.dbClub(60, 25, 65);
    v.idleClubs(8);
    g_career.aiTransfers(300);
    EXPECT_TRUE(g_career.manager.transfers.empty());
    EXPECT_EQ(v.size(full), 30);
}

TEST(ComputerMarket, ThePressGetsTheSixBiggestFees) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // The buyer: few players and a strength of 80, so it has room for many purchases rated between
    // 65 and 85.
    w.dbClub(80, 14, 50);
    for (int s = 0; s < 2; ++s) {
        const int seller = w.dbClub(70 + s, 0, 0);
        // Ratings from 55 to 85 and ages from 18 to 30 give a spread of values, so the order of
        // the fees means something.
        for (int i = 0; i < 40; ++i) w.newPlayer(seller, 1 + i % 3, 55 + i % 31, 18 + i % 13);
    }
    w.idleClubs(7);
    g_career.aiTransfers(2000);
    std::vector<int> fees;
    for (const TransferRec& r : g_career.manager.transfers) fees.push_back(r.fee);
    // With six transfers or fewer, six press lines would not prove that there is a limit.
    ASSERT_GT(fees.size(), 6u);
    // Sorting through reverse iterators puts the largest fee first, the order in which the press
    // must print them.
    std::sort(fees.rbegin(), fees.rend());
    const std::vector<std::string> press = w.marketNews();
    ASSERT_EQ(press.size(), 6u);
    for (size_t i = 0; i < press.size(); ++i) EXPECT_TRUE(press[i].ends_with(", " + money(fees[i]) + ")")) << press[i];
}

TEST(ComputerMarket, ThePoolIsTrimmedToItsNewestHundredFifty) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    while (w.size(w.pool) < 160) w.newPlayer(w.pool, 1, 50);
    // A player who survives the trim, with an expired contract, to show that the refresh renews
    // it.
    g_world.teams[w.pool].squad[20].contractYears = 0;
    const std::vector<Player> before = g_world.teams[w.pool].squad;
    // With 0 no new agents are asked for, but the trimming and the contract renewal still run.
    g_career.refreshFreeAgents(0);
    const std::vector<Player>& pool = g_world.teams[w.pool].squad;
    ASSERT_EQ(pool.size(), 150u);
    // New agents join at the end, so the ten surplus ones are cut from the front: index 10 becomes
    // 0, and the player at 20 is found at 10 below.
    EXPECT_EQ(pool.front().id, before[10].id);
    EXPECT_EQ(pool.back().id, before.back().id);
    EXPECT_EQ(w.find(before[9].id), nullptr);
    EXPECT_EQ(pool[10].contractYears, 1);
}

TEST(ComputerMarket, ClubsGiveTheirOldestToThePoolAndKeepTwenty) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // 21 players and the veteran make 22, two above the floor of 20, so the source can give only
    // two however many are wanted.
    const int source = w.club("Club Source", "FRA", 60, 21);
    const int32_t old = w.newPlayer(source, 1, 50, 36);   // 22 players
    // The saved line-up names a player about to leave; it must be emptied, or it would refer to
    // somebody no longer in the squad.
    g_world.teams[source].savedEleven = {old};
    w.find(old)->wage = 300;
    // Never sources: the user's club, a reserve side, a women's club, a
    // squad not generated yet, a national team, a club of 20.
    w.fill(w.user, 30, 55);
    const int reserve = w.club("Club Source B", "FRA", 50, 25);
    g_world.teams[reserve].parent = source;
    const int women = w.club("Club Féminin", "FRA", 50, 25);
    g_world.teams[women].category = CAT_WOMEN;
    const int later = w.club("Club Plus Tard", "FRA", 50, 25);
    g_world.teams[later].squadReady = false;
    const int nation = w.club("Équipe nationale", "FRA", 50, 25);
    g_world.teams[nation].kind = 0;
    w.club("Club Vingt", "FRA", 50, 20);
    // Sizes by team index, taken once all the clubs exist, to compare each bystander afterwards.
    std::vector<int> sizes;
    for (const Team& t : g_world.teams) sizes.push_back((int)t.squad.size());

    g_career.refreshFreeAgents(10);
    EXPECT_EQ(w.size(source), 20);
    EXPECT_TRUE(g_world.teams[source].savedEleven.empty());
    ASSERT_EQ(w.teamOf(old), w.pool);
    // The oldest goes first, so he is the first newcomer behind the five agents. He arrives with a
    // one-year contract and no wage.
    const Player& gone = g_world.teams[w.pool].squad[5];   // after the five first agents
    EXPECT_EQ(gone.id, old);
    EXPECT_EQ(gone.contractYears, 1);
    EXPECT_EQ(gone.wage, 0);
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        if (t != source && t != w.pool) {
            EXPECT_EQ(w.size(t), sizes[t]) << g_world.teams[t].name;
        }
    }
}

TEST(ComputerMarket, APlayerTheUserLentIsNeverSoldDroppedOrPooled) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // The seller's only candidate, the buyer's weakest, the source club's oldest.
    const int seller = w.dbClub(60, 19, 45);
    const int32_t sold = w.newPlayer(seller, 1, 65);
    // 28 and the lent player make 29: each purchase forces a departure, and at 40 he is the
    // weakest.
    const int buyer = w.dbClub(70, 28, 50);
    const int32_t dropped = w.newPlayer(buyer, 1, 40);
    // A second seller with players of 65, so that real trades take place and the protection is
    // tested by a busy market.
    const int other = w.dbClub(60, 25, 65);
    for (int i = 0; i < 2; ++i) g_world.teams[other].squad[i].age = 31;
    const int source = w.club("Club Source", "FRA", 50, 24);
    const int32_t pooled = w.newPlayer(source, 1, 50, 40);
    w.idleClubs(7);
    // Each loan names the user's club as the owner and the current club as the borrower.
    for (auto [id, club] : {std::pair{sold, seller}, std::pair{dropped, buyer}, std::pair{pooled, source}})
        g_career.loans.push_back(Loan{id, w.user, club, 2026, 50, 0});

    // Several rounds, since one pass could spare the three by chance.
    for (int round = 0; round < 5; ++round) {
        g_career.aiTransfers(200);
        g_career.refreshFreeAgents(20);
    }
    EXPECT_EQ(w.teamOf(sold), seller);
    EXPECT_EQ(w.teamOf(dropped), buyer);
    EXPECT_EQ(w.teamOf(pooled), source);
    EXPECT_GT(w.size(w.pool), 5);   // the source gave others
    ASSERT_FALSE(g_career.manager.transfers.empty());   // the others were traded
    for (const TransferRec& r : g_career.manager.transfers) {
        EXPECT_NE(r.playerId, sold);
        EXPECT_NE(r.playerId, dropped);
    }

    std::vector<std::string> notices;
    g_career.returnLoans(notices);
    // Being still where the loans say, all three can be found and sent home.
    for (int32_t id : {sold, dropped, pooled}) EXPECT_EQ(w.teamOf(id), w.user);
}

TEST(ComputerMarket, ThePressFollowsTheWindowsCalendarOnce) {
    RngGuard rng;
    g_rng = Rng(7);
    TradingWorld w;
    // Needs only its names for the press lines, so it has no players.
    const int other = w.dbClub(60, 0, 0);
    // The newest entry is the last. Reading backwards and skipping those with no fee, another year
    // or an unknown club leaves 7, 6, 2 and 1, of which three are printed.
    std::vector<TransferRec>& log = g_career.manager.transfers;
    log.push_back(logged(1, other, w.user, 700, 2026));   // the fourth newest shown: left out
    log.push_back(logged(2, w.user, other, 300, 2026));
    log.push_back(logged(3, other, w.user, 0, 2026));      // a loan
    log.push_back(logged(4, other, w.user, 900, 2025));    // last year
    log.push_back(logged(5, -1, w.user, 500, 2026));       // an unknown club
    log.push_back(logged(6, other, w.user, 200, 2026));
    log.push_back(logged(7, w.user, other, 100, 2026));
    const std::string open =
        "LE JOURNAL DU MERCATO : le mercato d'été est ouvert ! Les clubs ont jusqu'au 31 août pour boucler leurs "
        "recrutements.";
    const std::string lastDay =
        "LE JOURNAL DU MERCATO : dernier jour du mercato d'été ! Rush des derniers transferts, les fax chauffent "
        "jusqu'à minuit.";
    g_career.season.date = 3.5;
    g_career.mercatoPress();
    EXPECT_EQ(g_career.season.news, std::vector<std::string>{open});
    g_career.season.date = 3.6;
    g_career.mercatoPress();
    // The rush comes after the last-day line, newest transfer first, with the seller's short name
    // and the buyer's full one.
    const std::vector<std::string> expected = {
        open,
        lastDay,
        "Rush du mercato : Joueur 7 (Clu -> Club DB 3, 100 k EUR).",
        "Rush du mercato : Joueur 6 (DB3 -> Club Utilisateur, 200 k EUR).",
        "Rush du mercato : Joueur 2 (Clu -> Club DB 3, 300 k EUR).",
    };
    EXPECT_EQ(g_career.season.news, expected);
    // A repeated call on the same date adds nothing, because the events already told are
    // remembered in mercatoPressBits.
    g_career.mercatoPress();
    EXPECT_EQ(g_career.season.news, expected);
    // One bit for each event told: the opening and the last day give 1 + 2 = 3.
    EXPECT_EQ(g_career.manager.mercatoPressBits, 3);

    // A quick advance past the winter window: its four events in order, the
    // winter's last day with its rush.
    g_career.season.date = 30.0;
    g_career.mercatoPress();
    const std::vector<std::string>& news = g_career.season.news;
    // Four events and the three rush lines of the winter's last day, which sit at indexes 8 to 10
    // between that event and the closing.
    ASSERT_EQ(news.size(), expected.size() + 7);
    EXPECT_TRUE(news[5].starts_with("LE JOURNAL DU MERCATO : clôture du mercato d'été."));
    EXPECT_TRUE(news[6].starts_with("LE JOURNAL DU MERCATO : ouverture du mercato d'hiver !"));
    EXPECT_TRUE(news[7].starts_with("LE JOURNAL DU MERCATO : dernier jour du mercato d'hiver"));
    EXPECT_TRUE(news[8].starts_with("Rush du mercato : Joueur 7"));
    EXPECT_EQ(news[11], "LE JOURNAL DU MERCATO : clôture du mercato d'hiver. Plus aucun transfert avant l'été.");
    // All six events of the calendar are told: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    EXPECT_EQ(g_career.manager.mercatoPressBits, 63);

    // Outside a club career, nothing.
    g_career.season.news.clear();
    // With the bits cleared, every event is due again, so only the career mode can explain the
    // silence.
    g_career.manager.mercatoPressBits = 0;
    g_career.mode = MODE_NATIONAL;
    g_career.mercatoPress();
    EXPECT_TRUE(g_career.season.news.empty());
}
