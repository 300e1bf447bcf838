// The locker room (screen 82): the team talk of the side the user runs,
// before kick-off, at half time and (never after a played match, whose record
// is released at the final whistle) after the match.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/french_names.h"
#include "app/matchday/locker.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/matchday_roundup.h"
#include "app/matchday/setup.h"
#include "app/career_screens/hub.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "audio/audio.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/text.h"
#include "world/world.h"

// Runs the team talk as a small two-step screen. openLockerRoom records the phase and the side,
// clears the previous talk and switches the screen; screenLocker then redraws the room from the
// match on each frame. The first step waits for a talk, whose effect lockerEffect applies to the
// match once; the second shows the reply and waits for a confirmation. leaveRoom silences the
// sounds and picks the next screen from the phase. The g_locker variables and s_effect carry this
// state between frames, so the room has to be entered through openLockerRoom.
int g_lockerPhase = 0;
// -1 means no side has been set; screenLocker then leaves at once instead of indexing the match
// with it.
int g_lockerSide = -1;
// -1 while the user is still choosing, then 0 to 2, counted within the three talks of the current
// phase.
int g_lockerTalk = -1;
// Seconds since the room opened. It paces the typed speech and holds back early key presses, and
// it is not restarted when a talk is chosen.
float g_lockerT = 0;

