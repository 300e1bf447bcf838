// The post-match pages (screen 4) and the full-time panels (see post_screen.h).
#include "app/matchday/post_screen.h"

#include <algorithm>
#include <cmath>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/autosave.h"
#include "app/matchday/launch.h"
#include "app/matchday/locker.h"
#include "app/matchday/matchday_roundup.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/media/article.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/money.h"
#include "match/match.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

static const Color C_STAT_TEXT{235, 240, 255, 255};

static bool validTeam(int team) { return team >= 0 && team < (int)g_world.teams.size(); }
// Looks up the team's first kit without copying it. An index outside g_world.teams gets a
// default-constructed kit held in a static, so the returned reference stays valid and callers can
// draw without checking the index.
static const Kit& firstKit(int team) {
    static const Kit none;
    return validTeam(team) ? g_world.teams[team].kits[0] : none;
}
static Color shirtColour(int team, unsigned char alpha = 255) { return hexc((uint32_t)firstKit(team).shirt, alpha); }
static std::string teamName(int team) { return validTeam(team) ? g_world.teams[team].name : std::string("?"); }

// An attendance of 0 still gives a line; only a negative figure gives the empty string, which
// screenPost takes as "draw nothing".
std::string postAttendanceLine(const PostInfo& p) {
    return p.attendance >= 0 ? groupedCount(p.attendance) + " spectateurs" : std::string();
}

// ---------------------------------------------------------------------------
// Event columns and the statistics table
// ---------------------------------------------------------------------------

int drawEventColumns(const std::vector<EvLine>& lines, int y, int yMax) {
    // Each side has its own cursor, so the two lists fill independently and in the order of
    // `lines`. A row is drawn while its top is at or above yMax, and later rows of that side are
    // skipped. The result is the y just below the longer column: with y = 143 and yMax = 260 a
    // side shows 11 rows, the last at 253, and a full column returns 264.
    int colY[2] = {y, y};
    for (const EvLine& line : lines) {
        // Anything but 0 goes to the right-hand column, which keeps the index into colY at 0 or 1.
        const int side = line.side == 0 ? 0 : 1;
        if (colY[side] > yMax) continue;
        const int x = side == 0 ? 24 : 334;
        const int ly = colY[side];
        Color text = C_DIM;
        switch (line.kind) {
            case MEvKind::Goal:
            case MEvKind::OwnGoal:
                DrawCircle(x + 3, ly + 5, 3, WHITE);
                DrawCircle(x + 3, ly + 5, 1, BLACK);
                text = C_TXT;
                break;
            case MEvKind::Yellow: DrawRectangle(x + 1, ly + 1, 5, 8, Color{255, 220, 0, 255}); break;
            case MEvKind::Red:
                DrawRectangle(x + 1, ly + 1, 5, 8, Color{230, 30, 30, 255});
                text = C_BAD;
                break;
            case MEvKind::Injury:
                DrawRectangle(x, ly + 4, 7, 2, C_BAD);
                DrawRectangle(x + 2, ly + 2, 2, 6, C_BAD);
                break;
        }
        drawTextPx(evLineMinute(line), x + 10, ly, 10, C_HI);
        drawTextInWidth(line.text, x + 36, ly, 250, 10, text);
        colY[side] += 11;
    }
    return std::max(colY[0], colY[1]);
}

namespace {
// One table line: whole numbers for both sides, printed with a percent sign when `percent` is set.
// The bars are scaled from the same two numbers.
struct Row {
    const char* label;
    int home, away;
    bool percent;
};
}  // namespace

// Whole percent, truncated: 2 of 3 passes give 66. A side that tried no pass gets 0 instead of a
// division by zero.
static int passAccuracy(int ok, int tried) { return tried > 0 ? ok * 100 / tried : 0; }

