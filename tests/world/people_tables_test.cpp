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

// The set lives for one call, so a word may stand in both the first and the last names of a
// culture but not twice in the same list, where a draw by index would favour it. A '?' anywhere in
// a word fails it.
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
        // All bounds are inclusive and count words after the split, so a family name joined by '_'
        // counts once. The limits for first and last names are tight: the exact checks after the
        // loop show pool 0 reaching the upper ones and pools 23 and 24 the lower ones. Resizing
        // one of those three pools means changing both places.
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
    // Sanitizing before the split would yield "De" and "Jong" as two words, and the search would
    // find nothing.
    for (const std::string& w : poolWords(NAME_POOLS[7].last)) {
        if (w == "De Jong") found = true;
    }
    EXPECT_TRUE(found);
}

TEST(PeopleTables, BirthplaceNationsInOrderWithTheirTowns) {
    // The array takes its length from the table's constant: a list longer than that does not
    // compile, and a shorter one leaves null pointers, which EXPECT_STREQ reports as different
    // from a real code.
    const char* codes[NUM_NAT_CITIES] = {
        "BRA", "ARG", "ESP", "POR", "ITA", "GER", "ENG", "NED", "BEL", "SUI", "SEN", "CIV", "CMR",
        "MAR", "ALG", "TUN", "MLI", "NGA", "GHA", "CRO", "SRB", "POL", "USA", "MEX", "URU", "COL",
        "JPN", "KOR", "SCO", "TUR", "GRE", "DEN", "SWE", "NOR", "AUT", "CZE", "UKR"};
    for (int i = 0; i < NUM_NAT_CITIES; ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_STREQ(NAT_CITIES[i].code, codes[i]);
        // Towns are separated by ';' and not by spaces, since a name such as "São Paulo" has a
        // space of its own.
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
    // Two keepers, seven defenders, six midfielders and five forwards. Both lists are compared
    // entry by entry, so a mere change of order fails too.
    const int positions[20] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    const int cultures[17] = {4, 0, 2, 3, 13, 14, 12, 7, 6, 18, 10, 8, 9, 1, 5, 15, 16};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(POS_LIST[i], positions[i]) << i;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(POP[i], cultures[i]) << i;
}

namespace {

// The weights of each formula add up to its divisor, so the result stays on the scale of the
// ratings, and the integer division rounds down. A midfielder with pace 70, shooting 60, passing
// 81 and tackling 50 gets (70 + 60 + 162 + 50) / 5 = 342 / 5 = 68.
int overallOf(const PlayerRec& p) {
    switch (p.pos) {
    case 0: return p.goalkeeping;
    case 1: return (p.pace + 2 * p.tackling + p.passing) / 4;
    case 2: return (p.pace + p.shooting + 2 * p.passing + p.tackling) / 5;
    default: return (2 * p.pace + 2 * p.shooting + p.passing) / 5;
    }
}

}  // namespace

TEST(PeopleTables, ClubsOwnConsecutiveRunsOfPlayers) {
    int next = 0;
    for (int c = 0; c < NUM_DBCLUBS; ++c) {
        SCOPED_TRACE(DBCLUBS[c].name);
        // Each run must start where the previous one ended: counts of 25 and 18 put the first
        // three clubs at 0, 25 and 43. With the closing check against NUM_PLAYERS, no row is left
        // without a club or shared by two.
        EXPECT_EQ(DBCLUBS[c].first, next);
        EXPECT_GE(DBCLUBS[c].count, 12);
        EXPECT_LE(DBCLUBS[c].count, 32);
        EXPECT_GE(DBCLUBS[c].rating, 1);
        EXPECT_LE(DBCLUBS[c].rating, 99);
        // Restarting from the row's own values keeps one wrong start from failing all the clubs
        // after it.
        next = DBCLUBS[c].first + DBCLUBS[c].count;
    }
    EXPECT_EQ(next, NUM_PLAYERS);
    // Some thin squads exist, so that squad top-up is reached by real data.
    int thin = 0;
    for (const DbClubDef& c : DBCLUBS) thin += c.count <= 17;
    EXPECT_GT(thin, 0);
}

TEST(PeopleTables, PlayerRowsInRange) {
    int flagged = 0;
    for (int i = 0; i < NUM_PLAYERS; ++i) {
        const PlayerRec& p = PLAYERS[i];
        SCOPED_TRACE(i);
        // An assertion that ends the test, because the name is handed to sanitize straight after.
        ASSERT_NE(p.name, nullptr);
        std::string name = sanitize(p.name);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('?'), std::string::npos) << name;
        EXPECT_LE(p.pos, 3);
        EXPECT_GE(p.number, 1);
        EXPECT_LE(p.number, 99);
        for (int r : {p.pace, p.shooting, p.passing, p.tackling, p.goalkeeping, p.stamina}) EXPECT_LE(r, 99);
        // -1 is accepted as a nation here; the nation ratings test leaves such players out.
        EXPECT_GE(p.nation, -1);
        EXPECT_LT(p.nation, NUM_NATIONS);
        EXPECT_LE(p.national, 1);
        EXPECT_GE(p.reputation, 47);
        EXPECT_LE(p.reputation, 91);
        EXPECT_GE(p.age, 17);
        EXPECT_LE(p.age, 36);
        // Potential may equal the present overall, as rounded down above, but not fall below it.
        EXPECT_GE(p.potential, overallOf(p));
        EXPECT_LE(p.potential, 99);
        flagged += p.national;
    }
    // With the flag held to 0 or 1, the sum is the number of flagged players. It is an exact
    // figure, to be updated whenever a flag changes in the data.
    EXPECT_EQ(flagged, 643);
}

TEST(PeopleTables, EveryDatabaseSquadHasKeepersAndUniqueNumbers) {
    for (const DbClubDef& c : DBCLUBS) {
        SCOPED_TRACE(c.name);
        int keepers = 0;
        // A fresh set for each club: two clubs may use the same number, two players of one club
        // may not.
        std::set<int> numbers;
        for (int i = c.first; i < c.first + c.count; ++i) {
            keepers += PLAYERS[i].pos == 0;
            EXPECT_TRUE(numbers.insert(PLAYERS[i].number).second) << PLAYERS[i].number;
        }
        EXPECT_GE(keepers, 2);
    }
}

TEST(PeopleTables, NationDatabaseRatingsFollowTheFlaggedNations) {
    std::set<int> flaggedNations;
    for (const PlayerRec& p : PLAYERS)
        if (p.national && p.nation >= 0) flaggedNations.insert(p.nation);
    EXPECT_EQ(flaggedNations.size(), 97u);
    int rated = 0;
    for (int m = 0; m < NUM_NATIONS; ++m) {
        SCOPED_TRACE(NATIONS[m].code);
        bool hasRating = NATION_DB_RATING[m] > 0;
        rated += hasRating;
        // Checked both ways: a nation with a flagged player must have a rating above 0, and one
        // without must have none.
        EXPECT_EQ(hasRating, flaggedNations.count(m) == 1);
        EXPECT_LE(NATION_DB_RATING[m], 99);
    }
    EXPECT_EQ(rated, 97);
}
