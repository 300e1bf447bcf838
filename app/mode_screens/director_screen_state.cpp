// The director screen's state (see director_screen.h).
#include "app/mode_screens/director_screen.h"

int g_dsPage = 0;
int g_dsDetail = -1;
ListW g_dsList;
ListW g_dsText;
