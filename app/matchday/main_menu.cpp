// Screen 0, the main menu: a root list of twelve rows and four submenus over
// the animated title scene, a panel describing the highlighted row, and one
// switch that starts every mode of the game.
#include "app/matchday/main_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "app/clean_slate.h"
#include "app/confirm.h"
#include "app/editors/edit_menu.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/menu_links.h"
#include "career/modes/continents.h"
#include "editor/edit_lines.h"
#include "app/matchday/picker.h"
#include "app/matchday/setup_screen.h"
#include "app/mode_screens/sporting_new.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "platform/env.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/team.h"
#include "world/text.h"
#include "world/world_tables.h"

// Runs the menu one frame at a time: screenMain draws the scene and the list, then either changes
// menu or passes the chosen row's action number to runAction, which sets up the next screen. The
// rows are constant tables, and g_mainSub picks the table, its title and the row to return to. The
// scene functions work out each position from the variant v and the time t alone, so nothing that
// moves has to be stored. The parts that never move are cached in s_still, which must be captured
// before anything moving is drawn.
int g_titleVar = -1;
float g_titleT = 0;
int g_mainSub = 0;
ListW g_mainLW;

const char* const SUPPORT_URL = "https://zorvane.example/soutenir";

namespace {
constexpr float SUPPORT_ADDRESS_SECONDS = 6.0f;  // long enough to copy the address down
}  // namespace

