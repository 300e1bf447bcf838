// The competition view's results, bracket, scorers and rules pages (see
// comp_view_pages.h and comps_screens.h).
#include "app/career_screens/comp_view_pages.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/matchday/match_sheet.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/league_phase.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------

// The stage is a qualifying round played in a champions path and a league path.
static bool twoPathStage(const Competition& c, const Stage& stage) {
    // Two-path stages are recognised by name among the first k planned stage names. k is held
    // between 0 and the size of that list, so the end iterator stays within it.
    if (stage.type != STAGE_KNOCKOUT || c.championsPath.empty()) return false;
    const int k = std::min<int>(twoPathStages(c), (int)c.stageNames.size());
    return std::find(c.stageNames.begin(), c.stageNames.begin() + std::max(k, 0), stage.name) !=
           c.stageNames.begin() + std::max(k, 0);
}

// One side on the champions path is enough to put the whole match there.
static bool championsPathMatch(const Competition& c, const MatchRes& r) {
    const std::vector<int32_t>& p = c.championsPath;
    return std::find(p.begin(), p.end(), r.home) != p.end() || std::find(p.begin(), p.end(), r.away) != p.end();
}

static void drawResultRow(const Competition& c, int match, bool twoPaths, int x, int y, bool selected) {
    // The row stays blank for an index outside the competition's matches.
    if (match < 0 || match >= (int)c.matches.size()) return;
    const MatchRes& r = c.matches[match];
    if (twoPaths) {
        const bool champions = championsPathMatch(c, r);
        DrawRectangle(x + 1, y + 1, 3, 10, champions ? Color{240, 200, 60, 255} : Color{90, 160, 240, 255});
        drawTextPx(champions ? "Voie champions" : "Voie ligue", x + 8, y + 1, 10,
                   selected ? BLACK : champions ? C_HI : Color{150, 190, 250, 255});
    }
    const Color ink = selected ? BLACK : cvControlled(r.home) || cvControlled(r.away) ? C_HI : C_TXT;
    auto nameOf = [&c](int team) {
        if (!g_world.validTeam(team)) return std::string("?");
        return c.kind != 1 ? nameLvl(team) : g_world.teams[team].name;
    };
    // The name is shortened before it is measured, since the right alignment at x + 268 depends on
    // the width of the text really drawn.
    const std::string home = fitText(nameOf(r.home), 250, 10);
    drawTextPx(home, x + 268 - textWidth(home, 10), y + 1, 10, ink);
    drawTextInWidth(nameOf(r.away), x + 326, y + 1, 230, 10, ink);
    // The score is centred in the gap between the home name's right edge at 268 and the away
    // name's start at 326. An unplayed match shows a bare dash there.
    drawTextCentered(r.played ? fmt("%d - %d", r.homeGoals, r.awayGoals) : std::string("  -  "), x + 296, y + 1, 10,
                     ink, false);
    const std::string note = resultNote(r);
    if (!note.empty()) drawTextPx(note, x + 556, y + 1, 10, selected ? BLACK : C_DIM);
}

// Builds the note beside a score: extra time and penalties 4-3 give "ap 4-3 tab". A negative
// homePens means no shoot-out, and an unplayed match has no note.
std::string resultNote(const MatchRes& r) {
    if (!r.played) return "";
    std::string note = r.extraTime ? "ap" : "";
    if (r.homePens >= 0) note += fmt(" %d-%d tab", r.homePens, r.awayPens);
    return note;
}

// Returns indices into c.matches, not positions within the round, so the caller can pass them on
// to open a match. A stage or round out of range gives an empty list.
std::vector<int> resultMatches(const Competition& c, int stage, int round, bool oneGroup, int group) {
    std::vector<int> matches;
    if (stage < 0 || stage >= (int)c.stages.size() || round < 0 || round >= (int)c.stages[stage].rounds.size())
        return matches;
    for (int match : c.stages[stage].rounds[round].matches) {
        if (match < 0 || match >= (int)c.matches.size()) continue;
        // A match with a negative group belongs to no group and is therefore kept whichever group
        // is selected.
        if (oneGroup && c.matches[match].group >= 0 && c.matches[match].group != group) continue;
        matches.push_back(match);
    }
    // Champions path matches come first. The sort is stable, so each path keeps the round's own
    // order.
    if (twoPathStage(c, c.stages[stage]))
        std::stable_sort(matches.begin(), matches.end(), [&c](int a, int b) {
            return championsPathMatch(c, c.matches[a]) && !championsPathMatch(c, c.matches[b]);
        });
    return matches;
}

