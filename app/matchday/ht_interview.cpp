// The half-time interview (screen 91) of a televised match: a player of each
// side in turn in front of the sponsor wall, his answer typed out letter by
// letter; then an advertising break leads to the half-time screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/tv_ads.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Answers for a side that is ahead. interviewAnswer picks with a modulo of 3, so this table and
// the two below must keep three entries each.
const char* const LEAD[3] = {"On a fait une bonne première période, il faut continuer comme ça.",
                             "On est devant, mais rien n'est fait. Il faut rester concentrés.",
                             "Le coach nous a demandé de presser haut, ça paye pour l'instant."};
const char* const DRAW[3] = {"C'est un match fermé, on attend l'ouverture.",
                             "Les deux équipes se neutralisent, ça va se jouer sur un détail.",
                             "On doit être plus efficaces dans les trente derniers mètres."};
const char* const LOSE[3] = {"On n'est pas dedans, il va falloir se réveiller en deuxième mi-temps.",
                             "On a encaissé sur une erreur, mais on peut encore revenir.",
                             "Il faut garder le ballon et être plus tranchants devant."};
// Put before the answer of a player who scored. The trailing space separates it from the sentence
// that follows.
const char* const GOAL_START = "Je suis content pour le but, mais c'est le travail de toute l'équipe. ";

constexpr int WALL_TOP = 40;   // the first row of boards, below the logo (y 8 to 34) and the badge

// Sponsor names of the board wall by board kind (kinds 1 and 3 show the channel and the clubs).
const char* const SPONSORS[6] = {"PIXEL COLA", "", "TURBO FIBRE", "", "VOLT AUTO", "HEXA MOBILE"};
// Entries 1 and 3 are blank because drawBoardWall handles those kinds before it reads this table.
const Color SPONSOR_INK[6] = {{200, 20, 30, 255}, {}, {20, 90, 200, 255}, {}, {0, 150, 120, 255}, {110, 40, 160, 255}};

// The interviewed player's slot, -1 nobody; `scored` tells whether he scored.
int interviewee(const Match& m, int side, bool& scored) {
    // Looks for a scorer first, from the latest goal backwards, then falls back to the best rated
    // player. Own goals do not count as scoring.
    scored = false;
    // The null check matters because both searches and the caller dereference or rate the slot's
    // player.
    auto eligible = [&](int slot) { return m.players[slot].onPitch && m.squadPlayer(slot) != nullptr; };
    for (int e = (int)m.events.size() - 1; e >= 0; --e) {
        const MatchEvent& ev = m.events[e];
        if (ev.kind != MatchEventKind::Goal || ev.team != side) continue;
        // Each side owns eleven consecutive slots: 0 to 10 for side 0 and 11 to 21 for side 1.
        for (int slot = 11 * side; slot < 11 * side + 11; ++slot) {
            // Events carry a name, so the scorer is found by comparing names. If he has left the
            // pitch, the outer loop goes on to the side's previous goal.
            if (eligible(slot) && m.squadPlayer(slot)->name == ev.player) {
                scored = true;
                return slot;
            }
        }
    }
    int best = -1;
    float bestValue = 0;
    for (int slot = 11 * side; slot < 11 * side + 11; ++slot) {
        if (!eligible(slot)) continue;
        // The captain gets 0.3 extra: rated 6.9 he counts as 7.2 and comes before a team-mate on
        // 7.1.
        const float value = m.playerRating(side, m.players[slot].squadIndex) + (m.captain[side] == slot ? 0.3f : 0);
        // Testing best < 0 accepts the first eligible player whatever his rating; after that the
        // strict comparison leaves a tie with the lower slot.
        if (best < 0 || value > bestValue) {
            best = slot;
            bestValue = value;
        }
    }
    return best;
}

std::string channelName() { return g_tv.channel.empty() ? std::string("FOOT TV") : g_tv.channel; }

