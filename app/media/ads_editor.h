// The advertising editor (screen 85): the state the editor menu resets when
// it opens it. The screen comes with the player's own adverts.
#pragma once

#include "app/widgets.h"

extern ListW g_aeLW;    // the list of the player's images
extern int g_aeSel;     // image whose menu is open, -1 none
extern int g_aeBrowse;  // what the file browser adds, -1 closed
