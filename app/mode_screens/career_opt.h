// The career options shown before a club career starts (screen 29): the club
// chosen in the picker and where the screen returns. The screen itself comes
// with the career-mode screens.
#pragma once

#include "app/widgets.h"

extern int g_newTeam;    // the club of the new career, -1 none
extern int g_newBack;    // 1: back returns to the picker
extern ListW g_coptLW;   // the options list