void cvResults(const Competition& c, const Stage& stage, int C, const std::string& base, bool groups) {
    const std::vector<Round>& rounds = stage.rounds;
    if (rounds.empty()) {
        drawFooter("Retour");
        cvBackKey();
        return;
    }
    const int m = (int)rounds.size();
    // Resolves the -1 left by changeStage, and any round number the current stage does not have,
    // before the arrows and the title use it.
    if (g_cvRound < 0 || g_cvRound >= m) g_cvRound = defaultRound(g_cv, g_cvStage);
    if (IN.left || button(10, C, 20, 13, "<", false, true)) {
        // Wraps round: from round 0 of 10, (0 + 9) % 10 gives 9. The list is reset because its
        // rows belong to the previous round.
        g_cvRound = (g_cvRound + m - 1) % m;
        cvResetList();
    }
    if (IN.right || button(610, C, 20, 13, ">", false, true)) {
        g_cvRound = (g_cvRound + 1) % m;
        cvResetList();
    }
    const Round& round = rounds[g_cvRound];
    std::string title = i18n::text(round.name) + "   (" + dateOf(round.date) + ")";
    if (m >= 2) title += fmt("   %d/%d", g_cvRound + 1, m);
    drawTextCentered(title, 320, C + 2, 10, C_TXT, false);
    // The rows are computed after the arrows have been handled, so the list and its title show the
    // same round.
    const std::vector<int> matches = resultMatches(c, g_cvStage, g_cvRound, groups, g_cvGroup);
    const bool twoPaths = twoPathStage(c, stage);
    const int chosen = listRun(
        g_cvLW, (int)matches.size(), 12, C + 16, 616, (312 - C) / 12, 12,
        [&](int i, int x, int y, bool selected) { drawResultRow(c, matches[i], twoPaths, x, y, selected); }, true);
    if (matches.empty()) drawTextCentered("Aucun match", 320, C + 36, 10, C_DIM, true);
    if (chosen >= 0 && chosen < (int)matches.size()) {
        // matches[chosen] turns the row number back into the competition's match index.
        openMatchInfo(g_cv, matches[chosen], SCR_COMP_VIEW);
        return;
    }
    if (stage.type == STAGE_KNOCKOUT) {
        // A tie whose teamB is negative is a bye; it may have no match row, so the count is shown
        // below the list.
        const int byes = (int)std::count_if(stage.ties.begin(), stage.ties.end(), [](const Tie& t) { return t.teamB < 0; });
        if (byes > 0) drawTextPx(fmt("%d équipe%s exemptée%s", byes, i18n::plural(byes, "", "s"), i18n::plural(byes, "", "s")), 12, 333, 10, C_DIM);
    }
    drawFooter(base + cvHint("G/D : journée / tour") + cvHint("OK : feuille de match") + cvHint("Retour"));
    cvBackKey();
}

// ---------------------------------------------------------------------------
// Bracket
// ---------------------------------------------------------------------------

std::string tieScore(const Competition& c, const Tie& t) {
    // Gives the aggregate score with the first leg's home team on the left, or an empty string
    // until that leg has been played.
    const int n = (int)c.matches.size();
    if (t.firstLeg < 0 || t.firstLeg >= n || !c.matches[t.firstLeg].played) return "";
    const MatchRes& f = c.matches[t.firstLeg];
    int a = f.homeGoals, b = f.awayGoals;
    const MatchRes* decider = &f;
    if (t.secondLeg >= 0 && t.secondLeg < n && c.matches[t.secondLeg].played) {
        const MatchRes& s = c.matches[t.secondLeg];
        // The sides are swapped in the second leg, so its away goals go to the first leg's home
        // team. A 2-1 followed by a 1-0 gives 2 + 0 and 1 + 1, shown as "2-2".
        a += s.awayGoals;
        b += s.homeGoals;
        decider = &s;
    }
    // The asterisk comes from the last leg played: the 2-2 above becomes "2-2*" if the second leg
    // went to penalties.
    return fmt("%d-%d", a, b) + (decider->homePens >= 0 ? "*" : "");
}

