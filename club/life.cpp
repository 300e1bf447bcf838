#include "club/life.h"

float lifeBribeDelta(const MatchRes&) {
    return 0.0f;
}