namespace {

std::string s_effect;   // the chosen talk's line, kept until the room is left

const char* const TITLES[3] = {"Vestiaire - avant le match", "Vestiaire - mi-temps", "Vestiaire - après le match"};
// Three talks per phase, read at 3 * phase + choice: the third talk at half time is entry 5,
// "Hausser le ton".
const char* const LOCKER_TALKS[9] = {
    "Calme et concentration", "Se battre sur chaque ballon", "Mettre le feu d'entrée",
    "Garder le cap",          "Remobiliser les troupes",     "Hausser le ton",
    "Féliciter le groupe",    "Rassurer les joueurs",        "Recadrer l'équipe",
};
const char* const PRE[3] = {"Concentrés, coach. On connaît le plan.", "On va tout donner sur le terrain !",
                            "Allez les gars, on les étouffe dès le coup d'envoi !"};
const char* const HALF[3] = {"On continue comme ça, on ne lâche rien.",
                             "On a encore de l'énergie, coach. On y retourne !",
                             "Message reçu. On va montrer autre chose."};
// Marker positions on the tactics board. drawRoom puts the circles at OX + 18 and mirrors the
// crosses at 150 - OX, so each pair is symmetric about the board's centre line at x = 84: the
// first circle sits at 38 and its cross at 130.
constexpr int OX[6] = {20, 30, 30, 48, 52, 58};
constexpr int OY[6] = {46, 24, 66, 34, 58, 46};

const char* const ENGAGED = "Les joueurs abordent le match avec engagement.";
const char* const NO_CHANGE = "Pas de changement : l'équipe garde son organisation.";
const char* const RECOVERY = "Récupération : +3 % d'endurance pour la seconde période.";

// +1 when the side leads, -1 when it trails, 0 level.
int resultFor(const Match& m, int side) {
    // Seen from the given side: at 1-2 the home side gets -1 and the away side +1.
    const int d = m.score[side] - m.score[1 - side];
    return d > 0 ? 1 : d < 0 ? -1 : 0;
}

// Before the match and at half time the reply depends on the talk alone. After the match the
// result decides first, and only talk 2 changes the wording of a win or a defeat; a draw has one
// answer whatever was said.
std::string lockerReply(const Match& m, int side, int phase, int talk) {
    const int t = std::clamp(talk, 0, 2);
    if (phase == 0) return PRE[t];
    if (phase == 1) return HALF[t];
    const int r = resultFor(m, side);
    if (r > 0) return talk == 2 ? "D'accord coach... mais ce soir, on fête ça !" : "Merci coach ! Allez, on chante !";
    if (r < 0) return talk == 2 ? "Vous avez raison. On n'a pas été au niveau." : "Merci coach. On va se racheter.";
    return "On fera mieux la prochaine fois.";
}

// Works on a copy of the side's kit and replaces the shirt alone, so a keeper keeps the team's
// shorts, socks and second colour.
Kit playerKit(const Match& m, int side, bool keeper) {
    Kit k = m.kits[side];
    if (keeper) k.shirt = m.keeperColour[side];
    return k;
}

// A second colour identical to the shirt would make the bands vanish against it, so the shorts
// colour stands in.
int32_t accentOf(const Kit& k) { return k.second != k.shirt ? k.second : k.shorts; }

// Sides are laid out eleven apart, so slot 3 of the away side is squad index 14. The callers test
// the result for null before reading it.
const Player* slotPlayer(const Match& m, int side, int slot) { return m.squadPlayer(11 * side + std::clamp(slot, 0, 10)); }

// The slot of the player who answers the talk: the captain, else slot 10.
int speakerSlot(const Match& m, int side) {
    // The captain is stored as an index over both sides: 14 is slot 3 for side 1. A value outside
    // the side's own eleven falls back to slot 10, which keeps the result within 0..10.
    const int captain = m.captain[side];
    return captain >= 11 * side && captain < 11 * side + 11 ? captain - 11 * side : 10;
}

// A name on a locker's plate, whole: the full name when it fits, smaller if
// need be; else the initial and the surname; else the surname alone.
void drawPlateName(const std::string& name, int cx, int y, int width) {
    const std::string shorter = initialAndSurname(name);
    // The surname is what follows the first ". ": "J. Dupont" gives "Dupont". Without that
    // separator the short form is used whole.
    const size_t initial = shorter.find(". ");
    const std::string surname = initial == std::string::npos ? shorter : shorter.substr(initial + 2);
    // The surname is the fallback; the loop tries the longest form first and stops at the first
    // that fits.
    std::string shown = surname;
    for (const std::string& form : {name, shorter})
        if (fittingSize(i18n::text(form), width, 10, 8) > 0) {
            shown = form;
            break;
        }
    drawTextInWidthCentered(shown, cx, y, width, 10, Color{40, 30, 20, 255});
}

// The kit bag on the floor, in the side's colours: a holdall with two
// handles, rounded ends and a zip.
void drawKitBag(const Kit& kit, int32_t accent) {
    const Color body = hexc(kit.shirt), band = hexc(accent), dark{20, 20, 26, 255};
    DrawRectangleRounded(Rectangle{24, 252, 40, 24}, 0.6f, 6, body);
    DrawRectangleRoundedLinesEx(Rectangle{24, 252, 40, 24}, 0.6f, 6, 1, dark);
    DrawRectangle(28, 262, 32, 4, band);
    DrawLine(30, 254, 58, 254, dark);   // the zip
    for (int hx : {32, 50}) {
        DrawRectangle(hx, 245, 6, 2, dark);
        DrawRectangle(hx, 245, 2, 8, dark);
        DrawRectangle(hx + 4, 245, 2, 8, dark);
    }
}

// Paints from back to front at fixed coordinates on a 640 by 360 screen: wall, board, lockers,
// bench, floor, then the things lying on it. Later shapes cover earlier ones, so moving a block
// changes what stays visible.
void drawRoom(const Match& m, int side, float time) {
    const Kit& kit = m.kits[side];
    const int32_t accent = accentOf(kit);
    const Team& team = g_world.teams[m.teamIndex(side)];
    DrawRectangle(0, 26, 640, 210, Color{196, 204, 212, 255});
    for (int y = 26; y < 236; y += 14) DrawRectangle(0, y, 640, 1, Color{170, 178, 188, 255});
    DrawRectangle(0, 30, 640, 16, hexc(kit.shirt));
    DrawRectangle(0, 46, 640, 3, hexc(accent));
    drawTextInWidthCentered(team.name, 320, 33, 600, 10, inkOnShirt((uint32_t)kit.shirt));
    for (int i = 0; i < 3; ++i) {
        DrawRectangle(90 + 220 * i, 52, 80, 4, Color{250, 252, 240, 255});
        DrawRectangle(80 + 220 * i, 56, 100, 30, Color{255, 255, 230, 18});
    }
    // Tactics board.
    DrawRectangle(15, 59, 138, 98, Color{90, 90, 100, 255});
    DrawRectangle(18, 62, 132, 92, Color{245, 248, 245, 255});
    const Color green{40, 140, 60, 255};
    DrawRectangleLines(26, 70, 116, 76, green);
    DrawLine(84, 70, 84, 146, green);
    DrawCircleLines(84, 108, 10, green);
    for (int i = 0; i < 6; ++i) {
        DrawCircleLines(OX[i] + 18, OY[i] + 62, 3, Color{30, 60, 200, 255});
        const Color red{210, 30, 30, 255};
        DrawLine(147 - OX[i], OY[i] + 59, 153 - OX[i], OY[i] + 65, red);
        DrawLine(153 - OX[i], OY[i] + 59, 147 - OX[i], OY[i] + 65, red);
    }
    // The dotted run grows from 0 to 19 dots over two seconds and starts again: one second into a
    // cycle 10 dots show. Dot 10 would sit at the top of the arc, at x = 95 and y = 98.
    const int dots = (int)(20 * std::fmod(time / 2, 1.0f));
    for (int i = 0; i < dots; ++i)
        DrawRectangle(70 + 50 * i / 20, (int)(120 - 22 * std::sin(3.14f * i / 20)), 2, 2, Color{200, 60, 30, 255});
    // Lockers with the players' kits.
    int slots[7];
    lockerSlots(speakerSlot(m, side), slots);
    for (int k = 0; k < 7; ++k) {
        // Lockers are 60 pixels wide on a 64 pixel step, centred near x = 198 to 582, which leaves
        // a 4 pixel gap between neighbours.
        const int x = 198 + 64 * k, slot = slots[k];
        DrawRectangle(x - 32, 58, 60, 124, Color{70, 52, 38, 255});
        DrawRectangle(x - 29, 72, 54, 106, Color{34, 26, 22, 255});
        DrawRectangle(x - 28, 60, 52, 10, Color{230, 220, 190, 255});
        const Player* p = slotPlayer(m, side, slot);
        // The keeper flag comes from the match's player at that slot, while the name and number
        // come from the squad record, which may be null; the kit is drawn either way.
        const bool keeper = m.players[11 * side + slot].isKeeper;
        if (p) drawPlateName(p->name, x - 2, 60, 50);
        DrawRectangle(x - 12, 76, 20, 2, Color{180, 180, 190, 255});
        const Kit pk = playerKit(m, side, keeper);
        drawKitIcon(pk, x - 18, 80, 4);
        // The ink is chosen against the shirt really drawn, since a keeper's colour can differ
        // from the team's.
        if (p) drawTextCentered(fmt("%d", p->number), x - 2, 92, 10, inkOnShirt((uint32_t)pk.shirt), false);
        DrawRectangle(x - 24, 154, 18, 10, Color{20, 20, 20, 255});
        DrawRectangle(x, 154, 18, 10, Color{20, 20, 20, 255});
        DrawRectangle(x - 21, 156, 12, 1, Color{232, 184, 48, 255});
        DrawRectangle(x + 3, 156, 12, 1, Color{232, 184, 48, 255});
    }
    // Bench and towels.
    DrawRectangle(150, 186, 480, 10, Color{150, 108, 64, 255});
    DrawRectangle(150, 186, 480, 2, Color{190, 146, 96, 255});
    for (int lx : {160, 250, 340, 430, 520, 610}) DrawRectangle(lx, 196, 6, 30, Color{90, 64, 40, 255});
    DrawRectangle(240, 189, 30, 5, hexc(accent));
    DrawRectangle(380, 189, 30, 5, WHITE);
    DrawRectangle(520, 189, 30, 5, hexc(accent));
    // Floor.
    DrawRectangleGradientV(0, 226, 640, 134, Color{60, 66, 80, 255}, Color{36, 40, 52, 255});
    for (int y = 226; y < 360; y += 40) DrawRectangle(0, y, 640, 1, Color{50, 54, 66, 255});
    drawKitBag(kit, accent);
    for (int i = 0; i < 4; ++i) {
        DrawRectangle(72 + 8 * i, 258, 5, 16, Color{120, 200, 255, 200});
        DrawRectangle(73 + 8 * i, 255, 3, 3, hexc(kit.shirt));
    }
    DrawRectangle(590, 252, 34, 22, Color{20, 20, 30, 255});
    for (int bx : {596, 606, 616}) DrawCircle(bx, 250, 5, WHITE);
}

// Seats seven players and picks one pose for each by testing the cases in order: celebrating, then
// beaten, then roused by the talk, then plain sitting. A seat that matches an earlier case never
// reaches the later ones.
void drawBenchPlayers(const Match& m, int side, int result, bool celebrating, float time) {
    for (int j = 0; j < 7; ++j) {
        const int x = 186 + 66 * j;
        // Seats 0 to 6 get slots 0, 2, 3, 5, 6, 8 and 9. The extra one on odd seats makes the
        // bench differ from the plain spread used for the lockers.
        const int slot = std::min(11 * j / 7 + (j % 2), 10);
        const Player* p = slotPlayer(m, side, slot);
        const bool keeper = m.players[11 * side + slot].isKeeper;
        const Kit kit = playerKit(m, side, keeper);
        const int skin = p ? p->skin : 0, hair = p ? p->hair : 0;
        // A global setting rather than a sprite argument, so it is set for each player and cleared
        // after the drawing; left on, it would carry over to the coach drawn next.
        g_sprLongHair = p && p->female;
        if (celebrating) {
            // Hops of up to six pixels. Adding j to the angle shifts each player's rhythm, so the
            // row doesn't jump in unison.
            const int y = 222 - (int)(6 * std::fabs(std::sin(j + 6 * time)));
            drawPlayerSprite(x, y, kit, skin, hair, 0, (int)(4 * time) + j, 6, false, 0, 3);
        } else if (j % 2 == 0 && result < 0) {
            // The even seats of a side that is behind. Before kick-off the caller passes a result
            // of 0, so this pose can't appear then.
            drawPosedSprite(x, 206, kit, skin, hair, 0, 0, 0, 4, 3);
        } else if ((j == 0 || j == 3 || j == 6) && g_lockerPhase < 2 && g_lockerTalk >= 0) {
            // Three seats react once a talk is chosen. When the side trails at half time, seats 0
            // and 6 have already taken the branch above, so just seat 3 moves.
            drawPosedSprite(x, 222, kit, skin, hair, 0, (int)(6 * time), 0, 8, 3);
        } else {
            drawPosedSprite(x, 206, kit, skin, hair, 0, 0, 0, 1, 3);
        }
        g_sprLongHair = false;
    }
}

void drawCelebration(const Match& m, int side, float time) {
    const Kit& kit = m.kits[side];
    for (int bx : {250, 520}) {
        DrawRectangle(bx, 176, 5, 14, Color{30, 90, 40, 255});
        DrawRectangle(bx + 1, 172, 3, 4, Color{220, 190, 80, 255});
        for (int i = 0; i < 24; ++i) {
            // Each droplet's phase runs from 0 to 1 at 1.4 cycles a second, and the 0.041 step
            // spreads the 24 of them over almost a full cycle, giving a steady spray. At phase 0.5
            // a droplet is 30 pixels up and half faded, and droplet 4 has drifted 6 pixels to the
            // right.
            const float ph = std::fmod(0.041f * i + 1.4f * time, 1.0f);
            const int dx = (int)((i % 5 - 2) * 6 * ph), dy = (int)(-60 * ph);
            DrawRectangle(bx + 2 + dx, 170 + dy, 2, 2, Color{255, 250, 210, (unsigned char)(255 * (1 - ph))});
        }
    }
    for (int i = 0; i < 6; ++i) {
        // Six strips a sixth of a cycle apart, each climbing 90 pixels in two seconds and then
        // starting again from the bottom, with a sideways sway of up to 8 pixels.
        const float ph = std::fmod(i / 6.0f + time / 2, 1.0f);
        const int x = 200 + 70 * i + (int)(8 * std::sin(i + time));
        DrawRectangle(x, 160 - (int)(90 * ph), 3, 10, Color{255, 215, 60, 255});
    }
    const Color colours[4] = {hexc(kit.shirt), hexc(kit.shorts), Color{255, 225, 90, 255}, WHITE};
    fxConfetti(0, 50, 640, 180, time, colours, 4, 60, 9);
}

void drawCoach(bool celebrating, float time) {
    Kit suit;
    // A suit made from a kit: the same sprite routines draw the coach, with dark colours in place
    // of a team's.
    suit.shirt = 0x2E2522;
    suit.second = 0xE8E8E8;
    suit.shorts = 0x221C1A;
    suit.socks = 0x111111;
    if (celebrating) {
        drawPlayerSprite(96, 300 - (int)(4 * std::fabs(std::sin(5 * time))), suit, 1, 0, 0, (int)(4 * time), 6, false, 0,
                         3);
        return;
    }
    // He points after the third talk at half time. While no talk is chosen he changes pose every
    // 1.25 seconds, because the whole part of 0.8 * time then goes from even to odd or back.
    const bool pointing = (g_lockerTalk == 2 && g_lockerPhase == 1) || (g_lockerTalk < 0 && ((int)(0.8f * time)) % 2);
    if (pointing) drawPosedSprite(96, 300, suit, 1, 0, 3, 0, 0, 5, 3);
    else drawPosedSprite(96, 300, suit, 1, 0, 0, 0, 0, 0, 3);
}

void drawBubbleLines(const std::string& text, int x, int y, int width, int maxLines, Color ink) {
    // Lines are 11 pixels apart and those beyond maxLines are dropped, so the text stays in its
    // box: four lines starting at y = 241 end by 285, inside a bubble whose edge is at 288.
    const std::vector<std::string> lines = wrapTextSz(text, width, 10);
    for (int j = 0; j < (int)lines.size() && j < maxLines; ++j) drawTextPx(lines[j], x, y + 11 * j, 10, ink);
}

// Leaves the room: phases 0 and 1 back to the match, phase 2 to what follows a match.
void leaveRoom() {
    // The clean-up comes before the phase is looked at, so the sounds stop and the effect line is
    // forgotten on every way out.
    s_effect.clear();
    audioSupporters(3, 0);
    audioCrowd(false, 0);
    if (g_lockerPhase < 2) {
        g_screen = SCR_MATCH;
        return;
    }
    if (g_mctx.career) {
        // Saved before anything else opens. If openMatchday returns true, nothing below runs and
        // the screen is left as it stands; otherwise the career returns to the hub.
        autosave();
        if (openMatchday(g_mctx.comp, g_mctx.match, true)) return;
        g_lvlStampCounter += 1;
        g_screen = SCR_HUB;
        if (g_career.coachMode && g_career.mode == MODE_NATIONAL) g_career.coachApplySquad();
        return;
    }
    // Outside a career, a match started from the friendly screen goes back there; other origins
    // lead to the main menu.
    g_screen = g_mctx.returnScreen == SCR_FRIENDLY_VS ? SCR_FRIENDLY_VS : SCR_MAIN;
}

}  // namespace

