// The club menu (screen 37): a header band on the user's club and its board,
// and a grid of tiles, one per club screen, each with a live summary. The tile
// list is rebuilt every frame from the career.
//
// The market tile opens the market on its buy tab with a list built
// (market_list.h). The kits tile opens the kits screen
// (kits.h). The supporters tile opens the supporters screen
// (app/mode_screens/supporters_screen.h).
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

struct ClubTile {
    std::string title;   // French
    std::string detail;  // the live summary, French
    int action = 0;      // what activating it does; also selects its family
    int icon = 0;        // glyph 0..11
};

extern int g_cmSel;      // selected tile, kept between visits
extern int g_mkTab;      // market tab
extern int g_stTab;      // stadium tab
// The supporters screen's state.
extern int g_supClub, g_supBack, g_supPage;
extern ListW g_supRows, g_supLines;

// The career extensions' switches the tile list reads; the career's own
// (CLUB_MENU_HOOKS) outside tests.
struct ClubMenuHooks {
    bool (*supportersEnabled)();
    bool (*directorEnabled)();
};
extern ClubMenuHooks g_clubMenuHooks;
extern const ClubMenuHooks CLUB_MENU_HOOKS;

// The kits may change: the season is finished, or the user's club has played
// no league fixture of it. False without a user club.
bool kitsEditable();

// The tiles the career shows, in order.
std::vector<ClubTile> clubTiles();

void screenClubMenu();
