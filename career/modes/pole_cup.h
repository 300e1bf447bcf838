// The youth-centre cup: the regional youth centres' U15 tournament, its
// scouting and the prospects the user's club reserves.
//
// Placeholders (the youth-centre cup fills them in; until then no cup is
// played):
//   Career::startPoleCup   creates nothing (declared in career/career.h)
//   Career::finishPoleSeason  adds no notice: no prospect is reserved
// Career::polesEnabled is complete: it says where the cup would run.
#pragma once

#include <cstdint>
#include <type_traits>

// One reserved youth-centre prospect (12 bytes, saved raw).
struct PoleRecruit {
    int32_t playerId = 0;
    int32_t team = -1;         // the U15 side that will take him
    int32_t year = 0;          // the season he joins
};
static_assert(sizeof(PoleRecruit) == 12 && std::is_trivially_copyable_v<PoleRecruit>, "PoleRecruit is saved raw");
