// The custom competition set-up's state; customApplyPreset is a placeholder
// (see custom_comp.h).
#include "app/mode_screens/custom_comp.h"

CustomCompDef g_cdef;
int g_cdefPreset = 0;
std::vector<int> g_customSel;

void customApplyPreset(int) {}
