// A country's season outcome for the European places: its top league's
// order, its cup winner and finalist, predicted or finished, with the cup
// rule, the editor cups and the reserve sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "editor/compedit.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

struct CountryOutcome : ::testing::Test {
    WorldFixture world;
    std::map<std::string, CupRule> savedRules = g_cupRules;
    std::vector<EditorCupDef> savedCups = g_editorCups;
    std::vector<int32_t> french, english;   // top divisions, strongest first
    int frenchLower = -1;

    void SetUp() override {
        g_cupRules.clear();
        g_editorCups.clear();
        world.addTeam("FRA", 0);   // a national team, for the editor cup that names one
        french = clubs("FRA", 6);
        english = clubs("ENG", 5);
        frenchLower = clubs("FRA", 1)[0];
        Pyramid france = makePyramid("FRA", 2);
        // The top pool lists its clubs out of strength order.
        addPool(france, 0, 0, {{french[3], french[0], french[5], french[1], french[4], french[2]}});
        addPool(france, 1, 0, {{frenchLower}});
        Pyramid england = makePyramid("ENG", 1);
        addPool(england, 0, 0, {english});
        g_career.pyramids = {france, england};
    }
    void TearDown() override {
        g_cupRules = savedRules;
        g_editorCups = savedCups;
    }
    std::vector<int32_t> clubs(const char* nation, int count) {
        std::vector<int32_t> made = addClubs(world, count, nation);
        for (int i = 0; i < count; ++i) g_world.teams[made[i]].strength = 80.0f - i;
        return made;
    }
    // A finished cup whose final `winner` won against `beaten`, registered.
    int finishedCup(int32_t winner, int32_t beaten, int pyramid, bool singleFinal = true) {
        Competition cup;
        cup.format = FMT_CUP;
        if (singleFinal) cup.addKOStage({{beaten, winner}}, 1, 40, "Finale", true);
        else cup.addKOStage({{winner, beaten}, {beaten, winner}}, 1, 40, "Poule finale", true);
        cup.finished = true;
        cup.winner = winner;
        cup.contextId = pyramid;
        g_career.season.competitions.push_back(cup);
        return (int)g_career.season.competitions.size() - 1;
    }
    int finishedLeague(const std::vector<int32_t>& order) {
        Competition league;
        league.kind = 1;
        league.finished = true;
        league.finalOrder = order;
        league.winner = order[0];
        g_career.season.competitions.push_back(league);
        const int index = (int)g_career.season.competitions.size() - 1;
        g_career.pyramids[0].pools[0].leagueComps = {index};
        return index;
    }
    static bool among(int32_t team, const std::vector<int32_t>& teams) {
        return std::find(teams.begin(), teams.end(), team) != teams.end();
    }
};

}  // namespace

TEST_F(CountryOutcome, BeforeAnythingIsPlayedTheStrongestLeadAndTheCupGoesToRanksTwoToFour) {
    std::set<int32_t> winners;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        g_rng = Rng(seed);
        const CountryResult r = countryResult(g_career, "FRA", false);
        EXPECT_EQ(r.clubs, french);
        EXPECT_TRUE(among(r.cupWinner, {french[1], french[2], french[3]})) << r.cupWinner;
        EXPECT_EQ(r.cupFinalist, -1);
        winners.insert(r.cupWinner);
    }
    EXPECT_EQ(winners.size(), 3u);
    // A finished cup does not count without the final flag.
    g_career.cdfNationalComp = finishedCup(french[5], french[4], 0);
    EXPECT_NE(countryResult(g_career, "FRA", false).cupWinner, french[5]);
}

TEST_F(CountryOutcome, AtTheSeasonEndTheFinishedLeagueAndCupCount) {
    const std::vector<int32_t> table = {french[4], french[0], french[1], french[2], french[3], french[5]};
    finishedLeague(table);
    g_career.euroOnly = true;   // a finished table counts even with the European cups only
    g_career.cdfNationalComp = finishedCup(french[5], french[2], 0);
    CountryResult r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.clubs, table);
    EXPECT_EQ(r.cupWinner, french[5]);
    EXPECT_EQ(r.cupFinalist, french[2]);

    // An unfinished league is predicted; a cup whose last stage is not one
    // tie names no finalist.
    g_career.euroOnly = false;
    g_career.season.competitions[g_career.pyramids[0].pools[0].leagueComps[0]].finished = false;
    g_career.cdfNationalComp = finishedCup(french[5], french[2], 0, false);
    r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.clubs, french);
    EXPECT_EQ(r.cupWinner, french[5]);
    EXPECT_EQ(r.cupFinalist, -1);

    // Another country's cup is the last of its pyramid's national cups.
    g_career.foreignCupComps = {finishedCup(english[1], english[0], 1), finishedCup(english[4], english[3], 1)};
    r = countryResult(g_career, "ENG", true);
    EXPECT_EQ(r.cupWinner, english[4]);
    EXPECT_EQ(r.cupFinalist, english[3]);
}

