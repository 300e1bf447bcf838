// The European places of the classic format on a hand-made world of the 54
// countries of the coefficient table (Liechtenstein without a league of its
// own, the others twelve clubs each): the C1's lists and caps, the C3 places
// of the cups, France's league cup and the ranks, the European-cups-only
// career, the editor cups, the forecast and the clubs the European-cups mode
// offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "editor/compedit.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

constexpr int CLUBS_PER_COUNTRY = 12;

struct EuroPlaces : ::testing::Test {
    WorldFixture world;
    std::map<std::string, CupRule> savedRules = g_cupRules;
    std::vector<EditorCupDef> savedCups = g_editorCups;
    std::map<std::string, std::vector<int32_t>> clubsOf;   // strongest first
    std::map<std::string, int> pyramidOf;
    int outsider = -1;                                     // a club of no country of the table

    void SetUp() override {
        g_cupRules.clear();
        g_editorCups.clear();
        build(CLUBS_PER_COUNTRY);
    }
    // The world and its career's pyramids; the countries from the 29th row of
    // the table on have `lowerClubs` clubs.
    void build(int lowerClubs) {
        g_rng = Rng(77);
        const std::vector<UefaCountry> table = startingCoefficients();
        for (size_t row = 0; row < table.size(); ++row) {
            const std::string& code = table[row].code;
            const int count = code == "LIE" ? 3 : row >= 28 ? lowerClubs : CLUBS_PER_COUNTRY;
            for (int i = 0; i < count; ++i) {
                const int t = world.addTeam(code.c_str());
                g_world.teams[t].name = code + std::to_string(i + 1);
                g_world.teams[t].strength = 90.0f - (float)i;
                clubsOf[code].push_back(t);
            }
            if (code == "LIE") continue;
            Pyramid p = makePyramid(code.c_str(), 1);
            addPool(p, 0, 0, {clubsOf[code]});
            pyramidOf[code] = (int)g_career.pyramids.size();
            g_career.pyramids.push_back(p);
        }
        outsider = world.addTeam("BRA");
        g_career.initUefa();
    }
    void TearDown() override {
        g_cupRules = savedRules;
        g_editorCups = savedCups;
    }

    int32_t club(const char* code, int position) { return clubsOf.at(code).at(position - 1); }
    const std::vector<int32_t>& list(int l) const { return g_career.euroSpots.lists[l]; }
    // The list holding the team, -1 none.
    int listOf(int32_t team) const {
        for (int l = 0; l < 9; ++l)
            if (std::count(list(l).begin(), list(l).end(), team)) return l;
        return -1;
    }
    // Where the team stands in its list, -1 none.
    int at(int32_t team) const {
        const int l = listOf(team);
        if (l < 0) return -1;
        return (int)(std::find(list(l).begin(), list(l).end(), team) - list(l).begin());
    }
    std::vector<int32_t> clubsNamed(std::initializer_list<const char*> names) {
        std::vector<int32_t> teams;
        for (const char* name : names) {
            std::string code(name, 3);
            teams.push_back(club(code.c_str(), std::atoi(name + 3)));
        }
        return teams;
    }
    void expectNoClubTwice() const {
        std::set<int32_t> seen;
        for (const std::vector<int32_t>& l : g_career.euroSpots.lists)
            for (int32_t t : l) EXPECT_TRUE(seen.insert(t).second) << g_world.teams[t].name;
    }
    // A finished national cup of the country: `winner` beat `beaten` in a
    // one-tie final (no tie when `beaten` is -1).
    void finishedCup(const char* code, int32_t winner, int32_t beaten) {
        Competition cup;
        cup.format = FMT_CUP;
        if (beaten >= 0) cup.addKOStage({{beaten, winner}}, 1, 40, "Finale", true);
        cup.finished = true;
        cup.winner = winner;
        cup.contextId = pyramidOf.at(code);
        g_career.season.competitions.push_back(cup);
        g_career.foreignCupComps.push_back((int)g_career.season.competitions.size() - 1);
    }
};

}  // namespace

