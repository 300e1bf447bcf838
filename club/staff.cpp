#include "club/staff.h"

#include "career/career.h"
#include "world/world.h"

int Career::staffLevel(int) const {
    return 0;
}

// Until the club-manager state keeps the list of reserve sides the user runs
// himself, none is.
static bool userControlsReserve(int) {
    return false;
}

float teamBonus(int team) {
    const Career& c = g_career;
    if (team < 0 || c.mode != MODE_CLUB) return 0.0f;
    if (team == c.userClub)
        return 0.4f * c.staffLevel(STAFF_ASSISTANT) + 0.25f * c.staffLevel(STAFF_FITNESS);
    if (c.userClub >= 0 && g_world.validTeam(team) && g_world.teams[team].parent == c.userClub &&
        !userControlsReserve(team))
        return 0.6f * c.staffLevel(STAFF_RESERVE);
    return 0.0f;
}

int injuryReduction(int team) {
    const Career& c = g_career;
    if (c.mode != MODE_CLUB || team < 0 || team != c.userClub) return 0;
    return c.staffLevel(STAFF_MEDICAL) / 2;
}
