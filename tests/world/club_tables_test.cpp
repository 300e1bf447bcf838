// The built-in nation and club tables hold what the world build relies on: row
// counts and orders that fix team indices, valid codes and colours, and club
// names that never collide once sanitized (the build merges equal names).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/text.h"
#include "world/world_tables.h"

namespace {

// A null code counts as unknown, so a bad table entry fails an expectation instead of reaching
// strcmp.
bool isNation(const char* code) {
    if (code == nullptr) return false;
    for (const NationDef& n : NATIONS)
        if (std::strcmp(n.code, code) == 0) return true;
    return false;
}

// Accepts exactly six hexadecimal digits in either case, with no prefix: "1B2A63" passes,
// "#1B2A63" has seven characters and fails. The cast is needed because isxdigit is undefined for
// negative char values, which bytes of accented letters can be.
bool isHexColour(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Every club definition of the league tables and the two pools, with where it sits.
struct Listed {
    // Points into the built-in tables and owns nothing.
    const ClubDef* def;
    std::string where;  // league key or pool name, for messages
    // For a league club this is the league's nation, since its own field is empty; a pool club
    // brings its own.
    std::string nation;
};

// Leagues come first, then the European pool, then the world pool. The collision test keeps the
// first holder of a name, so this order decides which of two clashing clubs its message calls the
// earlier one.
std::vector<Listed> listedClubs() {
    std::vector<Listed> out;
    for (const LeagueDef& lg : LEAGUES)
        for (int i = 0; i < lg.count; ++i) out.push_back({&lg.clubs[i], lg.key, lg.nation});
    for (const ClubDef& c : EURO_POOL) out.push_back({&c, "EURO_POOL", c.nation});
    for (const ClubDef& c : WORLD_POOL) out.push_back({&c, "WORLD_POOL", c.nation});
    return out;
}

// Splits the packed club list twice: ';' separates the clubs and '|' the fields of one club. The
// tests read field 0 as the name, 2 as the rating, and 3 and 4 as colours; a sixth field is
// optional. The strings are copies, so they outlive the split.
std::vector<std::vector<std::string>> extRecords(const ExtLeagueDef& lg) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& rec : splitOn(lg.clubs, ';')) out.push_back(splitOn(rec.c_str(), '|'));
    return out;
}

}  // namespace

TEST(NationTable, GivenRowsAndConfederations) {
    struct Row { int index; const char* code; const char* name; int confed, rating; uint32_t c1, c2, c3; int pattern, culture; };
    // The index is part of the check: a row added or removed higher up shifts these nations and
    // fails here, even if their own data is intact.
    const Row rows[] = {
        {13, "ENG", "Angleterre", 0, 89, 0xFFFFFF, 0x1D2D5C, 0x1D2D5C, 0, 1},
        {17, "FRA", "France", 0, 91, 0x1B2A63, 0xFFFFFF, 0xFFFFFF, 0, 0},
        {55, "ARG", "Argentine", 1, 92, 0x75AADB, 0xFFFFFF, 0x000000, 1, 18},
    };
    for (const Row& r : rows) {
        const NationDef& n = NATIONS[r.index];
        EXPECT_STREQ(n.code, r.code);
        EXPECT_STREQ(n.name, r.name);
        EXPECT_EQ(n.confed, r.confed) << r.code;
        EXPECT_EQ(n.rating, r.rating) << r.code;
        EXPECT_EQ(n.c1, r.c1) << r.code;
        EXPECT_EQ(n.c2, r.c2) << r.code;
        EXPECT_EQ(n.c3, r.c3) << r.code;
        EXPECT_EQ(n.pattern, r.pattern) << r.code;
        EXPECT_EQ(n.culture, r.culture) << r.code;
    }
    // Together with the grouping check below, these counts fix where each confederation starts.
    // The first holds rows 0 to 54, so the second begins at row 55, which is where ARG stands
    // above.
    const int expected[6] = {55, 10, 35, 54, 46, 11};
    int counts[6] = {};
    std::set<std::string> codes;
    int lastConfed = 0;
    for (const NationDef& n : NATIONS) {
        // These two checks must stop the test, because confed is used as an index into the six
        // counts.
        ASSERT_GE(n.confed, 0);
        ASSERT_LT(n.confed, 6);
        EXPECT_GE(n.confed, lastConfed) << n.code << ": confederations are grouped in order";
        lastConfed = n.confed;
        ++counts[n.confed];
        EXPECT_TRUE(codes.insert(n.code).second) << n.code;
        // Joining the colours with OR lets one comparison cover all three: a bit above the low 24
        // in any of them pushes the result past the limit.
        EXPECT_LE(n.c1 | n.c2 | n.c3, 0xFFFFFFu) << n.code;
        EXPECT_GE(n.pattern, 0);
        EXPECT_LE(n.pattern, 13);
        EXPECT_GE(n.culture, 0);
        EXPECT_LT(n.culture, NUM_CULTURES);
        EXPECT_EQ(n.reserved, 0);
    }
    for (int c = 0; c < 6; ++c) EXPECT_EQ(counts[c], expected[c]) << "confederation " << c;
}

