#include "club/staff.h"

#include <algorithm>

#include "career/career.h"
#include "world/world.h"

int Career::staffLevel(int role) const {
    int best = 0;
    for (const StaffMember& member : manager.staff)
        if (member.role == role) best = std::max(best, (int)member.level);
    return best;
}

void Career::initStaff() {}

StaffMember makeStaff(int role, int level, int, Rng&) {
    StaffMember member;
    member.role = role;
    member.level = level;
    return member;
}

// A reserve side of the user's club whose matches the user plays himself is
// not run by the reserve coach.
static bool userControlsReserve(int team) {
    const std::vector<int32_t>& own = g_career.manager.controlledReserves;
    return std::find(own.begin(), own.end(), team) != own.end();
}

float teamBonus(int team) {
    const Career& c = g_career;
    if (team < 0 || c.mode != MODE_CLUB) return 0.0f;
    if (team == c.userTeam)
        return 0.4f * c.staffLevel(STAFF_ASSISTANT) + 0.25f * c.staffLevel(STAFF_FITNESS);
    if (c.userTeam >= 0 && g_world.validTeam(team) && g_world.teams[team].parent == c.userTeam &&
        !userControlsReserve(team))
        return 0.6f * c.staffLevel(STAFF_RESERVE);
    return 0.0f;
}

int injuryReduction(int team) {
    const Career& c = g_career;
    if (c.mode != MODE_CLUB || team < 0 || team != c.userTeam) return 0;
    return c.staffLevel(STAFF_MEDICAL) / 2;
}
