// The best-player award ceremony's state (see ballon_ceremony.h).
#include "app/career_screens/ballon_ceremony.h"

bool g_ballonReplay = false;
int g_ballonEdition = -1;
int g_ballonGender = 0;
float g_ballonTime = 0;
