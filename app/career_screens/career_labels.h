// The labels the career screens share: how a team's division is named.
//
// Placeholder until the career screens are built:
//   divisionOf   "Sélection nationale" for a national team, the level name
//                (Career::teamLevelName) while a career runs, else empty; the
//                other forms come with the career screens
//   shortLevel   empty: no team has a short level label yet
//   nameLvl      the team's name alone (shortLevel is empty)
#pragma once

#include <string>

// The division text of a team (club cards and editors); empty for an index
// that names no team.
std::string divisionOf(int team);
// A short text of the team's league level; empty when it has none.
std::string shortLevel(int team);
// The team's name followed by " (" + shortLevel + ")" when that is not empty;
// empty for an index that names no team.
std::string nameLvl(int team);
