/*
 * Checks the French part of a fully built world: the main pyramid of 16 tiers, the five small
 * overseas pyramids after it, and the clubs placed in them. Each test starts from a built world
 * and reads g_basePyramids, whose pools hold indexes into g_world.teams; expected values come from
 * the compiled tables, looked up by sanitized name. A pool is found by tier and key, where the key
 * is 0 for a national division (tiers 0 to 4), a region for tiers 5 to 7 and a district from tier
 * 8 down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/world_fixture.h"
#include "world/france_pyramid.h"
#include "world/france_tables.h"
#include "world/france_validate.h"
#include "world/french_clubs.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The whole world, built for one test.
struct FranceTest : BuiltWorldTest {
    // The base class builds the world first. Six pyramids are needed because france() reads index
    // 0 and the overseas test indexes 1 to 5; a failed ASSERT in SetUp keeps the test body from
    // running.
    void SetUp() override {
        BuiltWorldTest::SetUp();
        ASSERT_GE(g_basePyramids.size(), 6u);
    }

    const Pyramid& france() const { return g_basePyramids[0]; }
    const Pool& pool(int tier, int key) const {
        int p = france().poolIndex(tier, key);
        EXPECT_GE(p, 0) << tier << "/" << key;
        return france().pools[p];
    }
    // Table names carry accents (Finistère), so they are sanitized before the lookup.
    static int district(const char* name) { return districtIndex(sanitize(name)); }
    static std::vector<size_t> sizes(const Pool& p) {
        std::vector<size_t> s;
        for (const auto& g : p.groups) s.push_back(g.size());
        return s;
    }
};

}  // namespace

// The check returns its complaints as a list. Comparing with an empty list, rather than asking
// whether it is empty, prints the complaints when the test fails.
TEST_F(FranceTest, FreshPyramidPassesTheCheck) {
    EXPECT_EQ(validateFrancePyramid(france(), true, false), std::vector<std::string>());
}

TEST_F(FranceTest, DivisionsAndPools) {
    const Pyramid& fr = france();
    EXPECT_EQ(fr.key, "FRA");
    EXPECT_EQ(fr.name, "France");
    EXPECT_EQ(fr.officialFrance, 1);
    EXPECT_EQ(fr.region, -1);
    ASSERT_EQ(fr.tiers.size(), 16u);
    EXPECT_EQ(fr.tiers[0].name, "Ligue 1");
    EXPECT_EQ(fr.tiers[4].name, "National 2");
    EXPECT_EQ(fr.tiers[5].name, "Régional 1");
    EXPECT_EQ(fr.tiers[8].name, "Départemental 1");
    EXPECT_EQ(fr.tiers[15].name, "Départemental 8");
    EXPECT_EQ(fr.tiers[15].relegated, 0);
    EXPECT_EQ(fr.tiers[1].playoffPlaces, 3);
    EXPECT_TRUE(fr.tiers[2].noReserves);
    EXPECT_FALSE(fr.tiers[3].noReserves);
    for (const TierConf& t : fr.tiers) {
        EXPECT_EQ(t.defaultGroups, -1);
        EXPECT_FALSE(t.groupsBySize);
    }
    EXPECT_EQ(maxDeptLevels(), 8);

    // 5 national pools, 13 + 13 + 12 regional ones, then one per level of each
    // district: 385 over the 92 districts.
    int national = 0, regional = 0, departmental = 0;
    // The nested choice picks which of the three counters goes up: tiers 0 to 4, 5 to 7, or 8 and
    // below.
    for (const Pool& p : fr.pools) (p.tier < 5 ? national : p.tier < 8 ? regional : departmental)++;
    EXPECT_EQ(national, 5);
    EXPECT_EQ(regional, 38);
    EXPECT_EQ(departmental, 385);
    // The number is how many departmental levels the district has, counted from tier 8: Corse with
    // 2 has pools at tiers 8 and 9, Alsace with 8 reaches tier 15.
    const std::pair<const char*, int> levels[] = {{"Alsace", 8}, {"Marne", 4}, {"Aube", 3}, {"Finistère", 4},
                                                  {"Corse", 2}, {"Paris", 5}};
    for (auto [name, count] : levels) {
        int pools = 0;
        for (const Pool& p : fr.pools) pools += p.tier >= 8 && p.key == district(name);
        EXPECT_EQ(pools, count) << name;
    }
    EXPECT_EQ(fr.poolIndex(7, 12), -1);   // Corse has no Régional 3

    EXPECT_EQ(pool(5, 0).promoted, 2);    // Île-de-France sends two up, the division one
    EXPECT_EQ(fr.tiers[5].promoted, 1);
    EXPECT_EQ(pool(8, district("Alsace")).promoted, 10);
    EXPECT_EQ(pool(8, district("Paris")).promoted, -1);

    // Départemental 8 only in Alsace; each district's lowest level is open.
    for (const Pool& p : fr.pools) {
        if (p.tier == 15) { EXPECT_EQ(p.key, district("Alsace")); }
        // A pool is open at the bottom exactly when its district has no pool one tier down. For
        // Corse that is tier 9, since there is no pool for it at tier 10.
        if (p.tier >= 8) { EXPECT_EQ(p.openBottom, fr.poolIndex(p.tier + 1, p.key) < 0) << p.tier << "/" << p.key; }
    }
    // One entry per level, holding that level's number of groups: one group at the top, two below
    // it.
    EXPECT_EQ(districtLevels(district("Corse")), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(districtLevels(district("Paris")).size(), 5u);   // over 1,400,000 inhabitants
}

TEST_F(FranceTest, NamedDivisionsKeepTheirGroups) {
    const Pool& l1 = pool(0, 0);
    ASSERT_EQ(l1.teams.size(), 18u);
    EXPECT_EQ(g_world.teams[l1.teams[0]].name, sanitize(FR_L1[0].name));
    const Pool& n1 = pool(3, 0);
    const Pool& n2 = pool(4, 0);
    EXPECT_EQ(sizes(n1), (std::vector<size_t>{16, 16, 17}));
    EXPECT_EQ(sizes(n2), (std::vector<size_t>{14, 14, 14, 14, 14, 14, 14, 13}));
    // Table order, whatever the geography says.
    EXPECT_EQ(g_world.teams[n1.groups[1][0]].name, sanitize(FR_N1[16].name));
    // Groups are consecutive stretches of the table: 16 + 16 rows come before the third group, so
    // its place 16 is row 48. In National 2, seven groups of 14 make 98, and place 12 of the
    // eighth is row 110.
    EXPECT_EQ(g_world.teams[n1.groups[2][16]].name, sanitize(FR_N1[48].name));
    EXPECT_EQ(g_world.teams[n2.groups[7][12]].name, sanitize(FR_N2[110].name));
    EXPECT_TRUE(n1.fixedGroups);
    EXPECT_TRUE(n2.fixedGroups);
}

TEST_F(FranceTest, ReserveSidesOfTheNamedTables) {
    // Names serve as keys, so two teams of one name would leave just the later one here; the
    // lookups below depend on names being unique in the pyramid.
    std::map<std::string, int> byName;
    for (const Pool& p : france().pools)
        for (int t : p.teams) byName[g_world.teams[t].name] = t;
    const std::pair<const FrClubDef*, int> named[] = {{FR_L1, NUM_FR_L1}, {FR_L2, NUM_FR_L2},
                                                      {FR_L3, NUM_FR_L3}, {FR_N1, NUM_FR_N1},
                                                      {FR_N2, NUM_FR_N2}, {FR_RESERVES_R1, NUM_FR_RESERVES_R1}};
    int reserves = 0;
    for (const auto& [table, count] : named) {
        for (int i = 0; i < count; ++i) {
            const FrClubDef& def = table[i];
            // A row without a parent name is a first team and has no reserve code to check.
            if (!def.parentName[0]) continue;
            ++reserves;
            auto it = byName.find(sanitize(def.name));
            ASSERT_NE(it, byName.end()) << def.name;
            const Team& t = g_world.teams[it->second];
            // Compares the table's address, to pick out the one list whose sides must all start in
            // Régional 1, tier 5.
            if (table == FR_RESERVES_R1) {
                EXPECT_EQ(t.baseTier, 5) << def.name;
            }
            ASSERT_GE(t.parent, 0) << def.name;
            EXPECT_EQ(g_world.teams[t.parent].name, sanitize(def.parentName));
            // Rank 0 would give the letter A; the first reserve has rank 1 and so gets B.
            EXPECT_GE(t.reserveRank, 1);
            // Coded as the generated reserves are, at every level: the first
            // team's code cut to four letters, then the reserve's letter ("Le
            // Mans FC B": LMFCB, "ESTAC Troyes B": ESTAB), so never the first
            // team's own code, and as short as theirs.
            EXPECT_EQ(t.shortName, g_world.teams[t.parent].shortName.substr(0, 4) + (char)('A' + t.reserveRank))
                << def.name;
            EXPECT_NE(t.shortName, g_world.teams[t.parent].shortName) << def.name;
            EXPECT_LE(t.shortName.size(), 5u) << def.name;
        }
    }
    // Keeps the loop from passing on too few rows: the 14 Régional 1 reserves and at least 28 from
    // the other tables.
    EXPECT_GE(reserves, NUM_FR_RESERVES_R1 + 28);  // National 1 and 2 hold reserve sides too
}

// Every further team of the pyramid, named, official ("LOUVIGNY US 2") or
// generated, reads as a side of its own club: its first team's code cut to four
// letters, then its letter or number, never that code itself.
TEST_F(FranceTest, NoReserveSideCarriesItsFirstTeamsCode) {
    int official = 0;
    for (const Pool& p : france().pools) {
        for (int index : p.teams) {
            const Team& t = g_world.teams[index];
            if (t.parent < 0) continue;
            const std::string& first = g_world.teams[t.parent].shortName;
            // A first team's code shorter than four letters is kept whole, so the cut cannot lie
            // beyond its end.
            const size_t cut = std::min<size_t>(first.size(), 4);
            // The length test matters because substr throws when the start lies past the end of
            // the string.
            const std::string rest = t.shortName.size() > cut ? t.shortName.substr(cut) : "";
            EXPECT_NE(t.shortName, first) << t.name;
            EXPECT_EQ(t.shortName.substr(0, cut), first.substr(0, cut)) << t.name;
            // Rank 1 may read as B or as 2, rank 2 as C or as 3: the letter counts from A, the
            // number is the rank plus one.
            EXPECT_TRUE(rest == std::string(1, (char)('A' + t.reserveRank)) || rest == std::to_string(t.reserveRank + 1))
                << t.name << " " << t.shortName;
            if (t.name.size() > 2 && t.name.compare(t.name.size() - 2, 2, " 2") == 0 && rest == "2") ++official;
        }
    }
    EXPECT_GT(official, 100);
}

TEST_F(FranceTest, OfficialPoolsHoldExactlyThePublishedTeams) {
    // From (tier, key) to group number to the names in that group. Group numbers start at 0 and
    // are used below as indexes into the pool.
    std::map<std::pair<int, int>, std::map<int, std::set<std::string>>> published;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) {
        int key = row.tier < 8 ? row.region : district(row.district);
        published[{row.tier, key}][row.group].insert(sanitize(row.name));
    }
    for (const auto& [where, groups] : published) {
        const Pool& p = pool(where.first, where.second);
        EXPECT_TRUE(p.fixedGroups);
        // These two stop the test on a mismatch, since the loop indexes both vectors by group
        // number.
        ASSERT_EQ(p.groups.size(), groups.size());
        ASSERT_EQ(p.groupSizes.size(), groups.size());
        for (const auto& [g, names] : groups) {
            // Sets, because the order of teams inside a group is not part of what was published;
            // the size check below covers the count.
            std::set<std::string> held;
            for (int t : p.groups[g]) held.insert(g_world.teams[t].name);
            EXPECT_EQ(held, names) << where.first << "/" << where.second << " group " << g;
            EXPECT_EQ(p.groupSizes[g], (int)names.size());
        }
    }
    const Pool& alsace = pool(8, district("Alsace"));
    EXPECT_EQ(alsace.groups.size(), 6u);

    EXPECT_EQ(pool(10, district("Finistère")).nextGroupSizes, pool(10, district("Finistère")).groupSizes);
    // The sizes for next season may differ from the current ones: Régional 3 of region 5 has 14
    // groups in the official table and 13 groups of 12 planned. The list may also be empty, as for
    // the second level of Finistère.
    EXPECT_EQ(pool(5, 5).nextGroupSizes, std::vector<int32_t>(3, 14));
    EXPECT_EQ(pool(7, 5).nextGroupSizes, std::vector<int32_t>(13, 12));
    EXPECT_TRUE(pool(9, district("Finistère")).nextGroupSizes.empty());
}

TEST_F(FranceTest, OfficialTeamsCarryTheirRow) {
    std::map<std::string, int> byName;
    for (const Pool& p : france().pools)
        for (int t : p.teams) byName[g_world.teams[t].name] = t;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) {
        const Team& t = g_world.teams[byName.at(sanitize(row.name))];
        EXPECT_EQ(t.region, row.region);
        EXPECT_EQ(t.baseTier, row.tier);
        // The table numbers a club's teams from 1, the world ranks them from 0: team 2 has rank 1.
        EXPECT_EQ(t.reserveRank, row.teamNumber - 1);
        EXPECT_EQ(t.stadium, "Stade municipal");
        EXPECT_STREQ(DEPTS[t.department].code, row.deptCode);
        if (row.tier >= 8) { EXPECT_EQ(t.district, district(row.district)); }
        if (row.teamNumber > 1) {
            const Team& parent = g_world.teams[t.parent];
            EXPECT_EQ(parent.name, sanitize(row.parentName));
            EXPECT_EQ(t.kits[0].shirt, parent.kits[0].shirt);
        }
    }
    // The district assignment knows the official teams.
    std::map<std::string, int> official = officialTeamDistricts();
    // 3761 rows less the 462 in regional divisions leaves 3299, provided no two names fall
    // together as keys.
    EXPECT_EQ(official.size(), 3761u - 462u);   // every row of a departmental division
}

TEST_F(FranceTest, OtherPoolsAreFilledToTheirSize) {
    for (const Pool& p : france().pools) {
        // National pools and pools with fixed groups take their teams from tables, so their size
        // need not be group count times group size.
        if (p.tier < 5 || p.fixedGroups) continue;
        EXPECT_EQ((int)p.teams.size(), p.groupCount * p.groupSize) << p.tier << "/" << p.key;
        for (int t : p.teams) {
            const Team& team = g_world.teams[t];
            EXPECT_EQ(team.baseTier, p.tier);
            if (p.tier >= 8) { EXPECT_EQ(team.district, p.key); }
            if (p.tier < 8) { EXPECT_EQ(team.region, p.key); }
            if (team.parent >= 0) {
                // A reserve points straight at its first team, never at another reserve, so one
                // step up the parent link is enough to reach the club.
                EXPECT_EQ(g_world.teams[team.parent].parent, -1) << team.name;
                EXPECT_EQ(team.region, g_world.teams[team.parent].region);
            }
        }
    }
}

TEST_F(FranceTest, OverseasPyramids) {
    const char* names[] = {"Guadeloupe", "Martinique", "Guyane", "La Réunion", "Mayotte"};
    for (int i = 0; i < 5; ++i) {
        const Pyramid& p = g_basePyramids[1 + i];
        EXPECT_EQ(p.key, "FRA");
        EXPECT_EQ(p.name, names[i]);
        // Overseas regions are numbered 13 to 17, after the mainland's, where Corse is 12.
        EXPECT_EQ(p.region, 13 + i);
        EXPECT_EQ(p.officialFrance, 0);
        ASSERT_EQ(p.tiers.size(), 2u);
        ASSERT_EQ(p.pools.size(), 2u);
        EXPECT_TRUE(p.tiers[1].groupsBySize);
        EXPECT_EQ(p.pools[0].teams.size(), 14u);
        EXPECT_EQ(p.pools[1].teams.size(), 24u);
        // With groupsBySize set on this tier, its 24 teams stand in two groups of 12.
        EXPECT_EQ(sizes(p.pools[1]), (std::vector<size_t>{12, 12}));
        for (int t : p.pools[1].teams) {
            EXPECT_EQ(g_world.teams[t].region, 13 + i);
            EXPECT_EQ(g_world.teams[t].baseTier, 1);
        }
    }
    EXPECT_EQ(poolLabel(g_basePyramids[1], g_basePyramids[1].pools[0], 0), "Régional 1 Guadeloupe");
}

TEST_F(FranceTest, BuildIsTheSameEveryTime) {
    std::vector<std::string> first;
    for (const Team& t : g_world.teams) first.push_back(t.name);
    // Copied by value, since build() fills the same pyramids again and a reference would compare
    // the new pools with themselves.
    std::vector<Pool> pools = france().pools;
    g_world.build();
    std::vector<std::string> second;
    for (const Team& t : g_world.teams) second.push_back(t.name);
    EXPECT_EQ(first, second);
    ASSERT_EQ(pools.size(), france().pools.size());
    // Groups hold team indexes, which mean the same clubs in both builds only because the names
    // were found equal position by position above.
    for (size_t i = 0; i < pools.size(); ++i) EXPECT_EQ(pools[i].groups, france().pools[i].groups);
}

// The generated amateur clubs are named after the towns of their department:
// the lists of up to 160 towns, and further names of the same towns once a
// district has used them up, leave almost no club to the last fallback
// "FC <district> n" (or "FC <department> n" overseas).
TEST_F(FranceTest, GeneratedClubsCarryTownNames) {
    std::set<std::string> tabled;  // clubs of the named and official tables
    const std::pair<const FrClubDef*, int> named[] = {{FR_L1, NUM_FR_L1}, {FR_L2, NUM_FR_L2},
                                                      {FR_L3, NUM_FR_L3}, {FR_N1, NUM_FR_N1},
                                                      {FR_N2, NUM_FR_N2}, {FR_RESERVES_R1, NUM_FR_RESERVES_R1}};
    for (const auto& [table, count] : named)
        for (int i = 0; i < count; ++i) tabled.insert(sanitize(table[i].name));
    for (const OfficialClubRow& r : FR_OFFICIAL_2627) tabled.insert(sanitize(r.name));
    std::set<std::string> fallbackTowns;
    for (int d = 0; d < numDistricts(); ++d) fallbackTowns.insert(districtName(d));
    for (const DeptDef& dept : DEPTS) fallbackTowns.insert(sanitize(dept.name));

    int generated = 0, numbered = 0;
    const int fra = World::nationIndex("FRA");
    for (const Team& t : g_world.teams) {
        // Leaves clubs that are French first teams and appear in no table, which are the generated
        // ones. Counting reserves or table clubs would dilute the share measured below.
        if (t.nation != fra || t.kind != 1 || t.category != 0 || t.parent >= 0 || tabled.count(t.name)) continue;
        ++generated;
        const size_t space = t.name.rfind(' ');
        const bool endsInNumber = space != std::string::npos && space + 1 < t.name.size() &&
                                  t.name.find_first_not_of("0123456789", space + 1) == std::string::npos;
        // All three signs are required: a town's club may begin with FC or end in a number without
        // being a fallback, which also has a district or department as its town.
        if (t.name.rfind("FC ", 0) == 0 && endsInNumber && fallbackTowns.count(t.town)) ++numbered;
    }
    // Guards the share below, which would say little if the filter let few clubs through.
    EXPECT_GT(generated, 5000);
    // Less than one in fifty, kept in whole numbers: with 5001 generated clubs, 100 numbered ones
    // pass (5000 < 5001) and 101 fail.
    EXPECT_LT(numbered * 50, generated) << numbered << " of " << generated << " generated clubs are numbered";
}

TEST_F(FranceTest, TheFirstTwoDivisionsClubsLiveInTheirTowns) {
    // Their table gives a department only: the town is the club's own.
    const std::pair<const char*, const char*> some[] = {
        {"Le Mans FC", "Le Mans"}, {"Amiens SC", "Amiens"}, {"FC Metz", "Metz"}, {"Le Havre AC", "Le Havre"}};
    for (const auto& [club, town] : some) {
        const int t = teamNamed(sanitize(club));
        ASSERT_GE(t, 0) << club;
        EXPECT_EQ(g_world.teams[t].town, sanitize(town)) << club;
    }
    std::set<std::string> departments;
    for (const DeptDef& dept : DEPTS) departments.insert(sanitize(dept.name));
    // Each pair holds a pointer and a count, so tables of different lengths fit in one list.
    for (const auto& [table, count] : {std::pair{FR_L1, NUM_FR_L1}, std::pair{FR_L2, NUM_FR_L2}})
        for (int i = 0; i < count; ++i) {
            const int t = teamNamed(sanitize(table[i].name));
            ASSERT_GE(t, 0) << table[i].name;
            const std::string& town = g_world.teams[t].town;
            // Fails on an empty town or one that is merely the department's name. Paris is
            // excepted because town and department share the name.
            EXPECT_FALSE(town.empty() || (departments.count(town) && town != "Paris")) << table[i].name << ": " << town;
        }
}
