/*
 * Works out a player's condition on demand from the stored value, the weeks since the team's last
 * match and a weekly recovery rate, writing nothing back.
 */
#include "competition/condition.h"

#include <algorithm>

#include "career/career.h"
#include "club/staff.h"
#include "competition/season_access.h"
#include "world/world.h"

// The two Olympic tournaments of the national-team career come thick and fast:
// players recover more slowly there.
static bool olympicTournament(const Career& career) {
    return career.intlType == 7 || career.intlType == 11;
}

float recoveryRate(int team) {
    const Career& c = g_career;
    if (c.mode == MODE_NATIONAL) return olympicTournament(c) ? 9.0f : 12.0f;
    if (c.mode == MODE_CLUB && team >= 0 && team == c.userTeam) {
        float training = c.manager.trainingIntensity == 0 ? 4.0f : c.manager.trainingIntensity == 2 ? -4.0f : 0.0f;
        // With fitness staff at level 2, training intensity 0 gives 12 + 3 + 4 = 19 points a week,
        // and intensity 2 gives 11.
        return 12.0f + 1.5f * c.staffLevel(STAFF_FITNESS) + training;
    }
    return 12.0f;
}

int playerCondAt(int team, const Player& player, double date) {
    // Checked before the team is used as an index; without a team there is no match date to
    // recover from.
    if (!g_world.validTeam(team)) return player.condition;
    double last = g_world.teams[team].lastMatchDate;
    if (last < 0) return player.condition;
    return conditionAt(player, last, date, recoveryRate(team));
}

int playerCond(int team, const Player& player) {
    return playerCondAt(team, player, currentSeasonDate());
}
