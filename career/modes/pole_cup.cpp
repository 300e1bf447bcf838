#include "career/modes/pole_cup.h"

#include "career/career.h"

void Career::startPoleCup() {}

void Career::finishPoleSeason(std::vector<std::string>&) {}
