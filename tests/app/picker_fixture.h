// The picker's state as at start-up, for its tests.
#pragma once

#include "app/matchday/picker.h"
#include "app/mode_screens/custom_comp.h"

inline void resetPickerState() {
    g_pickMode = 0;
    g_stack.clear();
    g_intlCandidates.clear();
    g_intlSel.clear();
    g_inviteSel.clear();
    g_customSel.clear();
    g_euroModePick = g_leagueModePick = g_coachModePick = g_contPick = false;
    g_legendEd = -1;
    g_coachCatPick = 0;
    g_lifePick = false;
}
