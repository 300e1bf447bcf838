// Screen 81, the supporters' party after a title or a promotion (see
// supporters_screen.h): a night over the town with fireworks, the skyline
// and the town hall, the open-top bus with the players, the crowd with its
// flares and confetti, and the event's text under it. Every frame is drawn
// afresh from the time; the crowd bed and the chants play while it shows.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "app/mode_screens/supporters_screen.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "audio/audio.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Twelve buildings, 52 px apart from the scene's left edge, standing on the
// street behind the crowd.
const SupBuilding SUP_SKYLINE[SUP_BUILDINGS] = {
    {44, 78, 0x00490812u},   // 0
    {38, 104, 0x02208041u},  // 1
    {48, 66, 0x00104a00u},   // 2
    {42, 122, 0x08041120u},  // 3
    {46, 90, 0x00a00204u},   // 4
    {40, 112, 0x01008410u},  // 5
    {50, 72, 0x00021088u},   // 6
    {38, 96, 0x04410002u},   // 7
    {46, 128, 0x00882100u},  // 8
    {42, 84, 0x00100a40u},   // 9
    {48, 108, 0x02040820u},  // 10
    {40, 70, 0x00c00100u},   // 11
};
static_assert(std::size(SUP_SKYLINE) == SUP_BUILDINGS);

// Picks the squad index whose looks bus player i wears, taking every second man first. With a
// squad of 11, players 0 to 6 get 0, 2, 4, 6, 8, 10 and 1. A player beyond a small squad gets
// index 0, and an empty squad gives -1, which the caller must not use as an index.
int supPartyLooks(int squadSize, int i) {
    if (squadSize <= 0) return -1;
    return i < squadSize ? 2 * i % squadSize : 0;
}

std::vector<std::string> supPartyLines(const SupporterEvent& e) {
    const std::string text = e.text.str();
    std::vector<std::string> lines = wrapTextSz(linesTranslated(text), 580, 10);
    // Three lines, drawn at y 290, 302 and 314, are what fits above the button at 327; longer text
    // is cut.
    if (lines.size() > 3) lines.resize(3);
    return lines;
}

