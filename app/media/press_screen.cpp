// Screen 86: the press room, the journalist's question and the three answers
// (see press.h).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/matchday/setup.h"
#include "app/media/press.h"
#include "app/media/press_text.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the press room and runs the conference from question to match set-up. Each frame
// screenPress checks the stored fixture, paints the room, audience and question, then branches on
// g_pressA. While it is negative the three answers are offered; choosing one applies its effects
// and adds a news line, and later frames show the result until the user continues. Skipping goes
// straight to the set-up. g_pressT, restarted by an answer, holds back the keys for a moment in
// both steps.
constexpr float INPUT_AFTER = 0.3f;   // seconds before keys answer or go on
const Color TONE_BOX[3] = {{60, 120, 200, 255}, {60, 160, 80, 255}, {200, 70, 50, 255}};
constexpr Color WALL{230, 232, 238, 255};
constexpr Color WALL_INK{120, 120, 140, 255};
constexpr Color JOURNALIST{120, 30, 30, 255};
constexpr Color QUESTION_INK{30, 30, 40, 255};

// Gives null for an index that is no team, so callers test the pointer instead of the index.
const Team* teamAt(int t) { return g_world.validTeam(t) ? &g_world.teams[t] : nullptr; }

// Keeps the low 24 bits, the red, green and blue of the stored colour.
Color colorOf(int32_t rgb) { return hexc((uint32_t)rgb & 0xFFFFFF); }

// The sponsor wall, the manager at his table and the microphones.
void drawRoom(const Team& club, double clock) {
    // Painted from back to front: wall, manager, table, microphones. Each covers part of what lies
    // behind it.
    DrawRectangle(0, 26, 640, 170, WALL);
    const std::string sponsor = club.shirtSponsor.empty() ? std::string("PIXEL COLA") : club.shirtSponsor;
    const Color shirt = colorOf(club.kits[0].shirt);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j) {
            // Odd rows are shifted by 48, half the column step of 96, to stagger the wall. Row 1,
            // column 0 lands at x 73, y 65 and, its sum being odd, shows the club's name. Texts
            // are cut to 90 pixels to stay inside their column.
            const int x = (i % 2 == 0 ? 25 : 73) + 96 * j, y = 38 + 27 * i;
            if ((i + j) % 2 == 1)
                drawTextVerbatim(fitTextVerbatim(club.shortName, 90, 10), x, y, 10, shirt);
            else
                drawTextVerbatim(fitTextVerbatim(sponsor, 90, 10), x, y, 10, WALL_INK);
        }
    const Kit suit{0x22252E, 0xE8E8E8, 0x1A1C22, 0x111111, 0};
    drawPortrait(280, 98, 80, 1, 0, false, suit, (uint32_t)(g_career.userTeam + 99));

    const Kit& kit = club.kits[0];
    DrawRectangle(60, 178, 520, 24, shirt);
    // A second colour of 0 counts as none, and the shorts' colour makes the trim.
    DrawRectangle(60, 178, 520, 3, colorOf(kit.second != 0 ? kit.second : kit.shorts));
    // The name is written on a table painted in the shirt's colour, so its ink is chosen for that
    // colour.
    const Color ink = inkOnShirt((uint32_t)kit.shirt & 0xFFFFFF);
    const std::string name = fitTextVerbatim(club.name, 500, 10);
    // Centres the name on x 320: a name 120 wide starts at 260.
    drawTextVerbatim(name, 320 - textWidthVerbatim(name, 10) / 2, 185, 10, ink);
    for (int k = 0; k < 5; ++k) {
        const int x = 230 + k * 45;
        DrawRectangle(x + 2, 166, 2, 12, Color{40, 40, 46, 255});
        DrawCircle(x + 3, 164, 4, k % 2 == 0 ? Color{200, 40, 40, 255} : Color{40, 70, 200, 255});
    }
    (void)clock;
}

// The journalists' heads and the camera flashes.
void drawAudience(double clock) {
    DrawRectangle(0, 202, 640, 120, Color{22, 24, 32, 255});
    // Four beats a second, so a flash lasts a quarter of a second.
    const int beat = (int)std::floor(4 * clock);
    for (int k = 0; k < 14; ++k) {
        const int x = 18 + 44 * k, y = k % 2 == 0 ? 212 : 220;
        const Color c = k % 3 == 2 ? Color{110, 110, 118, 255} : Color{48, 50, 60, 255};
        DrawCircle(x + 10, y + 8, 8, c);
        DrawRectangle(x, y + 16, 20, 12, c);
        // Each head flashes once in 11 beats, every 2.75 seconds, and the factor 3 scatters the
        // order along the row. Beat 0 lights heads 0 and 11, beat 8 lights heads 1 and 12.
        if ((beat + 3 * k) % 11 == 0) {
            DrawCircle(x + 10, y - 2, 9, Color{255, 255, 230, 200});
            DrawCircle(x + 10, y - 2, 4, WHITE);
        }
    }
}

// Relies on the digit key codes being consecutive, on the main row and the keypad alike. If
// several are pressed, the lowest answer wins.
int answerKey() {
    for (int i = 0; i < 3; ++i)
        if (IsKeyPressed(KEY_ONE + i) || IsKeyPressed(KEY_KP_1 + i)) return i;
    return -1;
}

// Indexes the fixture unchecked, relying on the test at the top of screenPress in the same frame.
void goToSetup() {
    const MatchRes& m = g_career.season.competitions[g_pressComp].matches[g_pressMatch];
    startSetup(m.home, m.away, true, g_pressComp, g_pressMatch);
}

}  // namespace

