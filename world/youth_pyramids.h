// French youth pyramids (U19, U17, U15) and the youth teams of clubs.
#pragma once

struct World;

enum YouthType : int { YOUTH_PYRAMID_U19 = 1, YOUTH_PYRAMID_U17 = 2, YOUTH_PYRAMID_U15 = 3 };

// Builds the youth pyramid of a category from the French senior pyramid (the
// first of g_basePyramids) and appends it; nothing when that pyramid is absent.
void buildYouthPyr(World& world, int type);
// Creates the youth team of a category for a club; returns its team index.
int makeYouthTeam(World& world, int club, int type);
int makeU19Team(World& world, int club);
int makeU17Team(World& world, int club);
