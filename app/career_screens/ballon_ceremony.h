// The best-player award ceremony (screen 72): what openBallon prepares for it.
// The ceremony itself comes with the career screens.
#pragma once

extern bool g_ballonReplay;   // a past edition shown again
extern int g_ballonEdition;   // edition shown, -1 none
extern int g_ballonGender;    // 0 the men's award, 1 the women's
extern float g_ballonTime;    // seconds since the ceremony opened
