// The draw ceremony, screen 42 (see draw_ceremony.h): the reveal of a
// knock-out round, a group stage or a league phase, replayed from the drawn
// stage each frame, with the bowls and balls it is drawn with.
#include "app/media/draw_ceremony.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/french_names.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/international/league_phase.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/pair_codes.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Replays draws that are already settled, one per entry of g_drawQueue. screenDraw advances the
// clock g_drawT and hands the stage at the front to the league-phase, knock-out or group drawing,
// which works out from the clock alone how much to reveal. The knock-out order comes from
// knockoutReveal, rebuilt each frame from a fixed seed. g_drawHoldT and g_drawAck stop the clock
// on the user's tie until it is confirmed. A confirming input ends that pause, moves to the next
// draw, or skips ahead by moving the clock.
float g_drawT = 0;
// Set once the pause on the user's tie has been confirmed, and cleared when the next draw starts;
// while false, the clock cannot pass g_drawHoldT.
bool g_drawAck = false;
// Rewritten on every frame that draws a stage, and negative when the draw has no pause. The input
// code at the end of screenDraw reads it to decide where a skip lands.
float g_drawHoldT = -1;
// Only its top is used here: the first row shown in the table of ties.
ListW g_drawLW;

namespace {

constexpr float FIRST_BALL = 0.4f;     // seconds before the first tie comes out
constexpr float TIE_SECONDS = 1.7f;    // one animated tie
// Must stay between 1.1, when the second team appears, and TIE_SECONDS, when the next tie begins,
// so the pause shows both teams of the user's tie.
constexpr float HOLD_INTO_TIE = 1.25f; // the pause on the user's tie, into its animation
constexpr float REST_RATE = 0.05f;     // seconds per tie after the animated ones
constexpr float CARD_SECONDS = 0.7f;   // one league-phase opponent
constexpr float SLOT_SECONDS = 0.35f;  // one group slot
// Must not exceed the smallest round that uses it, ALL_ANIMATED_UP_TO + 1 ties: knockoutReveal
// copies this many entries without checking.
constexpr int HEADLINE_TIES = 6;
constexpr int ALL_ANIMATED_UP_TO = 8;  // rounds of up to that many ties animate every tie
constexpr int TABLE_ROWS = 13;

constexpr Color BALL_GOLD{240, 200, 60, 255};
constexpr Color BLUE_BALL{90, 170, 255, 255};
constexpr Color MINE_BOX{90, 80, 30, 255};
constexpr Color CARD{44, 72, 124, 255};
constexpr Color CARD_EDGE{70, 100, 160, 255};
constexpr Color ROW_ALT{38, 62, 108, 255};
constexpr Color HEADLINE_ROW{60, 50, 90, 255};
constexpr Color PAPER_STRIP{250, 245, 225, 255};
constexpr Color GLINT{255, 255, 255, 255};
constexpr Color ON_GOLD{0, 0, 0, 255};

// A negative index is refused at once, so the missing opponent of a bye does not count as a
// controlled team.
bool controlled(int team) {
    if (team < 0) return false;
    for (int32_t t : g_career.season.controlledTeams)
        if (t == team) return true;
    return false;
}

float teamStrength(int team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }

std::string shortName(int team) {
    if (!g_world.validTeam(team)) return "?";
    const Team& t = g_world.teams[team];
    return t.shortName.empty() ? t.name : t.shortName;
}

// The code of the side drawn second in a line, told apart from the first's.
std::string secondCode(int team, int first) {
    // The first team is passed along so that the two codes of a line can be told apart; when no
    // code comes back, the short name stands in.
    const std::string code = pairedTeamCode(team, first, true);
    return code.empty() ? shortName(team) : code;
}

Kit kitOf(int team) { return g_world.validTeam(team) ? g_world.teams[team].kits[0] : Kit{}; }

// A team in the animated parts: its full name, with its league level for a
// club, cut to 220 px; green for a controlled team.
void drawTeamLabel(int team, int x, int y, bool rightAligned) {
    if (!g_world.validTeam(team)) return;
    const Team& t = g_world.teams[team];
    // The width is measured on the fitted text, not on the full name, so a shortened label still
    // ends exactly at x when aligned right.
    const std::string text = fitText(t.kind == 1 ? nameLvl(team) : t.name, 220, 10);
    const int w = textWidth(text, 10);
    drawTextShadow(text, rightAligned ? x - w : x, y, 10, controlled(team) ? C_GOOD : C_TXT);
}

// The reveal of the knock-out part: bowls, the tie coming out, the user's tie.
void drawKnockout(const Competition& comp, const Stage& stage, const KnockoutReveal& r, bool paused) {
    const float t = g_drawT;
    // One ball leaves each bowl per 1.7 s and two stay to the end: with 16 ties at t = 6, 16 - 3 =
    // 13. drawBowl draws at most 14, so larger rounds look full for longer.
    const int balls = std::max(2, r.ties - (int)(t / TIE_SECONDS));
    drawBowl(190, "Équipe 1", balls, t, BALL_GOLD);
    drawBowl(450, "Équipe 2", balls, t + 1.3f, BLUE_BALL);
    DrawRectangle(250, 84, 140, 6, Color{60, 44, 30, 255});

    if (t >= FIRST_BALL && t < r.endT) {
        // f is the tie being animated and u the seconds spent on it: at t = 4.5, 4.1 / 1.7 gives f
        // = 2 and u = 4.1 - 3.4 = 0.7. The cap keeps a rounding error just before endT from
        // reading past the animated ties.
        const int f = std::min((int)((t - FIRST_BALL) / TIE_SECONDS), r.animated - 1);
        const float u = t - FIRST_BALL - TIE_SECONDS * f;
        const Tie& tie = stage.ties[r.order[f]];
        // The highlight waits for the second team; lit earlier, it would announce the user's tie
        // before the draw has shown it.
        const bool mineLit = r.mine[r.order[f]] && u > 1.1f;
        DrawRectangle(40, 100, 560, 44, mineLit ? Color{90, 80, 30, 200} : Color{0, 0, 0, 110});
        drawTextPx(fmt("Match %d", f + 1), 46, 102, 10, C_DIM);
        if (u < 0.5f) {
            const float s = 2 * u;
            // The ball leaves the bowl at (190, 53) and reaches (250, 90) after half a second; the
            // square on s makes it fall faster towards the end. The second ball mirrors this from
            // x 450 to 390.
            drawOpening(190 + (int)(60 * s), 53 + (int)(37 * s * s), s, BALL_GOLD);
        } else {
            drawKitIcon(kitOf(tie.teamA), 50, 114, 2);
            drawTeamLabel(tie.teamA, 72, 118, false);
        }
        // A negative teamB is a bye. It has no second ball and no venue, only the notice once the
        // first team is out.
        if (tie.teamB < 0) {
            if (u >= 0.5f) drawTextCentered("exempté : qualifié directement pour le tour suivant", 320, 130, 10, C_HI, false);
        } else {
            drawTextCentered("contre", 320, 116, 10, C_TXT, false);
            if (u >= 0.6f && u < 1.1f) {
                const float s = 2 * (u - 0.6f);
                drawOpening(450 - (int)(60 * s), 53 + (int)(37 * s * s), s, BLUE_BALL);
            }
            if (u >= 1.1f) {
                drawKitIcon(kitOf(tie.teamB), 574, 114, 2);
                drawTeamLabel(tie.teamB, 568, 118, true);
                drawTextInWidthCentered(tieVenue(stage, tie, comp), 320, 132, 540, 10, C_DIM);
            }
        }
    } else if (t >= r.endT) {
        // The user's first tie, once the animated part is over.
        for (int i = 0; i < r.ties; ++i) {
            // Searched in stage order, not in drawing order, and left at the first hit: with
            // several controlled teams only the one with the lowest tie index appears here.
            if (!r.mine[i]) continue;
            const Tie& tie = stage.ties[i];
            DrawRectangle(40, 100, 560, 44, Color{90, 80, 30, 200});
            drawTextPx("Votre match", 46, 102, 10, C_HI);
            drawKitIcon(kitOf(tie.teamA), 50, 114, 2);
            drawTeamLabel(tie.teamA, 72, 118, false);
            if (tie.teamB < 0) {
                drawTextCentered("exempté", 320, 118, 10, C_HI, false);
            } else {
                drawTextCentered("contre", 320, 118, 10, C_TXT, false);
                drawKitIcon(kitOf(tie.teamB), 574, 114, 2);
                drawTeamLabel(tie.teamB, 568, 118, true);
            }
            break;
        }
    }

    const int d = tiesDrawn(r, t);
    if (paused) {
        // Runs on GetTime because g_drawT stands still during the pause. The factor swings between
        // 0.2 and 1, so the alpha goes from 40 to 200.
        const float pulse = 0.6f + 0.4f * std::sin(5 * (float)GetTime());
        DrawRectangle(16, 147, 608, 13, Color{240, 200, 60, (unsigned char)(pulse * 200)});
        drawHintCentered("VOTRE ADVERSAIRE EST CONNU !  OK : continuer le tirage", 320, 148, 10, ON_GOLD);
    } else {
        drawTextPx(r.ties > ALL_ANIMATED_UP_TO ? fmt("Matchs tirés : %d / %d  (affiches puis reste du tableau)", d, r.ties)
                                               : fmt("Matchs tirés : %d / %d", d, r.ties),
                   20, 150, 10, C_DIM);
    }

    // The table of the ties drawn so far, two to a row.
    const int rows = (r.ties + 1) / 2;
    // At least one row even for a stage without ties; at most 13, the rest being reached by
    // scrolling.
    const int shownRows = std::min(TABLE_ROWS, std::max(1, rows));
    // Scrolling opens only when the reveal is over. Until then the top follows the latest tie and
    // would override any input.
    if (knockoutFinished(r, t)) {
        if (IN.down) ++g_drawLW.top;
        if (IN.up) --g_drawLW.top;
        if (IN.wheel < 0) g_drawLW.top += 3;
        if (IN.wheel > 0) g_drawLW.top -= 3;
        g_drawLW.top = std::clamp(g_drawLW.top, 0, std::max(0, rows - shownRows));
    } else {
        // Keeps the newest row at the bottom: with 31 of 32 ties drawn, (31 + 1) / 2 = 16 rows
        // exist, so top is 16 - 13 = 3.
        g_drawLW.top = std::max(0, std::min((d + 1) / 2, rows) - shownRows);
    }
    for (int row = 0; row < shownRows; ++row) {
        for (int col = 0; col < 2; ++col) {
            // v is the place in the drawing order, read left to right: with top = 3, the right
            // cell of the first row is v = 7, labelled "8.". r.order turns it into the tie's index
            // in the stage, which r.mine and r.headline use.
            const int v = 2 * (g_drawLW.top + row) + col;
            if (v >= d || v >= r.ties) continue;
            const int i = r.order[v];
            const Tie& tie = stage.ties[i];
            const int x = col ? 320 : 16, y = 162 + 12 * row;
            // The user's tie outranks a headline tie, which outranks the stripes. Stripes are
            // counted from the top of the whole table, so a row keeps its shade when scrolled.
            const Color bar = r.mine[i]                                ? MINE_BOX
                              : r.ties > ALL_ANIMATED_UP_TO && r.headline[i] ? HEADLINE_ROW
                              : (g_drawLW.top + row) % 2                 ? ROW_ALT
                                                                         : CARD;
            DrawRectangle(x, y, 300, 11, bar);
            const std::string text = tie.teamB < 0
                                         ? fmt("%d. ", v + 1) + shortName(tie.teamA) + "  (exempté)"
                                         : fmt("%d. ", v + 1) + shortName(tie.teamA) + " - " + secondCode(tie.teamB, tie.teamA);
            drawTextInWidth(text, x + 4, y, 292, 10, r.mine[i] ? C_HI : C_TXT);
        }
    }
}

// The league phase: the user's team and its opponents, one card every 0.7 s.
bool drawLeaguePhase(const Competition& comp, const Stage& stage) {
    int user = -1;
    // A user found here comes from groups[0], so in the branch below that group exists and the
    // search for the user's position succeeds.
    const std::vector<PhaseOpponent> opps = leaguePhaseOpponents(comp, stage, &user);
    const int count = stage.groups.empty() ? 0 : (int)stage.groups[0].size();
    // Stays true when no controlled team takes part: there are no cards to wait for, and the first
    // confirm can leave the draw.
    bool finished = true;
    if (user >= 0) {
        const std::vector<int32_t>& list = stage.groups[0];
        const int position = (int)(std::find(list.begin(), list.end(), user) - list.begin());
        const int pot = leaguePhasePot(position, count, potCount(comp));
        drawKitIcon(kitOf(user), 308, 46, 3);
        drawTextCentered(g_world.teams[user].name + fmt("  (chapeau %d)", pot + 1), 320, 76, 10, C_GOOD, true);
        // The first card appears after 0.7 s: at 2.2 s, 2.2 / 0.7 gives three cards. The minimum
        // also absorbs the large clock value set by a skip.
        const int shown = std::min((int)(g_drawT / CARD_SECONDS), (int)opps.size());
        finished = shown >= (int)opps.size();
        for (int i = 0; i < shown; ++i) {
            const PhaseOpponent& o = opps[i];
            // Cards fill two columns row by row: the sixth, i = 5, goes right at y 94 + 30 * 2 =
            // 154.
            const int x = i % 2 ? 320 : 20, y = 94 + 30 * (i / 2);
            DrawRectangle(x, y, 292, 26, CARD);
            DrawRectangleLines(x, y, 292, 26, CARD_EDGE);
            drawTextPx(fmt("Chapeau %d", o.pot + 1), x + 4, y + 1, 10, C_DIM);
            drawKitIcon(kitOf(o.team), x + 4, y + 14, 1);
            const Team& t = g_world.teams[o.team];
            const char* code = t.nation >= 0 && t.nation < NUM_NATIONS ? NATIONS[t.nation].code : "?";
            drawTextInWidth(t.name + " (" + code + ")", x + 16, y + 13, 200, 10, C_TXT);
            const std::string venue = o.home ? "à domicile" : "à l'extérieur";
            drawTextPx(venue, x + 288 - textWidth(venue, 10), y + 13, 10, o.home ? C_GOOD : C_HI);
        }
    } else {
        drawTextCentered("Tirage de la phase de ligue effectué.", 320, 120, 10, C_TXT, true);
    }
    drawTextCentered(fmt("%d clubs, %d matchs chacun contre %d adversaires différents", count, (int)opps.size(),
                         (int)opps.size()),
                     320, 320, 10, C_DIM, true);
    return finished;
}

// The group stage: slots fill one every 0.35 s, pot by pot.
bool drawGroups(const Stage& stage) {
    // The reveal takes the first member of every group, then the second of every group, and so on.
    // It relies on each group being stored in pot order and only reads the groups, without
    // changing them.
    const int g = (int)stage.groups.size();
    int M = 0;
    for (const std::vector<int32_t>& group : stage.groups) M = std::max(M, (int)group.size());
    const int slots = groupDrawSlots(stage);
    // Left uncapped so that finished can compare it with the slots; shown is the capped value used
    // for drawing.
    const int reached = (int)(g_drawT / SLOT_SECONDS);
    const int shown = std::min(slots, reached);
    const bool finished = reached >= slots;
    // Up to four boxes a row. Eight groups give c = 4 and P = 155, so the sixth, i = 5, sits at x
    // 165 on the second row. The max avoids a division by zero for a stage without groups.
    const int c = std::min(g, 4), P = 620 / std::max(c, 1);
    for (int i = 0; i < g; ++i) {
        const std::vector<int32_t>& group = stage.groups[i];
        const int x = 10 + P * (i % c), y = 48 + (i / c) * (12 * M + 20);
        bool mine = false;
        for (int32_t team : group) mine = mine || controlled(team);
        DrawRectangle(x, y, P - 6, 12 * M + 14, mine ? MINE_BOX : CARD);
        DrawRectangleLines(x, y, P - 6, 12 * M + 14, mine ? BALL_GOLD : CARD_EDGE);
        drawTextPx(fmt("Groupe %c", 'A' + i % 26), x + 4, y + 1, 10, C_HI);
        for (int k = 0; k < (int)group.size(); ++k) {
            // Place in the reveal: with eight groups, the third team (k = 2) of the second group
            // (i = 1) is slot 1 + 2 * 8 = 17.
            const int slot = i + k * g;
            if (slot >= shown) continue;
            const int ry = y + 13 + 12 * k;
            // The ball marks the newest name and disappears as soon as the reveal is complete.
            if (!finished && slot == shown - 1) {
                DrawRectangle(x + 2, ry, P - 10, 11, Color{240, 200, 60, 90});
                DrawCircle(x + P - 16, ry + 5, 4, BALL_GOLD);
                DrawCircle(x + P - 17, ry + 4, 1, GLINT);
            }
            drawKitIcon(kitOf(group[k]), x + 4, ry + 1, 1);
            const std::string name = g_world.validTeam(group[k]) ? g_world.teams[group[k]].name : "?";
            drawTextInWidth(name, x + 16, ry, P - 30, 10, controlled(group[k]) ? C_GOOD : C_TXT);
        }
    }
    return finished;
}

// The queued draw's competition and stage; null when the season no longer holds them.
const Stage* frontStage(const Competition** comp) {
    // The queue must not be empty, as front() would then be undefined; screenDraw tests it first.
    // The comp pointer is written only when a stage is returned.
    const std::pair<int, int>& draw = g_drawQueue.front();
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (draw.first < 0 || draw.first >= (int)comps.size()) return nullptr;
    const Competition& c = comps[draw.first];
    if (draw.second < 0 || draw.second >= (int)c.stages.size()) return nullptr;
    *comp = &c;
    return &c.stages[draw.second];
}

}  // namespace

