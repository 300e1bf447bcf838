// The match sheet (see match_sheet.h).
#include "app/matchday/match_sheet.h"

#include <algorithm>
#include <cmath>

#include "app/career_screens/career_labels.h"
#include "app/matchday/post_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/modes/coach.h"
#include "career/modes/legends.h"
#include "platform/localization.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Shows one fixture of the career's current season as a match sheet: headline, both teams, score,
// earlier leg, venue and events. Opening a fixture stores its indices, the screen to go back to
// and a ready-sorted list of event lines; the screen function then runs every frame on that stored
// state, checking the indices again before reading the season. The score and venue are read afresh
// each frame, while the event lines stay as they were when the sheet was opened. The helpers turn
// season data into names, dates and leg texts.
int g_miComp = -1;
int g_miMatch = -1;
int g_miBack = SCR_HUB;
std::vector<EvLine> g_miEv;

// Season order, August first, so the month index worked out in sheetDateText picks the name
// directly.
const char* const MONTHS[12] = {"Août", "Septembre", "Octobre", "Novembre", "Décembre", "Janvier",
                                "Février",  "Mars",      "Avril",   "Mai",      "Juin",     "Juillet"};
// Calendar order with a blank slot 0, so a month number from 1 to 12 is the index.
const char* const MONTHS_FR2[13] = {"",     "janvier", "février",  "mars",    "avril",    "mai",     "juin",
                                    "juillet", "août", "septembre", "octobre", "novembre", "décembre"};

// An id that leads to no valid team or squad row gives "?", so a line about a player no longer in
// the world still prints.
static std::string playerNameById(int id) {
    int squadIndex = -1;
    const int team = g_world.findPlayer(id, &squadIndex);
    if (team < 0 || !g_world.validTeam(team) || squadIndex < 0 || squadIndex >= (int)g_world.teams[team].squad.size())
        return "?";
    return g_world.teams[team].squad[squadIndex].name;
}

std::vector<EvLine> eventsFromComp(const Competition& c, int match) {
    std::vector<EvLine> lines;
    for (const MEv& e : c.events) {
        if (e.match != match) continue;
        EvLine line;
        line.side = e.side == 0 ? 0 : 1;
        line.minute = e.minute;
        line.kind = e.kind;
        // An id below 1 means no player is recorded and leaves the name empty, unlike the "?" of
        // an id that cannot be found.
        const std::string name = e.playerId < 1 ? std::string() : playerNameById(e.playerId);
        const std::string assist =
            e.kind == MEvKind::Goal && e.assistId >= 1 ? playerNameById(e.assistId) : std::string();
        line.text = evLineText(name, e.kind, e.kind == MEvKind::Goal && e.penalty, assist);
        lines.push_back(std::move(line));
    }
    // The stable sort keeps events of the same minute in the order they were recorded.
    std::stable_sort(lines.begin(), lines.end(), [](const EvLine& a, const EvLine& b) { return a.minute < b.minute; });
    return lines;
}

// The competition index is tested before it is used to reach the match list; the order of the
// conditions matters.
static bool validFixture(int comp, int match) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    return comp >= 0 && comp < (int)comps.size() && match >= 0 && match < (int)comps[comp].matches.size();
}

void openMatchInfo(int comp, int match, int back) {
    // Set before the check, so the way back is known even when the fixture is refused; the
    // previous fixture and its events are then left untouched.
    g_miBack = back;
    if (!validFixture(comp, match)) {
        g_screen = back;
        return;
    }
    g_miComp = comp;
    g_miMatch = match;
    g_miEv = eventsFromComp(g_career.season.competitions[comp], match);
    g_screen = SCR_MATCH_INFO;
}

