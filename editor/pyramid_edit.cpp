#include "editor/pyramid_edit.h"

#include <algorithm>

#include "career/modes/women.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/groups.h"
#include "world/text.h"

std::set<std::string> g_editedPyr;
std::map<std::string, Pyramid> g_origPyr;

namespace {

constexpr int NEW_TIER_GROUP_SIZE = 16;   // clubs a division added in the editor aims at
constexpr int LINKED_COUNT = 2;           // promotion or relegation count a new neighbour link gets
constexpr int PLAYOFFS = 2;               // play-off kind whose winner goes up besides the direct places

bool fixedFrench(const std::string& key) { return key == "FRA" || key == "F:FRA"; }

Pool newPool(int tier, int key, int groupSize) {
    Pool pool;
    pool.tier = tier;
    pool.key = key;
    pool.groupCount = 1;
    pool.groupSize = std::max(2, groupSize);
    return pool;
}

// Puts a pool after the last one of its division (at the end when it has
// none), so that a pyramid whose pools the build laid out in its own order
// keeps that order.
void addPool(Pyramid& p, Pool pool) {
    auto at = p.pools.end();
    for (auto it = p.pools.begin(); it != p.pools.end(); ++it)
        if (it->tier == pool.tier) at = it + 1;
    p.pools.insert(at, std::move(pool));
}

void sortPools(Pyramid& p) {
    std::stable_sort(p.pools.begin(), p.pools.end(),
                     [](const Pool& a, const Pool& b) { return a.tier != b.tier ? a.tier < b.tier : a.key < b.key; });
}

// Removes the pools of division `tier` and answers their clubs, in pool order.
std::vector<int32_t> takeClubs(Pyramid& p, int tier) {
    std::vector<int32_t> clubs;
    for (const Pool& pool : p.pools)
        if (pool.tier == tier) clubs.insert(clubs.end(), pool.teams.begin(), pool.teams.end());
    std::erase_if(p.pools, [tier](const Pool& pool) { return pool.tier == tier; });
    return clubs;
}

// The pool of division `tier` with that key, else the division's first pool; null when it has none.
Pool* poolOr(Pyramid& p, int tier, int key) {
    Pool* first = nullptr;
    for (Pool& pool : p.pools) {
        if (pool.tier != tier) continue;
        if (pool.key == key) return &pool;
        if (!first) first = &pool;
    }
    return first;
}

// Puts a club into the pool of its area in division `tier`; false when the division has no pool.
bool placeByArea(Pyramid& p, int tier, int team, const World& world) {
    const int key = p.tiers[tier].scope == SCOPE_NATIONAL ? 0 : pyrKeyOf(p, tier, team, world);
    Pool* pool = poolOr(p, tier, key);
    if (!pool) return false;
    pool->teams.push_back(team);
    return true;
}

// Zeroes what the ends of the pyramid cannot have: promotion and play-off at
// the top, relegation at the bottom.
void closeEnds(Pyramid& p) {
    if (p.tiers.empty()) return;
    p.tiers.front().promoted = 0;
    p.tiers.front().playoffPlaces = 0;
    p.tiers.back().relegated = 0;
}

// Direct promotions of a division under one relegating `relegated`: one
// fewer when the lower division plays the play-offs.
int promotedUnder(int relegated, const TierConf& lower) {
    return std::max(0, relegated >= 2 && lower.playoffPlaces == PLAYOFFS ? relegated - 1 : relegated);
}

// Relegations of a division above one promoting `promoted` directly.
int relegatedAbove(int promoted, const TierConf& lower) {
    return promoted > 0 && lower.playoffPlaces == PLAYOFFS ? promoted + 1 : promoted;
}

uint32_t nameHash(const World& world, int team) {
    return world.validTeam(team) ? hashStr(world.teams[team].name) : 0u;
}

// The area a club gets in a division of scope 2 or 3 with those pool keys.
int areaFor(const Pyramid& p, int scope, const std::vector<int>& keys, Team* team, uint32_t h) {
    if (scope == SCOPE_REGIONAL) {
        if (team && std::find(keys.begin(), keys.end(), team->region) != keys.end()) return team->region;
        return keys[h % keys.size()];
    }
    if (team && std::find(keys.begin(), keys.end(), team->district) != keys.end()) return team->district;
    std::vector<GeoDistrictDef> districts = geoDistricts(p.key, team ? team->region : -1);
    if (districts.empty()) districts = geoDistricts(p.key, -1);
    if (districts.empty()) return keys[h % keys.size()];
    return districts[h % districts.size()].id;
}

// Whether a refresh gives a division of that scope a pool for the area. In a
// pyramid whose structure is fixed only the player's own areas get one (the
// built-in divisions keep the pools the build gave them): not France's
// built-in regions and districts, nor the key 0 a nation without areas has.
bool refreshAdds(const Pyramid& p, int scope, int key) {
    if (pyrStructEditable(p)) return true;
    const bool france = p.key == "FRA";
    if (scope == SCOPE_REGIONAL) {
        auto it = g_regions.find(p.key);
        return key >= (france ? NUM_REGIONS : 0) && it != g_regions.end() && it->second.count(key);
    }
    auto it = g_districts.find(p.key);
    return key >= (france ? numDistricts() : 0) && it != g_districts.end() && it->second.count(key);
}

// A pool the pyramid had when built, in a pyramid whose structure is fixed:
// a refresh never removes it.
bool builtPool(const Pyramid& p, int tier, int key) {
    if (pyrStructEditable(p)) return false;
    auto it = g_origPyr.find(p.key);
    return it != g_origPyr.end() && it->second.poolIndex(tier, key) >= 0;
}

}  // namespace

