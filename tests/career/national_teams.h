// The 211 national teams of a hand-made world, each with its nation's name,
// rating and name culture, ahead of any club.
#pragma once

#include "world/world.h"
#include "world/world_tables.h"

inline void addNationalTeams() {
    for (int n = 0; n < NUM_NATIONS; ++n) {
        Team t;
        t.kind = 0;
        t.nation = n;
        t.name = NATIONS[n].name;
        t.strength = (float)NATIONS[n].rating;
        t.culture = NATIONS[n].culture;
        g_world.teams.push_back(t);
    }
    g_world.firstClub = NUM_NATIONS;
}
