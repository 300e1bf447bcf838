// The database editor (screen 55), the editor menu's entry for players,
// presidents and staff. Tab 0 searches a club, shows its squad (each player
// opens his card, and from there the player editor), creates players and
// edits the club's president; tab 1 lists, creates, edits and deletes the
// player's own staff members of "staff_perso.txt".
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "editor/edit_files.h"
#include "world/team.h"

extern int g_dbTab;            // 0 players and presidents, 1 staff
extern int g_dbTeam;           // team whose squad is shown, -1 the club list
extern std::string g_dbFilter; // the club list's search text, kept between visits
extern int g_dbTyping;         // the search field takes typed text (0 or 1)
extern ListW g_dbLW;           // the club list
extern ListW g_dbSqLW;         // the squad list
extern ListW g_dbStLW;         // the staff list

// President form, over the club list or the squad.
extern int g_dbPres;           // club whose president is edited, -1 closed
extern Team g_dbPresT;         // working copy of that club (its president only is edited)
extern int g_dbPresRow;        // highlighted row
extern int g_dbPresTyping;     // row being typed, -1 none

// Staff form, over the staff list.
extern int g_dbStaffEdit;      // member edited; the member count for a new one; -1 closed
extern CustomStaff g_dbSt;     // the working member
extern int g_dbStRow;          // highlighted row
extern int g_dbStTyping;       // row being typed, -1 none

constexpr int DB_LIST_MAX = 400;   // clubs the club list shows at most
constexpr int DB_FILTER_MAX = 30;  // bytes of the search text

// The database editor on the tab it was left on, no club, no form open.
void openEditDbFwd();
// The clubs the list shows for the search text: the user's clubs first, then
// the others in team order, names matching without regard to accents or case,
// at most DB_LIST_MAX. Kept until the text, the team count, the world's build
// or a saved club edit changes it.
const std::vector<int>& dbClubList(const std::string& filter);
// Opens the squad of a club (its squad made first).
void dbOpenClub(int team);
// The club whose president a team has: the first team of a reserve or youth side.
int seniorClub(int team);
// Opens the president form on the senior club of `team`, filled with the
// president it has now (generated values included).
void dbOpenPresident(int team);
// Opens the staff form on member k, or on a new member for k = the member count.
void dbOpenStaff(int k);

// The forms, one frame each (database_forms.cpp).
void presidentForm();
void staffForm();

void screenEditDb();
