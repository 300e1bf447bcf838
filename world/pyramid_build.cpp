#include "world/pyramid_build.h"

#include "career/modes/women.h"
#include "platform/progress.h"
#include "world/france_pyramid.h"
#include "world/french_clubs.h"
#include "world/pyramid.h"
#include "world/world.h"
#include "world/youth_pyramids.h"

void buildBasePyramids(World& world) {
    g_basePyramids.clear();
    g_usedNames.clear();
    for (const Team& team : world.teams) g_usedNames.insert(team.name);
    // Points of the progress screen between the pyramids of a build on a task's thread.
    progressPoint();
    buildFrance(world);
    progressPoint();
    for (int type = YOUTH_PYRAMID_U19; type <= YOUTH_PYRAMID_U15; ++type) {
        buildYouthPyr(world, type);
        progressPoint();
    }
    buildForeign(world);
    progressPoint();
    buildWomen(world);
    // The register of names only serves the builders above; the next build
    // seeds it again from the world's teams.
    g_usedNames.clear();
}
