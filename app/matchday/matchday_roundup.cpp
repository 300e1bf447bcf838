// The matchday round-up (see matchday_roundup.h).
#include "app/matchday/matchday_roundup.h"

#include <algorithm>
#include <string>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/matchday/match_sheet.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/kickoff.h"
#include "platform/localization.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Turns one round of a competition into a scrolling fixture list, with a league or group table
// beside it where the stage has one. openMatchday must succeed first: it checks the indices,
// stores the sorted fixtures and the places held without the round's results in the globals below,
// then switches the screen. From then on screenMatchday redraws from those globals and the live
// season data, so scores and the current table follow the competition while the order and the
// earlier places stay as they were at opening. A click hands one fixture to the match sheet; the
// other ways out go through leaveToHub.
std::vector<MdRow> g_mdRows;
int g_mdComp = -1;
int g_mdRef = -1;
bool g_mdEnd = false;
std::map<int, int> g_mdPrevRank;
ListW g_mdLW;

// Rows are 12 pixels apart from y 50, so 24 of them end at y 338. Kick-off headers count as rows
// too.
constexpr int MD_VISIBLE_ROWS = 24;   // fixture list rows on screen
// Rows are 11 pixels apart from y 73, so 23 of them end at y 326, inside the panel that ends at y
// 340.
constexpr int MD_TABLE_ROWS = 23;     // table rows on screen

static bool validComp(int comp) { return comp >= 0 && comp < (int)g_career.season.competitions.size(); }

// The last round of the competition holding the fixture, or null.
static const Round* roundHolding(const Competition& c, int match, int* stageOut = nullptr) {
    // The scan doesn't stop at the first hit, so a later round overwrites an earlier one. The
    // result points into the competition's own stages and is valid only while these are not
    // changed.
    const Round* found = nullptr;
    for (int s = 0; s < (int)c.stages.size(); ++s)
        for (const Round& round : c.stages[s].rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) {
                found = &round;
                // Written only on a hit: a caller that needs to recognise "not found" must preset
                // it.
                if (stageOut) *stageOut = s;
            }
    return found;
}

// The group of the reference fixture's stage whose table is shown: 0 in a
// league phase, else the fixture's group within the stage's groups.
static int tableGroup(const Competition& c, const Stage& stage, int match) {
    if (stage.type == STAGE_LEAGUE_PHASE) return 0;
    const int group = c.matches[match].group;
    // A negative group counts as 0 and one past the end becomes the last: group 5 of 4 groups
    // gives 3. The inner max keeps the upper bound from falling below the lower one when the stage
    // has no groups, which std::clamp requires.
    return std::clamp(group < 0 ? 0 : (int)group, 0, std::max(0, (int)stage.groups.size() - 1));
}

static bool showsTable(const Stage* stage) { return stage && stage->type != STAGE_KNOCKOUT && !stage->groups.empty(); }

bool openMatchday(int comp, int match, bool afterMatch) {
    if (comp < 0 || match < 0 || !validComp(comp)) return false;
    const Competition& c = g_career.season.competitions[comp];
    if (c.stages.empty() || match >= (int)c.matches.size()) return false;
    const Round* round = roundHolding(c, match);
    // A round of one fixture, such as a final, has no list to show and is refused.
    if (!round || round->matches.size() < 2) return false;

    // Built locally and moved into the globals only after the last refusal, so a false return
    // leaves an earlier round-up untouched.
    std::vector<MdRow> rows;
    for (int32_t m : round->matches) {
        if (m < 0 || m >= (int)c.matches.size()) continue;   // an entry outside the fixtures is skipped
        rows.push_back(MdRow{m, kickoffMinutes(comp, m)});
    }
    // Equal kick-offs must end up side by side, because screenMatchday starts a new header
    // wherever the time changes. Fixtures of one time and one group keep the round's order.
    std::stable_sort(rows.begin(), rows.end(), [&c](const MdRow& a, const MdRow& b) {
        if (a.kickoff != b.kickoff) return a.kickoff < b.kickoff;
        return c.matches[a.match].group < c.matches[b.match].group;
    });
    g_mdRows = std::move(rows);
    g_mdComp = comp;
    g_mdRef = match;
    g_mdEnd = afterMatch;
    g_mdLW = ListW{};
    g_mdPrevRank.clear();

    const int s = c.stageOfMatch(match);
    if (s >= 0 && showsTable(&c.stages[s])) {
        // The earlier places come from a copy in which the round's fixtures count as unplayed.
        // Working on a copy leaves the season's results alone, and carrying over the points and
        // tie-break rules keeps both rankings comparable.
        Competition scratch;
        scratch.tieBreak = c.tieBreak;
        scratch.pointsWin = c.pointsWin;
        scratch.pointsDraw = c.pointsDraw;
        scratch.pointsLoss = c.pointsLoss;
        scratch.pointsSpare = c.pointsSpare;
        scratch.stages = c.stages;
        scratch.matches = c.matches;
        for (int32_t m : round->matches)
            if (m >= 0 && m < (int)scratch.matches.size()) scratch.matches[m].played = 0;
        const std::vector<Standing> before = scratch.table(s, tableGroup(c, c.stages[s], match));
        // Stored by team, since a team's row changes between the two tables; drawTable compares
        // this place with the current one.
        for (int i = 0; i < (int)before.size(); ++i) g_mdPrevRank[before[i].team] = i;
    }
    g_screen = SCR_MATCHDAY;
    return true;
}

