// The international tournament set-up's state (see intl_setup.h).
#include "app/mode_screens/intl_setup.h"

int g_intlType = 0;
bool g_intlQual = true;
std::vector<int> g_intlHosts;
int g_intlFormat = 0;