// Date 0 is the start of August of the season's first year. With year 2030, date 10 gives 10 /
// 4.345 = 2.3, month 2, "Octobre 2030"; date 22 gives month 5, "Janvier 2031"; date 53 gives h =
// 12, "Août 2031". Negative dates fall in June or July before the season and keep the year as
// given.
std::string sheetDateText(double date, int year) {
    if (!std::isfinite(date)) date = 0;
    if (date < 0) return fmt("%s %d", i18n::text(date < -4.3 ? "juin" : "juillet").c_str(), year);
    // The cap is applied before the conversion, since a double too large for an int cannot be
    // converted safely.
    const int h = (int)std::min(date / 4.345, 1.0e6);
    const int month = h % 12;
    return fmt("%s %d", i18n::text(MONTHS[month]).c_str(), year + h / 12 + (month >= 5 ? 1 : 0));
}

// The name and date of the first round holding the fixture (the date of the
// last one holding it, as a two-legged round is listed once per leg).
static void roundOf(const Competition& c, int match, std::string& name, double& date) {
    // A fixture found in no round leaves the name empty, which the headline skips, and the date at
    // 0.
    name.clear();
    date = 0;
    bool found = false;
    for (const Stage& stage : c.stages)
        for (const Round& round : stage.rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) {
                if (!found) name = round.name;
                found = true;
                date = round.date;
            }
}

LegLines sheetLegLines(const Competition& c, int match) {
    LegLines lines;
    if (match < 0 || match >= (int)c.matches.size()) return lines;
    const MatchRes& r = c.matches[match];
    const int s = c.stageOfMatch(match);
    // Legs count from 0, so only the second leg of a known tie gets any lines.
    if (r.leg != 1 || r.tie < 0 || s < 0 || r.tie >= (int)c.stages[s].ties.size()) return lines;
    const int F = c.stages[s].ties[r.tie].firstLeg;
    // The first leg must be another match, already played; a tie pointing back at this match would
    // count its goals twice.
    if (F < 0 || F == match || F >= (int)c.matches.size() || !c.matches[F].played) return lines;
    const MatchRes& f = c.matches[F];
    const std::string fh = g_world.validTeam(f.home) ? g_world.teams[f.home].shortName : std::string("?");
    const std::string fa = g_world.validTeam(f.away) ? g_world.teams[f.away].shortName : std::string("?");
    // Teams are named in the first leg's own home and away order, the reverse of the sheet's.
    lines.firstLeg = fmt("Match aller : %s %d - %d %s", fh.c_str(), f.homeGoals, f.awayGoals, fa.c_str());
    // The two legs are played with the sides swapped.
    if (r.played) lines.aggregate = fmt("Cumul : %d - %d", r.homeGoals + f.awayGoals, r.awayGoals + f.homeGoals);
    // The total follows the sheet's home and away order. After a first leg of 2 - 1, a return won
    // 3 - 0 by its home side gives 3 + 1 and 0 + 2, "Cumul : 4 - 2".
    return lines;
}

// The team block at x0 (220 wide); true when it was clicked.
static bool teamBlock(int team, int x0, int kitX, int cx) {
    // Drawing and hit test share this call, so the highlighted area is exactly the one that takes
    // the click.
    const bool hovered = IN.mouseX >= x0 && IN.mouseX < x0 + 220 && IN.mouseY >= 46 && IN.mouseY < 80;
    if (hovered) DrawRectangle(x0, 46, 220, 34, Color{60, 90, 150, 120});
    const Team& t = g_world.teams[team];
    drawKitIcon(t.kits[0], kitX, 50, 3);
    drawTextInWidthCenteredShadow(t.name, cx, 54, 200, 10, C_TXT);
    drawTextCentered(shortLevel(team), cx, 66, 10, C_DIM, false);
    return hovered && IN.click;
}

