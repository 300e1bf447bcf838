#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/france_tables.h"
#include "world/french_clubs.h"
#include "world/french_fill.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

int deptOf(const char* code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::string(DEPTS[i].code) == code) return i;
    return -1;
}

// Keeps the register of used names as it was before the test.
struct FrenchClubsTest : ::testing::Test {
    std::set<std::string, ClubNameLess> savedNames;
    World world;
    void SetUp() override {
        savedNames = g_usedNames;
        g_usedNames.clear();
    }
    void TearDown() override { g_usedNames = savedNames; }

    FrClubDef row(const char* name, const char* shortName, const char* dept, const char* parent = "") {
        return FrClubDef{name, shortName, 44, 0xE2001A, 0xFFFFFF, 0x000000, 1, dept, "Stade du Test", "", parent};
    }
};

}  // namespace

TEST_F(FrenchClubsTest, UsedNamesIgnoreAsciiCaseOnly) {
    ClubNameLess less;
    EXPECT_FALSE(less("US Brest", "us BREST"));
    EXPECT_FALSE(less("us BREST", "US Brest"));
    EXPECT_TRUE(less("AS Brest", "US Brest"));
    EXPECT_TRUE(less("US Bres", "us brest"));
    g_usedNames.insert("FC Île-Tudy");
    EXPECT_EQ(g_usedNames.count("fc Île-TUDY"), 1u);
    EXPECT_EQ(g_usedNames.count("FC îLE-TUDY"), 0u);   // an accented capital is another letter
}

TEST_F(FrenchClubsTest, GeneratedShortNameComesFromTheTown) {
    const std::pair<const char*, const char*> cases[] = {
        {"Brest", "BRE"}, {"Île-Tudy", "LET"}, {"Y", "CLB"}, {"12", "CLB"}, {"Ay", "CLB"},
        {"L'Île-d'Yeu", "LLE"}, {"Saint-Malo", "SAI"},
    };
    int dept = deptOf("29");
    for (auto [town, code] : cases) {
        int t = makeGenClub(world, GenClub{std::string("AS ") + town, town}, dept, 30);
        EXPECT_EQ(world.teams[t].shortName, code) << town;
    }
}

TEST_F(FrenchClubsTest, GeneratedClubIsAFrenchClubOfItsDepartment) {
    int dept = deptOf("59");
    int t = makeGenClub(world, GenClub{"US Maubeuge", "Maubeuge"}, dept, 27.5f);
    const Team& club = world.teams[t];
    EXPECT_EQ(club.kind, 1);
    EXPECT_EQ(club.nation, World::nationIndex("FRA"));
    EXPECT_EQ(club.region, 4);
    EXPECT_EQ(club.department, dept);
    EXPECT_EQ(club.district, districtIndex("Escaut"));
    EXPECT_FLOAT_EQ(club.strength, 27.5f);
    EXPECT_EQ(club.id, hashStr("US Maubeuge") ^ 0x51u);
    EXPECT_NE(club.kits[0].shirt, club.kits[0].second);
    EXPECT_EQ(club.kits[1].shirt, club.kits[0].second);
    EXPECT_EQ(club.kits[1].pattern, 0);

    // A club without department counts as region 0.
    int none = makeGenClub(world, GenClub{"FC Nulle Part", "Nulle Part"}, -1, 20);
    EXPECT_EQ(world.teams[none].region, 0);
    EXPECT_EQ(world.teams[none].district, -1);
}

TEST_F(FrenchClubsTest, MunicipalStadiumCarriesTheTown) {
    // Find a name whose stadium entry is the municipal one, and one whose is not.
    std::string municipal, other;
    for (int i = 0; municipal.empty() || other.empty(); ++i) {
        std::string name = "US Test " + std::to_string(i);
        bool isMunicipal = (hashStr(name) >> 7) % NUM_STADIUM_NAMES == 4;
        (isMunicipal ? municipal : other) = name;
    }
    int dept = deptOf("35");
    int m = makeGenClub(world, GenClub{municipal, "Vitré"}, dept, 30);
    EXPECT_EQ(world.teams[m].stadium, "Stade municipal de Vitré");
    int o = makeGenClub(world, GenClub{other, "Vitré"}, dept, 30);
    EXPECT_EQ(world.teams[o].stadium, STADIUM_NAMES[(hashStr(other) >> 7) % NUM_STADIUM_NAMES]);
}

