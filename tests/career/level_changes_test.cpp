// Level notices around the pyramid moves, the user's administrative
// relegations and the clubs founded during the season.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "career/promotion.h"
#include "tests/career/season_change_fixture.h"
#include "world/economy.h"
#include "world/groups.h"

namespace {

// Runs single season-change steps of the global g_career on small hand-made pyramids and checks
// the notice texts, the tiers and the reputations they leave. A test creates its clubs, lists them
// in a pyramid, hands that to the career, calls one step and compares the result. Most expected
// notices are whole lists, so a surplus notice fails as surely as a missing one. g_career and
// `notices` outlast a loop pass, which is why the looping tests reset what they reuse at the top
// of each pass.
struct LevelChanges : ::testing::Test {
    WorldFixture world;
    std::vector<std::string> notices;

    int named(const std::string& name, const char* nation = "FRA") {
        const int t = world.addTeam(nation);
        // The names reach the notices word for word. The common reputation of 50 is the base of
        // the later checks: 45 and 54 after a move, 35 after a corruption affair, 25 after a
        // bankruptcy.
        g_world.teams[t].name = name;
        g_world.teams[t].reputation = 50;
        return t;
    }
    std::vector<int32_t> clubs(const std::string& prefix, int n) {
        std::vector<int32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(named(prefix + std::to_string(i)));
        return out;
    }
    // The notices of one season change of the career's pyramids.
    void change() {
        // Taken before the moves because movePyramid works on the career itself. The notices come
        // from comparing these levels with those after all pyramids have moved, so a side that
        // goes down and comes back shows no difference.
        const std::map<int32_t, int32_t> before = g_career.levelSnapshot();
        RankMap ranks;
        for (int p = 0; p < (int)g_career.pyramids.size(); ++p) movePyramid(g_career, p, ranks);
        g_career.announceLevelChanges(before, notices);
    }
    // A French pyramid of `tiers` national divisions with one pool each, the
    // user's club alone at `userTier`.
    int userClubAt(int tiers, int userTier) {
        Pyramid france = makePyramid("FRA", tiers);
        // One pool per tier, added in tier order, so pools[t] is the pool of tier t; the indexing
        // by userTier below relies on that.
        for (int t = 0; t < tiers; ++t) addPool(france, t, 0, {{}});
        const int club = named("Mon Club");
        // The club goes into both lists of the pool. tierOfTeam searches the groups, so a club
        // present only in `teams` would not be found.
        france.pools[userTier].teams = {club};
        france.pools[userTier].groups = {{club}};
        g_career.pyramids = {france};
        g_career.userTeam = club;
        return club;
    }
};

}  // namespace

// A side relegated by its league and brought back by the balancing gets
// no notice; one that really changes level does, without a prefix when
// the career has no club of the user.
TEST_F(LevelChanges, NoticesOfTheFrenchTopLevels) {
    for (bool lowerHasSide : {false, true}) {
        SCOPED_TRACE(lowerHasSide);
        g_career = Career();
        notices.clear();
        const auto top = clubs("Haut ", 3);
        Pyramid france = makePyramid("FRA", 2);
        // One side goes down from a top group of three: Haut 2, the last listed. With no side
        // below to take its place it ends in tier 0 again.
        france.tiers[0].relegated = 1;
        france.tiers[1].groupsBySize = true;
        addLeaguePool(france, 0, 0, {top});
        const int lower = lowerHasSide ? named("Bas") : -1;
        addLeaguePool(france, 1, 0, {lowerHasSide ? std::vector<int32_t>{lower} : std::vector<int32_t>{}});
        g_career.pyramids = {france};
        change();
        if (!lowerHasSide) {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(tierIn(g_career.pyramids[0], top[2]), 0);
            EXPECT_EQ(g_world.teams[top[2]].reputation, 50);
        } else {
            // Tiers count from 0 and divisions from 1, so tier 1 reads "Division 2". The order of
            // the two notices is checked as well. Going down costs 5 points of reputation (50 to
            // 45), going up earns 4 (50 to 54).
            EXPECT_EQ(notices, (std::vector<std::string>{"RELÉGATION : Haut 2 descend en Division 2.",
                                                         "PROMOTION : Bas monte en Division 1 !"}));
            EXPECT_EQ(g_world.teams[top[2]].reputation, 45);
            EXPECT_EQ(g_world.teams[lower].reputation, 54);
        }
    }
}

