// The state of the screens before a game starts as a fresh run has it (the
// managers file taken as read and empty), for their tests.
#pragma once

#include <algorithm>

#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/mode_screens/custom_comp.h"
#include "app/shell.h"

inline void resetManagersState() {
    g_managers.clear();
    g_managerSel = -1;
    g_managersLoaded = true;
    g_mgEdit = -1;
    g_mgTyping = false;
    g_textMode = false;
    g_mgLW = ListW{};
    g_mgReturn = -1;
    g_mgResume = nullptr;
}

inline void resetCustomCompState() {
    g_cdef = CustomCompDef();
    g_cdefPreset = 0;
    g_cdefTyping = false;
    g_textMode = false;
    g_customSel.clear();
    std::fill(g_customCtrl, g_customCtrl + NUM_CUSTOM_SLOTS, -1);
    g_customLW = ListW{};
}
