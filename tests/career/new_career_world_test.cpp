// Club career creation on the real world.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/career.h"
#include "tests/support/world_fixture.h"

namespace {

int clubNamed(const char* name) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent < 0 && g_world.teams[t].name == name) return t;
    return -1;
}

}  // namespace

TEST_F(BuiltWorldTest, NewClubCareerOnTheRealWorld) {
    const int lens = clubNamed("RC Lens");
    const int psg = clubNamed("Paris Saint-Germain");
    const int villa = clubNamed("Aston Villa");
    ASSERT_GE(lens, 0);
    ASSERT_GE(psg, 0);
    ASSERT_GE(villa, 0);
    g_career.newClubCareer(lens, 2026);
    const Career& c = g_career;

    EXPECT_EQ(c.uclHolder, psg);
    EXPECT_EQ(c.uelHolder, villa);
    EXPECT_EQ(c.champions.at("FRA"), psg);
    EXPECT_EQ(c.cupWinners.at("FRA"), lens);

    // Every other senior pyramid with a top division of three clubs or more has
    // its three strongest as last season's champion, cup winner and runner-up.
    int invented = 0;
    for (const Pyramid& p : c.pyramids) {
        const int q = p.poolIndex(0, 0);
        if (p.region >= 0 || q < 0 || p.pools[q].teams.size() < 3 || p.key == "FRA") continue;
        ++invented;
        std::vector<int32_t> top = p.pools[q].teams;
        std::stable_sort(top.begin(), top.end(),
                         [](int a, int b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
        EXPECT_EQ(c.champions.at(p.key), top[0]) << p.key;
        EXPECT_EQ(c.cupWinners.at(p.key), top[1]) << p.key;
        EXPECT_EQ(c.runnersUp.at(p.key), top[2]) << p.key;
    }
    EXPECT_GT(invented, 20);
    EXPECT_EQ(c.champions.size(), (size_t)invented + 1);

    // A league for every group of every pool, registered in pool order.
    size_t groups = 0;
    for (const Pyramid& p : c.pyramids)
        for (const Pool& pool : p.pools) {
            ASSERT_EQ(pool.leagueComps.size(), pool.groups.size());
            for (size_t g = 0; g < pool.groups.size(); ++g) {
                const Competition& league = c.season.competitions.at(pool.leagueComps[g]);
                EXPECT_EQ(league.stages.at(0).groups.at(0), pool.groups[g]);
                ++groups;
            }
        }
    EXPECT_EQ(c.season.competitions.size(), groups);
    EXPECT_EQ(teamLevel(lens), 0);
    EXPECT_EQ(c.teamLevelName(lens), "Ligue 1");
    EXPECT_EQ(c.clubDebuts.size(), 0u);
}
