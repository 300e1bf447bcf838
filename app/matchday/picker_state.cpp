// The picker's state (see picker.h).
#include "app/matchday/picker.h"

// Defines the globals the picker's code shares. They start with an empty path, empty selections
// and every flag off.
std::vector<Node> g_stack;
PickMode g_pickMode = 0;

std::vector<int> g_intlCandidates;
std::vector<int> g_intlSel;
std::vector<int> g_inviteSel;

bool g_euroModePick = false, g_leagueModePick = false, g_coachModePick = false, g_contPick = false;
int g_legendEd = -1;
int g_coachCatPick = 0;
bool g_lifePick = false;
