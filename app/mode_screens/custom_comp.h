// The custom competition set-up (screen 20): the preset and the teams chosen.
// The screen comes with the career-mode screens.
//
// Placeholder until the career-mode screens are built:
//   customApplyPreset   changes nothing
#pragma once

#include <vector>

#include "career/custom.h"

extern CustomCompDef g_cdef;           // the definition being set up; its defaults at program start
extern int g_cdefPreset;               // preset the definition was filled from
extern std::vector<int> g_customSel;   // team indices chosen, in order
// Fills the custom competition's definition from preset `preset`.
void customApplyPreset(int preset);