// Called again on every frame, so the result must depend on its arguments, the team strengths and
// the controlled teams alone. The number and order of the random calls are part of that: adding or
// moving one changes the order of the whole reveal.
KnockoutReveal knockoutReveal(const Stage& stage, int comp, int stageIndex, int year) {
    KnockoutReveal r;
    const int N = (int)stage.ties.size();
    r.ties = N;
    r.headline.assign(N, 0);
    r.mine.assign(N, 0);
    for (int i = 0; i < N; ++i) r.mine[i] = controlled(stage.ties[i].teamA) || controlled(stage.ties[i].teamB);
    // The products are computed unsigned, where overflow wraps. Competition 3, stage 2, year 2026
    // gives 23757 + 262 + 2026 = 26045, so each stage and season gets its own order in ordinary
    // cases.
    const int32_t base = (int32_t)((uint32_t)comp * 7919u + (uint32_t)stageIndex * 131u);
    const uint64_t seed = (uint64_t)((int64_t)base + year);
    // The constant replaces a seed whose low 32 bits are zero, as competition 0, stage 0 and year
    // 0 would give.
    Rng rng((seed & 0xFFFFFFFFull) ? seed : 0x9E3779B97F4A7C15ull);
    r.order.resize(N);
    for (int i = 0; i < N; ++i) r.order[i] = i;
    rng.shuffle(r.order);
    r.animated = N;
    // In a larger round six headline ties open the reveal and are animated; the others follow
    // quickly in the table.
    if (N > ALL_ANIMATED_UP_TO) {
        std::vector<float> score(N);
        for (int i = 0; i < N; ++i) {
            const Tie& tie = stage.ties[i];
            // Strength of both teams plus a random share of up to about 10, so ties of similar
            // strength can change places. A bye counts its only team. Scores are fixed before the
            // sort, since a comparison that drew random numbers would break its ordering.
            score[i] = teamStrength(tie.teamA) + (tie.teamB >= 0 ? teamStrength(tie.teamB) : 0.0f) + 10 * rng.uniform();
        }
        std::vector<int> byScore(N);
        for (int i = 0; i < N; ++i) byScore[i] = i;
        std::stable_sort(byScore.begin(), byScore.end(), [&](int a, int b) { return score[a] > score[b]; });
        std::vector<int> top(byScore.begin(), byScore.begin() + HEADLINE_TIES);
        // Shuffled again so that the six do not come out ranked from strongest to weakest.
        rng.shuffle(top);
        for (int i : top) r.headline[i] = 1;
        // Headline ties first, then the others in the order of the first shuffle; each tie still
        // appears exactly once.
        std::vector<int> order = top;
        for (int i : r.order)
            if (!r.headline[i]) order.push_back(i);
        r.order = order;
        r.animated = HEADLINE_TIES;
    }
    // Eight animated ties end at 0.4 + 8 * 1.7 = 14 s, the six headline ties of a larger round at
    // 10.6 s.
    r.endT = FIRST_BALL + TIE_SECONDS * r.animated;
    // Only the first animated tie of the user gets a pause. For the third one, j = 2, it falls at
    // 0.4 + 3.4 + 1.25 = 5.05 s. A tie that is not animated leaves holdT as it was.
    for (int j = 0; j < r.animated; ++j)
        if (r.mine[r.order[j]]) {
            r.holdT = FIRST_BALL + TIE_SECONDS * j + HOLD_INTO_TIE;
            break;
        }
    return r;
}