namespace {

// A positive action needs a matching case in runAction, or choosing the row does nothing; one that
// begins a new game also belongs in NEW_GAME_ACTIONS. The group sets the colour of the row's
// square and of its description panel.
struct MenuRow {
    const char* label;
    const char* desc;
    int action;  // negative -k: submenu k; 0: back to the root; positive: an action below
    int group;   // index into GROUP_NAMES and GROUP_COLOURS
};

// The order matters: OPENER_ROW holds the positions of the four rows that open a submenu, so
// moving or inserting a row above Éditeur (position 6) means changing it too. Twelve rows of 16
// pixels from y 136 end at 328, inside the panel that ends at 334.
constexpr MenuRow ROOT[] = {
    {"Match amical",
     "Un match entre deux équipes au choix : clubs ou sélections (masculins ou féminins), stade, météo, durée, "
     "prolongation, tirs au but.",
     1, 0},
    {"Championnat  >",
     "Mode foot : une saison de championnat avec plusieurs clubs contrôlés, sans gestion, et les Coupes d'Europe.", -1,
     0},
    {"International  >",
     "Coupe du monde, Euro, CAN, Copa América, compétitions de jeunes et féminines, carrière de sélectionneur.", -2, 0},
    {"Carrière  >",
     "Carrière de club (jeu + manager, manager seul ou jeu seul), carrière de joueur / joueuse, carrière de "
     "sélectionneur.",
     -3, 1},
    {"Compétition personnalisée",
     "Créez votre tournoi : championnat, coupe ou groupes et phase finale, avec les équipes de votre choix.", 20, 0},
    {"Entraînement",
     "Tirs au but, coups francs, penalties et matchs d'entraînement pour prendre en main les commandes.", 21, 0},
    {"Éditeur  >",
     "Modifier ou créer des clubs, joueurs, sponsors et managers ; fiches complètes des clubs et sélections.", -4, 2},
    {"Options", "Durée des matchs, difficulté, terrain, son, musique, commentaires, clavier et manettes.", 30, 3},
    {"Charger une partie", "Reprendre une partie sauvegardée (emplacements et sauvegarde automatique).", 31, 2},
    {"À propos", "Crédits et informations sur le jeu.", 32, 3},
    {"Soutenir le projet",
     "Ouvre dans votre navigateur la page du projet Zorvane, qui dit comment l'aider à continuer le jeu.", 33, 3},
    {"Quitter", "Quitter Zorvane.", 34, 3},
};

constexpr MenuRow BACK_ROW{"< Retour", "Revenir au menu principal.", 0, 3};

constexpr MenuRow SUB1[] = {
    {"Championnat (mode foot)",
     "Choisissez un championnat (masculin ou féminin, toutes fédérations) : saison complète, 1 à 4 clubs contrôlés, "
     "sans gestion.",
     2, 0},
    {"Coupes d'Europe (C1 et C3)",
     "Ligue des champions et Coupe UEFA (formule 2003) ou C1, Ligue Europa et Ligue Conférence (nouvelle formule).", 3,
     0},
    BACK_ROW,
};

constexpr MenuRow COACH_ROW{
    "Carrière de sélectionneur",
    "Dirigez une sélection (A, Espoirs, U19 ou U17) : convocations, Ligue des nations, qualifications, phases finales.",
    5, 1};

constexpr MenuRow SUB2[] = {
    {"Compétitions internationales",
     "Coupe du monde, Euro, CAN, Copa América, Gold Cup... ; Espoirs, U19, U17, tournois olympiques ; Euro et Coupe "
     "du monde féminins.",
     4, 0},
    COACH_ROW,
    {"Légendes de la Coupe du monde",
     "Mode hors-série : rejouez les phases finales de 1930 à 2026 avec les joueurs, la formule, les stades et les "
     "règles de l'époque.",
     12, 0},
    {"Coupe des Continents",
     "Chaque confédération (UEFA, CONMEBOL, CONCACAF, CAF, AFC, OFC) envoie ses meilleurs joueurs : un groupe de 6 en "
     "matchs aller-retour, puis Final Four pour les 4 premiers.",
     13, 0},
    BACK_ROW,
};

constexpr MenuRow SUB3[] = {
    {"Carrière club : JEU + MANAGER",
     "Vous gérez le club (effectif, mercato, finances, stade) et vous jouez les matchs. Championnats masculins et "
     "féminins du monde entier.",
     6, 1},
    {"Carrière club : MANAGER",
     "Vous gérez le club, les matchs se déroulent sans vous (match complet, durée au choix). Idéal pour enchaîner les "
     "saisons.",
     7, 1},
    {"Carrière club : JEU", "Vous jouez les matchs de votre club saison après saison, sans la gestion.", 8, 1},
    {"Carrière Directeur sportif",
     "Construisez le club : effectif, mercato, contrats, entraîneur IA, président, emplois et projet sportif.", 35, 1},
    {"Carrière de joueur / joueuse",
     "Créez votre joueur ou joueuse, choisissez un club et vivez sa carrière : temps de jeu, salaire, vie privée, "
     "paris...",
     9, 1},
    COACH_ROW,
    BACK_ROW,
};

constexpr MenuRow SUB4[] = {
    {"Éditeurs (clubs, joueurs, sponsors, managers)",
     "Modifier ou créer des clubs, des joueurs et joueuses, des sponsors et des managers.", 10, 2},
    {"Fiches des clubs et sélections",
     "Fiches complètes des clubs et sélections : effectifs, stades, palmarès, archives.", 11, 2},
    BACK_ROW,
};

struct MenuTable {
    const MenuRow* rows;
    int count;
};
// Indexed by g_mainSub: a row with action -3 opens MENUS[3], the SUB3 table. SUB_TITLES and
// OPENER_ROW follow the same order, so a new submenu needs an entry in all three and a wider range
// check in screenMain.
const MenuTable MENUS[] = {
    {ROOT, (int)std::size(ROOT)}, {SUB1, (int)std::size(SUB1)}, {SUB2, (int)std::size(SUB2)},
    {SUB3, (int)std::size(SUB3)}, {SUB4, (int)std::size(SUB4)},
};
static_assert(std::size(ROOT) == 12 && std::size(SUB1) == 3 && std::size(SUB2) == 5 && std::size(SUB3) == 7 &&
              std::size(SUB4) == 3);

const char* const SUB_TITLES[] = {"MENU PRINCIPAL", "CHAMPIONNAT", "INTERNATIONAL", "CARRIÈRE", "ÉDITEUR"};
const char* const GROUP_NAMES[] = {"JOUER", "CARRIÈRES", "DONNÉES", "SYSTÈME"};
constexpr Color GROUP_COLOURS[] = {{60, 190, 90, 255}, {240, 190, 50, 255}, {80, 150, 240, 255}, {150, 160, 180, 255}};

// The root row that opens each submenu, where Back returns to.
constexpr int OPENER_ROW[] = {0, 1, 2, 3, 6};

Color alpha(Color c, unsigned char a) { return Color{c.r, c.g, c.b, a}; }

// ---------------------------------------------------------------------------
// The title scene
// ---------------------------------------------------------------------------
constexpr Color SKY[8] = {{10, 16, 36, 255},   {40, 46, 96, 255},   {70, 140, 230, 255}, {170, 210, 250, 255},
                          {60, 30, 90, 255},   {250, 140, 60, 255}, {16, 20, 34, 255},   {60, 66, 90, 255}};
constexpr Color CROWD[6] = {{180, 40, 50, 255}, {220, 220, 230, 255}, {40, 70, 160, 255},
                            {200, 170, 60, 255}, {90, 90, 110, 255},  {60, 40, 30, 255}};
const char* const ADS[6] = {"ZORVANE", "DRELVO", "KELVARO", "BRIZOTTE", "MAUVELLE", "TRANOVA"};
constexpr Color AD_COLOURS[6] = {{214, 40, 40, 255},  {247, 127, 0, 255}, {42, 157, 143, 255},
                                 {106, 76, 147, 255}, {29, 53, 87, 255},  {38, 70, 83, 255}};
// Two colours for each variant v: the face of the large word at 2 * v and the edge behind it at 2
// * v + 1.
constexpr Color LOGO_COLOURS[8] = {{255, 220, 60, 255},  {220, 40, 40, 255}, {255, 255, 255, 255}, {20, 60, 160, 255},
                                   {255, 230, 120, 255}, {150, 30, 60, 255}, {200, 240, 255, 255}, {40, 90, 170, 255}};
const char* const LOGO_WORD = "FOOT";  // the logo's large second line

// The title scene's parts that never move, as last drawn, kept whole: each
// frame copies them (the same pixels as drawing them, far cheaper) and draws
// what moves over them.
struct StillTitle {
    int variant = -1;  // variant they were drawn for, -1 none
    Image pixels{};
};
StillTitle s_still;

// The stand ends at 92 + 34 = 126 and the first grass band starts at 136 - 10 = 126, both written
// as plain numbers, so they must move with this value or the still scene gets a gap or an overlap.
constexpr int PITCH_TOP = 126;  // the pitch's first row
// The advertising boards' first row: they stand in front of the stand's lower
// rows, just above the menu's panels and below the logo, so that no title
// lies over them.
constexpr int BOARDS_TOP = 108;
constexpr int CROWD_ROWS = 6;  // rows of supporters, the lowest ones behind the boards

// Scatters the bits of x with xor-shifts and a multiplication modulo 2^32. The same x gives the
// same result, so supporters and snowflakes keep their traits from frame to frame without being
// stored.
uint32_t sceneHash(uint32_t x) {
    uint32_t a = x ^ (x >> 13);
    a *= 0x5BD1E995u;
    return a ^ (a >> 15);
}

// The sky's parts that never move: its gradient, with the sun and its halo by
// day, the low sun and its haze at dusk.
void drawSkyStill(int v) {
    DrawRectangleGradientV(0, 0, 640, 120, SKY[2 * v], SKY[2 * v + 1]);
    if (v == 1) {
        DrawCircle(530, 40, 18, Color{255, 240, 160, 255});
        DrawCircle(530, 40, 26, Color{255, 240, 160, 60});
    } else if (v == 2) {
        // The sun's centre, at y 104, lies behind the stand, which is drawn afterwards from y 92
        // down: only the part from 70 to 91 shows.
        DrawCircle(470, 104, 34, Color{255, 200, 90, 255});
        for (int y : {70, 79, 88, 97}) DrawRectangle(0, y, 640, 2, Color{255, 190, 120, 60});
    }
}

// The clouds drifting by day; at night the twinkling stars, and the moon over them.
void drawSkyMoving(int v, float t) {
    if (v == 1) {
        for (int k = 0; k < 5; ++k) {
            const float s = 8.0f + 2 * k;
            // Cloud k moves right at 8 + 2k pixels a second and wraps from x 700 to -60. Both ends
            // lie off the canvas even with the ellipses' radii added, so the jump isn't seen.
            // Cloud 1 at t = 60 gives fmod(150 + 600, 760) - 60 = 690, just before its wrap.
            const int x = (int)(std::fmod(150.0f * k + s * t, 760.0f) - 60);
            const int y = (37 * k) % 50 + 20;
            DrawEllipse(x, y, 26, 7, Color{255, 255, 255, 220});
            DrawEllipse(x + 14, y - 4, 16, 7, Color{255, 255, 255, 220});
        }
    } else if (v != 2) {
        for (uint32_t n = 0; n < 40; ++n) {
            const uint32_t f = 13 + 7919 * n;
            // The steps of sceneHash written out, because the value before the last xor is needed
            // as well: its bits choose the stars that twinkle, while the final value gives the
            // position.
            const uint32_t g = (f ^ (f >> 13)) * 0x5BD1E995u;
            const uint32_t g2 = g ^ (g >> 15);
            // About one star in five twinkles: it is left out while the sine is at or below -0.6,
            // roughly 30% of each period of pi seconds.
            if ((g >> 20) % 5 == 0 && std::sin(2 * t + (float)n) <= -0.6f) continue;
            DrawPixel((int)(g2 % 640), (int)((g2 >> 10) % 86), Color{255, 255, 230, 200});
        }
        if (v == 0) {
            DrawCircle(90, 30, 10, Color{240, 240, 220, 255});
            // A disc in the sky's top colour cuts the moon into a crescent, so it must follow the
            // pale disc.
            DrawCircle(94, 27, 9, SKY[0]);
        }
    }
}

Color standColour(int v) {
    return v == 1 ? Color{90, 96, 116, 255} : v == 2 ? Color{60, 40, 60, 255} : Color{28, 30, 46, 255};
}

// The stand without its crowd: the concrete and the line under each row of seats.
void drawStandStill(int v) {
    const Color stand = standColour(v);
    DrawRectangle(0, 92, 640, 34, stand);
    const Color line{(unsigned char)(stand.r * 3 / 4), (unsigned char)(stand.g * 3 / 4),
                     (unsigned char)(stand.b * 3 / 4), 255};
    for (int r = 0; r < 8; ++r) DrawRectangle(0, 97 + 4 * r, 640, 1, line);
}

// The crowd, each supporter bobbing now and then, and the camera flashes of
// the evening; no row of supporters reaches the seats' line below it.
void drawCrowd(int v, float t) {
    // A supporter bobs with one of 17 phases: each worked out once a frame.
    bool up[17];
    for (uint32_t p = 0; p < 17; ++p) up[p] = std::sin(5 * t + (float)p) > 0.8f;
    for (uint32_t r = 0; r < CROWD_ROWS; ++r) {
        for (uint32_t k = 0;; ++k) {
            // Odd rows are shifted by 2 pixels, half the spacing, which staggers the seats. Even
            // rows end at x 636 and odd ones at 638, so each row holds 160 supporters.
            const int x = 2 * (int)(r % 2) + 4 * (int)k;
            if (x > 638) break;
            const uint32_t h = sceneHash((r * 40503u) ^ ((r % 2) * 0x3C6EF362u + k * 0x78DDE6C4u));
            const int y = 94 + 4 * (int)r - (up[h % 17] ? 1 : 0);
            DrawRectangle(x, y, 2, 2, CROWD[h % 6]);
        }
    }
    if (v != 1) {
        // The seed changes seven times a second, so a flash lasts a seventh of a second. Each of
        // the three candidates lights only when its hash divides by 3, at y 94 to 105, which keeps
        // the 2-pixel square above the boards at 108.
        const uint32_t s = (uint32_t)(int)(7 * t) * 7919u;
        for (uint32_t j = 0; j < 3; ++j) {
            const uint32_t c = sceneHash(s + 104729u * j);
            if (c % 3 == 0) DrawRectangle((int)(c % 640), 94 + (int)((c >> 8) % (BOARDS_TOP - 96)), 2, 2, WHITE);
        }
    }
}

void drawFloodlights(int v, float t) {
    for (int side = 0; side < 2; ++side) {
        const int dx = side * 572;
        DrawRectangle(33 + dx, 40, 2, 56, Color{70, 74, 90, 255});
        DrawRectangle(24 + dx, 30, 20, 12, Color{50, 54, 70, 255});
        const Color lamp = v == 1 ? Color{150, 150, 140, 255} : Color{255, 250, 210, 255};
        for (int i = 0; i < 4; ++i)
            for (int y : {32, 37}) DrawRectangle(26 + dx + 5 * i, y, 4, 4, lamp);
        if (v == 1) continue;
        // The sine keeps the factor between 0.7 and 1, so the alpha swings between about 28 and 40
        // and stays within a byte.
        const unsigned char glow = (unsigned char)(int)((0.15f * std::sin(3 * t + (float)side) + 0.85f) * 40);
        DrawCircle(34 + dx, 36, 20, Color{255, 250, 200, glow});
        // The pitch covers the cones from its first row down.
        const Color cone{255, 250, 210, 14};
        BeginScissorMode(0, 0, 640, PITCH_TOP);
        // raylib wants a triangle's corners counter-clockwise: here the top, then bottom left,
        // then bottom right. In the other order it may not be drawn.
        if (side == 0)
            DrawTriangle(Vector2{34, 40}, Vector2{-12, 360}, Vector2{188, 360}, cone);
        else
            DrawTriangle(Vector2{606, 40}, Vector2{440, 360}, Vector2{640, 360}, cone);
        EndScissorMode();
    }
}

// The pitch, opaque from its first row to the bottom of the canvas.
void drawPitch(int v) {
    const Color light = v == 2 ? Color{60, 110, 40, 255} : Color{40, 116, 40, 255};
    const Color dark = v == 2 ? Color{52, 96, 34, 255} : Color{34, 102, 34, 255};
    // Twelve pairs of bands, 20 pixels each, run from y 126 to 366, past the canvas bottom at 360,
    // so no row below the stand is left unpainted.
    for (int y0 = 136; y0 <= 356; y0 += 20) {
        DrawRectangle(0, y0 - 10, 640, 10, light);
        DrawRectangle(0, y0, 640, 10, dark);
    }
    DrawRectangle(0, PITCH_TOP, 640, 2, Color{240, 240, 240, 200});
    DrawRectangle(0, 240, 640, 1, Color{240, 240, 240, 180});
    DrawCircleLines(320, 240, 40, Color{240, 240, 240, 180});
}

void drawSnow(float t) {
    for (uint32_t n = 0; n < 90; ++n) {
        const uint32_t c = sceneHash(7 + 104729u * n);
        const int side = (int)(c & 1) + 1;
        const float x = std::fmod(10 * std::sin((float)n + t) + (float)(c % 640), 640.0f);
        // A flake falls at 20 to 49 pixels a second from a start height taken from its hash, and
        // wraps at the bottom: one with speed 20 and start 300 reaches 360 at t = 3 and is back at
        // 0.
        const float y = std::fmod(((float)(c % 30) + 20) * t + (float)((c >> 9) % 360), 360.0f);
        DrawRectangle((int)x, (int)y, side, side, Color{255, 255, 255, 210});
    }
}

void drawBoards(float t) {
    // x0 goes from -110 down to -219 as the boards slide left at 20 pixels a second. Eight of them
    // cover the width throughout: at -219 the last one starts at 551 and ends at 659, past the
    // edge at 640.
    const int x0 = -((int)(20 * t) % 110) - 110;
    for (int i = 0; i < 8; ++i) {
        const int x = x0 + 110 * i;
        const int a = (11 + i) % 6;
        DrawRectangle(x, BOARDS_TOP, 108, 10, AD_COLOURS[a]);
        drawTextInWidth(ADS[a], x + 4, BOARDS_TOP, 100, 10, WHITE);
    }
}

// The name, its stripe, the large word and the motto, each text's box (its
// size high) below the one above it.
void drawLogo(int v) {
    drawTextCentered("ZORVANE", 322, 4, 20, Color{0, 0, 0, 200}, false);
    drawTextCentered("ZORVANE", 320, 2, 20, WHITE, false);
    const int w = textWidth("ZORVANE", 20);
    const int x = 320 - w / 2;
    DrawRectangle(x, 24, w / 3, 3, Color{0, 85, 164, 255});
    // The middle part takes what the two rounded-down thirds leave, so the stripe is exactly as
    // wide as the name: a width of 100 splits into 33, 34 and 33.
    DrawRectangle(x + w / 3, 24, w - 2 * (w / 3), 3, WHITE);
    DrawRectangle(x + w - w / 3, 24, w / 3, 3, Color{226, 0, 26, 255});
    drawTextCentered(LOGO_WORD, 323, 25, 60, Color{0, 0, 0, 200}, false);
    drawTextCentered(LOGO_WORD, 322, 24, 60, LOGO_COLOURS[2 * v + 1], false);
    drawTextCentered(LOGO_WORD, 321, 23, 60, LOGO_COLOURS[2 * v], false);
    drawTextCentered("Jouez. Gérez. Vivez le football", 320, 84, 10,
                     v == 1 ? WHITE : Color{150, 170, 210, 255}, true);
}

void drawRunners(float t) {
    // A lap takes 12 seconds: x runs from -40 to 680, so the second runner, 40 pixels behind, has
    // reached the right edge at 640 when both start again.
    const int x = (int)(std::fmod(60 * t, 720.0f) - 40);
    const int frame = (int)(8 * t);
    drawPlayerSprite(x, 138, Kit{0x1B2A63, 0x000000, 0xFFFFFF, 0xE2001A, 0}, 1, 0, 2, frame, 0, false, 0, 2);
    drawPlayerSprite(x - 40, 138, Kit{0xFFFFFF, 0xE2001A, 0xE2001A, 0xFFFFFF, 1}, 3, 0, 2, frame + 1, 0, false, 0, 2);
    DrawEllipse(x + 12, 138, 4, 1.5f, Color{0, 0, 0, 80});
    DrawCircle(x + 12, 135, 3, WHITE);
}

// ---------------------------------------------------------------------------
// The menu
// ---------------------------------------------------------------------------
void resetList() { g_mainLW = ListW{}; }

void openSubmenu(int k) {
    g_mainSub = k;
    resetList();
}

// The submenu number is read before it is cleared, and the selection is set after resetList, which
// would wipe it. Leaving submenu 4 puts the cursor on row 6, Éditeur. The index is in range
// because screenMain first brings g_mainSub into 0..4.
void returnToRoot() {
    const int from = g_mainSub;
    g_mainSub = 0;
    resetList();
    g_mainLW.sel = OPENER_ROW[from];
}

void startFullFriendly() {
    g_frEnd = 0;
    frStartVs();
}

void startShootout() {
    g_frEnd = 5;
    frStartVs();
}

// Takes over the caller's list and drops the previous selection, which may come from another list,
// before picker 3 opens. The mode flags are left to the caller, which sets them first.
void pickIntl(std::vector<int> candidates) {
    g_intlCandidates = std::move(candidates);
    g_intlSel.clear();
    openPick(3);
}

// The entries that begin a new game: a friendly, a mode, a career, a
// tournament, a custom competition or training.
constexpr int NEW_GAME_ACTIONS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 20, 21, 35};

