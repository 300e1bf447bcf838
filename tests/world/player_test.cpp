#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/world_fixture.h"
#include "world/player.h"

namespace {

// A player whose six ratings are all `r`, so every position gives overall r
// (a goalkeeper's overall is his goalkeeping alone).
Player even(int pos, int r, int age = 25) {
    Player p;
    p.pos = pos;
    p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = r;
    p.age = age;
    p.potential = r;
    return p;
}

}  // namespace

TEST(Player, DefaultsOfEveryConstruction) {
    Player p;
    EXPECT_EQ(p.naturalPos, 7);
    EXPECT_EQ(p.learningPos, 255);
    EXPECT_EQ(p.preferredRole, 255);
    EXPECT_EQ(p.pos, 2);
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(p.goalkeeping, 20);
    EXPECT_EQ(p.stamina, 60);
    EXPECT_EQ(p.nation, -1);
    EXPECT_EQ(p.age, 25);
    EXPECT_EQ(p.condition, 100);
    EXPECT_EQ(p.morale, 60);
    for (int i = 0; i < NUM_DETAILED_POS; ++i) EXPECT_EQ(p.familiarity[i] + p.learnPoints[i], 0);
}

TEST(Player, OverallByPosition) {
    Player p;
    p.pace = 70; p.shooting = 60; p.passing = 80; p.tackling = 50; p.goalkeeping = 33; p.stamina = 70;
    struct Case { int pos; int overall; };
    const Case cases[] = {
        {0, 33},                                  // goalkeeping alone
        {1, (70 + 2 * 50 + 80) / 4},             // 62
        {2, (70 + 60 + 2 * 80 + 50) / 5},        // 68
        {3, (2 * 70 + 2 * 60 + 80) / 5},         // 68
    };
    for (const Case& c : cases) {
        p.pos = c.pos;
        EXPECT_EQ(p.overall(), c.overall) << "pos " << c.pos;
    }
}

TEST(Player, ValueByAgeAndPotential) {
    struct Case { int overall, age, potential, value; };
    const Case cases[] = {
        {40, 25, 40, 5},        // 5 x e^0
        {60, 23, 66, 434},      // 272.99 x 1.35 x 1.18: young with potential
        {60, 24, 66, 272},      // the potential bonus stops at 24
        {60, 20, 60, 436},      // 1.6
        {70, 29, 70, 1412},     // 0.7
        {75, 31, 75, 2193},     // 0.4
        {60, 33, 60, 54},       // 0.2
        {60, 23, 65, 368},      // potential = overall + 5: no bonus
        {99, 25, 99, 250000},   // capped
        {0, 25, 0, 1},          // floor
    };
    for (const Case& c : cases) {
        Player p = even(2, c.overall, c.age);
        p.potential = c.potential;
        EXPECT_EQ(p.value(), c.value) << c.overall << "/" << c.age << "/" << c.potential;
    }
}