// Builds the text afresh from the match on each call and changes nothing, so screenLocker can call
// it every frame. Each phase returns before the next one is considered.
std::string lockerSpeech(const Match& m, int side, int phase) {
    const Team& team = g_world.teams[m.teamIndex(side)];
    const Team& other = g_world.teams[m.teamIndex(1 - side)];
    // The side's own goals come first in every score quoted, even for the away side: a 2-1 home
    // win reads as 1-2 in the visitors' room.
    const int a = m.score[side], b = m.score[1 - side];
    if (phase == 0) {
        std::string s = "Les gars, en face c'est " + teamInSentence(m.teamIndex(1 - side), NameRole::PLAIN) + ". ";
        const std::string comp = setupCompetitionName(m.setup);
        // A match without a competition name simply skips that sentence.
        if (!comp.empty()) s += comp + ". ";
        // On a neutral ground neither side is at home, whichever is listed first.
        if (isNeutralGround(m.setup)) return s + "Terrain neutre : à nous de mettre le public de notre côté.";
        if (side == 0)
            return s + "On est chez nous, le public va nous pousser : je veux de l'intensité dès la première minute.";
        return s + "Le stade sera contre nous : restez groupés, gagnez vos duels et faites taire les tribunes.";
    }
    const int r = resultFor(m, side);
    if (phase == 1) {
        if (r > 0)
            return fmt("On mène %d-%d, c'est bien, mais rien n'est fait. ", a, b) + other.shortName +
                   " va pousser : on reste solides et on tue le match en contre.";
        if (r == 0)
            return fmt("%d-%d à la pause. Tout reste à faire. ", a, b) +
                   "Il faut plus de mouvement devant et plus d'agressivité sur les seconds ballons.";
        return fmt("On est menés %d-%d. Ce n'est pas le niveau qu'on attend de ", a, b) + team.name +
               ". Je veux une réaction dès la reprise !";
    }
    // Tested ahead of the result, because the winner of a trophy gets this speech even if the
    // score is level.
    if (m.trophy && m.trWinner == side)
        return "CHAMPIONS ! Profitez-en, vous l'avez mérité. Ce trophée restera dans l'histoire de " + team.name + " !";
    if (r > 0) return fmt("Bravo à tous ! Victoire %d-%d, ", a, b) + "vous avez respecté le plan jusqu'au bout. Ce soir, on savoure.";
    if (r == 0)
        return fmt("Un nul %d-%d. ", a, b) + "Il y a du bon et du moins bon. On analysera la vidéo demain, à tête reposée.";
    return fmt("Défaite %d-%d. ", a, b) + "Ça fait mal, mais on relève la tête. Le prochain match arrive vite, on se remet au travail.";
}

