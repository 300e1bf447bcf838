/*
 * Pins a club's standing and money rules to exact numbers: reputation and its label, the wage a
 * player asks, the referee's fee, the smallest ground per level and the empty record of the last
 * gate. Tests that need clubs build their own WorldFixture and pass team indexes to the rules.
 * Reputation is stored in the team at the first query and wage demands read it, so strength,
 * status, level and parent must be set before that query.
 */
#include <gtest/gtest.h>

#include "club/extensions/personality.h"
#include "club/gate.h"
#include "competition/competition.h"
#include "tests/support/world_fixture.h"
#include "world/economy.h"

namespace {

// A parent of -1 makes a first team, another index a reserve of that team. The tests pass level 99
// for a club without a level.
int rankedClub(WorldFixture& w, const char* nation, float strength, int status, int level, int parent = -1) {
    int t = w.addTeam(nation);
    g_world.teams[t].strength = strength;
    g_world.teams[t].status = status;
    g_world.teams[t].parent = parent;
    w.setLevel(t, level);
    return t;
}

}  // namespace

TEST(Economy, ReputationOfClubsReservesAndNationalTeams) {
    WorldFixture w;
    int top = rankedClub(w, "FRA", 80, 0, 0);
    EXPECT_EQ(teamReputation(top), 86);                  // 68 + 14 + 4
    EXPECT_STREQ(reputationLabel(teamReputation(top)), "mondiale");
    EXPECT_EQ(g_world.teams[top].reputation, 86);        // cached
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 80, 0, 0, top)), 51);   // (68 + 18) x 0.6 = 51.6
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 60, 2, 1)), 59);        // 51 + 8
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 60, 1, 2)), 55);        // 51 + 4
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 60, 0, 99)), 55);       // 51 + 4, no level
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 0, 2, 99)), 1);
    EXPECT_EQ(teamReputation(rankedClub(w, "FRA", 150, 0, 0)), 99);
    int nation = w.addTeam("BRA", 0);
    g_world.teams[nation].strength = 83.7f;
    EXPECT_EQ(teamReputation(nation), 83);
    EXPECT_EQ(teamReputation(-1), 1);
    EXPECT_EQ(teamReputation(500), 1);

    // A cached value wins over the formula.
    g_world.teams[top].strength = 10;
    // Recomputed from strength 10 it would be 8.5 + 18, so 26. A change made after the first query
    // does not show.
    EXPECT_EQ(teamReputation(top), 86);
}

TEST(Economy, AddReputationAccumulatesWithinBounds) {
    WorldFixture w;
    int t = rankedClub(w, "FRA", 80, 0, 0);
    addReputation(t, -6);                     // computes 86 first
    EXPECT_EQ(teamReputation(t), 80);
    addReputation(t, -200);
    EXPECT_EQ(teamReputation(t), 1);
    // Starts from the stored 1, not from 80 - 200 = -120: the bounds apply at each step, or this
    // would end at 80.
    addReputation(t, 200);
    EXPECT_EQ(teamReputation(t), 99);
    addReputation(-1, 5);                     // ignored
    addReputation(99, 5);
}

TEST(Economy, ReputationLabels) {
    struct Case { int r; const char* label; };
    const Case cases[] = {
        {99, "mondiale"}, {85, "mondiale"}, {84, "internationale"}, {72, "internationale"},
        {71, "nationale"}, {58, "nationale"}, {57, "régionale"}, {40, "régionale"},
        {39, "départementale"}, {22, "départementale"}, {21, "locale"}, {1, "locale"},
    };
    for (const Case& c : cases) EXPECT_STREQ(reputationLabel(c.r), c.label) << c.r;
}

