// Events of simulated matches: who scored, assisted, was booked, sent off or
// injured, and who played, written into the competition's event list as MEv
// records (the same records a match played on the pitch is converted into).
#pragma once

struct Competition;
struct Rng;
struct Team;

// Weights by general position (goalkeeper, defender, midfielder, forward).
extern const float WEIGHTS_SCORER[4];      // goals, by shooting
extern const float WEIGHTS_ASSIST[4];      // assists and own goals, by passing
extern const float WEIGHTS_CAUTION[4];     // yellow cards, by passing
extern const float WEIGHTS_SENDING_OFF[4]; // straight red cards, by passing
extern const float WEIGHTS_INJURY[4];      // injuries, by passing

constexpr int NO_EXCLUDED_PLAYER = -1;

// Squad index of a player drawn by weight among the first 30 of the squad:
// overall² x rating (shooting or passing) x weights[position] / 4000, x 0.3
// from the 19th on; suspended, injured and excluded players weigh nothing.
// -1 when nobody can be chosen (no draw is then taken).
int pickPlayer(const Team& team, Rng& rng, const float* weights, bool useShooting, int excludedId);

// Appends the events of one played fixture and moves both squads' counters
// (appearances, goals, assists, cards, bans, injuries). Does nothing for an
// unplayed fixture or a bad index. Call once per simulated match.
void genMatchEvents(Competition& competition, int match);