// An animated tie counts only from 1.1 s on, when its second team is shown: at t = 4.5 the result
// is 2, at the pause of 5.05 it is 3. This keeps the table from naming a tie ahead of the
// animation.
int tiesDrawn(const KnockoutReveal& r, float t) {
    if (t < FIRST_BALL) return 0;
    if (t < r.endT) {
        const int f = std::min((int)((t - FIRST_BALL) / TIE_SECONDS), r.animated - 1);
        const float u = t - FIRST_BALL - TIE_SECONDS * f;
        return f + (u > 1.1f ? 1 : 0);
    }
    if (r.animated == r.ties) return r.ties;
    // The first of the remaining ties appears at endT itself, then one every 0.05 s. With endT =
    // 10.6 and t = 10.72, the count is 6 + 1 + 2 = 9.
    return std::min(r.ties, r.animated + 1 + (int)((t - r.endT) / REST_RATE));
}

// The count alone is not enough: when every tie is animated it is complete 1.1 s into the last
// one, while that animation still has 0.6 s to run.
bool knockoutFinished(const KnockoutReveal& r, float t) { return t >= r.endT && tiesDrawn(r, t) >= r.ties; }

// Two legs are settled first and name both towns' clubs by team name. A single match is neutral
// only if its fixture exists and says so; otherwise it goes to teamA's stadium, or to teamA's name
// when the stadium is empty.
std::string tieVenue(const Stage& stage, const Tie& tie, const Competition& comp) {
    const std::string home = g_world.validTeam(tie.teamA) ? g_world.teams[tie.teamA].name : "?";
    if (stage.legs == 2) {
        const std::string away = g_world.validTeam(tie.teamB) ? g_world.teams[tie.teamB].name : "?";
        return "Match aller à " + home + ", retour à " + away;
    }
    if (tie.firstLeg >= 0 && tie.firstLeg < (int)comp.matches.size() && comp.matches[tie.firstLeg].neutral)
        return "Terrain neutre";
    const std::string stadium = g_world.validTeam(tie.teamA) ? g_world.teams[tie.teamA].stadium : "";
    return stadium.empty() ? "Match à " + home : "Match " + groundInSentence(stadium, NameRole::TO);
}

