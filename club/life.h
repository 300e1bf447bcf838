// The player-life mode's dealings around matches: bets and referee bribes.
//
// Placeholders (the player-life mode fills them in; until then no bribe is
// ever pending, as outside that mode):
//   lifeBribeDelta   always 0
#pragma once

struct MatchRes;

// Strength shift of a pending referee bribe in the bribed fixture (7, 5 or 11
// toward the briber's club); 0 for every other match and when none is pending.
float lifeBribeDelta(const MatchRes& match);
