// Club statuses, contract kinds and the wage bill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/contracts.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// A career whose only pyramid holds `team` alone in a pool of `tier`.
void placeAlone(int team, const char* key, int region, int tier) {
    Pyramid p = makePyramid(key, 10, region);
    addPool(p, tier, 0, {{team}});
    g_career.pyramids = {p};
}

// A squad of `count` players rated 40 + place, with these contract kinds by
// place (the last kind repeats).
void giveSquad(int team, int count, std::vector<uint8_t> kinds) {
    std::vector<Player>& squad = g_world.teams[team].squad;
    squad.clear();
    for (int i = 0; i < count; ++i) {
        Player p = ratedPlayer(team * 100 + i + 1, 1 + i % 3, 40 + i);
        p.contractKind = kinds[std::min<size_t>(i, kinds.size() - 1)];
        squad.push_back(p);
    }
}

std::vector<int> kindsOf(int team) {
    std::vector<int> kinds;
    for (const Player& p : g_world.teams[team].squad) kinds.push_back(p.contractKind);
    return kinds;
}

}  // namespace

TEST(Status, NamesAndWhatEachDivisionImposes) {
    EXPECT_STREQ(statusName(0), "PRO");
    EXPECT_STREQ(statusName(1), "SEMI-PRO");
    EXPECT_STREQ(statusName(2), "AMATEUR");
    EXPECT_STREQ(statusName(7), "AMATEUR");

    WorldFixture w;
    const int club = w.addTeam("FRA");
    struct Case { const char* key; int region, tier, status; };
    const Case cases[] = {
        {"FRA", -1, 0, 0},  {"FRA", -1, 2, 0},  {"FRA", -1, 3, 1},  {"FRA", -1, 4, 1},
        {"FRA", -1, 5, -1}, {"FRA", -1, 7, -1}, {"FRA", -1, 8, 2},  {"FRA", -1, 9, 2},
        {"FRA", 13, 0, -1},   // an overseas first division sits at level 5
        {"FRA", 17, 3, 2},
        {"ESP", -1, 0, 0},  {"ESP", -1, 3, 0},  {"ESP", -1, 4, 1},  {"ESP", -1, 9, 1},
        {"U19", -1, 0, -1}, {"U19", -1, 1, 2},  {"U15", -1, 0, -1},
    };
    for (const Case& c : cases) {
        placeAlone(club, c.key, c.region, c.tier);
        EXPECT_EQ(g_career.forcedStatus(club), c.status) << c.key << " " << c.region << " tier " << c.tier;
    }
    g_career.pyramids.clear();
    EXPECT_EQ(g_career.forcedStatus(club), 2);   // in no league
}

TEST(Status, SeasonStartSetsComputerClubsAndTheirContracts) {
    WorldFixture w;
    g_career.userTeam = w.addTeam("FRA");
    const std::vector<int32_t> free = addClubs(w, 4), forced = addClubs(w, 2), overseas = addClubs(w, 1);
    const float strengths[] = {40.0f, 44.0f, 43.5f, 40.5f};   // mean 42: 44 is exactly the mean + 2
    for (int i = 0; i < 4; ++i) g_world.teams[free[i]].strength = strengths[i];
    g_world.teams[free[0]].status = 0;
    giveSquad(free[1], 20, {0});
    giveSquad(forced[0], 5, {2});
    giveSquad(free[0], 3, {0});
    g_world.teams[forced[1]].squadReady = false;
    Pyramid fra = makePyramid("FRA", 10);
    addPool(fra, 5, 0, {{free[0], free[1]}, {free[2], free[3]}});
    addPool(fra, 1, 0, {{forced[0], forced[1]}});
    addPool(fra, 0, 0, {{g_career.userTeam}});
    Pyramid dom = makePyramid("FRA", 3, 13);
    addPool(dom, 0, 0, {{overseas[0]}});
    g_career.pyramids = {fra, dom};

    g_career.updateStatuses();
    EXPECT_EQ(g_world.teams[free[1]].status, 1);   // at the mean + 2.0
    EXPECT_EQ(g_world.teams[free[2]].status, 2);
    EXPECT_EQ(g_world.teams[free[0]].status, 2);
    EXPECT_EQ(g_world.teams[forced[0]].status, 0);
    EXPECT_EQ(g_world.teams[forced[1]].status, 0);
    EXPECT_TRUE(g_world.teams[forced[1]].squad.empty());   // no squad is made for it
    EXPECT_EQ(g_world.teams[overseas[0]].status, 2);       // free at level 5, and weak for it
    // Contracts follow a changed status: the 14 best of a new semi-professional
    // squad hold semi-professional contracts, the rest amateur licences.
    const std::vector<int> semi = kindsOf(free[1]);
    EXPECT_EQ(std::count(semi.begin(), semi.end(), 1), 14);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(semi[i], 2) << i;   // the six lowest rated
    EXPECT_EQ(kindsOf(forced[0]), std::vector<int>(5, 0));
    EXPECT_EQ(kindsOf(free[0]), std::vector<int>(3, 2));
    EXPECT_EQ(g_world.teams[g_career.userTeam].status, 0);
    EXPECT_EQ(g_career.manager.statusChoiceOpen, 0);
    EXPECT_TRUE(hasNews("Statut du club : PRO (imposé par la division)."));
}

