// Club careers on the real world, every match simulated and no action of the
// user: a second-division French club for five seasons and a sixth-division
// one for three. Every monthly cycle and every match's money keeps the
// accounts balanced, and each season's figures stay within their ranges.
// The figures go to build/test-output/club-finances.tsv for a reviewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/stadium.h"
#include "tests/support/club_season_driver.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// Lowest season budget by division, from the top one at index 0. Divisions below the thirteenth
// use the last entry through the clamp in playCareer().
constexpr int64_t FRENCH_FLOOR[] = {15000, 4000, 1500, 600, 300, 150, 90, 60, 35, 25, 18, 12, 10};

// The first club (not a reserve side) of the metropolitan French pyramid's division `tier`.
int frenchClubOfTier(int tier) {
    for (const Pyramid& p : g_basePyramids) {
        // Pyramids with a region number are the regional ones; only the metropolitan pyramid has a
        // negative region.
        if (p.key != "FRA" || p.region >= 0) continue;
        for (const Pool& pool : p.pools)
            if (pool.tier == tier)
                for (int32_t t : pool.teams)
                    if (g_world.teams[t].parent < 0) return t;
    }
    // No such club; the caller asserts on this before using the index.
    return -1;
}

// A snapshot of the running season totals. Two of them, taken around one step, give by subtraction
// what that step booked.
struct Totals {
    int64_t cash, income, spending, stadium, transfers, gate;
    static Totals now() {
        const ManagerState& m = g_career.manager;
        // The values fill the struct by position, so this order must stay that of the fields.
        return {m.cash, m.seasonIncome, m.seasonSpending, m.stadiumCosts, m.seasonTransferBalance, m.gateIncome};
    }
};

// Ordinary and VIP places at their prices, plus the best bar and car park (9.8 EUR a place).
int64_t fullHouseEuros(int team) {
    // Gives EUR for one sold-out match, while the manager's totals are in thousands; the caller
    // divides by 1000.
    const StadiumInfo& s = g_world.teams[team].stadiumInfo;
    int64_t euros = 0;
    double places = 0;
    for (const StandInfo& stand : s.stands) {
        euros += (int64_t)stand.capacity * stand.price + (int64_t)stand.vipSeats * stand.vipPrice;
        places += stand.capacity + stand.vipSeats;
    }
    return euros + (int64_t)(9.8 * places);
}

// Searches only the news from index `from` on, so a caller that noted the size before a step sees
// what the step added.
bool newsHas(size_t from, const char* part) {
    const std::vector<std::string>& news = g_career.season.news;
    for (size_t i = from; i < news.size(); ++i)
        if (news[i].find(part) != std::string::npos) return true;
    return false;
}

void checkOneSquadEach() {
    // A player id met twice means that a transfer copied a player without removing him from his
    // old club.
    std::set<int32_t> seen;
    for (const Team& t : g_world.teams)
        for (const Player& p : t.squad) ASSERT_TRUE(seen.insert(p.id).second) << "player " << p.id << " twice";
}

