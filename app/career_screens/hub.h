// The career hub (screen 6): what the shell and the openers share with it.
// The hub itself comes with the career screens.
#pragma once

// Bumped at every return to the hub (and after a save or a load); the hub
// refreshes its cached short league labels when it changes.
extern int g_lvlStampCounter;
