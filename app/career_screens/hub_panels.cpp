// The hub's title, header lines, next-match panel, right-hand panel and
// latest results (see hub_view.h).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/match_sheet.h"
#include "app/media/media.h"
#include "app/media/team_form.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/legends.h"
#include "club/money.h"
#include "competition/kickoff.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the hub around its menu: header, next match, a table or a list of ties on the right, and
// the latest results under it. What to show is worked out apart from the drawing: hubRightPanel
// fills a HubPanel, hubResult and hubVersus give texts and colours, and the draw functions place
// them. hubPending decides the next-match panel and, first of all, the right-hand one. Rows react
// to the mouse while being drawn; a click opens another screen and is passed up as true, or as -1
// where a y is returned, so that the rest of the panel is skipped.
constexpr int TEXT = 10;                     // every text of the hub
constexpr int PANEL_X = 250;                 // the right-hand panel
constexpr int PANEL_W = 382;
constexpr int PANEL_TOP = 120;
constexpr int ROW_H = 11;
constexpr int TABLE_ROWS = 9;
constexpr int KNOCKOUT_ROWS = 10;
constexpr int RESULTS_BOTTOM = 332;          // result rows start above this
constexpr int FORM_MATCHES = 5;

constexpr Color PANEL_FILL{10, 18, 36, 220};
constexpr Color PANEL_EDGE{240, 200, 60, 90};
constexpr Color HOVER{60, 90, 150, 120};
constexpr Color ROW_HOVER{60, 90, 150, 255};
constexpr Color ROW_USER{110, 90, 20, 255};
constexpr Color ROW_DARK{38, 62, 108, 255};
constexpr Color ROW_LIGHT{44, 72, 124, 255};
constexpr Color RESULT_HOVER{60, 90, 150, 160};
constexpr Color FORM_WIN{60, 170, 80, 255};
constexpr Color FORM_LOSS{200, 60, 60, 255};
constexpr Color FORM_DRAW{120, 120, 135, 255};

// A negative index is refused before the search, so a side without a team never counts as the
// user's.
bool controlled(int team) {
    const std::vector<int32_t>& mine = g_career.season.controlledTeams;
    return team >= 0 && std::find(mine.begin(), mine.end(), team) != mine.end();
}

bool involvesUser(const MatchRes& m) { return controlled(m.home) || controlled(m.away); }

// The right and bottom edges are excluded, so neighbouring rows never both react: with ROW_H 11, a
// row at 142 covers 142 to 152 and the next begins at 153.
bool mouseIn(int x, int y, int w, int h) {
    return IN.mouseX >= x && IN.mouseX < x + w && IN.mouseY >= y && IN.mouseY < y + h;
}

// Returns a reference into its argument, which must outlive the use; the callers here pass teams
// of g_world and competitions of the season.
const std::string& shortOf(const Team& team) { return team.shortName.empty() ? team.name : team.shortName; }
const std::string& shortOf(const Competition& comp) { return comp.shortName.empty() ? comp.name : comp.shortName; }

void drawFitted(const std::string& text, int x, int y, int width, Color color) {
    drawTextInWidth(text, x, y, width, TEXT, color);
}

// The notice whole on its row of `width` pixels at (x, y): at the hub's size
// when it fits, else smaller, else on two lines of the smallest size that
// share the row's height and the gap below it.
void drawNotice(const std::string& notice, int x, int y, int width) {
    // Translated once up front, then measured and drawn with the verbatim functions, so the width
    // tested is that of the text shown.
    const std::string t = i18n::text(notice);
    for (int size : {TEXT, 9, 8}) {
        if (textWidthVerbatim(t, size) > width) continue;
        // Half the size difference is added to y to keep smaller text centred on the row: 0 for
        // size 9, 1 for size 8.
        drawTextVerbatim(t, x, y + (TEXT - size) / 2, size, C_HI);
        return;
    }
    // Reached only when size 8 is still too wide. Lines past the second are dropped; for a row at
    // 53 the two are drawn at 51 and 59.
    const std::vector<std::string> lines = wrapTextSz(t, width, 8);
    for (int i = 0; i < (int)lines.size() && i < 2; ++i)
        drawTextVerbatim(fitTextVerbatim(lines[i], width, 8), x, y - 2 + 8 * i, 8, C_HI);
}

// ---------------------------------------------------------------------------
// Header
// ---------------------------------------------------------------------------

Color confidenceColor(int confidence) { return confidence >= 50 ? C_GOOD : confidence >= 25 ? C_HI : C_BAD; }

void drawClubHeader() {
    const Career& c = g_career;
    const int user = c.userTeam;
    if (g_world.validTeam(user)) drawKitIcon(g_world.teams[user].kits[0], 10, 33, 2);
    drawFitted(c.teamLevelName(user), 32, 31, 300, C_TXT);
    // The modulo with two digits handles the turn of a century: 1999 gives "1999-00".
    drawTextPx(fmt("Saison %d-%02d  -  %s", c.year, (c.year + 1) % 100, dateOf(c.season.date).c_str()), 32, 42, TEXT,
               C_DIM);
    drawTextPx("Budget : " + money(c.manager.cash), 360, 31, TEXT, c.manager.cash >= 0 ? C_GOOD : C_BAD);
    drawTextPx(fmt("Confiance %d%%", c.manager.presidentConfidence), 520, 31, TEXT,
               confidenceColor(c.manager.presidentConfidence));
    const HubLine objective = hubObjectiveLine();
    drawFitted(objective.text, 360, 42, 270, objective.color);
    drawFitted(c.windowText(), 32, 53, 300, c.transferWindow() ? C_GOOD : C_DIM);
    // The manager's name and the club notice share the same place, x 360 and y 53, so the name
    // gives way whenever there is a notice.
    if (!c.managerName.empty() && g_hubNotice.empty()) drawFitted("Manager : " + c.managerName, 360, 53, 270, C_DIM);
    // The sponsor's name may have no picture; sponsorLogo then gives null and nothing is drawn.
    if (g_world.validTeam(user) && !g_world.teams[user].shirtSponsor.empty())
        if (const Texture2D* logo = sponsorLogo(g_world.teams[user].shirtSponsor)) drawLogo2(*logo, 570, 43, 60, 18);
}

// The historic world cup a legends career replays, with its year; empty
// for any other career.
std::string legendsTournament(const Career& c) {
    if (c.mode != MODE_CUSTOM) return "";
    for (const Competition& comp : c.season.competitions) {
        int year = 0;
        std::string host;
        // legendEdition fills year and host and tells whether contextId is a known edition; host
        // is needed only for the call. The first competition that passes gives the title.
        if (comp.kind == KIND_LEGENDS && legendEdition(comp.contextId, year, host))
            return fmt("%s %d", comp.shortName.c_str(), year);
    }
    return "";
}

void drawOtherHeader() {
    const Career& c = g_career;
    std::string teams = "Vos équipes : ";
    // Indices that are not valid teams are left out; the line is cut to its width by drawFitted
    // when the names are too many.
    for (int32_t t : c.season.controlledTeams)
        if (g_world.validTeam(t)) teams += g_world.teams[t].name + "  ";
    drawFitted(teams, 12, 31, 616, C_TXT);
    drawTextPx(hubSubtitle(), 12, 42, TEXT, C_DIM);
}

// ---------------------------------------------------------------------------
// Next-match panel
// ---------------------------------------------------------------------------

// The date of the last round (over every stage) listing the fixture; 0 when none does.
double lastRoundDate(const Competition& comp, int match) {
    double date = 0;
    // There is no early exit, on purpose of the result: a fixture listed in two rounds gets the
    // date of the one that comes later in stage and round order, whichever date is greater.
    for (const Stage& stage : comp.stages)
        for (const Round& round : stage.rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) date = round.date;
    return date;
}

