// The French under-19 cups of the season start on a hand-made U19 pyramid:
// the national cup's regional rounds with their quotas, the regional and the
// district U19 cups.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/youth_cups.h"
#include "tests/career/pyramid_fixture.h"
#include "world/text.h"

namespace {

using Quotas = std::array<int, NUM_METRO_REGIONS>;

// Region counts from (region, teams) pairs.
Quotas regionCounts(std::initializer_list<std::pair<int, int>> counts) {
    // The braces set every region to zero, so a region left out of the pairs has no teams. Each
    // region number is used as an index and must be below NUM_METRO_REGIONS.
    Quotas teams{};
    for (const auto& [region, n] : counts) teams[region] = n;
    return teams;
}

// Each test builds its pools by hand from sides(), puts the pyramid in g_career.pyramids and calls
// startYouthCups(). It then reads the created cups through the competition indexes that g_career
// keeps.
struct YouthCups : ::testing::Test {
    WorldFixture world;

    // `count` U19 sides of region `region` (and district `district`); sides of
    // a club unless `firstTeams`.
    std::vector<int32_t> sides(int count, int region, int district = -1, bool firstTeams = false) {
        std::vector<int32_t> list;
        for (int i = 0; i < count; ++i) {
            // The parent club is added just before its side, so the returned indexes are not
            // consecutive for club sides. Both teams exist before the reference below is taken,
            // and no team is added while it is held.
            const int parent = firstTeams ? -1 : world.addTeam("FRA");
            const int t = world.addTeam("FRA");
            Team& team = g_world.teams[t];
            team.parent = parent;
            team.category = CAT_U19;
            team.region = region;
            team.district = district;
            team.strength = 30.0f + (float)i;
            // Ground and town carry the team's index, which makes each ground distinct and lets a
            // final venue be traced to one team.
            team.stadium = "Stade " + std::to_string(t);
            team.town = "Ville " + std::to_string(t);
            list.push_back(t);
        }
        return list;
    }
    // A U19 pyramid: national tier 0, regional tiers 1 to 3, district tiers 4 and 5.
    static Pyramid u19Pyramid() {
        Pyramid p = makePyramid("U19", 6);
        for (int tier = 1; tier <= 3; ++tier) p.tiers[tier].scope = SCOPE_REGIONAL;
        for (int tier = 4; tier <= 5; ++tier) p.tiers[tier].scope = SCOPE_DISTRICT;
        return p;
    }
    // at() throws on an index out of range, -1 included, so a cup that was not created fails the
    // test rather than reading stray memory.
    static const Competition& comp(int index) { return g_career.season.competitions.at(index); }
};

}  // namespace

TEST(YouthCupQuotas, TargetOfTheRegionalRounds) {
    struct Case {
        int national, target;
    };
    // The target is what the national sides leave of 128, but not less than 16: 128 - 40 = 88 and
    // 128 - 112 = 16, while 120 would leave 8 and 200 a negative number, and both stay at 16.
    for (const Case& c : {Case{40, 88}, Case{0, 128}, Case{112, 16}, Case{120, 16}, Case{200, 16}})
        EXPECT_EQ(u19CupTarget(c.national), c.target) << c.national;
}

TEST(YouthCupQuotas, SharesByRegion) {
    struct Case {
        const char* label;
        Quotas teams;
        int target;
        Quotas quotas;
    };
    // A region's quota is its share of the target by number of teams, capped at half its teams
    // rounded down, so 7 teams send at most 3 and a single team none. In the small-share case
    // region 0 is due 2 * 16 / 202, about 0.16, and is raised to 1, which leaves 15 for region 1.
    const Case cases[] = {
        {"two teams send one, three too, one none", regionCounts({{0, 2}, {1, 3}, {2, 1}}), 128,
         regionCounts({{0, 1}, {1, 1}})},
        {"never above half", regionCounts({{4, 10}, {5, 7}}), 128, regionCounts({{4, 5}, {5, 3}})},
        {"a small share still sends one", regionCounts({{0, 2}, {1, 200}}), 16, regionCounts({{0, 1}, {1, 15}})},
        // 4.5 and 4.5 for regions 0 and 5, 9 for region 7: one place left,
        // which the larger region index takes.
        {"equal fractions", regionCounts({{0, 10}, {5, 10}, {7, 20}}), 18, regionCounts({{0, 4}, {5, 5}, {7, 9}})},
        // 2.67 and 1.33 for regions 1 and 2: the larger fraction gets the place.
        {"largest fraction first", regionCounts({{1, 8}, {2, 4}}), 4, regionCounts({{1, 3}, {2, 1}})},
        // Half of each region's teams, 3 + 3, stays below the target of 9.
        {"the total may stay below the target", regionCounts({{3, 6}, {9, 6}}), 9, regionCounts({{3, 3}, {9, 3}})},
    };
    for (const Case& c : cases) EXPECT_EQ(u19RegionalQuotas(c.teams, c.target), c.quotas) << c.label;
}

