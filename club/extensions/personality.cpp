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

float personalityMatchMultiplier(Career&, const Player&, int, int, bool, float) {
    return 1.0f;
}

PlayerPersonality personalityTraits(const Career&, const Player&) {
    return PlayerPersonality();
}

float personalityStressMultiplier(const PlayerPersonality&) {
    return 1.0f;
}

float personalityFoulMultiplier(const PlayerPersonality&) {
    return 1.0f;
}

bool Career::personalityEnabled() const {
    return false;
}

void Career::personalityDecision(Player&, int, int) {}

bool Career::personalityContract(const Player&, int, int, std::string&) const {
    return true;
}

void Career::personalityMatchEnd(int, int) {}

void Career::personalitySeasonEnd() {}

void Career::personalityRetire(const Player&, int) {}

int personalityAnnualGain(const Career&, const Player&, int change) {
    return change;
}

void Career::personalityInitClub(int) {}

void Career::personalityMonth(int) {}

float personalityTrainingMultiplier(const Career&, const Player&) {
    return 1.0f;
}

void Career::personalityTransfer(const Player&, int, int) {}

int personalityLegendBonus(const Career&, int, int) {
    return 0;
}
