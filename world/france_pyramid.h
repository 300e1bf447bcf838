// The French senior pyramid and the five overseas pyramids.
//
// Sixteen divisions from Ligue 1 down to Départemental 8: one national pool per
// national division, one pool per region for the three regional divisions, one
// pool per district and departmental level. The professional and national
// divisions come from the named tables; the official amateur table fills the
// regional and departmental pools of the areas it covers with their published
// groups; every other pool is filled with generated clubs and reserve sides.
#pragma once

#include <cstdint>
#include <vector>

struct World;

constexpr int FR_NUM_TIERS = 16;
constexpr int FR_FIRST_REGIONAL = 5;      // "Régional 1"
constexpr int FR_FIRST_DEPARTMENTAL = 8;  // "Départemental 1"

// Builds the French senior pyramid, then the overseas ones (Guadeloupe,
// Martinique, Guyane, La Réunion, Mayotte), appending them to g_basePyramids and
// their new clubs to the world. Expects g_usedNames to hold every team name of
// the world. Stops the program with a message when a built-in table is
// inconsistent (unknown district or department, missing parent, duplicate name).
void buildFrance(World& world);
int maxDeptLevels();                                  // 8 departmental divisions

// Groups per departmental level of district `d` (from Départemental 1 down),
// each group of 12 clubs.
std::vector<int32_t> districtLevels(int d);