void screenMatchInfo() {
    // Checked every frame because the stored indices can outlive the season data they were taken
    // from.
    if (!validFixture(g_miComp, g_miMatch)) {
        g_screen = g_miBack;
        return;
    }
    const Competition& c = g_career.season.competitions[g_miComp];
    const MatchRes& r = c.matches[g_miMatch];
    const int H = r.home, A = r.away;
    if (!g_world.validTeam(H) || !g_world.validTeam(A)) {
        g_screen = g_miBack;
        return;
    }
    drawBackground("Feuille de match");

    std::string roundName;
    double d = 0;
    roundOf(c, g_miMatch, roundName, d);
    const int Y = g_career.season.year;
    // Both the career mode and the competition kind must match; any other competition uses the
    // ordinary season calendar.
    const bool legends = g_career.mode == MODE_CUSTOM && c.kind == KIND_LEGENDS;
    const std::string dateText = legends ? legendDateText(d, Y) : sheetDateText(d, Y);
    std::string headline = c.name;
    if (!roundName.empty()) headline += " - " + roundName;
    headline += "  -  " + dateText;
    drawTextInWidthCenteredShadow(headline, 320, 34, 620, 10, C_DIM);

    // A click leaves at once with the rest of the frame undrawn. The club page gets this screen as
    // its way back, and the stored fixture is still there on return.
    if (teamBlock(H, 60, 40, 170)) {
        openFiche(H, SCR_MATCH_INFO);
        return;
    }
    if (teamBlock(A, 360, 576, 470)) {
        openFiche(A, SCR_MATCH_INFO);
        return;
    }
    drawTextCentered(r.played ? fmt("%d - %d", r.homeGoals, r.awayGoals) : std::string("-"), 320, 52, 20, C_HI, true);

    // Running height of the next optional line; each block moves it only when it draws. With extra
    // time, a shoot-out, both leg lines and a venue it goes 84, 96, 108, 132, 144, and the events
    // start at 148.
    int y = 84;
    if (r.played) {
        if (r.extraTime) {
            drawTextCentered("après prolongation", 320, 84, 10, C_DIM, true);
            y = 96;
        }
        // A negative count means there was no shoot-out, so 0 is still shown as a real score.
        if (r.homePens >= 0) {
            drawTextCentered(fmt("Tirs au but : %d - %d", r.homePens, r.awayPens), 320, y, 10, C_HI, true);
            y += 12;
        }
    }

    const LegLines legs = sheetLegLines(c, g_miMatch);
    if (!legs.firstLeg.empty()) {
        drawTextCentered(legs.firstLeg, 320, y, 10, C_TXT, true);
        if (!legs.aggregate.empty()) drawTextCentered(legs.aggregate, 320, y + 12, 10, C_GOOD, true);
        y += legs.aggregate.empty() ? 12 : 24;
    }

    std::string venue = r.neutral ? std::string("Terrain neutre") : g_world.teams[H].stadium;
    if (g_careerActive && g_career.mode == MODE_NATIONAL) {
        // In a national-team career the venue found here replaces the home club's stadium or the
        // neutral label, unless it comes back empty.
        const std::string v = matchVenue(g_miComp, g_miMatch);
        if (!v.empty()) venue = v;
    }
    if (!venue.empty()) {
        drawTextCentered(venue, 320, y, 10, C_DIM, false);
        y += 12;
    }

    if (!r.played) {
        drawTextCentered("Match pas encore joué", 320, y + 14, 10, C_DIM, true);
    } else if (g_miEv.empty()) {
        drawTextCentered("Aucun événement enregistré", 320, y + 14, 10, C_DIM, true);
    } else {
        DrawRectangle(320, y + 4, 1, 150, Color{255, 255, 255, 40});
        drawEventColumns(g_miEv, y + 4, 330);
    }
    drawFooter("Clic sur une équipe : fiche du club   G / D : fiche domicile / extérieur   Retour");

    // One action per frame: left wins over right, and both win over leaving the sheet.
    if (IN.left) openFiche(H, SCR_MATCH_INFO);
    else if (IN.right) openFiche(A, SCR_MATCH_INFO);
    else if (IN.back || IN.ok) g_screen = g_miBack;
}
