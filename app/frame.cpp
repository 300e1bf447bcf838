// appFrame: the shell's frame, in a fixed order of steps. main calls it once
// per frame while drawing into the canvas.
//
// Goals: every screen gets the same frame around it. Input is polled once;
// the gamepad focus, the hot keys and the interface sounds act on it before
// the screen runs; the confirm dialog takes the input the screen underneath
// must not get; the dialog, the sprite sheet and the toast draw last, over
// whatever the screen drew. Text entry never outlives the screen that
// turned it on.
#include <cstdlib>

#include "app/career_screens/sporting_hub.h"
#include "app/language_smoke.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/sprite_sheet.h"
#include "audio/audio.h"
#include "career/career.h"
#include "platform/crashlog.h"
#include "platform/raylib/raylib.h"
#include "platform/rumble.h"

namespace {

constexpr int SFX_MENU_BACK = 22;
constexpr int SFX_MENU_ADJUST = 23;

// What the frame remembers between frames.
struct FrameMemory {
    int lastScreen = -1;  // screen of the previous frame, for dropping the focus
    int markScreen = -1;  // screen last written to the crash log
    int smokeFrame = 0;   // frames of the built-in language test so far
    int typingScreen = -1;  // screen text entry was on at the end of the previous frame, -1 none
};
FrameMemory s_mem;

// The club screens the sporting-director career replaces by pages of its own
// hub, with the page each leads to.
struct SportingRedirect {
    int screen;
    int page;
};
constexpr SportingRedirect SPORTING_REDIRECTS[] = {
    {SCR_STADIUM, 2}, {SCR_STAFF, 12}, {SCR_CLUB_MENU, 0}, {SCR_TRAINING, 5}, {SCR_TACTICS, 5},
};

// Cycles the focus with F2, activates it with F3 (or makes F3 a Tab), lets a
// first back only drop the focus, and keeps the input from the screen while
// the dialog is open. Returns the input as polled, for the dialog.
MenuInput gamepadFocus() {
    int n = g_btnCountPrev;
    if (n > 0) {
        if (IN.f2) g_btnFocus = (g_btnFocus + 1) % n;
        g_btnPress = false;
        if (IN.f3 && !g_confirm.active) {
            if (g_btnFocus < 0) IN.tab = true;
            else g_btnPress = true;
        }
        if (g_screen != SCR_MATCH && IN.back && g_btnFocus >= 0) {
            g_btnFocus = -1;
            IN.back = false;
        }
    } else {
        g_btnFocus = -1;
        g_btnPress = false;
        if (IN.f3 && !g_confirm.active) IN.tab = true;
    }
    g_btnCount = 0;
    forgetFrameButtons();
    MenuInput saved = IN;
    if (g_confirm.active) {
        MenuInput still{};
        still.mouseX = IN.mouseX;
        still.mouseY = IN.mouseY;
        IN = still;
    }
    return saved;
}

// F11 or Alt+Enter: borderless full screen, saved at once; F9: menu music.
// The Enter of Alt+Enter is taken from the dialog's input too, so that it
// answers no open question.
void hotKeys(MenuInput& saved) {
    bool alt = IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT);
    if (IsKeyPressed(KEY_F11) || (alt && IsKeyPressed(KEY_ENTER))) {
        g_settings.fullscreen = !g_settings.fullscreen;
        ToggleBorderlessWindowed();
        g_settings.save();
        IN.ok = IN.enter = false;  // Alt+Enter confirms nothing
        saved.ok = saved.enter = false;
    }
    if (IsKeyPressed(KEY_F9)) toggleMusic();
}

// Back and left/right sounds, except in the match and on the splash.
void interfaceSounds() {
    if (g_screen == SCR_MATCH || g_screen == SCR_SPLASH) return;
    if (IN.back) audioPlay(SFX_MENU_BACK);
    else if (IN.left || IN.right) audioPlay(SFX_MENU_ADJUST);
}

// Applause belongs to the match; menu music to every screen away from it.
void soundBeds() {
    if (g_screen == SCR_MATCH) {
        audioMusic(false);
        return;
    }
    audioApplause(0);
    audioMusic(screenWantsMusic(g_screen));
}

void dispatch(float dt) {
    if (g_career.sporting.active) {
        for (const SportingRedirect& r : SPORTING_REDIRECTS) {
            if (g_screen != r.screen) continue;
            g_sdPage = r.page;
            g_sdNav.sel = r.page;
            g_sdNav.top = 0;
            g_sdRows = ListW{};
            g_sdText = ListW{};
            g_screen = SCR_SPORTING;
            return;
        }
    }
    const ScreenEntry* e = screenEntry(g_screen);
    if (!e) return;
    if (e->runDt) e->runDt(dt);
    else if (e->run) e->run();
}

// Text entry belongs to the screen that turned it on: once the screen has
// changed, it ends, whichever screen left it on. An opener that turns it on
// for the screen it opens (the change and the typing in the same frame) keeps it.
void endTextEntryOnScreenChange() {
    if (g_textMode && s_mem.typingScreen >= 0 && g_screen != s_mem.typingScreen) g_textMode = false;
    s_mem.typingScreen = g_textMode ? g_screen : -1;
}

}  // namespace

void appFrameReset() { s_mem = FrameMemory{}; }

void appFrame(float dt) {
    audioUpdate();
    inputPoll(IN, CTL);
    if (g_languageSmoke) languageSmokeStep(++s_mem.smokeFrame);
    rumbleUpdate(dt);
    if (g_screen != s_mem.lastScreen) g_btnFocus = -1;
    s_mem.lastScreen = g_screen;
    MenuInput saved = gamepadFocus();
    hotKeys(saved);
    interfaceSounds();
    if (g_screen != s_mem.markScreen) {
        crashMark("écran %d", g_screen);
        s_mem.markScreen = g_screen;
    }
    g_noBackBtn = !screenHasBackButton(g_screen);
    soundBeds();
    if (g_screen != SCR_LANGUAGE && g_screen != SCR_SPLASH) useWorld();  // the first screens never read it
    dispatch(dt);
    if (g_confirm.active) confirmRun(saved, dt);
    endTextEntryOnScreenChange();
    g_btnCountPrev = g_btnCount;
    if (std::getenv("VRLX_SPRITES")) {
        useWorld();
        drawSpriteSheet();
    }
    toastRun(dt);
}
