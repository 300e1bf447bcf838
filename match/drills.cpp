// Training drills.
//
// Placeholder until the drills are built: no attempt starts and the step
// never hands over to a drill.
#include "match/match_internal.h"

void Match::trainingNext() {}

bool Match::trainingUpdate(float) {
    return false;
}
