// The room of a season's competition list.
#pragma once

#include <cstddef>

// A season's competition list reserves room for this many competitions before
// any is built, so that registering one (while the season is built, or later:
// friendlies, play-offs) never moves the list while the room lasts. A
// reference into the list is still not kept across a registration: the
// competition is looked up again by its index.
constexpr size_t SEASON_COMPETITION_ROOM = 8000;

// The room of a loaded season's list of `count` competitions: as a built
// season's, or the count and a hundred more when it holds nearly as many.
constexpr size_t loadedCompetitionRoom(size_t count) {
    return count + 100 > SEASON_COMPETITION_ROOM ? count + 100 : SEASON_COMPETITION_ROOM;
}
