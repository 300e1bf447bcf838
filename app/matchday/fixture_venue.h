// Where a fixture of the running career is played, as its set-up names it
// (setup.cpp): for the reports of a match that was simulated rather than
// played, which have no set-up of their own.
#pragma once

#include <string>

// The ground of a match at a neutral site that has no venue of its own.
inline constexpr char NEUTRAL_GROUND[] = "Terrain neutre";

struct FixtureVenue {
    std::string stadium;   // empty for a fixture outside the season
    bool neutral = false;  // a neutral site: nobody plays at home
};

// The ground of fixture `match` of competition `comp` of the running season:
// the home side's (its sponsor's name when the naming rights are sold),
// "Terrain neutre" or a final's own venue at a neutral site, the mode's
// venues; empty for indices outside the season.
FixtureVenue fixtureVenue(int comp, int match);
