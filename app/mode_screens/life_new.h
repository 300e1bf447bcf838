// The new player-life career form (screen 64): the player being created.
// openLifeNew prepares it; the form itself comes with the career-mode screens.
//
// Placeholder until the career-mode screens are built:
//   lifeStartCareer   starts nothing
#pragma once

#include "world/player.h"

extern Player g_lifeNew;      // the new player
extern int g_lifeNat;         // his nation (nation index)
extern bool g_lifeTyping;     // the name is being typed

// Starts the player-life career of the form's player at club `team`.
void lifeStartCareer(int team);
