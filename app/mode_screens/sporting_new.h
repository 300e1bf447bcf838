// The new sporting-director form (screen 78): the director being created and
// the form's typing and list state. openSportingNew prepares it; the form
// itself comes with the career-mode screens.
#pragma once

#include <string>

#include "app/widgets.h"
#include "club/extensions/sporting.h"

extern SportingProfile g_sdNew;  // the new director
extern std::string g_sdFirst;    // first name as typed
extern std::string g_sdLast;     // last name as typed
extern int g_sdTyping;           // field being typed into, -1 none
extern ListW g_sdNewRows;        // the form's rows
extern bool g_sdPicking;         // the club pick is open
