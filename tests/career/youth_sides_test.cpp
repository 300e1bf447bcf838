// A club founds a youth side: refusals with their messages, the new side's
// values, and where it plays (at once, or after the season change).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

struct YouthSides : ::testing::Test {
    WorldFixture world;
    int club = -1;

    void SetUp() override {
        club = world.addTeam("FRA");
        g_world.teams[club].name = "Olympique Test";
        g_world.teams[club].strength = 70;
        g_world.teams[club].baseTier = 0;   // a top-division club: its sides still start at the bottom
        g_world.teams[club].region = 4;
        g_world.teams[club].district = 9;
        g_career.year = 2028;
        // Youth pyramids of a national tier and a district tier.
        for (const char* key : {"U19", "U17", "U15"}) {
            Pyramid p = makePyramid(key, 2);
            p.tiers[1].scope = SCOPE_DISTRICT;
            addPool(p, 0, 0, {addClubs(world, 2)});
            addPool(p, 1, 9, {addClubs(world, 2)});
            g_career.pyramids.push_back(p);
        }
    }
    // The pyramid and tier whose pools list the team, or {-1, -1}.
    static std::pair<int, int> placeOf(int team) {
        for (int p = 0; p < (int)g_career.pyramids.size(); ++p)
            for (const Pool& pool : g_career.pyramids[p].pools)
                if (std::count(pool.teams.begin(), pool.teams.end(), team)) return {p, pool.tier};
        return {-1, -1};
    }
};

}  // namespace

TEST_F(YouthSides, RefusedWithTheirMessages) {
    std::string error;
    ASSERT_GE(g_career.createYouth(club, CAT_U15, error), 0);
    EXPECT_EQ(error, "");
    struct Case {
        int club, category;
        const char* message;
    };
    const Case cases[] = {
        {club, 4, "Club ou catégorie jeune invalide."},
        {club, 0, "Club ou catégorie jeune invalide."},
        {-1, CAT_U19, "Club ou catégorie jeune invalide."},
        {(int)g_world.teams.size() + 5, CAT_U19, "Club ou catégorie jeune invalide."},
        {club, CAT_U15, "Le club a déjà une équipe U15."},
    };
    for (const Case& c : cases) {
        const size_t teams = g_world.teams.size();
        error.clear();
        EXPECT_EQ(g_career.createYouth(c.club, c.category, error), -1) << c.message;
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(g_world.teams.size(), teams) << "nothing created";
    }
}

TEST_F(YouthSides, BeforeTheFirstSeasonASidePlaysAtOnce) {
    struct Case {
        int category;
        int pyramid;
        float strength;
    };
    for (const Case& c : {Case{CAT_U19, 0, 39.5f}, Case{CAT_U17, 1, 36}, Case{CAT_U15, 2, 32.5f}}) {
        std::string error = "inchangé";
        const int side = c.category == CAT_U19 ? g_career.createU19(club, error)
                                               : g_career.createYouth(club, c.category, error);
        ASSERT_GE(side, 0) << c.category;
        EXPECT_EQ(error, "inchangé");
        const Team& team = g_world.teams[side];
        EXPECT_EQ(team.parent, club);
        EXPECT_EQ(team.category, c.category);
        EXPECT_FLOAT_EQ(team.strength, c.strength);
        EXPECT_EQ(team.founded, 2028);
        EXPECT_EQ(placeOf(side), std::make_pair(c.pyramid, 1)) << "the bottom of its own pyramid";
        EXPECT_EQ(team.baseTier, 1);
    }
    EXPECT_TRUE(g_career.pendingClubs.empty());
    EXPECT_TRUE(g_career.season.news.empty());
}

TEST_F(YouthSides, DuringAClubCareersSeasonASideWaitsForTheSeasonChange) {
    g_career.season.competitions.emplace_back();   // the season is built
    g_career.season.date = 9.5;                    // October
    std::string error;
    const int side = g_career.createYouth(club, CAT_U17, error);
    ASSERT_GE(side, 0);
    EXPECT_EQ(placeOf(side), std::make_pair(-1, -1));
    EXPECT_EQ(g_career.pendingClubs, std::vector<int32_t>{side});
    ASSERT_EQ(g_career.season.news.size(), 1u);
    EXPECT_EQ(g_career.season.news[0],
              g_world.teams[side].name + " est créée : elle débutera la saison prochaine en District U17.");
    // Waiting, it still counts: a second U17 side is refused.
    EXPECT_EQ(g_career.createYouth(club, CAT_U17, error), -1);
    EXPECT_EQ(error, "Le club a déjà une équipe U17.");

    // Outside a club career it plays at once, season or not.
    g_career.mode = MODE_NATIONAL;
    const int u15 = g_career.createYouth(club, CAT_U15, error);
    EXPECT_EQ(placeOf(u15), std::make_pair(2, 1));

    // A weak club's side starts at strength 10.
    g_world.teams[club].strength = 2;
    const int u19 = g_career.createU19(club, error);
    EXPECT_FLOAT_EQ(g_world.teams[u19].strength, 10);
}
