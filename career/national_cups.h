// The national cups of the career's pyramids other than France, and the extra
// cups of the competitions editor.
#pragma once

struct Competition;

// True when the competition is one of the career's registered national cups of
// its pyramids other than France (listed in Career::foreignCupComps); such a
// cup carries its career pyramid's index in contextId and follows that
// nation's cup rule for extra time.
bool isForeignNationalCup(const Competition& comp);
