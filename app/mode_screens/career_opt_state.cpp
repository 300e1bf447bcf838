// The career options screen's state (see career_opt.h).
#include "app/mode_screens/career_opt.h"

int g_newTeam = -1;
int g_newBack = 0;
ListW g_coptLW;