TEST_F(FrenchClubsTest, StadiumTableKeepsItsGenericEntriesInPlace) {
    const std::pair<int, const char*> generic[] = {
        {4, "Stade municipal"}, {12, "Stade des Sports"}, {13, "Stade du Moulin"}, {14, "Stade de la Plaine"},
        {23, "Complexe sportif"}, {24, "Parc des sports"}, {25, "Stade de la Prairie"},
        {26, "Stade des Peupliers"}, {30, "Stade du Stade"}, {32, "Stade de l'Europe"},
        {36, "Stade des Lilas"}, {37, "Stade du Parc"}, {38, "Stade de la Forêt"},
    };
    for (auto [i, name] : generic) EXPECT_STREQ(STADIUM_NAMES[i], name) << i;
}

TEST_F(FrenchClubsTest, DepartmentNameListsUseEveryPrefixThenNumbers) {
    // Brest gives 8 candidates (150,000 inhabitants), Quimper 4, Île-Tudy 1.
    std::vector<GenClub> clubs = nameDeptClubs("Brest|150000;Quimper|60000;bad entry;Île-Tudy|700");
    ASSERT_EQ(clubs.size(), 13u);
    EXPECT_EQ(clubs[0].town, "Brest");     // scores: Brest 150,400, Quimper 60,400,
    EXPECT_EQ(clubs[1].town, "Quimper");   // Brest's second 150,400 / 2^1.5 ...
    EXPECT_EQ(clubs[2].town, "Brest");
    EXPECT_EQ(clubs.back().town, "Île-Tudy");
    uint32_t h = hashStr("Brest");
    EXPECT_EQ(clubs[0].name, sanitize(PREFIXES[h % 36]) + " Brest");
    EXPECT_EQ(clubs[2].name, sanitize(PREFIXES[(h + 7) % 36]) + " Brest");   // the next candidate moves by 7
    std::set<std::string, ClubNameLess> names;
    for (const GenClub& c : clubs) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_EQ(g_usedNames.count(c.name), 1u) << c.name;
    }

    // The prefix "Football Club" follows the town as "FC"; the others precede it.
    std::string fcTown;
    for (int i = 0; fcTown.empty(); ++i) {
        std::string town = "Ville" + std::to_string(i);
        if (hashStr(town) % 36 == 29) fcTown = town;
    }
    ASSERT_STREQ(PREFIXES[29], "Football Club");
    std::vector<GenClub> fc = nameDeptClubs((fcTown + "|500").c_str());
    ASSERT_EQ(fc.size(), 1u);
    EXPECT_EQ(fc[0].name, fcTown + " FC");

    // Once every prefixed name of a town is taken, names are numbered.
    for (const char* prefix : PREFIXES) g_usedNames.insert(std::string(prefix) + " Morlaix");
    g_usedNames.insert("Morlaix FC");
    std::vector<GenClub> numbered = nameDeptClubs("Morlaix|20000");
    ASSERT_EQ(numbered.size(), 2u);
    std::regex form("^.+ Morlaix [2-7]$");
    for (const GenClub& c : numbered) EXPECT_TRUE(std::regex_match(c.name, form)) << c.name;
    EXPECT_NE(numbered[0].name, numbered[1].name);
}

