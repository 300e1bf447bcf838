// The Marne departmental cups.
//
// Placeholders until the departmental cups are built (no Marne cup exists
// before then):
//   createMarneCups - creates nothing;
//   marneStageFinished - returns false: the stage end is not one of its cups.
#pragma once

#include <cstdint>
#include <vector>

struct Career;
struct Competition;

// The three Marne departmental cups of the season, among the Marne district's
// clubs (one side per club, Régional 1 to Départemental 4).
void createMarneCups(Career& career, const std::vector<int32_t>& clubs);
// Which Marne cup a competition is: for kind 5 in the Marne district, 0 the
// main cup ("Marne Vignes"), 1 "Marne D1/D2", 2 "Marne D3/D4"; -1 otherwise.
int marneCupPart(const Competition& comp);
// Stage hook of the Marne cups (format 1): true when it has handled the stage
// end (drawn the next round or finished the cup), false for any other cup.
bool marneStageFinished(Competition& comp, const std::vector<int32_t>& winners);
