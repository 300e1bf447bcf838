// Placeholders of the main menu's links to other modes (see menu_links.h).
#include "app/matchday/menu_links.h"

#include "world/world.h"

ListW g_lmLW;
ListW g_customLW;
int g_optMode = 2;

std::vector<int> continentTeams() { return {}; }
