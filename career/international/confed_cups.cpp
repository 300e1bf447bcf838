#include "career/international/confed_cups.h"

bool isContinentalKind(int kind) {
    return kind >= 45 && kind <= 49;
}

void continentalStartSeason(Career&) {}
