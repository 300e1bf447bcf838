// Goals and celebrations.
//
// Placeholder until goals are built: a goal changes nothing.
#include "match/match_internal.h"

void Match::goalScored(int) {}

void Match::setCelebration(int) {}