// Builds the rows of the chosen page first, then draws them all with one layout. Page 0 is the
// play table and any other value the discipline table; screenPost passes g_postPage - 1, because
// its own page 0 is the match sheet.
void drawStatsTable(const MStats& s, int x, int y, int w, int page) {
    std::vector<Row> rows;
    if (page == 0) {
        rows = {
            {"Possession", s.possession, 100 - s.possession, true},
            {"Tirs tentés", s.shots[0], s.shots[1], false},
            {"Tirs cadrés", s.onTarget[0], s.onTarget[1], false},
            {"Tirs bloqués", s.blocked[0], s.blocked[1], false},
            {"Montants", s.woodwork[0], s.woodwork[1], false},
            {"Passes tentées", s.passes[0], s.passes[1], false},
            {"Passes réussies", s.passesOk[0], s.passesOk[1], false},
            {"Précision passes", passAccuracy(s.passesOk[0], s.passes[0]), passAccuracy(s.passesOk[1], s.passes[1]),
             true},
            {"Arrêts gardien", s.saves[0], s.saves[1], false},
        };
    } else {
        rows = {
            {"Corners", s.corners[0], s.corners[1], false},
            {"Touches", s.throwIns[0], s.throwIns[1], false},
            {"Coups francs", s.freeKicks[0], s.freeKicks[1], false},
            {"Sorties de but", s.goalKicks[0], s.goalKicks[1], false},
            {"Penalties accordés", s.penalties[0], s.penalties[1], false},
            {"Fautes", s.fouls[0], s.fouls[1], false},
            {"Hors-jeu", s.offsides[0], s.offsides[1], false},
            {"Cartons jaunes", s.yellows[0], s.yellows[1], false},
            {"Cartons rouges", s.reds[0], s.reds[1], false},
            {"Blessés", s.injuries[0], s.injuries[1], false},
        };
        // Both counts are -1 when substitutions are unlimited, so testing the home side is enough
        // to leave the row out.
        if (s.subsUsed[0] >= 0) rows.push_back({"Remplacements", s.subsUsed[0], s.subsUsed[1], false});
    }
    // The backing grows with the list at 17 pixels a row, so it has to be drawn after `rows` is
    // complete: nine rows give a height of 159, eleven give 193.
    DrawRectangle(x - 4, y - 4, w + 8, 17 * (int)rows.size() + 6, Color{6, 12, 28, 210});
    const int barW = w / 2 - 34;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int ry = y + 17 * (int)i;
        drawTextCentered(r.label, x + w / 2, ry, 10, C_DIM, false);
        const std::string h = r.percent ? fmt("%d%%", r.home) : fmt("%d", r.home);
        const std::string a = r.percent ? fmt("%d%%", r.away) : fmt("%d", r.away);
        // The larger number is highlighted whatever it counts, so more fouls or cards light up
        // just as more shots do. Equal values both keep the plain colour.
        drawTextPx(h, x + 2, ry + 5, 10, r.home > r.away ? C_HI : C_STAT_TEXT);
        drawTextPx(a, x + w - 2 - textWidth(a, 10), ry + 5, 10, r.away > r.home ? C_HI : C_STAT_TEXT);
        DrawRectangle(x + 34, ry + 12, barW, 3, Color{40, 50, 80, 255});
        DrawRectangle(x + w / 2 + 1, ry + 12, barW, 3, Color{40, 50, 80, 255});
        // The two bars share the row's total, and the divisor is at least 1 so that a 0 - 0 row
        // draws empty bars. With w = 280 a bar has 106 pixels: 3 against 1 gives 79 and 26. The
        // clamp keeps a bar inside its track even for a negative value.
        const int n = r.home + r.away < 2 ? 1 : r.home + r.away;
        const int hw = std::clamp(r.home * barW / n, 0, barW);
        const int aw = std::clamp(r.away * barW / n, 0, barW);
        DrawRectangle(x + w / 2 - hw, ry + 12, hw, 3, Color{90, 160, 255, 230});
        DrawRectangle(x + w / 2 + 1, ry + 12, aw, 3, Color{255, 120, 90, 230});
    }
}

// ---------------------------------------------------------------------------
// Full-time panels
// ---------------------------------------------------------------------------

void drawStar5(float x, float y, float r, Color c) {
    // Ten corners, 36 degrees apart, alternate between the outer radius and 0.45 of it. The first
    // is at -90 degrees, which points up because y grows downwards.
    Vector2 v[10];
    for (int i = 0; i < 10; ++i) {
        const float angle = (-90.0f + 36.0f * (float)i) * PI / 180.0f;
        const float radius = i % 2 == 0 ? r : 0.45f * r;
        v[i] = Vector2{x + radius * std::cos(angle), y + radius * std::sin(angle)};
    }
    const Vector2 centre{x, y};
    // A fan of triangles around the centre. raylib wants the corners counter-clockwise on the
    // screen, hence the next corner before the current one; swapped, the triangles would be
    // culled.
    for (int i = 0; i < 10; ++i) DrawTriangle(centre, v[(i + 1) % 10], v[i], c);
}

