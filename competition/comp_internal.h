// Helpers shared by the competition engine's own units; not for other subsystems.
#pragma once

#include "competition/competition.h"
#include "world/world.h"

// A new, unplayed fixture between two teams: no goals, no penalties, no flags.
inline MatchRes newFixture(int32_t home, int32_t away, int16_t group, int16_t tie) {
    MatchRes m{};
    m.home = home;
    m.away = away;
    m.group = group;
    m.tie = tie;
    return m;
}

// Appends a fixture to the competition and returns its index.
inline int32_t appendFixture(Competition& c, const MatchRes& m) {
    c.matches.push_back(m);
    return (int32_t)c.matches.size() - 1;
}

// Nation of a team, -1 for none or an invalid team.
inline int teamNation(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].nation : -1; }
// Two teams of one nation; a team without a nation shares it with nobody.
inline bool sameNation(int32_t a, int32_t b) {
    int na = teamNation(a);
    return na >= 0 && na == teamNation(b);
}
inline float teamStrength(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }
