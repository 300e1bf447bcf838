// Screen 48, the league mode's choice of a league (see league_mode.h).
#include "app/mode_screens/league_mode.h"

#include <algorithm>

#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/custom_comp.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/modes/women.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// The confederations' tags by confederation index.
constexpr const char* CONFED_TAGS[6] = {"UEFA", "CONMEBOL", "CONCACAF", "CAF", "AFC", "OFC"};
// These two values place their rows after the confederations, whose groups run from 1 to 6,
// because leagueRows sorts on the plain number.
constexpr int GROUP_UNKNOWN = 9;
constexpr int GROUP_WOMEN = 10;
constexpr int PICK_TEAM_LIST = 3;
constexpr Color WOMEN_PINK{240, 150, 200, 255};

bool youthKey(const std::string& key) { return key == "U19" || key == "U17" || key == "U15"; }

}  // namespace

std::vector<LeagueRow> leagueRows() {
    std::vector<LeagueRow> rows;
    for (int p = 0; p < (int)g_basePyramids.size(); ++p) {
        const Pyramid& pyramid = g_basePyramids[p];
        // The empty-tiers test must stay ahead of the label below, which reads tiers[0] without a
        // check.
        if (youthKey(pyramid.key) || pyramid.tiers.empty()) continue;
        const int top = pyramid.poolIndex(0, 0);
        // A top pool of four teams is enough for a league to be listed; with three it is left out.
        // The index is tested first because a negative one cannot address pools.
        if (top < 0 || pyramid.pools[top].teams.size() < 4) continue;
        LeagueRow row;
        row.pyramid = p;
        std::string prefix;
        const int nation = World::nationIndex(pyramid.key.c_str());
        // The order of these tests decides the group: the FRA key wins over everything else, and a
        // women's pyramid goes to the last group even when its key also names a nation.
        if (pyramid.key == "FRA") {
            row.group = 0;
        } else if (isWomenPyramid(pyramid)) {
            row.group = GROUP_WOMEN;
            prefix = "[F] ";
        } else if (nation < 0 || nation >= NUM_NATIONS) {
            row.group = GROUP_UNKNOWN;
        } else {
            // The clamp keeps the index inside CONFED_TAGS. A confederation of 0 gives group 1 and
            // the prefix "[UEFA] ".
            const int confed = std::clamp(NATIONS[nation].confed, 0, 5);
            row.group = confed + 1;
            prefix = std::string("[") + CONFED_TAGS[confed] + "] ";
        }
        row.label = prefix + pyramid.name + "  -  " + pyramid.tiers[0].name;
        const int tiers = (int)pyramid.tiers.size();
        row.divisions = fmt("%d division%s", tiers, i18n::plural(tiers, "", "s"));
        rows.push_back(row);
    }
    // Sort keys are computed once per row rather than at each comparison. They are stored by
    // pyramid index, not by row position, so they still match their rows while the sort moves
    // them; slots of skipped pyramids stay empty.
    std::vector<std::string> keys(g_basePyramids.size());
    for (const LeagueRow& row : rows) keys[row.pyramid] = sortKey(row.label);
    std::stable_sort(rows.begin(), rows.end(), [&](const LeagueRow& a, const LeagueRow& b) {
        if (a.group != b.group) return a.group < b.group;
        return keys[a.pyramid] < keys[b.pyramid];
    });
    return rows;
}

std::vector<int> leagueCandidates(int pyramid) {
    std::vector<int> teams;
    if (pyramid < 0 || pyramid >= (int)g_basePyramids.size()) return teams;
    const Pyramid& p = g_basePyramids[pyramid];
    for (const Pool& pool : p.pools) {
        // Tiers count from 0, so tier 2 is the third division and still passes.
        if (p.key == "FRA" && pool.tier > 2) continue;
        for (int t : pool.teams)
            if (t >= 0 && t < (int)g_world.teams.size() && g_world.teams[t].parent < 0) teams.push_back(t);
    }
    return teams;
}

void screenLeagueMode() {
    drawBackground("Championnat (mode foot)");
    // The list is rebuilt in each frame, and the same copy serves both the drawing and the lookup
    // of the chosen row, so the index returned by listRun matches what was shown.
    const std::vector<LeagueRow> rows = leagueRows();
    drawTextCentered("Hommes (France en tête, puis par fédération) puis femmes. Saison complète, sans gestion : 1 à "
                     "4 clubs contrôlés.",
                     320, 34, 10, C_DIM, true);
    const int chosen = listRun(
        g_lmLW, (int)rows.size(), 40, 50, 560, 22, 13,
        [&](int i, int x, int y, bool selected) {
            const LeagueRow& row = rows[i];
            const Color label = selected ? BLACK : row.group == GROUP_WOMEN ? WOMEN_PINK : C_TXT;
            drawTextInWidth(row.label, x + 6, y + 1, 440, 10, label);
            drawTextPx(row.divisions, x + 470, y + 1, 10, selected ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : choisir vos clubs   Retour");
    if (IN.back) {
        g_screen = SCR_MAIN;
        return;
    }
    if (chosen < 0 || chosen >= (int)rows.size()) return;
    const Pyramid& pyramid = g_basePyramids[rows[chosen].pyramid];
    // The picker's inputs are all set before openPick: the candidates, a fresh definition that
    // keeps nothing of an earlier custom competition, the league mode flag and an empty selection.
    g_intlCandidates = leagueCandidates(rows[chosen].pyramid);
    g_cdef = CustomCompDef();
    g_cdef.name = pyramid.tiers[0].name;
    g_leagueModePick = true;
    g_intlSel.clear();
    openPick(PICK_TEAM_LIST);
}