// Sets the state the next screen needs, then switches g_screen or calls that screen's opener. The
// fresh world comes before the switch because cases 3, 5 and 13 work out their candidate lists
// inside it, and a list must not be made on the world being replaced. Entries outside
// NEW_GAME_ACTIONS, such as the editors and the options, don't ask for a new world.
void runAction(int action) {
    // A new game is chosen on the world it will be played in, no career's.
    if (std::find(std::begin(NEW_GAME_ACTIONS), std::end(NEW_GAME_ACTIONS), action) != std::end(NEW_GAME_ACTIONS))
        freshWorldForNewGame();
    switch (action) {
        case 1:
            askConfirm("Type de match amical :", startFullFriendly, "Match complet", "Séance de tirs au but directe",
                       startShootout);
            g_confirm.backOnlyCloses = true;
            g_confirm.choice = 0;
            break;
        case 2:
            // The list state is renewed so that the screen doesn't open where an earlier visit
            // left it; cases 10 and 20 do the same with their own lists.
            g_lmLW = ListW{};
            g_screen = SCR_LEAGUE_MODE;
            break;
        case 3:
            g_euroModePick = true;
            g_leagueModePick = true;
            pickIntl(euroCandidates());
            break;
        case 4: g_screen = SCR_INTL; break;
        case 5: {
            std::vector<int> nations;
            for (int n = 0; n < NUM_NATIONS; ++n)
                if (nationEligible(n)) nations.push_back(n);
            g_coachModePick = true;
            g_euroModePick = false;
            g_leagueModePick = false;
            pickIntl(std::move(nations));
            break;
        }
        case 6:
        case 7:
        case 8:
            g_sdPicking = false;
            // Actions 6, 7 and 8 share one picker and differ by g_optMode: 2 for game and
            // management, 1 for management alone, 0 for the game alone.
            g_optMode = action == 6 ? 2 : action == 7 ? 1 : 0;
            openPick(2);
            break;
        case 9:
            g_sdPicking = false;
            openLifeNew();
            break;
        case 10:
            g_edMenuLW = ListW{};
            g_screen = SCR_EDIT_MENU;
            break;
        case 11: openPick(7); break;
        case 12: g_screen = SCR_LEGENDS; break;
        case 13:
            g_contPick = true;
            g_coachModePick = false;
            g_euroModePick = false;
            g_leagueModePick = false;
            pickIntl(continentTeams());
            break;
        case 20:
            g_customLW = ListW{};
            g_screen = SCR_CUSTOM;
            break;
        case 21:
            openPick(9);
            break;
        case 30:
            g_optBack = false;
            g_screen = SCR_OPTIONS;
            break;
        case 31: openLoadSlots(); break;
        case 32: g_screen = SCR_ABOUT; break;
        case 33:
            // Thanks only when a browser was started; otherwise the address to type.
            if (TryOpenURL(SUPPORT_URL)) {
                g_toast = "Merci pour votre soutien !";
                g_toastT = TOAST_SECONDS;
            } else {
                i18n::protect(SUPPORT_URL);
                g_toast = fmt("Navigateur indisponible : ouvrez %s", SUPPORT_URL);
                g_toastT = SUPPORT_ADDRESS_SECONDS;
            }
            break;
        case 34: g_quit = true; break;
        case 35:
            openSportingNew();
            break;
        default: break;
    }
}

