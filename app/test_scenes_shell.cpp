// Test scenes of the shell's own screens, the main menu's and the editors'.
// Most only select a screen and reset its state.
#include <algorithm>
#include <string>

#include "app/editors/anthems_editor.h"
#include "app/editors/club_editor.h"
#include "app/editors/comp_editor.h"
#include "app/editors/database.h"
#include "app/editors/edit_menu.h"
#include "app/language_smoke.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/custom_comp.h"
#include "app/openers.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "app/start_screens.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "editor/pyramid_edit.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// Every scene here ignores its name argument, and variations come from the test parameters
// instead. A scene works by writing shared globals: it selects a screen through g_screen or an
// opener and leaves the drawing to code that runs later, except for the about scene that runs one
// frame itself. Where an opener is called, the scene's own assignments follow it, so they have the
// last word over whatever the opener set.
constexpr int PICK_FRIENDLY = 2;
constexpr int CUSTOM_TEAMS = 12;

}  // namespace

void sceneMain(const std::string&) { g_screen = SCR_MAIN; }

void sceneLanguage(const std::string&) { openLanguage(SCR_SPLASH); }

void sceneLanguageFlow(const std::string&) {
    g_languageSmoke = true;
    openLanguage(SCR_SPLASH);
}

void sceneDrelvo(const std::string&) {
    g_splashPhase = SPLASH_LOGO;
    g_splashT = 0;
    g_screen = SCR_SPLASH;
}

void sceneOptions(const std::string&) {
    g_optBack = false;
    g_screen = SCR_OPTIONS;
}

void sceneControls(const std::string&) {
    g_screen = SCR_CONTROLS;
    // Out-of-range rows land on the nearest end: -3 selects row 0, and CTL_ROWS selects CTL_ROWS -
    // 1. Without the parameter the selection is left untouched.
    if (paramSet(P_CTL_ROW)) g_ctlLW.sel = std::clamp(paramInt(P_CTL_ROW, 0), 0, CTL_ROWS - 1);
}

void sceneHelp(const std::string&) { g_screen = SCR_HELP; }

void sceneAbout(const std::string&) { g_screen = SCR_ABOUT; }

// One frame of the about screen with the tab key, before the loop's first frame.
void sceneAboutTech(const std::string&) {
    g_screen = SCR_ABOUT;
    // A fresh input makes tab the only key this frame sees. The second reset stops the same press
    // from being read again by a later frame.
    IN = MenuInput{};
    IN.tab = true;
    screenAbout();
    IN = MenuInput{};
}

void sceneSoundTest(const std::string&) { g_screen = SCR_SOUND_TEST; }

void scenePick(const std::string&) { openPick(PICK_FRIENDLY); }

void sceneCustomComp(const std::string&) {
    g_cdefPreset = paramInt(P_PRESET, 1);
    customApplyPreset(g_cdefPreset);
    g_screen = SCR_CUSTOM;
}

void sceneCustom(const std::string&) {
    // Takes team indices 0 to 11, or fewer when the world holds fewer teams.
    for (int t = 0; t < CUSTOM_TEAMS && t < (int)g_world.teams.size(); ++t) g_customSel.push_back(t);
    g_screen = SCR_CUSTOM;
}

void sceneManagers(const std::string&) { g_screen = SCR_MANAGERS; }

void sceneSponsors(const std::string&) { g_screen = SCR_SPONSORS; }

void sceneLeagueMode(const std::string&) { g_screen = SCR_LEAGUE_MODE; }

void sceneIntlOpt(const std::string&) { g_screen = SCR_INTL; }

void sceneEditMenu(const std::string&) {
    g_edMenuLW = ListW{};
    g_screen = SCR_EDIT_MENU;
}

void sceneClubEdit(const std::string&) {
    int club = findTeamByName("Stade Brestois");
    // The national side stands in when the world has no club of that name.
    if (club < 0) club = requireTeam("France");
    openClubEditor(club, false, SCR_MAIN);
    g_ed.kits[2].shirt = 0x111111;
    g_ed.kits[2].second = 0xFFD700;
    g_ed.kits[2].pattern = 10;
    g_ed.hasThirdKit = true;
    g_edRow = 5;
}

void sceneEditDb(const std::string&) {
    openEditDbFwd();
    g_dbFilter = "brest";
}

void sceneDeptPick(const std::string&) {
    openClubEditor(-1, false, SCR_MAIN);
    // Set after the opener so that the department picker is the screen left selected.
    g_screen = SCR_DEPT_PICK;
}

void sceneEditor(const std::string&) { openClubEditor(-1, false, SCR_MAIN); }

void sceneCompEdit(const std::string&) {
    openCompEditor();
    if (!paramSet(P_PYR)) return;
    std::string key = paramText(P_PYR, "");
    const std::vector<Pyramid>& pyramids = ceEditedPyramids();
    for (int i = 0; i < (int)pyramids.size(); ++i) {
        // The first editable pyramid with the key wins. When none matches, g_cePyr keeps its
        // value, while the mode and tier below are still set.
        if (pyramids[i].key != key || !pyrEditable(pyramids[i])) continue;
        g_cePyr = i;
        break;
    }
    g_ceMode = paramInt(P_CEMODE, 1);
    g_ceTier = 0;
}

void sceneAnthems(const std::string&) {
    openAnthems();
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // during the lookup.
    if (paramSet(P_SEL)) g_anSel = World::nationIndex(paramText(P_SEL, "").c_str());
}