TEST_F(FrenchClubsTest, NamedClubsAndTheirReserveSides) {
    std::map<std::string, int> names;
    int fra = World::nationIndex("FRA");
    int parent = addFr(world, row("Stade Test", "ST", "29"), fra, names);
    const Team& p = world.teams[parent];
    EXPECT_EQ(p.town, "Finistère");
    EXPECT_EQ(p.region, 7);
    EXPECT_EQ(p.district, districtIndex("Finistère"));
    EXPECT_EQ(p.parent, -1);
    EXPECT_EQ(p.stadium, "Stade du Test");
    EXPECT_FLOAT_EQ(p.strength, 44);
    EXPECT_EQ(p.id, hashStr("Stade Test") ^ 0x77u);
    EXPECT_EQ(names.at("Stade Test"), parent);

    struct Case {
        const char* name;
        int rank;
    };
    // The rank follows the last word when it names one, else the next free rank.
    const Case cases[] = {{"Stade Test C", 2}, {"Stade Test Réserve", 3}, {"Stade Test 2", 1}, {"Stade Test D", 3}};
    for (const Case& c : cases) {
        int t = addFr(world, row(c.name, "ST", "29", "Stade Test"), fra, names);
        EXPECT_EQ(world.teams[t].parent, parent) << c.name;
        EXPECT_EQ(world.teams[t].reserveRank, c.rank) << c.name;
        EXPECT_EQ(world.teams[t].kits[0].shirt, world.teams[parent].kits[0].shirt);
        EXPECT_EQ(names.count(c.name), 0u);
        EXPECT_EQ(g_usedNames.count(c.name), 1u);
    }

    // A parent that no earlier row made leaves the row a first team; an unknown
    // department leaves it without place.
    int orphan = addFr(world, row("Autre Club B", "AC", "XX", "Club Inconnu"), fra, names);
    EXPECT_EQ(world.teams[orphan].parent, -1);
    EXPECT_EQ(world.teams[orphan].department, -1);
    EXPECT_EQ(world.teams[orphan].region, 0);
    EXPECT_EQ(world.teams[orphan].town, "");
    EXPECT_EQ(names.at("Autre Club B"), orphan);
}

TEST_F(FrenchClubsTest, ReserveSideNames) {
    struct Case {
        float strength;
        int rank;
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {50, 1, "Club Fort B", "ABCDB"}, {50, 3, "Club Fort D", "ABCDD"}, {50, 4, "Club Fort 5", "ABCD5"},
        {49.9f, 1, "Club Fort 2", "ABCD2"}, {49.9f, 3, "Club Fort 4", "ABCD4"}, {49.9f, 4, "Club Fort 5", "ABCD5"},
    };
    for (const Case& c : cases) {
        World w;
        Team first;
        first.name = "Club Fort";
        first.shortName = "ABCDE";
        first.strength = c.strength;
        first.town = "Morlaix";
        first.department = deptOf("29");
        first.region = 7;
        first.district = 3;
        first.stadium = "Stade du Club";
        first.squad.resize(3);
        first.honours = {"Champion"};
        first.squadReady = true;
        first.dbIndex = 5;
        w.teams.push_back(first);
        int r = makeReserve(w, 0, c.rank, 21);
        const Team& t = w.teams[r];
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.shortName, c.shortName);
        EXPECT_EQ(t.parent, 0);
        EXPECT_EQ(t.reserveRank, c.rank);
        EXPECT_FLOAT_EQ(t.strength, 21);
        EXPECT_EQ(t.dbIndex, -1);
        EXPECT_TRUE(t.squad.empty());
        EXPECT_TRUE(t.honours.empty());
        EXPECT_FALSE(t.squadReady);
        EXPECT_EQ(t.town, "Morlaix");
        EXPECT_EQ(t.district, 3);
        EXPECT_EQ(t.stadium, "Stade du Club");
        EXPECT_EQ(t.id, hashStr(c.name) ^ 0x77u);
        EXPECT_EQ(g_usedNames.count(c.name), 1u);
    }
}

TEST(FrenchFill, ReserveProbabilityByDivision) {
    const std::pair<int, float> cases[] = {{0, 0}, {4, 0}, {5, 0.04f}, {8, 0.22f}, {12, 0.40f},
                                           {13, 0.42f}, {14, 0.44f}, {15, 0.46f}, {20, 0.48f}};
    for (auto [tier, p] : cases) EXPECT_FLOAT_EQ(reserveProbability(tier), p) << tier;
    EXPECT_FLOAT_EQ(frTierBase(-3), 72);
    EXPECT_FLOAT_EQ(frTierBase(15), 15);
}

// A district with three clubs already placed: one in Régional 2, one holding three
// sides, one in Départemental 2.
struct FillTest : FrenchClubsTest {
    int district = districtIndex(sanitize("Finistère"));
    int dept = deptOf("29");
    Rng rng{77};
    Pyramid pyramid;
    int r2Club = -1, fullClub = -1, d2Club = -1;

