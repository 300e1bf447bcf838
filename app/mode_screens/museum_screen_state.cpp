// The museum's state (see museum_screen.h).
#include "app/mode_screens/museum_screen.h"
#include "app/screens.h"

// Keeps the museum's view between frames, starting with no club and newest entries first.
int g_muClub = -1;
int g_muBack = SCR_CLUB_MENU;
int g_muPage = 0;
int g_muYear = 0;
int g_muCategory = 0;
int g_muComp = 0;
int g_muDetail = -1;
ListW g_muList;
ListW g_muText;
bool g_muReverse = true;
