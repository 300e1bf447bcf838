// Quick simulation of the matches nobody plays on the pitch, and the wear a
// match leaves on both squads.
//
// The result comes from a Poisson model of goals driven by the difference of
// the two sides' strengths, with home advantage, the line-ups' role effects
// under career rules, extra time, penalties and the two-legged aggregate with
// the away-goals rule. Every random number is a step of g_rng.
#pragma once

#include "world/positions.h"

struct Competition;
struct MatchRes;

// Fills the result of one fixture and sets `played`. `competition` may be
// null: plain rules, a single match, no kind looked at.
void simulateMatch(MatchRes& match, const Competition* competition);

// A team's strength for a match: its base strength + the staff bonus + the
// form correction of its line-up. 0 for an invalid index.
float teamStrength(int team, RuleProfile rules);

// Strength correction from the condition (and under career rules the morale
// and tactical fit) of a team's line-up; 0 without a generated squad.
float formFactor(int team, RuleProfile rules);

// Wears the team after a recorded match (result +1 win, 0 draw, -1 defeat):
// brings every player's condition up to the current date, takes the load off
// the starters, moves everybody's morale, and dates the team's last match.
void applyMatchLoad(int team, int result);