// Applies the talk to the match and returns the line that describes it. A second call would shift
// the mentality or add energy again; screenLocker avoids this by calling it while no talk is
// recorded and recording one at the same moment.
std::string lockerEffect(Match& m, int side, int phase, int talk) {
    const int mentality = m.mentality[side];
    if (phase == 0) {
        // The guard stops the value going below 0. At 0 the calm talk changes nothing and falls
        // through to the general line.
        if (talk == 0 && mentality > 0) {
            m.setMentality(side, mentality - 1, false);
            return std::string("Mentalité de départ : ") + mentalityName(m.mentality[side]);
        }
        // Raises the mentality to 4 at most: 3 becomes 4, while 4 is left alone. The text is read
        // back from the match after the change, so it names the value now in force.
        if (talk == 2 && mentality <= 3) {
            m.setMentality(side, mentality + 1, false);
            return std::string("Mentalité de départ : ") + mentalityName(m.mentality[side]);
        }
        return ENGAGED;
    }
    if (phase == 1) {
        if (talk == 1) {
            for (int i = 11 * side; i < 11 * side + 11; ++i) {
                MPlayer& p = m.players[i];
                // Adds 0.03 without passing the energy the player started with: 0.70 becomes 0.73,
                // but 0.99 with a start of 1.0 stops at 1.0. Players off the pitch get nothing.
                if (p.onPitch) p.energy = std::min(p.energy + 0.03f, p.startEnergy);
            }
            return RECOVERY;
        }
        if (talk == 2 && mentality <= 3) {
            m.setMentality(side, mentality + 1, false);
            return std::string("Mentalité en seconde période : ") + mentalityName(m.mentality[side]);
        }
        // Reached by the first talk, and by the third when the mentality is already above 3.
        return NO_CHANGE;
    }
    // A talk after the match has no effect on it; the empty text makes screenLocker draw no effect
    // line.
    return std::string();
}