void screenPress() {
    const std::vector<Competition>& comps = g_career.season.competitions;
    const Team* club = teamAt(g_career.userTeam);
    // Everything below indexes with these values and uses the club, so an absent or outdated
    // fixture returns to the hub first.
    if (g_pressComp < 0 || g_pressComp >= (int)comps.size() || g_pressMatch < 0 ||
        g_pressMatch >= (int)comps[g_pressComp].matches.size() || !club) {
        openHub();
        return;
    }
    g_pressT += GetFrameTime();
    const double clock = GetTime();
    drawBackground("Conférence de presse");
    drawRoom(*club, clock);
    drawAudience(clock);

    const MatchRes& fixture = comps[g_pressComp].matches[g_pressMatch];
    const int opponentIndex = fixture.home == g_career.userTeam ? fixture.away : fixture.home;
    const Team* opponent = teamAt(opponentIndex);
    const std::string opponentName = opponent ? opponent->name : std::string();
    // The same clamp as in pressApply, so the question shown and the effects applied come from the
    // same row.
    const int kind = std::clamp(g_pressQ, 0, NUM_PRESS_KINDS - 1);

    // Drawn after the audience, since the box covers the lower part of the heads.
    DrawRectangle(20, 222, 600, 30, Color{244, 244, 248, 255});
    DrawRectangleLines(20, 222, 600, 30, Color{40, 40, 50, 255});
    drawTextPx("Journaliste :", 28, 225, 10, JOURNALIST);
    const std::vector<std::string> lines =
        wrapTextSz(fmt(PRESS_QUESTIONS[kind], opponentName.c_str()), 580, 10);
    // The box has room for one line under the journalist's label, so further wrapped lines are not
    // shown.
    if (!lines.empty()) drawTextVerbatim(lines[0], 28, 236, 10, QUESTION_INK);

    if (g_pressA < 0) {
        int chosen = -1;
        moveHighlight(g_pressHi, 3);
        for (int i = 0; i < 3; ++i) {
            const int y = 262 + 22 * i;
            const bool lit = i == g_pressHi;
            // The empty button makes the whole row clickable and is drawn first, leaving the tone
            // box and answer on top.
            if (button(20, y - 4, 600, 19, "", lit, true)) chosen = i;
            DrawRectangle(24, y - 1, 76, 13, TONE_BOX[i]);
            drawTextCentered(PRESS_TONE[i], 62, y, 10, WHITE, false);
            const std::string answer = i18n::text("« " + std::string(PRESS_ANSWERS[kind][i]) + " »");
            drawTextVerbatim(fitTextVerbatim(answer, 490, 10), 108, y, 10, lit ? BLACK : C_TXT);
        }
        // A click counts at once, but keys wait, so the press that opened the screen does not also
        // answer. Digits come before OK, which needs a highlighted answer.
        if (chosen < 0 && g_pressT > INPUT_AFTER) chosen = answerKey();
        if (chosen < 0 && g_pressT > INPUT_AFTER && g_pressHi >= 0 && IN.ok) chosen = g_pressHi;
        drawFooter("Haut/Bas puis Entrée, ou 1/2/3 : votre réponse   Retour : passer la conférence");
        if (chosen >= 0) {
            // Setting this ends the question step from the next frame, so the effects and the news
            // line are applied once. The timer restarts to hold back the key that answered.
            g_pressA = chosen;
            g_pressT = 0;
            pressApply(chosen);
            g_career.season.news.push_back("Presse : " + club->name + " - " + PRESS_TONE[chosen] + " avant " +
                                           opponentName + " : « " + PRESS_ANSWERS[kind][chosen] + " »");
        } else if (IN.back) {
            // Skipping applies no effects and adds no news line.
            g_pressA = 3;
            goToSetup();
        }
        return;
    }
    // Must come before the result is drawn: 3 is no column of the answers table.
    if (g_pressA > 2) {   // skipped: on to the set-up
        goToSetup();
        return;
    }
    DrawRectangle(20, 258, 600, 44, Color{20, 24, 36, 235});
    const std::string said = i18n::text("Vous : « " + std::string(PRESS_ANSWERS[kind][g_pressA]) + " »");
    drawTextVerbatim(fitTextVerbatim(said, 580, 10), 30, 264, 10, C_HI);
    drawTextPx(g_pressEffect, 30, 278, 10, C_GOOD);
    if (!g_pressEffect2.empty()) {
        // Its sentences are translated one by one.
        std::string line;
        size_t from = 0;
        // Splits at each double space. "A.  B." is 6 long: the first pass takes 0 to 2 and moves
        // to 4, the second takes the rest and moves to 8, which ends the loop.
        while (from <= g_pressEffect2.size()) {
            size_t end = g_pressEffect2.find("  ", from);
            if (end == std::string::npos) end = g_pressEffect2.size();
            if (!line.empty()) line += "  ";
            line += i18n::text(g_pressEffect2.substr(from, end - from));
            from = end + 2;
        }
        drawTextVerbatim(fitTextVerbatim(line, 580, 10), 30, 290, 10, C_DIM);
    }
    const bool go = button(220, 310, 200, 16, "Aller à l'avant-match", false, true);
    drawFooter("OK : continuer");
    // The button works at once, while OK and Enter wait, so the key that chose the answer does not
    // also close the result.
    if (go || (g_pressT > INPUT_AFTER && (IN.ok || IN.enter))) goToSetup();
}