namespace {

// The rounds still to draw after the last drawn column, while the
// competition runs. `left` is the clubs that column leaves (one a tie).
void planRoundsToDraw(const Competition& c, int left, std::vector<BracketColumn>& columns) {
    // A finished competition has no rounds left to forecast, and a column leaving no club has
    // nothing to feed the next.
    if (c.finished || left < 1) return;
    constexpr int MAX_ROUNDS = 32;   // a guard: every plan below ends sooner
    if (c.format == FMT_CUP) {
        // As the cup's own round ends go: the planned rounds, and past their
        // plan only a cup planned down to one club, halving its field.
        int round = c.nextRound > 0 ? c.nextRound : c.currentStage + 1;
        for (int k = 0; k < MAX_ROUNDS; ++k, ++round) {
            // An empty survivor plan does not count as done, so such a cup goes on until fewer
            // than two clubs remain.
            const bool plannedDone = !c.roundSurvivors.empty() && round >= (int)c.roundSurvivors.size();
            if (plannedDone && !(c.roundSurvivors.back() == 1 && left > 1)) return;
            // Clubs entering at this round are added to those that came through, so a column can
            // hold more ties than the previous one would feed by itself.
            const int joining = round < (int)c.entrants.size() ? (int)c.entrants[round].size() : 0;
            if (left + joining < 2) return;
            const int n = left + joining;
            const int survivors = cupRoundSurvivors(c, round, n);
            // Stage -1 marks a column with no drawn ties yet. The number of survivors serves as
            // its number of ties, because each tie sends one club through.
            columns.push_back({-1, survivors, cupRoundName(c, round, n, n == 2)});
            left = survivors;
        }
        return;
    }
    // Other formats halve the field round by round. After a column of 8 ties, left is 8 and
    // columns of 4, 2 and 1 follow.
    for (int stage = (int)c.stages.size(); left > 1 && stage < (int)c.stages.size() + MAX_ROUNDS; ++stage) {
        // Rounded up so that an odd club keeps a box: 5 clubs need 3, then 2, then 1.
        const int ties = (left + 1) / 2;
        const bool planned = stage < (int)c.stageNames.size();
        // The last two clubs make the final whatever the plan calls it. Before that a planned
        // stage name is preferred, and koName(left) fills in where the plan has run out.
        columns.push_back({-1, ties, left == 2 ? std::string("Finale") : planned ? c.stageNames[stage] : koName(left)});
        left = ties;
    }
}

}  // namespace

// Lists the bracket's columns from left to right: the drawn knock-out stages first, then the
// forecast rounds. Without any drawn stage the result is empty and cvBracket draws no boxes.
std::vector<BracketColumn> bracketPlan(const Competition& c) {
    std::vector<BracketColumn> columns;
    std::vector<int> S;
    for (int s = 0; s < (int)c.stages.size(); ++s) {
        const Stage& st = c.stages[s];
        // The third-place match is left out because it does not feed the next column, and
        // columns.back() must be the one whose winners go on.
        if (st.type == STAGE_KNOCKOUT && !st.ties.empty() && st.name.find("3e place") == std::string::npos) S.push_back(s);
    }
    if (S.empty()) return columns;
    // Starts at the first stage with at most 8 ties, to keep the columns readable: stages of 32,
    // 16, 8 and 4 ties start at the 8. If every stage is larger, the last one is used.
    size_t b = S.size() - 1;
    for (size_t i = 0; i < S.size(); ++i)
        if (c.stages[S[i]].ties.size() <= 8) {
            b = i;
            break;
        }
    for (size_t i = b; i < S.size(); ++i) {
        const Stage& st = c.stages[S[i]];
        columns.push_back({S[i], (int)st.ties.size(), st.name});
    }
    // The tie count is passed by value, so the vector can grow inside the call without disturbing
    // it.
    planRoundsToDraw(c, columns.back().ties, columns);
    return columns;
}

