#include "club/life.h"

#include "career/career.h"

Player* Career::lifePlayer(int*) const { return nullptr; }

float lifeBribeDelta(const MatchRes&) {
    return 0.0f;
}