TEST(Status, TheUsersProfessionalClubInAFreeDivision) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    g_career.userTeam = club;
    g_world.teams[club].status = 0;
    giveSquad(club, 3, {0, 2, 0});
    placeAlone(club, "FRA", -1, 5);
    g_career.updateStatuses();
    EXPECT_EQ(g_world.teams[club].status, 1);
    EXPECT_EQ(kindsOf(club), (std::vector<int>{1, 2, 1}));   // licences kept
    EXPECT_EQ(g_career.manager.statusChoiceOpen, 1);
    EXPECT_TRUE(hasNews("Statut du club : SEMI-PRO (choisi par le club)."));

    // An amateur club stays amateur until the user chooses; his choice holds
    // at the next season start.
    g_career.season.news.clear();
    g_world.teams[club].status = 2;
    g_career.updateStatuses();
    EXPECT_EQ(g_world.teams[club].status, 2);
    EXPECT_TRUE(g_career.season.news.empty());
    g_career.setUserStatus(1);
    EXPECT_EQ(g_world.teams[club].status, 1);
    EXPECT_EQ(g_career.manager.chosenStatus, 1);
    EXPECT_EQ(g_career.manager.statusChoiceOpen, 0);
    EXPECT_TRUE(hasNews("Le club passe sous statut SEMI-PRO."));
    g_world.teams[club].status = 2;
    g_career.updateStatuses();
    EXPECT_EQ(g_world.teams[club].status, 1);
    EXPECT_EQ(g_career.manager.statusChoiceOpen, 1);
}

TEST(Status, TheUsersChoiceGivesWayToTheDivision) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    g_career.userTeam = club;
    g_world.teams[club].status = 2;
    giveSquad(club, 3, {0, 2, 1});
    placeAlone(club, "FRA", -1, 3);   // forces semi-professional
    g_career.setUserStatus(0);
    EXPECT_EQ(g_career.manager.chosenStatus, 1);
    EXPECT_EQ(g_world.teams[club].status, 1);
    EXPECT_EQ(kindsOf(club), (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(hasNews("Le club passe sous statut SEMI-PRO."));

    placeAlone(club, "FRA", -1, 6);
    g_career.setUserStatus(2);
    EXPECT_EQ(kindsOf(club), (std::vector<int>{2, 2, 2}));
    g_career.setUserStatus(0);   // professional keeps the contracts as they are
    EXPECT_EQ(g_world.teams[club].status, 0);
    EXPECT_EQ(kindsOf(club), (std::vector<int>{2, 2, 2}));

    // Outside a club career nothing is chosen.
    g_career.mode = MODE_NATIONAL;
    g_career.setUserStatus(2);
    EXPECT_EQ(g_world.teams[club].status, 0);
}

TEST(Contracts, WhatThePlayerIsPaid) {
    Player p = ratedPlayer(1, 2, 31);
    ASSERT_EQ(p.defaultWage(), 2);
    struct Case { uint8_t kind; int32_t wage; int paid; };
    const Case cases[] = {
        {2, 50, 0},    // an amateur licence is unpaid
        {1, 50, 50},   // a contract wage is paid whole
        {0, 50, 50},
        {1, 0, 1},     // 35 % of the default wage, at least 1
        {0, 0, 2},
        {1, -5, 1},
    };
    for (const Case& c : cases) {
        p.contractKind = c.kind;
        p.wage = c.wage;
        EXPECT_EQ(playerWage(p), c.paid) << (int)c.kind << " " << c.wage;
    }
    Player star = ratedPlayer(2, 2, 80);
    star.contractKind = 1;
    EXPECT_EQ(playerWage(star), star.defaultWage() * 35 / 100);
}

TEST(Contracts, WageBillWithLoans) {
    WorldFixture w;
    const int lender = w.addTeam("FRA"), borrower = w.addTeam("FRA");
    Player own = ratedPlayer(10, 2, 60);
    own.wage = 30;
    g_world.teams[lender].squad.push_back(own);
    Player lent = ratedPlayer(11, 2, 60);
    lent.wage = 100;
    g_world.teams[borrower].squad.push_back(lent);
    auto loan = [](int32_t id, int from, int to, uint8_t share) {
        Loan l;
        l.playerId = id;
        l.lenderClub = from;
        l.borrowerClub = to;
        l.wageShare = share;
        return l;
    };
    struct Case { uint8_t share; int64_t lenderBill, borrowerBill; };
    const Case cases[] = {{60, 30 + 40, 60}, {100, 30, 100}, {0, 30 + 100, 0}};
    for (const Case& c : cases) {
        g_career.loans = {loan(11, lender, borrower, c.share)};
        EXPECT_EQ(g_career.wageBill(lender), c.lenderBill) << (int)c.share;
        EXPECT_EQ(g_career.wageBill(borrower), c.borrowerBill) << (int)c.share;
    }
    // The borrower pays the share of the player's last loan; a lent player
    // nobody holds costs his lender nothing.
    const int before = w.addTeam("FRA");
    g_career.loans = {loan(11, before, borrower, 10), loan(11, lender, borrower, 60), loan(99, lender, borrower, 50)};
    EXPECT_EQ(g_career.wageBill(lender), 30 + 40);
    EXPECT_EQ(g_career.wageBill(borrower), 60);
    EXPECT_EQ(g_career.wageBill(-1), 0);
}
