// The hub of the sporting-director career (screen 79): its page and the
// states of its three lists. They keep their values while the player visits
// other screens; every way into the hub sets them again.
#pragma once

#include "app/widgets.h"

extern int g_sdPage;     // the current page, 0..20
extern ListW g_sdNav;    // the page column
extern ListW g_sdRows;   // the row list of the current page
extern ListW g_sdText;   // the text panel of the current page

// Opens the hub on its first page with its lists at the top.
void openSportingHub();