// The user's reserve side that goes up gets the "[Votre club] " prefix;
// another club's reserve is not announced.
TEST_F(LevelChanges, TheUsersReserveSide) {
    const auto top = clubs("Haut ", 2);
    const int mine = top[0];
    const int reserve = named("Mon Club B"), other = named("Autre B");
    g_world.teams[reserve].parent = mine, g_world.teams[reserve].reserveRank = 1;
    g_world.teams[other].parent = top[1], g_world.teams[other].reserveRank = 1;
    const auto fill = clubs("Bas ", 2);
    Pyramid france = makePyramid("FRA", 3);
    // One place per group: tier 2 has two groups below, so both reserve sides, each listed first
    // in its own, go up to the empty tier 1.
    france.tiers[2].promoted = 1;
    for (TierConf& tier : france.tiers) tier.groupsBySize = true;
    addLeaguePool(france, 0, 0, {top});
    addLeaguePool(france, 1, 0, {{}});
    addLeaguePool(france, 2, 0, {{reserve, fill[0]}, {other, fill[1]}});
    g_career.pyramids = {france};
    g_career.userTeam = mine;
    g_career.sporting.active = 1;
    change();
    // The whole list is compared: Autre B went up as well, as the tier check below shows, yet it
    // must leave no line.
    EXPECT_EQ(notices, std::vector<std::string>{"[Votre club] PROMOTION : Mon Club B monte en Division 2 !"});
    EXPECT_EQ(g_world.teams[reserve].reputation, 54);
    EXPECT_EQ(tierIn(g_career.pyramids[0], other), 1);
}

TEST_F(LevelChanges, CorruptionAffair) {
    // Tier 0 has divisions below it; tier 2 is the last of three, so there is nowhere to send the
    // club.
    for (int userTier : {0, 2}) {
        SCOPED_TRACE(userTier);
        g_career = Career();
        notices.clear();
        const int club = userClubAt(3, userTier);
        g_career.life.adminRelegation = 1;
        g_career.corruptionRelegation(notices);
        // The pending relegation is used up in both cases, even when the club cannot go lower.
        EXPECT_EQ(g_career.life.adminRelegation, 0);
        if (userTier == 2) {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(g_world.teams[club].reputation, 50);
            EXPECT_EQ(g_career.tierOfTeam(club), 2);
        } else {
            EXPECT_EQ(notices, std::vector<std::string>{
                                   "[Votre club] AFFAIRE DE CORRUPTION : rétrogradation administrative en Division 2."});
            EXPECT_EQ(g_world.teams[club].reputation, 35);
            EXPECT_EQ(g_career.tierOfTeam(club), 1);
            // The club has left the old pool's team list, and the tier below was empty, so no side
            // could come up in exchange.
            EXPECT_TRUE(g_career.pyramids[0].pools[0].teams.empty());
        }
    }
}

TEST_F(LevelChanges, BankruptcyRestartsLower) {
    struct Case {
        int tiers, from, to;
    };
    // The expected tiers fit two levels down, but at least tier 5 and at most the last tier. From
    // 3 that gives max(5, 5) = 5, from 4 it gives 6, and from 6 in a pyramid of 8 the 8 is held to
    // 7.
    for (const Case& c : {Case{10, 0, 5}, Case{10, 6, 8}, Case{8, 6, 7}, Case{10, 3, 5}, Case{10, 4, 6}}) {
        SCOPED_TRACE(c.from);
        g_career = Career();
        notices.clear();
        const int club = userClubAt(c.tiers, c.from);
        ASSERT_TRUE(g_career.hasDncg());
        g_career.manager.dncgBankrupt = 1;
        g_career.manager.dncgWarnings = 2;
        g_career.manager.budget = 4000;   // the restart cash is a twentieth of it
        g_career.manager.cash = -900;
        g_career.bankruptcyRelegation(notices);
        EXPECT_EQ(g_career.tierOfTeam(club), c.to);
        EXPECT_EQ(notices, std::vector<std::string>{"[Votre club] DÉPÔT DE BILAN : le club repart en Division " +
                                                    std::to_string(c.to + 1) + " (rétrogradation administrative)."});
        EXPECT_EQ(g_career.manager.dncgBankrupt, 0);
        // 4000 / 20 = 200. The restart cash replaces the old balance: the debt of 900 is not
        // deducted from it.
        EXPECT_EQ(g_career.manager.cash, 200);
        EXPECT_EQ(g_career.manager.dncgWarnings, 0);
        EXPECT_EQ(g_career.manager.presidentConfidence, 50);
        EXPECT_EQ(g_world.teams[club].reputation, 25);
    }
}

TEST_F(LevelChanges, BankruptSquadLosesItsBestPaid) {
    for (int size : {18, 30}) {
        SCOPED_TRACE(size);
        g_career = Career();
        // Resetting g_career leaves g_world alone, so the clubs and squads of the previous pass
        // are removed here.
        g_world.teams.clear();
        const int club = userClubAt(6, 0);
        g_career.manager.dncgBankrupt = 1;
        for (int i = 0; i < size; ++i) {
            Player p = ratedPlayer(1000 + i, 2, 50);
            // Wages rise with the ids, so an id tells the pay rank: of 30 players, the ten best
            // paid are 1020 to 1029.
            p.wage = 100 + i;
            p.contractYears = 3;
            g_world.teams[club].squad.push_back(p);
        }
        // Both are among the lowest paid and stay in either pass, so the emptied eleven below is
        // not a result of their leaving.
        g_world.teams[club].savedEleven = {1000, 1001};
        g_career.bankruptcyRelegation(notices);
        const std::vector<Player>& squad = g_world.teams[club].squad;
        EXPECT_TRUE(g_world.teams[club].savedEleven.empty());
        // A squad of 18 is under the 20 that are kept, so nobody is released.
        if (size == 18) {
            EXPECT_EQ(squad.size(), 18u);
            continue;
        }
        ASSERT_EQ(squad.size(), 20u);
        for (const Player& p : squad) EXPECT_LT(p.id, 1020);
        const std::vector<Player>& free = g_world.teams[freeAgentsTeam()].squad;
        ASSERT_EQ(free.size(), 10u);
        // The best paid is released first. His contract drops from 3 years to 1 and his wage from
        // 129 to 0.
        EXPECT_EQ(free[0].id, 1029);
        EXPECT_EQ(free[0].contractYears, 1);
        EXPECT_EQ(free[0].wage, 0);
    }
}

