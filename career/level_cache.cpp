#include "career/career.h"
#include "world/world.h"

int pyramidLevelShift(const Pyramid& pyramid) {
    if (pyramid.region >= 0) return 5;
    return pyramid.key == "U19" || pyramid.key == "U17" || pyramid.key == "U15" ? 5 : 0;
}

int teamLevel(int team) {
    if (team < 0 || team >= (int)g_levelCache.size()) return 99;
    return g_levelCache[team];
}

void rebuildLevelCache(const Career& career) {
    g_levelCache.assign(g_world.teams.size(), 99);
    const int count = (int)g_levelCache.size();
    for (const Pyramid& pyramid : career.pyramids) {
        const int shift = pyramidLevelShift(pyramid);
        for (const Pool& pool : pyramid.pools)
            for (int32_t team : pool.teams)
                if (team >= 0 && team < count) g_levelCache[team] = (int16_t)(pool.tier + shift);
    }
    // The overseas clubs that enter the French cup play at the level of the
    // overseas pyramids whether a pool holds them or not.
    for (int32_t team : g_world.overseas)
        if (team >= 0 && team < count) g_levelCache[team] = 5;
}