// Collects the player's figures from two sources: goals and assists are counted in the event list
// by player id, the rest comes from the side's statistics, keyed by squad index. An index outside
// the squad leaves goals and assists at 0, and if no figure is positive a stock sentence is
// returned, so the text is not empty.
std::string manOfMatchSummary(const Match& m, int side, int squadIndex) {
    const int team = m.teamIndex(side);
    const Player* man = validTeam(team) && squadIndex >= 0 && squadIndex < (int)g_world.teams[team].squad.size()
                            ? &g_world.teams[team].squad[squadIndex]
                            : nullptr;
    int goals = 0, assists = 0;
    if (man) {
        for (const MatchEvent& e : m.events) {
            // Own goals are a separate event kind and so do not count in the player's favour.
            if (e.kind != MatchEventKind::Goal || e.team != side) continue;
            if (e.playerId == man->id) ++goals;
            if (e.assistId == man->id) ++assists;
        }
    }
    PStat st;
    // A player without an entry keeps the default PStat. The lookup uses find because the match is
    // const and must not gain an entry from being displayed.
    const auto found = m.stats[side == 0 ? 0 : 1].find(squadIndex);
    if (found != m.stats[side == 0 ? 0 : 1].end()) st = found->second;
    std::string summary;
    // Appends one figure in the singular or plural of the current language. Zero figures are
    // dropped, and the separator goes in only before a second or later item, so the text neither
    // starts nor ends with one.
    auto add = [&summary](int n, const char* one, const char* many) {
        if (n <= 0) return;
        if (!summary.empty()) summary += "  -  ";
        summary += fmt("%d %s", n, i18n::text(i18n::plural(n, one, many)).c_str());
    };
    add(goals, "but", "buts");
    add(assists, "passe décisive", "passes décisives");
    if (st.isKeeper || (man && man->pos == 0)) add(st.saves, "arrêt", "arrêts");
    add(st.tackles, "tacle réussi", "tacles réussis");
    add(st.interceptions, "interception", "interceptions");
    // Completed passes are a filler, added only while the text is short. The limit counts bytes of
    // the translated text, not letters: "2 buts  -  1 passe décisive" takes 28 in UTF-8, as the é
    // needs two, and still leaves room for the passes.
    if (summary.size() <= 39) add(st.passesDone, "passe réussie", "passes réussies");
    return summary.empty() ? std::string("Un match plein, présent dans tous les duels.") : summary;
}

// Shadow, body and title bar of both full-time panels, drawn before their content. The heading is
// centred on x = 350 whatever `x` and `w` are, so a panel placed elsewhere needs that number
// changed too.
static void drawPanelFrame(int x, int top, int w, int h, const Match& m, const char* heading) {
    DrawRectangle(x + 4, top + 4, w, h, Color{0, 0, 0, 120});
    DrawRectangleGradientV(x, top, w, h, Color{18, 28, 64, 240}, Color{8, 12, 30, 240});
    DrawRectangle(x, top, w, 18, Color{190, 30, 40, 255});
    drawTextPx(m.setup.channel.empty() ? std::string("TV") : m.setup.channel, x + 6, top + 4, 10, WHITE);
    drawTextCentered(heading, 350, top + 4, 10, C_HI, false);
}

// Chooses the man of the match once per match and keeps the answer, since the panel asks for it
// every frame. The first call for a serial fixes the choice and the rating, so events recorded
// after it no longer change them. The reference points to the one static entry, which a call for
// another match overwrites. `filled` covers the first call, when the entry's default serial could
// equal the match's.
const MotmChoice& manOfMatchChoice(const Match& m) {
    static MotmChoice cache;
    static bool filled = false;
    if (!filled || cache.serial != m.serial) {
        filled = true;
        cache.serial = m.serial;
        cache.squad = m.manOfMatch(cache.side);
        // Without a choice the squad index is negative; the rating is then 0 and playerRating is
        // not asked about an invalid player.
        cache.rating = cache.squad >= 0 ? m.playerRating(cache.side, cache.squad) : 0.0f;
    }
    return cache;
}

// The 16 seconds leave time for both panels: the man of the match slides in from 1.5 s of
// phaseTime, the match rating from 8 s.
bool fullTimePanelsDue(const Match& m) {
    return m.over && m.setup.televised && !m.abandoned && m.setup.drill == 0 && !g_trophyShown && m.phaseTime < 16;
}

