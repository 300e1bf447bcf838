// Economic measures of the world: reputation, wage demands, referee fees and
// stadium requirements.
//
// A team's reputation is computed once and kept in its cache
// (Team::reputation), so later changes by addReputation accumulate on top.
#pragma once

struct Competition;
struct Player;

// Reputation -------------------------------------------------------------------
int teamReputation(int team);               // 1..99; 1 for an invalid index
void addReputation(int team, int delta);    // cache + delta, kept within 1..99
const char* reputationLabel(int reputation);  // "mondiale" .. "locale"

// Wages and fees ---------------------------------------------------------------
int wageDemand(const Player& player, int club);   // yearly wage asked, k EUR, at least 1
int refereeFee(int competition, int team);        // euros per home match in that competition of the season
int refereeFeeIn(const Competition* competition, int team);  // the same for a given competition; null: league fee
int minCapacity(int level);                       // seats required at a league level; 0 outside 0..12