// The result is at least the visible area, which keeps the scroll range in cvBracket from going
// negative.
int bracketHeight(const std::vector<BracketColumn>& columns, int area) {
    int most = 1;
    for (const BracketColumn& col : columns) most = std::max(most, col.ties);
    return std::max(area, most * BRACKET_LINE_SPACING);
}

// Sizes one column's boxes from the height shared by the whole bracket. For a height of 254, 8
// ties are 31.75 apart and get two-line boxes of 22; 16 ties are 15.875 apart and get one-line
// boxes of 13.
BracketBoxes bracketBoxes(int ties, int height) {
    BracketBoxes boxes;
    boxes.spacing = (double)height / std::max(ties, 1);
    // A column of more ties than two-line boxes can hold (a big cup's first
    // knock-out round) gets one-line boxes: "A - B".
    boxes.oneLine = boxes.spacing < 24;
    boxes.height = boxes.oneLine ? std::max((int)boxes.spacing - 2, 1) : 22;
    return boxes;
}

// Numbers the feeding ties from 1: box 3 waits for "Vainq. 7" on its upper line and "Vainq. 8" on
// its lower. Without a clean pairing the opponent is just "?".
std::string bracketWaitText(bool winners, int box, bool lower) {
    return winners ? fmt("Vainq. %d", 2 * box + (lower ? 2 : 1)) : std::string("?");
}

std::string bracketWaitLine(bool winners, int box) {
    return bracketWaitText(winners, box, false) + " - " + bracketWaitText(winners, box, true);
}

namespace {

// A tie on one line of its box: team A, " - ", team B (each in its colour, an
// absent one "exempt"), the score right-aligned.
void drawOneLineTie(const Competition& c, const Tie& t, int x0, int yc, int W) {
    const std::string score = tieScore(c, t);
    const int scoreW = score.empty() ? 0 : textWidth(score, 10) + 4;
    const int dashW = textWidth(" - ", 10);
    // Both names get an equal share of what remains after the margin, the score and the dash, with
    // 8 pixels as the least.
    const int nameW = std::max((W - 16 - scoreW - dashW) / 2, 8);
    int x = x0 + 16;
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? t.teamA : t.teamB;
        std::string name = "exempt";
        Color ink = C_TXT;
        if (g_world.validTeam(team)) {
            name = g_world.teams[team].shortName;
            // Green for the winner takes precedence over the highlight of a controlled team.
            ink = team == t.winner ? C_GOOD : cvControlled(team) ? C_HI : C_TXT;
        }
        name = fitText(name, nameW, 10);
        drawTextPx(name, x, yc - 5, 10, ink);
        x += textWidth(name, 10);
        if (side == 0) {
            drawTextPx(" - ", x, yc - 5, 10, C_DIM);
            x += dashW;
        }
    }
    if (!score.empty()) drawTextPx(score, x0 + W - textWidth(score, 10), yc - 5, 10, C_DIM);
}

// A tie on two lines: each team with its kit, the score right-aligned.
void drawTwoLineTie(const Competition& c, const Tie& t, int x0, int yc, int W) {
    // Both teams must be valid, since they index g_world.teams unchecked; cvBracket sends every
    // other tie to drawOneLineTie.
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? t.teamA : t.teamB;
        const int ly = side == 0 ? yc - 11 : yc - 1;
        drawKitIcon(g_world.teams[team].kits[0], x0 + 15, side == 0 ? yc - 10 : yc, 1);
        const Color ink = team == t.winner ? C_GOOD : cvControlled(team) ? C_HI : C_TXT;
        drawTextInWidth(g_world.teams[team].shortName, x0 + 27, ly, W - 34, 10, ink);
    }
    const std::string score = tieScore(c, t);
    if (!score.empty()) drawTextPx(score, x0 + W - textWidth(score, 10), yc - 6, 10, C_DIM);
}

}  // namespace