// Draws squares of 11 pixels every 12, so FORM_MATCHES of them take 59: from 232 they end before
// the home side's area does at 294, and from 528 before the away kit at 604. More matches would
// need new positions.
void drawForm(int team, int x) {
    const std::string form = teamForm(team, FORM_MATCHES);
    for (char letter : form) {
        // The letters from teamForm are codes, V for a win and D for a loss, with anything else
        // taken as a draw. The colour follows the code while the letter shown comes from the
        // language's label.
        const bool won = letter == 'V', lost = letter == 'D';
        DrawRectangle(x, 96, 11, 11, won ? FORM_WIN : lost ? FORM_LOSS : FORM_DRAW);
        const char* shown = won ? i18n::label("hub.form.won", "V")
                            : lost ? i18n::label("hub.form.lost", "D")
                                   : i18n::label("hub.form.drawn", "N");
        drawTextCentered(shown, x + 6, 97, TEXT, WHITE, false);
        x += 12;
    }
}

// One side of the panel; true when it was clicked.
bool drawSide(int team, bool away) {
    if (!g_world.validTeam(team)) return false;
    const int x0 = away ? 344 : 14;
    // The two clickable areas run from 14 to 293 and from 344 to 623, which leaves the middle to
    // the text drawn around x 320.
    const bool hovered = mouseIn(x0, 81, 280, 29);
    if (hovered) DrawRectangle(x0, 81, 280, 29, HOVER);
    const Team& t = g_world.teams[team];
    drawKitIcon(t.kits[0], away ? 604 : 16, 84, 2);
    const int textX = away ? 348 : 38;
    drawFitted(t.name, textX, 84, 250, controlled(team) ? C_HI : C_TXT);
    const std::string level = shortLevel(team);
    if (!level.empty()) drawFitted(level, textX, 96, 180, C_DIM);
    if (g_career.mode == MODE_CLUB) drawForm(team, away ? 528 : 232);
    if (hovered && IN.click) {
        openFiche(team, SCR_HUB);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Right-hand panel
// ---------------------------------------------------------------------------

// The group shown: the last holding a controlled team, else the pending
// match's own when it is one of the stage, else the first.
int shownGroup(const Stage& stage, int matchGroup) {
    // A group index outside the stage, such as -1, falls back to 0, which is also the answer for a
    // stage without groups.
    int group = matchGroup >= 0 && matchGroup < (int)stage.groups.size() ? matchGroup : 0;
    for (int g = 0; g < (int)stage.groups.size(); ++g)
        for (int32_t t : stage.groups[g])
            if (controlled(t)) group = g;
    return group;
}

// p.stage must be set by the caller and valid for comp, as it picks both the stage and the table.
// Fills in the rest: title, rows and the first row to show.
void fillTable(HubPanel& p, const Competition& comp, int matchGroup) {
    const Stage& stage = comp.stages[p.stage];
    p.kind = HubPanel::TABLE;
    p.group = shownGroup(stage, matchGroup);
    p.title = comp.kind == 1 ? std::string("CLASSEMENT") : shortOf(comp) + " - " + stage.name;
    // The letter is counted from A, so group index 2 reads "Groupe C"; with a single group the
    // suffix is left out.
    if (comp.kind != 1 && stage.groups.size() >= 2) p.title += fmt(" - Groupe %c", 'A' + p.group);
    // A league phase has one ranking over the whole stage, so it is asked for by stage alone and
    // not by group.
    p.table = stage.type == STAGE_LEAGUE_PHASE ? comp.swissTable(p.stage) : comp.table(p.stage, p.group);
    int last = 0;
    for (int i = 0; i < (int)p.table.size(); ++i)
        if (controlled(p.table[i].team)) last = i;
    // Puts the controlled team on the fifth of the nine rows where possible. In a table of 20,
    // index 11 gives min(7, 11) = 7, so places 8 to 16; index 18 gives min(14, 11) = 11, so places
    // 12 to 20. A table shorter than nine rows makes the second term negative, and the outer max
    // starts it at 0.
    p.first = std::max(0, std::min(last - 4, (int)p.table.size() - TABLE_ROWS));
}

// Like fillTable, needs p.stage set beforehand. Keeps match indices, not copies, so drawKnockout
// reads the scores from the competition.
void fillKnockout(HubPanel& p, const Competition& comp) {
    const Stage& stage = comp.stages[p.stage];
    p.kind = HubPanel::KNOCKOUT;
    p.title = shortOf(comp) + " - " + stage.name;
    // A two-legged tie is listed once, by its first leg, while a stage of single matches lists
    // them whatever their leg number. Indices outside the match list are skipped before they are
    // used.
    for (const Round& round : stage.rounds)
        for (int32_t m : round.matches)
            if (m >= 0 && m < (int)comp.matches.size() && (comp.matches[m].leg == 0 || stage.legs == 1))
                p.matches.push_back(m);
    // Brings the user's ties to the front so that the limit of KNOCKOUT_ROWS does not hide them
    // behind the others; the stable form keeps the round order within both parts.
    std::stable_partition(p.matches.begin(), p.matches.end(),
                          [&comp](int m) { return involvesUser(comp.matches[m]); });
}

// Draws the table; the y below it, or -1 when a row was clicked.
int drawTable(const HubPanel& p, const Competition& comp) {
    drawSection(PANEL_X, PANEL_TOP, PANEL_W, fitText(p.title, 362, TEXT));
    drawTextPx(i18n::label("table.col.played", "J"), 544, 131, TEXT, C_DIM);
    drawTextPx("Diff", 566, 131, TEXT, C_DIM);
    drawTextPx("Pts", 606, 131, TEXT, C_DIM);
    int y = 142;
    const int end = std::min((int)p.table.size(), p.first + TABLE_ROWS);
    // i is the position in the full table, not on screen, so the place printed is right when the
    // window starts lower: with p.first at 11 the first row reads 12.
    for (int i = p.first; i < end; ++i, y += ROW_H) {
        const Standing& row = p.table[i];
        const bool mine = controlled(row.team);
        const bool hovered = mouseIn(PANEL_X, y, PANEL_W, ROW_H);
        // The user's colour wins over the hover colour. The bar is 10 high in a row of 11, which
        // leaves a line between rows.
        DrawRectangle(PANEL_X, y, PANEL_W, 10, mine ? ROW_USER : hovered ? ROW_HOVER : i % 2 == 0 ? ROW_DARK : ROW_LIGHT);
        drawTextPx(fmt("%2d", i + 1), 253, y, TEXT, C_TXT);
        if (g_world.validTeam(row.team)) {
            drawKitIcon(g_world.teams[row.team].kits[0], 270, y + 1, 1);
            drawFitted(comp.kind == 1 ? g_world.teams[row.team].name : nameLvlIn(row.team, 252, TEXT), 282, y, 252,
                       mine ? C_HI : C_TXT);
        }
        drawTextPx(fmt("%d", row.played), 544, y, TEXT, C_TXT);
        drawTextPx(fmt("%+d", row.goalsFor - row.goalsAgainst), 566, y, TEXT, C_TXT);
        drawTextPx(fmt("%d", row.points), 606, y, TEXT, C_HI);
        if (hovered && IN.click && g_world.validTeam(row.team)) {
            openFiche(row.team, SCR_HUB);
            // Leaves the remaining rows undrawn; drawHubPanels takes the negative value as a click
            // and skips the results.
            return -1;
        }
    }
    return y + 4;
}

// Returns as drawTable does: the y where the results may start, or -1 after a click. A full list
// with its closing line ends at 252, so the results begin at 256.
int drawKnockout(const HubPanel& p, const Competition& comp) {
    drawSection(PANEL_X, PANEL_TOP, PANEL_W, fitText(p.title, 362, TEXT));
    int y = 131;
    const int shown = std::min((int)p.matches.size(), KNOCKOUT_ROWS);
    for (int i = 0; i < shown; ++i, y += ROW_H) {
        const int m = p.matches[i];
        const MatchRes& r = comp.matches[m];
        const bool mine = involvesUser(r);
        const bool hovered = mouseIn(PANEL_X, y, PANEL_W, ROW_H);
        DrawRectangle(PANEL_X, y, PANEL_W, 10, mine ? ROW_USER : hovered ? ROW_HOVER : i % 2 == 0 ? ROW_LIGHT : ROW_DARK);
        const Color ink = mine ? C_HI : C_TXT;
        // The score is centred on 441, with the home name ending and the away name beginning 18
        // pixels from it; a match not yet played shows a dash.
        drawTextInWidthRight(nameLvlIn(r.home, 161, TEXT), 423, y, 161, TEXT, ink);
        drawTextCentered(r.played ? fmt("%d-%d", r.homeGoals, r.awayGoals) : std::string("-"), 441, y, TEXT, C_TXT,
                         false);
        drawFitted(nameLvlIn(r.away, 161, TEXT), 459, y, 161, ink);
        if (hovered && IN.click) {
            openMatchInfo(p.comp, m, SCR_HUB);
            return -1;
        }
    }
    // Counts what the limit left out: 12 ties give ten rows and "... et 2 autres rencontres".
    if ((int)p.matches.size() > KNOCKOUT_ROWS) {
        drawTextPx(fmt("... et %d autre%s rencontre%s", (int)p.matches.size() - KNOCKOUT_ROWS,
                       i18n::plural((int)p.matches.size() - KNOCKOUT_ROWS, "", "s"),
                       i18n::plural((int)p.matches.size() - KNOCKOUT_ROWS, "", "s")), 254, y, TEXT, C_DIM);
        y += ROW_H;
    }
    return y + 4;
}

// Draws the latest results from y; true when a row was clicked.
bool drawResults(int y) {
    drawSection(PANEL_X, y, PANEL_W, "DERNIERS RÉSULTATS");
    y += ROW_H;
    for (const auto& [k, r] : hubLatestResults()) {
        // The start y depends on the panel above, so the number of rows does too. Under a full
        // table the section is at 245 and seven rows fit, from 256 to 322; under a full knockout
        // list with its closing line, six.
        if (y >= RESULTS_BOTTOM) break;
        const bool hovered = mouseIn(PANEL_X, y, PANEL_W, ROW_H);
        if (hovered) DrawRectangle(PANEL_X, y, PANEL_W, 10, RESULT_HOVER);
        const HubResult row = hubResult(k, r);
        DrawRectangle(252, y + 2, 4, 7, row.mark);
        drawFitted(row.comp, 260, y, 70, C_DIM);
        drawFitted(row.text, 334, y, 292, C_TXT);
        if (hovered && IN.click) {
            openMatchInfo(k, r, SCR_HUB);
            return true;
        }
        y += ROW_H;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// What the hub shows
// ---------------------------------------------------------------------------

std::string hubTitle() {
    // The order of the tests matters: a club career is also in MODE_CLUB, so it must be dealt with
    // before the European cups title.
    const Career& c = g_career;
    if (hubClubCareer()) return g_world.validTeam(c.userTeam) ? g_world.teams[c.userTeam].name : std::string();
    if (c.mode == MODE_CLUB) return fmt("Coupes d'Europe %d-%02d", c.year, (c.year + 1) % 100);
    if (c.mode == MODE_CUSTOM) return c.customDef.name;
    // The type is checked against the size of INTL_NAMES before it is used as an index; outside it
    // a general name is shown.
    const bool known = c.intlType >= 0 && c.intlType < NUM_INTL_TYPES;
    return fmt("%s %d", known ? INTL_NAMES[c.intlType] : "Tournoi international", c.year);
}

HubLine hubObjectiveLine() {
    const Career& c = g_career;
    HubLine line{"Objectif : " + c.objectiveText(), C_DIM};
    // Without a league for the user's club there is no place to compare, and the objective is
    // returned alone.
    const int league = userLeague();
    if (league < 0) return line;
    const std::vector<Standing> table = c.season.competitions[league].table(0, 0);
    for (int i = 0; i < (int)table.size(); ++i) {
        // The current place is added only once the club has played, as a ranking before the first
        // match says nothing.
        if (table[i].team != c.userTeam || table[i].played < 1) continue;
        const int place = i + 1;
        line.text += " - actuel : " + ordinal(place);
        // Places count from 1 and a larger one is worse: with an objective of 6, eighth turns the
        // line to C_BAD while sixth leaves it dim.
        if (place > c.manager.objectiveRank) line.color = C_BAD;
        break;
    }
    return line;
}

void drawHubHeader() {
    const bool club = hubClubCareer();
    if (club) drawClubHeader();
    else drawOtherHeader();
    if (g_hubNotice.empty()) return;
    drawNotice(g_hubNotice, club ? 360 : 12, 53, club ? 270 : 600);
    // Records the notice that has really been drawn, so that other code can tell it from one
    // merely set.
    g_hubNoticeShown = g_hubNotice;
}

std::string hubSubtitle() {
    const Career& c = g_career;
    if (c.mode == MODE_CLUB)
        return std::string(c.opts[OPT_LEAGUE_PHASE] ? "C1, C3 et C4 (nouvelle formule)  -  "
                                                    : "Ligue des champions et Coupe UEFA  -  ") +
               dateOf(c.season.date);
    if (c.mode == MODE_CUSTOM) {
        const std::string legends = legendsTournament(c);
        return legends.empty() ? std::string("Compétition personnalisée") : "Légendes : " + legends;
    }
    // A negative intlFinalComp means that there is no final tournament among the competitions yet,
    // hence the qualifying label.
    return c.intlFinalComp < 0 ? "Qualifications" : "Phase finale";
}

std::pair<std::string, std::string> hubVersus(const Competition& comp, int match) {
    const MatchRes* first = firstLegOf(comp, match);
    // The back button's "RETOUR" means something else: the second leg's has a label of its own.
    if (first && first->played)
        return {i18n::label("hub.second_leg", "RETOUR"), fmt("Aller : %d-%d", first->awayGoals, first->homeGoals)};
    // Covers a second leg whose first leg was not found or is not played: it is still named as a
    // return match, but with no score.
    const bool secondLeg = match >= 0 && match < (int)comp.matches.size() && comp.matches[match].leg == 1;
    return {secondLeg ? "retour" : "contre", std::string()};
}

bool drawNextMatch() {
    DrawRectangle(8, 66, 624, 48, PANEL_FILL);
    DrawRectangleLines(8, 66, 624, 48, PANEL_EDGE);
    const auto [c, m] = hubPending();
    if (c < 0) {
        drawTextPx(g_career.season.finished ? "Saison terminée" : "Aucun match", 16, 84, TEXT, C_TXT);
        return false;
    }
    const Competition& comp = g_career.season.competitions[c];
    std::string head = "PROCHAIN MATCH  -  " + comp.name;
    const std::string round = roundNameOf(comp, m);
    if (!round.empty()) head += " - " + round;
    // In MODE_CLUB the kick-off text comes from the fixture itself; other careers show the date of
    // its round.
    head += "  -  " + (g_career.mode == MODE_CLUB ? kickoffText(c, m, true) : dateOf(lastRoundDate(comp, m)));
    drawFitted(head, 14, 69, 600, C_DIM);
    const MatchRes fixture = comp.matches[m];
    // The home side is drawn and tested first, and a click on it skips the away side and the text
    // between them.
    if (drawSide(fixture.home, false) || drawSide(fixture.away, true)) return true;
    const auto [top, bottom] = hubVersus(comp, m);
    if (bottom.empty()) {
        drawTextCentered(top, 320, 88, TEXT, C_HI, false);
    } else {
        drawTextCentered(top, 320, 82, TEXT, C_HI, false);
        drawTextCentered(bottom, 320, 96, TEXT, C_TXT, false);
    }
    return false;
}

// Chooses what the right-hand panel shows without drawing it. The stage of the pending match comes
// first, as ties or as a table; failing that, a club career falls back on its league's first
// stage. Otherwise the panel is returned with no kind set, and drawHubPanels goes straight to the
// results.
HubPanel hubRightPanel() {
    HubPanel p;
    const std::vector<Competition>& comps = g_career.season.competitions;
    const auto [c, m] = hubPending();
    if (c >= 0) {
        const Competition& comp = comps[c];
        const int stage = comp.stageOfMatch(m);
        if (stage >= 0 && stage < (int)comp.stages.size()) {
            p.comp = c;
            p.stage = stage;
            if (comp.stages[stage].type == STAGE_KNOCKOUT) fillKnockout(p, comp);
            else fillTable(p, comp, comp.matches[m].group);
            return p;
        }
    }
    if (!hubClubCareer()) return p;
    const int league = userLeague();
    if (league < 0 || comps[league].stages.empty()) return p;
    p.comp = league;
    p.stage = 0;
    fillTable(p, comps[league], 0);
    return p;
}

// Judges the match from the user's side. Home is taken as his whenever it is controlled, so if
// both teams are, the mark is that of the home team. Both indices must be valid; hubLatestResults
// supplies them to drawResults.
HubResult hubResult(int comp, int match) {
    const Competition& k = g_career.season.competitions[comp];
    const MatchRes& r = k.matches[match];
    const bool homeMine = controlled(r.home);
    const int mine = homeMine ? r.homeGoals : r.awayGoals;
    const int theirs = homeMine ? r.awayGoals : r.homeGoals;
    // Negative penalty counts mean that there was no shoot-out. A 1-1 with penalties 3-4 and the
    // user away compares 4 with 3 and is marked as a win.
    const bool shootOut = r.homePens >= 0 && r.awayPens >= 0;
    Color mark = mine > theirs ? C_GOOD : mine < theirs ? C_BAD : C_HI;
    if (mine == theirs && shootOut) {
        const int myPens = homeMine ? r.homePens : r.awayPens;
        const int theirPens = homeMine ? r.awayPens : r.homePens;
        mark = myPens > theirPens ? C_GOOD : C_BAD;
    }
    const std::string home = g_world.validTeam(r.home) ? shortOf(g_world.teams[r.home]) : std::string();
    const std::string away = g_world.validTeam(r.away) ? shortOf(g_world.teams[r.away]) : std::string();
    std::string text = fmt("%s %d-%d %s", home.c_str(), r.homeGoals, r.awayGoals, away.c_str());
    if (shootOut) text += fmt(" (%d-%d tab)", r.homePens, r.awayPens);
    return HubResult{mark, shortOf(k), text};
}

std::vector<std::pair<int, int>> hubLatestResults() {
    const std::vector<std::pair<int, int>> played = userMatches(true);
    const size_t most = hubClubCareer() ? 6 : 12;
    std::vector<std::pair<int, int>> latest;
    // Walks the list from its end and stops at the limit: with eight matches played, a club career
    // gets indices 7 down to 2. Testing i before lowering it lets the unsigned counter stop at 0
    // without wrapping, and an empty list gives an empty result.
    for (size_t i = played.size(); i-- > 0 && latest.size() < most;) latest.push_back(played[i]);
    return latest;
}

// The y returned by the panel places the results under it, so the two must be drawn in this order;
// without a panel the results start at PANEL_TOP. True means that a click has opened another
// screen.
bool drawHubPanels() {
    const HubPanel p = hubRightPanel();
    int y = PANEL_TOP;
    if (p.kind != HubPanel::NONE) {
        const Competition& comp = g_career.season.competitions[p.comp];
        y = p.kind == HubPanel::TABLE ? drawTable(p, comp) : drawKnockout(p, comp);
        if (y < 0) return true;
    }
    return drawResults(y);
}
