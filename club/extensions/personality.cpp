#include "club/extensions/personality.h"

#include "career/career.h"

float personalityLearningMultiplier(const Career&, const Player&) {
    return 1.0f;
}

int personalitySalary(const Career&, const Player&, int, int wage) {
    return wage;
}

float personalityTeamMultiplier(Career&, int, const MatchRes&, const Competition*) {
    return 1.0f;
}

void Career::personalityMatchEnd(int, int) {}

void Career::personalityInitClub(int) {}
