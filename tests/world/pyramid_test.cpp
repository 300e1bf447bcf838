/*
 * Checks how a pyramid of divisions finds its pools, which area key a team gets in a division, how
 * many groups and places a pool plans, and how a pool's group is labelled. Two small builders make
 * divisions and pools by hand, and tables of cases compare each result with a written value. A
 * pool points to its division by index and to its area by key, so the same number means a zone,
 * region or district depending on that division's scope. Only the key test fills the shared world
 * with teams; the others work on local objects.
 */
#include <gtest/gtest.h>

#include "../support/world_fixture.h"

#include <string>
#include <utility>

#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Sets the name and scope only, so every other rule keeps its default; groupsBySize, for one,
// stays false unless a test turns it on.
TierConf tier(const char* name, int scope) {
    TierConf t;
    t.name = name;
    t.scope = scope;
    return t;
}

// The teams are just the indexes 0 to teams - 1: the tests that build pools put no such teams in
// the world and depend on how many there are. The group count, explicit sizes and open bottom stay
// at their defaults for the caller to change.
Pool pool(int tierIndex, int key, int teams, int groupSize) {
    Pool p;
    p.tier = tierIndex;
    p.key = key;
    p.groupSize = groupSize;
    for (int i = 0; i < teams; ++i) p.teams.push_back(i);
    return p;
}

// An empty world for one test.
struct PyramidKeys : ::testing::Test {
    WorldFixture guard;
};

}  // namespace

TEST(Pyramid, DefaultsOfANewDivisionAndPool) {
    TierConf t;
    EXPECT_EQ(t.name, "");
    EXPECT_EQ(t.scope, 0);
    EXPECT_EQ(t.defaultGroups, 1);
    EXPECT_EQ(t.groupSize, 18);
    EXPECT_EQ(t.promoted, 0);
    EXPECT_EQ(t.relegated, 0);
    EXPECT_FALSE(t.groupsBySize);
    EXPECT_FALSE(t.noReserves);
    EXPECT_EQ(t.tieBreak, 2);
    EXPECT_EQ(t.playoffPlaces, 0);
    EXPECT_EQ(t.winPoints, 3);
    EXPECT_EQ(t.drawPoints, 1);
    EXPECT_EQ(t.lossPoints, 0);
    EXPECT_EQ(t.forfeitPoints, 0);
    EXPECT_EQ(t.meetings, 2);
    Pool p;
    EXPECT_EQ(p.promoted, -1);
    Pyramid pyr;
    EXPECT_EQ(pyr.officialFrance, 0);
    EXPECT_EQ(pyr.region, -1);
}

TEST(Pyramid, PoolIndex) {
    Pyramid p;
    EXPECT_EQ(p.poolIndex(0, 0), -1);
    p.tiers = {tier("D1", SCOPE_NATIONAL), tier("D2", SCOPE_DISTRICT)};
    // Pools 1 and 2 share tier 1 and key 4, and the first of them has no teams: the lookup goes by
    // tier and key, not by whether a pool is filled.
    p.pools = {pool(0, 0, 0, 18), pool(1, 4, 0, 12), pool(1, 4, 3, 12), pool(1, 5, 0, 12)};
    EXPECT_EQ(p.poolIndex(0, 0), 0);
    EXPECT_EQ(p.poolIndex(1, 4), 1);   // the first of two with the same tier and key
    EXPECT_EQ(p.poolIndex(1, 5), 3);
    EXPECT_EQ(p.poolIndex(1, 6), -1);
    EXPECT_EQ(p.poolIndex(2, 0), -1);
}

