// The league-phase European cups (format 10): qualifying rounds in two paths,
// a league phase of 36 clubs drawn from pots, its knock-out stages, and the
// clubs a bigger cup knocks out going down to the next one
// (Career::addNewEuroCups and Career::routeNewEuro, declared in
// career/career.h).
//
// A stage number is a position in a cup's plan, not an index into its stage
// list: 0 to L - 1 the qualifying rounds, L the league phase, L + 1 the
// reserve list. Stage numbers index 32-bit sets, so they stay below 32.
#pragma once

#include <cstdint>
#include <vector>

#include "competition/competition.h"

// The plan of a league-phase cup, kept in the engine's format parameters.
inline int32_t leagueStageNumber(const Competition& c) { return c.paramA; }
inline int32_t leagueMatchCount(const Competition& c) { return c.paramB; }
inline int32_t potCount(const Competition& c) { return c.paramC; }
// The qualifying rounds drawn in a champions path and a league path: every
// stage number before the league phase when the cup has a champions path.
inline int32_t twoPathStages(const Competition& c) { return c.championsPath.empty() ? 0 : c.paramA; }

// Stage sequence --------------------------------------------------------------------
// Continues the cup at stage number `stage` with the teams still in it: adds
// the stage's entrants, pauses while the stage waits for another cup's clubs,
// passes a round in which nobody has an opponent, draws a qualifying round or
// the league phase. Stops at a stage number outside 0..31. The result is not used.
int newEuroStart(Competition& comp, int stage, std::vector<int32_t> teams);
// One path of a qualifying round: best seeds against the others (shuffled
// up to 60 times to keep clubs of one nation apart), the unseeded club at
// home first; an odd field gives the best seed a bye (second team -1).
void euroSeededPairs(std::vector<int32_t> teams, std::vector<Pairing>& ties);
// True when the stage number is among the cup's completed stages.
bool newEuroRoundDone(const Competition& comp, int stage);
// The losers of the decided ties of the qualifying round with that stage number.
std::vector<int32_t> newEuroLosers(const Competition& comp, int stage);

// League phase ----------------------------------------------------------------------
// Starts the league phase with the teams that reached it: the holder first,
// then by seed; cut to 36 or filled from the reserve list (never with a club
// already in another league-phase cup of the season); drawn from pots, or
// paired matchday by matchday when the field is not 36 or the draw fails.
void leaguePhase(Competition& comp, const std::vector<int32_t>& teams);
// Draws the opponents of 36 ordered teams (pot k holds positions k*36/pots
// on) and spreads them over `matches` matchdays; appends the stage and makes
// it current. False, with nothing appended, when every attempt fails or the
// search has spent its whole budget. `attemptUsed`, when given, receives the
// number of the attempt that succeeded.
bool buildLeaguePhase(Competition& comp, const std::vector<int32_t>& teams, int leagueStage, int matches, int pots,
                      int* attemptUsed = nullptr);
// Removes negative entries and repeats in place, keeping first occurrences in order.
void dedupe(std::vector<int32_t>& list);

// Knock-out stages ------------------------------------------------------------------
// Handles every stage end of the cup: goes on after a qualifying round, turns
// the league-phase table into the play-offs, then the round of 16 and the
// later rounds up to the final, and finishes the cup. `winners` lists each
// tie's winner after a knock-out stage; the result is not used.
int newEuroStageFinished(Competition& comp, const std::vector<int32_t>& winners);
