// The list states and play style the main menu hands to other modes (see menu_links.h).
#include "app/matchday/menu_links.h"

ListW g_lmLW;
ListW g_customLW;
int g_optMode = 2;
