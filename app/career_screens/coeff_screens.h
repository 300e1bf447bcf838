// The European coefficients screen (screen 21): the countries' and the clubs'
// coefficient tables, the European places of each country (the career's or a
// preview of next season's) and the rules of the points.
//
// The screen reads the career and the world; it keeps only its tab, its lists'
// positions, the club list and the preview, all of which outlive a visit and
// are brought back into range every frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets.h"
#include "career/international/euro_places.h"
#include "platform/raylib/raylib.h"

extern int g_coeffTab;         // 0 countries, 1 clubs, 2 European places, 3 rules
extern ListW g_coeffLW;        // the countries' list
extern ListW g_coeffClubLW;    // the clubs' list
extern uint8_t g_esMode;       // places shown: 0 the career's, 1 the preview
extern int g_esOpen;           // row of the country whose clubs are shown, -1 the table
extern ListW g_esLW;           // the places table's list

// The label of season k (0 the oldest of the five) of a career in `year`:
// "21-22" for k 0 in 2026.
std::string coeffSeasonLabel(int year, int k);
// The colour of a country's rank bar.
Color coeffRankColour(int rank);
// A country's name: that of the national team of its code's nation, else the code.
std::string coeffCountryName(const std::string& code);
// The code of a team's nation, "" for none.
const char* coeffNationCode(int team);
// The clubs of the clubs' table: first teams of senior clubs with coefficient
// points, most points first, the best 200. Built again when the career's
// year, the world's team count or the career changes.
const std::vector<int>& coeffClubs();
// The head of the list-count column: "C1 / C3 / C4" or "C1 / C3 / IT".
const char* coeffListsHeader();
// The clubs of a country in the places lists 0..3, 4..5 and 6..8.
void coeffListCounts(const EuroSpots& spots, const std::string& code, int counts[3]);

// The nine columns of the places view take the lists 3, 2, 1, 0, 5, 4, 8, 7, 6.
inline constexpr int EURO_COLUMN_LIST[9] = {3, 2, 1, 0, 5, 4, 8, 7, 6};
// The full name of column c in the classic or league-phase format ("" for
// the Intertoto columns 6 and 7 in the league-phase format).
const char* euroColumnName(int column, bool leaguePhase);
// One row of the places table: a country, its rank and its clubs per column.
struct EuroRow {
    int rank = 99;
    std::string code;
    int counts[9] = {};
};
// Every country of the coefficient table with its clubs per column, best rank first.
std::vector<EuroRow> euroRows(const EuroSpots& spots);
// The names of the country's clubs in a column, in list order, joined by ", ".
std::string euroColumnClubs(const EuroSpots& spots, int column, const std::string& code);

void screenCoeff();