void drawDescription(const MenuRow& row) {
    const Color gc = GROUP_COLOURS[row.group];
    DrawRectangle(356, 118, 264, 216, Color{6, 12, 28, 200});
    DrawRectangle(356, 118, 264, 16, alpha(gc, 230));
    drawTextPx(GROUP_NAMES[row.group], 362, 121, 10, BLACK);
    DrawRectangleLines(356, 118, 264, 216, gc);
    drawTextInWidth(row.label, 364, 142, 252, 10, C_HI);
    DrawRectangle(364, 155, 248, 1, alpha(gc, 140));
    // The panel ends at y 334, which leaves room for 14 lines set 12 pixels apart from y 162.
    // Nothing here cuts off a longer description, so new texts have to fit.
    const std::vector<std::string> lines = wrapTextSz(row.desc, 246, 10);
    for (size_t i = 0; i < lines.size(); ++i) drawTextPx(lines[i], 364, 162 + 12 * (int)i, 10, C_TXT);
}

}  // namespace

int titleVariantFromText(const char* text) {
    int value = 0;
    if (!text || !parseInt(text, value)) return 0;
    // C++ remainders take the sign of the dividend, so -1 % 4 is -1; adding 4 and taking the
    // remainder again gives 3, while 6 gives 2.
    return ((value % 4) + 4) % 4;
}

