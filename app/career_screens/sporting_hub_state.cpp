// The sporting-director hub's state. The hub itself comes with the
// career-mode screens; the shell already sends club screens to it.
#include "app/career_screens/sporting_hub.h"

#include "app/shell.h"

int g_sdPage = 0;
ListW g_sdNav;
ListW g_sdRows;
ListW g_sdText;

void openSportingHub() {
    g_sdPage = 0;
    g_sdNav.sel = 0;
    g_sdNav.top = 0;
    g_sdRows = ListW{};
    g_sdText = ListW{};
    g_screen = SCR_SPORTING;
}