    void SetUp() override {
        FrenchClubsTest::SetUp();
        auto club = [&](const char* name, int parent, int rank) {
            Team t;
            t.name = name;
            t.department = dept;
            t.region = 7;
            t.district = district;
            t.parent = parent;
            t.reserveRank = rank;
            t.strength = 30;
            world.teams.push_back(t);
            return (int)world.teams.size() - 1;
        };
        r2Club = club("Club R2", -1, 0);
        fullClub = club("Club Plein", -1, 0);
        int full2 = club("Club Plein 2", fullClub, 1);
        int full3 = club("Club Plein 3", fullClub, 2);
        d2Club = club("Club D2", -1, 0);
        auto pool = [&](int tier, std::vector<int32_t> teams) {
            Pool p;
            p.tier = tier;
            p.key = tier < 8 ? 7 : district;
            p.teams = std::move(teams);
            pyramid.pools.push_back(p);
        };
        pyramid.tiers.resize(16);
        pool(6, {r2Club});
        pool(8, {fullClub});
        pool(9, {full2, d2Club});
        pool(10, {full3});
    }
};

TEST_F(FillTest, ReservesOnlyBelowTheClubAndAtMostThreeSides) {
    FrenchFill fill(world, rng);
    fill.prepare(pyramid);
    EXPECT_EQ(fill.sides.at(fullClub), 3);
    EXPECT_EQ(fill.deepest.at(fullClub), 10);
    EXPECT_EQ(fill.firstTeams[district], (std::vector<int>{r2Club, fullClub, d2Club}));

    // Régional 1 and 2 are not below the Régional 2 club; the others play lower.
    EXPECT_EQ(fill.districtReserve(district, 5), -1);
    EXPECT_EQ(fill.districtReserve(district, 6), -1);
    int reserve = fill.districtReserve(district, 7);
    ASSERT_GE(reserve, 0);
    EXPECT_EQ(world.teams[reserve].parent, r2Club);
    EXPECT_EQ(world.teams[reserve].name, "Club R2 2");
    EXPECT_EQ(world.teams[reserve].reserveRank, 1);

    // In Départemental 5 the Régional 2 club (now two sides, the deepest in
    // Régional 3) and the Départemental 2 club qualify, once each: a side in
    // Départemental 5 is no longer above it.
    std::map<int, int> made;
    for (int i = 0; i < 10; ++i) {
        int t = fill.districtReserve(district, 12);
        if (t < 0) break;
        ++made[world.teams[t].parent];
    }
    EXPECT_EQ(made.count(fullClub), 0u);   // three sides already
    EXPECT_EQ(made[r2Club], 1);
    EXPECT_EQ(made[d2Club], 1);
    // Below, only the Départemental 2 club has fewer than three sides.
    int third = fill.districtReserve(district, 13);
    ASSERT_GE(third, 0);
    EXPECT_EQ(world.teams[third].parent, d2Club);
    EXPECT_EQ(world.teams[third].reserveRank, 2);   // after its highest reserve
    EXPECT_EQ(world.teams[third].name, "Club D2 3");
    EXPECT_EQ(fill.districtReserve(district, 14), -1);
}

