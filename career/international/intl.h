// The national-team tournament career: the state of the running tournament,
// shared by its qualifiers, play-offs and final tournament.
//
// Placeholder until the tournament career is built: only the state exists;
// nothing starts a tournament career yet.
#pragma once

#include <cstdint>
#include <vector>

// The running tournament (g_intl, one per program).
struct IntlState {
    std::vector<int32_t> qualified;          // teams that won a final-tournament place, in order
    std::vector<int32_t> southAmericaPlayoff;  // nations bound for the intercontinental play-offs
    std::vector<int32_t> asiaPlayoff;
    std::vector<int32_t> concacafPlayoff;
    std::vector<int32_t> oceaniaPlayoff;
    std::vector<int32_t> hosts;              // host nations, first host first
    int32_t finalTeams = 32;                 // teams of the final tournament
};

extern IntlState g_intl;

constexpr int NUM_INTL_TYPES = 14;
// The tournaments by type: 0 the World Cup ... 13 the women's World Cup.
extern const char* const INTL_NAMES[NUM_INTL_TYPES];
