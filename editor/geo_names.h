// The player's geography: custom regions and districts per nation, and new
// names given to France's built-in ones, for the pyramids' regional and
// district divisions, the editors and the pool labels.
//
// Geography is kept per pyramid key ("FRA" for France). France has built-in
// regions 0..17 and districts 0..91; an entry stored under "FRA" with such an
// id renames it, every other entry is the player's own. The player's ids
// start above the built-in ones (18 and 92 in France, 0 elsewhere). The
// operations never save and never touch pools or clubs: the caller does.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

constexpr int MAX_GEO_ENTRIES = 1024;   // regions, and districts, listed per nation
constexpr int MAX_GEO_ID = 9999;        // highest region or district id

struct GeoRegionDef {
    int id = 0;             // unique within its nation
    std::string nation;     // pyramid key
    std::string name;
};

struct GeoDistrictDef {
    int id = 0;             // unique within its nation
    int region = -1;        // id of the region holding it
    std::string nation;
    std::string name;
};

// Nation key -> region id -> name; not saved with a career.
extern std::map<std::string, std::map<int, std::string>> g_regions;
// Nation key -> district id -> (region id, name); not saved with a career.
extern std::map<std::string, std::map<int, std::pair<int, std::string>>> g_districts;

// Queries ----------------------------------------------------------------------
std::vector<GeoRegionDef> geoRegions(const std::string& nationKey);               // ascending by id
std::vector<GeoDistrictDef> geoDistricts(const std::string& nationKey, int region); // region < 0: all
// Name of region `id` of the nation; when no region has that id: "Sans région"
// for a negative id, else "Région %d" (id + 1). Looked up, no list built.
std::string geoRegionName(const std::string& nationKey, int id);
// The same for districts: "Sans district" or "District %d" (id + 1).
std::string geoDistrictName(const std::string& nationKey, int id);

// Changes ------------------------------------------------------------------------
// A new region above every listed id (an empty name gives "Région %d"); -1
// when the nation already lists MAX_GEO_ENTRIES regions or the id would pass
// MAX_GEO_ID.
int geoAddRegion(const std::string& nationKey, const std::string& name);
// Stores the name (creating the region when it has no entry); false for a
// negative id, an id past MAX_GEO_ID or an empty name.
bool geoRenameRegion(const std::string& nationKey, int id, const std::string& name);
// Deletes the player's region and its districts; France's built-in ones stay.
bool geoDeleteRegion(const std::string& nationKey, int id);
// A new district of a region (an empty name gives "District %d"); -1 for a
// negative region, a full nation or an id past MAX_GEO_ID.
int geoAddDistrict(const std::string& nationKey, int region, const std::string& name);
// Renames a built-in French district or an existing district of the player.
bool geoRenameDistrict(const std::string& nationKey, int id, const std::string& name);
// Deletes the player's district; France's built-in ones stay.
bool geoDeleteDistrict(const std::string& nationKey, int id);
