// What the main menu hands to the modes it starts: the list states it resets
// before opening their screens, the club career's play style, and the team
// lists of the coach and continents modes (the European-cups mode's clubs
// come from euroCandidates, career/international/euro_places.h; which
// nations may take part: nationEligible, career/international/intl.h; the
// continents' selections: continentTeams, career/modes/continents.h).
#pragma once

#include <vector>

#include "app/widgets.h"

extern ListW g_lmLW;      // the league-mode screen's list (48)
extern ListW g_customLW;  // the custom-competition screen's list (20)
extern int g_optMode;     // club career play style: 0 play only, 1 manage only, 2 play and manage
