// Test scenes of the shell's own screens. Most only select a screen and reset
// its state.
#include "app/language_smoke.h"
#include "app/openers.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "app/test_scenes.h"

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
