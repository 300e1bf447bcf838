// Club career creation on a hand-made world: what a new career keeps, wipes,
// places and invents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

struct NewCareer : ::testing::Test {
    WorldFixture world;
    std::vector<int32_t> frTop, frSecond, engTop, espTop;
    int lens = -1, villa = -1;

    int club(const char* name, float strength, const char* nation = "FRA") {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        g_world.teams[t].strength = strength;
        return t;
    }

    // France (two divisions), an overseas pyramid, England, a short Spanish top
    // division and the U17 pyramid.
    void SetUp() override {
        lens = club("RC Lens", 60);
        frTop = {club("Club A", 70), lens, club("Club B", 80), club("Club C", 65)};
        frSecond = {club("Club D", 40), club("Club E", 41)};
        villa = club("Aston Villa", 75, "ENG");
        engTop = {club("Club F", 77, "ENG"), villa, club("Club G", 75, "ENG")};
        espTop = {club("Club H", 90, "ESP"), club("Club I", 91, "ESP")};

        Pyramid france = makePyramid("FRA", 2);
        addPool(france, 0, 0, {frTop});
        addPool(france, 1, 0, {frSecond});
        Pyramid martinique = makePyramid("FRA", 1, 14);
        addPool(martinique, 0, 0, {{club("Club J", 99), club("Club K", 98), club("Club L", 97)}});
        Pyramid england = makePyramid("ENG", 1);
        addPool(england, 0, 0, {engTop});
        Pyramid spain = makePyramid("ESP", 1);
        addPool(spain, 0, 0, {espTop});
        Pyramid u17 = makePyramid("U17", 2);
        addPool(u17, 0, 0, {{club("Club M U17", 30)}});
        addPool(u17, 1, 0, {{club("Club N U17", 20)}});
        g_basePyramids = {france, martinique, england, spain, u17};
    }
};

}  // namespace

TEST_F(NewCareer, TheFirstSeasonAndItsHolders) {
    g_career.managerName = "Jeanne Test";
    g_career.managerNation = 74;
    g_career.managerSkin = 3;
    g_career.managerHair = 2;
    g_career.managerAge = 38;
    g_career.managerBirthplace = "Reims";
    g_career.managerBirthDay = 9;
    g_career.managerGender = 1;
    g_career.opts[OPT_LEAGUE_CUP] = 0;
    g_career.coachMode = true;
    g_career.mode = MODE_NATIONAL;
    g_career.euroOnly = true;
    g_career.sporting.active = 1;

    g_career.newClubCareer(lens, 2026);
    const Career& c = g_career;

    EXPECT_EQ(c.mode, MODE_CLUB);
    EXPECT_FALSE(c.coachMode);
    EXPECT_FALSE(c.euroOnly);
    EXPECT_FALSE(c.sporting.active);
    EXPECT_EQ(c.userTeam, lens);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.season.year, 2026);
    EXPECT_EQ(c.season.controlledTeams, std::vector<int32_t>{lens});
    EXPECT_EQ(c.opts[OPT_LEAGUE_CUP], 0) << "the options chosen before the start are kept";
    EXPECT_EQ(c.managerName, "Jeanne Test");
    EXPECT_EQ(c.managerNation, 74);
    EXPECT_EQ(c.managerSkin, 3);
    EXPECT_EQ(c.managerHair, 2);
    EXPECT_EQ(c.managerAge, 38);
    EXPECT_EQ(c.managerBirthplace, "Reims");
    EXPECT_EQ(c.managerBirthDay, 9);
    EXPECT_EQ(c.managerGender, 1);
    EXPECT_EQ(c.manager.presidentConfidence, 60);

    // One league per group of every pool that holds two clubs or more (a
    // lone club has no one to play), and the levels of the new season.
    EXPECT_EQ(c.pyramids.size(), g_basePyramids.size());
    EXPECT_EQ(leagueCount(c.season), 5u);
    EXPECT_EQ(teamLevel(frSecond[0]), 1);
    EXPECT_EQ(teamLevel(espTop[0]), 0);

    // No "Paris Saint-Germain": the French champion is the strongest top club,
    // the cup winner the fixed one, and there is no Champions League holder.
    EXPECT_EQ(c.uclHolder, -1);
    EXPECT_EQ(c.uelHolder, villa);
    EXPECT_EQ(c.champions.at("FRA"), frTop[2]);
    EXPECT_EQ(c.cupWinners.at("FRA"), lens);
    EXPECT_EQ(c.runnersUp.at("FRA"), frTop[3]);
    // England: by strength, ties in pool order.
    EXPECT_EQ(c.champions.at("ENG"), engTop[0]);
    EXPECT_EQ(c.cupWinners.at("ENG"), villa);
    EXPECT_EQ(c.runnersUp.at("ENG"), engTop[2]);
    // Too short a top division, and the overseas pyramid, invent nobody.
    EXPECT_EQ(c.champions.count("ESP"), 0u);
    EXPECT_EQ(c.champions.size(), 2u);
    EXPECT_EQ(c.cupWinners.size(), 2u);
}

TEST_F(NewCareer, FixedFrenchHoldersNeedTheirClubs) {
    const int psgReserve = club("Paris Saint-Germain", 99);   // a side of the club, not the club
    const int psg = club("Paris Saint-Germain", 50);
    g_world.teams[psgReserve].parent = psg;
    g_basePyramids[0].pools[0].teams.push_back(psg);
    g_basePyramids[0].pools[0].groups[0].push_back(psg);
    g_world.teams[lens].name = "Lens";
    g_career.newClubCareer(frTop[0], 2026);
    EXPECT_EQ(g_career.uclHolder, psg);
    EXPECT_EQ(g_career.champions.at("FRA"), psg);
    EXPECT_EQ(g_career.cupWinners.at("FRA"), frTop[0]) << "the second strongest, without RC Lens";
}