bool pyrEditable(const Pyramid& p) {
    if (p.region >= 0 || p.key == "U19" || p.key == "U17" || p.key == "U15") return false;
    return !p.tiers.empty();
}

bool pyrStructEditable(const Pyramid& p) {
    return pyrEditable(p) && !fixedFrench(p.key) && !isWomenPyramid(p);
}

bool tierClubsEditable(const Pyramid& p, int tier) {
    if (!pyrEditable(p) || !p.validTier(tier)) return false;
    return std::any_of(p.pools.begin(), p.pools.end(), [tier](const Pool& pool) { return pool.tier == tier; });
}

bool pyrEdited(const std::string& key) { return g_editedPyr.count(key) != 0; }

void markPyrEdited(const std::string& key) { g_editedPyr.insert(key); }

int pyrKeyOf(const Pyramid& p, int tier, int team, const World& world) {
    if (!p.validTier(tier) || !world.validTeam(team)) return -1;
    const Team& t = world.teams[team];
    switch (p.tiers[tier].scope) {
        case SCOPE_ZONE: return zoneOfRegion(t.region);
        case SCOPE_REGIONAL: return t.region;
        case SCOPE_DISTRICT: return t.district;
        default: return 0;
    }
}

std::vector<int> geoKeysFor(const Pyramid& p, int scope) {
    std::vector<int> keys;
    if (scope == SCOPE_DISTRICT)
        for (const GeoDistrictDef& d : geoDistricts(p.key, -1)) keys.push_back(d.id);
    else if (scope == SCOPE_REGIONAL)
        for (const GeoRegionDef& r : geoRegions(p.key)) keys.push_back(r.id);
    if (keys.empty()) keys.push_back(0);
    return keys;
}

void refreshPools(Pyramid& p, World& world) {
    // Where divisions cannot be reshaped the build's group sizes stand.
    const bool sizes = pyrStructEditable(p);
    for (Pool& pool : p.pools) {
        if (!p.validTier(pool.tier)) continue;
        TierConf& tier = p.tiers[pool.tier];
        const int clubs = (int)pool.teams.size();
        if (sizes && pool.groupCount <= 1) {
            // A national division is one pool: its size is its clubs (an empty
            // one keeps the size it aims at), so that a second refresh changes nothing.
            if (tier.scope == SCOPE_NATIONAL && clubs > 0) tier.groupSize = std::max(2, clubs);
            pool.groupSize = std::max({2, tier.groupSize, clubs});
        }
        for (int32_t t : pool.teams)
            if (world.validTeam(t)) world.teams[t].baseTier = pool.tier;
    }
    formGroups(p, world);
}

void pyrSetTierScope(Pyramid& p, int tier, int scope, World& world) {
    if (!p.validTier(tier)) return;
    scope = std::clamp(scope, (int)SCOPE_NATIONAL, (int)SCOPE_DISTRICT);
    const std::vector<int32_t> clubs = takeClubs(p, tier);
    TierConf& conf = p.tiers[tier];
    conf.scope = scope;
    const std::vector<int> keys = geoKeysFor(p, scope);
    for (int key : keys) p.pools.push_back(newPool(tier, key, conf.groupSize));

    for (int32_t club : clubs) {
        Team* team = world.validTeam(club) ? &world.teams[club] : nullptr;
        int key = 0;
        if (scope == SCOPE_REGIONAL || scope == SCOPE_DISTRICT) {
            key = areaFor(p, scope, keys, team, nameHash(world, club));
            if (team) (scope == SCOPE_REGIONAL ? team->region : team->district) = key;
        }
        // Every area given is a key, so the pool found is the club's own.
        poolOr(p, tier, key)->teams.push_back(club);
    }
    sortPools(p);
    refreshPools(p, world);
}

