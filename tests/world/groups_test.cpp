#include <gtest/gtest.h>

#include "../support/world_fixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "world/groups.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// Replaces g_world with hand-made teams for one test and puts it back afterwards.
struct GroupsTest : ::testing::Test {
    WorldFixture guard;

    int addTeam(int region, int department, const std::string& town = "", int parent = -1) {
        Team t;
        t.name = "Team " + std::to_string(g_world.teams.size());
        t.region = region;
        t.department = department;
        t.town = town;
        t.parent = parent;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
};

Pyramid onePool(int scope, int groupCount, std::vector<int32_t> teams) {
    Pyramid p;
    TierConf tier;
    tier.scope = scope;
    p.tiers = {tier};
    Pool pool;
    pool.groupCount = groupCount;
    pool.teams = std::move(teams);
    p.pools = {pool};
    return p;
}

std::vector<size_t> sizesOf(const Pool& pool) {
    std::vector<size_t> sizes;
    for (const auto& g : pool.groups) sizes.push_back(g.size());
    return sizes;
}

}  // namespace

TEST_F(GroupsTest, FixedGroupsAreKeptWhileTheyFit) {
    std::vector<int32_t> teams;
    for (int i = 0; i < 6; ++i) teams.push_back(addTeam(i % 3, i));
    Pyramid p = onePool(SCOPE_NATIONAL, 2, teams);
    Pool& pool = p.pools[0];
    pool.fixedGroups = true;
    pool.groups = {{5, 0, 3}, {1, 4, 2}};   // no geographic order at all
    const std::vector<std::vector<int32_t>> laid = pool.groups;

    formGroups(p);
    EXPECT_EQ(pool.groups, laid);
    EXPECT_TRUE(pool.fixedGroups);

    pool.teams.push_back(addTeam(0, 9));   // one club more: the groups no longer fit
    formGroups(p);
    EXPECT_FALSE(pool.fixedGroups);
    std::vector<int32_t> all;
    for (const auto& g : pool.groups) all.insert(all.end(), g.begin(), g.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, std::vector<int32_t>({0, 1, 2, 3, 4, 5, 6}));

    // The same clubs in another number of groups than the pool's are formed anew too.
    pool.fixedGroups = true;
    pool.groups = {{0, 1, 2, 3, 4, 5, 6}};
    formGroups(p);
    EXPECT_FALSE(pool.fixedGroups);
    EXPECT_EQ(pool.groups.size(), 2u);
}

TEST_F(GroupsTest, NationalPoolInTheNationalOrder) {
    // 49 clubs over every metropolitan region, in index order of region.
    std::vector<int32_t> teams;
    for (int i = 0; i < 49; ++i) teams.push_back(addTeam(i % 13, 48 - i));
    Pyramid p = onePool(SCOPE_NATIONAL, 3, teams);
    formGroups(p);
    const Pool& pool = p.pools[0];
    EXPECT_EQ(sizesOf(pool), (std::vector<size_t>{17, 16, 16}));
    EXPECT_EQ(g_world.teams[pool.groups[0][0]].region, 7);       // Bretagne first
    EXPECT_EQ(g_world.teams[pool.groups[2].back()].region, 8);   // Nouvelle-Aquitaine last
    // Within a region, by department.
    const auto& a = pool.groups[0];
    EXPECT_LT(g_world.teams[a[0]].department, g_world.teams[a[1]].department);
}

TEST_F(GroupsTest, NationalOrderPlacesClubsWithoutRegionBetweenMetropoleAndOverseas) {
    int overseas = addTeam(13, 1);
    int foreign = addTeam(-1, -1);
    int corsica = addTeam(12, 2);
    Pyramid p = onePool(SCOPE_NATIONAL, 3, {overseas, foreign, corsica});
    formGroups(p);
    EXPECT_EQ(p.pools[0].groups, (std::vector<std::vector<int32_t>>{{corsica}, {foreign}, {overseas}}));
}