TEST(NationTable, StadiumsNameKnownNationsOnce) {
    std::set<std::string> seen;
    for (const NationStadium& s : NATION_STADIUMS) {
        EXPECT_TRUE(isNation(s.code)) << s.code;
        // insert reports false when the code is already there, which exposes a second stadium for
        // the same nation.
        EXPECT_TRUE(seen.insert(s.code).second) << s.code << " twice";
        EXPECT_FALSE(sanitize(s.name).empty()) << s.code;
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(NUM_NATION_STADIUMS));
}

TEST(LeagueTable, KeysLevelsCountsAndCultures) {
    struct Row { const char* key; int level, count, culture; };
    // A table that grows leaves the extra rows here with a null key, which then fails the key
    // comparison; one that shrinks makes this list too long to compile.
    const Row rows[NUM_LEAGUES] = {
        {"ENG1", 1, 20, 1}, {"ENG2", 2, 24, 1}, {"ENG3", 3, 24, 1}, {"ENG4", 4, 24, 1},
        {"ESP1", 1, 20, 2}, {"ESP2", 2, 22, 2}, {"ITA1", 1, 20, 5}, {"ITA2", 2, 20, 5},
        {"GER1", 1, 18, 6}, {"GER2", 2, 18, 6}, {"GER3", 3, 20, 6}, {"POR1", 1, 18, 3},
        {"NED1", 1, 18, 7}, {"BEL1", 1, 16, 7}, {"SCO1", 1, 12, 1}, {"TUR1", 1, 18, 11},
        {"AUT1", 1, 12, 6}, {"SUI1", 1, 12, 6}, {"DEN1", 1, 12, 8}, {"NOR1", 1, 16, 8},
        {"SWE1", 1, 16, 8}, {"POL1", 1, 18, 9}, {"ROU1", 1, 16, 10}, {"IRL1", 1, 10, 1},
        {"USA1", 1, 30, 1}, {"ARG1", 1, 30, 18}, {"BRA1", 1, 14, 4}, {"KSA1", 1, 18, 12},
        {"KOR1", 1, 12, 16}, {"CHN1", 1, 16, 17}, {"AUS1", 1, 13, 1}, {"IND1", 1, 14, 21},
    };
    int total = 0;
    for (int r = 0; r < NUM_LEAGUES; ++r) {
        const LeagueDef& lg = LEAGUES[r];
        EXPECT_STREQ(lg.key, rows[r].key) << "row " << r;
        EXPECT_EQ(lg.level, rows[r].level) << lg.key;
        EXPECT_EQ(lg.count, rows[r].count) << lg.key;
        EXPECT_EQ(lg.culture, rows[r].culture) << lg.key;
        // A key is the nation code followed by the level, so "ENG2" must belong to "ENG".
        EXPECT_EQ(std::string(lg.nation), std::string(lg.key, 3)) << lg.key;
        EXPECT_TRUE(isNation(lg.nation)) << lg.key;
        EXPECT_FALSE(sanitize(lg.name).empty()) << lg.key;
        ASSERT_NE(lg.clubs, nullptr) << lg.key;
        total += lg.count;
    }
    // The sum of the counts above; the four English rows give 20 + 24 + 24 + 24 = 92 of it.
    EXPECT_EQ(total, 571);
}

