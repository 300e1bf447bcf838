// Consistency of the built-in French geography tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "world/geography.h"
#include "world/text.h"

namespace {

// Gives the position of the first entry whose code has the same text, or -1 when none matches.
int deptIndex(const std::string& code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (code == DEPTS[i].code) return i;
    return -1;
}

}  // namespace

TEST(GeographyData, DepartmentsInCodeOrderWithTheirTowns) {
    EXPECT_STREQ(DEPTS[0].code, "01");
    EXPECT_STREQ(DEPTS[0].name, "Ain");
    EXPECT_STREQ(DEPTS[NUM_DEPTS - 1].code, "976");
    // The order is that of strcmp and not numeric: '9' comes before 'A' in ASCII, so 2A and 2B
    // stand between 29 and 30.
    EXPECT_STREQ(DEPTS[deptIndex("2A") + 1].code, "2B");
    EXPECT_STREQ(DEPTS[deptIndex("2A") - 1].code, "29");
    EXPECT_STREQ(DEPTS[deptIndex("2B") + 1].code, "30");
    long long total = 0;
    for (int i = 0; i < NUM_DEPTS; ++i) {
        const DeptDef& d = DEPTS[i];
        SCOPED_TRACE(d.code);
        if (i > 0) {
            // Strictly below zero also rules out a code listed twice. Three-character codes fit
            // the same order, since "95" sorts before "971" on its second character.
            EXPECT_LT(std::strcmp(DEPTS[i - 1].code, d.code), 0);
        }
        EXPECT_GE(d.region, 0);
        EXPECT_LT(d.region, NUM_REGIONS);
        EXPECT_GT(d.population, 0);
        total += d.population;
        // Towns: "name|population" entries, largest first, 17..160 of them.
        auto towns = splitOn(d.towns, ';');
        EXPECT_GE(towns.size(), 17u);
        EXPECT_LE(towns.size(), 160u);
        long long listed = 0;
        long previous = -1;
        for (const std::string& t : towns) {
            size_t bar = t.find('|');
            // This stops the test because, with npos, bar + 1 would wrap to 0 and strtol would
            // read the name instead of the number.
            ASSERT_NE(bar, std::string::npos) << t;
            ASSERT_GT(bar, 0u) << t;
            long pop = std::strtol(t.c_str() + bar + 1, nullptr, 10);
            // strtol returns 0 when no digits follow the bar, so a missing number fails here too.
            EXPECT_GT(pop, 0) << t;
            if (previous >= 0) {
                EXPECT_LE(pop, previous) << t;
            }
            previous = pop;
            listed += pop;
        }
        EXPECT_LE(listed, d.population);
    }
    // Sums over the communes of the source data: close to, not exactly, other totals.
    EXPECT_GT(total, 68000000);
    EXPECT_LT(total, 68700000);
}

TEST(GeographyData, OverseasRegionsHaveOneDepartmentEach) {
    const char* codes[] = {"971", "972", "973", "974", "976"};
    // Region 13 pairs with codes[0], "971", and region 17 with codes[4], "976", so the codes must
    // stay in region order.
    for (int r = 13; r < NUM_REGIONS; ++r) EXPECT_EQ(DEPTS[deptIndex(codes[r - 13])].region, r);
    EXPECT_STREQ(REGIONS[12].name, "Corse");
    EXPECT_STREQ(REGIONS[17].name, "Mayotte");
}

TEST(GeographyData, DistrictsCoverEveryMetropolitanDepartmentWithinTheirRegion) {
    int covering[NUM_DEPTS] = {};
    std::set<std::string> names;
    for (int d = 0; d < NUM_DISTRICTS; ++d) {
        SCOPED_TRACE(DISTRICTS_DEF[d].shortName);
        EXPECT_TRUE(names.insert(districtName(d)).second) << "duplicate short name";
        int region = districtRegion(d);
        EXPECT_GE(region, 0);
        EXPECT_LT(region, NUM_METRO_REGIONS);
        // Every code of the list resolves to a department of the district's region.
        EXPECT_EQ(districtDepts(d).size(), splitOn(DISTRICTS_DEF[d].depts, ',').size());
        for (int dept : districtDepts(d)) {
            EXPECT_EQ(DEPTS[dept].region, region) << DEPTS[dept].code;
            ++covering[dept];
        }
        EXPECT_GT(districtPopulation(d), 0);
    }
    // Departments named in SPLITS must be claimed by two districts, other metropolitan ones by one
    // and overseas ones by none. For 59 the two are Escaut and Flandres.
    std::set<std::string> shared;
    for (const SplitDef& s : SPLITS) shared.insert(s.dept);
    for (int i = 0; i < NUM_DEPTS; ++i) {
        SCOPED_TRACE(DEPTS[i].code);
        if (DEPTS[i].region >= NUM_METRO_REGIONS)
            EXPECT_EQ(covering[i], 0);
        else
            EXPECT_EQ(covering[i], shared.count(DEPTS[i].code) ? 2 : 1);
    }
}