// The wall of boards behind the player, its first row below the channel's
// logo and the half-time badge, which stand on the bare wall above it.
void drawBoardWall(const Match& m, const std::string& channel) {
    ClearBackground(Color{240, 242, 248, 255});
    for (int r = 0; r < 8; ++r) {
        // Odd rows shift by 52, half the 104 pixel spacing, so the boards are staggered like
        // bricks.
        const int o = r % 2 ? 52 : 0;
        const int top = WALL_TOP + 40 * r;
        for (int c = 0; c < 8; ++c) {
            // Each column moves on one kind and each row three: row 0 starts 2, 3, 4 and row 1
            // starts 5, 0, 1.
            const int kind = (8 + 3 * r + c) % 6;
            // Column 0 is centred at -52 on even rows, so the pattern starts beyond the left edge.
            const int cx = o - 52 + 104 * c;
            if (kind == 1) {
                DrawRectangle(o - 96 + 104 * c, top, 88, 20, Color{190, 30, 40, 255});
                drawTextInWidthCentered(channel, cx, top + 5, 84, 10, WHITE);
            } else if (kind == 3) {
                // Alternates the clubs: row 0, column 1 gives 0 and shows side 0; row 1, column 4
                // gives 3 and shows side 1. Comparing with 0 also copes with the -1 remainder at
                // row 0, column 0.
                const int team = m.teamIndex(((r / 2) - 1 + c) % 2 == 0 ? 0 : 1);
                drawKitIconOutlined(g_world.teams[team].kits[0], o - 82 + 104 * c, top + 2, 2, KIT_ICON_DARK_RING);
                drawTextInWidth(g_world.teams[team].shortName, o - 62 + 104 * c, top + 5, 50, 10, Color{20, 24, 50, 255});
            } else {
                drawTextCentered(SPONSORS[kind], cx, top + 5, 10, SPONSOR_INK[kind], false);
            }
        }
    }
    DrawRectangleGradientV(0, 240, 640, 120, Color{0, 0, 0, 0}, Color{0, 0, 0, 90});
}

// Darkens a colour and keeps its alpha. The factor must lie within 0..1 so that the channels fit a
// byte.
Color scaled(Color c, float k) {
    return Color{(unsigned char)(c.r * k), (unsigned char)(c.g * k), (unsigned char)(c.b * k), c.a};
}

// Paints the player from rectangles, back to front, so the order of the calls decides what covers
// what. The kit is a copy, so the goalkeeper's colours do not reach the match.
void drawBust(const Match& m, int side, const Player& p, float time) {
    const Color skin = hexc(skinColorOf(p.skin)), hair = hexc(hairColorOf(p.hair));
    Kit kit = m.kits[side];
    if (m.keepsGoal(side, p.id)) kit.shirt = kit.second = m.keeperColour[side];   // his keeper's colours
    const Color shirt = hexc(kit.shirt);
    // A kit of one colour, which includes the goalkeeper's as set above, gets a light trim;
    // otherwise the collar and the shirt number would vanish into the shirt.
    const Color trim = kit.second == kit.shirt ? Color{242, 242, 242, 255} : hexc(kit.second);
    const Color darkSkin = scaled(skin, 0.84f), brow = scaled(hair, 0.8f), ink{40, 30, 30, 255};
    const bool longHair = p.female;
    // Long hair needs two steps: this block lies behind the head, and the side strands are painted
    // over the face further down.
    if (longHair) DrawRectangle(395, 178, 90, 110, hair);
    DrawRectangle(370, 288, 140, 50, shirt);
    DrawRectangle(370, 288, 140, 5, trim);
    DrawRectangle(420, 288, 40, 15, trim);
    DrawRectangle(425, 263, 30, 30, darkSkin);
    DrawRectangle(405, 188, 70, 80, skin);
    DrawRectangle(400, 213, 5, 20, darkSkin);
    DrawRectangle(475, 213, 5, 20, darkSkin);
    DrawRectangle(405, 178, 70, 20, hair);
    if (longHair) {
        DrawRectangle(405, 193, 10, 50, hair);
        DrawRectangle(465, 193, 10, 50, hair);
    } else {
        DrawRectangle(405, 193, 5, 15, hair);
        DrawRectangle(470, 193, 5, 15, hair);
    }
    // The eyes close for 0.12 seconds in every 3.3. The shirt number shifts the moment: number 10
    // adds 3.0, so he blinks when time reaches 0.3.
    if (std::fmod(0.3f * p.number + time, 3.3f) < 0.12f) {
        DrawRectangle(420, 223, 15, 5, ink);
        DrawRectangle(450, 223, 15, 5, ink);
    } else {
        DrawRectangle(420, 218, 15, 10, WHITE);
        DrawRectangle(450, 218, 15, 10, WHITE);
        DrawRectangle(425, 218, 10, 10, ink);
        DrawRectangle(450, 218, 10, 10, ink);
    }
    DrawRectangle(420, 208, 15, 5, brow);
    DrawRectangle(450, 208, 15, 5, brow);
    DrawRectangle(435, 228, 10, 15, darkSkin);
    // The mouth switches between two heights seven times a second, by the clock and not by the
    // typed text.
    DrawRectangle(425, 248, 30, ((int)(7 * time)) % 2 ? 10 : 5, Color{120, 50, 50, 255});
    // Sweat drops fall in six steps of 5 pixels, three steps a second; the second drop runs three
    // steps apart from the first.
    const int k = ((int)(3 * time)) % 6;
    DrawRectangle(470, 203 + 5 * k, 5, 10, Color{190, 220, 255, 220});
    DrawRectangle(410, 218 + 5 * ((k + 3) % 6), 5, 10, Color{190, 220, 255, 200});
    drawTextCentered(fmt("%d", p.number), 440, 303, 10, trim, false);
}