TEST_F(CountryOutcome, CupRuleEditorCupsAndReserves) {
    g_career.cdfNationalComp = finishedCup(french[5], french[2], 0);
    g_cupRules["FRA"].europeanPlace = 0;
    CountryResult r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.cupWinner, -1);
    EXPECT_EQ(r.cupFinalist, -1);

    // An active editor cup of the country with the cup's European place gives
    // its winner: this season's at the season end, else the last one kept.
    EditorCupDef other;
    other.id = 4;
    other.nation = "ENG";
    other.qualification = 2;
    EditorCupDef inactive = other, wrongPlace = other, own = other;
    inactive.nation = wrongPlace.nation = own.nation = "FRA";
    inactive.id = 5, wrongPlace.id = 6, own.id = 7;
    inactive.active = 0;
    wrongPlace.qualification = 3;
    g_editorCups = {other, inactive, wrongPlace, own};
    for (int id : {4, 5, 6}) g_career.editorCupWinners[id] = french[1];
    g_career.editorCupWinners[7] = french[3];
    r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.cupWinner, french[3]);
    EXPECT_EQ(r.cupFinalist, -1);
    Competition editorCup;
    editorCup.kind = KIND_EDITOR_CUP;
    editorCup.contextId = 7;
    editorCup.finished = true;
    editorCup.winner = french[4];
    g_career.season.competitions.push_back(editorCup);
    g_career.editorCupComps = {(int)g_career.season.competitions.size() - 1};
    EXPECT_EQ(countryResult(g_career, "FRA", true).cupWinner, french[4]);
    EXPECT_EQ(countryResult(g_career, "FRA", false).cupWinner, french[3]) << "this season's counts at its end only";

    // Only a club of the world counts as an editor cup's winner.
    for (int32_t notAClub : {0, (int32_t)g_world.teams.size(), 1 << 20}) {
        g_career.season.competitions.back().winner = notAClub;
        g_career.editorCupWinners[7] = notAClub;
        EXPECT_EQ(countryResult(g_career, "FRA", true).cupWinner, -1) << notAClub;
    }

    // A reserve side leaves the order; as cup winner it gives no place.
    g_editorCups.clear();
    g_cupRules.clear();
    g_world.teams[french[2]].parent = french[0];
    r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.clubs, (std::vector<int32_t>{french[0], french[1], french[3], french[4], french[5]}));
    EXPECT_EQ(r.cupFinalist, -1);
    g_career.cdfNationalComp = finishedCup(french[2], french[5], 0);
    r = countryResult(g_career, "FRA", true);
    EXPECT_EQ(r.cupWinner, -1);
    EXPECT_EQ(r.cupFinalist, french[5]);
}

TEST_F(CountryOutcome, CountriesWithoutAPyramidOrATopPool) {
    // Liechtenstein's clubs play elsewhere: no league order, one of them wins the cup.
    const std::vector<int32_t> lie = clubs("LIE", 2);
    g_world.teams[lie[1]].category = CAT_WOMEN;   // not a side of its men's cup
    CountryResult r = countryResult(g_career, "LIE", true);
    EXPECT_TRUE(r.clubs.empty());
    EXPECT_EQ(r.cupWinner, lie[0]);
    EXPECT_EQ(r.cupFinalist, -1);

    // Any other country without a pyramid: its clubs ranked with chance, the
    // cup winner among the first four.
    const std::vector<int32_t> malta = clubs("MLT", 6);
    r = countryResult(g_career, "MLT", false);
    EXPECT_EQ(r.clubs.size(), 6u);
    EXPECT_TRUE(std::is_permutation(r.clubs.begin(), r.clubs.end(), malta.begin()));
    EXPECT_TRUE(among(r.cupWinner, std::vector<int32_t>(r.clubs.begin(), r.clubs.begin() + 4)));

    r = countryResult(g_career, "AND", true);
    EXPECT_TRUE(r.clubs.empty());
    EXPECT_EQ(r.cupWinner, -1);

    g_career.pyramids[1].pools.clear();
    r = countryResult(g_career, "ENG", false);
    EXPECT_TRUE(r.clubs.empty());
    EXPECT_EQ(r.cupWinner, -1);
}

TEST(SortByRating, StableByStrengthHighestFirst) {
    WorldFixture world;
    const float strengths[] = {60, 70, 60, 80, 70};
    std::vector<int32_t> teams;
    for (float s : strengths) {
        teams.push_back(world.addTeam("FRA"));
        g_world.teams[teams.back()].strength = s;
    }
    std::vector<int32_t> sorted = teams;
    sortByRating(sorted);
    EXPECT_EQ(sorted, (std::vector<int32_t>{teams[3], teams[1], teams[4], teams[0], teams[2]}));
}
