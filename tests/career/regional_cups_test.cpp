// The French regional cups and the district cups at the season start: who
// enters with which side, when a cup is played, its names and dates, the
// Marne's own cups and the neutral ground of the final.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/france_fixture.h"
#include "world/geography.h"
#include "world/rng.h"

namespace {

// Checks which regional and district cups a season start creates, and with which clubs, dates and
// final venues. A test puts clubs into pools of the local `france` pyramid, then calls start(),
// which hands a copy to g_career and runs startSeason(). Results are read back through the
// career's lists of cup indices, which cupsOf() filters by region or district and comp() turns
// into competitions. Pools therefore have to be added before start(); one added later reaches the
// career only at the next call.
struct RegionalCups : ::testing::Test {
    WorldFixture world;
    Pyramid france = makeFrance();

    // Restarts the shared generator from one fixed seed before each test, so whatever is drawn
    // from it does not depend on the tests run earlier.
    void SetUp() override { g_rng = Rng(0xC0FFEE); }
    // Replaces the career's whole list of pyramids with a copy of `france`, which stays unchanged.
    // A test can thus call it several times, as the loops below do.
    void start() {
        g_career.pyramids = {france};
        g_career.startSeason();
    }
    // The reference points into the season's vector, so do not keep it across another start(). An
    // index out of range throws.
    const Competition& comp(int index) { return g_career.season.competitions.at(index); }
    // The cups of the list whose contextId is `id`.
    std::vector<int> cupsOf(const std::vector<int32_t>& list, int id) {
        // Keeps the order of the list, which the tests rely on when they compare cups with names
        // by position.
        std::vector<int> found;
        for (int32_t index : list)
            if (comp(index).contextId == id) found.push_back(index);
        return found;
    }
    // A district of the region other than the Marne.
    static int districtOf(int region) {
        // Returns the lowest matching index, or -1 when the region has no such district. The Marne
        // is skipped because it gets cups of its own.
        for (int d = 0; d < numDistricts(); ++d)
            if (districtRegion(d) == region && districtName(d) != "Marne") return d;
        return -1;
    }
};

}  // namespace

TEST_F(RegionalCups, ARegionNeedsFourClubs) {
    // Bretagne: three clubs, one of them with its reserve; Normandie: four clubs.
    const std::vector<int32_t> bretagne = frenchClubs(world, 3, 7);
    // With the reserve, Bretagne has four sides in its pools but still three clubs, so a count of
    // sides instead of clubs would wrongly create a cup.
    const int reserve = reserveSide(world, bretagne[0]);
    const std::vector<int32_t> normandie = frenchClubs(world, 4, 3);
    addPool(france, FR_R1, 7, {{bretagne[0], bretagne[1]}});
    addPool(france, FR_R2, 7, {{bretagne[2], reserve}});
    addPool(france, FR_R1, 3, {{normandie[0], normandie[1]}});
    addPool(france, FR_R3, 3, {{normandie[2], normandie[3]}});
    start();
    EXPECT_TRUE(cupsOf(g_career.regionalCupComps, 7).empty());
    const std::vector<int> cups = cupsOf(g_career.regionalCupComps, 3);
    ASSERT_EQ(cups.size(), 1u);
    const Competition& c = comp(cups[0]);
    EXPECT_EQ(c.name, "Coupe régionale - Normandie");
    EXPECT_EQ(c.shortName, "Coupe rég.");
    EXPECT_EQ(c.kind, 4);
    EXPECT_EQ(c.format, FMT_CUP);
    EXPECT_EQ(c.lowerTierHosts, 1);
    EXPECT_EQ(c.entrants, (std::vector<std::vector<int32_t>>{normandie}));
    // Clubs left after each round: four entrants give 2, then 1. The two stage dates belong to
    // these two rounds.
    EXPECT_EQ(c.roundSurvivors, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(c.stageDates, (std::vector<double>{5.3, 38.3}));
    // Two rounds are planned but one stage exists, since the final's pairing depends on the first
    // round's winners.
    EXPECT_EQ(c.stages.size(), 1u) << "first round drawn";
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, 5.3);
}