void drawManOfMatch(const Match& m) {
    const MotmChoice& choice = manOfMatchChoice(m);
    const int tm = choice.side, sq = choice.squad;
    const float rating = choice.rating;
    const float t = m.phaseTime;
    if (sq < 0 || tm < 0 || t < 1.5f) return;
    const int team = m.teamIndex(tm);
    // The squad index comes from the match, while the squad is read from the world, so the index
    // is checked against the squad's present size before the reference is taken.
    if (!validTeam(team) || sq >= (int)g_world.teams[team].squad.size()) return;
    const Player& man = g_world.teams[team].squad[sq];

    // The panel rises 140 pixels to its place in a third of a second: at t = 1.5 it is 140 too
    // low, at 1.75 still 35, and from about 1.83 it stands still. The content is placed relative
    // to P and moves along.
    const int d = (int)((1.0f - std::min((t - 1.5f) * 3.0f, 1.0f)) * 140.0f);
    const int P = FULL_TIME_PANEL_Y + d;
    drawPanelFrame(FULL_TIME_PANEL_X, P, FULL_TIME_PANEL_W, FULL_TIME_PANEL_H, m, "HOMME DU MATCH");
    DrawRectangle(140, P + 109, 360, 3, C_HI);
    DrawTriangle(Vector2{188, (float)P + 18}, Vector2{162, (float)P + 106}, Vector2{214, (float)P + 106},
                 Color{255, 245, 200, 40});
    const double now = GetTime();
    drawPlayerSprite(188, P + 104, m.kits[tm], man.skin, man.hair, 0, (int)(4 * now), 6, m.keepsGoal(tm, man.id),
                     (uint32_t)m.keeperColour[tm], 3);
    fxBigTrophy(218, P + 104, 4, 1, (float)now);
    // The name and the team whole in the room left of the rating box.
    constexpr int NAME_ROOM = 442 - 4 - 240;
    drawTextInWidth(man.name, 240, P + 24, NAME_ROOM, 20, C_HI);
    drawTextInWidth(g_world.teams[team].name, 240, P + 46, NAME_ROOM, 10, C_DIM);
    // The colour follows the exact rating, the text the rounded one: 7.96 reads "8.0" but still
    // gets the middle colour.
    const Color box = rating >= 8 ? Color{40, 140, 60, 255} : rating >= 7 ? Color{90, 130, 40, 255}
                                                                          : Color{140, 110, 30, 255};
    DrawRectangle(442, P + 24, 50, 30, box);
    drawTextCentered(fmt("%.1f", rating), 467, P + 30, 20, WHITE, false);
    const std::vector<std::string> lines = wrapTextSz(manOfMatchSummary(m, tm, sq), 250, 10);
    for (size_t i = 0; i < lines.size(); ++i) drawTextPx(lines[i], 240, P + 62 + 12 * (int)i, 10, C_TXT);
}

// Computes three marks, each capped at 10, and mixes them: 45 % spectacle, 35 % suspense, 20 %
// intensity. Example: 2-1 with one goal in the 85th minute, 12 shots, 20 fouls and 2 cards.
// Spectacle is 3.9 + 3 + 2.16 = 9.06, suspense 8.5 + 1.2 = 9.7, intensity 4 + 3 + 1.2 + 0.96 =
// 9.16. The sum 9.30 is rounded to 9.5.
MatchRating matchRatingOf(const Match& m) {
    const int g = m.score[0], a = m.score[1];
    const int shots = m.shots[0] + m.shots[1];
    int late = 0, cards = 0;
    for (const MatchEvent& e : m.events) {
        // Late goals include own goals, and there is no upper limit, so goals after the 90th
        // minute raise the suspense as well.
        if ((e.kind == MatchEventKind::Goal || e.kind == MatchEventKind::OwnGoal) && e.minute >= 80) ++late;
        if (e.kind == MatchEventKind::Yellow || e.kind == MatchEventKind::Red) ++cards;
    }
    const int margin = std::abs(g - a);
    // A one-goal margin starts higher than a draw, 8.5 against 7.5; from three goals on the base
    // stays at 3.
    const float base = margin == 0 ? 7.5f : margin == 1 ? 8.5f : margin == 2 ? 5.0f : 3.0f;
    const bool shootout = m.finalShootout[0] >= 0 || m.shootout;
    MatchRating r;
    r.spectacle = std::min((float)(g + a) * 1.3f + 3.0f + 0.18f * (float)shots, 10.0f);
    r.suspense = std::min(base + 1.2f * (float)late + (shootout ? 1.5f : 0.0f), 10.0f);
    r.intensity = std::min(4.0f + 0.15f * (float)(m.fouls[0] + m.fouls[1]) + 0.6f * (float)cards + 0.08f * (float)shots,
                           10.0f);
    const float sum = 0.35f * r.suspense + 0.45f * r.spectacle + 0.2f * r.intensity;
    // Limited to 1..10, then rounded to the nearest half by doubling, rounding and halving: 7.25
    // becomes 14.5, 15 and finally 7.5. The stars and the verdict bands rely on these half steps.
    r.rating = std::round(std::max(std::min(sum, 10.0f), 1.0f) * 2.0f) / 2.0f;
    return r;
}

// One decimal with the French decimal comma, so 9.5 becomes "9,5".
std::string ratingText(float rating) {
    std::string value = fmt("%.1f", rating);
    std::replace(value.begin(), value.end(), '.', ',');
    return value;
}

