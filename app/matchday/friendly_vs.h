// The friendly chooser (screen 90): the two sides of a friendly, how to fill
// them (the picker, a search by name, a random draw, a same-level opponent,
// the great classic fixtures, the recent ones) and the forecast between them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/widgets.h"

extern int g_friendlyHome, g_friendlyAway;  // team indices of the sides, -1 none
extern int g_frVsPick;                      // side the picker chooses for: 0 none, 1 home, 2 away
extern int g_frSearching;                   // search overlay: 0 closed, 1 home side, 2 away side
extern std::string g_frQuery;               // typed search text
extern std::string g_frQueryDone;           // the query g_frResults answers
extern std::vector<int> g_frResults;        // teams matching the query, strongest first, at most 300
extern std::vector<std::pair<int, int>> g_frRecent;  // last fixtures (home, away), most recent first, at most 8
extern int g_frRecentSel;                   // selected recent fixture
extern int g_frClassic;                     // selected classic fixture
extern int g_frFilter;                      // filter of the random draw, 0..5 (FR_FILTERS)
extern ListW g_frVsLW, g_frSearchLW;

constexpr int FR_FILTER_COUNT = 6;
extern const char* const FR_FILTERS[FR_FILTER_COUNT];
constexpr int FR_MAX_RESULTS = 300;
constexpr int FR_MAX_RECENT = 8;

struct FrClassic {
    std::string label;
    int home = -1, away = -1;
};

struct FrForecast {
    int home = 0, draw = 0, away = 0;  // percent, adding up to 100
    const char* verdict = "";          // French source text
};

// Opens screen 90 with a valid pair of sides.
void frStartVs();
// One frame of screen 90.
void screenFriendlyVs();
// A random first team for the filter (FR_FILTERS), other than `exclude`; women
// -1 either gender, else 0 men or 1 women. -1 when none qualifies.
int frRandomTeam(int filter, int exclude, int women);
// A random opponent of about the strength of `team`: same gender and kind,
// within 3 points, widened to 7, 11 and 15 while fewer than three qualify.
int frSameLevel(int team);
// The team a classic fixture's side names: alternatives split by '|', "#CODE"
// for a national team; -1 when none matches.
int frFindTeam(const std::string& names);
// The classic fixtures whose two sides resolve to two different teams.
const std::vector<FrClassic>& frClassics();
// The forecast of home against away (strengths, home advantage included).
FrForecast frForecast(float homeStrength, float awayStrength);
// Recomputes g_frResults for g_frQuery when it changed.
void frUpdateSearch();
// Takes team as the searched side (g_frSearching), as the overlay's choice does.
void frPickSearched(int team);
// Records (home, away) at the front of the recent fixtures.
void frRememberFixture(int home, int away);