TEST_F(PyramidKeys, KeyForFollowsTheDivisionScope) {
    Team corsica;
    corsica.region = 12;
    corsica.district = districtIndex("Corse");
    Team provence;
    provence.region = 11;
    provence.district = districtIndex("Provence");
    Team foreign;   // no region, no district
    // The team numbers in the cases are places in this list, so 3 is one past the end.
    g_world.teams = {corsica, provence, foreign};

    Pyramid p;
    p.tiers = {tier("N", SCOPE_NATIONAL), tier("Z", SCOPE_ZONE), tier("R", SCOPE_REGIONAL),
               tier("D", SCOPE_DISTRICT)};
    struct Case {
        int tier, team, key;
    };
    // A national division gives key 0, the other scopes the team's zone, region or district.
    // Corsica shows the difference: region 12 stays 12 in a regional division but becomes zone 11
    // in a zone division, the key Provence gets too. A team without an area gets -1 there.
    const Case cases[] = {
        {0, 0, 0}, {1, 0, 11}, {2, 0, 12}, {3, 0, districtIndex("Corse")},
        {0, 1, 0}, {1, 1, 11}, {2, 1, 11}, {3, 1, districtIndex("Provence")},
        {1, 2, -1}, {2, 2, -1}, {3, 2, -1},
        {-1, 0, -1}, {4, 0, -1},     // not a division of this pyramid
        {0, -1, -1}, {0, 3, -1},     // not a team
    };
    for (const Case& c : cases) EXPECT_EQ(p.keyFor(c.tier, c.team), c.key) << c.tier << "/" << c.team;
}

TEST(Pyramid, Zones) {
    EXPECT_EQ(numZones(), 12);
    // A region is its own zone except 12, which joins 11. Region 13 keeps 13, beyond the 12 named
    // zones, and -1 passes through.
    const std::pair<int, int> regionZone[] = {{0, 0}, {5, 5}, {11, 11}, {12, 11}, {13, 13}, {-1, -1}};
    for (auto [region, zone] : regionZone) EXPECT_EQ(zoneOfRegion(region), zone) << region;
    EXPECT_EQ(zoneName(0), "Île-de-France");
    EXPECT_EQ(zoneName(5), "Grand Est");
    EXPECT_EQ(zoneName(10), "Auvergne-Rhône-Alpes");
    EXPECT_EQ(zoneName(11), "Méditerranée - Corse");
    EXPECT_EQ(zoneName(12), "");
    EXPECT_EQ(zoneName(-1), "");
    EXPECT_EQ(&zoneName(3), &zoneName(3));   // one table for the whole run
}

TEST(Pyramid, GroupCountAndTarget) {
    Pyramid p;
    p.tiers = {tier("Fixed", SCOPE_DISTRICT), tier("By size", SCOPE_DISTRICT)};
    p.tiers[1].groupsBySize = true;
    struct Case {
        const char* what;
        Pool pool;
        int groups, target;
    };
    // An open bottom takes its group count from its teams: teams / size rounded to the nearest, at
    // least 1. The target is groups x size.
    auto open = [](int teams, int size) {
        Pool q = pool(0, 0, teams, size);
        q.openBottom = true;
        return q;
    };
    auto counted = [](int count, int teams, int size) {
        Pool q = pool(0, 0, teams, size);
        q.groupCount = count;
        return q;
    };
    // Group count 7 and the open bottom are set to be overruled: with sizes 16, 16 and 17 the pool
    // has 3 groups and a target of 16 + 16 + 17 = 49, whatever its 10 teams.
    auto sized = [](std::vector<int32_t> sizes) {
        Pool q = pool(0, 0, 10, 12);
        q.groupCount = 7;
        q.openBottom = true;
        q.groupSizes = std::move(sizes);
        return q;
    };
    // With size 0 the two results part: the division uses 1, giving 4 groups, while the target
    // multiplies by the size as stored, 4 x 0 = 0.
    Case cases[] = {
        {"open, 30 of 12: 2.5 rounds up", open(30, 12), 3, 36},
        {"open, 29 of 12: 2.42 rounds down", open(29, 12), 2, 24},
        {"open, 5 of 12", open(5, 12), 1, 12},
        {"open, no team", open(0, 12), 1, 12},
        {"open, size 1 counts as 1", open(7, 1), 7, 7},
        {"open, size 0 counts as 1", open(4, 0), 4, 0},
        {"division by size", pool(1, 0, 36, 12), 3, 36},
        {"explicit sizes win", sized({16, 16, 17}), 3, 49},
        {"group count", counted(3, 10, 14), 3, 42},
        {"group count 0 counts as 1", counted(0, 10, 14), 1, 14},
        {"negative group count", counted(-2, 10, 14), 1, 14},
        {"tier not a division: no by-size rule", counted(2, 36, 12), 2, 24},
    };
    // Index 11 is the last row, so a row added before it must move this index. With tier 9 the
    // count of 2 stands, target 2 x 12 = 24; the by-size rule would have given 36 / 12 = 3 groups.
    cases[11].pool.tier = 9;
    for (const Case& c : cases) {
        EXPECT_EQ(poolGroupCount(p, c.pool), c.groups) << c.what;
        EXPECT_EQ(poolTarget(p, c.pool), c.target) << c.what;
    }
}

