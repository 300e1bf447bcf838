/*
 * Definitions of the career's economy hooks that do nothing: news lists stay untouched and
 * objectiveText returns an empty string.
 */
#include "club/manager.h"

#include "career/career.h"

void Career::mgrInit() {}

void Career::mgrAfterMatch(int, int) {}

void Career::mgrEndSeason(std::vector<std::string>&) {}

void Career::fpfCheck(std::vector<std::string>&) {}

void Career::mgrTick() {}

std::string Career::objectiveText() const { return std::string(); }
