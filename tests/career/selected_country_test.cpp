// The career's country: its pyramid, code and name, the national cup of a
// club, and the French financial-control rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"
#include "world/text.h"
#include "world/world.h"

namespace {

class SelectedCountry : public ::testing::Test {
protected:
    WorldFixture world;
    // A new club of that nation placed alone in a pool of a new pyramid keyed `key`.
    int clubIn(const char* key, const char* nation, int region = -1) {
        const int club = world.addTeam(nation);
        Pyramid p = makePyramid(key, 1, region);
        addPool(p, 0, 0, {{club}});
        g_career.pyramids.push_back(p);
        return club;
    }
    // A competition of the season with that kind and reference number.
    static int addCup(int kind, int reference) {
        Competition c;
        c.kind = kind;
        c.contextId = reference;
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
};

TEST_F(SelectedCountry, CodesAndNamesOfTheCareersCountry) {
    struct Case {
        const char* key;
        const char* nation;
        const char* code;
    };
    const Case cases[] = {
        {"F:FRA", "ESP", "FRA"},   // a women's pyramid: its country
        {"U19", "ESP", "ESP"},     // a youth pyramid: the club's own nation
        {"U15", "", ""},           // ... without one: none
        {"ITA", "FRA", "ITA"},
        {"XYZ", "FRA", "XYZ"},     // a code no nation has
    };
    for (const Case& c : cases) {
        g_career = Career();
        g_career.userTeam = clubIn(c.key, c.nation);
        EXPECT_EQ(g_career.selectedPyramid(), 0) << c.key;
        EXPECT_EQ(g_career.selectedCountryCode(), c.code) << c.key;
    }
    EXPECT_EQ(g_career.selectedCountryName(), "XYZ");
    g_career.pyramids[0].key = "ITA";
    EXPECT_EQ(g_career.selectedCountryName(), sanitize(NATIONS[World::nationIndex("ITA")].name));

    // A user club in no pyramid: its nation; no user club: the first controlled team's.
    g_career = Career();
    g_career.userTeam = world.addTeam("POR");
    EXPECT_EQ(g_career.selectedPyramid(), -1);
    EXPECT_EQ(g_career.selectedCountryCode(), "POR");
    g_career.userTeam = -1;
    g_career.season.controlledTeams = {clubIn("BEL", "BEL")};
    EXPECT_EQ(g_career.selectedCountryCode(), "BEL");

    // Nobody anywhere.
    g_career = Career();
    g_career.userTeam = -1;
    EXPECT_EQ(g_career.selectedPyramid(), -1);
    EXPECT_EQ(g_career.selectedCountryCode(), "");
    EXPECT_EQ(g_career.selectedCountryName(), "Compétitions");
    EXPECT_FALSE(g_career.hasDncg());
}

TEST_F(SelectedCountry, TheFinancialControlRulesApplyToFrenchClubCareersOnly) {
    struct Case {
        const char* key;
        int mode;
        bool dncg;
    };
    for (const Case& c : {Case{"FRA", MODE_CLUB, true}, Case{"F:FRA", MODE_CLUB, true}, Case{"ESP", MODE_CLUB, false},
                          Case{"FRA", MODE_NATIONAL, false}, Case{"FRA", MODE_CUSTOM, false}}) {
        g_career = Career();
        g_career.userTeam = clubIn(c.key, "FRA");
        g_career.mode = c.mode;
        EXPECT_EQ(g_career.hasDncg(), c.dncg) << c.key << " mode " << c.mode;
    }
}

TEST_F(SelectedCountry, TheNationalCupOfAClub) {
    // France: two regional rounds, then the national phase; an overseas pyramid (index 1) with its own rounds.
    Pyramid france = makePyramid("FRA", 2);
    const std::vector<int32_t> clubs = addClubs(world, 3);
    g_world.teams[clubs[0]].region = 4;
    g_world.teams[clubs[1]].region = 7;
    g_world.teams[clubs[2]].region = 9;
    addPool(france, 0, 0, {{clubs[0], clubs[1], clubs[2]}});
    g_career.pyramids.push_back(france);
    const int overseasClub = clubIn("FRA", "FRA", 14);
    g_world.teams[overseasClub].region = 14;
    const int spanish = clubIn("ESP", "ESP");                    // pyramid 2
    const int womenClub = clubIn("F:GER", "GER");                // pyramid 3
    const int loose = world.addTeam("FRA");
    g_career.userTeam = clubs[1];

    const int region7 = addCup(2, 7), region4 = addCup(2, 4), overseas = addCup(2, 101);
    g_career.cdfRegionalComps = {99, region7, region4, overseas};   // 99: an index past the season
    const int otherCup = addCup(2, 5), spain = addCup(2, 2), women = addCup(41, 3);
    g_career.foreignCupComps = {otherCup, spain};

    EXPECT_EQ(g_career.domesticCup(clubs[0]), region4);
    EXPECT_EQ(g_career.domesticCup(-1), region7);        // the user's club
    EXPECT_EQ(g_career.domesticCup(clubs[2]), -1);       // no round for its region
    EXPECT_EQ(g_career.domesticCup(overseasClub), overseas);
    EXPECT_EQ(g_career.domesticCup(spanish), spain);
    EXPECT_EQ(g_career.domesticCup(womenClub), women);
    EXPECT_EQ(g_career.domesticCup(loose), -1);

    const int national = addCup(2, -1);
    g_career.cdfNationalComp = g_career.cdfComp = national;
    for (int club : {clubs[0], clubs[2], overseasClub}) EXPECT_EQ(g_career.domesticCup(club), national);
    EXPECT_EQ(g_career.domesticCup(spanish), spain);
}

}  // namespace
