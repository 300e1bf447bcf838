// The club card (screen 17): the team shown, its page and division text, and
// the related sides it links to. openFiche prepares it; the card itself comes
// with the club screens.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/widgets.h"

extern int g_ficheTeam;       // team shown
extern int g_ficheBack;       // screen the card returns to
extern ListW g_ficheLW;       // the card's list
extern int g_fichePage;       // page shown, 0 the first
extern std::string g_ficheDiv;  // the team's division text
// Related sides as (team, French label): the first team, then reserve and
// youth sides.
extern std::vector<std::pair<int, std::string>> g_ficheRelated;
