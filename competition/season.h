// The season schedule and the small career functions that share its unit.
//
// Only clubFirstSeason is here so far; the schedule itself (Season, advance,
// recordResult, checkRound) comes with the season's own unit.
#pragma once

// True when the team, or its parent club, plays its first season this year:
// an entry of the career's club-debut list has the running year and names it.
bool clubFirstSeason(int team);