void pyrRefreshGeo(Pyramid& p, World& world) {
    for (int t = 0; t < (int)p.tiers.size(); ++t) {
        const TierConf& conf = p.tiers[t];
        if (conf.scope != SCOPE_REGIONAL && conf.scope != SCOPE_DISTRICT) continue;
        const std::vector<int> keys = geoKeysFor(p, conf.scope);
        for (int key : keys)
            if (p.poolIndex(t, key) < 0 && refreshAdds(p, conf.scope, key)) addPool(p, newPool(t, key, conf.groupSize));
        std::erase_if(p.pools, [&](const Pool& pool) {
            return pool.tier == t && pool.teams.empty() && !std::binary_search(keys.begin(), keys.end(), pool.key) &&
                   !builtPool(p, t, pool.key);
        });
    }
    if (pyrStructEditable(p)) sortPools(p);
    refreshPools(p, world);
}

void pyrRelink(Pyramid& p, int tier, bool relegationChanged) {
    if (p.tiers.empty()) return;
    closeEnds(p);
    if (fixedFrench(p.key) || !p.validTier(tier)) return;
    if (relegationChanged && p.validTier(tier + 1)) {
        TierConf& lower = p.tiers[tier + 1];
        lower.promoted = promotedUnder(p.tiers[tier].relegated, lower);
    }
    if (!relegationChanged && tier > 0) {
        const TierConf& conf = p.tiers[tier];
        p.tiers[tier - 1].relegated = relegatedAbove(conf.promoted, conf);
    }
}

bool pyrPlaceClub(Pyramid& p, int team, int tier, const World& world) {
    if (!p.validTier(tier)) return false;
    const int key = p.tiers[tier].scope == SCOPE_NATIONAL ? 0 : pyrKeyOf(p, tier, team, world);
    if (!poolOr(p, tier, key)) return false;
    for (Pool& pool : p.pools) std::erase(pool.teams, team);
    poolOr(p, tier, key)->teams.push_back(team);
    return true;
}

void pyrMoveClub(Pyramid& p, int team, int tier, World& world) {
    if (pyrPlaceClub(p, team, tier, world)) refreshPools(p, world);
}

void pyrAddTier(Pyramid& p, int above, const std::string& name, World& world) {
    const int n = (int)p.tiers.size();
    const int i = std::clamp(above + 1, 0, n);
    TierConf conf;
    conf.name = name;
    conf.scope = SCOPE_NATIONAL;
    conf.defaultGroups = 1;
    conf.groupSize = NEW_TIER_GROUP_SIZE;
    conf.tieBreak = n > 0 ? p.tiers.back().tieBreak : 0;
    p.tiers.insert(p.tiers.begin() + i, conf);
    for (Pool& pool : p.pools)
        if (pool.tier >= i) ++pool.tier;
    cupsFollowInsertedTier(p.key, i, n);
    p.pools.push_back(newPool(i, 0, NEW_TIER_GROUP_SIZE));
    sortPools(p);

    if (!fixedFrench(p.key)) {
        TierConf& added = p.tiers[i];
        if (i > 0) {
            TierConf& up = p.tiers[i - 1];
            if (up.relegated == 0) up.relegated = LINKED_COUNT;
            added.promoted = promotedUnder(up.relegated, added);
        }
        if (i + 1 < (int)p.tiers.size()) {
            TierConf& down = p.tiers[i + 1];
            if (down.promoted == 0) down.promoted = LINKED_COUNT;
            added.relegated = relegatedAbove(down.promoted, down);
        }
    }
    closeEnds(p);
    refreshPools(p, world);
}

bool pyrDeleteTier(Pyramid& p, int tier, World& world) {
    const int n = (int)p.tiers.size();
    if (tier < 0 || tier >= n || n <= 1) return false;
    const std::vector<int32_t> clubs = takeClubs(p, tier);
    p.tiers.erase(p.tiers.begin() + tier);
    for (Pool& pool : p.pools)
        if (pool.tier > tier) --pool.tier;
    cupsFollowDeletedTier(p.key, tier, n);

    const int target = tier < (int)p.tiers.size() ? tier : tier - 1;
    for (int32_t club : clubs) placeByArea(p, target, club, world);

    if (!fixedFrench(p.key) && tier > 0 && p.validTier(tier)) {
        TierConf& lower = p.tiers[tier];
        lower.promoted = promotedUnder(p.tiers[tier - 1].relegated, lower);
    }
    closeEnds(p);
    refreshPools(p, world);
    return true;
}

bool pyrRestore(Pyramid& p, World& world) {
    auto it = g_origPyr.find(p.key);
    if (it == g_origPyr.end()) return false;
    p = it->second;
    g_editedPyr.erase(p.key);
    refreshPools(p, world);
    return true;
}
