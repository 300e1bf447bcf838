/*
 * Makes a player captain, and empties the vice-captaincy if he held it.
 */
#include "club/extensions/captaincy.h"

#include "career/career.h"
#include "world/world.h"

void personalityCaptain(Career&, int team, int playerId) {
    if (!g_world.validTeam(team)) return;
    Team& t = g_world.teams[team];
    t.captainId = playerId;
    if (t.viceCaptainId == playerId) t.viceCaptainId = 0;
}
