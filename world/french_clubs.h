// French club generation: the clubs of the named tables, generated amateur clubs
// and reserve sides, and the register of club names in use.
//
// All of it runs inside the base pyramid build, once per world build. Names are
// unique ignoring ASCII case: every maker here enters the name it gives into
// g_usedNames, and the generated names are chosen against it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct FrClubDef;
struct World;

// Orders club names byte by byte after the C library's lower-case conversion, so
// names differing only in ASCII case are one name.
struct ClubNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
// Every club name in use; emptied and seeded with the world's team names at the
// start of the base pyramid build.
extern std::set<std::string, ClubNameLess> g_usedNames;

// A generated club before it becomes a team.
struct GenClub {
    std::string name;
    std::string town;
};

constexpr int NUM_TIER_BASE_FR = 13;
extern const float TIER_BASE_FR[NUM_TIER_BASE_FR];   // base strength of divisions 0..12
constexpr int NUM_PREFIXES = 36;
extern const char* const PREFIXES[NUM_PREFIXES];     // name prefixes, duplicates included
constexpr int NUM_STADIUM_NAMES = 39;
extern const char* const STADIUM_NAMES[NUM_STADIUM_NAMES];  // "Stade municipal" at 4
constexpr int NUM_CLUB_COLORS = 12;
extern const int32_t CLUB_COLORS[NUM_CLUB_COLORS];   // 0xRRGGBB

float frTierBase(int tier);                          // TIER_BASE_FR with the tier clamped to 0..12

// A French club from a generated (or official) name: short name from the town,
// colours, stadium and formation from the name's hash, district from the
// department and town. Appends it to the world; returns its index.
int makeGenClub(World& world, const GenClub& club, int dept, float strength);
// A club of a named table. A row whose parent is in `names` becomes that club's
// reserve side; a first team enters `names`. Enters the name into g_usedNames.
int addFr(World& world, const FrClubDef& def, int nation, std::map<std::string, int>& names);
// Reserve side number `rank` (1 = second team) of club `parent`: a copy of the
// parent without squad or honours, named with " B"/" 2" and so on. Enters the
// name into g_usedNames.
int makeReserve(World& world, int parent, int rank, float strength);
