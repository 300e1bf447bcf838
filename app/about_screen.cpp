// Screen 45, about the game: its name, tagline and version, two pages of
// credits and a small player juggling a ball.
//
// The version text and the build number come from the build: the project's
// version and the number of commits in the history when it was configured.
#include <cmath>
#include <iterator>

#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "render/render.h"
#include "render/text.h"
#include "world/team.h"
#include "world/text.h"

#ifndef ZV_VERSION
// Stands in when the build passes no version, so the file still compiles; programVersion() then
// returns "0.0.0".
#define ZV_VERSION "0.0.0"
#endif
#ifndef ZV_BUILD
// Must stay a plain integer: programBuild() returns it as an int and the screen prints it with %d.
#define ZV_BUILD 0
#endif

// 0 shows PAGE_GAME and 1 shows PAGE_CREDITS. The keys flip it with 1 - g_aboutPage, so it has to
// stay 0 or 1. screenAbout() does not reset it on leaving.
int g_aboutPage = 0;
// Seconds spent on this screen, the one clock behind both the sprite and the ball; it advances
// only while the screen is drawn.
float g_aboutT = 0;

namespace {

const char* const PAGE_GAME[] = {
    "Zorvane est un jeu libre du projet Zorvane,",
    "conçu, programmé et mis en musique par ses contributeurs.",
    "",
    "Jeu non licencié : fan jeu, sans lien avec les ligues, fédérations et clubs cités.",
    "Musiques et sons synthétisés par le jeu ; hymnes nationaux d'après des partitions libres.",
    "Merci à celles et ceux qui font vivre le football, des terrains de village aux grands stades.",
    "Joueurs inventés ; villes françaises et populations d'après les données administratives officielles.",
    "",
    "Bon match !",
};
// A missing comma would silently join two lines into one; the count catches that. Empty strings
// are blank rows, and at 14 pixels a row the ninth line is drawn at y 224.
static_assert(std::size(PAGE_GAME) == 9);

const char* const PAGE_CREDITS[] = {
    "Conception et développement : le projet Zorvane, avec une assistance à la programmation.",
    "Fenêtre, son et manettes : SDL2 (licence zlib) ; images et polices : stb (domaine public / MIT),",
    "libpng (licence libpng), libjpeg-turbo (IJG / BSD), FreeType (licence FreeType).",
    "Musiques des joueurs : mpg123 (LGPL 2.1), libFLAC (BSD), libvorbis (BSD).",
    "Sauvegardes : LZ4 (BSD) et zlib (licence zlib). Police : DejaVu Sans (licence DejaVu).",
    "Construction et tests : GCC (GPL 3), CMake (BSD), GoogleTest (BSD) et Google Benchmark (Apache 2.0).",
    "Musiques, bruitages, sprites, portraits et interface : créations du projet, générées par le code.",
    "Hymnes : partitions du domaine public, transcrites et arrangées par le projet.",
    "Les compositions officielles des hymnes appartiennent au domaine public de leurs pays.",
    "Palmarès historiques : listes publiques des compétitions, rassemblées par le projet.",
    "Villes et populations : données administratives officielles de la France.",
    "",
    "Les licences complètes sont fournies à côté du programme,",
    "dans le dossier « licences » et dans locales/font-licence.txt.",
};
// Fourteen rows at 12 pixels put the last one at 112 + 12 * 13 = 268. A fifteenth would be at 280,
// where the ball reaches the top of its bounce.
static_assert(std::size(PAGE_CREDITS) == 14);

}  // namespace

const char* programVersion() { return ZV_VERSION; }
int programBuild() { return ZV_BUILD; }

void screenAbout() {
    drawBackground("À propos");
    if (button(110, 34, 200, 14, "Le jeu", g_aboutPage == 0, true)) g_aboutPage = 0;
    if (button(320, 34, 210, 14, "Technologies et crédits", g_aboutPage == 1, true)) g_aboutPage = 1;
    // With two pages, left and right do the same as Tab. The two buttons are already drawn by now,
    // so their highlight follows on the next frame while the text below changes at once.
    if (IN.tab || IN.left || IN.right) g_aboutPage = 1 - g_aboutPage;

    drawTextCentered("ZORVANE", 320, 56, 20, Color{255, 225, 90, 255}, true);
    drawTextCentered("Jouez. Gérez. Vivez le football", 320, 78, 10, Color{235, 240, 255, 255}, true);
    drawTextCentered(std::string("Version ") + programVersion() + fmt("  -  build %d", programBuild()), 320, 92, 10,
                     Color{150, 170, 210, 255}, true);
    if (g_aboutPage == 0) {
        for (int i = 0; i < (int)std::size(PAGE_GAME); ++i)
            drawTextCentered(PAGE_GAME[i], 320, 112 + 14 * i, 10, Color{235, 240, 255, 255}, true);
    } else {
        for (int i = 0; i < (int)std::size(PAGE_CREDITS); ++i)
            drawTextCentered(PAGE_CREDITS[i], 320, 112 + 12 * i, 10, Color{235, 240, 255, 255}, true);
    }

    g_aboutT += GetFrameTime();
    const Kit kit{0x1B2A63, 0x000000, 0xFFFFFF, 0xE2001A, 0};
    drawPlayerSprite(320, 310, kit, 1, 0, 0, (int)(g_aboutT * 6), 0, false, 0, 3);
    // The absolute sine makes the ball bounce instead of swinging below its rest height: y runs
    // between 300 and 282, one bounce lasting pi / 5, about 0.63 s. At 0.1 s, sin(0.5) * 18 is
    // 8.6, cut to 8, so y is 292.
    DrawCircle(324, 300 - (int)(std::fabs(std::sin(5 * g_aboutT)) * 18), 3, WHITE);

    drawFooter("Tab / Gauche / Droite : page   Retour : menu");
    if (IN.back || IN.ok) g_screen = SCR_MAIN;
}