// Copies the cached still scene when it was drawn for this variant; when it wasn't, or the copy
// fails, draws it again and captures it. The moving parts then go on from back to front: the
// boards hide the lowest supporters, and the logo comes after the snow so that no flake crosses
// it.
void drawTitleScene(int v, float t) {
    // What never moves covers the whole canvas: the sky down to the stand, the
    // stand down to the pitch, the pitch down to the bottom.
    if (!(s_still.variant == v && UpdateTargetFromImage(s_still.pixels))) {
        drawSkyStill(v);
        drawStandStill(v);
        drawPitch(v);
        UnloadImage(s_still.pixels);
        // Captured before anything that moves is drawn; otherwise a cloud or a supporter would be
        // frozen into the copy.
        s_still.pixels = LoadImageFromTarget();
        s_still.variant = v;
    }
    // Drawn over a stand already in place, so it has to stay above y 92: the stars stop at 85 and
    // the lowest cloud at 75.
    drawSkyMoving(v, t);
    drawCrowd(v, t);
    drawFloodlights(v, t);
    if (v == 3) drawSnow(t);
    drawBoards(t);
    drawLogo(v);
    drawRunners(t);
}

namespace {

constexpr float EDIT_NOTICE_SECONDS = 8.0f;   // long enough to read the files named

// Once a run, on the first main menu after the start: the lines of the edit
// files the start skipped or changed, detailed on stderr, are counted on screen.
void showEditLinesOnce() {
    static bool done = false;
    // While the world is being built the call returns without setting done, so the next frames try
    // again and the tally is taken only when building is over.
    if (done || worldBuilding()) return;
    done = true;
    const EditLinesTally tally = takeEditLinesTally();
    if (tally.lines <= 0) return;
    g_toast = editLinesNotice(tally);
    g_toastT = EDIT_NOTICE_SECONDS;
}

}  // namespace

