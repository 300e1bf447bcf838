// The running season as the world and the club units see it: its date and
// its competitions by index. Both read the career's season (g_career.season).
#pragma once

struct Competition;

double currentSeasonDate();                       // weeks since the first Monday on or after 1 August
const Competition* seasonCompetition(int index);  // competition of the running season, null for a bad index
int seasonCompetitionIndex(const Competition& comp);  // its index in the running season, -1 when not in it
