// The career hub's shared state (see hub.h).
#include "app/career_screens/hub.h"

int g_lvlStampCounter = 0;
