// Building the default pyramids of the world.
//
// buildBasePyramids makes, in this order: the French senior pyramid and the
// five overseas pyramids (world/france_pyramid.h), then the youth, foreign and
// women's pyramids (career/modes/women.h). Placeholders in pyramid_build.cpp
// until those are built:
//   buildYouthPyr         the U19, U17 and U15 pyramids, types 1..3 (adds nothing yet)
//   buildForeign          the foreign pyramids (adds nothing yet)
#pragma once

struct World;

// Every default league system into g_basePyramids, with its generated sides;
// rebuilds g_usedNames from the world's teams first.
void buildBasePyramids(World& world);
