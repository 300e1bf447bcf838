// Custom-competition careers: one competition the player defines (a league, a
// cup, groups then knock-out, or a regular season then play-offs), also used
// by the legends and continents modes.
//
// The set-up screen (20) fills the definition and starts the career with
// Career::newCustom (career/custom_career.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The definition of a custom competition, kept whole in Career::customDef.
struct CustomCompDef {
    std::string name;                // empty: "Tournoi personnalisé"
    int32_t format = 0;              // 0 league, 1 knock-out cup, 2 groups then knock-out, other: season then
                                     // play-offs; a legends edition stores 10 + its edition index here
    int32_t legs = 2;                // league meetings 1..4; groups and season: 1 below 2, else 2
    std::vector<int32_t> teams;      // the entrants
    int32_t groups = 4;              // groups of format 2, at least 1 used
    int32_t koLegs = 1;              // rounds before the final: below 2 one match, else two legs
    int32_t finalLegs = 1;           // the final: below 2 one match at a neutral venue, else two legs
    int32_t qualifiers = 2;          // format 2: per group; season: play-off size
    bool bestThirds = false;         // best thirds fill the bracket up to a power of two
    bool thirdPlace = false;         // a match for third place
    int32_t winPoints = 3;           // 2 gives 2, any other value 3
    int32_t tieBreak = 0;            // 1 engine mode 3, 2 mode 4, other mode 0
    bool awayGoals = false;          // away goals count in two-legged ties
    bool seeded = true;              // draws by pots and seeds; false at random
    int32_t yellowBan = 3;           // yellow cards for a one-match ban; 0 or less never
};