TEST(ClubTables, DefinitionsAreValid) {
    for (const Listed& l : listedClubs()) {
        const ClubDef& c = *l.def;
        // Built before the null check, so it has to cope with a missing name itself.
        const std::string what = l.where + ": " + (c.name ? c.name : "(null)");
        ASSERT_NE(c.name, nullptr);
        EXPECT_FALSE(sanitize(c.name).empty()) << what;
        EXPECT_EQ(sanitize(c.name).find('?'), std::string::npos) << what << ": a letter the font lacks";
        EXPECT_FALSE(sanitize(c.code).empty()) << what;
        EXPECT_GE(c.rating, 1) << what;
        EXPECT_LE(c.rating, 99) << what;
        EXPECT_LE(c.c1 | c.c2 | c.c3, 0xFFFFFFu) << what;
        EXPECT_GE(c.pattern, 0) << what;
        EXPECT_LE(c.pattern, 13) << what;
        ASSERT_NE(c.stadium, nullptr) << what;
        ASSERT_NE(c.dbKey, nullptr) << what;
        ASSERT_NE(c.nation, nullptr) << what;
        // Pool clubs have no league to take a nation from and must name a known one. League clubs
        // must leave the field empty, so it can never disagree with their league.
        if (l.where == "EURO_POOL" || l.where == "WORLD_POOL")
            EXPECT_TRUE(isNation(c.nation)) << what;
        else
            EXPECT_STREQ(c.nation, "") << what << ": the league's nation applies";
    }
    for (const ClubDef& c : EURO_POOL) {
        // Leaves m at the nation's row, or at NUM_NATIONS when the code is unknown. The assertion
        // after the search must therefore come before NATIONS[m] is read.
        int m = 0;
        while (m < NUM_NATIONS && std::strcmp(NATIONS[m].code, c.nation) != 0) ++m;
        ASSERT_LT(m, NUM_NATIONS) << c.name;
        EXPECT_EQ(NATIONS[m].confed, 0) << c.name << ": a European club";
        EXPECT_STRNE(c.nation, "FRA") << c.name;
    }
    for (const ClubDef& c : WORLD_POOL) {
        int m = 0;
        while (m < NUM_NATIONS && std::strcmp(NATIONS[m].code, c.nation) != 0) ++m;
        ASSERT_LT(m, NUM_NATIONS) << c.name;
        // The opposite of the European check: confederation 0 is Europe, so no club can satisfy
        // the rules of both pools.
        EXPECT_NE(NATIONS[m].confed, 0) << c.name << ": a club of another continent";
    }
}

