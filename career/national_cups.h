// The national cups of the career's pyramids other than France, and the extra
// cups of the competitions editor.
#pragma once

struct Career;
struct Competition;

// True when the competition is one of the career's registered national cups of
// its pyramids other than France (listed in Career::foreignCupComps); such a
// cup carries its career pyramid's index in contextId and follows that
// nation's cup rule for extra time.
bool isForeignNationalCup(const Competition& comp);
// Whether drawn ties before the final of a national cup get extra time in a
// club career: a cup of another pyramid follows its nation's cup rule (the
// usual one when its pyramid is not known), the French cup the career's option (which wins over an edited rule of France).
// The ties and the cup's rules page both read it.
bool nationalCupExtraTime(const Career& career, const Competition& comp);
