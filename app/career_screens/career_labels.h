// The labels the career screens share: how a team's division is named.
//
// Placeholder until the career screens are built:
//   divisionOf   "Sélection nationale" for a national team, the level name
//                (Career::teamLevelName) while a career runs, else empty; the
//                other forms come with the career screens
#pragma once

#include <string>

// The division text of a team (club cards and editors); empty for an index
// that names no team.
std::string divisionOf(int team);