TEST(GeographyData, SplitDepartments) {
    struct Expected {
        const char* dept;
        const char* district;
        const char* other;
        size_t towns;
        // Leading towns to check by name. Unused places are null and end the check, so a row with
        // {} checks none and "01" checks two.
        const char* first[3];
        float share;
    };
    // Rows pair with SPLITS by index, so a change of order there has to be repeated here.
    const Expected expected[NUM_SPLITS] = {
        {"59", "Escaut", "Flandres", 84, {"Valenciennes", "Douai", "Cambrai"}, 0.38f},
        {"62", "Côte d'Opale", "Artois", 48, {}, 0.40f},
        {"13", "Grand Vaucluse", "Provence", 27, {}, 0.16f},
        {"01", "Haute-Savoie Pays de Gex", "Ain", 24, {"Gex", "Ferney-Voltaire"}, 0.15f},
    };
    for (int s = 0; s < NUM_SPLITS; ++s) {
        const Expected& e = expected[s];
        SCOPED_TRACE(e.dept);
        EXPECT_STREQ(SPLITS[s].dept, e.dept);
        EXPECT_STREQ(SPLITS[s].district, e.district);
        auto towns = splitOn(SPLITS[s].towns, ';');
        EXPECT_EQ(towns.size(), e.towns);
        for (int i = 0; i < 3 && e.first[i]; ++i) EXPECT_EQ(towns[i], e.first[i]);
        std::set<std::string> keys;
        for (const std::string& t : towns) {
            // Uniqueness is judged on the key, so two spellings that differ just in case or
            // hyphens count as the same town.
            std::string key = keyOfTown(sanitize(t.c_str()));
            EXPECT_FALSE(key.empty()) << t;
            EXPECT_TRUE(keys.insert(key).second) << "duplicate " << t;
        }
        // Both districts cover the department; the table's share column agrees.
        int dept = deptIndex(e.dept);
        int listed = districtIndex(sanitize(e.district));
        int other = districtIndex(sanitize(e.other));
        // Both indices are used on DISTRICTS_DEF below, so a name that is not found has to end the
        // test here.
        ASSERT_GE(listed, 0);
        ASSERT_GE(other, 0);
        for (int d : {listed, other}) {
            bool covers = false;
            for (int x : districtDepts(d)) covers |= x == dept;
            EXPECT_TRUE(covers) << districtName(d);
        }
        EXPECT_FLOAT_EQ(DISTRICTS_DEF[listed].share, e.share);
        // 1.0f - 0.38f need not equal 0.62f bit for bit; EXPECT_FLOAT_EQ accepts a difference of a
        // few units in the last place.
        EXPECT_FLOAT_EQ(DISTRICTS_DEF[other].share, 1.0f - e.share);
        // Every listed town resolves to the listed district (team towns are sanitized).
        for (const std::string& t : towns)
            EXPECT_EQ(districtFor(dept, sanitize(t.c_str()), ""), listed) << t;
        // A club named after any town of the department lands on that town's side.
        for (const std::string& entry : splitOn(DEPTS[dept].towns, ';')) {
            std::string town = sanitize(entry.substr(0, entry.find('|')).c_str());
            // A town whose key is on the split list belongs to the listed district, and the
            // department's other towns to the other one. Repeating the town in the club name
            // checks that a listed key inside a longer town name, as Péron in Péronnas, does not
            // win.
            int want = keys.count(keyOfTown(town)) ? listed : other;
            EXPECT_EQ(districtFor(dept, town, "US " + town), want) << town;
        }
    }
}

TEST(GeographyData, DistrictNamesTheGameReliesOn) {
    const char* names[] = {
        "Marne", "Alsace", "Moselle", "Haute-Marne", "Ardennes", "Aube", "Meurthe-et-Moselle",
        "Meuse", "Vosges", "Loire-Atlantique", "Finistère", "Maine-et-Loire", "Escaut",
        "Flandres", "Côte d'Opale", "Artois", "Grand Vaucluse", "Provence",
        "Haute-Savoie Pays de Gex", "Ain", "Paris", "Lyon et Rhône", "Corse",
    };
    // The lookup is by exact name, so a district renamed or respelled in the table fails here.
    for (const char* n : names) EXPECT_GE(districtIndex(sanitize(n)), 0) << n;
    int corse = districtIndex("Corse");
    EXPECT_EQ(districtRegion(corse), 12);
    EXPECT_EQ(districtFullName(corse), "Ligue corse (divisions départementales)");
    EXPECT_EQ(districtFullName(districtIndex("Paris")), "District de Paris");
}