void cvBracket(const Competition& c, int R) {
    const std::vector<BracketColumn> columns = bracketPlan(c);
    const int n = (int)columns.size();
    // The area ends at y = 334 wherever the tabs put R: with R at 47 it starts at 80 and is 254
    // high.
    const int y0 = R + 33, area = 301 - R;
    const int height = bracketHeight(columns, area);
    const int step = BRACKET_LINE_SPACING;
    if (IN.down || IN.wheel < 0) g_cvScroll += IN.wheel < 0 ? 3 * step : step;
    if (IN.up || IN.wheel > 0) g_cvScroll -= IN.wheel > 0 ? 3 * step : step;
    // Repeated each frame because the height and the area can change with the stage or the draw. A
    // bracket that fits has a range of 0 to 0.
    g_cvScroll = std::clamp(g_cvScroll, 0, height - area);
    if (n > 0) {
        const int W = std::min(620 / n, 150);
        const int top = y0 - g_cvScroll;   // where the bracket's first box row starts
        for (int r = 0; r < n; ++r)
            drawTextInWidthCentered(columns[r].title, W * r + W / 2 + 10, R + 18, W - 6, 10, C_HI);
        // Titles are drawn before the clipping starts so that they stay in place; boxes and
        // connecting lines scroll beneath them.
        BeginScissorMode(0, y0 - 1, 640, area + 2);
        for (int r = 0; r < n; ++r) {
            const int x0 = W * r;
            const BracketColumn& col = columns[r];
            // Null for a forecast column, whose boxes then show the waiting text instead of teams.
            const Stage* d = col.stage >= 0 ? &c.stages[col.stage] : nullptr;
            const int v = std::max(col.ties, 1);
            // All columns divide the same height, which centres a box between its two feeders. At
            // height 320, box 1 of 4 is centred at 120, midway between boxes 2 and 3 of 8 at 100
            // and 140.
            const BracketBoxes boxes = bracketBoxes(v, height);
            const int boxH = boxes.height;
            const int before = r >= 1 ? std::max(columns[r - 1].ties, 1) : 0;
            // The winners of the column before, paired in its order.
            const bool winners = r >= 1 && before == 2 * v;
            for (int k = 0; k < v; ++k) {
                const int yc = top + (int)(boxes.spacing * (k + 0.5));
                const int by = yc - boxH / 2;
                // Boxes with no feeder in the previous column, such as those of clubs joining
                // later, get no line.
                if (r >= 1 && 2 * k < before) {
                    const double L = (double)height / before;
                    // With an odd number of feeders the last box has a single one, so the line
                    // stops there: for 5 feeders and k = 2 both ends are at 4.5.
                    const double last = std::min(2 * k + 1.5, before - 0.5);
                    const Color line{120, 140, 190, 255};
                    DrawLine(x0 + 9, top + (int)((2 * k + 0.5) * L), x0 + 9, top + (int)(last * L), line);
                    DrawLine(x0 + 9, yc, x0 + 13, yc, line);
                }
                // Only whole boxes are drawn: the area's edges cut none.
                if (by < y0 - 1 || by + boxH > y0 + area + 1) continue;
                DrawRectangle(x0 + 13, by, W - 10, boxH, Color{20, 32, 64, 230});
                DrawRectangleLines(x0 + 13, by, W - 10, boxH, Color{80, 110, 170, 255});
                layoutShape(LayoutShape::Panel, x0 + 13, by, W - 10, boxH);
                // Boxes beyond the stage's ties, as in a forecast column, fall through to the
                // waiting text.
                if (d && k < (int)d->ties.size()) {
                    const Tie& t = d->ties[k];
                    // An exempt club reads "<club> - exempt" on one line.
                    if (boxes.oneLine || !g_world.validTeam(t.teamA) || !g_world.validTeam(t.teamB))
                        drawOneLineTie(c, t, x0, yc, W);
                    else
                        drawTwoLineTie(c, t, x0, yc, W);
                } else if (boxes.oneLine) {
                    drawTextPx(fitText(bracketWaitLine(winners, k), W - 16, 10), x0 + 16, yc - 5, 10, C_DIM);
                } else {
                    drawTextPx(fitText(bracketWaitText(winners, k, false), W - 26, 10), x0 + 27, yc - 11, 10, C_DIM);
                    drawTextPx(fitText(bracketWaitText(winners, k, true), W - 26, 10), x0 + 27, yc - 1, 10, C_DIM);
                }
            }
        }
        EndScissorMode();
        if (height > area) {
            DrawRectangle(634, y0, 4, area, Color{30, 40, 70, 255});
            // The bar's length is the visible share of the bracket, at least 12 pixels. For an
            // area of 254 and a height of 508 it is 127, and at the full scroll of 254 it sits 127
            // down, flush with the bottom. The enclosing test keeps the divisor above zero.
            const int bar = std::max(area * area / height, 12);
            DrawRectangle(634, y0 + g_cvScroll * (area - bar) / (height - area), 4, bar, Color{240, 200, 60, 255});
        }
        drawTextPx("* : tirs au but", 10, 336, 10, C_DIM);
    }
    std::string footer = i18n::text("Tab : onglet") + cvHint("LB/RB : phase");
    if (height > area) footer += cvHint("Haut/Bas : défiler");
    drawFooter(footer + cvHint("Retour"));
    cvBackKey();
}

