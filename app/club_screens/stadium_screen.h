// The stadium screen (screen 31): the user club's ground and its commercial
// side in seven tabs, "Tribunes", "Équipements", "Boutique", "Sponsors",
// "Travaux", "Pelouse" and "Foncier". The frame every tab shares (header, tab
// bar, tab keys, return to the club menu), the stands tab and the works
// confirmation live in stadium_screen.cpp; the equipment and works tabs in
// stadium_equipment.cpp, the shop in stadium_shop.cpp, the sponsors in
// stadium_sponsors.cpp, the turf and land tabs in stadium_ground.cpp.
//
// The supporters screen's entry to this screen comes with the supporters
// screen (career-mode screens); in the sporting-director career the shell
// shows that career's hub instead.
//
// Openers store 0 in g_stTab (club_menu.h), then screen 31. Without a user
// club the screen returns to the hub.
#pragma once

constexpr int NUM_STADIUM_TABS = 7;

// What the screen remembers for the whole run besides the tab and the row.
struct StadiumScreenState {
    int prevTab = -1;     // tab shown in the previous frame; -1 before the first, so that it resets g_stSel
    bool isoView = true;  // the stands tab shows the 3D view, else the top view
    int dur = 2;          // seasons (1..4) of a shirt-sponsor offer
};
extern StadiumScreenState g_stScreen;
extern int g_stSel;  // selected row of the current tab: a stand 0..3, a shop product 0..14

// Prices a works project (kinds and stands as Career::startProject takes
// them) and asks "Lancer" / "Annuler"; "Lancer" starts it and toasts
// "Travaux lancés" or the refusal. The price shown is what the club pays.
void confirmWorks(int kind, int stand, int amount);

void screenStadium();
