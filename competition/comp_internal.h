// Helpers shared by the competition engine's own units; not for other subsystems.
#pragma once

#include "competition/competition.h"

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
