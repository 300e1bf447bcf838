// Placeholders of the main menu's links to other modes (see menu_links.h).
#include "app/matchday/menu_links.h"

#include "world/world.h"

ListW g_lmLW;
ListW g_customLW;
int g_optMode = 2;

std::vector<int> euroCandidates() {
    std::vector<int> clubs;
    for (int i = 0; i < (int)g_world.teams.size(); ++i) {
        const Team& t = g_world.teams[i];
        if (t.kind == 1 && t.parent < 0 && t.reserveRank == 0 && t.baseTier == 0) clubs.push_back(i);
    }
    return clubs;
}

bool nationEligible(int) { return true; }

std::vector<int> continentTeams() { return {}; }
