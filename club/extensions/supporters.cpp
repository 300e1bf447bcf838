#include "club/extensions/supporters.h"

#include "career/career.h"

void Career::supportersPrepareMatch(int, int, int) {}

void Career::supportersOnMatchEnd(int, int) {}

void Career::supportersStartSeason() {}

float supporterPlayerMultiplier(const MatchSetup&, int, int) {
    return 1.0f;
}

float supporterPenaltyPressure(const MatchSetup&, int) {
    return 0.0f;
}

int supportersLiveChant(const MatchSetup&, int, int, float) {
    return 0;
}
