#include <gtest/gtest.h>

#include "editor/geo_names.h"
#include "world/geography.h"

TEST(GeoNames, BuiltInFrenchNamesAndFallbacks) {
    struct Case {
        const char* key;
        int id;
        const char* region;
        const char* district;
    };
    int marne = districtIndex("Marne");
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
