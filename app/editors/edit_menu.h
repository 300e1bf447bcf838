// The editor menu (screen 18): its list state. The menu itself comes with the editors.
#pragma once

#include "app/widgets.h"

extern ListW g_edMenuLW;  // the menu's list
