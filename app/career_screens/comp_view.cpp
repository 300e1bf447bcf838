// The competition view, screen 8: its frame (phase and mode tabs, group
// selector) and the standings with their zones (see comps_screens.h). The
// results, bracket, scorers and rules pages are in comp_view_pages.cpp.
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/comp_view.h"
#include "app/career_screens/comp_view_pages.h"
#include "app/career_screens/comps_screens.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/modes/women.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Runs one frame of the competition screen. screenCompView brings the shared g_cv… globals into
// range, applies stage and page changes, and hands the content area to one page. Those globals
// carry the selection between frames and to the pages, so stage, page or group changes also reset
// the list state kept for the previous rows. For standings, leagueZones turns a pyramid tier into
// zone sizes, and zoneColour and drawLegend both read that one result, which keeps rows and legend
// in step.
static const char* const MODES[5] = {"Classement", "Résultats", "Buteurs", "Passeurs", "Règles"};

static constexpr Color Z_TITLE{70, 140, 255, 255};
static constexpr Color Z_SECOND{255, 140, 40, 255};
static constexpr Color Z_THIRD{60, 200, 120, 255};
static constexpr Color Z_PLAYOFF{250, 220, 60, 255};

// Negative ids are turned away before the search, so an absent opponent or a team placeholder
// below zero does not count as controlled.
bool cvControlled(int team) {
    const std::vector<int32_t>& c = g_career.season.controlledTeams;
    return team >= 0 && std::find(c.begin(), c.end(), team) != c.end();
}

// ---------------------------------------------------------------------------
// Stage names, default round, zones
// ---------------------------------------------------------------------------

std::string abbrevStage(const std::string& name) {
    // FROM and TO are parallel, and matching is case-sensitive. "2e tour de qualification" becomes
    // "2e tour qualif."; "8es de finale" loses its ending, which leaves a trailing space for the
    // loop below to trim.
    static const char* const FROM[6] = {"tour de qualification", "phase de groupes", "Quarts de finale",
                                        "Demi-finales", "de finale", "Tour préliminaire"};
    static const char* const TO[6] = {"tour qualif.", "phase", "Quarts", "Demies", "", "Tour prélim."};
    std::string s = name;
    // The replacements run in sequence on the same string, and each phrase is replaced at its
    // first occurrence only.
    for (int i = 0; i < 6; ++i) {
        const size_t at = s.find(FROM[i]);
        if (at != std::string::npos) s.replace(at, std::string(FROM[i]).size(), TO[i]);
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Picks the round after the last closed one, held at the final round. With five rounds and 0 to 2
// closed it gives 3; with all five closed it gives 4; with none closed, 0. An invalid competition
// or stage, or a stage without rounds, also gives 0, so a caller must check for rounds before
// indexing.
int defaultRound(int competition, int stage) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return 0;
    const Competition& c = comps[competition];
    if (stage < 0 || stage >= (int)c.stages.size() || c.stages[stage].rounds.empty()) return 0;
    const std::vector<Round>& rounds = c.stages[stage].rounds;
    int last = -1;
    // The scan does not stop at the first open round: an open round that lies before a closed one
    // is passed over.
    for (int r = 0; r < (int)rounds.size(); ++r)
        if (rounds[r].closed) last = r;
    return std::min(last + 1, (int)rounds.size() - 1);
}

// Splits a country's places by its rank into three consecutive zones. Rank 3 gives 4, 2 and 1;
// rank 8 gives 2, 1 and 1; rank 20 gives 1, 0 and 1; rank 40 gives 1, 0 and 2. Ranks outside 1 to
// 55 leave all three at zero.
void europeanPlaces(int rank, int& title, int& second, int& third) {
    title = second = third = 0;
    if (rank < 1 || rank > 55) return;
    title = rank < 5 ? 4 : rank < 7 ? 3 : rank < 11 ? 2 : 1;
    second = rank < 7 ? 2 : rank < 16 ? 1 : 0;
    third = rank < 34 ? 1 : 2;
    if (rank >= 34) second = 0;
}

// The tier's value is a code, not a count: code 2 means four places and code 3 means three. Codes
// not listed count as one place.
static int playoffPlacesOf(int code) {
    switch (code) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 4;
        case 3: return 3;
        default: return 1;
    }
}

