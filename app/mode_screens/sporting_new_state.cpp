// The new sporting-director form's state (see sporting_new.h).
#include "app/mode_screens/sporting_new.h"

SportingProfile g_sdNew;
std::string g_sdFirst;
std::string g_sdLast;
int g_sdTyping = -1;
ListW g_sdNewRows;
bool g_sdPicking = false;