TEST(YouthCupQuotas, RoundsHalveTheFieldDownToTheQuota) {
    struct Case {
        int teams, quota;
        std::vector<int32_t> survivors;
    };
    // Each round keeps half the field, rounded up, until the quota is reached, and the last entry
    // is the quota itself. From 16 teams with a quota of 3 the rounds leave 8, then 4, then 3,
    // because a further halving to 2 would go below it. From 9 with a quota of 4 they leave 5,
    // then 4.
    const Case cases[] = {
        {2, 1, {1}}, {3, 1, {2, 1}}, {10, 3, {5, 3}}, {16, 3, {8, 4, 3}}, {9, 4, {5, 4}}, {40, 20, {20}},
    };
    for (const Case& c : cases) EXPECT_EQ(u19RoundSurvivors(c.teams, c.quota), c.survivors) << c.teams;
}

TEST_F(YouthCups, RegionalRoundsOfTheNationalCup) {
    Pyramid p = u19Pyramid();
    addPool(p, 0, 0, {sides(4, 0)});            // the national league: not in the regional rounds
    // Four national sides put the target at 124, far above these regions, so half the teams
    // decides: 2 and 3 teams each send one. The lone side gives a quota of 0, and its region gets
    // no competition.
    const std::vector<int32_t> idf = sides(2, 0), second = sides(3, 1), lonely = sides(1, 2);
    addPool(p, 1, 0, {idf});
    addPool(p, 1, 1, {{second[0], second[1]}});
    addPool(p, 4, 7, {{second[2]}});            // a district tier still counts for its region
    addPool(p, 1, 2, {lonely});
    addPool(p, 1, 13, {sides(6, 13)});          // overseas sides never enter
    // The U19 pyramid comes second here, so it has to be found among several rather than taken
    // from the front.
    g_career.pyramids = {makePyramid("FRA", 1), p};
    g_career.startYouthCups();

    struct Expect {
        int region;
        std::vector<int32_t> teams;
        std::vector<int32_t> survivors;
        std::vector<double> dates;
    };
    // Two teams need a single round to reach a quota of 1. Three need two, leaving 2 and then 1,
    // hence the second date.
    const Expect expected[] = {
        {0, idf, {1}, {4}},
        {1, second, {2, 1}, {4, 15.5}},
    };
    // An exact size also proves that regions 2 and 13 got nothing. It is an ASSERT because the
    // loop below indexes the list.
    ASSERT_EQ(g_career.u19CupRegionalComps.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        const Competition& c = comp(g_career.u19CupRegionalComps[i]);
        EXPECT_EQ(c.name, "Coupe Tolmière - tours régionaux (" + sanitize(REGIONS[e.region].name) + ")");
        EXPECT_EQ(c.shortName, "Tolmière (rég.)");
        EXPECT_EQ(c.format, FMT_CUP);
        EXPECT_EQ(c.kind, 16);
        EXPECT_EQ(c.contextId, e.region);
        EXPECT_TRUE(c.neutralFinal);
        EXPECT_EQ(c.lowerTierHosts, 1);
        ASSERT_EQ(c.entrants.size(), 1u);
        EXPECT_EQ(c.entrants[0], e.teams);
        EXPECT_EQ(c.roundSurvivors, e.survivors);
        EXPECT_EQ(c.stageDates, e.dates);
        // Only the first round exists at the start, even for region 1, which has two to play.
        ASSERT_EQ(c.stages.size(), 1u) << "the first round is drawn";
        EXPECT_DOUBLE_EQ(c.stages[0].rounds.at(0).date, 4);
    }
}

