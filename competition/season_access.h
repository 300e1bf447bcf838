// The running season as the world and the club units see it: its date and
// its competitions by index.
//
// Placeholders (the season schedule connects them to the career's season; until
// then no season runs):
//   currentSeasonDate   always 0, the season start
//   seasonCompetition   always null, no competition
#pragma once

struct Competition;

double currentSeasonDate();                       // weeks since the first Monday on or after 1 August
const Competition* seasonCompetition(int index);  // competition of the running season, null for a bad index
