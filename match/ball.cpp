// Ball physics.
//
// Placeholder until the ball is built: it does not move on its own, never
// goes out of play and nobody is near it.
#include "match/match_internal.h"

void Match::updateBall(float) {}

void Match::checkOut() {}

int Match::nearestToBall(int, int) const {
    return -1;
}