std::string editLinesNotice(const EditLinesTally& tally) {
    // Two names fit the toast's line; more are counted.
    std::string files;
    for (const std::string& file : tally.files) files += (files.empty() ? "" : ", ") + file;
    // With three files the joined names are dropped for their count, as in "3 fichiers"; one or
    // two are shown separated by a comma.
    if (tally.files.size() > 2) files = i18n::text(fmt("%d fichiers", (int)tally.files.size()));
    return fmt(tally.lines == 1 ? "Fichiers d'édition : %d ligne ignorée ou corrigée (%s) – détail dans la sortie "
                                  "d'erreur"
                                : "Fichiers d'édition : %d lignes ignorées ou corrigées (%s) – détail dans la "
                                  "sortie d'erreur",
               tally.lines, files.c_str());
}

void screenMain(float dt) {
    showEditLinesOnce();
    g_titleT += dt;
    // A negative variant asks for a new one, which then stays until something sets it back.
    // VRLX_TITLE wins over the draw, and text that isn't a number still forces variant 0.
    // GetRandomValue includes both ends, so all four scenes can come up.
    if (g_titleVar < 0) {
        const char* forced = std::getenv("VRLX_TITLE");
        g_titleVar = forced ? titleVariantFromText(forced) : GetRandomValue(0, 3);
    }
    // g_mainSub is visible to other files and indexes MENUS, SUB_TITLES and OPENER_ROW, so a stray
    // value falls back to the root instead of reading past them.
    if (g_mainSub < 0 || g_mainSub > 4) g_mainSub = 0;
    drawTitleScene(g_titleVar, g_titleT);

    const MenuTable& menu = MENUS[g_mainSub];
    DrawRectangle(28, 118, 312, 216, Color{6, 12, 28, 190});
    DrawRectangleLines(28, 118, 312, 216, Color{240, 200, 60, 180});
    DrawRectangle(29, 119, 310, 14, Color{6, 12, 28, 255});
    drawTextPx(SUB_TITLES[g_mainSub], 34, 122, 10, C_HI);
    const int chosen = listRun(
        g_mainLW, menu.count, 34, 136, 300, menu.count, 16,
        [&menu](int i, int x, int y, bool selected) {
            const MenuRow& row = menu.rows[i];
            DrawRectangle(x + 4, y + 4, 6, 7, selected ? Color{40, 30, 10, 255} : GROUP_COLOURS[row.group]);
            drawTextPx(row.label, x + 16, y + 3, 10, selected ? BLACK : C_TXT);
        },
        true);

    // Only what is displayed is limited here; the selection itself is left alone. With 3 rows, a
    // selection of 5 shows row 2 and -1 shows row 0.
    const int shown = g_mainLW.sel < 0 ? 0 : g_mainLW.sel >= menu.count ? menu.count - 1 : g_mainLW.sel;
    drawDescription(menu.rows[shown]);
    drawBouncingBall(488, 324, 316, 22, g_titleT);
    drawFooter(g_mainSub ? "Flèches / souris / manette   OK : valider   Retour : menu principal   F9 : musique"
                         : "Flèches / souris / manette   OK : valider   F9 : musique");
    const std::string version = std::string(programVersion()) + fmt(" build %d", programBuild());
    drawTextPx(version, 632 - textWidth(version, 10), 346, 10, Color{200, 210, 240, 200});

    // Back is looked at before the chosen row, so if both come in one frame the choice is dropped.
    // At the root it does nothing here.
    if (g_mainSub && IN.back) {
        returnToRoot();
        return;
    }
    if (chosen < 0) return;
    // The reference still points to the table drawn above, so row number and table match. An
    // action of -3 opens submenu 3, 0 goes back, and a positive one reaches runAction.
    const int action = menu.rows[chosen].action;
    if (action < 0)
        openSubmenu(-action);
    else if (action == 0)
        returnToRoot();
    else
        runAction(action);
}
