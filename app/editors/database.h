// The player and president database (screen 55): what is being edited and the
// search filter. The screen itself comes with the editors.
#pragma once

#include <string>

extern int g_dbTeam;           // team whose squad is shown, -1 the search list
extern int g_dbPres;           // president being edited, -1 none
extern int g_dbStaffEdit;      // staff member being edited, -1 none
extern int g_dbTyping;         // field being typed into, 0 none
extern std::string g_dbFilter; // the search text
