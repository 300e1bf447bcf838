// Kicks, passes and shots.
//
// Placeholder until kicks are built: no kick leaves a foot and no team-mate is
// ever a pass target.
#include "match/match_internal.h"

void Match::kickBall(int, V2, float, float, bool, bool) {}

void Match::passTo(int, int, bool) {}

int Match::bestPassTarget(int, V2, bool, float) const {
    return -1;
}

float Match::shotLift(int, V2, float, float, float lift) {
    return lift;
}

void Match::doLobPlay(int, V2, float) {}

bool Match::tryVolley(int) {
    return false;
}
