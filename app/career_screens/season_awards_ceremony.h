// The league season awards ceremony (screen 73): one distinction of the
// user's league a page (player, top scorer, top assister, goalkeeper, young
// player, coach), each revealed from a sealed envelope, then the league's
// podium. Its first showing, opened by the season-end page, ends there with
// the edition marked shown and the career saved; a replay, opened from the
// hub's menu, pages through past editions and ends on the hub.
#pragma once

#include <string>
#include <vector>

extern bool g_awardReplay;    // a past edition shown again
extern int g_awardEdition;    // edition shown, -1 none
extern int g_awardPage;       // page shown, 0 the first
extern float g_awardTime;     // seconds since the page opened

// The first three of the user's league, its name in `league`, when the
// league's final order holds them; empty in a replay, outside a pyramid or
// before the order is known (the ceremony then has no podium page).
std::vector<int> seasonAwardsPodium(std::string& league);

// Screen 73, once per frame.
void screenSeasonAwards();
