// Goalkeepers.
//
// Placeholder until the goalkeepers are built: they do nothing.
#include "match/match_internal.h"

void Match::gkControl(int, float) {}

void Match::gkProtect(int) {}
