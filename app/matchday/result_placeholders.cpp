// Placeholders for the result write-back and the post-match pages; the list
// is in result_placeholders.h.
#include "app/matchday/result_placeholders.h"

#include <algorithm>
#include <cmath>

#include "app/matchday/launch.h"
#include "app/matchday/match_rules.h"
#include "app/shell.h"
#include "match/match.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Answers the end-of-match calls with fixed results and small panels: the trophy and round-up
// functions return constants, finishMatchToResult gives up the match before switching screen, and
// the drawing functions read a const Match directly and keep nothing between frames.
int trophyTierFor(const Competition&, int, int&) { return 2; }

bool openMatchday(int, int, bool) { return false; }

void finishMatchToResult() {
    releaseMatch();
    g_screen = SCR_POST;
}

void drawManOfMatch(const Match& m) {
    int side = -1;
    // A negative squad index or side means nobody was chosen; the panel then keeps its title
    // alone, and teams is not indexed.
    const int sq = m.manOfMatch(side);
    DrawRectangle(170, 250, 300, 40, hexc(0x0A1228, 220));
    drawTextCentered("HOMME DU MATCH", 320, 254, 10, C_HI, false);
    if (sq >= 0 && side >= 0) {
        const Team& t = g_world.teams[m.teamIndex(side)];
        if (sq < (int)t.squad.size()) drawTextCentered(fitText(t.squad[sq].name, 280, 10), 320, 270, 10, C_TXT, false);
    }
}

void drawMatchRating(const Match& m) {
    // Same rectangle as drawManOfMatch, so whichever is called later in a frame paints over the
    // other.
    DrawRectangle(170, 250, 300, 40, hexc(0x0A1228, 220));
    drawTextCentered("NOTE DU MATCH", 320, 254, 10, C_HI, false);
    drawTextCentered(fmt("%d - %d", m.score[0], m.score[1]), 320, 270, 10, C_TXT, false);
}

void drawPauseStats(const Match& m, int x, int y, int w) {
    // The away share is the complement, so the row adds up to 100: 56 gives 44.
    const int poss = possessionShare(m);
    struct Row {
        const char* label;
        int home, away;
    };
    const Row rows[] = {
        {"Possession %", poss, 100 - poss},
        {"Tirs", m.shots[0], m.shots[1]},
        {"Tirs cadrés", m.shotsOnTarget[0], m.shotsOnTarget[1]},
        {"Corners", m.corners[0], m.corners[1]},
        {"Fautes", m.fouls[0], m.fouls[1]},
        {"Hors-jeu", m.offsides[0], m.offsides[1]},
    };
    // The height follows the row count: six rows give 14 * 6 + 8 = 92.
    DrawRectangle(x, y, w, 14 * (int)std::size(rows) + 8, hexc(0x060C1C, 210));
    for (int i = 0; i < (int)std::size(rows); ++i) {
        const int ry = y + 4 + 14 * i;
        drawTextPx(fmt("%d", rows[i].home), x + 6, ry, 10, C_TXT);
        drawTextCentered(rows[i].label, x + w / 2, ry, 10, C_DIM, false);
        const std::string a = fmt("%d", rows[i].away);
        drawTextPx(a, x + w - 6 - textWidth(a, 10), ry, 10, C_TXT);
    }
}
