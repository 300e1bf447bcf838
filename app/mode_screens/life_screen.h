// Screen 65, the private life beside the football: the footballer's life in
// the player-life mode ("Vie du joueur"), else the manager's ("Vie privée du
// manager", open while the career's option does not switch it off). A header
// with money, salary, morale and the couple's gauge, then four tabs: the
// situation, home and car, the couple, and bets on the coming fixtures. The
// rules (prices, draws, odds, settlement) are the career's private-life
// operations; the screen shows the record and toasts their results.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/raylib/raylib.h"
#include "app/widgets.h"

// The screen's state, kept between visits and between careers.
extern int g_lifeTab;     // 0..3; the hub sets it to 0 when it opens the screen
extern int g_betSel;      // selected row of the betting list
extern int g_betPick;     // chosen outcome: 0 home win, 1 draw, 2 away win
extern int g_betStake;    // stake in euros; 50 at start
extern ListW g_betLW;     // the betting list

inline constexpr int LIFE_TABS = 4;
inline constexpr int BET_SCAN_LIMIT = 400;   // fixtures looked at, at most
inline constexpr int BET_LIST_SIZE = 60;     // fixtures offered, at most
inline constexpr int BET_STAKE_MIN = 10;
inline constexpr int BET_STAKE_MAX = 1000000;

// The amount in euros: the digits of its magnitude in groups of three from
// the right separated by a space, "-" before a negative amount, " EUR"
// after ("1 234 567 EUR", "-500 EUR"). The most negative amount prints whole.
std::string euros(int64_t amount);
// A labelled gauge at y: the label at x 330, a 110-pixel bar at x 420 filled
// value / 100 of the way (value capped at 100) in `colour`, the value at x 536.
void lifeBar(int y, const std::string& label, int value, Color colour);
// The stake after "-" (halved, 10 at least) and after "+" (doubled, 1 000 000 at most).
int betStakeDown(int stake);
int betStakeUp(int stake);
// The fixtures that can be bet on now, as (competition, match): unplayed
// fixtures with a home team, of the league competitions, on matchdays from
// today to 4.5 weeks ahead, at most 400 looked at; then by the league level
// of the home team, best first (stable), the first 60.
std::vector<std::pair<int, int>> lifeBetMatches();

// One frame of screen 65. A manager whose private life is switched off only
// returns to the hub.
void screenLife();
