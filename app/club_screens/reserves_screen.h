// The reserves screen (screen 34): the second sides of the user's club (its
// reserve teams and its U19, U17 and U15 sides), founding new ones, taking a
// side's matches over or handing them back to the staff, its club card, and
// moving one of its players up into the first team.
#pragma once

#include <vector>

#include "app/widgets.h"

struct Player;
struct Team;

extern int g_resPromote;   // -1: the list of sides; else the side whose players are shown
extern ListW g_resLW;      // the list of sides
extern ListW g_resPlLW;    // a side's players, reset each time they are opened
extern const char* const YN[4];   // youth category labels by category: "", "U19", "U17", "U15"

// The sides of `club`: every team whose parent is the club, in index order.
std::vector<int> clubSides(int club);

// A side's squad indices by overall rating, highest first (ties in squad order).
std::vector<int> rowsByRating(const Team& side);

// The shirt number a player wearing `number` takes in `first`: his own when it
// is below 100 and nobody there wears it, else the lowest free one from 1 to
// 98, else 99.
int freeShirtNumber(const Team& first, int number);

// Moves squad slot `index` of `side` to the end of `first`'s squad with the
// shirt number freeShirtNumber gives; the side's saved eleven is emptied.
// Returns the player as he now stands in the first team (valid until that
// squad changes again).
Player& moveToFirstTeam(int side, int index, int first);

// A reserves screen promotion: refused with its toast when the first team has
// 32 players; else an amateur licence joining a professional first team
// becomes a semi-professional contract, a side left below 14 players gets a
// youth player of the same general position, and the news line and the toast
// are written. False when refused.
bool promoteFromSide(int side, int index);

void screenReserves();