namespace {

constexpr int SCENE_X = 12, SCENE_Y = 30, SCENE_W = 616, SCENE_H = 252;
constexpr int STREET_Y = 246;
constexpr Color PARTY_GOLD{255, 225, 90, 255};
constexpr Color BUILDING{22, 20, 40, 255};
constexpr Color LIT{250, 210, 110, 255};
constexpr Color UNLIT{40, 36, 62, 255};
constexpr Color HALL{70, 64, 80, 255};

Color opaque(int rgb) { return hexc((uint32_t)rgb & 0xFFFFFF); }

void drawSky(float t) {
    DrawRectangleGradientV(SCENE_X, SCENE_Y, SCENE_W, SCENE_H, Color{8, 10, 34, 255}, Color{40, 26, 60, 255});
    for (int i = 0; i < 40; ++i) {
        // The step advances twice a second, and a star is dim on one step in four, so about a
        // quarter of them are dim at any moment.
        const bool dim = ((int)std::trunc(2 * t) + i) % 4 == 0;
        // The multiplications scatter the stars without random numbers, so they keep their places
        // from frame to frame. Star 5 has 685 % 616 = 69 and 355 % 80 = 35, giving x 81 and y 65.
        DrawRectangle(12 + 137 * i % 616, 30 + 71 * i % 80, 1, 1, dim ? Color{90, 90, 140, 255} : Color{200, 200, 240, 255});
    }
}

void drawSkyline() {
    for (int b = 0; b < SUP_BUILDINGS; ++b) {
        const SupBuilding& s = SUP_SKYLINE[b];
        // The last building starts at 588 and is 40 wide, so it ends at 628, exactly the scene's
        // right edge.
        const int x = SCENE_X + 4 + 52 * b, top = STREET_Y - s.height;
        DrawRectangle(x, top, s.width, s.height, BUILDING);
        int k = 0;
        // Windows are numbered row by row, and window k is unlit when bit k % 32 of the mask is
        // set. A building 46 wide and 128 high has 11 rows of 5, so from window 32 on the mask
        // repeats. The loop bounds keep windows off the walls and 10 px above the street.
        for (int wy = top + 6; wy + 5 <= STREET_Y - 10; wy += 10)
            for (int wx = x + 5; wx + 4 <= x + s.width - 4; wx += 8, ++k)
                DrawRectangle(wx, wy, 4, 5, (s.dark >> (k % 32) & 1) ? UNLIT : LIT);
    }
}

void drawTownHall(Color c1, Color c2, float t) {
    DrawRectangle(250, 112, 140, 130, HALL);
    // raylib draws a triangle only when its corners run counter-clockwise on screen, so the corner
    // order here and in the pennants matters.
    DrawTriangle(Vector2{244, 112}, Vector2{396, 112}, Vector2{320, 86}, HALL);
    DrawRectangle(312, 68, 16, 22, HALL);
    DrawCircle(320, 76, 5, Color{240, 230, 200, 255});
    const float minutes = t * 0.5f, hours = t * 0.04f;
    // Sine for x and minus cosine for y start the hand at twelve and turn it clockwise, since y
    // grows downwards. The angles are in radians, so the long hand takes about 12.6 seconds a turn
    // and the short one about 157.
    DrawLine(320, 76, 320 + (int)std::lround(4 * std::sin(minutes)), 76 - (int)std::lround(4 * std::cos(minutes)),
             BLACK);
    DrawLine(320, 76, 320 + (int)std::lround(3 * std::sin(hours)), 76 - (int)std::lround(3 * std::cos(hours)), BLACK);
    for (int k = 0; k < 5; ++k) DrawRectangle(260 + 26 * k, 124, 14, 22, LIT);
    DrawRectangle(250, 112, 140, 1, Color{30, 28, 40, 255});
    for (int k = 0; k < 14; ++k) {
        const float x = 250.0f + 10 * k;
        DrawTriangle(Vector2{x, 113}, Vector2{x + 4, 121}, Vector2{x + 8, 113}, k % 2 == 0 ? c1 : c2);
    }
}

void drawBus(int x0, Color c1, Color c2, const std::string& shortName) {
    DrawRectangle(x0 + 6, 264, 200, 6, Color{0, 0, 0, 110});
    DrawRectangle(x0, 212, 200, 2, Color{220, 220, 230, 255});  // the open deck's rail
    // The last post is moved 2 px left so that it ends flush with the 200 px rail.
    for (int k = 0; k <= 5; ++k) DrawRectangle(x0 + 40 * k - (k == 5 ? 2 : 0), 212, 2, 14, Color{200, 200, 215, 255});
    DrawRectangle(x0, 226, 200, 40, c1);
    for (int k = 0; k < 8; ++k) DrawRectangle(x0 + 8 + 20 * k, 230, 15, 11, Color{150, 190, 230, 255});
    DrawRectangle(x0 + 174, 230, 18, 32, Color{60, 70, 90, 255});  // the door
    DrawRectangle(x0, 243, 170, 6, c2);
    DrawRectangle(x0, 254, 170, 12, Color{235, 235, 225, 255});  // the light stripe under the name
    drawTextInWidthCentered(shortName, x0 + 90, 256, 150, 10, BLACK);
    DrawRectangleLines(x0, 226, 200, 40, Color{0, 0, 0, 120});
    // Drawn after the body so the wheels cover its lower edge.
    for (const int wx : {x0 + 34, x0 + 160}) {
        DrawCircle(wx, 266, 9, Color{24, 24, 28, 255});
        DrawCircle(wx, 266, 4, Color{170, 170, 180, 255});
    }
}

// The players on the deck; the middle one holds the trophy of a title, or
// the banner of a promotion.
void drawTeam(const Team& club, int x0, const SupporterEvent& e, Color c1, Color c2, float t) {
    const int squad = (int)club.squad.size();
    for (int i = 0; i < SUP_BUS_PLAYERS; ++i) {
        const int x = x0 + 22 + 26 * i;
        // The absolute sine makes each player hop upwards from y 222 by up to 3 px, and the 0.9
        // per player keeps them from hopping in unison.
        const int y = 222 - (int)std::trunc(3 * std::fabs(std::sin(0.9f * i + 5 * t)));
        const int who = supPartyLooks(squad, i);
        // With an empty squad there is nobody to read, so the figures fall back to skin 0 and hair
        // 0 and the bus is still full.
        const int skin = who < 0 ? 0 : club.squad[who].skin, hair = who < 0 ? 0 : club.squad[who].hair;
        drawPlayerSprite(x, y, club.kits[0], skin, hair, 0, 0, 6, false, 0, 2);
        // Player 3 stands at x0 + 100, the middle of the 200 px bus, and carries the trophy or
        // banner.
        if (i != 3) continue;
        if (e.eventKind == SUP_TITLE) {
            fxBigTrophy(x, y - 30, 0, 1, t);
        } else {
            DrawRectangle(x - 30, y - 44, 60, 12, c2);
            drawTextCentered("MONTÉE !", x, y - 43, 10, c1, false);
        }
    }
}

void drawTexts(const Team& club, const SupporterEvent& e) {
    drawTextCentered(club.name, 320, 36, 20, PARTY_GOLD, true);
    drawTextCentered(fmt("Saison %d/%d", e.year, e.year + 1), 320, 60, 10, C_TXT, true);
    const std::vector<std::string> lines = supPartyLines(e);
    for (int k = 0; k < (int)lines.size(); ++k) drawTextCentered(lines[k], 320, 290 + 12 * k, 10, C_TXT, true);
}

}  // namespace