// ---------------------------------------------------------------------------
// Scorers and assisters
// ---------------------------------------------------------------------------

namespace {
// Holds the lists of a single competition with the key they were counted for. comp starts at -1,
// which matches no valid index, so the first request builds them. lists[0] holds scorers and
// lists[1] assists.
struct ScorerCache {
    int comp = -1;
    size_t events = 0;
    int year = 0;
    int serial = -1;
    std::vector<ScorerRow> lists[2];
};
ScorerCache g_scorers;
}  // namespace

// Counts goals and assists from the competition's events into both cached lists, then fills in the
// names.
static void buildScorers(const Competition& c) {
    for (int list = 0; list < 2; ++list) {
        std::map<int, ScorerRow> byId;  // ascending ids
        for (const MEv& e : c.events) {
            // Other kinds of event are skipped, and so are goals whose scorer or assist id is not
            // positive.
            if (e.kind != MEvKind::Goal) continue;
            const int id = list == 0 ? e.playerId : e.assistId;
            if (id <= 0) continue;
            ScorerRow& row = byId[id];
            row.playerId = id;
            // Overwritten at every goal, so a player who changed clubs is shown with the team of
            // the last one counted.
            row.team = e.team;
            ++row.count;
            if (list == 0 && e.penalty) ++row.penalties;
        }
        std::vector<ScorerRow>& rows = g_scorers.lists[list];
        rows.clear();
        for (auto& [id, row] : byId) rows.push_back(std::move(row));
        // The rows arrive in ascending id order and the sort is stable, so equal counts stay
        // ordered by id and the list does not shuffle between rebuilds.
        std::stable_sort(rows.begin(), rows.end(), [](const ScorerRow& a, const ScorerRow& b) { return a.count > b.count; });
        // Cut before the names are looked up, which spares the search for rows that will not be
        // shown. It must also stay ahead of the row pointers taken below, which a resize could
        // invalidate.
        if (rows.size() > 100) rows.resize(100);
    }
    // Names: first from the squad of the row's team, where a player's id
    // nearly always is; the world's squads are walked only for the others
    // (moved or retired players).
    std::unordered_map<int, std::vector<ScorerRow*>> wanted;
    for (std::vector<ScorerRow>& rows : g_scorers.lists)
        for (ScorerRow& row : rows) {
            if (g_world.validTeam(row.team) && g_world.teams[row.team].squadReady)
                for (const Player& p : g_world.teams[row.team].squad)
                    if (p.id == row.playerId) row.name = p.name;
            // One id can lead to two rows, as a player may appear among both scorers and
            // assisters.
            if (row.name.empty()) wanted[row.playerId].push_back(&row);
        }
    if (wanted.empty()) return;
    for (const Team& team : g_world.teams) {
        if (!team.squadReady) continue;
        for (const Player& p : team.squad) {
            auto it = wanted.find(p.id);
            if (it == wanted.end()) continue;
            // A player found in no ready squad keeps an empty name, which cvScorers shows as "?".
            for (ScorerRow* row : it->second) row->name = p.name;
        }
    }
}