TEST_F(EuroPlaces, TheChampionsCupOfANewCareer) {
    g_career.uclHolder = outsider;
    computeEuro(g_career, false);
    expectNoClubTwice();
    const size_t sizes[9] = {20, 18, 18, 16, 82, 36, 40, 12, 8};
    for (int l = 0; l < 9; ++l) EXPECT_EQ(list(l).size(), sizes[l]) << l;

    // The holder, the champions of ranks 1 to 9 and the runners-up of 1 to 6.
    std::vector<int32_t> groups = {outsider};
    const std::vector<int32_t> top = clubsNamed({"ENG1", "ENG2", "ITA1", "ITA2", "ESP1", "ESP2", "GER1", "GER2", "FRA1",
                                                 "FRA2", "NED1", "NED2", "POR1", "BEL1", "TUR1"});
    groups.insert(groups.end(), top.begin(), top.end());
    EXPECT_EQ(list(3), groups);
    // 78 candidates for 72 places: each list's last passes to the front of
    // the next, and the six lowest-ranked champions go to the C3.
    EXPECT_EQ(list(2).front(), club("ENG", 3));
    EXPECT_EQ(list(2).back(), club("AUT", 1));
    EXPECT_EQ(list(1).front(), club("SUI", 1));
    EXPECT_EQ(list(1).back(), club("SVN", 1));
    EXPECT_EQ(list(0).front(), club("SVK", 1));
    EXPECT_EQ(list(0).back(), club("MLT", 1));
    // Every country has enough clubs for the C3's qualifying round: the six
    // come after its 82 and stay out.
    for (const char* code : {"MNE", "EST", "GIB", "WAL", "AND", "SMR"}) EXPECT_EQ(listOf(club(code, 1)), -1) << code;
    // Liechtenstein's cup winner only, in the C3's qualifying round.
    int lie = 0;
    for (int32_t t : clubsOf["LIE"])
        if (listOf(t) >= 0) {
            ++lie;
            EXPECT_EQ(listOf(t), 4);
        }
    EXPECT_EQ(lie, 1);
}

TEST_F(EuroPlaces, ChampionsPushedOutOfTheChampionsCupPlayTheUefaCup) {
    // The countries ranked 29 and below with two clubs each leave room in the
    // C3's qualifying round.
    g_world = World();
    g_career = Career();
    clubsOf.clear();
    pyramidOf.clear();
    build(2);
    g_career.uclHolder = outsider;
    computeEuro(g_career, false);
    expectNoClubTwice();
    const size_t sizes[4] = {20, 18, 18, 16};
    for (int l = 0; l < 4; ++l) EXPECT_EQ(list(l).size(), sizes[l]) << l;
    EXPECT_EQ(list(0).back(), club("MLT", 1));
    for (const char* code : {"MNE", "EST", "GIB", "WAL", "AND", "SMR"}) EXPECT_EQ(listOf(club(code, 1)), 4) << code;
}

TEST_F(EuroPlaces, AHolderWhoIsAChampionLeavesItsPlaceToTheThirdQualifyingRound) {
    g_career.uclHolder = club("ENG", 1);
    computeEuro(g_career, false);
    ASSERT_EQ(list(3).size(), 16u);
    EXPECT_EQ(list(3).front(), club("ENG", 1));
    EXPECT_EQ(std::count(list(3).begin(), list(3).end(), club("ENG", 1)), 1);
    EXPECT_EQ(list(3).back(), club("ENG", 3)) << "the first club of the third qualifying round moves up";
    EXPECT_EQ(list(2).front(), club("ENG", 4));
}

