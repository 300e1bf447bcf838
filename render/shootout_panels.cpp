// The panels of the two special kinds of play: the training header that
// stands for the scoreboard during a drill, and the shoot-out's board of
// kicks, the band naming the kicker and the keeper, and the panel on which a
// human side chooses its kickers. All in HUD units.
#include <algorithm>
#include <iterator>

#include "render/overlays.h"
#include "render/surroundings.h"
#include "world/text.h"

// Draws the panels of a training drill and of a shoot-out in the 320 by 180 HUD space, reading the
// Match held by the view and changing nothing in it. Small functions first turn that state into
// texts, column counts, a keeper slot or a box position, and the draw functions place the results,
// so wording and layout rules can be checked without drawing. The duel band and the order panel
// test for themselves whether they apply; the training header and the kick board draw whenever
// they are called. The table below is indexed by drill number, and its empty entry 0 also serves
// unknown drills.
const char* const TN[8] = {
    "",                      // 0 a match
    "PENALTIES",             // 1
    "COUPS FRANCS",          // 2
    "CORNERS",               // 3
    "ATTAQUE - DÉFENSE",     // 4
    "GARDIEN : PENALTIES",   // 5 the keeper drill
    "FACE-À-FACE",           // 6
    "FRAPPES DE LOIN",       // 7
};
// trainingLine1 reads entries 1 to 7, so a new drill needs its name, this size and that range
// changed together.
static_assert(std::size(TN) == 8);

