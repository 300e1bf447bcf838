// Building the default pyramids of the world.
//
// Placeholder until the pyramids are built: buildBasePyramids adds nothing yet.
#pragma once

struct World;

// Every default league system into g_basePyramids, with its generated sides.
void buildBasePyramids(World& world);