// Zero-based: with 36 clubs in 4 pots, size is 9 and position 20 falls in pot 2, shown as "chapeau
// 3". Clubs left over by the division join the last pot: of 38, position 37 gives 4, capped to 3.
// A negative position gives 0.
int leaguePhasePot(int position, int count, int pots) {
    pots = std::max(1, pots);
    if (position < 0) return 0;
    const int size = std::max(1, count / pots);
    return std::min(position / size, pots - 1);
}

// Without a controlled team the list is empty and *user is -1; user itself may be null. If several
// controlled teams take part, the last in the list is followed.
std::vector<PhaseOpponent> leaguePhaseOpponents(const Competition& comp, const Stage& stage, int* user) {
    std::vector<PhaseOpponent> opps;
    int h = -1;
    // A named empty list for the reference below to bind to, so that both cases avoid a copy and
    // the reference stays valid.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& list = stage.groups.empty() ? none : stage.groups[0];
    for (int32_t team : list)
        if (controlled(team)) h = team;
    if (user) *user = h;
    if (h < 0) return opps;
    const int pots = potCount(comp);
    for (const Round& round : stage.rounds)
        for (int32_t m : round.matches) {
            if (m < 0 || m >= (int)comp.matches.size()) continue;
            const MatchRes& match = comp.matches[m];
            if (match.home != h && match.away != h) continue;
            PhaseOpponent o;
            o.team = match.home == h ? match.away : match.home;
            const auto at = std::find(list.begin(), list.end(), o.team);
            o.pot = at == list.end() ? 0 : leaguePhasePot((int)(at - list.begin()), (int)list.size(), pots);
            o.home = match.home == h;
            o.date = round.date;
            opps.push_back(o);
        }
    // By pot, home match first within a pot. The sort is stable, so matches equal on both keep the
    // order of the rounds.
    std::stable_sort(opps.begin(), opps.end(), [](const PhaseOpponent& a, const PhaseOpponent& b) {
        return a.pot != b.pot ? a.pot < b.pot : (a.home && !b.home);
    });
    return opps;
}

