// Computer outfield players.
//
// Placeholder until the computer players are built: they do nothing.
#include "match/match_internal.h"

void Match::aiControl(int, float) {}

void Match::aiCarrier(int, float) {}
