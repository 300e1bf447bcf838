// The user's fixtures, screen 9 (see comps_screens.h).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/match_sheet.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

ListW g_fixLW;

// The date of the last round (stages, then rounds, in order) listing the
// match: a two-legged round is listed once per leg; 0 when none lists it.
static double lastRoundDate(const Competition& c, int match) {
    double date = 0;
    for (const Stage& stage : c.stages)
        for (const Round& round : stage.rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) date = round.date;
    return date;
}

static bool controlled(int team) {
    const std::vector<int32_t>& c = g_career.season.controlledTeams;
    return team >= 0 && std::find(c.begin(), c.end(), team) != c.end();
}

static void drawFixtureRow(const std::pair<int, int>& f, int x, int y, bool selected) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (f.first < 0 || f.first >= (int)comps.size()) return;
    const Competition& c = comps[f.first];
    if (f.second < 0 || f.second >= (int)c.matches.size()) return;
    const MatchRes& r = c.matches[f.second];
    const Color label = selected ? BLACK : C_DIM;
    drawTextPx(fitText(dateOf(lastRoundDate(c, f.second)), 90, 10), x + 4, y + 1, 10, label);
    drawTextPx(fitText(c.shortName + " " + i18n::text(roundNameOf(c, f.second)), 130, 10), x + 96, y + 1, 10, label);
    std::string text = nameLvl(r.home) + "  " + (r.played ? fmt("%d-%d", r.homeGoals, r.awayGoals) : std::string("-")) +
                       "  " + nameLvl(r.away);
    if (r.played) {
        const bool home = controlled(r.home);
        const int mine = home ? r.homeGoals : r.awayGoals, theirs = home ? r.awayGoals : r.homeGoals;
        Color marker = mine > theirs ? C_GOOD : mine < theirs ? C_BAD : C_HI;
        if (mine == theirs && r.homePens >= 0) {
            const int minePens = home ? r.homePens : r.awayPens, theirPens = home ? r.awayPens : r.homePens;
            marker = minePens > theirPens ? C_GOOD : C_BAD;
        }
        DrawRectangle(x + 230, y + 2, 4, 7, marker);
        if (r.homePens >= 0) text += fmt(" (%d-%d tab)", r.homePens, r.awayPens);
    }
    drawTextPx(fitText(text, 360, 10), x + 238, y + 1, 10, selected ? BLACK : C_TXT);
}

void screenFixtures() {
    drawBackground("Calendrier de l'équipe");
    const std::vector<std::pair<int, int>>& rows = userMatches(false);
    const int chosen = listRun(g_fixLW, (int)rows.size(), 12, 36, 616, 24, 12,
                               [&rows](int i, int x, int y, bool selected) { drawFixtureRow(rows[i], x, y, selected); },
                               true);
    if (chosen >= 0 && chosen < (int)rows.size()) {
        openMatchInfo(rows[chosen].first, rows[chosen].second, SCR_FIXTURES);
        return;
    }
    drawFooter("OK : feuille de match   Retour");
    if (IN.back) openHub();
}