// Counts every group as if it were as large as the largest, because drawGroups numbers its slots
// in rounds across all groups. Eight groups of four give 32; no groups give 0.
int groupDrawSlots(const Stage& stage) {
    int M = 0;
    for (const std::vector<int32_t>& group : stage.groups) M = std::max(M, (int)group.size());
    return M * (int)stage.groups.size();
}

// The bowl's rim stays clear of the title line above it (y 32 to 40).
void drawBowl(int x, const std::string& label, int balls, float t, Color colour) {
    DrawEllipse(x, 94, 26, 4, Color{0, 0, 0, 90});
    DrawRectangle(x - 4, 83, 8, 9, Color{120, 100, 70, 255});
    DrawRectangle(x - 12, 91, 24, 3, Color{90, 74, 52, 255});
    DrawCircle(x, 63, 22, Color{190, 235, 255, 55});
    for (int i = 0; i < std::min(balls, 14); ++i) {
        // Each ball has its own speed and phase, computed from its index and t, so the motion
        // needs no stored positions and freezes when the clock does. The horizontal reach is 5, 10
        // or 15 px by index.
        const float a = (0.23f * i + 1.6f) * t + 1.7f * i;
        const int bx = x + (int)std::lround((5 + 5 * (i % 3)) * std::cos(a));
        const int by = 68 + (int)std::lround(7 * std::sin(1.3f * a));
        DrawCircle(bx, by, 4, i % 2 ? Color{235, 235, 245, 255} : colour);
        DrawCircle(bx - 1, by - 1, 1, GLINT);
    }
    DrawCircleLines(x, 63, 22, Color{210, 240, 255, 160});
    DrawRectangle(x - 14, 41, 28, 2, Color{210, 240, 255, 160});
    // The label goes on the outer side of the bowl, leaving the middle free for the balls that
    // come out.
    if (x >= 320) drawTextCentered(label, x + 62, 59, 10, C_DIM, false);
    else drawTextCentered(label, x - 62, 59, 10, C_DIM, false);
}

