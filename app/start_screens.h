// The two screens every start shows before the main menu: the language choice
// (screen 93), whose texts are bilingual and never translated, and the splash
// (screen 63): the studio's logo, then a warning page.
//
// Start-up opens the language screen on its way to the splash; the options
// open it on their way back to themselves. The splash plays once per run: once
// past its warning page, showing it again goes straight to the main menu.
#pragma once

// The splash's phases and their lengths in seconds.
constexpr int SPLASH_LOGO = 0;
constexpr int SPLASH_WARNING = 1;
constexpr float SPLASH_LOGO_SECONDS = 2.6f;
constexpr float SPLASH_WARNING_SECONDS = 6.0f;

extern int g_splashPhase;  // SPLASH_LOGO, then SPLASH_WARNING, then over
extern float g_splashT;    // seconds into the current phase

// Keeps the language screen's bilingual texts untranslated. Start-up calls it,
// and so does openLanguage, since reloading the catalogues forgets it.
void protectLanguageScreenTexts();
// Screen 93: the languages of the catalogues, five to a page; a choice makes
// the language current, saves it as the preference and goes on to
// g_languageBack.
void screenLanguage();
// Screen 63: the logo for 2.6 s, the warning page for 6 s, each fading in and
// out over half a second; confirm, back, a click or Enter skips a phase.
void screenSplash(float dt);
// The studio's logo at opacity `alpha`, `t` seconds into the logo phase: a
// gamepad on a dark plate, the name in pixel letters, "présente" under a rule,
// and a sparkle that flashes around 1.05 s.
void drawDrelvoLogo(unsigned char alpha, float t);
