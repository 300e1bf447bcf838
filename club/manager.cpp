#include "club/manager.h"

#include "career/career.h"

void Career::mgrInit() {}

void Career::mgrAfterMatch(int, int) {}

void Career::refreshFreeAgents(int) {}

void Career::updateStatuses() {}
