// The national-team tournament career: the state of the running tournament,
// shared by its qualifiers, play-offs and final tournament.
//
// Placeholders until the tournament career is built: only the state exists;
// nothing starts a tournament career yet (Career::newInternational does
// nothing), youthNationTeam knows no youth or women's national team (-1), and
//   nlOnCompDone, qualifyIntl, youthQualify  do nothing.
// potGroups is complete.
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

// Follow-ups when a competition of a national-team career ends: the nations
// league's next steps, the next qualification step of a senior tournament,
// and the same for the youth and Olympic tournaments.
void nlOnCompDone(int competition);
void qualifyIntl(int competition);
void youthQualify(int competition);

// Pot draw: the teams sorted by strength, highest first, are dealt pot by pot
// (each pot the next groupCount teams, in random order on g_rng), one to each
// group. A host of 0 or more among the teams is taken out first and heads
// the first group, whose first pot place it takes.
// A group count below 1 counts as 1.
std::vector<std::vector<int32_t>> potGroups(const std::vector<int32_t>& teams, int groupCount, int host);

// Team index of a nation's team of category 1..5 (5 the women's national
// team); -1 when it has none.
int youthNationTeam(int nation, int category);
