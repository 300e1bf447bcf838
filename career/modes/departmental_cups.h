// The Marne departmental cups.
//
// Placeholders until the departmental cups are built (no Marne cup exists
// before then):
//   marneCupPart - returns -1 for every competition.
#pragma once

struct Competition;

// Which Marne cup a competition is: 0 the main cup, 1 "Marne D1/D2",
// 2 "Marne D3/D4", -1 not a Marne cup.
int marneCupPart(const Competition& comp);
