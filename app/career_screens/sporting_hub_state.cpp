// The sporting-director hub's state. The hub itself comes with the
// career-mode screens; the shell already sends club screens to it.
#include "app/career_screens/sporting_hub.h"

int g_sdPage = 0;
ListW g_sdNav;
ListW g_sdRows;
ListW g_sdText;
