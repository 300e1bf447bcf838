// The Marne departmental cups.
//
// Placeholders until the departmental cups are built (no Marne cup exists
// before then):
//   marneStageFinished - returns false: the stage end is not one of its cups.
#pragma once

#include <cstdint>
#include <vector>

struct Competition;

// Which Marne cup a competition is: for kind 5 in the Marne district, 0 the
// main cup ("Marne Vignes"), 1 "Marne D1/D2", 2 "Marne D3/D4"; -1 otherwise.
int marneCupPart(const Competition& comp);
// Stage hook of the Marne cups (format 1): true when it has handled the stage
// end (drawn the next round or finished the cup), false for any other cup.
bool marneStageFinished(Competition& comp, const std::vector<int32_t>& winners);
