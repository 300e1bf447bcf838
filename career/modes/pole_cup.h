// The youth-centre cup: the country's regional youth centres as teams of U15
// prospects, their cup at the end of every season, the ranking the user's
// club scouts from, and the prospects it reserves for its U15 sides.
//
// The centres are teams of category CAT_YOUTH_CENTRE made at the first
// season start of a club career at a French men's club, kept in
// Career::poleTeams; the season's cup is Career::poleCupComp, the
// reservations Career::poleRecruits. The Career members are declared in
// career/career.h (startPoleCup, polesEnabled, poleRanking, recruitPole,
// finishPoleSeason).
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

// One youth centre: its name and the code of its department (a DEPTS code).
struct PoleDef {
    const char* name;
    const char* department;
};
constexpr int NUM_POLES = 16;
extern const PoleDef POLES[NUM_POLES];

constexpr int POLE_SQUAD = 22;          // a centre's squad is topped up to this size
constexpr int U15_SQUAD_LIMIT = 30;     // a U15 side takes no one past this size, reservations counted

// Tops a centre's squad up to 22 generated prospects, goalkeepers, defenders,
// midfielders and forwards by squad size; `initial` empties it first and makes
// every second prospect 14, else all are 13. Each keeps the smallest shirt
// number free in the centre. The squad is then marked generated.
void fillPole(int team, bool initial);