TEST(ExtLeagueTable, KeysInOrderWithLevelsAndReadableRecords) {
    const char* keys[NUM_EXT_LEAGUES] = {
        "POR2", "NED2", "BEL2", "SCO2", "TUR2", "SUI2", "AUT2", "DEN2", "SWE2", "NOR2", "POL2", "GRE2",
        "GRE1", "CRO1", "SRB1", "CZE1", "UKR1", "HUN1", "ISR1", "CYP1", "BUL1", "SVK1", "SVN1", "RUS1",
        "FIN1", "ALB1", "AND1", "ARM1", "AZE1", "BIH1", "BLR1", "EST1", "FRO1", "GEO1", "GIB1", "ISL1",
        "KAZ1", "KVX1", "LVA1", "LTU1", "LUX1", "MLT1", "MDA1", "MKD1", "MNE1", "NIR1", "SMR1", "WAL1",
        "BRA2", "COL1", "CHI1", "URU1", "PAR1", "PER1", "ECU1", "BOL1", "VEN1", "MEX1", "CAN1", "CRC1",
        "HON1", "GUA1", "PAN1", "JAM1", "EGY1", "MAR1", "ALG1", "TUN1", "RSA1", "NGA1", "GHA1", "SEN1",
        "CIV1", "COD1", "CMR1", "JPN1", "JPN2", "QAT1", "UAE1", "IRN1", "THA1", "UZB1", "IDN1", "VIE1",
        "MAS1", "IRQ1", "KOR2", "NZL1", "NCL1", "TAH1", "FIJ1",
    };
    int levelOne = 0;
    for (int r = 0; r < NUM_EXT_LEAGUES; ++r) {
        const ExtLeagueDef& lg = EXT_LEAGUES[r];
        // Stops at the first wrong key, since the lines below read its fourth character and one
        // shifted row would make all later ones fail too.
        ASSERT_STREQ(lg.key, keys[r]) << "row " << r;
        // Turns the digit into a number: for "POR2", '2' - '0' is 2.
        EXPECT_EQ(lg.level, lg.key[3] - '0') << lg.key;
        levelOne += lg.level == 1;
        EXPECT_EQ(std::string(lg.nation), std::string(lg.key, 3)) << lg.key;
        EXPECT_TRUE(isNation(lg.nation)) << lg.key;
        EXPECT_STRNE(lg.nation, "FRA") << lg.key;
        EXPECT_GE(lg.relegated, 0) << lg.key;
        EXPECT_LE(lg.relegated, 4) << lg.key;
        EXPECT_FALSE(sanitize(lg.name).empty()) << lg.key;
        const auto records = extRecords(lg);
        // A division is only made from a list of at least 4 clubs.
        EXPECT_GE(records.size(), 4u) << lg.key;
        for (const auto& f : records) {
            // Fields 0 to 4 are read below, so a shorter record has to end the test here. The
            // message allows for a record with no fields at all.
            ASSERT_GE(f.size(), 5u) << lg.key << ": " << (f.empty() ? "" : f[0]);
            EXPECT_LE(f.size(), 6u) << lg.key << ": " << f[0];
            EXPECT_FALSE(sanitize(f[0].c_str()).empty()) << lg.key;
            EXPECT_EQ(sanitize(f[0].c_str()).find('?'), std::string::npos) << lg.key << ": " << f[0];
            EXPECT_FALSE(f[1].empty()) << lg.key << ": " << f[0];
            // atoi gives 0 for text that does not start with a number, and the lower bound of 1
            // then catches it.
            const int rating = std::atoi(f[2].c_str());
            EXPECT_GE(rating, 1) << lg.key << ": " << f[0];
            EXPECT_LE(rating, 99) << lg.key << ": " << f[0];
            EXPECT_TRUE(isHexColour(f[3]) && isHexColour(f[4])) << lg.key << ": " << f[0];
        }
    }
    // Of the 91 keys above, 15 end in 2: the first twelve, BRA2, JPN2 and KOR2. That leaves 76.
    EXPECT_EQ(levelOne, 76);
}

// The build merges clubs by sanitized name: a foreign-league record naming a
// club made before it reuses that team, and so does an overseas row. That reuse
// is meant only for the same club (a pool club playing in a foreign league, an
// overseas club of a foreign league); any other shared name would fold two
// clubs into one, or put one club into two divisions of a country.
TEST(ClubTables, SanitizedNamesNeverCollide) {
    // Where a name was last claimed, which decides who may claim it next. A League name is closed
    // to everyone, a Pool name may pass to one foreign league, and an Ext name may be reused only
    // by an overseas club.
    enum Source { League, Pool, Ext };
    struct Seen { Source source; std::string where; };
    std::map<std::string, Seen> seen;
    for (const Listed& l : listedClubs()) {
        const Source source = (l.where == "EURO_POOL" || l.where == "WORLD_POOL") ? Pool : League;
        // insert leaves an existing entry as it is, so on a clash the message can name the earlier
        // holder.
        const auto [it, fresh] = seen.insert({sanitize(l.def->name), {source, l.where}});
        EXPECT_TRUE(fresh) << l.def->name << " in " << l.where << " and " << it->second.where;
    }
    // Keeps the definitions of the pool clubs, because seen stores only the sanitized name and the
    // spelling check below needs the original one.
    std::map<std::string, const ClubDef*> pool;
    for (const ClubDef& c : EURO_POOL) pool[sanitize(c.name)] = &c;
    for (const ClubDef& c : WORLD_POOL) pool[sanitize(c.name)] = &c;

    for (const ExtLeagueDef& lg : EXT_LEAGUES) {
        for (const auto& f : extRecords(lg)) {
            // The table test above already fails on such short records.
            if (f.size() < 5) continue;
            const std::string name = sanitize(f[0].c_str());
            const auto it = seen.find(name);
            if (it == seen.end()) {
                seen[name] = {Ext, lg.key};
                continue;
            }
            // Only a pool club may also play in a foreign league, and only once.
            EXPECT_EQ(it->second.source, Pool) << f[0] << " in " << lg.key << " and " << it->second.where;
            // The expectation above does not stop the test. Without this condition, a name that is
            // not in the pool would make pool[name] insert a null pointer, and the next line would
            // read through it.
            if (it->second.source == Pool) {
                // Stricter than the lookup: two spellings that sanitize to the same text still
                // fail.
                EXPECT_EQ(std::string(pool[name]->name), f[0]) << lg.key << ": spelled as in the pool";
                // From now on the name counts as taken by a foreign league. If a second league
                // lists the same club, the lookup finds Ext instead of Pool and the check above
                // fails.
                it->second = {Ext, lg.key};
            }
        }
    }
    // Has to run last, when seen already records which names the foreign leagues use. A name found
    // nowhere is fine, as it simply makes a new club.
    for (int k = 0; k < NUM_OVERSEAS; ++k) {
        const auto it = seen.find(sanitize(OVERSEAS_CLUBS[k].name));
        if (it != seen.end()) {
            EXPECT_EQ(it->second.source, Ext) << OVERSEAS_CLUBS[k].name << ": only a foreign-league club may be reused";
        }
    }
}