namespace {

// Index in TN of the one drill whose successes trainingLine2 words as saves instead of goals.
constexpr int KEEPER_DRILL = 5;
constexpr Color PALE_BLUE{170, 185, 220, 255};

// The argument right is the x where the text ends; the width must be measured at the size that is
// drawn, or the edge shifts.
void drawRightAligned(const std::string& text, int right, int y, int size, Color c) {
    drawTextPx(text, right - textWidth(text, size), y, size, c);
}

// One kick of the board: scored (a green disc with a tick), missed (a red
// disc with a cross) or still to take (a ring, orange in sudden death).
void drawKickMark(int cx, int cy, int result, bool taken, bool extra) {
    const Vector2 c{(float)cx, (float)cy};
    // An untaken kick returns before result is looked at, so the caller may pass any value for it.
    if (!taken) {
        DrawCircleLines(cx, cy, 3.5f, extra ? Color{255, 140, 80, 200} : Color{200, 210, 230, 200});
        return;
    }
    // Offsets from the disc's centre with y growing downwards: the tick starts at the left, dips
    // to (-1, 1) and rises to (1, -1).
    static const int TICK[4][2] = {{-2, 0}, {-1, 1}, {0, 0}, {1, -1}};
    static const int CROSS[5][2] = {{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    // Only the value 1 counts as scored; any other result of a taken kick gets the cross.
    if (result == 1) {
        DrawCircleV(c, 3.5f, Color{60, 210, 80, 255});
        for (const auto& d : TICK) DrawPixel(cx + d[0], cy + d[1], WHITE);
    } else {
        DrawCircleV(c, 3.5f, Color{220, 50, 50, 255});
        for (const auto& d : CROSS) DrawPixel(cx + d[0], cy + d[1], WHITE);
    }
}

// The number shown is always the kick about to be assigned, hence the + 1: with two names already
// in kickOrder, mode 2 asks for kicker 3. Mode 1 shows how many players are to be left out, with a
// plural S from 2 upwards.
std::string orderPanelTitle(const Match& m, int side) {
    const std::string name = teamShortName(m.teamIndex(side));
    if (m.shootUI == 1) {
        const int drop = m.toDrop[side];
        return fmt("%s : ÉCARTER %d JOUEUR%s", name.c_str(), drop, drop >= 2 ? "S" : "");
    }
    if (m.shootUI == 2) return fmt("%s : TIREUR N°%d (liste des 5)", name.c_str(), (int)m.kickOrder[side].size() + 1);
    return fmt("%s : TIREUR SUIVANT (n°%d)", name.c_str(), m.shootKicks[side] + 1);
}

// Must treat modes as orderPanelTitle does: 1 and 2 have their own text and any other open mode
// means choosing the next kicker.
const char* orderPanelSubtitle(int mode) {
    if (mode == 1) return "Supériorité numérique : même nombre de tireurs";
    if (mode == 2) return "Ordre des 5 premiers tireurs";
    return "Joueurs qui n'ont pas encore tiré";
}

}  // namespace

// ---------------------------------------------------------------------------
// Training header
// ---------------------------------------------------------------------------
std::string trainingLine1(int drill, int attempt) {
    // A drill the table does not know has no name.
    const char* name = drill >= 1 && drill <= 7 ? TN[drill] : TN[0];
    // The cap keeps the line at "10 / 10" if the counter moves on to 11 after the last attempt.
    return std::string("ENTRAÎNEMENT - ") + name +
           fmt("  -  essai %d / 10", std::min(attempt, 10));
}

std::string trainingLine2(int drill, int attempt, int successes) {
    // The attempt in progress is not finished yet, so it is left out; attempt 0 gives 0 and not
    // -1. On attempt 4 with 2 successes the line ends in "2 / 3  (66%)", the percentage being
    // truncated.
    const int finished = std::max(0, attempt - 1);
    std::string line = fmt(drill == KEEPER_DRILL ? "Arrêts : %d / %d" : "Buts : %d / %d", successes, finished);
    // From attempt 2 on the divisor is at least 1; before that there is no rate to show.
    if (attempt >= 2) line += fmt("  (%d%%)", successes * 100 / (attempt - 1));
    return line;
}

void drawTrainingHeader(const MatchView& v) {
    const Match& m = v.m;
    const std::string line1 = trainingLine1(m.setup.drill, m.attempt);
    const std::string line2 = trainingLine2(m.setup.drill, m.attempt, m.successes);
    // The box follows the wider line; the 10 pixels added to it below leave 5 on either side of
    // the text.
    const int w = std::max(textWidth(line1, 10), textWidth(line2, 10));
    const Color gold{255, 230, 60, 255};
    DrawRectangle(3, 3, w + 10, 23, Color{0, 0, 0, 150});
    DrawRectangle(3, 3, 2, 23, gold);
    drawTextPx(line1, 8, 4, 10, WHITE);
    drawTextPx(line2, 8, 14, 10, gold);
}

// ---------------------------------------------------------------------------
// Shoot-out board
// ---------------------------------------------------------------------------
int shootoutColumns(const Match& m) {
    // The longer history decides, so both rows keep the same columns while one side is a kick
    // ahead. Five kicks or fewer give 5 columns, and a sixth kick widens the board.
    const int k = (int)std::max(m.kickHistory[0].size(), m.kickHistory[1].size());
    return k >= 6 ? k : 5;
}

bool suddenDeath(const Match& m) {
    const size_t kh = m.kickHistory[0].size(), ka = m.kickHistory[1].size();
    // Judged by the number of kicks alone: 5 against 4 is still the normal series, 5 against 5 is
    // not, and a sixth kick on either side settles it.
    return kh >= 6 || ka >= 6 || (kh == 5 && ka == 5);
}

void drawShootoutBoard(const MatchView& v) {
    const Match& m = v.m;
    const int columns = shootoutColumns(m);
    // Nine pixels a column plus 84 for the names and totals. Five columns give W = 129 and half =
    // 64, so the board spans x 96 to 225, the first mark sits at 142 and the totals end at 217.
    const int W = columns * 9 + 84, half = W / 2;
    DrawRectangle(162 - half, 24, W, 30, Color{0, 0, 0, 110});
    DrawRectangleGradientV(160 - half, 22, W, 30, Color{18, 28, 64, 235}, Color{6, 10, 28, 235});
    DrawRectangle(160 - half, 22, W, 1, Color{255, 214, 80, 255});
    for (int s = 0; s < 2; ++s) {
        const int y = 25 + 13 * s;
        DrawRectangle(162 - half, y, 3, 10, sidePrimary(m, s));
        drawTextPx(teamShortName(m.teamIndex(s)), 168 - half, y, 10, WHITE);
        const std::vector<int32_t>& kicks = m.kickHistory[s];
        for (int i = 0; i < columns; ++i) {
            const bool taken = i < (int)kicks.size();
            // The test on taken also keeps kicks[i] inside the vector when this side has kicked
            // less often than the board has columns. From index 5 on, an open ring is orange.
            drawKickMark(207 - half + 9 * i - 1, 30 + 13 * s, taken ? kicks[i] : 0, taken, i >= 5);
        }
        drawRightAligned(fmt("%d", m.shootGoals[s]), columns * 9 + 236 - half, y, 10, Color{255, 220, 90, 255});
    }
    if (suddenDeath(m)) {
        const std::string tag = "MORT SUBITE";
        const int w = textWidth(tag, 5) + 6;
        DrawRectangle(160 - w / 2, 52, w, 8, Color{200, 40, 40, 230});
        drawTextPx(tag, 163 - w / 2, 53, 5, WHITE);
    }
}

// ---------------------------------------------------------------------------
// Kick duel band
// ---------------------------------------------------------------------------
int duelKeeper(const Match& m) {
    // The keeper belongs to the side facing spTeam; slots 0 to 10 are side 0 and 11 to 21 side 1.
    // Without a keeper on the pitch the result stays -1 and the band leaves out its right half.
    const int side = 1 - (m.spTeam & 1);
    int keeper = -1;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch && m.players[i].isKeeper) keeper = i;
    return keeper;
}

void drawDuelBand(const MatchView& v) {
    const Match& m = v.m;
    if (m.phase != Match::SetPiece || m.spKind != Match::ShootoutKick || !validSlot(m.spTaker)) return;
    // The background fades in over the first half unit of spTime: at 0.25 a is 0.5 and the band's
    // alpha 75. The texts do not use a and appear at full strength at once.
    const float a = std::clamp(m.spTime * 2, 0.0f, 1.0f);
    const Color gold{255, 220, 90, 255};
    DrawRectangle(0, 116, 320, 22, Color{0, 0, 0, (unsigned char)(int)(150 * a)});
    DrawRectangle(0, 116, 320, 1, Color{255, 214, 80, (unsigned char)(int)(255 * a)});
    drawTextPx("TIREUR", 6, 118, 5, gold);
    // Each name gets at most 148 pixels, 6 to 154 here and 166 to 314 for the keeper, so long
    // names cannot meet in the middle.
    drawTextInWidth(m.playerTag(m.spTaker), 6, 125, 148, 10, WHITE);
    const int keeper = duelKeeper(m);
    if (keeper >= 0) {
        drawRightAligned("GARDIEN", 314, 118, 5, gold);
        drawRightAligned(fitText(m.playerTag(keeper), 148, 10), 314, 125, 10, WHITE);
    }
    // Shown during the second half of each second, when twice the time truncates to an odd number.
    if (m.spConcentration && (int)(v.nowSec * 2) % 2 != 0) {
        drawTextCentered("CONCENTRATION...", 161, 107, 5, Color{0, 0, 0, 176}, false);
        drawTextCentered("CONCENTRATION...", 160, 106, 5, Color{255, 255, 255, 220}, false);
    }
}

// ---------------------------------------------------------------------------
// Order panel
// ---------------------------------------------------------------------------
bool orderPanelOpen(const Match& m) { return m.shootUI > 0 && (m.shootUISide == 0 || m.shootUISide == 1); }

void orderPanelBox(int candidates, int& top, int& height) {
    // The 34 pixels are 27 above the first row and 7 below the last. The box is centred on y 84
    // but held at 14: ten candidates give height 134 and top 17, eleven give 144 and a top of 12
    // that becomes 14.
    height = 10 * candidates + 34;
    top = 84 - height / 2;
    if (top < 15) top = 14;
}

std::string candidateLabel(const Match& m, int slot) {
    return m.playerName(slot) + (m.players[slot].isKeeper ? " (G)" : "");
}

void drawOrderPanel(const MatchView& v) {
    const Match& m = v.m;
    if (!orderPanelOpen(m)) return;
    const int side = m.shootUISide;
    const std::vector<int32_t> choices = m.shootChoices();
    int y0 = 0, H = 0;
    orderPanelBox((int)choices.size(), y0, H);
    DrawRectangle(38, y0 + 3, 250, H, Color{0, 0, 0, 120});
    DrawRectangle(35, y0, 250, H, Color{14, 22, 48, 240});
    DrawRectangleLines(35, y0, 250, H, Color{240, 200, 60, 255});
    DrawRectangle(35, y0, 250, 13, sidePrimary(m, side));

    const std::string title = orderPanelTitle(m, side);
    const int w = textWidth(title, 10);
    DrawRectangle(157 - w / 2, y0 + 1, w + 6, 11, Color{0, 0, 0, 150});
    drawTextPx(title, 160 - w / 2, y0 + 1, 10, WHITE);
    drawTextPx(orderPanelSubtitle(m.shootUI), 41, y0 + 15, 10, PALE_BLUE);

    for (int i = 0; i < (int)choices.size(); ++i) {
        const int slot = choices[i];
        // The row of an invalid slot stays blank instead of closing up, because shootCursor counts
        // positions in the full list.
        if (!validSlot(slot)) continue;
        const int y = y0 + 27 + 10 * i;
        const bool cursor = i == m.shootCursor;
        if (cursor) DrawRectangle(38, y, 244, 10, Color{240, 200, 60, 255});
        drawTextInWidth(candidateLabel(m, slot), 43, y, 190, 10, cursor ? BLACK : WHITE);
        drawRightAligned(fmt("tir %d", (int)m.players[slot].shooting), 277, y, 10, cursor ? BLACK : PALE_BLUE);
    }

    const std::vector<int32_t>& chosen = m.kickOrder[side];
    if (m.shootUI == 2 && !chosen.empty()) {
        std::string list = "Liste :";
        for (size_t j = 0; j < chosen.size(); ++j) list += fmt(" %d.", (int)j + 1) + m.playerName(chosen[j]);
        // The list goes 3 pixels under the box while that ends above y 155, otherwise at the fixed
        // height 158, so that it keeps clear of the hint at 169.
        drawTextInWidth(list, 4, y0 + H < 155 ? y0 + H + 3 : 158, 312, 10, WHITE);
    }
    drawTextCentered(choiceHint(m, side, "Haut/Bas : choisir"), 160, 169, 10, WHITE, false);
}
