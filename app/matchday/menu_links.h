// What the main menu hands to the modes it starts: the list states it resets
// before opening their screens, the club career's play style, and the team
// lists of the European-cups, coach and continents modes.
//
// Placeholders until their subsystems are built:
//   euroCandidates   (continental competitions) every first-division club of the base pyramids' first tier
//   nationEligible   (continental competitions) true for every nation
//   continentTeams   (coach career, legends and special competitions) no team
#pragma once

#include <vector>

#include "app/widgets.h"

extern ListW g_lmLW;      // the league-mode screen's list (48)
extern ListW g_customLW;  // the custom-competition screen's list (20)
extern int g_optMode;     // club career play style: 0 play only, 1 manage only, 2 play and manage

std::vector<int> euroCandidates();  // clubs offered for a European-cups league mode
bool nationEligible(int nation);    // a nation a coach career may take
std::vector<int> continentTeams();  // the six continental all-star selections
