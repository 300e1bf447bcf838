// The current date of the career's season, in weeks since the season start.
//
// Placeholders (the season schedule connects it to the career's season; until
// then no season runs and the date is the season start):
//   currentSeasonDate   always 0
#pragma once

double currentSeasonDate();   // weeks since the first Monday on or after 1 August
