// Placeholder of the locker room (see app/matchday/locker.h).
#include "app/matchday/locker.h"

#include "app/shell.h"

void openLocker(int) {
    g_screen = SCR_MATCH;
}
