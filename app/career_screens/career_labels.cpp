#include "app/career_screens/career_labels.h"

#include "career/career.h"
#include "world/world.h"

std::string divisionOf(int team) {
    if (!g_world.validTeam(team)) return "";
    if (g_world.teams[team].kind == 0) return "Sélection nationale";
    if (g_careerActive) return g_career.teamLevelName(team);
    return "";
}

std::string shortLevel(int) { return ""; }

std::string nameLvl(int team) {
    if (!g_world.validTeam(team)) return "";
    const std::string level = shortLevel(team);
    return level.empty() ? g_world.teams[team].name : g_world.teams[team].name + " (" + level + ")";
}