TEST(Economy, WageDemandAgainstTheClubsReputation) {
    // The world's own rule, without the personalities' share in it.
    struct LayerOff {
        LayerOff() { g_personalityOff = true; }
        // Runs even when an ASSERT leaves the test early; otherwise the flag would stay set for
        // the tests that follow.
        ~LayerOff() { g_personalityOff = false; }
    } off;
    WorldFixture w;
    int small = rankedClub(w, "FRA", 30, 2, 99);    // reputation 25
    int big = rankedClub(w, "FRA", 80, 0, 0);       // reputation 86
    ASSERT_EQ(teamReputation(small), 25);
    Player p = ratedPlayer(1, 2, 70);
    p.wage = 100;
    struct Case { int overall, team, wage; };
    // The wage of 100 changes by 0.012 per point between player and club, within -25 % and +60 %,
    // fractions dropped: (70 - 86) x 0.012 = -0.192 gives 80.8, so 80.
    const Case cases[] = {
        {70, small, 154},   // (70 - 25) x 0.012 = 0.54
        {90, small, 160},   // capped at 60 % more
        {70, big, 80},      // -0.192
        {40, big, 75},      // at most 25 % less
        {86, big, 100},
        {70, -1, 160},      // no club: reputation 1
    };
    for (const Case& c : cases) {
        p.pace = p.shooting = p.passing = p.tackling = static_cast<uint8_t>(c.overall);
        ASSERT_EQ(p.overall(), c.overall);
        EXPECT_EQ(wageDemand(p, c.team), c.wage) << c.overall << " at " << c.team;
    }
    // Without a contract wage the default wage is the base; never below 1.
    Player q = ratedPlayer(2, 2, 60);
    // 60 against 86 comes to -0.312, past the lower limit, so three quarters of the default
    // remain.
    EXPECT_EQ(wageDemand(q, big), q.defaultWage() * 3 / 4);   // 252 at 25 % less
    Player r = ratedPlayer(3, 2, 0);
    EXPECT_EQ(wageDemand(r, big), 1);
}

TEST(Economy, RefereeFees) {
    WorldFixture w;
    int deep = rankedClub(w, "FRA", 30, 2, 12);
    int third = rankedClub(w, "FRA", 50, 2, 3);
    int top = rankedClub(w, "FRA", 80, 0, 0);
    int below = rankedClub(w, "FRA", 20, 2, 20);
    int none = rankedClub(w, "FRA", 20, 2, 99);
    int spanish = rankedClub(w, "ESP", 50, 2, 3);
    struct Case { int kind; const char* name; int team, fee; };
    // Kind -1 stands for no competition. Kinds 4 and 5 cost three quarters of the league fee: 1800
    // becomes 1350. For kind 2 the name decides: the main Coupe de France charges nothing, its
    // regional rounds and the Spanish cup the full fee.
    const Case cases[] = {
        {-1, "", deep, 100}, {1, "Championnat", deep, 100}, {4, "", deep, 75}, {5, "", deep, 75},
        {-1, "", third, 1800}, {4, "", third, 1350}, {1, "", top, 0},
        {-1, "", below, 100}, {-1, "", none, 100},
        {2, "Coupe de France", third, 0},
        {2, "Coupe de France - tours régionaux", third, 1800},
        {2, "Copa del Rey", spanish, 1800},
        {3, "", third, 0}, {6, "", third, 0}, {7, "", third, 0}, {8, "", third, 0}, {11, "", third, 0},
        {9, "", third, 1800},
    };
    for (const Case& c : cases) {
        Competition comp;
        comp.kind = c.kind;
        comp.name = c.name;
        EXPECT_EQ(refereeFeeIn(c.kind < 0 ? nullptr : &comp, c.team), c.fee) << c.kind << " " << c.name;
    }
    // No competition of the season under that index: the league fee.
    EXPECT_EQ(refereeFee(-1, deep), 100);
    EXPECT_EQ(refereeFee(3, third), 1800);
}

TEST(Economy, MinimumCapacity) {
    const int seats[] = {15000, 8000, 5000, 2000, 1000, 500, 300, 200, 100, 0, 0, 0, 0};
    for (int level = 0; level <= 12; ++level) EXPECT_EQ(minCapacity(level), seats[level]) << level;
    EXPECT_EQ(minCapacity(13), 0);
    EXPECT_EQ(minCapacity(-1), 0);
}

// g_lastGate is set before any code runs, so this reads it before any test.
static const LastGate g_gateAtLoad = g_lastGate;

TEST(Economy, LastGateStartsEmpty) {
    // A copy taken at load, so a gate recorded by an earlier test cannot change what is checked.
    const LastGate& g = g_gateAtLoad;
    EXPECT_EQ(g.spectators, 0);
    for (int64_t money : {g.gross, g.tax, g.levy, g.refereeFee, g.organisation, g.net, g.clubShare}) EXPECT_EQ(money, 0);
    EXPECT_FALSE(g.cupShared);
    EXPECT_TRUE(g.opponent.empty());
}
