// The people of the broadcasts (studio presenters, show hosts, guests) and
// the team facts the broadcast screens quote.
//
// A named broadcaster always looks the same: its look is tvLook of the name
// and its bust is seeded with hashStr (FNV-1a) of the name.
#pragma once

#include <cstdint>
#include <string>

#include "app/matchday/broadcast.h"   // TvPerson, TV_CONSULTANTS, NUM_TV_HOSTS
#include "app/media/team_form.h"      // formOf

// The studio presenters and the hosts of the media shows; rows 2, 5, 7 and 9
// are the men.
extern const TvPerson TV_HOSTS[NUM_TV_HOSTS];

// Jacket colours of the looks derived from a name.
constexpr int NUM_SUITS = 5;
constexpr uint32_t SUITS[NUM_SUITS] = {0x2A2F44, 0x3A2A24, 0x22252E, 0x2E3A2A, 0x3A3A3A};

// How the broadcaster of that name looks: a guest consultant's own row when the
// name is exactly one of theirs (woman then ignored), otherwise a look derived
// from the name's hash, with an empty name and the given woman flag.
TvPerson tvLook(const std::string& name, int woman);

// The team's player to watch: the best-rated outfield player who is neither
// injured nor suspended (the first in squad order on equal ratings); "" when
// none qualifies or the index names no team. Generates the squad if needed.
std::string starOf(int team);
