// The league season awards of a club career: six distinctions of the user's
// league (best player, top scorer, top assister, best goalkeeper, best young
// player, coach of the season), one edition a season, built by
// Career::prepareSeasonAwards once the season has finished.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "career/save/ballon.h"

// One edition (660 bytes, saved raw).
struct SeasonAwards {
    int32_t year = 0;                // first calendar year of the season that ended
    char league[96] = {};            // full name of the user's league, zero-ended
    uint8_t shown = 0;               // 1 once the ceremony has shown it
    uint8_t awarded[6] = {};         // 1 when the distinction has a winner
    uint8_t reserved = 0;
    BallonNominee winners[6];        // best player, top scorer, top assister, best goalkeeper,
                                     // best young player, coach of the season
};
static_assert(sizeof(SeasonAwards) == 660 && std::is_trivially_copyable_v<SeasonAwards>, "SeasonAwards is saved raw");
static_assert(offsetof(SeasonAwards, shown) == 100 && offsetof(SeasonAwards, winners) == 108, "SeasonAwards layout");
