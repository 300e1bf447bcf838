// The room of a season's competition list.
#pragma once

#include <cstddef>

// Room of a built season's competition list for those registered once it is
// built (friendlies, play-offs): they never move the list. The list lasts
// the whole season, so it keeps no more room than that.
constexpr size_t LATER_COMPETITIONS = 512;