static void leaveToHub() {
    ++g_lvlStampCounter;
    g_screen = SCR_HUB;
    if (g_career.coachMode && g_career.mode == MODE_NATIONAL) g_career.coachApplySquad();
}

static bool controlled(int team) {
    const std::vector<int32_t>& mine = g_career.season.controlledTeams;
    return std::find(mine.begin(), mine.end(), team) != mine.end();
}

// Returns a reference, so the fallback kit is static: a local one would be gone by the time the
// caller draws it.
static const Kit& kitOf(int team) {
    static const Kit none;
    return g_world.validTeam(team) ? g_world.teams[team].kits[0] : none;
}
static std::string nameOf(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?"); }

// Keeps the user's team in the twelfth visible row where the table is long enough. With 36 rows,
// place 20 starts the view at 9; place 30 would start it at 19 but is held at 13, so the last 23
// rows fill the panel. With no user team (-1) the view starts at 0.
int tableFirstRow(int rows, int userPos) {
    return rows > MD_TABLE_ROWS ? std::clamp(userPos - 11, 0, rows - MD_TABLE_ROWS) : 0;
}

bool matchdayShowsTable() {
    if (!validComp(g_mdComp)) return false;
    const Competition& c = g_career.season.competitions[g_mdComp];
    if (g_mdRef < 0 || g_mdRef >= (int)c.matches.size()) return false;
    const int s = c.stageOfMatch(g_mdRef);
    return s >= 0 && showsTable(&c.stages[s]);
}

// Ranks the group anew on each call, so results stored since the screen opened show at once.
static void drawTable(const Competition& c, const Stage& stage, int group) {
    const std::vector<Standing> rows = c.table(c.stageOfMatch(g_mdRef), group);
    DrawRectangle(348, 46, 286, 294, Color{6, 12, 28, 170});
    DrawRectangle(352, 48, 278, 11, Color{30, 50, 100, 255});
    DrawRectangle(352, 58, 278, 1, Color{240, 200, 60, 255});
    const std::string heading = stage.type == STAGE_LEAGUE_PHASE ? std::string("CLASSEMENT DE LA PHASE DE LIGUE")
                                : stage.groups.size() < 2 ? std::string("CLASSEMENT")
                                                           : fmt("CLASSEMENT - GROUPE %c", 'A' + group % 26);
    drawTextPx(heading, 356, 48, 10, C_HI);
    drawTextPx(i18n::label("table.col.played", "J"), 554, 62, 10, C_DIM);
    drawTextPx("Diff", 572, 62, 10, C_DIM);
    drawTextPx("Pts", 608, 62, 10, C_DIM);
    const int n = (int)rows.size();
    int u = -1;
    // No break: with several controlled teams in the group, the view follows the lowest placed.
    for (int i = 0; i < n; ++i)
        if (controlled(rows[i].team)) u = i;
    const int first = tableFirstRow(n, u);
    for (int i = first; i < n && i < first + MD_TABLE_ROWS; ++i) {
        const Standing& row = rows[i];
        const int y = 73 + 11 * (i - first);
        const bool mine = controlled(row.team);
        DrawRectangle(352, y, 278, 10, mine ? Color{110, 90, 20, 255} : i % 2 ? Color{44, 72, 124, 255}
                                                                                : Color{38, 62, 108, 255});
        drawTextPx(fmt("%2d", i + 1), 354, y, 10, mine ? C_HI : C_DIM);
        const auto prev = g_mdPrevRank.find(row.team);
        // No arrow for an unchanged place or a team without a stored one. Index 0 is the top, so a
        // smaller index is a climb: from 3 to 1 draws the upward triangle.
        if (prev != g_mdPrevRank.end() && prev->second != i) {
            if (i < prev->second)
                DrawTriangle(Vector2{372, (float)y + 2}, Vector2{369, (float)y + 7}, Vector2{375, (float)y + 7}, C_GOOD);
            else
                DrawTriangle(Vector2{369, (float)y + 3}, Vector2{372, (float)y + 8}, Vector2{375, (float)y + 3}, C_BAD);
        }
        drawKitIcon(kitOf(row.team), 378, y + 1, 1);
        drawTextInWidth(nameOf(row.team), 390, y, 160, 10, mine ? C_HI : C_TXT);
        drawTextPx(fmt("%d", row.played), 554, y, 10, C_DIM);
        drawTextPx(fmt("%+d", row.goalsFor - row.goalsAgainst), 572, y, 10, C_DIM);
        drawTextPx(fmt("%d", row.points), 608, y, 10, mine ? C_HI : C_TXT);
    }
}

namespace {
// One row of the fixture list: a kick-off header or a fixture.
struct L {
    int kind = 0;      // 0 kick-off header, 1 fixture
    // Check kind before using this as an index: drawFixtureRow reads the fixture without a test of
    // its own.
    int match = -1;    // -1 for a header
    int kickoff = 0;
};

struct ListGeometry {
    int x0, width, nameW, centre, homeRight, awayX, awayKit, rightEdge, mouseL, mouseR;
};
// A name's width ends 2 pixels before its kit icon (x0 + 16 and awayKit, 8 wide).
constexpr ListGeometry WITH_TABLE{10, 332, 110, 176, 146, 206, 318, 336, 10, 342};
constexpr ListGeometry ALONE{60, 520, 204, 320, 290, 350, 556, 574, 60, 580};
// Both limits are met exactly: 146 - 110 = 36 = 10 + 26 on the left and 206 + 110 = 316 = 318 - 2
// on the right. One pixel more in nameW no longer compiles.
static_assert(WITH_TABLE.homeRight - WITH_TABLE.nameW >= WITH_TABLE.x0 + 26 &&
              WITH_TABLE.awayX + WITH_TABLE.nameW <= WITH_TABLE.awayKit - 2);
static_assert(ALONE.homeRight - ALONE.nameW >= ALONE.x0 + 26 && ALONE.awayX + ALONE.nameW <= ALONE.awayKit - 2);
}  // namespace

// Draws a fixture row; true when it was clicked.
static bool drawFixtureRow(const Competition& c, const ListGeometry& g, const L& row, int j, int y, bool table,
                           bool groupLetters) {
    const MatchRes& r = c.matches[row.match];
    const bool mine = controlled(r.home) || controlled(r.away);
    // The hit area is 12 pixels high, one more than the painted bar, so the pointer finds no gap
    // between neighbouring rows.
    const bool hovered = IN.mouseX >= g.mouseL && IN.mouseX < g.mouseR && IN.mouseY >= y && IN.mouseY < y + 12;
    DrawRectangle(g.x0, y, g.width, 11,
                  mine      ? Color{110, 90, 20, 255}
                  : hovered ? Color{60, 90, 150, 255}
                  : j % 2   ? Color{44, 72, 124, 255}
                            : Color{38, 62, 108, 255});
    if (r.group >= 0 && groupLetters) drawTextPx(fmt("%c", 'A' + r.group % 26), g.x0 + 4, y + 1, 10, C_DIM);
    drawKitIcon(kitOf(r.home), g.x0 + 16, y + 2, 1);
    const Color nameColour = mine ? C_HI : C_TXT;
    std::string score;
    if (r.played) {
        score = fmt("%d - %d", r.homeGoals, r.awayGoals);
        // A shoot-out is recognised by a home count of 0 or more, and its text replaces the "ap"
        // of extra time.
        if (r.homePens >= 0) score += fmt(" (%d-%d tab)", r.homePens, r.awayPens);
        else if (r.extraTime) score += " ap";
    } else {
        score = mine ? "à jouer" : "à venir";
    }
    // A score with its shoot-out is wider than the middle column: the names
    // give way to it on both sides. A long name is drawn smaller, never over
    // its kit icon.
    const int spill = std::max(0, (textWidth(score, 10) + 8 - (g.awayX - g.homeRight) + 1) / 2);
    // Example for the spill with the table shown: the middle column is 206 - 146 = 60 wide, so a
    // score 70 wide needs 18 more with its margin, and each name moves out and shrinks by 9. Odd
    // needs round up.
    drawTextInWidthRight(table ? nameOf(r.home) : nameLvl(r.home), g.homeRight - spill, y + 1, g.nameW - spill, 10,
                         nameColour);
    drawTextInWidth(table ? nameOf(r.away) : nameLvl(r.away), g.awayX + spill, y + 1, g.nameW - spill, 10,
                    nameColour);
    drawTextCentered(score, g.centre, y + 1, 10, r.played ? C_GOOD : C_DIM, false);
    drawKitIcon(kitOf(r.away), g.awayKit, y + 2, 1);
    return hovered && IN.click;
}

// A header row knows only its time, so the first stored fixture with that kick-off supplies the
// text.
static void drawHeaderRow(const ListGeometry& g, const L& row, int y, int refKickoff) {
    DrawRectangle(g.x0, y + 1, g.width, 11, Color{16, 30, 64, 255});
    DrawRectangle(g.x0, y + 11, g.width, 1, Color{240, 200, 60, 120});
    int m = g_mdRef;
    for (const MdRow& r : g_mdRows)
        if (r.kickoff == row.kickoff) {
            m = r.match;
            break;
        }
    drawTextPx(kickoffText(g_mdComp, m, true), g.x0 + 6, y + 1, 10, C_HI);
    const char* when = row.kickoff < refKickoff    ? "avant votre match"
                       : row.kickoff == refKickoff ? "en même temps que votre match"
                                                   : "après votre match";
    drawTextPx(when, g.rightEdge - textWidth(when, 10), y + 1, 10, C_DIM);
}

void screenMatchday() {
    if (!validComp(g_mdComp)) {
        leaveToHub();
        return;
    }
    const Competition& c = g_career.season.competitions[g_mdComp];
    drawBackground(g_mdEnd ? "Fin de journée" : "Programme de la journée");

    int s = -1;
    const Round* round = g_mdRef >= 0 && g_mdRef < (int)c.matches.size() ? roundHolding(c, g_mdRef, &s) : nullptr;
    std::string headline = c.name;
    if (round && !round->name.empty()) headline += "  -  " + round->name;
    drawTextInWidthCenteredShadow(headline, 320, 34, 600, 10, C_HI);

    const int refKickoff = g_mdRef >= 0 && g_mdRef < (int)c.matches.size() ? kickoffMinutes(g_mdComp, g_mdRef) : 0;
    std::vector<L> rows;
    // The rows are rebuilt on each call. Three fixtures at 900, 900 and 1020 minutes give five
    // rows: a header with two fixtures, then a header with one.
    for (size_t i = 0; i < g_mdRows.size(); ++i) {
        const MdRow& r = g_mdRows[i];
        if (r.match < 0 || r.match >= (int)c.matches.size()) continue;
        if (rows.empty() || r.kickoff != rows.back().kickoff) rows.push_back(L{0, -1, r.kickoff});
        rows.push_back(L{1, r.match, r.kickoff});
    }

    const int refStage = g_mdRef >= 0 && g_mdRef < (int)c.matches.size() ? c.stageOfMatch(g_mdRef) : -1;
    const Stage* stage = refStage >= 0 ? &c.stages[refStage] : nullptr;
    const bool table = showsTable(stage);
    if (table) drawTable(c, *stage, tableGroup(c, *stage, g_mdRef));

    const int R = (int)rows.size();
    // The furthest scroll position: 30 rows give 6, and 24 or fewer give 0.
    const int W = std::max(R, MD_VISIBLE_ROWS) - MD_VISIBLE_ROWS;
    int& top = g_mdLW.top;
    if (IN.down) top += 1;
    if (IN.up) top -= 1;
    if (IN.pageDown) top += MD_VISIBLE_ROWS;
    if (IN.pageUp) top -= MD_VISIBLE_ROWS;
    top -= (int)(IN.wheel * 3);
    // Clamped after all inputs are added, so a page step or a fast wheel can't leave the list's
    // range.
    top = std::clamp(top, 0, W);

    const ListGeometry& g = table ? WITH_TABLE : ALONE;
    const bool groupLetters = stage && stage->groups.size() >= 2;
    for (int j = top; j < R && j < top + MD_VISIBLE_ROWS; ++j) {
        const int y = 50 + 12 * (j - top);
        if (rows[j].kind == 0) {
            drawHeaderRow(g, rows[j], y, refKickoff);
        } else if (drawFixtureRow(c, g, rows[j], j, y, table, groupLetters)) {
            // The sheet's state must be complete before the screen changes, including the event
            // lines, which are built here from the stored events.
            g_miComp = g_mdComp;
            g_miMatch = rows[j].match;
            g_miBack = SCR_MATCHDAY;
            g_miEv = eventsFromComp(c, rows[j].match);
            g_screen = SCR_MATCH_INFO;
            // Leaving at once also skips the key test at the end, which could otherwise replace
            // the sheet with the hub in the same frame.
            return;
        }
    }
    // Counts scroll positions, not rows: 30 rows have 7 possible first rows, so the counter runs
    // from 1/7 to 7/7.
    if (R > MD_VISIBLE_ROWS) drawTextPx(fmt("%d/%d", top + 1, R - 23), 590, 36, 10, C_DIM);
    drawFooter(g_mdEnd ? "Haut/Bas : défiler   Clic : détails du match   Entrée : continuer"
                       : "Haut/Bas : défiler   Clic : détails du match   Retour");
    if (IN.ok || IN.back || IN.enter) leaveToHub();
}
