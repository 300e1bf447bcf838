// The shapes of the season start's small cups and the neutral grounds of
// their finals: rounds and dates of a plain cup, the draw of a final venue,
// the town of a venue text, one side per club and the towns of recent finals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/season_cups.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

struct SeasonCups : ::testing::Test {
    WorldFixture world;

    // A first team with a stadium in a town, rated `strength`.
    int club(float strength, const std::string& stadium, const std::string& town = "") {
        const int t = world.addTeam("FRA");
        g_world.teams[t].strength = strength;
        g_world.teams[t].stadium = stadium;
        g_world.teams[t].town = town;
        return t;
    }
    int reserveOf(int parent, float strength) {
        const int t = club(strength, "Annexe", "Ailleurs");
        g_world.teams[t].parent = parent;
        g_world.teams[t].reserveRank = 1;
        return t;
    }
    // Every venue neutralVenue gives for the teams over many draws.
    static std::set<std::string> drawnVenues(const std::vector<int32_t>& teams) {
        std::set<std::string> venues;
        for (int i = 0; i < 400; ++i) venues.insert(neutralVenue(teams));
        return venues;
    }
};

}  // namespace

TEST_F(SeasonCups, SimpleCupRoundsHalveTheFieldFromAPowerOfTwo) {
    struct Case {
        int entrants;
        std::vector<int32_t> survivors;
    };
    const Case cases[] = {
        {16, {8, 4, 2, 1}}, {9, {8, 4, 2, 1}}, {8, {4, 2, 1}}, {6, {4, 2, 1}}, {5, {4, 2, 1}},
        {3, {2, 1}},        {2, {1}},          {1, {1}},       {0, {1}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> teams;
        for (int i = 0; i < c.entrants; ++i) teams.push_back(100 + i);
        Competition comp;
        comp.stageDates = {99, 98, 97, 96, 95, 94, 93};   // cleared first
        simpleCup(comp, teams, 4.5, 36.5);
        EXPECT_EQ(comp.format, FMT_CUP) << c.entrants;
        ASSERT_EQ(comp.entrants.size(), 1u) << c.entrants;
        EXPECT_EQ(comp.entrants[0], teams) << c.entrants;
        EXPECT_EQ(comp.roundSurvivors, c.survivors) << c.entrants;
        ASSERT_EQ(comp.stageDates.size(), c.survivors.size()) << c.entrants;
        EXPECT_DOUBLE_EQ(comp.stageDates.front(), 4.5) << c.entrants;
        if (c.survivors.size() > 1) {
            EXPECT_DOUBLE_EQ(comp.stageDates.back(), 36.5) << c.entrants;
        }
    }
}

TEST_F(SeasonCups, SimpleCupSpreadsItsRoundsEvenly) {
    Competition comp;
    simpleCup(comp, std::vector<int32_t>(16, 0), 1.5, 12.5);
    ASSERT_EQ(comp.stageDates.size(), 4u);
    const double want[] = {1.5, 5.17, 8.83, 12.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(comp.stageDates[i], want[i], 0.005) << i;
}

TEST_F(SeasonCups, SimpleCupIsPlayedToItsFinal) {
    // Five clubs: one balancing round to four, then the semi-finals and the final.
    std::vector<int32_t> teams;
    for (int i = 0; i < 5; ++i) teams.push_back(club(50.0f + i, "Stade"));
    Season& season = g_career.season;
    Competition comp;
    comp.name = "Coupe test";
    simpleCup(comp, teams, 5.3, 38.3);
    const int index = addComp(season, comp);
    season.competitions[index].cupRound(0, teams);
    EXPECT_EQ(season.advance(true), ADVANCE_FINISHED);
    const Competition& done = season.competitions[index];
    EXPECT_TRUE(done.finished);
    EXPECT_NE(std::find(teams.begin(), teams.end(), done.winner), teams.end());
    ASSERT_EQ(done.stages.size(), 3u);
    EXPECT_DOUBLE_EQ(done.stages[0].rounds[0].date, 5.3);
    EXPECT_DOUBLE_EQ(done.stages[2].rounds[0].date, 38.3);
    EXPECT_EQ(done.stages[2].name, "Finale");
}

TEST_F(SeasonCups, NeutralVenueDrawsAmongTheBestRatedThird) {
    std::vector<int32_t> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(club(40.0f + i, "Stade " + std::to_string(i), "Ville"));
    // A reserve side rated above them all never hosts.
    seven.insert(seven.begin() + 2, reserveOf(seven[0], 99));
    EXPECT_EQ(drawnVenues(seven), (std::set<std::string>{"Stade 6 (Ville)", "Stade 5 (Ville)"}));

    const std::vector<int32_t> two = {club(60, "Petit stade", "Bourg"), club(70, "Grand stade")};
    EXPECT_EQ(drawnVenues(two), std::set<std::string>{"Grand stade"});

    // Equal ratings keep the list order: the first of the tied third hosts.
    const std::vector<int32_t> tied = {club(50, "Premier", "A"), club(50, "Second", "B"), club(50, "Troisième")};
    EXPECT_EQ(drawnVenues(tied), std::set<std::string>{"Premier (A)"});

    const std::vector<int32_t> reservesOnly = {reserveOf(two[0], 80), reserveOf(two[1], 90)};
    const uint64_t before = g_rng.state;
    EXPECT_EQ(neutralVenue(reservesOnly), "");
    EXPECT_EQ(neutralVenue({}), "");
    EXPECT_EQ(g_rng.state, before) << "no draw without a candidate";
}

TEST_F(SeasonCups, VenueTownReadsThePartInParentheses) {
    const struct {
        const char* venue;
        const char* town;
    } cases[] = {
        {"Stade de France (Saint-Denis)", "Saint-Denis"},
        {"Stade (Lyon) annexe (Décines)", "Lyon) annexe (Décines"},
        {"Stade sans ville", "Stade sans ville"},
        {"Stade )Ville(", "Stade )Ville("},
        {"Stade (Ville", "Stade (Ville"},
        {"()", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(venueTown(c.venue), c.town) << c.venue;
}

TEST_F(SeasonCups, BestSidePerClubKeepsTheHigherSideByClub) {
    const int a = club(50, "A"), b = club(50, "B"), c = club(50, "C"), d = club(50, "D");
    const int a2 = reserveOf(a, 40), b2 = reserveOf(b, 40), c2 = reserveOf(c, 40), d2 = reserveOf(d, 40);
    Pyramid p = makePyramid("FRA", 8);
    addPool(p, 5, 0, {{a, b2}});
    addPool(p, 6, 0, {{a2, c, c2}});
    addPool(p, 7, 0, {{b, d2}});
    // d sits in no pool: it counts as the top division.
    const std::vector<int32_t> kept = bestSidePerClub(p, {b, a2, c2, d2, b2, c, a, d});
    EXPECT_EQ(kept, (std::vector<int32_t>{a, b2, c2, d}));

    // A team in two pools takes the later pool's tier.
    addPool(p, 4, 1, {{a2}});
    EXPECT_EQ(bestSidePerClub(p, {a, a2}), std::vector<int32_t>{a2});
    EXPECT_EQ(bestSidePerClub(p, {}), std::vector<int32_t>{});
}

TEST_F(SeasonCups, RecentFinalTownsFromTheTablesAndTheCareer) {
    g_career.year = 2026;
    // The built-in venues of the 2025 and 2026 finals of the first European cup.
    EXPECT_EQ(g_career.recentFinalTowns(5, 2), (std::set<std::string>{"Munich", "Budapest"}));

    // Far in the future only the career's honours count: kind and years
    // matter, an empty venue counts for nothing, and an honour past the end of
    // the venue list is not read.
    g_career.year = 2100;
    auto honour = [](int kind, int year) {
        HonourRec h;
        h.kind = kind;
        h.year = year;
        return h;
    };
    g_career.honours = {honour(5, 2100), honour(5, 2097), honour(6, 2100), honour(5, 2099),
                        honour(5, 2096), honour(5, 2098), honour(5, 2100)};
    g_career.honourVenues = {"Arène (Lyon)", "Parc (Nantes)", "Stade (Brest)", "", "Parc (Rennes)", "Lille"};
    EXPECT_EQ(g_career.recentFinalTowns(5, 4), (std::set<std::string>{"Lyon", "Nantes", "Lille"}));
    EXPECT_EQ(g_career.recentFinalTowns(5, 1), std::set<std::string>{"Lyon"});
    EXPECT_EQ(g_career.recentFinalTowns(6, 6), std::set<std::string>{"Brest"});
    EXPECT_TRUE(g_career.recentFinalTowns(4, 6).empty());
}
