// The French under-19 cups of the season start: the regional rounds of the
// national U19 cup, and the U19 regional and district cups.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/geography.h"

// The national U19 cup; its regional rounds carry the region's name.
inline constexpr const char* U19_CUP_NAME = "Coupe Tolmière";
inline constexpr const char* U19_CUP_SHORT = "Tolmière";

// Qualifiers the regional rounds deliver to the national phase, which the
// clubs of the national U19 league join: 128 places in all, at least 16.
int u19CupTarget(int nationalTeams);
// Each metropolitan region's share of the target by its number of teams,
// never above half of them; a region of 2 or more teams sends at least one,
// a region of fewer none. The fractions left over go one place each to the
// regions with the largest (the larger region index first among equals),
// while the total is below the target. The total may stay below it.
std::array<int, NUM_METRO_REGIONS> u19RegionalQuotas(const std::array<int, NUM_METRO_REGIONS>& teams,
                                                     int target);
// Clubs left after each regional round from `teams` down to `quota`: each
// round halves the field (rounded up) but never below the quota.
std::vector<int32_t> u19RoundSurvivors(int teams, int quota);
