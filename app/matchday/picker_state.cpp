// The picker's opener, a placeholder (see picker.h).
#include "app/matchday/picker.h"

#include "app/shell.h"

void openPick(int) { g_screen = SCR_PICK; }
