// The career hub (screen 6): what the shell and the openers share with it.
// The hub itself comes with the career screens.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Bumped at every return to the hub (and after a save or a load); the hub
// refreshes its cached short league labels when it changes.
extern int g_lvlStampCounter;
// The hub advances to the user's next match on its next frame.
extern bool g_needAdvance;
// The user's fixture the hub is waiting on (competition, match); (-1, -1) none.
extern std::pair<int, int> g_pending;
// A line the hub shows once ("Partie chargée"); French source text.
extern std::string g_hubNotice;
// Draws still to be shown by the draw ceremony: (competition index, stage index).
extern std::vector<std::pair<int, int>> g_drawQueue;
// Competition index -> number of its stages already examined for draws.
extern std::map<int, int> g_drawSeen;
// The career year g_drawSeen belongs to; -1 before any.
extern int g_drawSeenYear;
