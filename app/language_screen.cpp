// Screen 93, the language choice. Its texts are in French and English at once
// and registered as never translated at start-up, so any player can read them
// whatever the current language.
#include <vector>

#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "platform/localization.h"
#include "render/text.h"

namespace {

constexpr int PAGE_ROWS = 5;

constexpr char TITLE[] = "LANGUE / LANGUAGE";
constexpr char PROMPT[] = "Choisissez votre langue / Choose your language";
constexpr char KEYS[] = "Flèches / Arrows - Entrée / Enter - Souris / Mouse - Manette / Gamepad";
// The way back named by its keys, each half in its own language.
constexpr char FOOTER_BACK[] = "Échap : retour / Esc: back";
constexpr char FOOTER_BACK_PAD[] = "B : retour / B: back";
constexpr char FOOTER_START[] = "Français / English";
constexpr char NOT_SAVED[] = "Langue active, préférence non enregistrée / Language active, preference not saved";
constexpr char UNAVAILABLE[] = "Langue indisponible / Language unavailable";

// Makes the language current and saves it as the preference; a failure is
// told in both languages.
void chooseLanguage(const std::string& code) {
    if (i18n::select(code, true)) return;
    g_toast = i18n::language() == code ? NOT_SAVED : UNAVAILABLE;
    g_toastT = TOAST_SECONDS;
}

}  // namespace

void protectLanguageScreenTexts() {
    for (const char* text : {TITLE, PROMPT, KEYS, FOOTER_BACK, FOOTER_BACK_PAD, FOOTER_START, NOT_SAVED, UNAVAILABLE})
        i18n::protect(text);
    for (const i18n::Language& l : i18n::languages()) i18n::protect(l.name);  // each language's own name
}

void screenLanguage() {
    drawBackground(TITLE);
    drawTextCentered("ZORVANE", 320, 58, 20, C_HI, true);
    drawTextCentered(PROMPT, 320, 91, 10, C_TXT, true);

    const std::vector<i18n::Language>& langs = i18n::languages();
    int n = (int)langs.size();
    if (n == 0) return;  // French is always listed; nothing to choose from otherwise
    if (g_languageChoice < 0 || g_languageChoice >= n) g_languageChoice = 0;
    if (IN.up || IN.left) g_languageChoice = (g_languageChoice + n - 1) % n;
    if (IN.down || IN.right) g_languageChoice = (g_languageChoice + 1) % n;
    bool chosen = IN.ok || IN.enter;

    // The page of five that holds the highlighted language.
    int first = PAGE_ROWS * (g_languageChoice / PAGE_ROWS);
    for (int i = first; i < first + PAGE_ROWS && i < n; ++i) {
        if (button(180, 122 + 25 * (i - first), 280, 21, langs[i].name, i == g_languageChoice, true)) {
            g_languageChoice = i;
            chosen = true;
        }
    }
    if (chosen) {
        chooseLanguage(langs[g_languageChoice].code);
        g_screen = g_languageBack;
        return;
    }

    drawTextCentered(KEYS, 320, 313, 10, C_DIM, true);
    // From the options there is a way back, which keeps the language; at start there is none.
    bool fromOptions = g_languageBack == SCR_OPTIONS;
    drawFooter(!fromOptions ? FOOTER_START : inputPadLastUsed() ? FOOTER_BACK_PAD : FOOTER_BACK);
    if (fromOptions && IN.back) g_screen = SCR_OPTIONS;
}
