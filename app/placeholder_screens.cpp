// The fake screen tests put into rows of the dispatch table (see
// placeholder_screens.h). It draws its number and its function's name and
// goes back on back: to the screen its opener stored as the one to return to,
// else to the hub during a career, else to screen 0; as screen 0 it lists
// every screen and offers "Quitter".
#include "app/placeholder_screens.h"

#include <cstdio>
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/club_card.h"
#include "app/editors/club_editor.h"
#include "app/matchday/managers.h"
#include "app/openers.h"
#include "app/shell.h"
#include "career/career.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"

PlaceholderCall g_placeholderLast;

namespace {

constexpr Color BACKDROP{20, 34, 64, 255};

void drawTitle(const std::string& title) {
    ClearBackground(BACKDROP);
    DrawRectangle(0, 26, 640, 2, Color{240, 200, 60, 255});
    drawTextShadow(title, 10, 4, 20, C_HI);
}

// Screen 0: every screen by number, and the way out of the program.
void screenList() {
    static ListW list;
    static std::vector<int> screens;
    if (screens.empty())
        for (int s = 0; s < SCREEN_COUNT; ++s)
            if (g_screens[s].name[0]) screens.push_back(s);
    drawTitle("Zorvane");
    drawTextPx("Écrans", 40, 34, 10, C_DIM);
    auto drawRow = [](int i, int x, int y, bool selected) {
        i18n::protect(g_screens[screens[i]].name);  // function names are never translated
        char line[96];
        std::snprintf(line, sizeof line, "%2d   %s", screens[i], g_screens[screens[i]].name);
        drawTextPx(line, x + 8, y + 4, 10, selected ? Color{20, 20, 40, 255} : C_TXT);
    };
    int chosen = listRun(list, (int)screens.size(), 40, 48, 560, 14, 18, drawRow, true);
    if (chosen >= 0) g_screen = screens[chosen];
    if (button(250, 312, 140, 20, "Quitter", false, true)) g_quit = true;
}

// The screens whose opener stores where they return, with that screen.
struct StandInReturn {
    int screen;
    const int* back;
};
const StandInReturn STAND_IN_RETURNS[] = {
    {SCR_FICHE, &g_ficheBack}, {SCR_CLUB_EDIT, &g_editBack}, {SCR_MANAGERS, &g_mgReturn}};

// The screen its opener stored, else the hub during a career, else the main menu.
int standInBack(int screen) {
    for (const StandInReturn& r : STAND_IN_RETURNS)
        if (r.screen == screen && screenEntry(*r.back) && *r.back != screen) return *r.back;
    return g_careerActive ? SCR_HUB : SCR_MAIN;
}

void screenStandIn(int screen) {
    char title[32];
    std::snprintf(title, sizeof title, "Écran %d", screen);
    drawTitle(title);
    drawTextPx(g_screens[screen].name, 10, 34, 10, C_DIM);
    drawTextCentered("Cet écran n'est pas encore disponible.", 320, 160, 10, C_TXT, false);
    if (!button(250, 200, 140, 20, "Retour", false, true) && !IN.back) return;
    const int back = standInBack(screen);
    if (back == SCR_HUB) openHub();
    else g_screen = back;
}

}  // namespace

void placeholderScreen(int screen, float dt) {
    g_placeholderLast = PlaceholderCall{screen, dt};
    if (screen == SCR_MAIN) screenList();
    else screenStandIn(screen);
}
