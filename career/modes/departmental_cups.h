// The Marne departmental cups.
#pragma once

struct Competition;

// Which Marne cup a competition is: for kind 5 in the Marne district, 0 the
// main cup ("Marne Vignes"), 1 "Marne D1/D2", 2 "Marne D3/D4"; -1 otherwise.
int marneCupPart(const Competition& comp);