TEST_F(FillTest, DistrictClubsUseTheirTownsUpBeforeNumberedNames) {
    FrenchFill fill(world, rng);
    fill.prepare(pyramid);
    int c = fill.districtClub(district, 9);
    EXPECT_EQ(world.teams[c].district, district);
    EXPECT_EQ(world.teams[c].department, dept);
    EXPECT_EQ(fill.sides.at(c), 1);
    EXPECT_EQ(fill.deepest.at(c), 9);
    EXPECT_EQ(fill.firstTeams[district].back(), c);
    float base = frTierBase(9);
    EXPECT_GE(world.teams[c].strength, base - 3);
    EXPECT_LE(world.teams[c].strength, base + 3);

    // Once every listed club is handed out, the district's towns give further
    // names in turn, each of a town's naming attempts (its prefixed names, then
    // six numbered ones) once; the listed club took one of them already.
    for (FrenchFill::Sub& sub : fill.subs[district]) {
        sub.clubs = {{"AS Ville-Test", "Ville-Test"}};
        sub.cursor = 1;
    }
    g_usedNames.insert("AS Ville-Test");
    std::set<std::string> names = {"AS Ville-Test"};
    std::string last;
    int t = fill.districtClub(district, 12);
    for (; world.teams[t].town == "Ville-Test"; t = fill.districtClub(district, 12)) {
        last = world.teams[t].name;
        EXPECT_NE(last.find("Ville-Test"), std::string::npos) << last;
        EXPECT_TRUE(names.insert(last).second) << last << " twice";
        EXPECT_EQ(world.teams[t].district, district);
        EXPECT_EQ(world.teams[t].department, dept);
    }
    EXPECT_GT(names.size(), 25u);
    EXPECT_TRUE(names.count("Ville-Test FC")) << "the prefix Football Club follows the town";
    EXPECT_EQ(last.substr(last.size() - 13), " Ville-Test 7") << "the numbered names come last";
    // Then, and only then, the numbered names of the district.
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) t = fill.districtClub(district, 12);
        EXPECT_EQ(world.teams[t].name, "FC Finistère " + std::to_string(n));
        EXPECT_EQ(world.teams[t].town, "Finistère");
        EXPECT_EQ(world.teams[t].district, district);
        EXPECT_EQ(world.teams[t].department, dept);
    }
}

TEST_F(FillTest, OverseasClubsUseTheirTownsUpBeforeTheDepartmentName) {
    FrenchFill fill(world, rng);
    fill.prepare(pyramid);
    int reunion = deptOf("974");
    FrenchFill::DeptGen& gen = fill.deptGen[reunion];
    int listed = (int)gen.clubs.size();
    ASSERT_GT(listed, 0);
    int first = fill.overseasClub(reunion, 5);
    EXPECT_EQ(world.teams[first].name, gen.clubs[0].name);
    EXPECT_EQ(world.teams[first].region, 16);
    // With the list used up, the department's first town gives its next free
    // name; with every name of every town taken, the department's name does.
    gen.cursor = listed;
    const std::string firstTown = gen.clubs[0].town;
    int further = fill.overseasClub(reunion, 6);
    EXPECT_EQ(world.teams[further].town, firstTown);
    EXPECT_NE(world.teams[further].name, gen.clubs[0].name);
    EXPECT_NE(world.teams[further].name.find(firstTown), std::string::npos) << world.teams[further].name;
    gen.towns = {"Ville-Test"};
    gen.townCursor = 0;
    int fallback = fill.overseasClub(reunion, 7);
    for (int n = 0; n < 42 && world.teams[fallback].town == "Ville-Test"; ++n) fallback = fill.overseasClub(reunion, 7);
    EXPECT_EQ(world.teams[fallback].name, "FC La Réunion " + std::to_string(listed));
    EXPECT_EQ(world.teams[fallback].district, -1);
}

// The fill draws its sides in a fixed order from the build's generator: which
// district, then whether a reserve side, for a regional pool; whether a reserve
// side for a district's pool. The names it gives from a fixed seed pin that
// order, division by division.
TEST_F(FillTest, FilledPoolsFromAFixedSeed) {
    auto addPool = [&](int tier, int key, int size) {
        Pool p;
        p.tier = tier;
        p.key = key;
        p.groupCount = 1;
        p.groupSize = size;
        pyramid.pools.push_back(p);
        return (int)pyramid.pools.size() - 1;
    };
    const int regional = addPool(5, 7, 5), departmental = addPool(11, district, 4);
    FrenchFill fill(world, rng);
    fill.prepare(pyramid);
    fill.fillRegional(pyramid);
    fill.fillDepartmental(pyramid);
    auto names = [&](int pool) {
        std::vector<std::string> out;
        for (int t : pyramid.pools[pool].teams) out.push_back(world.teams[t].name);
        return out;
    };
    EXPECT_EQ(names(regional), (std::vector<std::string>{"Entente Brest", "Olympique Lorient", "ASC Quimper",
                                                          "ASC Vannes", "Sporting Brest"}));
    // After the fixture's own district pools, filled to their 18 first.
    EXPECT_EQ(names(departmental),
              (std::vector<std::string>{"FC Lesneven 2", "AC Scaër", "JS Brest 3", "CS Bannalec 2"}));
}