TEST(Player, DefaultWage) {
    struct Case { int overall, wage; };
    const Case cases[] = {{40, 9}, {60, 252}, {70, 1335}, {99, 40000}, {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(even(2, c.overall).defaultWage(), c.wage) << c.overall;
}

TEST(Player, DerivedAttributes) {
    Player mid;
    mid.id = 1; mid.pos = 2; mid.age = 26;
    mid.pace = 70; mid.shooting = 60; mid.passing = 80; mid.tackling = 50; mid.stamina = 70;
    EXPECT_EQ(mid.drib(), 70);   // 71 + 37 mod 11 = 75, minus 5
    EXPECT_EQ(mid.head(), 54);   // 59 + 53 mod 13 = 60, minus 6
    EXPECT_EQ(mid.posi(), 74);   // 70 + 29 mod 11 + age 2 = 79, minus 5
    EXPECT_EQ(mid.comp(), 64);   // 68 + 82 mod 13 + 6 = 76 -> 70, minus 6

    Player fwd = mid;
    fwd.pos = 3;
    EXPECT_EQ(fwd.head(), 58);   // forward heading bonus +4

    Player def = mid;
    def.pos = 1;
    EXPECT_EQ(def.head(), 60);   // defender heading bonus +6

    // A weak goalkeeper loses 25 on dribbling and heading and meets the floor.
    Player gk;
    gk.id = 0; gk.pos = 0; gk.pace = 30; gk.shooting = 20; gk.passing = 30; gk.tackling = 20; gk.stamina = 40;
    EXPECT_EQ(gk.drib(), 10);
    EXPECT_EQ(gk.head(), 10);

    // Composure tops out at 97; the young lose 8.
    Player star = even(2, 99, 30);
    star.id = 6;  // 6 x 41 mod 13 = 12
    EXPECT_EQ(star.comp(), 97);
    Player kid = even(2, 20, 17);
    kid.id = 0;
    EXPECT_EQ(kid.comp(), 10);   // 20 - 8 = 12 < 23 -> 16 - 6
}

TEST(Player, OverridesReplaceDerivedValues) {
    Player p = even(2, 60);
    p.dribOverride = 5; p.headOverride = 99; p.posiOverride = 1; p.compOverride = 42;
    EXPECT_EQ(p.drib(), 5);      // below the formula's floor
    EXPECT_EQ(p.head(), 99);     // above the formula's cap
    EXPECT_EQ(p.posi(), 1);
    EXPECT_EQ(p.comp(), 42);
}

TEST(Player, ContractYears) {
    Player p;
    p.id = 0;
    EXPECT_EQ(contractYears(p), 1);
    p.id = 1;                    // 506952113 >> 28 = 1
    EXPECT_EQ(contractYears(p), 2);
    p.contractYears = 3;
    EXPECT_EQ(contractYears(p), 3);
    for (int id = 0; id < 2000; id += 7) {
        Player q;
        q.id = id;
        EXPECT_GE(contractYears(q), 1);
        EXPECT_LE(contractYears(q), 4);
    }
}

TEST(Player, RecordSeasonSkipsEmptySeasons) {
    Player p;
    p.yellowsOfSeason = 2;
    recordPlayerSeason(p, 5, 2026, false);
    EXPECT_TRUE(p.history.empty());
    EXPECT_EQ(p.yellowsOfSeason, 2);  // counters untouched too

    recordPlayerSeason(p, 5, 2026, true);
    ASSERT_EQ(p.history.size(), 1u);
    EXPECT_EQ(p.history[0].apps, 0);
    EXPECT_EQ(p.history[0].yellowsOfSeason, 2);
    EXPECT_EQ(p.history[0].closedByTransfer, 1);
    EXPECT_EQ(p.yellowsOfSeason, 0);
}

TEST(Player, RecordSeasonMergesSameSeasonAndTeam) {
    Player p;
    p.apps = 10; p.goals = 3; p.assists = 2;
    recordPlayerSeason(p, 7, 2026, true);   // closed by a transfer
    p.apps = 5; p.goals = 1; p.redsOfSeason = 1;
    recordPlayerSeason(p, 7, 2026, false);  // back at the same club, same year
    ASSERT_EQ(p.history.size(), 1u);
    EXPECT_EQ(p.history[0].apps, 15);
    EXPECT_EQ(p.history[0].goals, 4);
    EXPECT_EQ(p.history[0].assists, 2);
    EXPECT_EQ(p.history[0].redsOfSeason, 1);
    EXPECT_EQ(p.history[0].closedByTransfer, 1);

    p.apps = 1;
    recordPlayerSeason(p, 8, 2026, false);  // another team: a new line
    p.apps = 1;
    recordPlayerSeason(p, 8, 2027, false);  // another year: a new line
    EXPECT_EQ(p.history.size(), 3u);
    EXPECT_EQ(p.apps + p.goals + p.assists + p.yellowsOfSeason + p.redsOfSeason, 0);
}

TEST(Player, HistoryKeepsTheLast40Seasons) {
    Player p;
    for (int y = 0; y < 41; ++y) {
        p.apps = 1;
        recordPlayerSeason(p, 1, 1990 + y, false);
    }
    ASSERT_EQ(p.history.size(), 40u);
    EXPECT_EQ(p.history.front().year, 1991);
    EXPECT_EQ(p.history.back().year, 2030);
}

// A line holds every team index a file may give (up to 200,000 teams) and
// keeps a season's cards at the most its fields hold rather than wrapping.
TEST(Player, HistoryLinesHoldEveryTeamAndKeepTheirCardsAtTheirMost) {
    struct Case { int team, yellows, reds, wantYellows, wantReds; };
    const Case cases[] = {
        {-1, 0, 0, 0, 0},
        {199999, 3, 1, 3, 1},
        {MAX_SEASON_TEAM, 127, 31, 127, 31},
        {5, 200, 40, 127, 31},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.team);
        Player p;
        p.apps = 30;
        p.yellowsOfSeason = (uint8_t)k.yellows;
        p.redsOfSeason = (uint8_t)k.reds;
        recordPlayerSeason(p, k.team, 2026, false);
        ASSERT_EQ(p.history.size(), 1u);
        EXPECT_EQ(p.history[0].team, k.team);
        EXPECT_EQ(p.history[0].yellowsOfSeason, (uint32_t)k.wantYellows);
        EXPECT_EQ(p.history[0].redsOfSeason, (uint32_t)k.wantReds);
        p.apps = 1;
        p.yellowsOfSeason = 100;
        recordPlayerSeason(p, k.team, 2026, false);  // merged into the same line
        EXPECT_EQ(p.history[0].yellowsOfSeason, std::min(127u, (uint32_t)k.wantYellows + 100));
        EXPECT_EQ(p.history[0].apps, 31);
    }
}

// A history is a value: a copied player owns his lines, and the list's
// edits keep the lines' order.
TEST(Player, HistoryIsCopiedWithThePlayer) {
    Player a;
    for (int y = 0; y < 3; ++y) a.history.push_back(PlayerSeason{.year = (int16_t)(2020 + y), .apps = 1});
    Player b = a;
    b.history[0].apps = 9;
    b.history.push_back(b.history[0]);  // a line of the list itself
    EXPECT_EQ(a.history[0].apps, 1);
    ASSERT_EQ(b.history.size(), 4u);
    EXPECT_EQ(b.history[3].apps, 9);
    b.history.insert(b.history.begin() + 1, PlayerSeason{.year = 1999});
    b.history.erase(b.history.begin());
    std::vector<int> years;
    for (const PlayerSeason& line : b.history) years.push_back(line.year);
    EXPECT_EQ(years, (std::vector<int>{1999, 2021, 2022, 2020}));
    Player c = std::move(b);
    EXPECT_EQ(c.history.size(), 4u);
    a = c;
    EXPECT_EQ(a.history.size(), 4u);
    EXPECT_EQ(a.history.back().apps, 9);
    a.history.resize(1);
    EXPECT_EQ(a.history.size(), 1u);
    EXPECT_EQ(c.history.size(), 4u);
}

TEST(Player, LocallyTrainedRule) {
    WorldFixture f;
    const int FRA = 17, ENG = 13;
    auto club = [](int nation, int category, int kind, int status) {
        Team t;
        t.nation = nation; t.category = category; t.kind = kind; t.status = status;
        return t;
    };
    g_world.teams = {
        club(FRA, CAT_WOMEN, 1, 1),   // 0: French women's club, semi-professional
        club(FRA, CAT_WOMEN, 1, 2),   // 1: amateur
        club(FRA, CAT_SENIOR, 1, 0),  // 2: men's club
        club(ENG, CAT_WOMEN, 1, 0),   // 3: English women's club
        club(FRA, CAT_WOMEN, 0, 0),   // 4: a national team
    };
    struct Case { int team, min; };
    const Case cases[] = {{0, 10}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {-1, 0}, {5, 0}};
    for (const Case& c : cases) EXPECT_EQ(jflMin(c.team), c.min) << "team " << c.team;

    Player stateless;  // no nation: local everywhere
    Player french;
    french.nation = FRA;
    EXPECT_TRUE(isJfl(stateless, 3));
    EXPECT_TRUE(isJfl(stateless, 99));
    EXPECT_TRUE(isJfl(french, 0));
    EXPECT_FALSE(isJfl(french, 3));
    EXPECT_FALSE(isJfl(french, 99));
}
