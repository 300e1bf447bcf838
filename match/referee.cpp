// The referee.
//
// Placeholder until the referee is built: he stands where he is; his step
// only runs down the timers he keeps for others (the commentary line and the
// controllers' hand-over timers).
#include "match/match_internal.h"

void Match::updateReferee(float dt) {
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    for (int k = 0; k < NUM_CONTROLLERS; ++k) {
        if (switchLock[k] > 0) switchLock[k] -= dt;
        if (receiverWait[k] > 0) {
            receiverWait[k] -= dt;
            if (receiverWait[k] <= 0) passReceiver[k] = -1;
        }
    }
}

void Match::refMove(V2, float, V2, float) {}
