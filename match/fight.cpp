// Anger, scuffles and brawls.
//
// Placeholder until fights are built: tempers never rise, no fight starts and
// no match is abandoned; the referee's severity is already read.
#include "club/referees.h"
#include "match/match_internal.h"

float Match::refSeverity() const {
    if (setup.refSeverity >= 0) return static_cast<float>(setup.refSeverity);
    if (setup.referee >= 0 && setup.referee < NUM_REFEREES) return static_cast<float>(REFEREES[setup.referee].severity);
    return 60.0f;
}

void Match::addAnger(int, float) {}

void Match::escalate(int, int, bool) {}

void Match::startFight(int, int) {}

bool Match::updateFight(float) {
    return false;
}

void Match::endFight() {}

void Match::checkAbandon() {}