TEST_F(YouthCups, RegionalAndDistrictCups) {
    Pyramid p = u19Pyramid();
    // Three sides are too few for a regional cup, so region 1 must not appear among the expected
    // cups.
    const std::vector<int32_t> three = sides(3, 1);
    addPool(p, 1, 1, {{three[0]}});
    addPool(p, 3, 1, {{three[1], three[2]}});
    const std::vector<int32_t> four = sides(4, 3, -1, true);   // first teams: a ground of theirs hosts the final
    addPool(p, 1, 3, {{four[0]}});
    addPool(p, 2, 3, {{four[1], four[2]}});
    addPool(p, 3, 3, {{four[3]}});
    // These sides also belong to region 3 but play in district tiers, so they must stay out of its
    // regional cup. District 5 has the four sides a cup needs, while district 6 has three and gets
    // none.
    const std::vector<int32_t> d5 = sides(4, 3, 5), d6 = sides(3, 3, 6);
    // The tier 5 pool is added before the tier 4 one on purpose: the expected entrants follow the
    // order of the pools, not of the tiers.
    addPool(p, 5, 5, {{d5[2], d5[3]}});
    addPool(p, 4, 5, {{d5[0], d5[1]}});
    addPool(p, 4, 6, {d6});
    g_career.pyramids = {p};
    g_career.startYouthCups();

    struct Expect {
        // identity is compared with contextId and holds a region for kind 17 but a district for
        // kind 18.
        int kind, identity;
        std::string name, shortName;
        std::vector<int32_t> teams;
        double first, last;
        bool venue;
    };
    const Expect expected[] = {
        {17, 3, "Coupe régionale U19 - " + sanitize(REGIONS[3].name), "Coupe rég. U19", four, 7.3, 37.3, true},
        {18, 5, "Coupe U19 - " + districtFullName(5), "Coupe district U19", {d5[2], d5[3], d5[0], d5[1]}, 8.2, 36.2,
         false},
    };
    ASSERT_EQ(g_career.u19DistrictCupComps.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        const int index = g_career.u19DistrictCupComps[i];
        const Competition& c = comp(index);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.shortName, e.shortName);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.contextId, e.identity);
        EXPECT_EQ(c.format, FMT_CUP);
        EXPECT_EQ(c.lowerTierHosts, 1);
        EXPECT_TRUE(c.neutralFinal);
        EXPECT_EQ(c.entrants.at(0), e.teams);
        // Four entrants leave 2 and then 1, so there are two rounds and two dates to check.
        EXPECT_EQ(c.roundSurvivors, (std::vector<int32_t>{2, 1}));
        EXPECT_EQ(c.stageDates, (std::vector<double>{e.first, e.last}));
        EXPECT_EQ(c.stages.size(), 1u);
        // The entry must exist even when no ground is set. It is checked before operator[] below,
        // which would insert an empty string for a missing key and let the district case pass.
        ASSERT_EQ(g_career.finalVenues.count(index), 1u);
        const std::string& venue = g_career.finalVenues[index];
        if (!e.venue) {
            EXPECT_EQ(venue, "") << "youth sides only: no ground";
            continue;
        }
        // Any entrant's ground is accepted, since the test does not fix which one hosts. The text
        // has the form "Stade N (Ville N)".
        bool ofAClub = false;
        for (int32_t t : e.teams)
            ofAClub |= venue == g_world.teams[t].stadium + " (" + g_world.teams[t].town + ")";
        EXPECT_TRUE(ofAClub) << venue;
    }
}

TEST_F(YouthCups, OnlyInAClubCareerWithAU19Pyramid) {
    Pyramid p = u19Pyramid();
    // Eight sides in one region are enough for both its regional rounds and its regional cup, so
    // an empty list below can only come from the case's settings.
    addPool(p, 1, 0, {sides(8, 0)});
    struct Case {
        const char* label;
        int mode;
        bool euroOnly, pyramid, created;
    };
    const Case cases[] = {
        {"club career", MODE_CLUB, false, true, true},
        {"European cups only", MODE_CLUB, true, true, false},
        {"national-team career", MODE_NATIONAL, false, true, false},
        {"custom competition", MODE_CUSTOM, false, true, false},
        {"no U19 pyramid", MODE_CLUB, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh career for each case keeps the cups of the previous case from counting in this
        // one.
        g_career = Career();
        g_career.mode = c.mode;
        g_career.euroOnly = c.euroOnly;
        if (c.pyramid) g_career.pyramids = {p};
        // The old indexes must be cleared in every case, even where no cup is created, or they
        // would point at unrelated competitions of the new season.
        g_career.u19CupComp = g_career.u19FinalComp = g_career.u17FinalComp = 3;   // last season's
        g_career.startYouthCups();
        EXPECT_EQ(!g_career.u19CupRegionalComps.empty(), c.created) << c.label;
        EXPECT_EQ(!g_career.u19DistrictCupComps.empty(), c.created) << c.label;
        EXPECT_EQ(g_career.u19CupComp, -1) << c.label;
        EXPECT_EQ(g_career.u19FinalComp, -1) << c.label;
        EXPECT_EQ(g_career.u17FinalComp, -1) << c.label;
    }
}
