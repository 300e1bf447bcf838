/*
 * Plays a scripted user, one frame per call: most frames pass with empty input, a few set a key, a
 * click or a screen, and checks follow some frames later, once the shell has reacted. The steps
 * depend on each other, since each starts from the screen and language the previous ones left. The
 * first failed check ends the process, so the PASS line is written only when all of them held.
 */
#include "app/language_smoke.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/openers.h"
#include "app/shell.h"
#include "platform/localization.h"
#include "platform/paths.h"

namespace {

[[noreturn]] void fail(const char* step) {
    if (std::FILE* f = std::fopen(LANGUAGE_TEST_FILE, "a")) {
        std::fprintf(f, "FAIL %s\n", step);
        std::fclose(f);
    }
    // _Exit does not flush open streams, so pending output has to be flushed here.
    std::fflush(nullptr);
    std::_Exit(9);
}

void check(bool ok, const char* step) {
    if (!ok) fail(step);
}

}  // namespace

void languageSmokeStep(int f) {
    IN = MenuInput{};  // real input is ignored while the test runs
    // Eight frames of "down" move the options highlight to the language row that frame 50
    // confirms; a change in the order of the options shifts this count.
    if (f >= 37 && f <= 44) {
        IN.down = true;
        return;
    }
    switch (f) {
    case 1:
        (void)i18n::select("fr", true);
        openLanguage(SCR_SPLASH);
        break;
    case 10:  // a click on the second row of the language screen
        IN.mouseX = 320;
        // The second row covers y from 122 + 25 = 147 to 168, so 157 falls inside it.
        IN.mouseY = 157;
        IN.click = true;
        break;
    case 12: check(i18n::language() == "en" && g_screen == SCR_SPLASH, "startup selection"); break;
    case 20: g_screen = SCR_MAIN; break;
    case 35:
        g_optBack = false;
        g_screen = SCR_OPTIONS;
        break;
    case 50: IN.ok = true; break;
    case 52: check(g_screen == SCR_LANGUAGE, "open language from options"); break;
    case 60: IN.up = true; break;
    case 61: IN.ok = true; break;
    case 63: check(g_screen == SCR_OPTIONS && i18n::language() == "fr", "live switch back to French"); break;
    case 70: IN.ok = true; break;
    case 73: IN.down = true; break;
    case 74: IN.enter = true; break;  // a gamepad's Start
    case 78: check(g_screen == SCR_OPTIONS && i18n::language() == "en", "controller confirm and return"); break;
    case 82:
        // Initialises from the files again, so the check depends on the saved preference.
        i18n::init(appDir() + "locales", dataDir() + "language.ini");
        check(i18n::language() == "en", "saved preference reload");
        break;
    case 88: {
        const char* pass = "PASS startup mouse choice, options keyboard navigation, live FR/EN switch, controller "
                           "confirm, preference reload\n";
        if (!writeFileReplacing(LANGUAGE_TEST_FILE, pass))
            std::fprintf(stderr, "SHELL: could not write %s\n", LANGUAGE_TEST_FILE);
        break;
    }
    default: break;
    }
}
