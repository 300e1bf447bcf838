/*
 * Checks the tables of past winners and what is built on them: the match between a historic club
 * name and a team of the current world, the honours lines of a club's card, the grounds of finals
 * and the names of national cups. Competitions are plain codes, 0 to 6 for those with winners. The
 * resolving tests fill the world through addTeam first, and look a name up only once the teams
 * that bear on it exist, so no expectation depends on an earlier answer being kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "competition/comp_internal.h"
#include "competition/history.h"
#include "tests/competition/comp_test_util.h"

namespace {

// The winner cache is reset inside the base fixture's lifetime, after its set-up and before its
// tear-down, so that no test starts from winners resolved against another test's teams.
class History : public CompTest {
protected:
    void SetUp() override {
        CompTest::SetUp();
        resetWinnerCache();
    }
    void TearDown() override {
        resetWinnerCache();
        CompTest::TearDown();
    }
};

}  // namespace

TEST_F(History, Tables) {
    for (int c : {7, 8, -1, 100}) EXPECT_EQ(histCount(c), 0) << c;
    for (int c = 0; c < 7; ++c) {
        // An empty table would let the loop below pass without checking a single entry.
        ASSERT_GT(histCount(c), 0) << c;
        int previous = 0;
        for (int i = 0; i < histCount(c); ++i) {
            int year;
            const char *winner, *second;
            histEntry(c, i, year, winner, second);
            // Strictly greater: years ascend and none appears twice within a competition.
            EXPECT_GT(year, previous);
            previous = year;
            ASSERT_NE(winner, nullptr);
            // Codes 0 and 1 carry no runner-up; for 2 to 6 a null one is neither required nor
            // refused.
            if (c <= 1) { EXPECT_EQ(second, nullptr); }
        }
    }
    int year;
    const char *winner, *second;
    histEntry(0, 0, year, winner, second);
    // A season is stored under the year it ends: 1933 is the title the club card shows as 1932-33.
    EXPECT_EQ(year, 1933);
    EXPECT_STREQ(winner, "Olympique lillois");
    EXPECT_EQ(honourCompName(0), "Ligue 1");
    // Code 8 has a name although its winners' count is 0, so a name does not imply a table.
    EXPECT_EQ(honourCompName(8), "Coupe Intertoto");
    EXPECT_EQ(honourCompName(9), "");
    EXPECT_EQ(honourCompName(-1), "");
}

TEST_F(History, ResolvingHistoricNames) {
    int lille = addTeam("LOSC Lille", 78);
    int sochaux = addTeam("FC Sochaux-Montbéliard", 60);
    // Stronger than its first team, 70 against 60, so choosing by strength alone would return the
    // reserves.
    int sochauxB = addTeam("FC Sochaux-Montbéliard B", 70);
    g_world.teams[sochauxB].parent = sochaux;   // a reserve side never stands for its club
    int weakExact = addTeam("Olympique de Pantin", 30);
    int besancon = addTeam("Racing Besançon FC Doubs", 60);
    addTeam("FC Nantes", 80);                   // would be found by the last word "FC"
    // One below the 55 that is enough for "AS Limite".
    addTeam("US Cergy", 54);
    int custom = addTeam("Stade Cergy", 90);
    // At 90 the strength rule would let it through; only this flag keeps it out.
    g_world.teams[custom].customClub = true;
    int edge = addTeam("AS Limite", 55);
    int nation = addTeam("Équipe de Sochaux", 99);
    // The strongest team here also ends in "Sochaux", yet kind 0 must not be taken for the club.
    g_world.teams[nation].kind = 0;

    EXPECT_EQ(resolveWinner("Olympique lillois"), lille);          // alias
    EXPECT_EQ(resolveWinner("FC Sochaux"), sochaux);                // alias, first teams only
    EXPECT_EQ(resolveWinner("Olympique de Pantin"), weakExact);     // exact name: no strength rule
    EXPECT_EQ(resolveWinner("Racing Besançon FC"), besancon);       // short last word: the whole name
    EXPECT_EQ(resolveWinner("Entente Cergy"), -1);                  // only a weak club and a user-made one
    EXPECT_EQ(resolveWinner("Olympique Limite"), edge);             // 55 is enough
    EXPECT_EQ(resolveWinner("Club inconnu"), -1);
    EXPECT_EQ(resolveHistWinner(nullptr), -1);

    // A name found by its last word stands for a club whose name ends with it:
    // the Paris clubs of the 1920s to 1940s are not today's Paris club.
    addTeam("Paris Saint-Germain", 86);
    EXPECT_EQ(resolveWinner("RC Paris"), -1);
    // Historic titles are men's senior titles: never a women's side.
    int women = addTeam("Girondins de Bordeaux Féminines", 70);
    g_world.teams[women].category = CAT_WOMEN;
    // Even an exact name, which escapes the strength rule, does not get round the category.
    EXPECT_EQ(resolveWinner("Girondins de Bordeaux Féminines"), -1);
    int men = addTeam("FC Girondins de Bordeaux", 60);
    // The women's side, at 70, is still in the world, and the men's club at 60 is the answer.
    EXPECT_EQ(resolveWinner("Girondins de Bordeaux"), men);
    EXPECT_EQ(resolveHistWinner("Olympique lillois"), lille);
}

TEST_F(History, ClubCardLines) {
    int lille = addTeam("LOSC Lille", 78);
    int weak = addTeam("FC Sète 34", 40);
    std::vector<std::string> lines = historicHonours(lille);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Champion : Ligue 1 (1932-33)");   // as Olympique lillois
    // Searched for rather than indexed: only the first line's position is fixed by this test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Vainqueur : Coupe de France (1945-46)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Vainqueur : Trophée des Champions (2021)"), lines.end());
    EXPECT_TRUE(historicHonours(weak).empty());
    // -1 is what resolveWinner gives for an unknown name, so it must be accepted here.
    EXPECT_TRUE(historicHonours(-1).empty());
}

TEST_F(History, FinalVenues) {
    struct Case { int comp, year; const char* venue; };
    // Many rows sit where the answer changes: code 3 moves every year from 2016 to 2020, and code
    // 6 goes from two legs in 1997, given as "aller-retour", to a single ground in 1998.
    const Case cases[] = {
        {2, 1936, ""},
        {2, 1937, "Stade de Colombes"},
        {2, 1972, "Parc des Princes (Paris)"},
        {2, 1998, "Stade de France (Saint-Denis)"},
        {3, 1997, "Parc des Princes (Paris)"},
        {3, 2005, "Stade de France (Saint-Denis)"},
        {3, 2016, "Stade de France (Saint-Denis)"},
        {3, 2017, "Stade de Lyon (Décines-Charpieu)"},
        {3, 2018, "Stade de Bordeaux (Bordeaux)"},
        {3, 2019, "Grand Stade Lille Métropole (Villeneuve-d'Ascq)"},
        {3, 2020, "Stade de France (Saint-Denis)"},
        {5, 1957, "Estadio de Chamartín (Madrid)"},
        {5, 2026, "Stade national (Budapest)"},
        {4, 2020, "Stade de Lens (Lens)"},
        {6, 2022, "Estadio de Nervión (Séville)"},
        {5, 1956, "Parc des Princes (Paris)"},
        {5, 1940, ""},
        {4, 2023, "Parc des Princes (Paris)"},
        {6, 1997, "aller-retour"},
        {6, 1998, "Parc des Princes (Paris)"},
        {6, 2027, ""},
        {0, 2000, ""},
        {9, 2000, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(histVenue(c.comp, c.year), c.venue) << c.comp << "/" << c.year;
}

TEST_F(History, CupNames) {
    EXPECT_STREQ(womenCupName("BEL"), "Coupe nationale féminine");
    EXPECT_STREQ(womenCupName("FRA"), "Coupe de France féminine");
    // A null or unlisted country gets the generic name here, whereas extCupName returns null for a
    // null code and for "FRA", so its callers must test the result before using it.
    EXPECT_STREQ(womenCupName(nullptr), "Coupe nationale féminine");
    EXPECT_EQ(extCupName("FRA"), nullptr);
    EXPECT_EQ(extCupName(nullptr), nullptr);
    EXPECT_STREQ(extCupName("BRA"), "Copa do Brasil");
    EXPECT_STREQ(extCupName("TAH"), "Coupe de Polynésie");
}
