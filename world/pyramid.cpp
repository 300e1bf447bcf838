/*
 * Works out where a club or pool sits in a pyramid: its geographic key, group count, target size
 * and display label. Explicit groupSizes win over the by-size rule, which wins over the stored
 * groupCount; poolTarget and poolLabel rely on poolGroupCount for that order. keyFor looks clubs
 * up in g_world, so the teams must be in place before it is called.
 */
#include "world/pyramid.h"

#include <algorithm>
#include <cmath>

#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/text.h"
#include "world/world.h"

std::vector<Pyramid> g_basePyramids;

namespace {

constexpr int NUM_ZONES = 12;
constexpr int LETTERS = 26;   // groups A..Z; further groups are numbered

// Null when the pool's tier is outside the divisions, so callers test the result before reading
// it.
const TierConf* tierOf(const Pyramid& pyramid, const Pool& pool) {
    return pyramid.validTier(pool.tier) ? &pyramid.tiers[pool.tier] : nullptr;
}

// Group count when the pool's groups follow its team count.
bool groupsFollowSize(const Pyramid& pyramid, const Pool& pool) {
    const TierConf* tier = tierOf(pyramid, pool);
    // openBottom comes first, so it still applies to a pool whose tier is invalid.
    return pool.openBottom || (tier && tier->groupsBySize);
}

// With a groupSize of 12, 30 teams give 2.5, rounded to 3 groups; 5 teams give 0.42, rounded to 0
// and raised to 1.
int countBySize(const Pool& pool) {
    // Sizes below 2 count as 1, which also keeps the division away from zero.
    int size = pool.groupSize < 2 ? 1 : pool.groupSize;
    long groups = std::lround((double)pool.teams.size() / size);
    return (int)std::max(1L, groups);
}

std::string groupSuffix(int group) {
    if (group < LETTERS) return std::string(1, (char)('A' + group));
    // Group 25 is "Z", group 26 becomes "27".
    return fmt("%d", group + 1);
}

}  // namespace

int Pyramid::poolIndex(int tier, int key) const {
    for (int i = 0; i < (int)pools.size(); ++i)
        if (pools[i].tier == tier && pools[i].key == key) return i;
    return -1;
}

int Pyramid::keyFor(int tier, int team) const {
    if (!validTier(tier) || !g_world.validTeam(team)) return -1;
    const Team& t = g_world.teams[team];
    switch (tiers[tier].scope) {
        case SCOPE_ZONE: return zoneOfRegion(t.region);
        case SCOPE_REGIONAL: return t.region;
        case SCOPE_DISTRICT: return t.district;
        default: return 0;
    }
}

int zoneOfRegion(int region) { return region == 12 ? 11 : region; }

int numZones() { return NUM_ZONES; }

const std::string& zoneName(int zone) {
    // Built on the first call and kept, so the returned references stay valid. The last zone
    // covers two regions and gets its own name instead of a REGIONS row.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int z = 0; z < NUM_ZONES - 1; ++z) v.push_back(sanitize(REGIONS[z].name));
        v.push_back(sanitize("Méditerranée - Corse"));
        return v;
    }();
    static const std::string none;
    return zone >= 0 && zone < NUM_ZONES ? names[zone] : none;
}

int poolGroupCount(const Pyramid& pyramid, const Pool& pool) {
    if (!pool.groupSizes.empty()) return (int)pool.groupSizes.size();
    if (groupsFollowSize(pyramid, pool)) return countBySize(pool);
    return std::max(1, pool.groupCount);
}

int poolTarget(const Pyramid& pyramid, const Pool& pool) {
    if (!pool.groupSizes.empty()) {
        int sum = 0;
        for (int size : pool.groupSizes) sum += size;
        return sum;
    }
    // By size, 30 teams at 12 make 3 groups and a target of 36, so the target can differ from the
    // current team count.
    return poolGroupCount(pyramid, pool) * pool.groupSize;
}

std::string poolLabel(const Pyramid& pyramid, const Pool& pool, int group) {
    const TierConf* tier = tierOf(pyramid, pool);
    if (!tier) return std::string();
    // Formed groups say how many there are; before forming, the planned count.
    int groups = pool.groups.empty() ? poolGroupCount(pyramid, pool) : (int)pool.groups.size();
    // A negative group asks for the label of the whole pool.
    bool showGroup = groups > 1 && group >= 0;

    std::string label = tier->name;
    // A regional pyramid's own name stands in for the area, so the geographic lookup is skipped.
    if (pyramid.region >= 0) {
        label += " " + pyramid.name;
        if (showGroup) label += " - Poule " + groupSuffix(group);
        return label;
    }
    // The youth and women's pyramids of a country share its geography.
    std::string geoKey = pyramid.key;
    if (geoKey == "U19" || geoKey == "U17" || geoKey == "U15") geoKey = "FRA";
    else if (geoKey.rfind("F:", 0) == 0) geoKey = geoKey.substr(2);
    std::string area;
    switch (tier->scope) {
        case SCOPE_DISTRICT: area = geoDistrictName(geoKey, pool.key); break;
        case SCOPE_REGIONAL: area = geoRegionName(geoKey, pool.key); break;
        case SCOPE_ZONE: area = zoneName(pool.key); break;
        default: break;
    }
    if (!area.empty()) label += " - " + area;
    // This range test depends on the zone, regional and district scopes staying consecutive in
    // TierScope.
    bool areaScope = tier->scope >= SCOPE_ZONE && tier->scope <= SCOPE_DISTRICT;
    if (showGroup) label += (areaScope ? " - Poule " : " - Groupe ") + groupSuffix(group);
    return label;
}