TEST(Pyramid, PoolLabel) {
    Pyramid fra;
    fra.key = "FRA";
    fra.name = "France";
    fra.tiers = {tier("National 1", SCOPE_NATIONAL), tier("Ligue 1", SCOPE_NATIONAL),
                 tier("Régional 1", SCOPE_REGIONAL), tier("Départemental 3", SCOPE_DISTRICT),
                 tier("National 3", SCOPE_ZONE)};
    int marne = districtIndex("Marne");
    Pool n1 = pool(0, 0, 49, 16);
    n1.groupSizes = {16, 16, 17};
    Pool l1 = pool(1, 0, 18, 18);
    Pool r1 = pool(2, 5, 24, 12);
    Pool d3 = pool(3, marne, 36, 12);
    d3.groupCount = 3;
    Pool n3 = pool(4, 11, 14, 14);
    Pool wide = pool(3, marne, 400, 12);
    wide.groupCount = 30;
    Pool formed = pool(3, marne, 36, 12);   // planned 1 group, formed in 2
    formed.groups = {{0, 1}, {2, 3}};
    Pool lost = pool(7, 0, 10, 10);

    Pyramid gua;
    gua.key = "FRA";
    gua.name = "Guadeloupe";
    // A pyramid with a region of its own puts its name straight after the division's, instead of
    // the area after a dash.
    gua.region = 13;
    gua.tiers = {tier("Régional 1", SCOPE_REGIONAL), tier("Régional 2", SCOPE_REGIONAL)};
    Pool g1 = pool(0, 13, 14, 14);
    Pool g2 = pool(1, 13, 24, 12);
    g2.groupCount = 2;

    Pyramid eng = fra;
    eng.key = "ENG";
    Pyramid u15 = fra;   // the French youth and women's pyramids share France's regions
    u15.key = "U15";
    Pyramid women = fra;
    women.key = "F:FRA";

    // The cases hold references, so the pyramids and pools above must outlive the table and be
    // complete before the loop reads them.
    struct Case {
        const Pyramid& pyramid;
        const Pool& pool;
        int group;
        const char* label;
    };
    // The group suffix appears only when the pool has several groups, which is why r1 ignores
    // group 1. National divisions say "Groupe", regional and district ones "Poule". Letters count
    // from A = 0, so 25 is Z.
    const Case cases[] = {
        {fra, n1, 2, "National 1 - Groupe C"},
        {fra, l1, 0, "Ligue 1"},
        {fra, r1, 1, "Régional 1 - Grand Est"},
        {fra, d3, 1, "Départemental 3 - Marne - Poule B"},
        {fra, d3, 2, "Départemental 3 - Marne - Poule C"},
        {fra, n3, 0, "National 3 - Méditerranée - Corse"},
        {fra, wide, 25, "Départemental 3 - Marne - Poule Z"},
        {fra, wide, 26, "Départemental 3 - Marne - Poule 27"},   // past Z: numbered
        {fra, wide, -1, "Départemental 3 - Marne"},             // no group named
        {fra, formed, 1, "Départemental 3 - Marne - Poule B"},
        {fra, lost, 0, ""},                                      // tier not a division
        {gua, g1, 0, "Régional 1 Guadeloupe"},
        {gua, g2, 1, "Régional 2 Guadeloupe - Poule B"},
        {eng, r1, 0, "Régional 1 - Région 6"},   // only France has built-in names
        {u15, r1, 0, "Régional 1 - Grand Est"},
        {women, d3, 0, "Départemental 3 - Marne - Poule A"},
    };
    for (const Case& c : cases) EXPECT_EQ(poolLabel(c.pyramid, c.pool, c.group), c.label) << c.label;
    // Outside France a district is numbered like a region, key + 1; the number is computed because
    // it depends on Marne's place in the district table.
    EXPECT_EQ(poolLabel(eng, d3, 0), fmt("Départemental 3 - District %d - Poule A", marne + 1));

    Pool badZone = pool(4, 12, 14, 14);   // no zone 12: the area is left out
    EXPECT_EQ(poolLabel(fra, badZone, 0), "National 3");
}
