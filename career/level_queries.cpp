/*
 * Finds where a team stands and which pyramid carries a given key. Answers come from linear scans
 * of the career's pyramids in which the first match wins, and -1, or an empty level name, means
 * nothing was found. The position search reads the pools' groups, not their team lists, so a team
 * added to a pool is found only once a group holds it.
 */
#include "career/career.h"
#include "world/world.h"

// Each out pointer may be null and is written only on a match; with euroOnly set the answer is -1
// without a scan.
int Career::tierOfTeam(int team, int* pyramidOut, int* poolOut, int* groupOut) const {
    if (euroOnly) return -1;
    for (int p = 0; p < (int)pyramids.size(); ++p) {
        const Pyramid& pyramid = pyramids[p];
        for (int q = 0; q < (int)pyramid.pools.size(); ++q) {
            const Pool& pool = pyramid.pools[q];
            for (int g = 0; g < (int)pool.groups.size(); ++g) {
                for (int32_t member : pool.groups[g]) {
                    if (member != team) continue;
                    if (pyramidOut) *pyramidOut = p;
                    if (poolOut) *poolOut = q;
                    if (groupOut) *groupOut = g;
                    return pool.tier;
                }
            }
        }
    }
    return -1;
}

std::string Career::teamLevelName(int team) const {
    int p = -1, q = -1, g = -1;
    if (tierOfTeam(team, &p, &q, &g) < 0) return std::string();
    return poolLabel(pyramids[p], pyramids[p].pools[q], g);
}

static int pyramidKeyed(const std::vector<Pyramid>& pyramids, const char* key) {
    for (int p = 0; p < (int)pyramids.size(); ++p)
        if (pyramids[p].key == key) return p;
    return -1;
}

int Career::u19Pyramid() const {
    return pyramidKeyed(pyramids, "U19");
}

int Career::u17Pyramid() const {
    return pyramidKeyed(pyramids, "U17");
}

int Career::u15Pyramid() const {
    return pyramidKeyed(pyramids, "U15");
}

int Career::youthPyramid(int team) const {
    if (!g_world.validTeam(team)) return -1;
    const int category = g_world.teams[team].category;
    // Categories other than CAT_U17 and CAT_U15, the senior one included, fall to the U19 pyramid.
    return pyramidKeyed(pyramids, category == CAT_U17 ? "U17" : category == CAT_U15 ? "U15" : "U19");
}

// The region test passes over a pyramid that has the same key but a region of 0 or more.
int seniorPyramidOf(const std::vector<Pyramid>& pyramids, const char* code) {
    for (int p = 0; p < (int)pyramids.size(); ++p)
        if (pyramids[p].region < 0 && pyramids[p].key == code) return p;
    return -1;
}

int Career::seniorPyramid(const char* code) const { return seniorPyramidOf(pyramids, code); }
