// The picker's state as at start-up, for its tests.
#pragma once

#include <functional>
#include <vector>

#include "app/matchday/picker.h"
#include "app/matchday/picker_levels.h"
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

// The first row of the picker's shown level that `match` accepts; -1 none.
inline int pickerRow(const std::function<bool(const Item&)>& match) {
    const std::vector<Item> items = buildItems(g_stack.back());
    for (int i = 0; i < (int)items.size(); ++i)
        if (match(items[i])) return i;
    return -1;
}
