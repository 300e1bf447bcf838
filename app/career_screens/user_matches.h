// The user's fixtures of the running season and the quick simulation of the
// pending one.
//
// userMatches answers from lists it keeps between calls: the full pass over
// every fixture of the season (about 300,000 at its start) runs only when the
// season, its list of competitions, its year or the controlled teams change, a
// competition loses fixtures, or a listed fixture no longer names a controlled
// team; fixtures appended since the last call are looked at alone, and the
// lists are sorted again only when they grew or a listed fixture was played.
#pragma once

#include <utility>
#include <vector>

// The date in weeks of fixture `match` of a competition of the season: that of
// the first round (stages, then rounds, in order) listing it; 0 when none does.
double fixtureDate(int competition, int match);

// The season's fixtures of the controlled teams as (competition, match), a
// match between two of them once, sorted by date (equal dates in competition,
// then match order); onlyPlayed keeps the played ones alone.
std::vector<std::pair<int, int>> userMatches(bool onlyPlayed);
// Drops the kept lists: the next userMatches looks at every fixture again.
// For the start or load of a career, which replace the season wholesale.
void forgetUserMatches();

// Plays the pending fixture g_pending without showing it: settles the result
// (extra time and shoot-out included), records it like a played match
// (events, the round's other matches, the club's match day, the round's
// closing), fills g_post with a record without statistics (title ending in
// " (simulé)", the aggregate of a second leg), writes the newspaper page,
// clears g_pending, sets g_needAdvance, and opens the newspaper page (39) when
// it settled a cup tie, else the post-match pages (4). Does nothing unless
// g_pending names an unplayed fixture of the running season.
void simulateUserMatch();
