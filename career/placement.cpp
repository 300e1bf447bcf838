#include <algorithm>

#include "career/career.h"
#include "world/groups.h"
#include "world/world.h"

// Reserve and youth sides live where their club lives: each unknown part of a
// side's place is taken from its parent club.
static void inheritPlace(int team) {
    Team& side = g_world.teams[team];
    if (!g_world.validTeam(side.parent)) return;
    const Team& parent = g_world.teams[side.parent];
    if (side.region < 0) side.region = parent.region;
    if (side.district < 0) side.district = parent.district;
    if (side.department < 0) side.department = parent.department;
}

int placePoolFor(Pyramid& pyramid, int team, int tier) {
    if (!pyramid.validTier(tier) || !g_world.validTeam(team)) return -1;
    inheritPlace(team);
    const int key = pyramid.tiers[tier].scope == SCOPE_NATIONAL ? 0 : pyramid.keyFor(tier, team);
    for (int q = 0; q < (int)pyramid.pools.size(); ++q)
        if (pyramid.pools[q].tier == tier && pyramid.pools[q].key == key) return q;
    return -1;
}

void placeInBottomPool(Pyramid& pyramid, int team) {
    if (!g_world.validTeam(team)) return;
    // The entry tier is the deepest for the side's place, so the place it
    // takes from its club counts already.
    inheritPlace(team);
    const int cached = g_world.teams[team].baseTier;
    const int entry = pyramid.validTier(cached) ? cached : lowestLocalTier(pyramid, team);
    int q = placePoolFor(pyramid, team, entry);
    // No pool at the entry tier: the deepest tier upwards that covers the club.
    for (int tier = (int)pyramid.tiers.size() - 1; q < 0 && tier >= 0; --tier) q = placePoolFor(pyramid, team, tier);
    if (q < 0) return;

    Pool& pool = pyramid.pools[q];
    if (std::find(pool.teams.begin(), pool.teams.end(), team) == pool.teams.end()) pool.teams.push_back(team);
    if (pool.groups.empty()) pool.groups.emplace_back();
    auto smallest = std::min_element(pool.groups.begin(), pool.groups.end(),
                                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    if (std::find(smallest->begin(), smallest->end(), team) == smallest->end()) smallest->push_back(team);
    g_world.teams[team].baseTier = pool.tier;
}

bool startDivisionAllowed(const Pyramid& pyramid, const Team& club, int tier) {
    if (!pyramid.validTier(tier)) return false;
    int key = -1;
    switch (pyramid.tiers[tier].scope) {
        case SCOPE_REGIONAL: key = club.region; break;
        case SCOPE_DISTRICT: key = club.district; break;
        default: return false;
    }
    return key >= 0 && pyramid.poolIndex(tier, key) >= 0;
}

int startingTier(const Pyramid& pyramid, int team) {
    if (!g_world.validTeam(team)) return -1;
    inheritPlace(team);
    const Team& club = g_world.teams[team];
    return startDivisionAllowed(pyramid, club, club.baseTier) ? club.baseTier : lowestLocalTier(pyramid, team);
}

void Career::addClubToPyramid(int team) {
    // A club career whose season is built keeps its leagues as they are: the
    // club joins a pyramid at the season change.
    if (mode == MODE_CLUB && !season.competitions.empty()) {
        pendingClubs.push_back(team);
        return;
    }
    if (!g_world.validTeam(team)) return;
    const int nation = g_world.teams[team].nation;
    if (nation < 0 || nation >= NUM_NATIONS) return;
    const int p = seniorPyramid(NATIONS[nation].code);
    if (p < 0) return;
    placeInBottomPool(pyramids[p], team);
    formGroups(pyramids[p]);
}