// Returns a reference into the shared cache, so its contents change once another competition is
// requested. Invalid arguments give a lasting empty list.
const std::vector<ScorerRow>& compScorers(int comp, int list) {
    static const std::vector<ScorerRow> NONE;
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (comp < 0 || comp >= (int)comps.size() || list < 0 || list > 1) return NONE;
    const Competition& c = comps[comp];
    ScorerCache& k = g_scorers;
    // The lists are recounted when any part of the key differs. The event count picks up newly
    // added events, so the frames in between reuse the lists.
    if (k.comp != comp || k.events != c.events.size() || k.year != g_career.season.year || k.serial != g_careerSerial) {
        k.comp = comp;
        k.events = c.events.size();
        k.year = g_career.season.year;
        k.serial = g_careerSerial;
        // Both lists are built together, so moving between the scorers and assists pages costs no
        // recount.
        buildScorers(c);
    }
    return k.lists[list];
}

// Equal counts share the rank of the first among them: counts 9, 7, 7, 5 give ranks 1, 2, 2, 4.
// The rows must be sorted by count and i must be a valid index.
int scorerRank(const std::vector<ScorerRow>& rows, int i) {
    int first = i;
    while (first > 0 && rows[first - 1].count == rows[i].count) --first;
    return first + 1;
}

// Twelve goals with three penalties read "12 (3 pen.)". Assist rows keep penalties at zero and
// show the plain count.
std::string scorerCount(const ScorerRow& row) {
    return row.penalties > 0 ? fmt("%d (%d pen.)", row.count, row.penalties) : fmt("%d", row.count);
}

void cvScorers(int R, const std::string& base) {
    // Page 2 maps to list 0 and page 3 to list 1, so the page numbers and the cache's list order
    // depend on each other.
    const int list = g_cvMode - 2;
    drawTextPx("Rang  Joueur", 16, R + 17, 10, C_DIM);
    drawTextPx("Club", 300, R + 17, 10, C_DIM);
    drawTextPx(list == 0 ? "Buts" : "Passes", 560, R + 17, 10, C_DIM);
    const std::vector<ScorerRow>& rows = compScorers(g_cv, list);
    const int chosen = listRun(
        g_cvLW, (int)rows.size(), 12, R + 29, 616, (313 - R) / 12, 12,
        [&rows](int i, int x, int y, bool selected) {
            const ScorerRow& row = rows[i];
            const Color ink = selected ? BLACK : cvControlled(row.team) ? C_HI : C_TXT;
            drawTextPx(fmt("%3d", scorerRank(rows, i)), x + 4, y + 1, 10, ink);
            drawTextInWidth(row.name.empty() ? std::string("?") : row.name, x + 40, y + 1, 230, 10, ink);
            if (g_world.validTeam(row.team)) {
                drawKitIcon(g_world.teams[row.team].kits[0], x + 276, y + 1, 1);
                drawTextInWidth(nameLvl(row.team), x + 290, y + 1, 230, 10, selected ? BLACK : C_DIM);
            }
            drawTextPx(scorerCount(row), x + 548, y + 1, 10, ink);
        },
        true);
    if (rows.empty()) drawTextCentered("Aucun but marqué pour l'instant", 320, R + 49, 10, C_DIM, true);
    if (chosen >= 0 && chosen < (int)rows.size()) {
        openFiche(rows[chosen].team, SCR_COMP_VIEW);
        return;
    }
    drawFooter(base + cvHint("OK : fiche du club") + cvHint("Retour"));
    cvBackKey();
}

// ---------------------------------------------------------------------------
// Rules
// ---------------------------------------------------------------------------

std::vector<RuleLine> layoutRules(const std::string& text) {
    // Turns the marked-up text into display lines: kind 1 is a heading, 2 a subheading, 3 the
    // first line of a bullet, 4 its continuation and 0 plain text. Blank lines are dropped.
    std::vector<RuleLine> lines;
    size_t start = 0;
    // start may equal the size, when the text is empty or ends with a newline. That pass yields an
    // empty line, adds nothing and leaves through the break.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("## ", 0) == 0) lines.push_back({2, line.substr(3)});
        else if (line.rfind("# ", 0) == 0) lines.push_back({1, line.substr(2)});
        else if (line.rfind("- ", 0) == 0) {
            // Bullets wrap 20 pixels narrower than plain text because cvRules draws them further
            // to the right, at 50 instead of 26.
            const std::vector<std::string> pieces = wrapTextSz(line.substr(2), 560, 10);
            for (size_t i = 0; i < pieces.size(); ++i) lines.push_back({i == 0 ? 3 : 4, pieces[i]});
        } else if (!line.empty()) {
            for (const std::string& piece : wrapTextSz(line, 580, 10)) lines.push_back({0, piece});
        }
        if (end == text.size()) break;
    }
    return lines;
}

