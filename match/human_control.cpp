// Human control.
//
// Placeholder until human control is built: no controller steers a player.
#include "match/match_internal.h"

void Match::assignHumans() {}

void Match::humanControl(int, const Controls&, float) {}

void Match::humanControlSnes(int, const Controls&, float) {}
