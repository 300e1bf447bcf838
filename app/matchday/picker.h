// The picker of clubs and nations (screen 1): the one place where the player
// chooses teams (a friendly's sides, the club of a new career, one to four
// teams of a mode, a coach's nation, a custom competition's teams, a club to
// edit, a sheet to open, clubs to invite, the team to train, a league group
// to browse), and the state its openers fill before opening it.
//
// The picker walks a path of levels (picker_levels.h) held in g_stack; the
// top level is the one shown. Leaving it for a sheet, an editor or a view
// keeps the path, so coming back shows the same level and row.
#pragma once

#include <vector>

#include "app/matchday/picker_levels.h"

struct Team;

// What the picker chooses for, 0..9:
//   0 a friendly's home side, 1 its away side, 2 the club of a new career,
//   3 one to four teams or one nation (by the flags below), 4 the league
//   browser, 5 a custom competition's teams, 6 a club to edit, 7 team
//   sheets, 8 clubs to invite to friendlies, 9 the team to train.
using PickMode = int;

// Resets the picker for `mode` (a fresh path on the mode's root level) and
// makes it current. The caller sets the purpose flags, the candidates and
// the selections beforehand.
void openPick(PickMode mode);
// One frame of the picker.
void screenPick();
// Squad indices of the team's five best players (fewer in a smaller squad),
// best first; equal ratings keep squad order. The detail panel lists them.
std::vector<int> pickTopPlayers(const Team& team);

// ---------------------------------------------------------------------------
// Picker state (kept between frames)
// ---------------------------------------------------------------------------
extern std::vector<Node> g_stack;      // the path, root first; never empty while shown
extern PickMode g_pickMode;            // the current purpose

// Selections, filled by the picker and read by the screens that opened it.
extern std::vector<int> g_intlCandidates;  // mode 3: the teams offered (filled by the opener)
extern std::vector<int> g_intlSel;         // mode 3: the teams chosen, in order
extern std::vector<int> g_inviteSel;       // mode 8: the clubs to invite, in order
// (mode 5 fills g_customSel, declared with the custom competition screen)

// What mode 3 chooses for: a European-cups career, the league mode, a
// national-team coach career, the continents cup; all cleared by Back at the
// root and by the start that uses them.
extern bool g_euroModePick, g_leagueModePick, g_coachModePick, g_contPick;
extern int g_legendEd;        // mode 3: the legends edition being set up, -1 none
extern int g_coachCatPick;    // coach category 0..3: senior, Espoirs, U19, U17 (kept between visits)
extern bool g_lifePick;       // mode 2: the club of a new player-life career
