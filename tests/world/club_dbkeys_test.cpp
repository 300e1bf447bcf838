// Every club that carries a fixed squad names its row of the squad table, and
// every row of that table belongs to exactly one club: a key that named no row
// would silently leave a club with a generated squad, a row without club would
// hold players nobody plays with.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "world/world_tables.h"

TEST(ClubTables, DatabaseKeysNameSquadRowsOnce) {
    std::map<std::string, int> rows;  // name -> DBCLUBS row
    for (int r = 0; r < NUM_DBCLUBS; ++r) {
        ASSERT_NE(DBCLUBS[r].name, nullptr) << "row " << r;
        EXPECT_TRUE(rows.insert({DBCLUBS[r].name, r}).second) << DBCLUBS[r].name << " twice";
    }
    std::map<std::string, int> used;
    auto check = [&](const ClubDef& c, const std::string& where) {
        if (c.dbKey == nullptr || c.dbKey[0] == '\0') return;
        const auto it = rows.find(c.dbKey);
        ASSERT_NE(it, rows.end()) << where << ": " << c.name << " names no squad row " << c.dbKey;
        // The squad row's rating becomes the club's strength: keep them equal.
        EXPECT_EQ(DBCLUBS[it->second].rating, c.rating) << where << ": " << c.name;
        ++used[c.dbKey];
    };
    for (const LeagueDef& lg : LEAGUES) {
        for (int i = 0; i < lg.count; ++i) {
            EXPECT_STRNE(lg.clubs[i].dbKey, "") << lg.key << ": every league club has a squad";
            check(lg.clubs[i], lg.key);
        }
    }
    for (const ClubDef& c : EURO_POOL) check(c, "EURO_POOL");
    for (const ClubDef& c : WORLD_POOL) check(c, "WORLD_POOL");
    for (const auto& [name, row] : rows) EXPECT_EQ(used[name], 1) << name << ": clubs using this squad";
}
