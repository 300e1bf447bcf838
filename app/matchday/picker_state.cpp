// The picker's opener, a placeholder (see picker.h), and its state.
#include "app/matchday/picker.h"

#include "app/shell.h"

std::vector<int> g_intlCandidates;
std::vector<int> g_intlSel;
bool g_euroModePick = false, g_leagueModePick = false, g_coachModePick = false, g_contPick = false;

void openPick(int) { g_screen = SCR_PICK; }