// Keeps the scroll between 0 and the part that does not fit. For a text of 400 in a viewport of
// 272 the limit is 128, so 120 + 33 stops at 128; a text that fits stays at 0.
int scrollRules(int scroll, int delta, int textHeight, int viewport) {
    return std::clamp(scroll + delta, 0, std::max(textHeight - viewport, 0));
}

// Used both for the total height and for stepping down the page, so the scroll limit matches what
// is drawn.
int ruleLineHeight(int kind) { return kind == 1 ? 18 : kind == 2 ? 16 : 11; }

void cvRules(int R, const std::string& base) {
    // Static, so the position survives a visit to another page; it goes back to the top when a
    // different competition is shown.
    static int scroll = 0;
    static int lastComp = -1;
    if (g_cv != lastComp) {
        scroll = 0;
        lastComp = g_cv;
    }
    const std::vector<RuleLine> lines = layoutRules(g_career.divisionRules(g_cv));
    int S = 0;
    for (const RuleLine& l : lines) S += ruleLineHeight(l.kind);
    const int V = 319 - R;
    // The wheel moves three plain lines of 11 pixels, a key one.
    if (IN.down || IN.wheel < 0) scroll = scrollRules(scroll, IN.wheel < 0 ? 33 : 11, S, V);
    if (IN.up || IN.wheel > 0) scroll = scrollRules(scroll, IN.wheel > 0 ? -33 : -11, S, V);
    // A zero step brings a kept position back into range when the text or the viewport has changed
    // since the last frame.
    scroll = scrollRules(scroll, 0, S, V);
    BeginScissorMode(0, R + 19, 640, V);
    int y = R + 19 - scroll;
    for (const RuleLine& l : lines) {
        const int h = ruleLineHeight(l.kind);
        // Lines outside the viewport are skipped, but y still advances past them so that the later
        // ones land in the right place.
        if (y < 339 && y + h >= R - 1) {
            switch (l.kind) {
                case 1:
                    DrawRectangle(16, y, 608, 15, Color{30, 50, 100, 255});
                    DrawRectangle(16, y + 14, 608, 1, Color{240, 200, 60, 255});
                    drawTextInWidth(l.text, 22, y + 3, 590, 10, C_HI);
                    break;
                case 2:
                    DrawRectangle(20, y + 3, 4, 9, Color{240, 200, 60, 255});
                    drawTextPx(l.text, 30, y + 3, 10, Color{170, 210, 255, 255});
                    DrawRectangle(30, y + 14, textWidth(l.text, 10), 1, Color{70, 100, 160, 255});
                    break;
                case 3:
                    DrawRectangle(40, y + 4, 3, 3, C_HI);
                    drawTextPx(l.text, 50, y, 10, C_TXT);
                    break;
                case 4: drawTextPx(l.text, 50, y, 10, C_TXT); break;
                default: drawTextPx(l.text, 26, y, 10, C_TXT); break;
            }
        }
        y += h;
    }
    EndScissorMode();
    std::string footer = base;
    if (S > V) {
        DrawRectangle(630, R + 19, 4, V, Color{30, 40, 70, 255});
        // The length is the visible share of the text, at least 12 pixels. With V = 272 and S =
        // 400 it is 184, and at the full scroll of 128 the bar has moved 88 and touches the
        // bottom.
        int h = V * V / S;
        if (h < 13) h = 12;
        DrawRectangle(630, R + 19 + scroll * (V - h) / (S - V), 4, h, Color{240, 200, 60, 255});
        footer += cvHint("Haut/Bas : défiler");
    }
    drawFooter(footer + cvHint("Retour"));
    cvBackKey();
}
