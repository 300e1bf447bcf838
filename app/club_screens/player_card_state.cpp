// The player card's state (see player_card.h).
#include "app/club_screens/player_card.h"

int g_plTeam = -1;
int g_plIdx = -1;
bool g_psychArchive = false;
int g_plBack = 0;
ListW g_plLW;
