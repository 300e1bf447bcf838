/*
 * Holds the program's world, finds nations and players in it by scanning from the front, and grows
 * the team list in blocks so that an append seldom moves the teams already there.
 */
#include "world/world.h"

#include <cstring>

#include "world/team_list.h"

World g_world;

int World::nationIndex(const char* code) {
    if (!code) return -1;
    for (int i = 0; i < NUM_NATIONS; ++i)
        if (std::strcmp(NATIONS[i].code, code) == 0) return i;
    return -1;
}

std::string World::clubBaseName(int team) const {
    if (!validTeam(team)) return std::string();
    int parent = teams[team].parent;
    return validTeam(parent) ? teams[parent].name : teams[team].name;
}

int World::addCustomClub(const Team& team) {
    const int index = appendTeam(*this, Team(team));
    teams[index].customClub = true;
    return index;
}

int appendTeam(World& world, Team&& team) {
    std::vector<Team>& teams = world.teams;
    // A full list takes room for LATER_TEAMS more at once. References to teams die when that
    // happens; indices hold.
    if (teams.size() == teams.capacity()) teams.reserve(teams.size() + LATER_TEAMS);
    teams.push_back(std::move(team));
    return (int)teams.size() - 1;
}

void fitTeamList(World& world) {
    std::vector<Team>& teams = world.teams;
    if (teams.capacity() <= teams.size() + LATER_TEAMS) return;
    // Spare room beyond LATER_TEAMS is given back by moving the teams, in order, into a smaller
    // list: indices stay, references do not.
    std::vector<Team> fitted;
    fitted.reserve(teams.size() + LATER_TEAMS);
    for (Team& team : teams) fitted.push_back(std::move(team));
    teams.swap(fitted);
}

int World::findPlayer(int id, int* squadIndex) const {
    for (int t = 0; t < (int)teams.size(); ++t) {
        const Team& team = teams[t];
        if (!team.squadReady) continue;
        for (int i = 0; i < (int)team.squad.size(); ++i) {
            if (team.squad[i].id == id) {
                if (squadIndex) *squadIndex = i;
                return t;
            }
        }
    }
    return -1;
}

