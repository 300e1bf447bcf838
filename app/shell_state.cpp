// The shell's state, its start-up and the small services around the settings.
#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "app/media/anthem_files.h"
#include "app/matchday/match_screen.h"
#include "app/media/sponsors.h"
#include "app/openers.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "app/start_screens.h"
#include "audio/audio.h"
#include "editor/edit_files.h"
#include "platform/heap.h"
#include "platform/localization.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "platform/rumble.h"
#include "render/render.h"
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

namespace {
std::thread s_worldBuild;             // the world's build, joined by waitWorld
std::atomic<bool> s_worldBuilt{false};  // the build's thread is done
bool s_namesProtected = false;  // the world's names are protected in the catalogues loaded by appInit
}  // namespace

void startWorldBuild() {
    if (s_worldBuild.joinable()) return;
    s_worldBuilt = false;
    try {
        s_worldBuild = std::thread([] {
            allocateFromMainArena(true);  // the world lives in the main thread's arena
            g_world.build();
            customStaff();       // read at the start, so that its lines are counted with the others
            s_worldBuilt = true;
        });
    } catch (const std::system_error&) {
        g_world.build();  // no thread to be had: built now
        customStaff();
    }
}

// A task that waits for the build (a new game begun at once) draws the
// progress screen meanwhile.
void waitWorld() {
    if (!s_worldBuild.joinable()) return;
    while (progressRunning() && !s_worldBuilt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        progressPoint();
    }
    s_worldBuild.join();
}

bool worldBuilding() { return s_worldBuild.joinable(); }

// French needs no protection: its texts are never translated. A switch to
// another language protects them at the next frame that uses the world.
void useWorld() {
    waitWorld();
    if (s_namesProtected || i18n::language() == "fr") return;
    protectWorldNames(g_world);
    s_namesProtected = true;
}

void protectWorldNames(const World& world) {
    constexpr size_t POINT_TEAMS = 1024;  // teams between two points of a progress task
    for (size_t i = 0; i < world.teams.size(); ++i) {
        const Team& t = world.teams[i];
        if (t.kind == 1) i18n::protect(t.name);
        i18n::protect(t.stadium);
        for (const Player& p : t.squad) i18n::protect(p.name);
        if (i % POINT_TEAMS == POINT_TEAMS - 1) progressPoint();
    }
}

void appInit() {
    startWorldBuild();
    recoverSaveFolder();
    i18n::init(appDir() + "locales", dataDir() + "language.ini");
    s_namesProtected = false;  // the catalogues forgot them
    protectLanguageScreenTexts();
    openLanguage(SCR_SPLASH);
    g_sponsorImagePath = sponsorImagePath;
    g_confirmKeyName = confirmKeyName;
    g_settings.load();
    applyVibration();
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
