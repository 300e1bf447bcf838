// The room of the world's team list while a career runs.
#pragma once

#include <cstddef>

#include "world/world.h"

// Room of a career's team list past its teams, for the sides a career adds
// (reserves, youth sides, youth cup entrants): the list lasts the whole
// career, so it keeps no more room than that. The build's list has the whole
// reservation (ID_TEAMS), so that the build never moves it.
constexpr size_t LATER_TEAMS = 512;
// Appends a team to the list and gives its index; a full list grows by
// LATER_TEAMS places rather than doubling. The list may move.
int appendTeam(World& world, Team&& team);
// The list takes the room of its teams and LATER_TEAMS, moved once when it
// has more.
void fitTeamList(World& world);