TEST_F(NewCareer, UnplacedClubsJoinTheirPyramids) {
    struct Made { int team; bool placed; int tier; bool debut; const char* why; };
    std::vector<Made> made;
    auto custom = [&](const char* nation, int parent, int category) {
        const int t = club("Nouveau club", 30, nation);
        g_world.teams[t].customClub = category == CAT_SENIOR;
        g_world.teams[t].parent = parent;
        g_world.teams[t].category = category;
        return t;
    };
    made.push_back({custom("FRA", -1, CAT_SENIOR), true, 1, true, "a user-made French club"});
    made.push_back({custom("BRA", -1, CAT_SENIOR), false, -1, false, "a nation without a pyramid"});
    made.push_back({custom("FRA", frTop[0], CAT_SENIOR), false, -1, false, "a user-made reserve side"});
    made.push_back({custom("FRA", frTop[0], CAT_U17), true, 1, false, "an unplaced U17 side"});
    made.push_back({custom("FRA", frTop[1], CAT_U15), false, -1, false, "no U15 pyramid"});
    const int already = custom("FRA", -1, CAT_SENIOR);
    g_basePyramids[0].pools[0].teams.push_back(already);
    g_basePyramids[0].pools[0].groups[0].push_back(already);
    made.push_back({already, true, 0, false, "a user-made club already in a pool"});

    g_career.newClubCareer(lens, 2028);
    for (const Made& m : made) {
        EXPECT_EQ(g_career.tierOfTeam(m.team), m.tier) << m.why;
        bool debut = false;
        for (const ClubDebut& d : g_career.clubDebuts) debut = debut || (d.club == m.team && d.year == 2028);
        EXPECT_EQ(debut, m.debut) << m.why;
    }
    EXPECT_EQ(g_career.clubDebuts.size(), 1u);
    EXPECT_EQ(g_world.teams[made[0].team].baseTier, 1);
    EXPECT_EQ(teamLevel(made[0].team), 1) << "placed before the season's levels are worked out";
    EXPECT_EQ(teamLevel(made[3].team), 6);
    // The base pyramids are the world's defaults: the career changed its copy only.
    EXPECT_EQ(g_basePyramids[0].pools[1].teams.size(), frSecond.size());
}

TEST_F(NewCareer, ASecondCareerKeepsNothingOfTheFirst) {
    const int newcomer = club("Nouveau club", 30);
    g_world.teams[newcomer].customClub = true;
    g_career.newClubCareer(lens, 2026);
    g_career.honours.push_back({5, 2027, lens, frTop[0]});
    g_career.honourVenues.push_back("Stade (Ville)");
    g_career.champions["ITA"] = 3;
    g_career.regionChampions[4] = 3;
    g_career.editorCupWinners[7] = 3;
    g_career.clubArchive[lens] = ClubArch();
    g_career.pendingClubs = {newcomer};
    g_career.seasonSummaries = {"2027 : champion"};
    g_career.reconversions = {"ancien joueur"};
    g_career.u19Champion = 5;
    g_career.manager.cash = 900;

    g_basePyramids.erase(g_basePyramids.begin() + 2);   // England is gone
    g_career.newClubCareer(frTop[0], 2030);
    const Career& c = g_career;
    EXPECT_TRUE(c.honours.empty());
    EXPECT_TRUE(c.honourVenues.empty());
    EXPECT_EQ(c.champions.count("ITA"), 0u);
    EXPECT_EQ(c.champions.count("ENG"), 0u);
    EXPECT_EQ(c.uelHolder, villa) << "found by name, wherever it plays";
    EXPECT_TRUE(c.regionChampions.empty());
    EXPECT_TRUE(c.editorCupWinners.empty());
    EXPECT_TRUE(c.clubArchive.empty());
    EXPECT_TRUE(c.pendingClubs.empty());
    EXPECT_TRUE(c.seasonSummaries.empty());
    EXPECT_TRUE(c.reconversions.empty());
    EXPECT_EQ(c.u19Champion, -1);
    // The opening cash, and the season tickets the supporters bought (all of the gate income yet).
    EXPECT_EQ(c.manager.cash, std::max<int64_t>(15, c.manager.budget * 35 / 100) + c.manager.gateIncome)
        << "the new career's opening cash";
    ASSERT_EQ(c.clubDebuts.size(), 1u);
    EXPECT_EQ(c.clubDebuts[0].club, newcomer);
    EXPECT_EQ(c.clubDebuts[0].year, 2030);
    EXPECT_EQ(c.userTeam, frTop[0]);
    EXPECT_EQ(c.season.year, 2030);
}

TEST_F(NewCareer, TheManagersPrivateLifeStartsWithTheCareer) {
    // Salary by the club's level (the second division here), savings of
    // 200 times it plus 3000 EUR, happiness at 65; a change of club keeps it.
    g_career.newClubCareer(frSecond[0], 2026);
    EXPECT_EQ(g_career.life.asPlayer, 0);
    EXPECT_EQ(g_career.life.salaryK, 450);
    EXPECT_EQ(g_career.life.personalMoney, 450 * 200 + 3000);
    EXPECT_EQ(g_career.life.happiness, 65);
    g_career.life.personalMoney = 1234;
    g_career.changeClub(frTop[0]);
    EXPECT_EQ(g_career.life.personalMoney, 1234);

    // Without the manager's life nothing starts.
    g_career = Career();
    g_career.opts[OPT_NO_MANAGER_LIFE] = 1;
    g_career.newClubCareer(lens, 2026);
    EXPECT_EQ(g_career.life.salaryK, 0);
    EXPECT_EQ(g_career.life.personalMoney, 0);
}