// Works out how many rows each zone of a league table covers. Outside club mode, or when the
// competition cannot be traced to a valid pool and tier, the default LeagueZones is returned.
LeagueZones leagueZones(int comp) {
    LeagueZones z;
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (comp < 0 || comp >= (int)comps.size() || g_career.mode != MODE_CLUB) return z;
    const Competition& c = comps[comp];
    if (c.kind != 1 || c.contextId < 0) return z;
    // contextId packs the pyramid and pool indices above its last two decimal digits. 203415 gives
    // pyramid 2 and pool 34; the 15 is dropped. Both indices are checked against their vectors
    // before use.
    const int p = c.contextId / 100000, q = (c.contextId / 100) % 1000;
    if (p >= (int)g_career.pyramids.size()) return z;
    const Pyramid& y = g_career.pyramids[p];
    if (q >= (int)y.pools.size()) return z;
    const Pool& pool = y.pools[q];
    if (!y.validTier(pool.tier)) return z;
    const TierConf& tier = y.tiers[pool.tier];
    // Tier 0 has nothing above it, so its promotion count is ignored.
    z.promoted = pool.tier == 0 ? 0 : tier.promoted;
    z.relegated = tier.groupsBySize || pool.openBottom ? 0 : tier.relegated;
    z.playoff = playoffPlacesOf(tier.playoffPlaces);
    // The row just above relegation plays off when the tier below has play-off places, provided
    // this pool relegates anyone at all.
    z.relegationPlayoff =
        y.validTier(pool.tier + 1) && y.tiers[pool.tier + 1].playoffPlaces != 0 && z.relegated != 0;
    z.bottom = pool.openBottom;
    // The title and European zones below belong to the top tier alone.
    if (pool.tier != 0) return z;
    if (y.key == "F:FRA") {
        z.title = 4;
        z.titleLabel = "Play-offs (titre)";
    } else if (y.region < 0 && !g_career.euroOnly && !isWomenPyramid(y)) {
        europeanPlaces(g_career.uefaRank(y.key), z.title, z.second, z.third);
        if (!g_career.opts[OPT_LEAGUE_PHASE]) {
            // Without the league phase option the third zone is folded into the second: rank 3
            // then gives 4, 3 and 0. drawLegend reads the same option for the second zone's name,
            // so the two must change together.
            z.second += z.third;
            z.third = 0;
        }
    }
    return z;
}

// ---------------------------------------------------------------------------
// Standings
// ---------------------------------------------------------------------------

static Color zoneColour(const LeagueZones& z, bool league, int c, int N, bool& has) {
    // Row c counts from 0 among N rows. The three groups of tests run in order and a later match
    // overwrites an earlier one; `has` tells the caller whether any zone matched, since the colour
    // alone cannot.
    has = false;
    Color col{};
    auto set = [&](Color k) {
        col = k;
        has = true;
    };
    if (c < z.promoted) set(C_GOOD);
    else if (league && c < z.promoted + z.playoff) set(Z_PLAYOFF);
    // Zones are stacked from the top: with 4, 2 and 1 places, rows 0 to 3, 4 to 5 and 6 are
    // coloured.
    if (c < z.title) set(Z_TITLE);
    else if (c < z.title + z.second) set(Z_SECOND);
    else if (c < z.title + z.second + z.third) set(Z_THIRD);
    // Tested last so that the bottom zones win in a short table. With 20 rows and 3 relegated,
    // rows 17 to 19 are red and row 16 takes the play-off colour if there is one.
    if (z.relegated > 0 && c >= N - z.relegated) set(C_BAD);
    else if (z.relegationPlayoff && c == N - z.relegated - 1) set(Z_PLAYOFF);
    return col;
}

// Rows 0 to 7, 8 to 23 and the rest form the three bands of the league phase table.
static Color leaguePhaseColour(int c) { return c < 8 ? C_GOOD : c < 24 ? Color{255, 170, 60, 255} : C_BAD; }

static void drawLegend(const LeagueZones& z, bool league, const Competition& c) {
    if (!league) {
        drawTextPx(fmt("Vert : qualifiés   Victoire : %d pts / Nul : %d pt", c.pointsWin,
                       c.pointsDraw),
                   12, 333, 10, C_DIM);
        return;
    }
    int x = 12;
    // Each swatch moves x past its own label, so zones that are absent leave no gap in the legend.
    auto swatch = [&x](const std::string& label, Color col) {
        DrawRectangle(x, 334, 8, 8, col);
        drawTextPx(label, x + 11, 332, 10, C_DIM);
        x += 11 + textWidth(label, 10) + 20;
    };
    if (z.title > 0) swatch(z.titleLabel, Z_TITLE);
    if (z.second > 0) swatch(g_career.opts[OPT_LEAGUE_PHASE] ? "Ligue Europa" : "Coupe UEFA", Z_SECOND);
    if (z.third > 0) swatch("Ligue Conférence", Z_THIRD);
    if (z.promoted > 0) swatch("Montée", C_GOOD);
    if (z.playoff > 0 || z.relegationPlayoff) swatch("Barrages", Z_PLAYOFF);
    if (z.relegated > 0) swatch("Relégation", C_BAD);
    if (z.bottom) drawTextPx("Dernier niveau (pas de descente)", x, 332, 10, C_DIM);
}

