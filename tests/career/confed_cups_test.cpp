// The club cups of the other confederations on hand-made pyramids: who is
// picked, the field sizes, the pots and groups, the competition's set-up,
// its winner, and the careers that have none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/confed_cups.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

struct ContinentalCups : ::testing::Test {
    WorldFixture world;
    std::map<std::string, std::vector<int32_t>> clubsOf;   // strongest first

    void SetUp() override {
        // The national teams first, team index = nation index.
        for (int n = 0; n < NUM_NATIONS; ++n) {
            world.addTeam(NATIONS[n].code, 0);
            g_world.teams[n].strength = 50;
        }
        g_world.firstClub = NUM_NATIONS;
        g_career.year = 2026;
        g_rng = Rng(5);
    }
    // A country whose first division has `count` clubs, the first of
    // strength `top`, each next one 0.5 weaker; its national team's strength.
    void country(const char* code, int count, float top, float national) {
        Pyramid p = makePyramid(code, 2);
        std::vector<int32_t> clubs;
        for (int i = 0; i < count; ++i) {
            const int t = world.addTeam(code);
            g_world.teams[t].strength = top - 0.5f * (float)i;
            clubs.push_back(t);
        }
        addPool(p, 0, 0, {clubs});
        addPool(p, 1, 0, {{world.addTeam(code)}});   // a second division never counts
        g_career.pyramids.push_back(p);
        g_world.teams[World::nationIndex(code)].strength = national;
        clubsOf[code] = clubs;
    }
    static const Competition* cupOfKind(int kind) {
        const Competition* found = nullptr;
        for (const Competition& c : g_career.season.competitions)
            if (c.kind == kind) {
                EXPECT_EQ(found, nullptr) << "one cup of kind " << kind;
                found = &c;
            }
        return found;
    }
    static std::vector<int32_t> clubsIn(const Competition& cup) {
        std::vector<int32_t> clubs;
        for (const auto& group : cup.stages.at(0).groups) clubs.insert(clubs.end(), group.begin(), group.end());
        return clubs;
    }
    int fromCountry(const std::vector<int32_t>& clubs, const char* code) const {
        const std::vector<int32_t>& own = clubsOf.at(code);
        return (int)std::count_if(clubs.begin(), clubs.end(),
                                  [&](int32_t t) { return std::count(own.begin(), own.end(), t) > 0; });
    }
};

}  // namespace

