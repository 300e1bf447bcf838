#include "competition/season.h"

#include "career/career.h"
#include "world/world.h"

bool clubFirstSeason(int team) {
    if (!g_world.validTeam(team) || g_career.clubDebuts.empty()) return false;
    const int parent = g_world.teams[team].parent;
    for (const auto& [club, year] : g_career.clubDebuts)
        if (year == g_career.year && (club == team || (parent >= 0 && club == parent))) return true;
    return false;
}
