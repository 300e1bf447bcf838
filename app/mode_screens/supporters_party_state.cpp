// The party screen's state (see supporters_screen.h).
#include "app/mode_screens/supporters_screen.h"
#include "app/screens.h"

int g_supParty = -1;
int g_supPartyBack = SCR_HUB;