// The limits are tested from the top down, so their order matters. With ratings in half steps the
// bands are 8.5 and up, 7 to 8, 5.5 to 6.5, 4 to 5, and everything below.
const char* ratingVerdict(float rating) {
    if (rating >= 8.5f) return "Un match fou, de ceux qu'on n'oublie pas !";
    if (rating >= 7.0f) return "Une très belle affiche.";
    if (rating >= 5.5f) return "Un match correct.";
    if (rating >= 4.0f) return "Un match fermé, peu d'occasions.";
    return "Un match à vite oublier...";
}

void drawMatchRating(const Match& m) {
    const MatchRating r = matchRatingOf(m);
    const float t = m.phaseTime;
    // Same slide as the other panel, but starting at 8 s. There is no early return here, so the
    // clamp also needs its lower end: before 8 s the panel simply waits 140 pixels down, with its
    // top at y = 372.
    const int d = (int)((1.0f - std::clamp((t - 8.0f) * 3.0f, 0.0f, 1.0f)) * 140.0f);
    const int P = 232 + d;
    drawPanelFrame(155, P, 330, 104, m, "NOTE DU MATCH");
    const std::string value = ratingText(r.rating);
    drawTextPx(value, 171, P + 30, 40, C_HI);
    drawTextPx("/10", 173 + textWidth(value, 40), P + 52, 10, C_DIM);
    for (int k = 0; k < 5; ++k) {
        const float sx = 173.0f + 16.0f * (float)k, sy = (float)P + 82.0f;
        drawStar5(sx, sy, 7, Color{60, 64, 80, 255});
        // Each star stands for two points, and a part star is drawn smaller rather than cut. A
        // rating of 7.5 gives 3.75 stars: three full ones, a fourth with f = 0.75 and radius 5.9
        // over its dark outline, and a fifth left dark because f is negative.
        const float f = std::min(r.rating / 2.0f - (float)k, 1.0f);
        if (f > 0) drawStar5(sx, sy, (0.35f + 0.65f * f) * 7.0f, Color{255, 210, 60, 255});
    }
    const struct {
        const char* label;
        float value;
        int y;
    } bars[3] = {{"Spectacle", r.spectacle, P + 26}, {"Suspense", r.suspense, P + 42}, {"Intensité", r.intensity, P + 58}};
    for (const auto& b : bars) {
        drawTextPx(b.label, 267, b.y, 10, C_TXT);
        DrawRectangle(351, b.y + 3, 120, 6, Color{0, 0, 0, 160});
        const Color fill = b.value > 7 ? C_GOOD : b.value > 4.5f ? C_HI : C_BAD;
        // The marks are capped at 10 by matchRatingOf, which keeps the fill within the 120 pixels
        // of the track.
        DrawRectangle(351, b.y + 3, (int)(120.0f * b.value / 10.0f), 6, fill);
    }
    drawTextInWidth(ratingVerdict(r.rating), 267, P + 78, 210, 10, Color{220, 228, 255, 255});
}

// ---------------------------------------------------------------------------
// Post-match screen
// ---------------------------------------------------------------------------

namespace {
struct PostClock {
    double seen = -10;   // GetTime of the previous frame
    float t = 0;         // the page's animation clock, seconds
};
PostClock g_postClock;
}  // namespace

// 1 home, 2 away, 0 none.
static int postWinner(const PostInfo& p) {
    if (p.homeScore > p.awayScore || (p.homeScore == p.awayScore && p.homePens > p.awayPens)) return 1;
    if (p.awayScore > p.homeScore || (p.homeScore == p.awayScore && p.awayPens > p.homePens)) return 2;
    return 0;
}

