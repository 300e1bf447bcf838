// The press conference's question kind (placeholder) and the user club's
// league place (see press.h).
#include "app/media/press.h"

#include <vector>

#include "app/career_screens/hub_checks.h"
#include "career/career.h"
#include "competition/competition.h"

int pressQuestion(int, int) { return -1; }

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
