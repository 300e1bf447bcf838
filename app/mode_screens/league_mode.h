// Screen 48, the league mode's choice of a league: every senior league of the
// default pyramids, France first, then the men's leagues by confederation,
// those of no known nation, and the women's leagues last. A league chosen
// fills the picker's candidates with its first teams and opens the picker,
// whose choice of 1 to 4 clubs starts the game (startLeagueMode).
#pragma once

#include <string>
#include <vector>

// One listed league.
struct LeagueRow {
    std::string label;       // prefix + the pyramid's name + "  -  " + its top division's name
    std::string divisions;   // "3 divisions"
    int pyramid = -1;        // index in g_basePyramids
    int group = 0;           // 0 France, 1..6 by confederation, 9 no known nation, 10 women
};

// The listed leagues in their order, rebuilt from g_basePyramids.
std::vector<LeagueRow> leagueRows();
// The teams the picker offers for a pyramid: the first teams of its pools
// (down to the third division for the French pyramids keyed "FRA").
std::vector<int> leagueCandidates(int pyramid);

void screenLeagueMode();
