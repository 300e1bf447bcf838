// The main menu's state (see main_menu.h).
#include "app/matchday/main_menu.h"

int g_titleVar = -1;
float g_titleT = 0;
