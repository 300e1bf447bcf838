#include "club/extensions/sporting.h"

#include "career/career.h"

void Career::sportingPrepare(int) {}

void Career::sportingMatch(int, int) {}

void Career::sportingSeasonEnd() {}

void Career::sportingTick() {}

void Career::sportingTransfer(const Player&, int, int, int) {}
