/*
 * Tests how the names, lists and edits of regions and districts combine the built-in French
 * geography with the player's own entries. Those entries live in the shared maps g_regions and
 * g_districts, so each test starts with a GeoGuard that empties them before and after. Lookups by
 * id fall back to a numbered name, while adds, renames and deletes report refusal by -1 or false.
 */
#include <gtest/gtest.h>

#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

// Empties the player's geography before and after a test.
struct GeoGuard {
    GeoGuard() { clear(); }
    ~GeoGuard() { clear(); }
    static void clear() {
        g_regions.clear();
        g_districts.clear();
    }
};

std::vector<int> ids(const std::vector<GeoRegionDef>& list) {
    std::vector<int> out;
    for (const GeoRegionDef& r : list) out.push_back(r.id);
    return out;
}

}  // namespace

TEST(GeoNames, BuiltInFrenchNamesAndFallbacks) {
    GeoGuard guard;
    struct Case {
        const char* key;
        int id;
        // A null name means that this side is not checked for the row.
        const char* region;
        const char* district;
    };
    // The index is looked up by name, so the test does not depend on the order of the table.
    int marne = districtIndex("Marne");
    // A fallback name shows the id plus one: region 18 reads "Région 19" and district 92 "District
    // 93". Negative ids mean none at all.
    const Case cases[] = {
        {"FRA", 0, "Île-de-France", "Paris"},
        {"FRA", 12, "Corse", nullptr},
        {"FRA", 17, "Mayotte", nullptr},
        {"FRA", marne, nullptr, "Marne"},
        {"FRA", 18, "Région 19", nullptr},
        {"FRA", 92, nullptr, "District 93"},
        {"FRA", 200, "Région 201", "District 201"},
        {"FRA", -1, "Sans région", "Sans district"},
        {"ENG", 0, "Région 1", "District 1"},   // only France has built-in geography
        {"ENG", -5, "Sans région", "Sans district"},
        {"U19", 3, "Région 4", "District 4"},
    };
    for (const Case& c : cases) {
        if (c.region) {
            EXPECT_EQ(geoRegionName(c.key, c.id), c.region) << c.key << c.id;
        }
        if (c.district) {
            EXPECT_EQ(geoDistrictName(c.key, c.id), c.district) << c.key << c.id;
        }
    }
}

