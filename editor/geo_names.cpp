/*
 * Merges built-in French regions and districts with the entries stored in two global maps, and
 * edits those maps. Lists and names are worked out from the maps at each call, so a change shows
 * at the next query. For a built-in id, a stored entry only replaces the name; any other id exists
 * only through its entry. The add functions build on the sorted lists to pick the next id, and
 * deleting a region also removes the districts stored under it. Nothing here locks the maps.
 */
#include "editor/geo_names.h"

#include <algorithm>

#include "world/geography.h"
#include "world/text.h"

std::map<std::string, std::map<int, std::string>> g_regions;
std::map<std::string, std::map<int, std::pair<int, std::string>>> g_districts;

namespace {

bool isFrance(const std::string& key) { return key == "FRA"; }
int builtinRegions(const std::string& key) { return isFrance(key) ? NUM_REGIONS : 0; }
int builtinDistricts(const std::string& key) { return isFrance(key) ? numDistricts() : 0; }

// The stored entries of a nation, null when it has none.
template <class Map>
const typename Map::mapped_type* entriesOf(const Map& map, const std::string& key) {
    // find is used because operator[] would create an empty nation on a mere query.
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<GeoRegionDef> geoRegions(const std::string& key) {
    std::vector<GeoRegionDef> out;
    const auto* stored = entriesOf(g_regions, key);
    // Built-in regions come from the count, with geoRegionName supplying any new name; the loop
    // over stored entries then skips those ids, so a renamed region is listed once.
    for (int i = 0; i < builtinRegions(key); ++i) out.push_back({i, key, geoRegionName(key, i)});
    if (stored)
        for (const auto& [id, name] : *stored)
            if (id >= builtinRegions(key)) out.push_back({id, key, name});
    // The add function reads the last element as the highest id, so this order must hold.
    std::sort(out.begin(), out.end(), [](const GeoRegionDef& a, const GeoRegionDef& b) { return a.id < b.id; });
    return out;
}

std::vector<GeoDistrictDef> geoDistricts(const std::string& key, int region) {
    std::vector<GeoDistrictDef> out;
    const auto* stored = entriesOf(g_districts, key);
    for (int i = 0; i < builtinDistricts(key); ++i)
        if (region < 0 || districtRegion(i) == region) out.push_back({i, districtRegion(i), key, geoDistrictName(key, i)});
    if (stored)
        for (const auto& [id, entry] : *stored)
            if (id >= builtinDistricts(key) && (region < 0 || entry.first == region))
                out.push_back({id, entry.first, key, entry.second});
    std::sort(out.begin(), out.end(), [](const GeoDistrictDef& a, const GeoDistrictDef& b) { return a.id < b.id; });
    return out;
}

std::string geoRegionName(const std::string& key, int id) {
    // The stored name is looked up first, which is what lets it override a built-in one.
    if (const auto* stored = entriesOf(g_regions, key)) {
        auto it = stored->find(id);
        if (it != stored->end()) return it->second;
    }
    if (id >= 0 && id < builtinRegions(key)) return sanitize(REGIONS[id].name);
    if (id < 0) return "Sans région";
    return fmt("Région %d", id + 1);
}

std::string geoDistrictName(const std::string& key, int id) {
    if (const auto* stored = entriesOf(g_districts, key)) {
        auto it = stored->find(id);
        if (it != stored->end()) return it->second.second;
    }
    if (id >= 0 && id < builtinDistricts(key)) return districtName(id);
    if (id < 0) return "Sans district";
    return fmt("District %d", id + 1);
}

int geoAddRegion(const std::string& key, const std::string& name) {
    const std::vector<GeoRegionDef> regions = geoRegions(key);
    if ((int)regions.size() >= MAX_GEO_ENTRIES) return -1;
    // Takes the highest listed id plus one, so gaps are not filled: with 18, 19 and 20 stored for
    // France, deleting 19 still gives 21 next. A nation with no regions starts at 0.
    const int id = std::max(builtinRegions(key), regions.empty() ? 0 : regions.back().id + 1);
    if (id > MAX_GEO_ID) return -1;
    g_regions[key][id] = name.empty() ? fmt("Région %d", id + 1) : name;
    return id;
}

bool geoRenameRegion(const std::string& key, int id, const std::string& name) {
    if (id < 0 || id > MAX_GEO_ID || name.empty()) return false;
    auto& stored = g_regions[key];
    // The limit concerns only an id that would lengthen the list; renaming a stored or built-in
    // region works even when the nation is full.
    if (!stored.count(id) && id >= builtinRegions(key) && (int)geoRegions(key).size() >= MAX_GEO_ENTRIES) return false;
    stored[id] = name;
    return true;
}

bool geoDeleteRegion(const std::string& key, int id) {
    // The built-in count is 0 outside France, so this also refuses negative ids for every nation.
    if (id < builtinRegions(key)) return false;
    auto regions = g_regions.find(key);
    if (regions == g_regions.end() || regions->second.erase(id) == 0) return false;
    // The districts must go with their region: deleting the highest region frees its id for the
    // next one added, which would otherwise inherit them.
    auto districts = g_districts.find(key);
    if (districts != g_districts.end())
        std::erase_if(districts->second, [id](const auto& entry) { return entry.second.first == id; });
    return true;
}

int geoAddDistrict(const std::string& key, int region, const std::string& name) {
    if (region < 0) return -1;
    const std::vector<GeoDistrictDef> districts = geoDistricts(key, -1);
    if ((int)districts.size() >= MAX_GEO_ENTRIES) return -1;
    // Same rule as for regions, over the districts of the whole nation, because an id is unique in
    // the nation and not just in its region.
    const int id = std::max(builtinDistricts(key), districts.empty() ? 0 : districts.back().id + 1);
    if (id > MAX_GEO_ID) return -1;
    g_districts[key][id] = {region, name.empty() ? fmt("District %d", id + 1) : name};
    return id;
}

bool geoRenameDistrict(const std::string& key, int id, const std::string& name) {
    if (id < 0 || name.empty()) return false;
    // A built-in district may have no entry yet, so one is created, with its fixed region beside
    // the new name. geoDistricts takes a built-in district's region from districtRegion, not from
    // this copy.
    if (id < builtinDistricts(key)) {
        g_districts[key][id] = {districtRegion(id), name};
        return true;
    }
    auto districts = g_districts.find(key);
    if (districts == g_districts.end()) return false;
    auto it = districts->second.find(id);
    if (it == districts->second.end()) return false;
    // Only the name changes; the district stays in its region.
    it->second.second = name;
    return true;
}

bool geoDeleteDistrict(const std::string& key, int id) {
    // A renamed built-in district is refused too, so its entry and its new name stay.
    if (id < builtinDistricts(key)) return false;
    auto districts = g_districts.find(key);
    return districts != g_districts.end() && districts->second.erase(id) > 0;
}
