// The new player-life career form (screen 64): the player being created.
// openLifeNew prepares it; the form itself comes with the career-mode screens.
//
// Placeholders until the career-mode screens are built:
//   lifeStartCareer      starts nothing
//   lifeCheckPromotion   moves no one
#pragma once

#include "world/player.h"

extern Player g_lifeNew;      // the new player
extern int g_lifeNat;         // his nation (nation index)
extern bool g_lifeTyping;     // the name is being typed

// Starts the player-life career of the form's player at club `team`.
void lifeStartCareer(int team);
// In the player-life mode, moves the user's player from a reserve or youth
// side up to the first team when that is due; nothing otherwise. The hub
// calls it after every advance of the calendar.
void lifeCheckPromotion();
