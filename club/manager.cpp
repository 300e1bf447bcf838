#include "club/manager.h"

#include "career/career.h"

void Career::mgrInit() {}

void Career::refreshFreeAgents(int) {}

void Career::updateStatuses() {}