void lockerSlots(int speakerSlot, int out[7]) {
    for (int k = 0; k < 7; ++k) out[k] = 11 * k / 7;
    const int speaker = std::clamp(speakerSlot, 0, 10);
    int nearest = 0;
    for (int k = 0; k < 7; ++k) {
        if (out[k] == speaker) return;
        // The strict comparison keeps the lower slot on a tie: speaker 5 lies between 4 and 6 and
        // replaces 4, giving 0, 1, 3, 5, 6, 7, 9. Speaker 10 replaces 9. The list stays in
        // ascending order in each case.
        if (std::abs(out[k] - speaker) < std::abs(out[nearest] - speaker)) nearest = k;
    }
    out[nearest] = speaker;
}

void openLocker(int phase) {
    const char* test = std::getenv("VRLX_TEST");
    const char* locker = std::getenv("VRLX_LOCKER");
    // A variable that is set but empty counts as unset, so VRLX_LOCKER needs some text to open the
    // room during a scenario.
    if (test && test[0] && !(locker && locker[0])) return;
    openLockerRoom(phase);
}

void openLockerRoom(int phase) {
    Match* m = g_match;
    // Each early return leaves g_screen and the room's state untouched, so callers must already
    // have set the screen they want when the room doesn't open.
    if (!g_settings.lockerRoom || !m) return;
    if (m->setup.drill != 0 || m->setup.shootoutOnly) return;
    const int side = userSide(*m);
    if (side < 0) return;
    g_lockerPhase = phase;
    g_lockerSide = side;
    // Clearing the talk and the timer makes a second visit to the same match, such as half time
    // after kick-off, start again from the choice.
    g_lockerTalk = -1;
    g_lockerT = 0;
    s_effect.clear();
    g_screen = SCR_LOCKER;
}

