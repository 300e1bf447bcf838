// The player card (screen 52): the player shown and where the card returns.
// openPlayer prepares it; the card itself comes with the club screens.
#pragma once

#include "app/widgets.h"

extern int g_plTeam;          // team holding the player
extern int g_plIdx;           // squad index of the player
extern bool g_psychArchive;   // the personality page shows its archive
extern int g_plBack;          // screen the card returns to
extern ListW g_plLW;          // the card's list
