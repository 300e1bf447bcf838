// French geography: regions, departments, football districts and towns, and the
// questions asked of them (which district a club plays in, how many people a
// district holds).
//
// The tables are built in from data/france/. Indices are identities: a team's
// `region` is a row of REGIONS, its `department` a row of DEPTS, its `district`
// a row of DISTRICTS_DEF, and so are the keys of regional and district pools.
// These functions know only the built-in French geography; regions and districts
// the competition editor adds are answered by geoRegionName / geoDistrictName.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct World;

// Tables -----------------------------------------------------------------------

// A region: 0..12 metropolitan (12 Corse), 13..17 overseas with one department each.
struct RegionDef {
    const char* code;        // official region code, "11", "94", "01"
    const char* name;        // UTF-8, "Île-de-France"
};
constexpr int NUM_REGIONS = 18;
constexpr int NUM_METRO_REGIONS = 13;   // regions 0..12
extern const RegionDef REGIONS[NUM_REGIONS];

// A department, in the order of the codes as text ("2A", "2B" after "29").
struct DeptDef {
    const char* code;        // "01", "2A", "75", "971"
    const char* name;        // UTF-8, "Corse-du-Sud"
    int32_t region;          // row of REGIONS
    int32_t population;      // inhabitants
    const char* towns;       // "name|population" entries joined by ';', largest first, 17..160
};
constexpr int NUM_DEPTS = 101;
extern const DeptDef DEPTS[NUM_DEPTS];

// A football district (none overseas).
struct DistrictDef {
    const char* shortName;   // "Paris", "Lyon et Rhône": the name districts are found by
    const char* fullName;    // "District de Paris"
    int32_t region;          // 0..12
    const char* depts;       // department codes it covers, comma-separated, "67,68"
    float share;             // its part of a shared department; not read by the code below
};
constexpr int NUM_DISTRICTS = 92;
extern const DistrictDef DISTRICTS_DEF[NUM_DISTRICTS];

// A department shared by two districts: the district named here takes the listed
// towns, the department's other district every other town. Rows: 59, 62, 13, 01.
struct SplitDef {
    const char* dept;        // department code
    const char* district;    // short name of the district taking the towns
    const char* towns;       // town names joined by ';'
};
constexpr int NUM_SPLITS = 4;
extern const SplitDef SPLITS[NUM_SPLITS];

// Queries --------------------------------------------------------------------------

int regionDeptCount(int region);                 // DEPTS rows of the region, 0 for none
int numDistricts();                              // 92
std::string districtName(int d);                 // sanitized short name; "" outside 0..91
std::string districtFullName(int d);             // sanitized full name; "" outside 0..91
int districtRegion(int d);                       // region of the district; -1 outside 0..91
const std::vector<int>& districtDepts(int d);    // its department indices in code-list order;
                                                 // one shared empty list outside 0..91
int districtPopulation(int d);                   // inhabitants, shared departments by their
                                                 // shares; 0 outside 0..91
int districtIndex(const std::string& name);      // first district whose sanitized short name
                                                 // equals name exactly (case counts); -1 none

// Town and club names compared loosely: ASCII letters and digits kept in lower
// case, bytes 128 and above kept as they are, everything else dropped, so
// "Saint-Amand-les-Eaux" and "saint amand les eaux" give the same key.
std::string keyOfTown(const std::string& s);

// District of a club of department `dept` (row of DEPTS) from its town and name;
// -1 for a department outside 0..100 or one no district covers (overseas). In a
// shared department a club goes to the district listing its town, found by the
// town's key or, for a listed key of 5 bytes or more, inside the name's key
// (unless the club's town is one of the department's own towns off the list).
int districtFor(int dept, const std::string& town, const std::string& name);

// Assignment -------------------------------------------------------------------------

// Sets the district of every team: national teams -1; clubs without department
// keep theirs; a club the official club table names gets that district; a
// reserve or youth side takes its first team's; any other club keeps a valid
// district of its own region or one of the player's (past the built-in ones)
// and otherwise gets districtFor. Runs at the end of
// every world build and after a career is loaded.
void assignDistricts(World& world);
// The same with an explicit map from sanitized team name to district index.
void assignDistricts(World& world, const std::map<std::string, int>& officialDistricts);
// Sanitized team name -> district index for every row of the official club table
// that names a district.
std::map<std::string, int> officialTeamDistricts();