void drawMicrophone(const std::string& channel, float time) {
    // Added to the y of the hand, the microphone and its flag, so they sway as one piece.
    const int b = (int)(2 * std::sin(1.3f * time));
    DrawRectangle(316, 266 + b, 60, 10, Color{230, 190, 150, 255});
    DrawRectangle(368, 252 + b, 8, 30, Color{30, 30, 36, 255});
    DrawCircle(372, 248 + b, 9, Color{60, 60, 70, 255});
    DrawCircle(372, 248 + b, 7, Color{100, 100, 110, 255});
    // The flag widens to carry the channel's whole name.
    const int w = std::clamp(textWidth(channel, 5) + 4, 20, 60);
    // The flag is centred on the microphone at x 372 and is 20 to 60 pixels wide: a 30 pixel name
    // gives 34.
    DrawRectangle(372 - w / 2, 256 + b, w, 12, Color{190, 30, 40, 255});
    drawTextInWidthCentered(channel, 372, 259 + b, w - 2, 5, WHITE);
}

}  // namespace

// Depends on the score, the scorer and the fixture but on nothing random, so repeated calls return
// the same sentence while it is being typed out. It is empty when the side has nobody to
// interview.
std::string interviewAnswer(const Match& m, int side, int index) {
    bool scored = false;
    if (interviewee(m, side, scored) < 0) return std::string();
    const int d = m.score[side] - m.score[1 - side];
    // Adding 3 keeps the index within 0..2 even for a negative sum. Index 1 with home 4 and away 2
    // gives 35, so entry 2. The two interviews use indices 0 and 1, so in a draw the sides do not
    // share a sentence.
    const int i = ((index + 7 * m.setup.home + 3 * m.setup.away) % 3 + 3) % 3;
    const char* const* table = d > 0 ? LEAD : d == 0 ? DRAW : LOSE;
    return std::string(scored ? GOAL_START : "") + table[i];
}

// One frame of the interviews: g_itwIdx tells whose turn it is and g_itwT how long it has lasted.
// The index is not reset here, so whoever opens the screen must start it at 0.
void screenHtInterview(float dt) {
    if (!g_match) {
        g_screen = SCR_MAIN;
        return;
    }
    const Match& m = *g_match;
    g_itwT += dt;
    const int side = g_itwIdx == 0 ? 0 : 1;
    const float time = (float)GetTime();
    const std::string channel = channelName();
    drawBoardWall(m, channel);
    bool scored = false;
    const int slot = interviewee(m, side, scored);
    // With nobody to interview, the wall, logo and footer are still drawn and the turn runs out as
    // usual.
    if (slot >= 0) {
        const Player& p = *m.squadPlayer(slot);
        drawBust(m, side, p, time);
        drawMicrophone(channel, time);
        DrawRectangle(20, 242, 300, 36, Color{10, 14, 34, 235});
        DrawRectangle(20, 242, 4, 36, hexc(m.kits[side].shirt));
        drawTextInWidth(p.name, 30, 244, 284, 20, WHITE);
        drawTextInWidth(g_world.teams[m.teamIndex(side)].name + "  -  interview de mi-temps", 30, 266, 284, 10, C_HI);
        // The whole answer is translated before it is cut to the part typed so far; a partial
        // sentence would not match a translation.
        const std::string shown = typedPart(i18n::text(interviewAnswer(m, side, g_itwIdx)), g_itwT, 38, 0.6f);
        const std::vector<std::string> lines = wrapTextSz(shown, 520, 10);
        const int count = (int)lines.size();
        for (int j = 0; j < count; ++j) {
            // The block grows upwards: the last line stays at y 330, and two lines stand at 318
            // and 330.
            const int y = 342 - 12 * count + 12 * j;
            const int w = textWidth(lines[j], 10);
            DrawRectangle(320 - w / 2 - 4, y - 1, w + 8, 12, Color{0, 0, 0, 170});
            drawTextCentered(lines[j], 320, y, 10, WHITE, false);
        }
    }
    tvLogo(10, 8, channel, time);
    tvLive(630, 12, time, "MI-TEMPS");
    drawFooter("OK : interview suivante   Entrée : passer");

    // Skips whatever interviews remain and returns at once, so the code below does not also
    // advance the turn.
    if (IN.back || IN.enter) {
        openTvAds(1, SCR_HALFTIME);
        return;
    }
    if (g_itwT > 7 || IN.ok || IN.click) {
        // Clears the press so that code running later in the frame does not take it for its own.
        IN.ok = IN.click = false;
        g_itwT = 0;
        // Holds the index of the interview that just ended: after 0 the away side follows, after 1
        // the advertising break opens and leads to the half-time screen.
        const int ended = g_itwIdx++;
        if (ended >= 1) openTvAds(1, SCR_HALFTIME);
    }
}
