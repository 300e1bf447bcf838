// The coach career's state: its start, the coached team and its category.
#include "career/modes/coach.h"

#include "career/career.h"
#include "career/international/youth_intl.h"
#include "world/world.h"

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

// The senior team's index is the nation's; a youth side is made on first need.
int Career::coachTeam() const {
    const int category = coachTeamCat();
    if (category == 0) return coachNation;
    return youthNationTeam(coachNation, category);
}

void Career::newCoachCareer(int nation) {
    // Every real player of the world can be called up.
    for (size_t t = 0; t < g_world.teams.size(); ++t)
        if (g_world.teams[t].kind == 1 && g_world.teams[t].dbIndex != -1) g_world.ensureSquad((int)t);
    coachMode = true;
    coachNation = nation;
    coachCampaignCount = 0;
    coachState = 0;
    nlLevels.clear();
    youthNations.clear();
    coachCalls.clear();
    coachLog.clear();
    coachNextHosts.clear();
    seasonSummaries.clear();
    g_world.ensureSquad(nation);
    coachAutoSelect();
    startCoachCampaign();
}