void screenSupporterParty() {
    auto found = g_career.supporters.profiles.find(g_career.userTeam);
    // The profile, the team and the event index are all checked before any is dereferenced; when
    // one fails, the screen goes straight back to where it came from.
    if (found == g_career.supporters.profiles.end() || !g_world.validTeam(g_career.userTeam) || g_supParty < 0 ||
        g_supParty >= (int)found->second.events.size()) {
        g_screen = g_supPartyBack;
        return;
    }
    // A reference into the career's own event, so marking it shown below changes the stored record
    // and not a copy.
    SupporterEvent& e = found->second.events[g_supParty];
    const Team& club = g_world.teams[g_career.userTeam];
    const float t = (float)GetTime();
    const Color c1 = opaque(club.kits[0].shirt);
    // A kit whose second colour equals the shirt would lose its contrast on the bus stripe and
    // pennants, so the shorts' colour is used instead.
    const Color c2 = opaque(club.kits[0].second != club.kits[0].shirt ? club.kits[0].second : club.kits[0].shorts);

    drawBackground(supporterEventName(e.eventKind));
    // The layers go from back to front: sky, fireworks, skyline, hall, bus, team, crowd, flares
    // and confetti. The texts come last so that nothing in the scene covers them.
    drawSky(t);
    fxFireworks(SCENE_X, SCENE_Y, SCENE_W, 120, t, (uint32_t)e.year, 5);
    drawSkyline();
    drawTownHall(c1, c2, t);
    // The bus sways up to 14 px either side of 220, one full swing in about 25 seconds. The team
    // takes the same x0, so the players move with it.
    const int x0 = 220 + (int)std::trunc(14 * std::sin(0.25f * t));
    drawBus(x0, c1, c2, club.shortName);
    drawTeam(club, x0, e, c1, c2, t);
    fxCrowd(SCENE_X, STREET_Y, SCENE_W, 30, c1, c2, t, 0.9f, (uint32_t)g_career.userTeam, 6);
    for (int k = 0; k < 6; ++k) fxFlare(52 + 110 * k, k % 2 == 0 ? 258 : 264, t, (uint32_t)(5 * k));
    const Color confetti[4] = {c1, c2, PARTY_GOLD, WHITE};
    fxConfetti(SCENE_X, SCENE_Y, SCENE_W, SCENE_H, t, confetti, 4, 140, (uint32_t)e.year);
    drawTexts(club, e);

    // Both sounds are requested again on every frame and ended in the closing branch below. A new
    // way out of a running party needs those two closing calls as well.
    audioCrowd(true, 0.25f);
    audioSupporters(5, 0.8f);
    const bool close = button(155, 327, 330, 19, "Saluer les supporters et continuer", false, true);
    if (close || IN.ok || IN.back) {
        // Clearing the keys stops the same press from also acting on the screen being returned to.
        IN.ok = IN.back = false;
        // Set only on closing, so a party that is merely being displayed does not yet count as
        // shown.
        e.shown = 1;
        audioCrowd(false, 0);
        audioSupporters(3, 0);
        g_screen = g_supPartyBack;
        return;
    }
    drawFooter("Une mémoire vivante du club");
}
