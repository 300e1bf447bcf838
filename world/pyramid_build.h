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
// One division per foreign league of at least four clubs (their clubs in
// world.extLeagueClubs, by row), level after level; a level-2 row whose nation
// has no pyramid yet is skipped.
struct ExtLeagueDef;
void buildExtPyramids(World& world, const ExtLeagueDef* leagues, int count);
