// The league season awards ceremony (screen 73): what openSeasonAwards
// prepares for it. The ceremony itself comes with the career screens.
#pragma once

extern bool g_awardReplay;    // a past edition shown again
extern int g_awardEdition;    // edition shown, -1 none
extern int g_awardPage;       // page shown, 0 the first
extern float g_awardTime;     // seconds since the page opened