TEST_F(RegionalCups, AClubEntersWithItsHighestRegionalSide) {
    // Club A: first team in Régional 1, reserve in Régional 3. Club B: first
    // team in National 1, reserves in Régional 2 and Régional 3. A women's
    // team of the region never enters.
    const int a = frenchClub(world, 10), b = frenchClub(world, 10);
    const int aReserve = reserveSide(world, a), bReserve = reserveSide(world, b), bThird = reserveSide(world, b);
    const std::vector<int32_t> others = frenchClubs(world, 3, 10);
    const int women = frenchClub(world, 10);
    g_world.teams[women].category = CAT_WOMEN;
    // Club B's first team plays above the regional divisions, so its best regional side is the
    // reserve in Régional 2.
    addPool(france, FR_NATIONAL1, 0, {{b, frenchClub(world, 0)}});
    addPool(france, FR_R1, 10, {{a, others[0]}});
    addPool(france, FR_R2, 10, {{bReserve, others[1], women}});
    addPool(france, FR_R3, 10, {{bThird, aReserve, others[2]}});
    start();
    const std::vector<int> cups = cupsOf(g_career.regionalCupComps, 10);
    ASSERT_EQ(cups.size(), 1u);
    const std::vector<int32_t>& entrants = comp(cups[0]).entrants.at(0);
    // One side per club: aReserve and bThird are dropped. The order follows the creation of the
    // sides, not the pools, where others[0] comes before bReserve.
    EXPECT_EQ(entrants, (std::vector<int32_t>{a, bReserve, others[0], others[1], others[2]}));
}

TEST_F(RegionalCups, DistrictCupsByDepthOfTheDistrict) {
    struct Case {
        const char* label;
        int region;
        int deepest;                         // deepest district division
        std::vector<std::string> names;
        std::vector<std::string> shortNames;
        // One date per expected cup, at the same position as its name.
        std::vector<double> firstDates;
    };
    const int paris = districtIndex("Paris");
    const int corse = districtOf(12);
    ASSERT_GE(paris, 0);
    ASSERT_GE(corse, 0);
    const std::string parisName = "Coupe du " + districtFullName(paris);
    const Case cases[] = {
        {"down to D3", 0, FR_D3, {parisName}, {"Coupe district"}, {6.2}},
        {"down to D4", 0, FR_D4, {parisName + " (D1-D2)", parisName + " (D3 et plus)"},
         {"Coupe district D1-D2", "Coupe district D3+"}, {6.2, 6.7}},
        {"Corse, shallow", 12, FR_D2, {"Coupe de Corse (divisions départementales)"}, {"Coupe district"}, {6.2}},
        {"Corse, deep", 12, FR_D4,
         {"Coupe de Corse (divisions départementales) (D1-D2)", "Coupe de Corse (divisions départementales) (D3 et plus)"},
         {"Coupe district D1-D2", "Coupe district D3+"}, {6.2, 6.7}},
    };
    for (const Case& c : cases) {
        WorldFixture fresh;
        // Starts again from a pyramid without the previous case's pools; otherwise their clubs
        // would be added to this case's counts.
        france = makeFrance();
        const int d = c.region == 12 ? corse : paris;
        // One group of four clubs per division, from Départemental 1 down to the deepest: 12 clubs
        // down to D3, 16 down to D4.
        for (int tier = FR_D1; tier <= c.deepest; ++tier)
            addPool(france, tier, d, {frenchClubs(world, 4, c.region, 50, d)});
        start();
        const std::vector<int> cups = cupsOf(g_career.districtCupComps, d);
        // Stops here on a wrong count, because the loop below indexes the expected names, short
        // names and dates by cup.
        ASSERT_EQ(cups.size(), c.names.size()) << c.label;
        for (size_t i = 0; i < cups.size(); ++i) {
            const Competition& cup = comp(cups[i]);
            EXPECT_EQ(cup.name, c.names[i]) << c.label;
            EXPECT_EQ(cup.shortName, c.shortNames[i]) << c.label;
            EXPECT_EQ(cup.kind, 5) << c.label;
            EXPECT_EQ(cup.lowerTierHosts, 1) << c.label;
            EXPECT_DOUBLE_EQ(cup.stageDates.front(), c.firstDates[i]) << c.label;
            // Both cups of a split district end on the same date, although the second one starts
            // half a week later (6.7 against 6.2).
            EXPECT_DOUBLE_EQ(cup.stageDates.back(), 37.2) << c.label;
        }
        // The one cup of a shallow district takes every division; a deep
        // district splits them after Départemental 2.
        const size_t clubs = 4 * (c.deepest - FR_D1 + 1);
        if (cups.size() == 1) {
            EXPECT_EQ(comp(cups[0]).entrants.at(0).size(), clubs) << c.label;
        } else {
            EXPECT_EQ(comp(cups[0]).entrants.at(0).size(), 8u) << c.label;
            // Down to D4: 16 clubs, of which 8 from D1 and D2 enter the first cup and 16 - 8 = 8
            // the second.
            EXPECT_EQ(comp(cups[1]).entrants.at(0).size(), clubs - 8) << c.label;
        }
    }
}

