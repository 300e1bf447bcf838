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

// Lists the matches of the user's teams and opens the match sheet of the chosen one.
// screenFixtures takes competition and match index pairs from userMatches; drawFixtureRow draws
// each through fixtureLine, which builds the texts and marker without drawing. The selection lives
// in g_fixLW and so survives between visits.
ListW g_fixLW;

// The date of the last round (stages, then rounds, in order) listing the
// match: a two-legged round is listed once per leg; 0 when none lists it.
static double lastRoundDate(const Competition& c, int match) {
    // The search goes on after a hit so that a later listing overwrites an earlier one: a match
    // found in rounds 3 and 4 gets the date of round 4.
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

// An index out of range gives an empty line without a marker, so a stale pair draws nothing.
FixtureLine fixtureLine(int comp, int match) {
    FixtureLine line;
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (comp < 0 || comp >= (int)comps.size()) return line;
    const Competition& c = comps[comp];
    if (match < 0 || match >= (int)c.matches.size()) return line;
    const MatchRes& r = c.matches[match];
    line.date = dateOf(lastRoundDate(c, match));
    line.comp = c.shortName + " " + i18n::text(roundNameOf(c, match));
    line.text = nameLvl(r.home) + "  " + (r.played ? fmt("%d-%d", r.homeGoals, r.awayGoals) : std::string("-")) + "  " +
                nameLvl(r.away);
    if (!r.played) return line;
    // The player's side: home when the home team is one of his, else away.
    const bool home = controlled(r.home);
    // When the player controls both teams, the result is judged from the home side.
    const int mine = home ? r.homeGoals : r.awayGoals, theirs = home ? r.awayGoals : r.homeGoals;
    line.marker = true;
    line.markerColour = mine > theirs ? C_GOOD : mine < theirs ? C_BAD : C_HI;
    // A negative homePens means no shoot-out. Penalties settle the colour only when the goals are
    // level: at 1-1 and 4-3 on penalties with the player away, minePens is 3 and theirPens 4, so
    // the marker is C_BAD.
    if (mine == theirs && r.homePens >= 0) {
        const int minePens = home ? r.homePens : r.awayPens, theirPens = home ? r.awayPens : r.homePens;
        line.markerColour = minePens > theirPens ? C_GOOD : C_BAD;
    }
    // The shoot-out is written home side first, like the score, whichever side is the player's. It
    // is added even when the goals differ, and the marker then follows the goals.
    if (r.homePens >= 0) line.text += fmt(" (%d-%d tab)", r.homePens, r.awayPens);
    return line;
}

static void drawFixtureRow(const std::pair<int, int>& f, int x, int y, bool selected) {
    const FixtureLine line = fixtureLine(f.first, f.second);
    const Color label = selected ? BLACK : C_DIM;
    drawTextInWidth(line.date, x + 4, y + 1, 90, 10, label);
    drawTextInWidth(line.comp, x + 96, y + 1, 130, 10, label);
    if (line.marker) DrawRectangle(x + 230, y + 2, 4, 7, line.markerColour);
    drawTextInWidth(line.text, x + 238, y + 1, 360, 10, selected ? BLACK : C_TXT);
}

void screenFixtures() {
    drawBackground("Calendrier de l'équipe");
    const std::vector<std::pair<int, int>>& rows = userMatches(false);
    const int chosen = listRun(g_fixLW, (int)rows.size(), 12, 36, 616, 24, 12,
                               [&rows](int i, int x, int y, bool selected) { drawFixtureRow(rows[i], x, y, selected); },
                               true);
    // Returns before the Back test, so a Back press in the same frame cannot replace the sheet
    // just opened with the hub.
    if (chosen >= 0 && chosen < (int)rows.size()) {
        openMatchInfo(rows[chosen].first, rows[chosen].second, SCR_FIXTURES);
        return;
    }
    drawFooter("OK : feuille de match   Retour");
    if (IN.back) openHub();
}
