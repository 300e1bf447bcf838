// Consistency of the built-in tables of people: name pools, birthplaces, the
// player database and the club and nation rows derived from it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "world/text.h"
#include "world/world_tables.h"

namespace {

// Words as the name cache reads them: split at spaces, then each sanitized.
std::vector<std::string> poolWords(const char* text) {
    std::vector<std::string> words;
    for (const std::string& w : splitWords(text)) words.push_back(sanitize(w.c_str()));
    return words;
}

void expectDrawableNames(const std::vector<std::string>& words) {
    std::set<std::string> seen;
    for (const std::string& w : words) {
        EXPECT_FALSE(w.empty());
        EXPECT_EQ(w.find('?'), std::string::npos) << w;
        EXPECT_TRUE(seen.insert(w).second) << "listed twice: " << w;
    }
}

}  // namespace

TEST(PeopleTables, NamePoolsHaveTheirSizes) {
    for (int c = 0; c < NUM_CULTURES; ++c) {
        SCOPED_TRACE(c);
        std::vector<std::string> first = poolWords(NAME_POOLS[c].first);
        std::vector<std::string> last = poolWords(NAME_POOLS[c].last);
        EXPECT_GE(first.size(), 20u);
        EXPECT_LE(first.size(), 40u);
        EXPECT_GE(last.size(), 37u);
        EXPECT_LE(last.size(), 198u);
        expectDrawableNames(first);
        expectDrawableNames(last);
        std::vector<std::string> female = poolWords(FEMALE_FIRST[c]);
        EXPECT_GE(female.size(), 8u);
        EXPECT_LE(female.size(), 30u);
        expectDrawableNames(female);
    }
    // The two ends of the range.
    EXPECT_EQ(poolWords(NAME_POOLS[0].first).size(), 40u);
    EXPECT_EQ(poolWords(NAME_POOLS[0].last).size(), 198u);
    for (int c : {23, 24}) {
        EXPECT_EQ(poolWords(NAME_POOLS[c].first).size(), 20u) << c;
        EXPECT_EQ(poolWords(NAME_POOLS[c].last).size(), 37u) << c;
    }
}

TEST(PeopleTables, CompoundFamilyNamesStayOneWord) {
    // '_' joins the parts of a family name; the cache splits first, so the
    // name keeps its inner space.
    bool found = false;
    for (const std::string& w : poolWords(NAME_POOLS[7].last)) {
        if (w == "De Jong") found = true;
    }
    EXPECT_TRUE(found);
}

TEST(PeopleTables, BirthplaceNationsInOrderWithTheirTowns) {
    const char* codes[NUM_NAT_CITIES] = {
        "BRA", "ARG", "ESP", "POR", "ITA", "GER", "ENG", "NED", "BEL", "SUI", "SEN", "CIV", "CMR",
        "MAR", "ALG", "TUN", "MLI", "NGA", "GHA", "CRO", "SRB", "POL", "USA", "MEX", "URU", "COL",
        "JPN", "KOR", "SCO", "TUR", "GRE", "DEN", "SWE", "NOR", "AUT", "CZE", "UKR"};
    for (int i = 0; i < NUM_NAT_CITIES; ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_STREQ(NAT_CITIES[i].code, codes[i]);
        std::vector<std::string> towns = splitOn(NAT_CITIES[i].towns, ';');
        EXPECT_GE(towns.size(), 3u);
        EXPECT_LE(towns.size(), 7u);
        for (const std::string& t : towns) {
            EXPECT_FALSE(t.empty());
            EXPECT_EQ(sanitize(t.c_str()).find('?'), std::string::npos) << t;
        }
    }
    EXPECT_EQ(splitOn(NAT_CITIES[0].towns, ';')[0], "São Paulo");
}

TEST(PeopleTables, GeneratedSquadLists) {
    const int positions[20] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    const int cultures[17] = {4, 0, 2, 3, 13, 14, 12, 7, 6, 18, 10, 8, 9, 1, 5, 15, 16};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(POS_LIST[i], positions[i]) << i;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(POP[i], cultures[i]) << i;
}
