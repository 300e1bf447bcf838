/*
 * Checks the compiled French club tables against each other, against the geography and, for
 * National 1 and 2, against the data files they mirror. No world is built: the tests walk the rows
 * directly, so a fault in the data shows here rather than in the pyramid made from it. They cover
 * valid fields, unique names, links from reserve to first team, and the number and size of groups.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/tree_paths.h"
#include "world/france_pyramid.h"
#include "world/france_tables.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

struct NamedTable {
    const char* what;
    const FrClubDef* rows;
    int count;
};
const NamedTable NAMED[] = {
    {"Ligue 1", FR_L1, NUM_FR_L1}, {"Ligue 2", FR_L2, NUM_FR_L2}, {"Ligue 3", FR_L3, NUM_FR_L3},
    {"National 1", FR_N1, NUM_FR_N1}, {"National 2", FR_N2, NUM_FR_N2},
    {"Régional 1 reserves", FR_RESERVES_R1, NUM_FR_RESERVES_R1},
};

// Only the letters A to Z are lowered. Other bytes stay as sanitize leaves them, so names are
// compared without regard to ASCII case alone.
std::string lowered(const char* name) {
    std::string s = sanitize(name);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// The rows of a data file: fields split at tabs, comments and the header left out.
std::vector<std::vector<std::string>> readRows(const std::string& file) {
    // A file that cannot be opened yields no rows; the caller's check on the row count then
    // reports it.
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/data/france/" + file);
    std::vector<std::vector<std::string>> rows;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a comment is the header, so comments may stand
        // above it.
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        size_t start = 0;
        // Adjacent tabs give an empty field, which keeps the later columns in place. The text
        // after the last tab is added below, so a row has at least one field.
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

bool knownDept(const char* code) {
    for (const DeptDef& d : DEPTS)
        if (std::strcmp(d.code, code) == 0) return true;
    return false;
}

}  // namespace

TEST(FranceTables, NamedTables) {
    EXPECT_EQ(NUM_FR_L1 + NUM_FR_L2 + NUM_FR_L3, 54);
    EXPECT_EQ(NUM_FR_N1, 16 + 16 + 17);
    EXPECT_EQ(NUM_FR_N2, 7 * 14 + 13);
    EXPECT_EQ(NUM_FR_RESERVES_R1, 14);
    // Filled while the tables are read from Ligue 1 downwards, so a reserve passes only if its
    // first team stands in an earlier row or a higher table.
    std::set<std::string> firstTeams;
    for (const NamedTable& table : NAMED) {
        for (int i = 0; i < table.count; ++i) {
            const FrClubDef& c = table.rows[i];
            EXPECT_TRUE(knownDept(c.deptCode)) << c.name;
            EXPECT_GT(std::strlen(c.shortName), 0u) << c.name;
            EXPECT_GT(std::strlen(c.stadium), 0u) << c.name;
            EXPECT_GE(c.pattern, 0);
            EXPECT_LT(c.pattern, 14);
            if (c.parentName[0])
                EXPECT_EQ(firstTeams.count(c.parentName), 1u) << c.name << " names an unknown first team";
            else
                firstTeams.insert(c.name);
        }
    }
    for (const FrClubDef& c : FR_RESERVES_R1) EXPECT_TRUE(c.parentName[0]) << c.name;
    // Ratings rank the divisions: every Ligue 1 club above every National 2 club.
    for (const FrClubDef& top : FR_L1)
        for (const FrClubDef& low : FR_N2) EXPECT_GT(top.rating, low.rating);
}

TEST(FranceTables, NamesAreUniqueIgnoringAsciiCase) {
    std::map<std::string, std::string> seen;
    // emplace leaves an existing entry alone, so on a repeat the message names the table that held
    // the name first.
    auto add = [&](const char* name, const char* where) {
        auto [it, added] = seen.emplace(lowered(name), where);
        EXPECT_TRUE(added) << name << " in " << where << " repeats a name of " << it->second;
    };
    for (const NamedTable& table : NAMED)
        for (int i = 0; i < table.count; ++i) add(table.rows[i].name, table.what);
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) add(row.name, "the official table");
}

TEST(FranceTables, NationalGroupsFollowTableOrder) {
    // The data files mark each row's group; the compiled tables keep the file order,
    // so dealing them in order gives the published groups.
    struct Case {
        const char* file;
        const FrClubDef* rows;
        int count;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {"national1.tsv", FR_N1, NUM_FR_N1, {16, 16, 17}},
        {"national2.tsv", FR_N2, NUM_FR_N2, {14, 14, 14, 14, 14, 14, 14, 13}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> rows = readRows(c.file);
        // Must hold before the loop, which reads the file's rows and the compiled rows by the same
        // index.
        ASSERT_EQ((int)rows.size(), c.count) << c.file;
        std::vector<int> sizes;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(rows[i][0], c.rows[i].name) << c.file << " row " << i;
            // The last column starts with the group letter: A is 0, B is 1.
            int group = rows[i].back()[0] - 'A';
            // The letter may stay at the last group opened or move on, not go back: after B has
            // been seen, an A gives 0 against 1 and fails. The cast to int matters for the first
            // row, where the unsigned size 0 less 1 would wrap round.
            ASSERT_GE(group, (int)sizes.size() - 1) << c.file << ": groups out of order at row " << i;
            if (group == (int)sizes.size()) sizes.push_back(0);
            ++sizes.back();
        }
        EXPECT_EQ(sizes, c.sizes) << c.file;
    }
}

TEST(FranceTables, OfficialTableTeams) {
    int first = 0, further = 0;
    // Gathered in a pass of its own, so a further team may stand before its first team in the
    // table.
    std::map<std::string, const OfficialClubRow*> firstRows;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.teamNumber == 1) firstRows[row.name] = &row;
    std::map<std::string, std::vector<const OfficialClubRow*>> sides;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) {
        EXPECT_TRUE(knownDept(row.deptCode)) << row.name;
        EXPECT_GE(row.tier, 5);
        EXPECT_LE(row.tier, 15);
        EXPECT_GE(row.teamNumber, 1);
        EXPECT_LE(row.teamNumber, 5);
        // Both directions are checked: a further team must name its first team, and a first team
        // must name none. The next line does the same for districts and tiers from 8 down.
        EXPECT_EQ(row.teamNumber > 1, row.parentName[0] != 0) << row.name;
        EXPECT_EQ(row.tier >= 8, row.district[0] != 0) << row.name;
        if (row.district[0]) {
            int d = districtIndex(sanitize(row.district));
            ASSERT_GE(d, 0) << row.district;
            EXPECT_EQ(districtRegion(d), row.region);
        }
        if (row.teamNumber == 1) {
            ++first;
            continue;
        }
        ++further;
        auto parent = firstRows.find(row.parentName);
        ASSERT_NE(parent, firstRows.end()) << row.name;
        EXPECT_STREQ(parent->second->deptCode, row.deptCode);
        sides[row.parentName].push_back(&row);
    }
    EXPECT_EQ(first, 1924);
    EXPECT_EQ(further, 1837);
    // A club's teams are numbered 2, 3, ... without gaps, each below the one before.
    for (auto& [parent, list] : sides) {
        // Team 1 is put in from its own row, since the list holds just the further teams.
        std::map<int, int> tierOf{{1, firstRows[parent]->tier}};
        for (const OfficialClubRow* r : list) tierOf[r->teamNumber] = r->tier;
        // A number used twice would overwrite its entry and leave the map smaller than the list
        // plus one.
        EXPECT_EQ((int)tierOf.size(), (int)list.size() + 1) << parent;
        for (int n = 2; n <= (int)tierOf.size(); ++n) {
            ASSERT_TRUE(tierOf.count(n)) << parent << " has no team " << n;
            // A higher tier number is a lower division, and equal tiers fail too: two sides of one
            // club may not share a division.
            EXPECT_GT(tierOf[n], tierOf[n - 1]) << parent;
        }
    }
}

TEST(FranceTables, OfficialTableGroupStructure) {
    // (tier, key) -> group count seen.
    std::map<std::pair<int, int>, int> groups;
    std::map<std::pair<int, int>, std::map<int, int>> members;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) {
        int key = row.tier < 8 ? row.region : districtIndex(sanitize(row.district));
        int& g = groups[{row.tier, key}];
        // Group numbers start at 0, so the highest one seen plus one is the count; a pool whose
        // rows reach group 2 has three groups.
        g = std::max(g, row.group + 1);
        ++members[{row.tier, key}][row.group];
    }
    std::map<std::pair<int, int>, int> expected;
    const int regionalGroups[][3] = {{2, 4, 8}, {3, 7, 14}};   // Normandie, Grand Est
    const int regions[] = {3, 5};
    for (int i = 0; i < 2; ++i)
        for (int level = 0; level < 3; ++level) expected[{5 + level, regions[i]}] = regionalGroups[i][level];
    const char* districts[] = {"Marne", "Alsace", "Moselle", "Haute-Marne", "Ardennes", "Aube",
                               "Meurthe-et-Moselle", "Meuse", "Vosges", "Loire-Atlantique",
                               "Finistère", "Maine-et-Loire"};
    for (const char* name : districts) {
        int d = districtIndex(sanitize(name));
        std::vector<int32_t> levels = districtLevels(d);
        // A district's levels begin at tier 8, and each entry is the number of groups expected
        // there.
        for (int level = 0; level < (int)levels.size(); ++level) expected[{8 + level, d}] = levels[level];
    }
    // Comparing whole maps also catches a pool in the table that is not expected, not just a
    // missing or wrong one.
    EXPECT_EQ(groups, expected);
    int total = 0;
    for (const auto& [pool, byGroup] : members)
        for (const auto& [g, n] : byGroup) {
            // Groups hold 11 to 14 teams, but those of Régional 1 in region 5 must have exactly
            // 14, as the lower and upper limits meet there.
            EXPECT_GE(n, pool.first == 5 && pool.second == 5 ? 14 : 11) << pool.first << "/" << pool.second;
            EXPECT_LE(n, 14);
            total += n;
        }
    EXPECT_EQ(total, NUM_FR_OFFICIAL_2627);
}
