#include "club/extensions/sporting.h"

#include "career/career.h"

void Career::sportingPrepare(int) {}

void Career::sportingMatch(int, int) {}

void Career::sportingSeasonEnd() {}

void Career::sportingTick() {}

void Career::sportingTransfer(const Player&, int, int, int) {}

bool Career::sportingSpend(int, int, int, std::string&, int) const {
    return true;
}