TEST_F(EuroPlaces, TheUefaCupPlacesAtTheSeasonEnd) {
    finishedCup("ITA", club("ITA", 1), club("ITA", 7));   // the winner plays the C1: the finalist goes
    finishedCup("ESP", club("ESP", 1), club("ESP", 2));   // both play the C1: the next league club goes
    finishedCup("POR", club("POR", 2), -1);
    finishedCup("GRE", club("GRE", 9), club("GRE", 10));
    g_cupRules["GRE"].europeanPlace = 0;                  // its cup gives no place
    g_career.cdfNationalComp = (int)g_career.season.competitions.size();
    finishedCup("FRA", club("FRA", 6), club("FRA", 1));
    Competition leagueCup;
    leagueCup.finished = true;
    leagueCup.winner = club("FRA", 10);
    g_career.season.competitions.push_back(leagueCup);
    g_career.leagueCupComp = (int)g_career.season.competitions.size() - 1;
    computeEuro(g_career, true);
    expectNoClubTwice();

    auto inARow = [&](std::initializer_list<const char*> names) {
        const std::vector<int32_t> teams = clubsNamed(names);
        const int first = at(teams[0]);
        for (size_t k = 0; k < teams.size(); ++k) {
            EXPECT_EQ(listOf(teams[k]), 5) << g_world.teams[teams[k]].name;
            EXPECT_EQ(at(teams[k]), first + (int)k) << g_world.teams[teams[k]].name;
        }
    };
    inARow({"ITA7", "ITA5", "ITA6"});
    inARow({"ESP5", "ESP6", "ESP7"});
    inARow({"FRA6", "FRA10", "FRA4"});   // the league cup's winner right after the cup's
    // Ranks 7 and 8: three clubs in the first round, the fourth in the qualifying round.
    inARow({"POR3", "POR4", "POR5"});
    EXPECT_EQ(listOf(club("POR", 6)), 4);
    EXPECT_EQ(listOf(club("GRE", 3)), 5);
    EXPECT_EQ(listOf(club("GRE", 4)), 4);
    EXPECT_NE(listOf(club("GRE", 9)), 5);
}

TEST_F(EuroPlaces, EuropeanCupsOnlyAndEditorCups) {
    g_career.euroOnly = true;
    computeEuro(g_career, false);
    expectNoClubTwice();
    for (int l : {6, 7, 8}) EXPECT_TRUE(list(l).empty()) << l;
    EXPECT_EQ(list(5).size(), 39u);

    // An editor cup that sends its winner to the C1 takes it out of any
    // better place; one that sends it to the C3 puts it at the end of the
    // qualifying round. Only a club of the world is such a winner.
    g_career.euroOnly = false;
    EditorCupDef champions, europa, inactive, noClub;
    champions.id = 1, champions.nation = "ENG", champions.qualification = 3;
    europa.id = 2, europa.nation = "ITA", europa.qualification = 4;
    inactive.id = 3, inactive.nation = "ESP", inactive.qualification = 3, inactive.active = 0;
    noClub.id = 4, noClub.nation = "GER", noClub.qualification = 3;
    g_editorCups = {champions, europa, inactive, noClub};
    const int national = world.addTeam("GER", 0);
    g_career.editorCupWinners = {{1, club("ENG", 1)}, {2, club("ITA", 12)}, {3, club("ESP", 12)}, {4, national}};
    computeEuro(g_career, false);
    expectNoClubTwice();
    EXPECT_EQ(list(3).size(), 15u);
    EXPECT_EQ(list(0).size(), 21u);
    EXPECT_EQ(list(0).back(), club("ENG", 1));
    EXPECT_EQ(list(4).back(), club("ITA", 12));
    EXPECT_EQ(listOf(club("ESP", 12)), -1);
    EXPECT_EQ(listOf(national), -1);
    for (int32_t notAClub : {(int32_t)g_world.teams.size(), -5}) {
        g_career.editorCupWinners[4] = notAClub;
        computeEuro(g_career, false);
        EXPECT_EQ(list(0).size(), 21u) << notAClub;
    }
}

