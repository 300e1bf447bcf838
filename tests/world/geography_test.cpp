/*
 * Checks how a club is placed in a district of its department: by its own town first, then by a
 * listed town found in its name, and failing both in the district that takes the rest. The early
 * tests call the lookups one at a time, with indices outside the tables included. The last one
 * runs the placement over a hand-built World, where existing districts, parent teams and an
 * official map also have a say. Expected districts are looked up by name, so most cases do not
 * depend on table positions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "world/geography.h"
#include "world/world.h"

namespace {

// Unlike a plain search, an unknown code is recorded as a test failure before -1 is returned, so a
// typo in a case cannot pass unnoticed.
int dept(const char* code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::strcmp(DEPTS[i].code, code) == 0) return i;
    ADD_FAILURE() << "no department " << code;
    return -1;
}

// Uses EXPECT and not ASSERT because a function that returns a value cannot contain a fatal Google
// Test assertion; the caller goes on with -1 after the failure is recorded.
int districtNamed(const char* name) {
    int d = districtIndex(name);
    EXPECT_GE(d, 0) << "no district " << name;
    return d;
}

}  // namespace

TEST(Geography, DistrictForSharedAndWholeDepartments) {
    struct Case {
        const char* dept;
        const char* town;
        const char* name;
        const char* district;   // nullptr: none
    };
    // Town and name matter just in the shared departments 59, 62, 13 and 01. Elsewhere the
    // department decides alone: Bourg-en-Bresse given with 74 still lands in that department's one
    // district.
    const Case cases[] = {
        {"59", "Maubeuge", "US Maubeuge", "Escaut"},
        {"59", "Lille", "Lille OSC", "Flandres"},
        {"59", "", "US Maubeuge", "Escaut"},          // key of at least 5 bytes found in the name
        {"59", "VALENCIENNES", "", "Escaut"},         // case does not count
        {"59", "saint amand les eaux", "", "Escaut"}, // nor separators
        {"59", "", "Olympique Lillois", "Flandres"},
        {"62", "Calais", "", "Côte d'Opale"},
        {"62", "Lens", "RC Lens", "Artois"},
        {"13", "Tarascon", "", "Grand Vaucluse"},
        {"13", "Marseille", "Olympique de Marseille", "Provence"},
        {"84", "Avignon", "", "Grand Vaucluse"},      // its only district
        {"01", "Ferney-Voltaire", "", "Haute-Savoie Pays de Gex"},
        {"01", "Gex", "", "Haute-Savoie Pays de Gex"},
        {"01", "Bourg-en-Bresse", "", "Ain"},
        {"74", "Annecy", "", "Haute-Savoie Pays de Gex"},
        {"74", "Bourg-en-Bresse", "", "Haute-Savoie Pays de Gex"},
        {"75", "Paris 15e", "", "Paris"},
        {"2B", "Bastia", "", "Corse"},
        {"67", "Strasbourg", "", "Alsace"},
        {"68", "Mulhouse", "", "Alsace"},
        {"971", "Les Abymes", "", nullptr},
        {"976", "Mamoudzou", "", nullptr},
    };
    for (const Case& c : cases) {
        // Overseas departments belong to no district, so for them -1 is the right answer and not
        // an error.
        int expected = c.district ? districtNamed(c.district) : -1;
        EXPECT_EQ(districtFor(dept(c.dept), c.town, c.name), expected)
            << c.dept << " / " << c.town << " / " << c.name;
    }
}

TEST(Geography, ShortListedKeysMatchOnlyTheTown) {
    // "gex" has fewer than 5 bytes: it places a club by its town, never inside its name.
    int ain = dept("01");
    // The name holds "gex", but its 3 bytes are too few for a search inside names, so the club
    // falls to the department's other district.
    EXPECT_EQ(districtFor(ain, "", "FC Gex"), districtNamed("Ain"));
    EXPECT_EQ(districtFor(ain, "Gex", "Football Club"), districtNamed("Haute-Savoie Pays de Gex"));
    // "ferneyvoltaire" is long enough to be found inside a name.
    EXPECT_EQ(districtFor(ain, "", "AS Ferney-Voltaire"), districtNamed("Haute-Savoie Pays de Gex"));
}

TEST(Geography, OwnTownOffTheListWinsOverTheName) {
    // "Péronnas" holds the listed "Péron"; its clubs stay in the Ain district.
    int ain = dept("01");
    // The name alone would match "Péron" and give the wrong side. The town is looked at first, and
    // as a known town of the department that is not on the split list it settles the matter.
    EXPECT_EQ(districtFor(ain, "Péronnas", "US Péronnas"), districtNamed("Ain"));
    EXPECT_EQ(districtFor(ain, "Péron", "US Péron"), districtNamed("Haute-Savoie Pays de Gex"));
    // A club whose town is no town of the department is still found by its name.
    EXPECT_EQ(districtFor(ain, "Ain", "US Péronnas"), districtNamed("Haute-Savoie Pays de Gex"));
}

TEST(Geography, DistrictForRejectsDepartmentsOutOfRange) {
    // The name holds a listed town of 59, yet it must not rescue a department index just below,
    // just past or far beyond the table.
    for (int d : {-1, NUM_DEPTS, 1000}) EXPECT_EQ(districtFor(d, "Lille", "US Maubeuge"), -1) << d;
}

TEST(Geography, DistrictPopulationUsesShares) {
    int bdr = DEPTS[dept("13")].population;
    int vaucluse = DEPTS[dept("84")].population;
    int nord = DEPTS[dept("59")].population;
    int ain = DEPTS[dept("01")].population;
    int haute = DEPTS[dept("74")].population;
    // A shared department counts by its share and the result is cut to a whole number. With
    // 1,000,001 people, 0.84 gives 840,000 and 0.16 gives 160,000, so the two parts can add up to
    // one less than the whole.
    EXPECT_EQ(districtPopulation(districtNamed("Provence")), (int)(bdr * 0.84));
    EXPECT_EQ(districtPopulation(districtNamed("Grand Vaucluse")), (int)(vaucluse + bdr * 0.16));
    EXPECT_EQ(districtPopulation(districtNamed("Escaut")), (int)(nord * 0.38));
    EXPECT_EQ(districtPopulation(districtNamed("Flandres")), (int)(nord * 0.62));
    EXPECT_EQ(districtPopulation(districtNamed("Ain")), (int)(ain * 0.85));
    EXPECT_EQ(districtPopulation(districtNamed("Haute-Savoie Pays de Gex")), (int)(haute + ain * 0.15));
    EXPECT_EQ(districtPopulation(districtNamed("Alsace")),
              DEPTS[dept("67")].population + DEPTS[dept("68")].population);
    EXPECT_EQ(districtPopulation(-1), 0);
    EXPECT_EQ(districtPopulation(NUM_DISTRICTS), 0);
}

TEST(Geography, LookupsOutOfRangeAndByName) {
    for (int d : {-1, 92, 1000}) {
        EXPECT_EQ(districtName(d), "") << d;
        EXPECT_EQ(districtFullName(d), "") << d;
        EXPECT_EQ(districtRegion(d), -1) << d;
        EXPECT_TRUE(districtDepts(d).empty()) << d;
    }
    // Comparing addresses needs districtDepts to return a reference; a list returned by value
    // would not compile here.
    EXPECT_EQ(&districtDepts(-1), &districtDepts(92));   // one shared empty list
    EXPECT_EQ(numDistricts(), 92);

    int marne = districtIndex("Marne");
    ASSERT_GE(marne, 0);
    EXPECT_EQ(districtName(marne), "Marne");
    EXPECT_EQ(districtFullName(marne), "District de la Marne");
    EXPECT_EQ(districtRegion(marne), 5);
    // Lookup is exact: another case, a trailing space or an empty name finds nothing, and
    // "Haute-Marne" is not taken for "Marne".
    EXPECT_EQ(districtIndex("marne"), -1);
    EXPECT_EQ(districtIndex("MARNE"), -1);
    EXPECT_EQ(districtIndex("Marne "), -1);
    EXPECT_EQ(districtIndex(""), -1);
    EXPECT_EQ(districtIndex("Haute-Marne"), districtNamed("Haute-Marne"));
    EXPECT_NE(districtNamed("Haute-Marne"), marne);

    int moselle = districtNamed("Moselle");
    EXPECT_EQ(districtFullName(moselle), "District mosellan");
    int alsace = districtNamed("Alsace");
    ASSERT_EQ(districtDepts(alsace).size(), 2u);
    EXPECT_STREQ(DEPTS[districtDepts(alsace)[0]].code, "67");
    EXPECT_STREQ(DEPTS[districtDepts(alsace)[1]].code, "68");
    int gex = districtNamed("Haute-Savoie Pays de Gex");
    ASSERT_EQ(districtDepts(gex).size(), 2u);
    EXPECT_STREQ(DEPTS[districtDepts(gex)[0]].code, "74");   // code-list order
    EXPECT_STREQ(DEPTS[districtDepts(gex)[1]].code, "01");
}

TEST(Geography, KeyOfTown) {
    struct Case {
        const char* in;
        const char* key;
    };
    // A hex escape runs on while hex digits follow. These end correctly because 't' and 'p' are
    // not hex digits; a key with a letter from a to f there would need the literal split in two.
    const Case cases[] = {
        {"Saint-Amand-les-Eaux", "saintamandleseaux"},
        {"saint amand les eaux", "saintamandleseaux"},
        {"L'Isle-d'Abeau", "lisledabeau"},
        {"Paris 15e", "paris15e"},
        {"Châteaurenard", "ch\xc3\xa2teaurenard"},   // bytes of 128 and above kept
        {"ÉPINAL", "\xc3\x89pinal"},                  // and not lower-cased
        {" - ' . ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOfTown(c.in), c.key) << c.in;
}

TEST(Geography, RegionDeptCount) {
    // Indexed by region. The first 13 values add up to 96 metropolitan departments, with the 2 of
    // Corse last, and the five overseas regions have one each.
    const int expected[NUM_REGIONS] = {8, 6, 8, 5, 5, 10, 5, 4, 12, 13, 12, 6, 2, 1, 1, 1, 1, 1};
    for (int r = 0; r < NUM_REGIONS; ++r) EXPECT_EQ(regionDeptCount(r), expected[r]) << r;
    EXPECT_EQ(regionDeptCount(-1), 0);
    EXPECT_EQ(regionDeptCount(NUM_REGIONS), 0);
}

namespace {

Team townClub(const char* name, const char* dept, int region, const char* town) {
    Team t;
    t.kind = 1;
    t.name = name;
    t.town = town;
    // The parameter hides the helper of the same name, hence the :: in front. A null code stands
    // for a club without a department.
    t.department = dept ? ::dept(dept) : -1;
    t.region = region;
    return t;
}

}  // namespace

TEST(Geography, AssignDistricts) {
    World w;
    Team national;
    national.kind = 0;
    national.district = 7;
    w.teams.push_back(national);                                     // 0
    Team noDept = townClub("Club sans département", nullptr, -1, "");
    noDept.district = 12;
    w.teams.push_back(noDept);                                       // 1
    w.teams.push_back(townClub("US Maubeuge", "59", 4, "Maubeuge"));      // 2
    Team reserve = townClub("US Maubeuge 2", "59", 4, "Lille");
    // parent is a position in w.teams, so the first team has to stay at 2; inserting a team before
    // it would break this case.
    reserve.parent = 2;
    w.teams.push_back(reserve);                                      // 3
    Team keeps = townClub("AS Bondy", "93", 0, "Bondy");
    keeps.district = districtNamed("Paris");                              // valid, own region: kept
    w.teams.push_back(keeps);                                        // 4
    Team wrongRegion = townClub("FC Reims Sud", "51", 5, "Reims");
    // Paris lies in region 0 and this club in region 5, so the preset is dropped and department 51
    // leads to Marne.
    wrongRegion.district = districtNamed("Paris");                        // another region: redone
    w.teams.push_back(wrongRegion);                                  // 5
    Team official = townClub("CHANGÉ US", "53", 6, "CHANGÉ US");
    w.teams.push_back(official);                                     // 6
    Team orphan = townClub("Réserve orpheline", "13", 11, "Tarascon");
    orphan.parent = 99;                                              // invalid parent: own town
    w.teams.push_back(orphan);                                       // 7

    // Department 53 alone would give Mayenne, so a result of Maine-et-Loire shows that the
    // official map comes before the department.
    std::map<std::string, int> officialDistricts = {{"CHANGÉ US", districtNamed("Maine-et-Loire")}};
    assignDistricts(w, officialDistricts);

    EXPECT_EQ(w.teams[0].district, -1);
    EXPECT_EQ(w.teams[1].district, 12);
    EXPECT_EQ(w.teams[2].district, districtNamed("Escaut"));
    EXPECT_EQ(w.teams[3].district, districtNamed("Escaut"));   // its first team's, not Lille's
    EXPECT_EQ(w.teams[4].district, districtNamed("Paris"));
    EXPECT_EQ(w.teams[5].district, districtNamed("Marne"));
    EXPECT_EQ(w.teams[6].district, districtNamed("Maine-et-Loire"));
    EXPECT_EQ(w.teams[7].district, districtNamed("Grand Vaucluse"));

    // Without the official map the named club is placed by its department.
    assignDistricts(w, {});
    EXPECT_EQ(w.teams[6].district, districtNamed("Maine-et-Loire"));   // valid and in region: kept
    // The district left by the first call would be kept again, as it lies in the club's region 6.
    // Clearing it lets department 53 decide, which gives Mayenne.
    w.teams[6].district = -1;
    assignDistricts(w, {});
    EXPECT_EQ(w.teams[6].district, districtNamed("Mayenne"));
}
