// Placeholders of the national coach's campaign change (see coach.h).
#include "career/career.h"
#include "career/modes/coach.h"

int Career::coachResult() const { return 5; }

std::string Career::coachObjectiveText() const { return ""; }

std::string resultLevelName(int) { return ""; }

void Career::endCoachCampaign(std::vector<std::string>&) { coachState = 0; }

// Only the national-team mode, as a coach career started before the campaigns.
void Career::startCoachCampaign() { mode = MODE_NATIONAL; }

void coachOnCompDone(int) {}
