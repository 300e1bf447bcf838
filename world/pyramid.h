// League pyramids: divisions (tiers), pools and their geographic keys.
//
// A Pyramid is one national league system: its divisions, top first, and a flat
// list of pools. A pool holds the clubs of one division in one area (the whole
// country, a zone, a region or a district) and is split into groups, each played
// as one league. The world build fills g_basePyramids; a club career keeps its own
// copy and changes it season after season; the competition editor edits pyramids.
// Everything here is a plain value: copying a Pyramid copies all it holds.
//
// Invariants the builders keep:
// - every pool's `tier` indexes `tiers`; a (tier, key) pair names at most one pool;
// - a division of national scope has one pool, with key 0;
// - a team index is in at most one pool of a pyramid;
// - `groups` is empty (not formed yet) or holds exactly the pool's `teams`.
// Edited pyramids may break the first: every function below that takes a pool
// checks its tier against the divisions.
//
// Field order and defaults are part of the save format: keep them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Geographic scope of a division: what a pool key means.
enum TierScope : int32_t {
    SCOPE_NATIONAL = 0,   // one pool, key 0
    SCOPE_ZONE = 1,       // key = zone 0..11 (zoneOfRegion of the club's region)
    SCOPE_REGIONAL = 2,   // key = region (row of REGIONS)
    SCOPE_DISTRICT = 3,   // key = district (row of DISTRICTS_DEF)
};

// One division of a pyramid.
struct TierConf {
    std::string name;              // "Ligue 1", "Régional 2"
    int32_t scope = SCOPE_NATIONAL;   // TierScope: decides the key of its pools
    int32_t defaultGroups = 1;     // carried and saved; no pyramid rule reads it
    int32_t groupSize = 18;        // target size of one group
    int32_t promoted = 0;          // clubs each pool sends up (a pool may override)
    int32_t relegated = 0;         // clubs each pool sends down
    bool groupsBySize = false;     // every pool's group count follows its team count
    bool noReserves = false;       // reserve sides may not play here
    int32_t tieBreak = 2;          // tie-break mode 0..5 of its leagues
    int32_t playoffPlaces = 0;     // play-off places for promotion
    int32_t winPoints = 3;
    int32_t drawPoints = 1;
    int32_t lossPoints = 0;
    int32_t forfeitPoints = 0;
    int32_t meetings = 2;          // matches against each opponent, 1..4
};

// The clubs of one division in one area.
struct Pool {
    int32_t tier = 0;              // index into Pyramid::tiers
    int32_t key = 0;               // 0 national; else zone, region or district by the scope
    int32_t groupCount = 1;        // groups when neither groupSizes nor a by-size rule applies
    int32_t groupSize = 18;        // target size of one group
    int32_t promoted = -1;         // promotion places; -1: the division's
    bool openBottom = false;       // group count follows the team count (lowest district levels)
    std::vector<int32_t> teams;    // team indices of g_world
    std::vector<std::vector<int32_t>> groups;  // the teams split into groups; empty: not formed
    std::vector<int32_t> leagueComps;          // career: season competition of each group
    std::vector<int32_t> groupSizes;           // size of each group; when set, its length is
                                               // the group count and its sum the target
    std::vector<int32_t> nextGroupSizes;       // sizes planned for a coming season
    bool fixedGroups = false;      // groups laid down explicitly (official tables, editor)
};

// One league system.
struct Pyramid {
    std::string key;               // "FRA" (also the overseas ones), "U19", "U17", "U15",
                                   // a nation code, or "F:..." for a women's pyramid
    std::string name;              // "France", "France U19", "Guadeloupe"
    std::vector<TierConf> tiers;   // divisions, top first
    std::vector<Pool> pools;       // every pool of every division, in creation order
    int32_t officialFrance = 0;    // 1 for the metropolitan French senior pyramid
    int32_t region = -1;           // regional pyramid: its region (overseas 13..17); else -1

    int poolIndex(int tier, int key) const;  // first pool with that tier and key, -1 none
    // Key club `team` of g_world has in division `tier`: 0, its zone, region or
    // district by the division's scope; -1 for an invalid tier or team.
    int keyFor(int tier, int team) const;
    bool validTier(int tier) const { return tier >= 0 && tier < (int)tiers.size(); }
};

// The default league systems, rebuilt at every world build, in this order: France,
// the five overseas pyramids, U19, U17, U15, the foreign pyramids, the women's.
extern std::vector<Pyramid> g_basePyramids;

// Zones: the twelve groups of metropolitan regions for divisions of zone scope.
// Zone z is region z for 0..11; region 12 (Corse) joins zone 11.
int zoneOfRegion(int region);                    // 11 for 12, the region itself otherwise
int numZones();                                  // 12
const std::string& zoneName(int zone);           // sanitized; "" outside 0..11

// Number of groups of a pool: the length of groupSizes when set; by size (team
// count / groupSize, halves away from zero, at least 1) when the division has
// groupsBySize or the pool openBottom; else groupCount, at least 1.
int poolGroupCount(const Pyramid& pyramid, const Pool& pool);
// Target team count: the sum of groupSizes when set, else groups x groupSize.
int poolTarget(const Pyramid& pyramid, const Pool& pool);
// Display name of a pool, or of group `group` when it has several:
// "National 1 - Groupe C", "Départemental 3 - Marne - Poule B",
// "Régional 1 Guadeloupe". Empty for a pool whose tier is not a division.
std::string poolLabel(const Pyramid& pyramid, const Pool& pool, int group);
