// The squad and line-up screen (screen 10): the squad list of a team the user
// runs with ratings, condition, morale and contracts; the formation, the
// mentality, the starting eleven (automatic or by hand, with a two-click
// swap), the captain and vice-captain, a semi-professional club's contract
// kinds, and the moves between the club's own teams. The sporting-director
// career shows its own hub's squad page instead.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "world/player.h"

extern int g_squadTeamIdx;   // entry of squadTeams() shown
extern ListW g_squadLW;      // the player list
extern int g_squadPick;      // id of the starter picked for replacement, below 1 none

// The teams the screen pages through: in a club career the user's club then
// its related teams in world order; otherwise the season's controlled teams.
std::vector<int> squadTeams();

// The shirt number a player wearing `number` gets in `squad`: his own when it
// is at most 99 and free, else the lowest free from 1 to 98, else 99.
int freeShirtNumber(const std::vector<Player>& squad, int number);

// The contract column of a player of team `team`: his contract's kind
// ("Pro", "Semi", "Ama") with the yearly wage of a paid one; empty for a
// national side, whose players hold no contract with it.
std::string squadContractText(int team, const Player& p);

void screenSquad();
