// The shell's state, its start-up and the small services around the settings.
#include <string>

#include "app/media/anthem_files.h"
#include "app/openers.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "audio/audio.h"
#include "platform/localization.h"
#include "platform/paths.h"
#include "platform/rumble.h"
#include "world/world.h"

int g_screen = SCR_LANGUAGE;
int g_languageBack = SCR_SPLASH;
int g_languageChoice = 0;
bool g_quit = false;
bool g_optBack = false;
bool g_languageSmoke = false;
int g_btnFocus = -1;
int g_btnCount = 0;
int g_btnCountPrev = 0;
bool g_btnPress = false;
bool g_noBackBtn = false;

void protectWorldNames(const World& world) {
    for (const Team& t : world.teams) {
        if (t.kind == 1) i18n::protect(t.name);
        i18n::protect(t.stadium);
        for (const Player& p : t.squad) i18n::protect(p.name);
    }
}

void appInit() {
    i18n::init(appDir() + "locales", dataDir() + "language.ini");
    protectLanguageScreenTexts();
    openLanguage(SCR_SPLASH);
    g_settings.load();
    applyVibration();
    g_world.build();
    protectWorldNames(g_world);
    audioSetEnabled(g_settings.sound);
    audioMusicEnabled(g_settings.music);
    audioSetTrackMode(g_settings.musicTrack);
    loadAnthemFiles();
}

void applyVibration() {
    float strength = 0;
    if (g_settings.vibration) {
        if (g_settings.vibrationForce < 2) strength = 0.45f;
        else if (g_settings.vibrationForce == 2) strength = 0.75f;
        else strength = 1.0f;
    }
    rumbleSetStrength(strength);
}

void toggleMusic() {
    g_settings.music = !g_settings.music;
    audioMusicEnabled(g_settings.music);
    g_settings.save();
    g_toast = g_settings.music ? "Musique activée" : "Musique coupée";
    g_toastT = TOAST_SECONDS;
}

bool appInMatch() { return g_screen == SCR_MATCH; }