TEST_F(ContinentalCups, FiveCountriesOfFourClubsMakeASixteenClubCup) {
    // Africa: Morocco's national team is the strongest; Tunisia's last
    // champion is its weakest club.
    const float nationals[] = {70, 80, 60, 65, 55};
    const char* codes[] = {"EGY", "MAR", "ALG", "TUN", "SEN"};
    for (int c = 0; c < 5; ++c) country(codes[c], 4, 75.0f - (float)c * 0.1f, nationals[c]);
    g_career.champions["TUN"] = clubsOf["TUN"][3];
    g_career.runnersUp["TUN"] = clubsOf["EGY"][0];   // not a club of its league: ignored
    continentalStartSeason(g_career);

    const Competition* cup = cupOfKind(KIND_CAF_CL);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name, "Ligue des champions de la CAF 2027");
    const std::vector<int32_t> clubs = clubsIn(*cup);
    ASSERT_EQ(clubs.size(), 16u);
    for (const char* code : codes) EXPECT_EQ(fromCountry(clubs, code), std::string(code) == "MAR" ? 4 : 3) << code;
    EXPECT_TRUE(std::count(clubs.begin(), clubs.end(), clubsOf["TUN"][3]));
    EXPECT_FALSE(std::count(clubs.begin(), clubs.end(), clubsOf["TUN"][2]));

    // Four groups of four; the first pot (one club a group) the four
    // strongest; no two clubs of a nation in a group.
    std::vector<int32_t> byStrength = clubs;
    std::stable_sort(byStrength.begin(), byStrength.end(),
                     [](int32_t a, int32_t b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    std::set<int32_t> firstPot;
    for (const auto& group : cup->stages[0].groups) {
        ASSERT_EQ(group.size(), 4u);
        firstPot.insert(group[0]);
        std::set<int> nations;
        for (int32_t t : group) nations.insert(g_world.teams[t].nation);
        EXPECT_EQ(nations.size(), 4u);
    }
    EXPECT_EQ(firstPot, std::set<int32_t>(byStrength.begin(), byStrength.begin() + 4));
}

TEST_F(ContinentalCups, TheFieldFollowsTheClubsPicked) {
    // South America: 20 clubs picked for 32 places make a 16-club cup of the
    // first 16 picks (three of each, then the strongest national team's fourth).
    const char* southAmerica[] = {"BRA", "ARG", "URU", "COL", "CHI"};
    for (int c = 0; c < 5; ++c) country(southAmerica[c], 4, 80.0f - (float)c, 90.0f - (float)c);
    country("JPN", 7, 70, 70);      // Asia: 7 clubs, no cup
    country("MEX", 14, 72, 75);     // CONCACAF: two countries, up to 12 each
    country("USA", 4, 71, 74);
    country("NZL", 4, 50, 40);      // Oceania: 8 clubs
    country("FIJ", 4, 40, 30);
    country("FRA", 6, 85, 90);      // Europe plays none of them
    continentalStartSeason(g_career);

    const Competition* libertadores = cupOfKind(KIND_LIBERTADORES);
    ASSERT_NE(libertadores, nullptr);
    std::vector<int32_t> clubs = clubsIn(*libertadores);
    EXPECT_EQ(clubs.size(), 16u);
    EXPECT_EQ(fromCountry(clubs, "BRA"), 4);
    for (const char* code : {"ARG", "URU", "COL", "CHI"}) EXPECT_EQ(fromCountry(clubs, code), 3) << code;
    EXPECT_EQ(cupOfKind(KIND_AFC_CL), nullptr);
    EXPECT_EQ(cupOfKind(KIND_CAF_CL), nullptr);

    const Competition* concacaf = cupOfKind(KIND_CONCACAF_CL);
    ASSERT_NE(concacaf, nullptr);
    clubs = clubsIn(*concacaf);
    EXPECT_EQ(fromCountry(clubs, "MEX"), 12);
    EXPECT_EQ(fromCountry(clubs, "USA"), 4);

    // The competition as the engine plays it.
    const struct {
        const Competition* cup;
        const char* name;
        const char* shortName;
        int confederation, groups;
        std::vector<double> knockout;
    } expected[] = {
        {libertadores, "Copa Libertadores 2027", "Libertadores", 1, 4, {27, 33, 42.6}},
        {concacaf, "Coupe des champions de la CONCACAF 2027", "C1 CONCACAF", 2, 4, {27, 33, 42.6}},
        {cupOfKind(KIND_OFC_CL), "Ligue des champions de l'OFC 2027", "C1 OFC", 5, 2, {33, 42.6}},
    };
    for (const auto& e : expected) {
        ASSERT_NE(e.cup, nullptr) << e.name;
        const Competition& c = *e.cup;
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.shortName, e.shortName);
        EXPECT_EQ(c.format, FMT_TOURNAMENT);
        EXPECT_EQ(c.meetings, 2);
        EXPECT_EQ(c.tieBreak, 3);
        EXPECT_EQ(c.contextId, e.confederation);
        EXPECT_TRUE(c.neutralFinal);
        EXPECT_EQ(c.bestThirds, 0);
        EXPECT_EQ(c.stageDates, e.knockout);
        EXPECT_TRUE(c.registered);
        ASSERT_EQ(c.stages.size(), 1u);
        EXPECT_EQ(c.stages[0].name, "Phase de groupes");
        EXPECT_EQ(c.stages[0].groups.size(), (size_t)e.groups);
        std::vector<double> matchdays;
        for (const Round& r : c.stages[0].rounds) matchdays.push_back(r.date);
        EXPECT_EQ(matchdays, (std::vector<double>{8, 10, 12, 15, 17, 19})) << e.name;
        for (const MatchRes& m : c.matches) EXPECT_EQ(m.neutral, 0) << "at the home side's ground";
    }
}

TEST_F(ContinentalCups, TheCupIsPlayedToAWinner) {
    country("NZL", 4, 50, 40);
    country("FIJ", 4, 40, 30);
    g_career.mode = MODE_CLUB;
    g_careerActive = true;
    continentalStartSeason(g_career);
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    EXPECT_EQ(continentalWinner(g_career, 5), -1) << "not played yet";
    for (int stage = 0; stage < 5 && !g_career.season.competitions[0].finished; ++stage) playCurrentStage(0);
    const Competition& cup = g_career.season.competitions[0];
    ASSERT_TRUE(cup.finished);
    ASSERT_TRUE(g_world.validTeam(cup.winner));
    EXPECT_EQ(cup.stages.back().name, "Finale");
    EXPECT_EQ(cup.matches.back().neutral, 1) << "the final at a neutral ground";
    EXPECT_EQ(continentalWinner(g_career, 5), cup.winner);
    EXPECT_EQ(continentalWinner(g_career, 1), -1);
    const std::string line = cup.name + " : " + g_world.teams[cup.winner].name + " est champion continental !";
    EXPECT_TRUE(std::count(g_career.season.news.begin(), g_career.season.news.end(), line)) << line;
}

TEST_F(ContinentalCups, OnlyPlainClubCareersHaveThem) {
    country("NZL", 4, 50, 40);
    country("FIJ", 4, 40, 30);
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        g_career.season.competitions.clear();
        g_career.mode = variant == 0 ? MODE_NATIONAL : variant == 1 ? MODE_CUSTOM : MODE_CLUB;
        g_career.euroOnly = variant == 2;
        continentalStartSeason(g_career);
        EXPECT_TRUE(g_career.season.competitions.empty());
    }
}