// s runs from 0 to 1. The ball is closed for the first half; then its halves part by up to 8 px
// each way: at s = 0.75, (0.75 - 0.5) * 16 = 4.
void drawOpening(int x, int y, float s, Color colour) {
    if (s < 0.5f) {
        DrawCircle(x, y, 5, colour);
        DrawCircle(x - 2, y - 2, 1, GLINT);
        return;
    }
    const float c = (s - 0.5f) * 16;
    const int cx = (int)std::lround(c);
    // Two half-discs of radius 5, column by column.
    for (int dx = 0; dx <= 5; ++dx) {
        // Half the height of the disc in this column, from the circle's equation: 5 at the centre,
        // 4 at dx = 3, 0 at the edge.
        const int h = (int)std::lround(std::sqrt(25.0f - (float)(dx * dx)));
        DrawRectangle(x - cx - dx, y - h, 1, 2 * h, colour);
        DrawRectangle(x + cx + dx, y - h, 1, 2 * h, colour);
    }
    // The strip needs a positive width, so it shows from cx = 2 on; at cx = 4 it is 6 px wide.
    if (2 * cx - 2 > 0) DrawRectangle(x - cx + 1, y - 2, 2 * cx - 2, 4, PAPER_STRIP);
}

void screenDraw(float dt) {
    if (g_drawQueue.empty()) {
        openHub();
        if (g_career.coachMode && g_career.mode == MODE_NATIONAL) g_career.coachApplySquad();
        return;
    }
    const Competition* comp = nullptr;
    const Stage* stage = frontStage(&comp);
    // An entry whose competition or stage is gone is dropped without drawing; the next frame tries
    // the following one, or finds the queue empty and returns to the hub.
    if (!stage) {
        g_drawQueue.erase(g_drawQueue.begin());
        return;
    }
    const int compIndex = g_drawQueue.front().first, stageIndex = g_drawQueue.front().second;
    g_drawT += dt;
    g_drawHoldT = -1;
    drawBackground("Tirage au sort");
    drawTextCentered(comp->name + " - " + stage->name, 320, 32, 10, C_HI, true);

    bool finished = false, paused = false;
    // Tested before the groups because a league phase also keeps its clubs in groups[0] and would
    // otherwise be drawn as a group stage.
    if (stage->type == STAGE_LEAGUE_PHASE) {
        finished = drawLeaguePhase(*comp, *stage);
    } else if (stage->groups.empty()) {
        const KnockoutReveal r = knockoutReveal(*stage, compIndex, stageIndex, g_career.year);
        g_drawHoldT = r.holdT;
        // Until the tie is confirmed, the clock is pulled back to holdT on each frame, so a long
        // frame cannot jump over the pause.
        if (r.holdT >= 0 && !g_drawAck && g_drawT >= r.holdT) {
            g_drawT = r.holdT;
            paused = true;
        }
        drawKnockout(*comp, *stage, r, paused);
        finished = knockoutFinished(r, g_drawT);
    } else {
        finished = drawGroups(*stage);
    }

    drawFooter(paused     ? "OK : valider et continuer le tirage"
               : finished ? (g_drawQueue.size() == 1 ? "OK : continuer" : "OK : tirage suivant")
                          : "OK : passer l'animation");
    if (!(IN.ok || IN.click || IN.enter || IN.back)) return;
    if (paused) {
        // The acknowledgement is what releases the clock; without it the next frame would pull it
        // back to holdT.
        g_drawAck = true;
        g_drawT += 0.02f;
    } else if (finished) {
        // Clock, acknowledgement and scroll position belong to one draw and are reset together, so
        // the next one starts from its beginning.
        g_drawQueue.erase(g_drawQueue.begin());
        g_drawT = 0;
        g_drawAck = false;
        g_drawLW.top = 0;
        if (g_drawQueue.empty()) openHub();
    } else {
        // A skip stops at the user's tie if that is still ahead, else it goes to the end. With a
        // pause at 5.05, a press at 2 s leads to the pause, a second confirms it and a third sets
        // 999, far beyond the timed reveals.
        g_drawT = g_drawHoldT >= 0 && !g_drawAck && g_drawT < g_drawHoldT ? g_drawHoldT : 999.0f;
    }
}
