// Placeholders of the continents cup (see legends.h).
#include "career/modes/legends.h"

bool isContinentTeam(int) { return false; }

void continentsStart(Career&, const std::vector<int>&) {}