static void drawHeader(const PostInfo& p, int winner, float postT, double now) {
    DrawRectangleGradientV(8, 44, 624, 36, Color{18, 30, 70, 255}, Color{40, 26, 60, 255});
    // The supporters' raised flags stay inside the band, below the title line.
    BeginScissorMode(8, 44, 624, 36);
    layoutClip(8, 44, 624, 36);
    fxCrowd(8, 46, 624, 32, shirtColour(p.home), shirtColour(p.away), (float)now, winner ? 0.6f : 0.2f,
            (uint32_t)(p.away * 3 + p.home), 4);
    layoutClipEnd();
    // The clipping has to end here: the status strip at y = 82 and the title at y = 30 lie outside
    // the band and would be cut away.
    EndScissorMode();
    DrawRectangle(8, 44, 624, 36, Color{0, 0, 0, 120});
    // The two halves come in from the sides, fast at first and then slowing: 200 pixels out at the
    // start, 50 after a sixth of a second, in place after a third.
    const float slide = 1.0f - std::min(3.0f * postT, 1.0f);
    const int d = (int)(slide * slide * 200.0f);
    DrawRectangleGradientH(8 - d, 44, 264, 36, shirtColour(p.home, 200), shirtColour(p.home, 40));
    DrawRectangle(8 - d, 44, 264, 1, Color{255, 255, 255, 70});
    DrawRectangleGradientH(368 + d, 44, 264, 36, shirtColour(p.away, 40), shirtColour(p.away, 200));
    DrawRectangle(368 + d, 44, 264, 1, Color{255, 255, 255, 70});
    if (winner) {
        const Color palette[3] = {shirtColour(winner == 1 ? p.home : p.away), WHITE, C_HI};
        // The confetti fall 10 pixels above and below their box: between the
        // title line and the result strip, over the winner's half of the band.
        fxConfetti(winner == 1 ? 8 : 320, 52, 312, 28, (float)now, palette, 3, 40, 21);
    }
    DrawRectangle(286, 49, 32, 30, Color{0, 0, 0, 120});
    DrawRectangle(326, 49, 32, 30, Color{0, 0, 0, 120});
    for (int side = 0; side < 2; ++side) {
        const bool gold = winner == side + 1;
        DrawRectangleGradientV(284 + 40 * side, 47, 32, 30, gold ? Color{255, 230, 110, 255} : Color{245, 246, 250, 255},
                               gold ? Color{220, 170, 40, 255} : Color{190, 196, 210, 255});
    }
    if (postT > 0.25f) drawTextCentered(fmt("%d", p.homeScore), 300, 52, 20, Color{16, 20, 34, 255}, false);
    if (postT > 0.40f) drawTextCentered(fmt("%d", p.awayScore), 340, 52, 20, Color{16, 20, 34, 255}, false);
    DrawRectangle(260, 82, 120, 12, Color{200, 30, 40, 255});
    // The shoot-out is tested first, so a match that had extra time and penalties is labelled by
    // the penalties.
    const char* status = p.homePens >= 0 ? "TIRS AU BUT" : p.extraTime ? "APRÈS PROLONGATION" : "FIN DU MATCH";
    drawTextCentered(status, 320, 83, 10, WHITE, false);
    DrawRectangle(8, 80, 312, 2, shirtColour(p.home));
    DrawRectangle(320, 80, 312, 2, shirtColour(p.away));
    drawTextInWidthCenteredShadow(p.title, 320, 30, 620, 10, C_DIM);
    drawKitIcon(firstKit(p.home), 16, 49, 3);
    drawKitIcon(firstKit(p.away), 600, 49, 3);
    // Each name over its side's shirt colour: white over a shadow on a dark
    // shirt, near-black on a light one.
    const uint32_t homeShirt = (uint32_t)firstKit(p.home).shirt, awayShirt = (uint32_t)firstKit(p.away).shirt;
    if (darkShirt(homeShirt)) drawTextInWidthShadow(teamName(p.home), 46, 47, 210, 20, WHITE);
    else drawTextInWidth(teamName(p.home), 46, 47, 210, 20, inkOnShirt(homeShirt));
    drawTextInWidthRight(teamName(p.away), 594, 47, 210, 20, inkOnShirt(awayShirt), darkShirt(awayShirt));

    // Result lines under the names.
    const char* words[3] = {"NUL", "VICTOIRE", "DÉFAITE"};
    const Color colours[3] = {C_DIM, C_GOOD, C_BAD};
    // Turns the winner into an index into `words` and `colours` as seen by each side: 0 draw, 1
    // win, 2 defeat. An away win gives 2 for home and 1 for away.
    const int homeResult = winner == 0 ? 0 : winner == 1 ? 1 : 2;
    const int awayResult = winner == 0 ? 0 : winner == 2 ? 1 : 2;
    drawTextPx(shortLevel(p.home) + "   " + i18n::text(words[homeResult]), 46, 68, 10, colours[homeResult]);
    const std::string right = i18n::text(words[awayResult]) + "   " + shortLevel(p.away);
    drawTextPx(right, 594 - textWidth(right, 10), 68, 10, colours[awayResult]);
}

// One bar row of the sheet page: the two values growing from the middle.
static void drawBarRow(const PostInfo& p, const char* label, int h, int a, int y, float postT) {
    DrawRectangle(130, y + 2, 150, 7, Color{0, 0, 0, 120});
    DrawRectangle(360, y + 2, 150, 7, Color{0, 0, 0, 120});
    // The bars reach full length after two thirds of a second. The sides share 150 pixels by their
    // part of the total: 12 shots against 4 end at 112 and 37. The printed numbers do not grow
    // with them.
    const float grow = std::min(1.5f * postT, 1.0f);
    const int n = h + a < 2 ? 1 : h + a;
    const int hw = std::clamp((int)((float)h * 150.0f / (float)n * grow), 0, 150);
    const int aw = std::clamp((int)((float)a * 150.0f / (float)n * grow), 0, 150);
    DrawRectangle(280 - hw, y + 2, hw, 7, shirtColour(p.home));
    DrawRectangle(280 - hw, y + 2, hw, 1, Color{255, 255, 255, 90});
    DrawRectangle(360, y + 2, aw, 7, shirtColour(p.away));
    DrawRectangle(360, y + 2, aw, 1, Color{255, 255, 255, 90});
    drawTextCentered(label, 320, y, 10, C_DIM, false);
    // The percent sign depends on this exact label, so renaming the row in drawSheetPage means
    // changing it here too.
    const bool percent = std::string(label) == "Possession";
    const std::string hs = percent ? fmt("%d%%", h) : fmt("%d", h);
    drawTextPx(hs, 124 - textWidth(hs, 10), y, 10, C_TXT);
    drawTextPx(percent ? fmt("%d%%", a) : fmt("%d", a), 516, y, 10, C_TXT);
}

