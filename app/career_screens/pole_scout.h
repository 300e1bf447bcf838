// Youth-centre scouting (screen 75): the ranking of the season's youth-centre
// cup, one prospect reserved for the club's U15 side of next season once the
// cup's final is played, the U15 side founded when the club has none, and the
// way to the cup's competition view.
//
// Uses Career::poleRanking, Career::recruitPole and Career::createYouth.
#pragma once

#include <vector>

#include "app/widgets.h"
#include "career/save/ballon.h"

extern ListW g_poleLW;   // the ranking's list; reset when the hub opens the screen

// The ranking the screen shows: Career::poleRanking of the running career
// (POLE_RANKING) outside tests, which give rows of their own.
using PoleRankingFn = std::vector<BallonNominee> (*)();
extern PoleRankingFn g_poleRanking;
extern const PoleRankingFn POLE_RANKING;

// Screen 75, once per frame.
void screenPoleScout();
