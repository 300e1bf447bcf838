#include "club/extensions/supporters.h"

#include "career/career.h"

void Career::supportersPrepareMatch(int, int, int) {}

void Career::supportersOnMatchEnd(int, int) {}

void Career::supportersStartSeason() {}