TEST_F(EuroPlaces, TheForecastLeavesTheCareerAsItWas) {
    computeEuro(g_career, false);
    // A played C1 qualifying tie, so that the season has points to add.
    Competition c1;
    c1.format = FMT_CHAMPIONS_2003;
    c1.kind = KIND_UCL;
    c1.addKOStage({{club("SVK", 1), club("MLT", 1)}}, 1, 0, "1er tour de qualification", false);
    c1.matches[0].homeGoals = 3, c1.matches[0].awayGoals = 0, c1.matches[0].played = 1;
    g_career.season.competitions.push_back(c1);
    g_career.uclComp = 0;
    g_career.uefaCountries[3].current = 1.5f;

    const EuroSpots spots = g_career.euroSpots;
    const std::vector<UefaCountry> countries = g_career.uefaCountries;
    std::vector<Team> teams = g_world.teams;
    const EuroSpots forecast = g_career.previewEuro();
    EXPECT_EQ(forecast.lists[3].size(), 16u);

    for (int l = 0; l < 9; ++l) EXPECT_EQ(g_career.euroSpots.lists[l], spots.lists[l]) << l;
    ASSERT_EQ(g_career.uefaCountries.size(), countries.size());
    for (size_t c = 0; c < countries.size(); ++c) {
        const UefaCountry& now = g_career.uefaCountries[c];
        EXPECT_EQ(now.code, countries[c].code);
        EXPECT_EQ(std::memcmp(now.seasons, countries[c].seasons, sizeof now.seasons), 0) << now.code;
        EXPECT_EQ(std::memcmp(&now.current, &countries[c].current, sizeof now.current), 0) << now.code;
        EXPECT_EQ(now.currentSpare, countries[c].currentSpare);
    }
    for (size_t t = 0; t < teams.size(); ++t)
        EXPECT_EQ(std::memcmp(g_world.teams[t].coeffPoints, teams[t].coeffPoints, sizeof teams[t].coeffPoints), 0)
            << g_world.teams[t].name;
}

TEST_F(EuroPlaces, TheClubsTheEuropeanCupsModeOffers) {
    g_basePyramids = g_career.pyramids;
    g_career.uefaCountries.clear();
    for (Team& t : g_world.teams) t.coeffPoints[2] = 1.25f;
    const std::vector<int> offered = euroCandidates();

    // A new European-cups-only career's C1 (group stage first, then the
    // qualifying rounds from the last back) and C3 (first round, then
    // qualifying round): 72 and 121 clubs.
    ASSERT_EQ(offered.size(), 72u + 39u + 82u);
    EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), offered.size());
    EXPECT_EQ(g_world.teams[offered[0]].nation, World::nationIndex("ENG")) << "the best-ranked country's champion";
    EXPECT_TRUE(g_career.uefaCountries.empty()) << "the running career is left alone";
    for (const Team& t : g_world.teams) EXPECT_EQ(t.coeffPoints[2], 1.25f) << t.name;
}

// The league-phase format ------------------------------------------------------------

namespace {

// The countries of the coefficient table by rank.
std::vector<std::string> codesByRank() {
    std::vector<std::pair<int, std::string>> ranked;
    for (const UefaCountry& row : g_career.uefaCountries) ranked.push_back({g_career.uefaRank(row.code), row.code});
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> codes;
    for (const auto& [rank, code] : ranked) codes.push_back(code);
    return codes;
}

}  // namespace

