// Building the default pyramids of the world.
//
// buildBasePyramids makes, in this order: the French senior pyramid and the
// five overseas pyramids (world/france_pyramid.h), the U19, U17 and U15
// pyramids (world/youth_pyramids.h), the foreign pyramids, and last the women's
// pyramids (career/modes/women.h).
#pragma once

struct World;

// Every default league system into g_basePyramids, with its generated sides;
// rebuilds g_usedNames from the world's teams first.
void buildBasePyramids(World& world);
// The foreign pyramids: hand-made ones, then one per nation of the foreign
// leagues, with consistent promotion and relegation.
void buildForeign(World& world);
