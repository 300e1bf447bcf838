// The press conference's question kind (placeholder) and the user club's
// league place (see press.h).
#include "app/media/press.h"

#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/matchday/setup.h"
#include "career/career.h"
#include "competition/competition.h"

// Takes a fixture straight to the match set-up without asking a question, and finds the user
// club's league place. openPress checks both indices first, so a bad fixture changes nothing, then
// records the fixture in the monthly state before starting the set-up. pressQuestion gives -1 for
// any fixture.
int pressQuestion(int, int) { return -1; }

void openPress(int competition, int match) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return;
    if (match < 0 || match >= (int)comps[competition].matches.size()) return;
    Career::MonthlyState& monthly = g_career.monthly;
    monthly.pressYear = g_career.year;
    monthly.pressComp = competition;
    monthly.pressMatch = match;
    const MatchRes& m = comps[competition].matches[match];
    startSetup(m.home, m.away, true, competition, match);
}

// The count is zeroed first so that each failing return leaves 0. A club in row 4 of 18 gives
// place 5 and count 18.
int mediaRank(int* count) {
    if (count) *count = 0;
    const int league = userLeague();
    if (league < 0) return -1;
    const std::vector<Standing> table = g_career.season.competitions[league].table(0, 0);
    for (int row = 0; row < (int)table.size(); ++row)
        if (table[row].team == g_career.userTeam) {
            if (count) *count = (int)table.size();
            return row + 1;
        }
    return -1;
}
