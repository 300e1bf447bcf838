// The half-time screen (screen 49): the first half's summary, and the user
// side's mentality and kit for the second half. Confirm goes back to the match
// through the half-time locker room.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/confirm.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/match_screen.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "audio/audio.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Indexed by kit number, in the order that currentKit and nextKit use.
const char* const KN[3] = {"domicile", "extérieur", "troisième"};

// Draws one side's box from halftimeLines: a card, a cross or a ball, then the text, 12 pixels per
// line.
void sidePanel(const Match& m, int side, int x) {
    DrawRectangle(x - 6, 104, 276, 150, Color{0, 0, 0, 90});
    DrawRectangle(x - 6, 104, 3, 150, hexc(m.kits[side].shirt));
    drawTextPx(g_world.teams[m.teamIndex(side)].shortName, x, 108, 10, C_HI);
    const std::vector<HalftimeLine> lines = halftimeLines(m, side);
    int y = 122;
    for (const HalftimeLine& line : lines) {
        switch (line.kind) {
            case MatchEventKind::Yellow: DrawRectangle(x + 1, y + 1, 5, 8, Color{255, 220, 0, 255}); break;
            case MatchEventKind::Red: DrawRectangle(x + 1, y + 1, 5, 8, Color{230, 40, 40, 255}); break;
            case MatchEventKind::Injury:
                DrawRectangle(x, y + 3, 8, 3, Color{230, 40, 40, 255});
                DrawRectangle(x + 3, y, 3, 9, Color{230, 40, 40, 255});
                break;
            // Goals and own goals both land here and get the white ball.
            default: DrawCircle(x + 3, y + 5, 3, WHITE); break;
        }
        const bool goal = line.kind == MatchEventKind::Goal || line.kind == MatchEventKind::OwnGoal;
        drawTextInWidth(line.text, x + 10, y, 250, 10, goal ? C_TXT : C_DIM);
        y += 12;
    }
    if (lines.empty()) drawTextPx("Rien à signaler", x + 10, 122, 10, C_DIM);
}

void setUserMentality(Match& m, int u, int mentality) {
    m.setMentality(u, mentality, false);
    g_world.teams[m.teamIndex(u)].mentality = m.mentality[u];
}

// The kit the side wears now: its set-up choice, or the one whose shirt it shows.
int currentKit(const Match& m, int u) {
    // Zero or more is an explicit choice. A negative value means none was made, and the shirt
    // colour decides below; if two kits share a shirt colour, the lower number wins.
    if (m.setup.kit[u] >= 0) return m.setup.kit[u];
    const Team& team = g_world.teams[m.teamIndex(u)];
    if (m.kits[u].shirt == team.kits[0].shirt) return 0;
    if (m.kits[u].shirt == team.kits[1].shirt) return 1;
    return 2;
}

// Moves to the next of the three kits, 0, 1, 2 and back to 0. Storing the number in the set-up
// makes currentKit return it from then on, so kits with equal shirts do not stall the cycle.
void nextKit(Match& m, int u) {
    const int k = (currentKit(m, u) + 1) % 3;
    m.setup.kit[u] = k;
    m.kits[u] = teamKit(g_world.teams[m.teamIndex(u)], k);
    // The colours are 0xRRGGBB, so each channel is masked out before subtracting; the differences
    // can be negative.
    const int32_t a = m.kits[u].shirt, b = m.kits[1 - u].shirt;
    const int dr = ((a >> 16) & 255) - ((b >> 16) & 255), dg = ((a >> 8) & 255) - ((b >> 8) & 255),
              db = (a & 255) - (b & 255);
    // Weighted colour distance, with green counting most. Shirts 0xFF0000 and 0xC80000 differ by
    // 55 in red, giving sqrt(2 * 3025), about 78, which is under 120 and brings the warning. The
    // kit is changed in both cases; just the message differs.
    const float distance = std::sqrt(2.0f * dr * dr + 4.0f * dg * dg + 3.0f * db * db);
    g_toast = distance >= 120 ? std::string("Les joueurs enfileront le maillot ") + KN[k] + " pour la seconde période"
                              : "Attention : couleurs proches de l'adversaire";
    g_toastT = 2.5f;
}

}  // namespace

// Builds the side's summary in two passes over the events: first its goals, then its cards and
// injuries. Each group keeps the order of m.events, so the list as a whole is not sorted by time.
std::vector<HalftimeLine> halftimeLines(const Match& m, int side) {
    std::vector<HalftimeLine> lines;
    auto incident = [](MatchEventKind k) {
        return k == MatchEventKind::Yellow || k == MatchEventKind::Red || k == MatchEventKind::Injury;
    };
    // Goals credited to the side. The engine files an own goal under the side it counts for, so an own
    // goal listed here was put into the other side's net by one of its players.
    for (const MatchEvent& e : m.events) {
        // Whatever is not an incident is taken for a goal, so a new event kind would be listed as
        // one unless it is excluded here.
        if (incident(e.kind)) continue;
        const bool own = e.kind == MatchEventKind::OwnGoal;
        if (e.team != side) continue;
        std::string text = eventClockText(e) + "  " + e.player;
        if (e.penalty) text += " (pen.)";
        if (own) text += " (csc)";
        lines.push_back({own ? MatchEventKind::OwnGoal : MatchEventKind::Goal, text});
    }
    for (const MatchEvent& e : m.events)
        if (incident(e.kind) && e.team == side) lines.push_back({e.kind, eventClockText(e) + "  " + e.player});
    return lines;
}

