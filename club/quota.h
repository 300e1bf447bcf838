// The non-EU quota of match sheets: which players count against it and how
// many of them a club may name.
#pragma once

struct Player;

bool isNonEU(const Player& player, int team);   // counts against the quota (his nation, else the team's)
int nonEuLimit(int team);                       // quota players allowed on a sheet; 99 no limit
constexpr int NO_NON_EU_LIMIT = 99;
