// What the sporting-director hub's head-coach pages show, for the tests and
// the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "club/extensions/sporting.h"

// The three coaches the club could hire instead of its own: built afresh
// from the year and the director's reputation, never stored.
std::vector<SportingCoach> sdCoachCandidates();
// The current coach's card.
std::string sdCoachText(const SportingCoach& coach);
// A candidate's row: name, reputation and wage.
std::string sdCandidateLabel(const SportingCoach& coach);
// The coach's request and its answer, or the sentence saying he has none.
std::string sdRequestText();
// The word of a request's answer (0 open .. 4 and above found).
const char* sdRequestAnswer(int status);