static void standings(const Competition& c, const Stage& stage, int C, const std::string& base, bool groups) {
    const std::vector<Standing> rows =
        stage.type == STAGE_LEAGUE_PHASE ? c.swissTable(g_cvStage) : c.table(g_cvStage, g_cvGroup);
    drawTextPx("Pos  Équipe", 16, C, 10, C_DIM);
    // One- and two-letter headings by symbolic keys: a catalogue entry for a
    // bare letter would also rename every "Groupe G".
    const char* const COLS[8] = {i18n::label("table.col.played", "J"), i18n::label("table.col.won", "G"),
                                 i18n::label("table.col.drawn", "N"),  i18n::label("table.col.lost", "P"),
                                 i18n::label("table.col.for", "BP"),   i18n::label("table.col.against", "BC"),
                                 "Diff",                               "Pts"};
    // Absolute screen positions, shared by the headings and the row values; unlike the names, they
    // do not follow the x given to a row.
    static const int COLX[8] = {380, 405, 430, 455, 480, 510, 540, 580};
    for (int i = 0; i < 8; ++i) drawTextPx(COLS[i], COLX[i], C, 10, C_DIM);
    const bool league = c.kind == 1;
    const LeagueZones z = leagueZones(g_cv);
    const int N = (int)rows.size();
    // Rows are 12 pixels high and as many are shown as fit above the legend: with C at 48, (316 -
    // 48) / 12 = 22.
    const int chosen = listRun(
        g_cvLW, N, 12, C + 12, 616, (316 - C) / 12, 12,
        [&](int i, int x, int y, bool selected) {
            const Standing& s = rows[i];
            const Color ink = selected ? BLACK : cvControlled(s.team) ? C_HI : C_TXT;
            bool has = false;
            const Color zone = zoneColour(z, league, i, N, has);
            if (league && has) DrawRectangle(x + 3, y, 610, 11, Color{zone.r, zone.g, zone.b, 28});
            // The stripe outside leagues marks the qualifying rows. A league phase table goes on
            // colouring below that count, and league rows fall through to their zone colour.
            if (!league && i < c.groupQualifiers)
                DrawRectangle(x, y, 3, 11, stage.type == STAGE_LEAGUE_PHASE ? leaguePhaseColour(i) : C_GOOD);
            else if (stage.type == STAGE_LEAGUE_PHASE) DrawRectangle(x, y, 3, 11, leaguePhaseColour(i));
            else if (has) DrawRectangle(x, y, 3, 11, zone);
            drawTextPx(fmt("%2d", i + 1), x + 4, y + 1, 10, ink);
            if (g_world.validTeam(s.team)) {
                drawKitIcon(g_world.teams[s.team].kits[0], x + 24, y + 1, 1);
                drawTextInWidth(league ? g_world.teams[s.team].name : nameLvl(s.team), x + 36, y + 1, 320, 10, ink);
            }
            // The first six columns come from this array; the difference and the points are drawn
            // separately after the loop.
            const int v[8] = {s.played, s.won, s.drawn, s.lost, s.goalsFor, s.goalsAgainst};
            for (int k = 0; k < 6; ++k) drawTextPx(fmt("%d", v[k]), COLX[k], y + 1, 10, ink);
            drawTextPx(fmt("%+d", s.goalsFor - s.goalsAgainst), COLX[6], y + 1, 10, ink);
            drawTextPx(fmt("%d", s.points), COLX[7], y + 1, 10, ink);
        },
        true);
    // The club page is opening, so the frame ends here before the back key can choose another
    // screen.
    if (chosen >= 0 && chosen < N) {
        openFiche(rows[chosen].team, SCR_COMP_VIEW);
        return;
    }
    drawLegend(z, league, c);
    drawFooter(base + (groups ? cvHint("G/D : groupe") + cvHint("OK : fiche") : cvHint("OK : fiche du club")) +
               cvHint("Retour"));
    cvBackKey();
}

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

void cvBackKey() {
    // Goes back to the picker when the view was reached in pick mode 4 with a non-empty stack,
    // otherwise to the competition list.
    if (!IN.back) return;
    g_screen = g_pickMode == 4 && !g_stack.empty() ? SCR_PICK : SCR_COMPS;
}

void cvResetList() { g_cvLW = ListW{}; }

std::string cvHint(const char* hint) { return "   " + i18n::text(hint); }

// s must be a valid stage index. Round -1 makes cvResults choose the default round again for the
// new stage.
static void changeStage(const Competition& c, int s) {
    g_cvStage = s;
    g_cvGroup = lastUserGroup(c.stages[s], g_career.season.controlledTeams);
    g_cvRound = -1;
    g_cvScroll = 0;
    cvResetList();
}

// Up to seven groups get 80 pixels each. Beyond that 620 is shared out, with a floor of 22: 8
// groups give 77, 12 give 51 and 30 give 22.
static int groupButtonWidth(int G) { return G < 8 ? 80 : std::max(620 / std::max(G, 1), 22); }

