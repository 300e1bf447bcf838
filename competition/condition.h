// Players' physical condition between matches: each team recovers at a rate
// per week from the date of its last match.
#pragma once

struct Player;

float recoveryRate(int team);                                       // condition points per week
int playerCondAt(int team, const Player& player, double date);      // condition 0..100 at a season date (weeks)
int playerCond(int team, const Player& player);                     // the same at the current season date
