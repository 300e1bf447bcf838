// How many times the world has been built in this run. Screens that keep
// something taken from the team list between frames (team indices, counts)
// compare it with the value they kept: a rebuild (a created club deleted, a
// career loaded) may leave the same number of teams holding other clubs.
#pragma once

extern int g_worldBuilds;   // World::build calls so far
