#include "club/extensions/personality.h"

float personalityLearningMultiplier(const Career&, const Player&) {
    return 1.0f;
}

int personalitySalary(const Career&, const Player&, int, int wage) {
    return wage;
}
