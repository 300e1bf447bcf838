// The super cups, the European cups and the youth cups that the season start
// creates on the real world, and the first season played to its end with them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/youth_cups.h"
#include "competition/season.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

namespace {

int countKind(int kind) {
    int n = 0;
    for (const Competition& c : g_career.season.competitions) n += c.kind == kind;
    return n;
}

}  // namespace

TEST(SeasonStartWorld, SuperEuropeanAndYouthCupsOfTheFirstSeason) {
    BuiltWorldFixture fixture;
    ASSERT_GT(startWorldCareer(), 0);
    const Season& season = g_career.season;

    // A national super cup for each nation of the table with a pyramid.
    ASSERT_EQ(g_career.nationalSuperCups.size(), 8u);
    const Competition& trophee = season.competitions[g_career.nationalSuperCups[0]];
    EXPECT_EQ(trophee.name, "Trophée des Champions 2026");
    EXPECT_EQ(g_world.teams[trophee.matches.at(0).home].name, "Paris Saint-Germain");
    EXPECT_EQ(g_world.teams[trophee.matches.at(0).away].name, "RC Lens");
    EXPECT_EQ(countKind(26), 13) << "a regional super cup in every metropolitan region";
    ASSERT_GE(g_career.euroSuperCupComp, 0);
    EXPECT_EQ(g_world.teams[season.competitions[g_career.euroSuperCupComp].matches.at(0).away].name, "Aston Villa");

    EXPECT_FALSE(g_career.frSuperCupVenue.empty());
    EXPECT_FALSE(g_career.uclFinalVenue.empty());
    EXPECT_FALSE(g_career.uelFinalVenue.empty());
    int venueLines = 0;
    for (const std::string& line : season.news) venueLines += line.rfind("Le Trophée des Champions se jouera au ", 0) == 0;
    EXPECT_EQ(venueLines, 1);

    EXPECT_EQ(season.competitions.at(g_career.uclComp).name, "Ligue des Champions");
    EXPECT_EQ(season.competitions.at(g_career.uelComp).name, "Coupe UEFA");

    // The U19 cup's regional rounds deliver close to their target; the
    // regional and district U19 cups have no ground of a first team.
    ASSERT_EQ(g_career.u19CupRegionalComps.size(), 13u);
    int qualifiers = 0;
    for (int index : g_career.u19CupRegionalComps) qualifiers += season.competitions[index].roundSurvivors.back();
    const Pyramid& u19 = g_career.pyramids[g_career.u19Pyramid()];
    int national = 0;
    for (const Pool& pool : u19.pools) national += pool.tier == 0 ? (int)pool.teams.size() : 0;
    EXPECT_LE(qualifiers, u19CupTarget(national));
    EXPECT_GE(qualifiers, u19CupTarget(national) - 13);
    EXPECT_EQ(countKind(17), 13);
    EXPECT_GT(countKind(18), 50);
    for (int index : g_career.u19DistrictCupComps) EXPECT_EQ(g_career.finalVenues.at(index), "");

    // The U19 continental cup draws its sides from the coefficient table:
    // more than its 32 group places, so a preliminary round comes first.
    EXPECT_EQ(g_career.youthUclComp, -1);
    EXPECT_GE(g_career.youthUclPrelimComp, 0);

    // The season plays to its end.
    FixtureRef r;
    while ((r = g_career.season.advance(true)) == ADVANCE_AWARD) {
    }
    EXPECT_EQ(r, ADVANCE_FINISHED);
    EXPECT_TRUE(g_career.season.finished);
    std::vector<int> won = g_career.nationalSuperCups;
    won.insert(won.end(), g_career.regionSuperCups.begin(), g_career.regionSuperCups.end());
    won.insert(won.end(), g_career.u19DistrictCupComps.begin(), g_career.u19DistrictCupComps.end());
    won.push_back(g_career.euroSuperCupComp);
    ASSERT_GE(g_career.youthUclComp, 0);
    won.push_back(g_career.youthUclComp);
    for (int index : won) {
        const Competition& c = g_career.season.competitions[index];
        EXPECT_TRUE(c.finished) << c.name;
        EXPECT_GE(c.winner, 0) << c.name;
    }
    for (int index : g_career.u19CupRegionalComps) {
        const Competition& c = g_career.season.competitions[index];
        EXPECT_TRUE(c.finished) << c.name;
        EXPECT_EQ((int)c.finalOrder.size(), c.roundSurvivors.back()) << c.name << ": its qualifiers";
    }
}