TEST_F(LevelChanges, FoundedClubsTakeTheirPlaces) {
    const auto top = clubs("Haut ", 2);
    Pyramid france = makePyramid("FRA", 2), u19 = makePyramid("U19", 1);
    addPool(france, 0, 0, {top});
    addPool(france, 1, 0, {{}});
    addPool(u19, 0, 0, {{}});
    g_career.pyramids = {france, u19};
    g_career.year = 2027;
    const int founded = named("Nouveau"), brazilian = named("Novo", "BRA"), youth = named("Nouveau U19");
    g_world.teams[youth].category = CAT_U19;
    g_world.teams[youth].parent = founded;
    for (int t : {founded, brazilian, youth}) g_world.teams[t].baseTier = 0;
    // -3 and 5000 match no club of this test. They must be skipped without stopping the clubs
    // listed after them.
    g_career.pendingClubs = {founded, -3, brazilian, youth, 5000};
    g_career.placeFoundedClubs();
    EXPECT_TRUE(g_career.pendingClubs.empty());
    // baseTier was 0, but the new club enters at the bottom of its country's pyramid, tier 1 of
    // two. The youth side goes to the U19 pyramid instead.
    EXPECT_EQ(g_career.tierOfTeam(founded), 1);
    EXPECT_EQ(g_career.tierOfTeam(youth), 0);
    EXPECT_EQ(g_career.tierOfTeam(brazilian), -1);
    // No pyramid exists for "BRA", so the base tier is set to -1. The club still gets a debut
    // entry, in its order in the pending list.
    EXPECT_EQ(g_world.teams[brazilian].baseTier, -1);
    ASSERT_EQ(g_career.clubDebuts.size(), 3u);
    EXPECT_EQ(g_career.clubDebuts[1].club, brazilian);
    // Debuts count from the season after the current one: 2027 + 1.
    EXPECT_EQ(g_career.clubDebuts[1].year, 2028);
}

TEST_F(LevelChanges, AnAdministrativeRelegationLeavesNoDivisionShort) {
    for (bool bankruptcy : {true, false}) {
        SCOPED_TRACE(bankruptcy);
        g_career = Career();
        notices.clear();
        const int club = userClubAt(4, 0);
        // A reference into the career, not a copy: the clubs added below must reach the pyramid
        // that the relegation works on.
        Pyramid& france = g_career.pyramids[0];
        // Three more clubs in each division; the strongest of each lower one is index 1.
        std::vector<std::vector<int32_t>> added(4);
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 3; ++i) {
                const int team = named("Club " + std::to_string(t) + std::to_string(i));
                g_world.teams[team].strength = i == 1 ? 70.0f : 50.0f;
                france.pools[t].teams.push_back(team);
                france.pools[t].groups[0].push_back(team);
                added[t].push_back(team);
            }
        const int reserve = named("Club 1 B");
        g_world.teams[reserve].parent = added[0][0];
        // Stronger than the 70 of the best club in its division, so it would be picked first if
        // strength alone decided.
        g_world.teams[reserve].strength = 90.0f;
        france.pools[1].teams.push_back(reserve);
        france.pools[1].groups[0].push_back(reserve);
        if (bankruptcy) {
            g_career.manager.dncgBankrupt = 1;
            g_career.bankruptcyRelegation(notices);
        } else {
            g_career.life.adminRelegation = 1;
            g_career.corruptionRelegation(notices);
        }
        // Bankruptcy aims for tier 5 but stops at the last of four tiers, 3; the corruption affair
        // costs one level.
        const int to = bankruptcy ? 3 : 1;
        EXPECT_EQ(g_career.tierOfTeam(club), to);
        EXPECT_EQ(france.pools[0].teams.size(), 4u);
        EXPECT_EQ(france.pools[1].teams.size(), 4u);
        // Each division the user's club passes sends its strongest club one level up. After a
        // bankruptcy Club 11, Club 21 and Club 31 all climb; after a corruption affair only Club
        // 11 does.
        for (int t = 1; t <= to; ++t) EXPECT_EQ(g_career.tierOfTeam(added[t][1]), t - 1) << "the strongest of " << t;
        EXPECT_EQ(g_career.tierOfTeam(reserve), 1) << "a reserve side never takes the place";
        for (int t = to + 1; t < 4; ++t) EXPECT_EQ(g_career.tierOfTeam(added[t][1]), t);
    }
}