TEST_F(RegionalCups, ADistrictCupNeedsFourClubsAndHostsItsFinalAtAStrongClub) {
    const int paris = districtIndex("Paris");
    const int other = districtOf(3);
    // Four clubs, of which one is a reserve side of another; its entrants
    // then count three clubs: no cup. Four distinct clubs: a cup.
    const std::vector<int32_t> three = frenchClubs(world, 3, 3, 50, other);
    addPool(france, FR_D1, other, {{three[0], three[1], three[2], reserveSide(world, three[0])}});
    std::vector<int32_t> four;
    // Ratings 40, 50, 60 and 70, so four[3] is the strongest club.
    for (int i = 0; i < 4; ++i) four.push_back(frenchClub(world, 0, 40.0f + 10 * i, paris));
    addPool(france, FR_D1, paris, {four});
    // Repeated without reseeding in the test, so that a venue picked from a wider set of clubs
    // would very likely show up in one of the runs.
    for (int run = 0; run < 20; ++run) {
        start();
        EXPECT_TRUE(cupsOf(g_career.districtCupComps, other).empty());
        const std::vector<int> cups = cupsOf(g_career.districtCupComps, paris);
        ASSERT_EQ(cups.size(), 1u);
        // Four clubs: the best rated third is the strongest one alone.
        EXPECT_EQ(g_career.finalVenues.at(cups[0]), "Stade " + std::to_string(four[3]) + " (Ville " +
                                                         std::to_string(four[3]) + ")");
    }
}

TEST_F(RegionalCups, TheMarnePlaysItsOwnThreeCupsInstead) {
    const int marne = districtIndex("Marne");
    ASSERT_GE(marne, 0);
    // Twelve clubs in two divisions would earn another district an ordinary cup, so its absence
    // below comes from the Marne's own rule.
    addPool(france, FR_D1, marne, {frenchClubs(world, 6, 5, 50, marne)});
    addPool(france, FR_D2, marne, {frenchClubs(world, 6, 5, 50, marne)});
    start();
    std::vector<std::string> shortNames;
    for (int index : cupsOf(g_career.districtCupComps, marne)) shortNames.push_back(comp(index).shortName);
    // The D3/D4 cup is listed although only D1 and D2 have pools here.
    EXPECT_EQ(shortNames, (std::vector<std::string>{"Marne Vignes", "Marne D1/D2", "Marne D3/D4"}));
    // Goes through the whole season, not just the Marne's list, so an ordinary cup filed under
    // another contextId is caught too.
    for (const Competition& c : g_career.season.competitions)
        EXPECT_EQ(c.name.find("Coupe du District de la Marne"), std::string::npos) << c.name;
}

TEST_F(RegionalCups, FinalVenuesAreAnnouncedToTheUsersClub) {
    // The user's club plays the regional cup of Bretagne; Normandie's final
    // is not announced to it.
    const std::vector<int32_t> bretagne = frenchClubs(world, 4, 7);
    const std::vector<int32_t> normandie = frenchClubs(world, 4, 3);
    addPool(france, FR_R1, 7, {bretagne});
    addPool(france, FR_R1, 3, {normandie});
    struct Case {
        int mode;
        int user;
        bool announced;
    };
    // The last two cases keep a user club that does play the cup, so the mode alone silences the
    // news.
    const Case cases[] = {{MODE_CLUB, bretagne[1], true}, {MODE_CLUB, -1, false}, {MODE_NATIONAL, bretagne[1], false},
                          {MODE_CUSTOM, bretagne[1], false}};
    for (const Case& c : cases) {
        // Mode and user club have to be set before start(), since the announcement is made during
        // the season start.
        g_career.mode = c.mode;
        g_career.userTeam = c.user;
        start();
        const int cup = cupsOf(g_career.regionalCupComps, 7).at(0);
        // The venue is read back from the career, so the news must name the very ground stored for
        // this cup.
        const std::string line = "Coupe régionale - Bretagne : la finale aura lieu sur terrain neutre, " +
                                 g_career.finalVenues.at(cup) + ".";
        // Counts announcements for whichever cup, so one for Normandie's final would raise it
        // above the expected number.
        int venueLines = 0;
        for (const std::string& news : g_career.season.news)
            venueLines += news.find("terrain neutre") != std::string::npos;
        const auto& news = g_career.season.news;
        // The first case announces and the later ones expect 0, so this also requires that news
        // does not carry over from one start to the next.
        EXPECT_EQ(std::count(news.begin(), news.end(), line), c.announced ? 1 : 0) << c.mode << " " << c.user;
        EXPECT_EQ(venueLines, c.announced ? 1 : 0) << c.mode << " " << c.user;
    }
}