// Plays `seasons` seasons of a club career at the club, one TSV line each.
void playCareer(int club, int tier, int seasons, std::ofstream& tsv) {
    g_careerActive = true;
    g_career.newClubCareer(club, 2026);
    ASSERT_EQ(g_career.userTeam, club);
    for (int season = 1; season <= seasons; ++season) {
        SCOPED_TRACE(fmt("%s, season %d", g_world.teams[club].name.c_str(), season));
        // A live reference: after endSeason() it shows the new values, so figures of the season
        // being played are copied first.
        const ManagerState& m = g_career.manager;
        int p = -1, q = -1, g = -1;
        // Asked again each season because the club may have been promoted or relegated. The `tier`
        // written to the table stays the division it started in.
        const int nowTier = g_career.tierOfTeam(club, &p, &q, &g);
        ASSERT_GE(nowTier, 0);
        const int groupSize = (int)g_career.pyramids[p].pools[q].groups[g].size();
        EXPECT_GE(m.budget, FRENCH_FLOOR[std::min(nowTier, 12)]);
        // The top two divisions share a fixed sum among the clubs of the group, in whole
        // thousands: with 18 clubs, 56250 / 18 = 3125. The third pays a flat 300, those below
        // nothing.
        const int64_t tv = nowTier == 0 ? 56250 / groupSize : nowTier == 1 ? 17520 / groupSize : nowTier == 2 ? 300 : 0;
        EXPECT_EQ(m.tvRights, tv);
        const int64_t budget = m.budget;

        int64_t awayShares = 0;   // the gates of the French cup played away
        // The driver hands over each step as `call`, which must be run exactly once between the
        // two snapshots.
        driveClubSeason([&](ClubStep step, const std::function<void()>& call) {
            const Totals before = Totals::now();
            const size_t newsFrom = g_career.season.news.size();
            const int homeMatches = g_world.teams[club].stadiumInfo.seasonHomeMatches;
            // Worked out before the step, from the budget the step will see: 4 % of it and at
            // least 10, so a budget of 200 gives 10 and not 8.
            const int64_t envelope = std::max<int64_t>(g_career.manager.budget / 25, 10);
            call();
            const Totals after = Totals::now();
            // This grant raises the cash without being booked as income, so the news line is the
            // only trace by which the balance below can allow for it.
            const bool bonus = newsHas(newsFrom, "débloque une petite enveloppe");
            // The accounts' invariant: a step changes the cash by income less spending less
            // stadium costs plus the signed transfer balance. Money moved without being booked in
            // one of these totals fails here, at the step that did it.
            ASSERT_EQ(after.cash - before.cash, (after.income - before.income) - (after.spending - before.spending) -
                                                     (after.stadium - before.stadium) +
                                                     (after.transfers - before.transfers) + (bonus ? envelope : 0))
                << (step == ClubStep::Tick ? "monthly cycle" : "match money");
            ASSERT_LE(std::abs(g_career.spareInt), 999);
            // An unchanged count of home matches means the match was elsewhere. Its gate share has
            // nothing to do with this ground's capacity, so it is kept apart for the upper bound.
            if (step == ClubStep::AfterMatch && g_world.teams[club].stadiumInfo.seasonHomeMatches == homeMatches)
                awayShares += after.gate - before.gate;
        });
        const Totals end = Totals::now();
        EXPECT_EQ(m.monthsProcessed, 11);
        EXPECT_GE(end.income, budget + m.sponsorIncome);
        const StadiumInfo& ground = g_world.teams[club].stadiumInfo;
        // The product is divided last to keep the thousands exact, and the extra 1 allows for
        // rounding. Ten matches at 150000 EUR allow 1500, plus the away shares.
        EXPECT_LE(end.gate, ground.seasonHomeMatches * fullHouseEuros(club) / 1000 + awayShares + 1)
            << "gate above full houses";
        EXPECT_GE(ground.supporters, 50);
        EXPECT_LE(ground.turfQuality, 100);
        EXPECT_GE(m.presidentConfidence, 0);
        EXPECT_LE(m.presidentConfidence, 100);
        // Copied before endSeason(), because m would then show what the closing of the season left
        // there.
        const int64_t shop = m.shopIncome, stadiumCosts = m.stadiumCosts;

        g_career.endSeason();
        const bool bankrupt = newsHas(0, "DÉPÔT DE BILAN");
        EXPECT_GE(g_world.teams[club].squad.size(), 16u);
        if (!bankrupt) {
            // Short of bankruptcy, the debt may not exceed the budget of the season just played.
            EXPECT_GE(m.cash, -budget);
        }
        EXPECT_GE(m.dncgWarnings, 0);
        EXPECT_LE(m.dncgWarnings, 2);
        EXPECT_GE(m.presidentConfidence, 0);
        EXPECT_LE(m.presidentConfidence, 100);
        checkOneSquadEach();
        tsv << g_world.teams[club].name << '\t' << tier << '\t' << season << '\t' << budget << '\t' << tv << '\t'
            << end.income << '\t' << end.spending << '\t' << end.gate << '\t' << shop << '\t' << stadiumCosts << '\t'
            << end.transfers << '\t' << m.cash << '\t' << m.dncgWarnings << '\t' << m.presidentConfidence << '\n';
    }
}

TEST(ClubFinancesWorld, FrenchClubsPlaySeasonsWithoutTheUser) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    // A fixed seed, so that every run plays the same seasons and a failure can be repeated.
    g_rng = Rng(0x5EA50A);
    const std::string dir = std::string(ZV_BUILD_DIR) + "/test-output";
    std::filesystem::create_directories(dir);
    std::ofstream tsv(dir + "/club-finances.tsv");
    // The column order must match the fields written at the end of playCareer().
    tsv << "club\ttier\tseason\tbudget\ttv\tincome\tspending\tgate\tshop\tstadium_costs\ttransfer_balance\tcash\t"
           "warnings\tconfidence\n";
    // Tiers count from 0, so 1 is the second division and 5 the sixth.
    const int second = frenchClubOfTier(1);
    ASSERT_GE(second, 0);
    playCareer(second, 1, 5, tsv);

    // Built anew, so the second career starts from the original squads and divisions and not from
    // the world that five seasons have changed.
    WorldFixture again;
    g_world.build();
    const int sixth = frenchClubOfTier(5);
    ASSERT_GE(sixth, 0);
    playCareer(sixth, 5, 3, tsv);
}

}  // namespace
