#include "platform/progress.h"
#include "world/groups.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Position of each metropolitan region in the national order: west to east,
// then south, so that national groups are geographically compact.
constexpr uint32_t NATIONAL_POSITION[] = {
    4,    // 0 Île-de-France
    3,    // 1 Centre-Val de Loire
    7,    // 2 Bourgogne-Franche-Comté
    2,    // 3 Normandie
    5,    // 4 Hauts-de-France
    6,    // 5 Grand Est
    1,    // 6 Pays de la Loire
    0,    // 7 Bretagne
    12,   // 8 Nouvelle-Aquitaine
    11,   // 9 Occitanie
    8,    // 10 Auvergne-Rhône-Alpes
    9,    // 11 Provence-Alpes-Côte d'Azur
    10,   // 12 Corse
};
constexpr int NUM_POSITIONED = (int)std::size(NATIONAL_POSITION);
static_assert(NUM_POSITIONED == 13);

// Overseas regions come after every metropolitan one; a club without region
// (-1, read as unsigned) lands at 19, between the two.
uint32_t nationalPosition(int region) {
    if (region >= 0 && region < NUM_POSITIONED) return NATIONAL_POSITION[region];
    return (uint32_t)region + 20u;
}

// What the ordering reads of a team; a team index outside the world reads as
// a club of nowhere.
struct Place {
    int team;
    uint32_t position;
    int department;
    uint32_t townHash;
};

Place placeOf(const World& world, int team, int scope) {
    Place p{team, nationalPosition(-1), -1, 0};
    if (!world.validTeam(team)) return p;
    const Team& t = world.teams[team];
    p.position = nationalPosition(t.region);
    p.department = t.department;
    if (scope == SCOPE_DISTRICT) p.townHash = hashStr(t.town + "g");
    return p;
}

// The pool's teams in geographic order for its division's scope; clubs equal
// under the order keep their order in `teams`.
std::vector<int> geographicOrder(const World& world, const Pool& pool, int scope) {
    std::vector<Place> places;
    places.reserve(pool.teams.size());
    for (int t : pool.teams) places.push_back(placeOf(world, t, scope));
    auto less = [scope](const Place& a, const Place& b) {
        switch (scope) {
            case SCOPE_NATIONAL:
                if (a.position != b.position) return a.position < b.position;
                if (a.department != b.department) return a.department < b.department;
                return a.team < b.team;
            case SCOPE_ZONE:
            case SCOPE_REGIONAL:
                if (a.department != b.department) return a.department < b.department;
                return a.team < b.team;
            default:  // district: the clubs of one town together, towns scrambled
                if (a.department != b.department) return a.department < b.department;
                return a.townHash < b.townHash;
        }
    };
    std::stable_sort(places.begin(), places.end(), less);
    std::vector<int> order;
    order.reserve(places.size());
    for (const Place& p : places) order.push_back(p.team);
    return order;
}

bool keepsFixedGroups(const Pyramid& pyramid, const Pool& pool) {
    std::vector<int> grouped;
    for (const std::vector<int32_t>& g : pool.groups) grouped.insert(grouped.end(), g.begin(), g.end());
    std::vector<int> teams(pool.teams.begin(), pool.teams.end());
    std::sort(grouped.begin(), grouped.end());
    std::sort(teams.begin(), teams.end());
    return grouped == teams && poolGroupCount(pyramid, pool) == (int)pool.groups.size();
}

// Explicit sizes when they add up to the team count, else contiguous slices
// whose sizes differ by at most one.
void deal(Pool& pool, const std::vector<int>& order) {
    size_t n = order.size();
    size_t groupCount = pool.groups.size();
    long sum = 0;
    for (int size : pool.groupSizes) sum += size;
    if (!pool.groupSizes.empty() && sum == (long)n) {
        size_t next = 0;
        for (size_t j = 0; j < pool.groupSizes.size() && j < groupCount; ++j)
            for (int k = 0; k < pool.groupSizes[j] && next < n; ++k) pool.groups[j].push_back(order[next++]);
        return;
    }
    for (size_t i = 0; i < n; ++i) pool.groups[i * groupCount / n].push_back(order[i]);
}

// A side's club: its first team's index, or its own when it is a first team.
int rootOf(const World& world, int team) {
    if (!world.validTeam(team)) return team;
    int parent = world.teams[team].parent;
    return parent >= 0 ? parent : team;
}

bool holdsRoot(const World& world, const std::vector<int32_t>& group, int root, int skipPosition) {
    for (int i = 0; i < (int)group.size(); ++i)
        if (i != skipPosition && group[i] != -1 && rootOf(world, group[i]) == root) return true;
    return false;
}

// Moves a side that shares its group with another side of its club into the
// first group holding no side of that club, in exchange for a member whose
// club the first group does not hold yet.
void separateSidesOfOneClub(const World& world, Pool& pool) {
    std::vector<std::vector<int32_t>>& groups = pool.groups;
    for (size_t e = 0; e < groups.size(); ++e) {
        for (size_t j = 0; j < groups[e].size(); ++j) {
            int item = groups[e][j];
            int root = rootOf(world, item);
            bool shared = false;
            for (int other : groups[e])
                if (other != item && rootOf(world, other) == root) shared = true;
            if (!shared) continue;
            for (size_t k = 0; k < groups.size(); ++k) {
                if (k == e || holdsRoot(world, groups[k], root, -1)) continue;
                bool swapped = false;
                for (int32_t& y : groups[k]) {
                    if (holdsRoot(world, groups[e], rootOf(world, y), (int)j)) continue;
                    std::swap(groups[e][j], y);
                    swapped = true;
                    break;
                }
                if (swapped) break;
            }
        }
    }
}

void formPool(const World& world, const Pyramid& pyramid, Pool& pool) {
    if (pool.fixedGroups) {
        if (keepsFixedGroups(pyramid, pool)) return;
        pool.fixedGroups = false;
    }
    int groupCount = poolGroupCount(pyramid, pool);
    int scope = pyramid.validTier(pool.tier) ? pyramid.tiers[pool.tier].scope : SCOPE_NATIONAL;
    std::vector<int> order = geographicOrder(world, pool, scope);
    pool.groups.assign(groupCount, {});
    deal(pool, order);
    if (groupCount >= 2) separateSidesOfOneClub(world, pool);
}

}  // namespace

void formGroups(Pyramid& pyramid) { formGroups(pyramid, g_world); }

void formGroups(Pyramid& pyramid, const World& world) {
    for (Pool& pool : pyramid.pools) {
        formPool(world, pyramid, pool);
        progressPoint();
    }
}
