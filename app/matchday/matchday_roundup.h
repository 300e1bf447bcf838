// The matchday round-up (screen 56): every fixture of the round holding one
// reference fixture of a career competition, under its kick-off times, with
// the live table of the reference fixture's group and arrows for the places
// each team gained or lost in that round. A click opens a fixture's sheet.
#pragma once

#include <map>
#include <vector>

#include "app/widgets.h"

// One fixture of the round.
struct MdRow {
    int match = -1;     // fixture index
    int kickoff = 0;    // minutes after Monday 00:00 of the match week
};

extern std::vector<MdRow> g_mdRows;        // the round's fixtures in display order
extern int g_mdComp;                       // competition index in the career's season
extern int g_mdRef;                        // the reference fixture (the user's match)
extern bool g_mdEnd;                       // opened after the match (true) or before it
extern std::map<int, int> g_mdPrevRank;    // team -> 0-based place without the round's results
extern ListW g_mdLW;                       // only `top` is used: the list's scroll position

// Opens the round-up of the round holding fixture `match`; false (no screen
// change) when there is nothing to show: bad indices, no stage, no round
// holding it, or a round of fewer than two fixtures.
bool openMatchday(int comp, int match, bool afterMatch);
// Screen 56.
void screenMatchday();

// The first table position shown (0-based) for a table of `rows` rows whose
// last controlled team stands at `userPos` (-1 none): 23 rows fit.
int tableFirstRow(int rows, int userPos);
// The round-up of the reference fixture shows its group's table (a league or
// group round), not a knock-out list alone.
bool matchdayShowsTable();
