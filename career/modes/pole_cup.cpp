#include "career/modes/pole_cup.h"

#include "career/career.h"
#include "career/modes/women.h"
#include "world/world.h"

void Career::startPoleCup() {}

bool Career::polesEnabled() const {
    if (mode != MODE_CLUB || opts[OPT_PLAY_ONLY] || euroOnly || !g_world.validTeam(userTeam)) return false;
    return g_world.teams[userTeam].nation == World::nationIndex("FRA") && !isWomenTeam(userTeam);
}

void Career::finishPoleSeason(std::vector<std::string>&) {}
