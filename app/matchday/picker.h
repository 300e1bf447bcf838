// The picker of clubs and nations (screen 1), and the state its openers fill.
// The picker comes with the main menu's screens.
//
// Placeholder until the picker is built:
//   openPick   makes the picker current without preparing it
#pragma once

#include <vector>

// Opens the picker for purpose `mode` (0/1: a friendly's home/away side,
// 2: a club career's club, 3: national teams, 7: team sheets, 9: team to train).
void openPick(int mode);

// Teams offered in purpose 3 (filled by the opener) and those chosen there.
extern std::vector<int> g_intlCandidates;
extern std::vector<int> g_intlSel;
// What purpose 3 chooses for: a European-cups league mode, the league mode,
// a national-team coach career, the continents cup.
extern bool g_euroModePick, g_leagueModePick, g_coachModePick, g_contPick;
