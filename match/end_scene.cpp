// End scene and tunnel.
//
// Placeholder until the end scene is built: after the final whistle, and on
// the way to the half-time tunnel, nobody moves.
#include "match/match_internal.h"

void Match::updateEndScene(float) {}

void Match::walkToTunnel(float, float) {}
