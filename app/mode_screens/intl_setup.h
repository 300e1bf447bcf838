// The international tournament set-up (screen 5): the tournament being set
// up, which the picker's validation starts. The screen itself comes with the
// career-mode screens.
#pragma once

#include <vector>

extern int g_intlType;               // tournament type, index into INTL_NAMES
extern bool g_intlQual;              // with its qualification phase
extern std::vector<int> g_intlHosts; // the chosen host nation, empty for the default hosts
extern int g_intlFormat;             // the big-format option of the final tournament