// Draws the summary and handles the user's input in one pass. Changes go straight into the live
// match, so leaving the screen has nothing to apply.
void screenHalftime() {
    // The rest of the function dereferences the match, so without one the screen falls back to the
    // main menu.
    if (!g_match) {
        g_screen = SCR_MAIN;
        return;
    }
    Match& m = *g_match;
    audioCrowd(false, 0);
    drawBackground("Mi-temps");
    const Team& home = g_world.teams[m.teamIndex(0)];
    const Team& away = g_world.teams[m.teamIndex(1)];
    const Color homeShirt = hexc(m.kits[0].shirt), awayShirt = hexc(m.kits[1].shirt);

    DrawRectangleGradientV(8, 45, 624, 57, Color{18, 30, 70, 255}, Color{40, 26, 60, 255});
    fxCrowd(8, 48, 624, 36, homeShirt, awayShirt, (float)GetTime(), 0.15f,
            (uint32_t)(3 * m.teamIndex(0) + m.teamIndex(1)), 5);
    // Drawn over the crowd to darken it, and before the shirt strips, kits and score so that those
    // keep their full colours.
    DrawRectangle(8, 45, 624, 57, Color{0, 0, 0, 110});
    DrawRectangle(8, 45, 312, 3, homeShirt);
    DrawRectangle(320, 45, 312, 3, awayShirt);
    drawTextInWidthCentered(setupCompetitionName(m.setup), 320, 32, 600, 10, C_DIM);

    drawKitIcon(m.kits[0], 170, 48, 3);
    drawKitIcon(m.kits[1], 446, 48, 3);
    drawTextInWidthCentered(home.name, 182, 90, 180, 10, C_TXT);
    drawTextInWidthCentered(away.name, 458, 90, 180, 10, C_TXT);
    DrawRectangle(270, 50, 100, 34, Color{0, 0, 0, 150});
    drawTextCentered(fmt("%d - %d", m.score[0], m.score[1]), 320, 56, 20, C_HI, false);
    drawTextCentered("MI-TEMPS", 320, 76, 10, C_DIM, false);
    // firstLegHome is added to side 0 of this match and firstLegAway to side 1: 1 and 2 from the
    // first leg with 1 - 0 now reads 2 - 2.
    if (m.setup.secondLeg)
        drawTextCentered(fmt("Cumul %d - %d", m.setup.firstLegHome + m.score[0], m.setup.firstLegAway + m.score[1]),
                         320, 90, 10, C_HI, false);

    sidePanel(m, 0, 30);
    sidePanel(m, 1, 340);

    const int p = possessionShare(m);
    drawTextCentered("Possession", 320, 264, 10, C_DIM, false);
    // The away colour fills the whole bar and the home share is painted over it: 55 percent covers
    // 132 of the 240 pixels.
    DrawRectangle(200, 276, 240, 7, awayShirt);
    DrawRectangle(200, 276, 240 * p / 100, 7, homeShirt);
    drawTextPx(fmt("%d %%", p), 160, 274, 10, C_TXT);
    drawTextPx(fmt("%d %%", 100 - p), 448, 274, 10, C_TXT);
    drawTextCentered(fmt("Tirs  %d - %d", m.shots[0], m.shots[1]), 320, 288, 10, C_TXT, false);

    // Negative when no side is steered by a person; the controls are then left out and the footer
    // names just the confirm key.
    const int u = userSide(m);
    if (u >= 0) {
        const std::string label = std::string("Mentalité : < ") + mentalityName(m.mentality[u]) + " >";
        // A click wraps from 4 back to 0 through the modulo, while the arrow keys below pass one
        // less or one more and leave the limits to setMentality.
        if (button(210, 302, 220, 13, label, false, true)) setUserMentality(m, u, (m.mentality[u] + 1) % 5);
        if (IN.left) setUserMentality(m, u, m.mentality[u] - 1);
        else if (IN.right) setUserMentality(m, u, m.mentality[u] + 1);
        drawKitIcon(m.kits[u], 192, 319, 1);
        const std::string kit = std::string("Maillot 2e période : < ") + KN[currentKit(m, u)] + " >";
        if (button(210, 318, 220, 13, kit, false, true)) nextKit(m, u);
    }
    // Only what the page has: the mentality, the kit and the substitutions
    // belong to a side a person steers.
    drawFooter(u >= 0 ? "Gauche/Droite : mentalité    OK : seconde période    (remplacements : menu pause)"
                      : "OK : seconde période");
    // g_screen is set before openLocker, so anything the locker room does to the current screen
    // comes later and stands.
    if (IN.ok || IN.enter) {
        g_screen = SCR_MATCH;
        openLocker(1);
    }
}
