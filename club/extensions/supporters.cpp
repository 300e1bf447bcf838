#include "club/extensions/supporters.h"

#include "career/career.h"
#include "match/match_setup.h"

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

void supportersApplySetup(const Career*, MatchSetup& setup, int competition, int match) {
    setup.personality = false;
    setup.bigMatch = false;
    setup.matchKey = competition * 100000 + match;
}