TEST_F(EuroPlaces, TheLeaguePhasePlacesOfANewCareer) {
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    const std::vector<std::string> codes = codesByRank();
    const int32_t otherHolder = world.addTeam("BRA");
    struct Case {
        int32_t c1Holder;
        const char* holderCountry;   // "" none
    };
    for (const Case& k : {Case{outsider, ""}, Case{club("ENG", 1), "ENG"}, Case{club("FRA", 2), "FRA"}}) {
        SCOPED_TRACE(g_world.teams[k.c1Holder].name);
        g_career.uclHolder = k.c1Holder;
        g_career.uelHolder = otherHolder;
        computeEuro(g_career, false);
        const NewEuroSpots& spots = g_career.newEuroSpots;
        const std::vector<int32_t>& league = spots.lists[4];
        EXPECT_EQ(league.size(), 29u);
        EXPECT_EQ(league[0], k.c1Holder);
        EXPECT_EQ(league[1], otherHolder);

        // Per country by rank: 4, 4, 4, 4, 3, 2 and 1 for ranks 7 to 10, the
        // holder's country one more, and the two performance places on top.
        const int places[10] = {4, 4, 4, 4, 3, 2, 1, 1, 1, 1};
        int extra = 0;
        for (int r = 0; r < 10; ++r) {
            const std::string& code = codes[r];
            int count = 0;
            for (int32_t t : clubsOf.at(code)) count += (int)std::count(league.begin(), league.end(), t);
            const int expected = places[r] + (code == k.holderCountry ? 1 : 0);
            EXPECT_GE(count, expected) << code;
            EXPECT_LE(count, expected + 1) << code;
            extra += count - expected;
        }
        EXPECT_LE(extra, 2);
        // A champion who holds the cup is not placed twice: its country's own
        // place goes to its next club.
        if (std::string(k.holderCountry) == "ENG") {
            for (int p = 1; p <= 5; ++p) EXPECT_EQ(std::count(league.begin(), league.end(), club("ENG", p)), 1) << p;
        }

        // Every list holds a club once, the reserve lists aside, which hold at
        // most 12 and may share their clubs.
        std::set<int32_t> seen;
        for (int l = 0; l < 17; ++l) {
            if (l == 5 || l == 6 || l == 10 || l == 16) continue;
            for (int32_t t : spots.lists[l]) EXPECT_TRUE(seen.insert(t).second) << l << " " << g_world.teams[t].name;
        }
        for (int l : {6, 10, 16}) {
            EXPECT_EQ(spots.lists[l].size(), 12u) << l;
            for (int32_t t : spots.lists[l]) EXPECT_FALSE(seen.count(t)) << l;
        }
        EXPECT_EQ(spots.lists[6], spots.lists[16]);
        EXPECT_TRUE(spots.lists[8].empty());

        // Liechtenstein: only its cup winner, in the C4's first qualifying round.
        for (int l = 0; l < 17; ++l)
            for (int32_t t : clubsOf.at("LIE")) {
                const bool there = std::count(spots.lists[l].begin(), spots.lists[l].end(), t) > 0;
                if (there) {
                    EXPECT_EQ(l, 11);
                }
            }
        // The champions: one per country but Liechtenstein.
        EXPECT_EQ(spots.lists[5].size(), codes.size() - 1);

        // The lists the places screen shows.
        const EuroSpots& shown = g_career.euroSpots;
        std::vector<int32_t> joined = spots.lists[2];
        joined.insert(joined.end(), spots.lists[3].begin(), spots.lists[3].end());
        EXPECT_EQ(shown.lists[2], joined);
        joined.clear();
        for (int l = 11; l <= 15; ++l) joined.insert(joined.end(), spots.lists[l].begin(), spots.lists[l].end());
        EXPECT_EQ(shown.lists[6], joined);
        EXPECT_EQ(shown.lists[3], league);
        EXPECT_EQ(shown.lists[5], spots.lists[9]);
        EXPECT_TRUE(shown.lists[7].empty() && shown.lists[8].empty());
    }
}

TEST_F(EuroPlaces, TheLeaguePhaseCupPlacesOfTheSecondCup) {
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    finishedCup("ITA", club("ITA", 1), club("ITA", 7));   // the winner plays the C1: the finalist goes
    finishedCup("ESP", club("ESP", 1), club("ESP", 2));   // both play the C1: the first free club goes
    const int32_t c4Holder = world.addTeam("BRA");
    g_career.ueclHolder = c4Holder;
    computeEuro(g_career, true);
    const std::vector<int32_t>& league = g_career.newEuroSpots.lists[9];
    EXPECT_TRUE(std::count(league.begin(), league.end(), club("ITA", 7)));
    EXPECT_TRUE(std::count(league.begin(), league.end(), c4Holder));
    // Spain: its cup place and one more go to its first two clubs out of the C1.
    const std::vector<int32_t>& c1 = g_career.newEuroSpots.lists[4];
    std::vector<int32_t> free, taken;
    for (int32_t t : clubsOf.at("ESP"))
        if (!std::count(c1.begin(), c1.end(), t) && free.size() < 2) free.push_back(t);
    for (int32_t t : league)
        if (g_world.teams[t].nation == g_world.teams[club("ESP", 1)].nation) taken.push_back(t);
    EXPECT_EQ(taken, free);
}
