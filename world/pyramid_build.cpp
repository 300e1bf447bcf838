// Placeholders in this file (see pyramid_build.h): buildYouthPyr and
// buildForeign add nothing until their builders exist.
#include "world/pyramid_build.h"

#include "career/modes/women.h"
#include "world/france_pyramid.h"
#include "world/french_clubs.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

void buildYouthPyr(World&, int) {}
void buildForeign(World&) {}

}  // namespace

void buildBasePyramids(World& world) {
    g_basePyramids.clear();
    g_usedNames.clear();
    for (const Team& team : world.teams) g_usedNames.insert(team.name);
    buildFrance(world);
    for (int type = 1; type <= 3; ++type) buildYouthPyr(world, type);
    buildForeign(world);
    buildWomen(world);
}
