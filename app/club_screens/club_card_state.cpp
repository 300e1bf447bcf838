// The club card's state (see club_card.h).
#include "app/club_screens/club_card.h"

int g_ficheTeam = -1;
int g_ficheBack = 0;
ListW g_ficheLW;
int g_fichePage = 0;
std::string g_ficheDiv;
std::vector<std::pair<int, std::string>> g_ficheRelated;