static void drawSheetPage(const PostInfo& p, int C, float postT) {
    DrawRectangle(320, C, 1, 150, Color{255, 255, 255, 40});
    // The last event row starts at 260 at the latest, so the bars below the columns, which follow
    // E, stay clear of the press strip at y = 324.
    const int E = drawEventColumns(p.events, C, 260);
    // A negative possession marks a match without figures, and the shots row goes with it. Only
    // the home share is rounded and the away share is the rest, so 54.6 shows as 55 and 45, always
    // 100 together.
    if (p.possession >= 0) {
        const int poss = (int)std::lround(p.possession);
        drawBarRow(p, "Possession", poss, 100 - poss, E + 8, postT);
        drawBarRow(p, "Tirs", p.homeShots, p.awayShots, E + 20, postT);
    }
    DrawRectangle(20, 324, 600, 18, Color{238, 232, 214, 255});
    // the headline is translated on its own: it often begins with a competition
    // name that a pattern around it would split at the wrong " : "
    drawTextInWidth(i18n::text("PRESSE : ") + i18n::text(g_articleTitle), 28, 328, 580, 10, Color{30, 30, 30, 255});
    drawFooter(p.hasStats ? "OK : continuer   Gauche/Droite : statistiques, stade et recette   Tab : article"
                          : "OK : continuer   Tab : lire l'article");
}

static void drawStadiumPanel(const PostInfo& p, int Y) {
    DrawRectangle(328, Y + 27, 296, 150, Color{6, 12, 28, 200});
    drawTextPx("LE STADE", 332, Y + 29, 10, C_HI);
    drawTextInWidth(p.stadium.empty() ? std::string("Terrain neutre") : p.stadium, 332, Y + 42, 288, 10, C_TXT);
    if (p.attendance >= 0)
        drawTextPx("Affluence : " + groupedCount(p.attendance) + " spectateurs", 332, Y + 54, 10, C_TXT);
    drawTextPx(fmt("Météo : %s", p.weatherName.c_str()), 332, Y + 66, 10, C_TXT);
    std::string ground = fmt("Terrain : %s", p.pitchName.c_str());
    if (p.turf >= 0) ground += fmt(", pelouse %d %%", p.turf);
    drawTextInWidth(ground, 332, Y + 78, 288, 10, C_TXT);
    drawTextPx("INFLUENCE DU STADE", 332, Y + 92, 10, C_HI);
    // crowdNoise is a fraction, printed as a percentage: 0.03 reads "+3.0 %".
    const std::string influence =
        p.neutral ? std::string("Terrain neutre : aucun avantage pour l'une ou l'autre équipe.")
                  : fmt("Le public a porté %s : +%.1f %% sur les qualités des joueurs.", teamName(p.home).c_str(),
                        p.crowdNoise * 100.0f);
    const std::vector<std::string> lines = wrapTextSz(influence, 288, 10);
    for (size_t i = 0; i < lines.size(); ++i)
        drawTextPx(lines[i], 332, Y + 105 + 11 * (int)i, 10, p.neutral ? C_DIM : C_GOOD);
    // The receipts follow the wrapped text: after two lines the heading stands at Y + 131 and the
    // amount at Y + 144. The box ends at Y + 177, so a fifth line of influence text would push the
    // amount onto its lower edge.
    const int L = Y + 105 + 11 * (int)lines.size();
    drawTextPx("RECETTE DU MATCH", 332, L + 4, 10, C_HI);
    // Receipts are held in euros but handed to money() in thousands, and the division drops the
    // remainder: 1,234,567 becomes 1234. With a negative value only the heading remains.
    if (p.receipts >= 0)
        drawTextPx(fmt(p.clubReceipts ? "%s (billetterie du club)" : "%s (estimation)",
                       money(p.receipts / 1000).c_str()),
                   332, L + 17, 10, C_TXT);
}

static const char* const PAGE_NAMES[3] = {"Feuille de match", "Jeu et attaque", "Discipline / reprises"};

