// The national-team call-ups (screen 57): the candidate pool and the two lists.
// openCallup prepares them; the screen itself comes with the career-mode screens.
#pragma once

#include <vector>

#include "app/widgets.h"
#include "career/modes/coach.h"

extern std::vector<PoolPlayer> g_poolCache;  // the candidates, best first
extern ListW g_callPoolLW;   // the candidates' list
extern ListW g_callSelLW;    // the called players' list
extern int g_callCol;        // list with the focus: 0 the candidates
