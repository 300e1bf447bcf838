// The league-phase European cups (format 10): qualifying rounds, the league
// phase and its knock-out stages.
//
// Placeholders until the league-phase cups are built (no such cup exists before
// then; both hooks do nothing):
//   newEuroStart, newEuroStageFinished;
//   Career::addNewEuroCups - creates nothing (declared in career/career.h);
//   Career::routeNewEuro   - moves nobody (declared in career/career.h).
#pragma once

#include <cstdint>
#include <vector>

struct Competition;

// Continues the cup at stage number `stage` with the given teams; the result is
// not used.
int newEuroStart(Competition& comp, int stage, std::vector<int32_t> teams);
// Handles every stage end of the cup: builds its next stage or finishes it.
// `winners` lists each tie's winner after a knock-out stage; the result is not used.
int newEuroStageFinished(Competition& comp, const std::vector<int32_t>& winners);