// Draws the page and handles its input in the same pass, once per frame. The optional lines at the
// top push the rest down, so every later position derives from y, then Y, then C. With shoot-out,
// aggregate and man of the match, y ends at 122 and Y at 150.
void screenPost() {
    const PostInfo& p = g_post;
    drawBackground("Résultat");
    const double now = GetTime();
    // A gap of more than half a second since the last drawn frame counts as entering the page anew
    // and restarts the animations. Since `seen` starts at -10, the first frame qualifies as well.
    if (now - g_postClock.seen > 0.5) g_postClock.t = 0;
    g_postClock.seen = now;
    g_postClock.t += GetFrameTime();
    const float postT = g_postClock.t;
    const int winner = postWinner(p);
    drawHeader(p, winner, postT, now);

    int y = 98;
    if (p.homePens >= 0) {
        drawTextCentered(fmt("Tirs au but : %d - %d", p.homePens, p.awayPens), 320, y, 10, C_HI, true);
        y = 110;
    }
    if (!p.aggregate.empty()) {
        drawTextCentered(p.aggregate, 320, y, 10, C_GOOD, true);
        y += 12;
    }
    const std::string crowd = postAttendanceLine(p);
    if (!crowd.empty()) drawTextCentered(crowd, 320, y + 4, 10, C_GOOD, true);
    // The attendance row keeps its space even when there is no figure, so the lines below do not
    // shift.
    int Y = y + 16;
    if (!p.motm.empty()) {
        drawTextInWidthCenteredShadow(p.motm, 320, y + 16, 600, 10, C_HI);
        Y = y + 28;
    }

    int C = Y + 4;
    if (p.hasStats) {
        // Adding 2 modulo 3 steps back one page without going negative, so left from page 0 leads
        // to page 2. The keys work only with statistics, which is also when the footer mentions
        // them.
        if (IN.left) g_postPage = (g_postPage + 2) % 3;
        if (IN.right) g_postPage = (g_postPage + 1) % 3;
        g_postPage = std::clamp(g_postPage, 0, 2);
        for (int i = 0; i < 3; ++i) {
            if (button(12 + 210 * i, Y + 4, 204, 18, PAGE_NAMES[i], false, true)) {
                g_postPage = i;
                // Leaves at once because a click anywhere also closes the screen at the end of
                // this function; without the return, choosing a tab could exit the page in the
                // same frame.
                return;
            }
            // The active tab is painted over the button just drawn, so it must come after it.
            if (i == g_postPage) {
                DrawRectangle(12 + 210 * i, Y + 4, 204, 18, Color{240, 200, 60, 255});
                drawTextCentered(PAGE_NAMES[i], 114 + 210 * i, Y + 8, 10, BLACK, true);
            }
        }
        C = Y + 29;
    }

    // g_postPage can still hold a page from an earlier match, so a match without statistics shows
    // the sheet whatever it says.
    if (!p.hasStats || g_postPage == 0) {
        drawSheetPage(p, C, postT);
    } else {
        drawStatsTable(p.stats, 24, Y + 29, 280, g_postPage - 1);
        drawStadiumPanel(p, Y);
        drawFooter("OK : continuer   Gauche/Droite : feuille de match   Tab : lire l'article");
    }

    // Tested before the exit keys, and returns, so that opening the article does not also run
    // postExit.
    if (IN.tab) {
        g_screen = SCR_ARTICLE;
        return;
    }
    if (IN.ok || IN.back || IN.enter || IN.click) postExit();
}

void postExit() {
    // The full-time team talk needs the live match; after a played match the
    // write-back has released it, so this offer finds none and the exit goes on.
    static int offered = -1;
    // Remembers the serial it last offered the talk for, so coming back here with the same match
    // passes on to the exit instead of opening the locker room again. Whether the locker room
    // really opened is read from g_screen.
    if (g_match && offered != (int)g_matchSerial) {
        offered = (int)g_matchSerial;
        openLocker(2);
        if (g_screen == SCR_LOCKER) return;
    }
    if (g_mctx.career) {
        // The career is saved before openMatchday can take over. If that returns true it has
        // handled the exit, and the hub must not replace its screen.
        autosave();
        if (openMatchday(g_mctx.comp, g_mctx.match, true)) return;
        ++g_lvlStampCounter;
        g_screen = SCR_HUB;
        if (g_career.coachMode && g_career.mode == MODE_NATIONAL) g_career.coachApplySquad();
        return;
    }
    // Outside a career, a match started from the friendly versus screen goes back there; every
    // other one ends at the main menu.
    g_screen = g_mctx.returnScreen == SCR_FRIENDLY_VS ? SCR_FRIENDLY_VS : SCR_MAIN;
}
