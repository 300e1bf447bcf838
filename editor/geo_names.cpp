// Placeholders in this file: see editor/geo_names.h (custom regions and
// districts of the competition editor are not consulted yet).
#include "editor/geo_names.h"

#include "world/geography.h"
#include "world/text.h"

std::string geoRegionName(const std::string& nationKey, int id) {
    if (nationKey == "FRA" && id >= 0 && id < NUM_REGIONS) return sanitize(REGIONS[id].name);
    if (id < 0) return "Sans région";
    return fmt("Région %d", id + 1);
}

std::string geoDistrictName(const std::string& nationKey, int id) {
    if (nationKey == "FRA" && id >= 0 && id < numDistricts()) return districtName(id);
    if (id < 0) return "Sans district";
    return fmt("District %d", id + 1);
}