void screenLocker() {
    Match* mp = g_match;
    // Without a match or a side there is nothing to draw, so the phase decides where to go: the
    // post-match screen after full time, the match screen otherwise.
    if (!mp || g_lockerSide < 0) {
        g_screen = g_lockerPhase == 2 ? SCR_POST : SCR_MATCH;
        return;
    }
    Match& m = *mp;
    const int side = g_lockerSide;
    // Two clocks are used: this one counts from the opening of the room, while GetTime below
    // drives the looping animations.
    g_lockerT += GetFrameTime();
    const float time = (float)GetTime();
    // Before kick-off the result is forced level, so the mood of the bench doesn't depend on the
    // score fields.
    const int result = g_lockerPhase == 0 ? 0 : resultFor(m, side);
    const bool celebrating = g_lockerPhase == 2 && result > 0;
    drawBackground(TITLES[std::clamp(g_lockerPhase, 0, 2)]);
    drawRoom(m, side, time);
    drawBenchPlayers(m, side, result, celebrating, time);
    // Depends on the trophy's winner and not on celebrating, so the cup also stands on its table
    // when the score was level.
    if (g_lockerPhase == 2 && m.trophy && m.trWinner == side) {
        DrawRectangle(280, 268, 80, 8, Color{240, 240, 245, 255});
        DrawRectangle(286, 276, 6, 24, Color{120, 120, 130, 255});
        DrawRectangle(348, 276, 6, 24, Color{120, 120, 130, 255});
        fxBigTrophy(320, 268, m.trStyle == 2 ? 2 : m.trStyle == 1 ? 1 : 0, 2, time);
    }
    if (celebrating) drawCelebration(m, side, time);
    drawCoach(celebrating, time);

    // The coach's speech, typed out.
    DrawRectangle(140, 236, 488, 52, Color{250, 250, 245, 245});
    DrawRectangleLines(140, 236, 488, 52, Color{40, 40, 50, 255});
    // raylib fills a triangle only when its corners run counter-clockwise, so the bubble's tail is
    // given in both orders and one of them shows.
    DrawTriangle({140, 266}, {122, 282}, {140, 278}, Color{250, 250, 245, 245});
    DrawTriangle({140, 266}, {140, 278}, {122, 282}, Color{250, 250, 245, 245});
    // The text is translated before typedPart cuts it, so the typing runs over the words the user
    // reads.
    drawBubbleLines(typedPart(i18n::text(lockerSpeech(m, side, g_lockerPhase)), g_lockerT, 70, 0), 146, 241, 476, 4, Color{30, 30, 40, 255});

    // Back leaves in either step; used before a talk is chosen, it leaves the match unchanged.
    bool leave = IN.back;
    if (g_lockerTalk < 0) {
        int chosen = -1;
        for (int i = 0; i < 3; ++i)
            if (button(140 + 164 * i, 300, 158, 16, LOCKER_TALKS[3 * std::clamp(g_lockerPhase, 0, 2) + i], false, true))
                chosen = i;
        // Keys 1 to 3 count only if no button was pressed, and not during the first 0.3 seconds,
        // so a key still being pressed on arrival doesn't pick a talk.
        if (chosen < 0 && g_lockerT > 0.3f)
            for (int i = 0; i < 3; ++i)
                if (IsKeyPressed(KEY_ONE + i)) chosen = i;
        if (chosen >= 0) {
            // Recording the talk here sends the next frame to the other branch, which is what
            // limits the effect to a single application.
            g_lockerTalk = chosen;
            s_effect = lockerEffect(m, side, g_lockerPhase, chosen);
        } else if (!leave && (IN.ok || IN.enter)) {
            g_lockerTalk = 1;   // confirm takes the middle talk
            s_effect = lockerEffect(m, side, g_lockerPhase, 1);
        }
        drawFooter("Choisissez le discours (1/2/3)   OK : passer");
    } else {
        const int captain = 11 * side + speakerSlot(m, side);
        const std::string reply =
            m.playerName(captain) + " : « " + lockerReply(m, side, g_lockerPhase, g_lockerTalk) + " »";
        DrawRectangle(300, 126, 320, 30, Color{255, 248, 220, 240});
        DrawRectangleLines(300, 126, 320, 30, Color{120, 100, 60, 255});
        drawBubbleLines(reply, 306, 129, 308, 2, Color{50, 40, 20, 255});
        if (!s_effect.empty()) drawTextCentered(s_effect, 390, 296, 10, C_HI, false);
        const char* label = g_lockerPhase < 2 ? "Retour sur le terrain" : "Quitter le vestiaire";
        if (button(220, 318, 200, 16, label, false, true)) leave = true;
        // This branch starts on the frame after the choice, so one frame can't both choose and
        // leave. The 0.2 seconds count from the opening of the room, not from the talk.
        if (g_lockerT > 0.2f && (IN.ok || IN.enter)) leave = true;
        drawFooter("OK : continuer");
    }
    if (leave) {
        leaveRoom();
        // Returning here matters: the calls below would start the crowd again just after leaveRoom
        // has silenced it.
        return;
    }
    audioCrowd(true, g_lockerPhase < 2 ? 0.07f : 0.04f);
    if (celebrating) audioSupporters(5, 0.3f);
    else audioSupporters(0, 0.12f);
}
