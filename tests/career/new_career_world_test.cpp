// Club career creation on the real world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"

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
    EXPECT_EQ(leagueCount(c.season), groups);
    EXPECT_EQ(teamLevel(lens), 0);
    EXPECT_EQ(c.teamLevelName(lens), "Ligue 1");
    EXPECT_EQ(c.clubDebuts.size(), 0u);
}

TEST_F(BuiltWorldTest, TheFirstSeasonsCupsOnTheRealWorld) {
    const int lens = clubNamed("RC Lens");
    ASSERT_GE(lens, 0);
    g_career.newClubCareer(lens, 2026);
    const Career& c = g_career;

    std::map<int, int> byKind;
    for (const Competition& comp : c.season.competitions)
        if (comp.kind != 1) ++byKind[comp.kind];
    std::string counts;
    for (const auto& [kind, count] : byKind) counts += " kind " + std::to_string(kind) + ": " + std::to_string(count);
    std::printf("Cups of the first season by kind:%s\n", counts.c_str());
    RecordProperty("cups_by_kind", counts);

    // The French cup's regional rounds: the 13 metropolitan regions and the
    // five overseas pyramids; no reserve side and no Ligue 1 or Ligue 2 club
    // among their entrants.
    const int france = c.seniorPyramid("FRA");
    ASSERT_GE(france, 0);
    ASSERT_EQ(c.cdfRegionalComps.size(), 18u);
    std::set<int32_t> professional;
    for (const Pool& pool : c.pyramids[france].pools)
        if (pool.tier <= 1) professional.insert(pool.teams.begin(), pool.teams.end());
    int entrants = 0;
    for (int32_t index : c.cdfRegionalComps) {
        const Competition& comp = c.season.competitions.at(index);
        EXPECT_EQ(comp.kind, 2);
        for (const auto& round : comp.entrants)
            for (int32_t t : round) {
                ++entrants;
                EXPECT_LT(g_world.teams[t].parent, 0) << comp.name;
                EXPECT_FALSE(professional.count(t)) << comp.name;
            }
        EXPECT_FALSE(comp.stages.empty()) << comp.name << ": first round drawn";
    }
    EXPECT_GT(entrants, 4000);
    EXPECT_EQ(c.cdfHolder, -1) << "the holder plays in Ligue 1";

    // One regional cup per metropolitan region, district cups with their
    // final venues, the Marne's being its own three cups.
    EXPECT_EQ(c.regionalCupComps.size(), 13u);
    EXPECT_GT(c.districtCupComps.size(), 80u);
    const int marne = districtIndex("Marne");
    std::vector<std::string> marneCups;
    for (int32_t index : c.districtCupComps)
        if (c.season.competitions.at(index).contextId == marne)
            marneCups.push_back(c.season.competitions[index].shortName);
    EXPECT_EQ(marneCups, (std::vector<std::string>{"Marne Vignes", "Marne D1/D2", "Marne D3/D4"}));
    for (const auto& list : {c.regionalCupComps, c.districtCupComps})
        for (int32_t index : list) EXPECT_FALSE(c.finalVenues.at(index).empty()) << c.season.competitions[index].name;

    // The national cups of the foreign pyramids, the league cup; no editor cup.
    EXPECT_GT(c.foreignCupComps.size(), 20u);
    EXPECT_TRUE(c.editorCupComps.empty());
    ASSERT_GE(c.leagueCupComp, 0);
    EXPECT_EQ(c.season.competitions[c.leagueCupComp].entrants.at(2).size(), 18u);
}
