// Screen openers.
//
// Placeholder: only the language opener exists, as the start-up and the
// built-in language test need it; the screen openers issue (#31) adds the
// others and the language screen's own state.
#include "app/openers.h"

#include "app/shell.h"

void openLanguage(int back) {
    g_languageBack = back;
    g_screen = SCR_LANGUAGE;
}
