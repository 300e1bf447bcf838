#include "career/career.h"

#include "world/world.h"

Career g_career;
bool g_careerActive = false;

int teamLevel(int team) {
    if (team < 0 || team >= (int)g_career.levelCache.size()) return 99;
    return g_career.levelCache[team];
}