TEST_F(GroupsTest, DealingBySizes) {
    std::vector<int32_t> teams;
    for (int i = 0; i < 28; ++i) teams.push_back(addTeam(0, i));
    struct Case {
        std::vector<int32_t> sizes;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {{14, 0, 14}, {14, 0, 14}},
        {{10, 18}, {10, 18}},
        {{10, 10}, {14, 14}},      // sizes that do not add up are ignored
        {{30, 0, 0}, {10, 9, 9}},
    };
    for (const Case& c : cases) {
        Pyramid p = onePool(SCOPE_REGIONAL, 1, teams);
        p.pools[0].groupSizes = c.sizes;
        formGroups(p);
        EXPECT_EQ(sizesOf(p.pools[0]), c.expected) << c.sizes.size();
        // Contiguous slices of the department order.
        EXPECT_EQ(p.pools[0].groups[0][0], 0);
    }
}

TEST_F(GroupsTest, DistrictPoolKeepsTownsTogetherAndDepartmentsInOrder) {
    const char* towns[] = {"Aval", "Bourg", "Aval", "Crête", "Bourg", "Aval", "Crête", "Digue"};
    std::vector<int32_t> teams;
    for (const char* town : towns) teams.push_back(addTeam(5, 40, town));
    int lowDept = addTeam(5, 12, "Zèbre");
    teams.push_back(lowDept);
    Pyramid p = onePool(SCOPE_DISTRICT, 1, teams);
    formGroups(p);
    const std::vector<int32_t>& order = p.pools[0].groups[0];
    ASSERT_EQ(order.size(), teams.size());
    EXPECT_EQ(order[0], lowDept);   // the lower department index first
    // Each town's clubs stand together, in their order in the pool.
    std::vector<std::string> seen;
    for (size_t i = 1; i < order.size(); ++i) {
        const std::string& town = g_world.teams[order[i]].town;
        if (seen.empty() || seen.back() != town) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), town), 0) << town << " split";
            seen.push_back(town);
        }
    }
    std::vector<int32_t> aval;
    for (int t : order)
        if (g_world.teams[t].town == "Aval") aval.push_back(t);
    EXPECT_EQ(aval, std::vector<int32_t>({0, 2, 5}));
}

TEST_F(GroupsTest, SidesOfOneClubAreSeparated) {
    // First team and reserve share department and town, so the order puts them
    // together in the first group; the second group holds no side of the club, and
    // its first member changes place with the first team.
    int first = addTeam(5, 10, "Aval");
    int reserve = addTeam(5, 10, "Aval", first);
    int c = addTeam(5, 11, "Bourg");
    int d = addTeam(5, 12, "Crête");
    Pyramid p = onePool(SCOPE_REGIONAL, 2, {first, reserve, c, d});
    formGroups(p);
    const auto& groups = p.pools[0].groups;
    EXPECT_EQ(groups, (std::vector<std::vector<int32_t>>{{c, reserve}, {first, d}}));

    Pyramid single = onePool(SCOPE_REGIONAL, 1, {first, reserve, c, d});
    formGroups(single);
    EXPECT_EQ(single.pools[0].groups, (std::vector<std::vector<int32_t>>{{first, reserve, c, d}}));
}

TEST_F(GroupsTest, SidesStayTogetherWhenEveryGroupHoldsTheClub) {
    int first = addTeam(5, 10, "Aval");
    int second = addTeam(5, 10, "Aval", first);
    int third = addTeam(5, 10, "Aval", first);
    int fourth = addTeam(5, 10, "Aval", first);
    Pyramid p = onePool(SCOPE_REGIONAL, 2, {first, second, third, fourth});
    formGroups(p);
    // Each group holds two sides; no swap can help.
    EXPECT_EQ(p.pools[0].groups, (std::vector<std::vector<int32_t>>{{first, second}, {third, fourth}}));
}

TEST_F(GroupsTest, PoolWithoutTeams) {
    Pyramid p = onePool(SCOPE_DISTRICT, 3, {});
    formGroups(p);
    EXPECT_EQ(sizesOf(p.pools[0]), (std::vector<size_t>{0, 0, 0}));
    p.pools[0].openBottom = true;
    p.pools[0].groupSize = 12;
    formGroups(p);
    EXPECT_EQ(p.pools[0].groups.size(), 1u);
}