TEST(GeoNames, ListsAndChanges) {
    GeoGuard guard;
    std::vector<int> french;
    for (int i = 0; i < NUM_REGIONS; ++i) french.push_back(i);
    EXPECT_EQ(ids(geoRegions("FRA")), french);
    EXPECT_EQ(geoRegions("FRA")[5].name, sanitize(REGIONS[5].name));
    EXPECT_TRUE(geoRegions("GER").empty());
    EXPECT_TRUE(geoDistricts("GER", -1).empty());

    // A renamed built-in region is listed once and stays.
    EXPECT_TRUE(geoRenameRegion("FRA", 3, "X"));
    EXPECT_EQ(ids(geoRegions("FRA")), french);
    EXPECT_EQ(geoRegions("FRA")[3].name, "X");
    EXPECT_EQ(geoRegionName("FRA", 3), "X");
    // The rename left a player's entry under id 3, but the id is still a built-in one and so
    // cannot be deleted.
    EXPECT_FALSE(geoDeleteRegion("FRA", 3));

    // The player's ids start above the built-in ones; the highest one is reused.
    EXPECT_EQ(geoAddRegion("FRA", "Nord-Ouest"), 18);
    EXPECT_EQ(geoAddRegion("GER", ""), 0);
    EXPECT_EQ(geoRegionName("GER", 0), "Région 1");
    EXPECT_EQ(geoAddRegion("GER", "Süd"), 1);
    // Ids 0 and 1 are taken; once 1 is deleted the highest left is 0, so the next add gives 1
    // again.
    EXPECT_TRUE(geoDeleteRegion("GER", 1));
    EXPECT_EQ(geoAddRegion("GER", "Süd"), 1);

    // Districts go with their region.
    const int d = geoAddDistrict("FRA", 18, "");
    EXPECT_EQ(d, 92);
    EXPECT_EQ(geoDistrictName("FRA", 92), "District 93");
    EXPECT_EQ(geoDistricts("FRA", 18).size(), 1u);
    EXPECT_EQ(geoAddDistrict("GER", 1, "Bezirk"), 0);
    EXPECT_EQ(geoAddDistrict("GER", -1, "Nulle part"), -1);
    EXPECT_TRUE(geoDeleteRegion("FRA", 18));
    EXPECT_TRUE(geoDistricts("FRA", 18).empty());
    // The name is the same as before the deletion because the district had only the numbered one,
    // so it is the empty list above that proves it gone.
    EXPECT_EQ(geoDistrictName("FRA", 92), "District 93");
    EXPECT_FALSE(geoDeleteDistrict("FRA", 3));
    EXPECT_TRUE(geoDeleteDistrict("GER", 0));
    EXPECT_FALSE(geoDeleteDistrict("GER", 0));

    // Renaming: a missing district is refused, a missing region made.
    EXPECT_FALSE(geoRenameDistrict("GER", 7, "Ailleurs"));
    // An empty name makes no region where there is none, though the same id is accepted with a
    // name just below.
    EXPECT_FALSE(geoRenameRegion("GER", 4, ""));
    EXPECT_TRUE(geoRenameRegion("GER", 4, "Ouest"));
    EXPECT_EQ(geoRegionName("GER", 4), "Ouest");

    // A renamed French district keeps its built-in region in the lists.
    const int marne = districtIndex("Marne");
    // The entry is written straight into the map with region 0, to show that the list goes by
    // districtRegion for a built-in district and not by what is stored.
    g_districts["FRA"][marne] = {0, "Autre"};
    EXPECT_TRUE(geoRenameDistrict("FRA", marne, "Champagne"));
    for (const GeoDistrictDef& def : geoDistricts("FRA", -1))
        if (def.id == marne) {
            EXPECT_EQ(def.region, districtRegion(marne));
            EXPECT_EQ(def.name, "Champagne");
        }
}

TEST(GeoNames, NationsHoldBoundedGeography) {
    GeoGuard guard;
    for (int i = 0; i < MAX_GEO_ENTRIES; ++i) ASSERT_EQ(geoAddRegion("ITA", ""), i);
    EXPECT_EQ(geoAddRegion("ITA", ""), -1);
    EXPECT_FALSE(geoRenameRegion("ITA", 5000, "Trop"));
    // France's built-in regions count towards the limit, so the loop starts at NUM_REGIONS and
    // only the remainder can be added.
    for (int i = NUM_REGIONS; i < MAX_GEO_ENTRIES; ++i) ASSERT_GE(geoAddRegion("FRA", ""), 0);
    EXPECT_EQ(geoAddRegion("FRA", ""), -1);
    // Ids stop at 9,999 however few entries there are.
    EXPECT_TRUE(geoRenameRegion("ESP", MAX_GEO_ID, "Dernière"));
    EXPECT_FALSE(geoRenameRegion("ESP", MAX_GEO_ID + 1, "Au-delà"));
    // A new id goes above the highest one, so a single entry at MAX_GEO_ID already blocks further
    // adds.
    EXPECT_EQ(geoAddRegion("ESP", ""), -1);
    EXPECT_EQ(geoAddDistrict("ESP", MAX_GEO_ID, ""), 0);
    g_districts["ESP"][MAX_GEO_ID] = {0, "Dernier"};
    EXPECT_EQ(geoAddDistrict("ESP", 0, ""), -1);
    // Portugal has been given no region here, so a district's region need not exist beforehand.
    for (int i = 0; i < MAX_GEO_ENTRIES; ++i) ASSERT_GE(geoAddDistrict("POR", 0, ""), 0);
    EXPECT_EQ(geoAddDistrict("POR", 0, ""), -1);
}
