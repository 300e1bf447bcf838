#include "career/modes/coach.h"

#include "career/career.h"

std::vector<PoolPlayer> coachPool(int, int, int) { return {}; }

void Career::coachApplySquad() {}

void coachOnCompDone(int) {}

// A U21 coach whose tournament is the Olympic one coaches the Olympic team.
int Career::coachTeamCat() const {
    constexpr int OLYMPIC_TOURNAMENT = 7;
    constexpr int CATEGORY_OLYMPIC = 4;
    if (coachCat == 1 && intlType == OLYMPIC_TOURNAMENT) return CATEGORY_OLYMPIC;
    return coachCat;
}

int Career::coachMaxAge() const {
    switch (coachTeamCat()) {
    case 1: return 21;
    case 2: return 19;
    case 3: return 17;
    default: return 0;  // the senior and Olympic teams have no age limit
    }
}

std::string matchVenue(int, int) { return {}; }
