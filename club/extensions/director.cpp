#include "club/extensions/director.h"

#include "career/career.h"

void Career::directorSync() {}

void Career::directorAnalyse(bool) {}

bool Career::directorEnabled() const {
    return false;
}

void Career::directorTick() {}
