// Compiled, never linked, by the FreeAgents.* compile checks (CMakeLists.txt):
// the largest refill of the free agents' pool that leaves it within the squad
// a save holds, and PAST more players.
#include "career/career.h"

void refillFreeAgents(Career& career) { career.refreshFreeAgents(MAX_TEAM_SQUAD - FREE_AGENTS_KEPT + PAST); }
