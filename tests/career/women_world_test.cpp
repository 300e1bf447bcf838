// Women's football in the real world build: every women's section finds the
// men's club it names, and generated women's squads carry their stars.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/modes/women.h"
#include "career/modes/women_tables.h"
#include "tests/support/world_fixture.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The real world with its women's pyramids.
using WomenBuiltWorld = BuiltWorldFixture;

// A star list is a run of records separated by ';', each with fields separated by '|'. Only the
// first field, the name, is kept, and it passes through sanitize so that it can be compared with
// the names stored on players.
std::vector<std::string> starNames(const char* stars) {
    std::vector<std::string> names;
    for (const std::string& entry : splitW(stars, ';')) names.push_back(sanitize(splitW(entry, '|')[0].c_str()));
    return names;
}

// The female flag must be set as well, so a man of the same name in the squad does not count as
// the star.
bool hasPlayer(const Team& team, const std::string& name) {
    for (const Player& p : team.squad)
        if (p.name == name && p.female) return true;
    return false;
}

}  // namespace

TEST(WomenWorld, EverySectionFindsTheClubItNames) {
    WomenBuiltWorld w;
    int checked = 0;
    for (const WomenLeagueDef& row : WOMEN_LEAGUES) {
        for (const std::string& record : splitW(row.clubs, ';')) {
            std::vector<std::string> f = splitW(record, '|');
            // Field 0 names the women's section and field 6 its men's club. A record with fewer
            // than seven fields, or an empty seventh, names no club and is passed over without
            // being counted.
            if (f.size() < 7 || f[6].empty()) continue;
            int women = teamNamed(sanitize(f[0].c_str()));
            ASSERT_GE(women, 0) << f[0];
            auto parent = g_world.womenParent.find(women);
            ASSERT_NE(parent, g_world.womenParent.end()) << f[0] << " finds no club named " << f[6];
            const Team& men = g_world.teams[parent->second];
            EXPECT_EQ(men.name, sanitize(f[6].c_str()));
            EXPECT_EQ(men.category, CAT_SENIOR);
            EXPECT_EQ(men.kind, 1);
            EXPECT_EQ(g_world.teams[women].culture, men.culture);
            ++checked;
        }
    }
    // The exact count guards the skip above: records that lost their seventh field would otherwise
    // drop out unnoticed. Adding or removing a section with a named club means changing this
    // number.
    EXPECT_EQ(checked, 99);
}

TEST(WomenWorld, WomensPyramidsComeLastWithTheFrenchLowerDivisions) {
    WomenBuiltWorld w;
    const char* keys[] = {"F:FRA", "F:ENG", "F:ESP", "F:GER", "F:ITA", "F:USA", "F:MEX", "F:AUS"};
    // This has to hold before the subtraction below, which is unsigned and would wrap round with
    // fewer than eight pyramids.
    ASSERT_GT(g_basePyramids.size(), std::size(keys));
    ASSERT_EQ(g_basePyramids[0].key, "FRA");
    size_t first = g_basePyramids.size() - std::size(keys);
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(g_basePyramids[first + i].key, keys[i]);
    for (size_t i = 0; i < first; ++i) EXPECT_FALSE(isWomenPyramid(g_basePyramids[i])) << g_basePyramids[i].key;

    const Pyramid& fra = g_basePyramids[first];
    ASSERT_EQ(fra.tiers.size(), 4u);
    EXPECT_EQ(fra.pools[fra.poolIndex(2, 0)].teams.size(), 48u);
    // Gathers the teams of every pool in the men's French pyramid, so that a section tied to a
    // club outside that pyramid fails below.
    std::set<int> frenchMen;
    for (const Pool& pool : g_basePyramids[0].pools) frenchMen.insert(pool.teams.begin(), pool.teams.end());
    int sections = 0;
    for (const Pool& pool : fra.pools) {
        if (pool.tier == 3) {
            EXPECT_EQ(pool.teams.size(), 8u) << "region " << pool.key;
        }
        for (int t : pool.teams) {
            EXPECT_TRUE(isWomenTeam(t));
            EXPECT_EQ(g_world.teams[t].baseTier, pool.tier);
            auto parent = g_world.womenParent.find(t);
            ASSERT_NE(parent, g_world.womenParent.end()) << g_world.teams[t].name;
            EXPECT_TRUE(frenchMen.count(parent->second)) << g_world.teams[t].name;
            ++sections;
        }
    }
    // The sum is 176. The loop checks the size of each tier 3 pool but not how many there are, so
    // a missing region shows up only here.
    EXPECT_EQ(sections, 24 + 48 + 13 * 8);
}

TEST(WomenWorld, GeneratedSquadsCarryTheirStars) {
    std::vector<std::vector<std::string>> builds;
    // The world is built twice and the same two squads are generated each time, to show that
    // generation is repeatable.
    for (int build = 0; build < 2; ++build) {
        WomenBuiltWorld w;
        int club = teamNamed("Chelsea FC Women");
        ASSERT_GE(club, 0);
        g_world.ensureSquad(club);
        const Team& chelsea = g_world.teams[club];
        // The rows are picked by fixed position, so their keys are checked first. A reordered
        // table then stops the test here instead of comparing a squad with another side's stars.
        ASSERT_STREQ(WOMEN_SQUADS[5].key, "Chelsea FC Women");
        ASSERT_STREQ(WOMEN_NATIONS[0].key, "FRA");
        for (const std::string& name : starNames(WOMEN_SQUADS[5].stars)) EXPECT_TRUE(hasPlayer(chelsea, name)) << name;

        // The national side is set up by hand and is not added to the world's teams. Its fields,
        // the id included, are the same in both builds.
        Team france;
        france.name = "France (F)";
        france.kind = 0;
        france.nation = World::nationIndex("FRA");
        france.category = CAT_WOMEN;
        france.id = 4242;
        g_world.generateSquad(france);
        for (const std::string& name : starNames(WOMEN_NATIONS[0].stars)) EXPECT_TRUE(hasPlayer(france, name)) << name;
        std::set<int> numbers;
        for (const Player& p : france.squad) EXPECT_TRUE(numbers.insert(p.number).second) << p.name.view();

        // Players are kept as text, which outlives the world of this pass. The squad order is kept
        // too, so the same players in another order also count as a difference.
        std::vector<std::string> squad;
        for (const Team* t : std::initializer_list<const Team*>{&chelsea, &france})
            for (const Player& p : t->squad)
                squad.push_back(p.name + "|" + std::to_string(p.pos) + "|" + std::to_string(p.overall()) + "|" +
                                std::to_string(p.age));
        builds.push_back(squad);
    }
    EXPECT_EQ(builds[0], builds[1]);
}