TEST(OverseasTable, ClubsAndTowns) {
    // Whole numbers of this size are exact in a float, so plain equality is enough below.
    const float strength[NUM_OVERSEAS] = {36.0f, 35.0f, 26.0f};
    const char* towns[NUM_OVERSEAS] = {"Nouméa", "Pirae", "Saint-Pierre"};
    for (int k = 0; k < NUM_OVERSEAS; ++k) {
        const OverseasDef& o = OVERSEAS_CLUBS[k];
        EXPECT_FALSE(sanitize(o.name).empty());
        EXPECT_FALSE(sanitize(o.code).empty()) << o.name;
        EXPECT_FALSE(sanitize(o.stadium).empty()) << o.name;
        EXPECT_LE(o.shirt | o.second, 0xFFFFFFu) << o.name;
        EXPECT_EQ(o.strength, strength[k]) << o.name;
        // The towns sit in a separate table that shares its index with the clubs, so both must
        // keep the same order.
        EXPECT_STREQ(OVERSEAS_TOWNS[k], towns[k]);
    }
}

TEST(SmallLeagueTable, NationsInOrderWithSevenTowns) {
    const char* nations[NUM_SMALL_LEAGUES] = {
        "ISR", "CRO", "SRB", "HUN", "UKR", "AZE", "SVN", "SVK", "BUL", "KAZ", "MDA", "BIH",
        "FIN", "ARM", "ISL", "KVX", "NIR", "LVA", "FRO", "GEO", "ALB", "BLR", "MKD", "LTU",
        "LUX", "MLT", "MNE", "EST", "GIB", "WAL", "AND", "SMR", "CZE", "GRE", "CYP",
    };
    for (int r = 0; r < NUM_SMALL_LEAGUES; ++r) {
        const SmallLeagueDef& s = SMALL_LEAGUES[r];
        ASSERT_STREQ(s.nation, nations[r]) << "row " << r;
        EXPECT_TRUE(isNation(s.nation));
        // Prefixes are separated by '|' and towns by ';'. An empty prefix would mean a doubled,
        // leading or trailing separator.
        for (const std::string& p : splitOn(s.prefixes, '|')) EXPECT_FALSE(p.empty()) << s.nation;
        const auto towns = splitOn(s.towns, ';');
        // A stray ';' would add an eighth entry and fail here.
        EXPECT_EQ(towns.size(), 7u) << s.nation;
        for (const std::string& t : towns) EXPECT_FALSE(sanitize(t.c_str()).empty()) << s.nation;
    }
    EXPECT_STREQ(SMALL_LEAGUES[0].prefixes, "Maccabi|Hapoël|Beitar|Bnei");
    const uint32_t palette[10] = {0xE2001A, 0x0055A4, 0x00843D, 0xFFE500, 0xFFFFFF,
                                  0x000000, 0xF47920, 0x7B1E2B, 0x3FA9F5, 0x5B2C83};
    // Compared position by position, so reordering the palette fails just like changing a colour.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SMALL_LEAGUE_PALETTE[i], palette[i]) << i;
}