// The prefix shrinks with the button: "Groupe A" for 8 groups, "Gr. A" for 12, "A" for 13. Above
// 26 groups letters run out and numbers from 1 are used. An asterisk marks a group holding a
// controlled team.
std::string groupButtonLabel(int i, int G, bool players) {
    const int B = groupButtonWidth(G);
    const std::string prefix = B >= 70 ? "Groupe " : B >= 50 ? "Gr. " : "";
    std::string label = G > 26 ? fmt("%d", i + 1) : prefix + (char)('A' + i);
    if (players) label += "*";
    return label;
}

// The group buttons; returns the content top.
static int groupSelector(const Stage& stage, int R) {
    const int G = (int)stage.groups.size();
    const int B = groupButtonWidth(G);
    const int P = 620 / B;
    for (int i = 0; i < G; ++i) {
        const std::string label =
            groupButtonLabel(i, G, std::any_of(stage.groups[i].begin(), stage.groups[i].end(), cvControlled));
        if (button(10 + (i % P) * B, R + 17 + (i / P) * 15, B - 2, 13, label, i == g_cvGroup, true)) {
            g_cvGroup = i;
            cvResetList();
        }
    }
    // Left and right change the group on the standings page alone, because cvResults uses the same
    // keys for rounds.
    if (g_cvMode == 0) {
        if (IN.left) {
            g_cvGroup = (g_cvGroup + G - 1) % G;
            cvResetList();
        }
        if (IN.right) {
            g_cvGroup = (g_cvGroup + 1) % G;
            cvResetList();
        }
    }
    // Must precede the return: the pages use g_cvGroup to select their rows.
    if (g_cvGroup >= G) g_cvGroup = 0;
    // The number of button rows is rounded up: 30 groups at 28 a row take two rows, so the content
    // starts at R + 49.
    return R + 19 + 15 * ((G + P - 1) / P);
}

void screenCompView() {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (g_cv < 0 || g_cv >= (int)comps.size()) {
        g_screen = SCR_COMPS;
        return;
    }
    if (g_cvMode < 0 || g_cvMode > 4) g_cvMode = 0;
    if (g_cvGroup < 0) g_cvGroup = 0;
    const Competition& c = comps[g_cv];
    drawBackground(c.name);
    if (c.stages.empty()) {
        drawTextCentered("En attente du tirage", 320, 80, 10, C_DIM, true);
        drawFooter("Retour");
        if (IN.back) g_screen = SCR_COMPS;
        return;
    }
    const int n = (int)c.stages.size();
    if (g_cvStage < 0 || g_cvStage >= n) g_cvStage = 0;
    // Adding n - 1 instead of subtracting 1 keeps the index from going negative when wrapping from
    // the first stage to the last.
    if (IN.pageUp) changeStage(c, (g_cvStage + n - 1) % n);
    if (IN.pageDown) changeStage(c, (g_cvStage + 1) % n);
    if (n >= 2) {
        const int W = std::min(620 / n, 150);
        for (int j = 0; j < n; ++j)
            if (button(10 + W * j, 31, W - 2, 14, abbrevStage(c.stages[j].name), j == g_cvStage, true) && j != g_cvStage)
                changeStage(c, j);
    }
    // Bound after the keys and tabs have been handled, so everything below works on the newly
    // chosen stage.
    const Stage& stage = c.stages[g_cvStage];
    const int R = n >= 2 ? 47 : 31;
    for (int m = 0; m < 5; ++m) {
        const std::string label = m == 0 && stage.type == STAGE_KNOCKOUT ? "Tableau" : MODES[m];
        if (button(10 + 92 * m, R, 90, 14, label, m == g_cvMode, true)) {
            g_cvMode = m;
            cvResetList();
        }
    }
    if (IN.tab) {
        g_cvMode = (g_cvMode + 1) % 5;
        cvResetList();
    }
    const std::string base = i18n::text("Tab : onglet") + (n >= 2 ? cvHint("LB/RB : phase") : std::string());
    const bool withGroups = (g_cvMode == 0 || g_cvMode == 1) && stage.type != STAGE_KNOCKOUT && stage.groups.size() >= 2;
    const int C = withGroups ? groupSelector(stage, R) : R + 17;
    // Rules and scorers receive R, the top of the page tabs, since no group selector is drawn for
    // them; results and standings start at C, below it.
    switch (g_cvMode) {
        case 4: cvRules(R, base); break;
        case 2:
        case 3: cvScorers(R, base); break;
        case 1: cvResults(c, stage, C, base, withGroups); break;
        default:
            if (stage.type == STAGE_KNOCKOUT) cvBracket(c, R);
            else standings(c, stage, C, base, stage.groups.size() > 1);
            break;
    }
}
