// The call-up screen's state (see callup.h).
#include "app/mode_screens/callup.h"

std::vector<PoolPlayer> g_poolCache;
ListW g_callPoolLW;
ListW g_callSelLW;
int g_callCol = 0;
