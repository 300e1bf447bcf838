// The shell's frame with injected input: gamepad focus, hot keys, interface
// sounds, crash-log breadcrumbs, the overlays, the sprite sheet and the
// built-in language test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/language_smoke.h"
#include "app/placeholder_screens.h"
#include "platform/crashlog.h"
#include "platform/localization.h"
#include "render/render.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"

namespace {

// A fixture screen with three buttons, recording what it saw.
struct Seen {
    MenuInput in;       // the menu input the screen received
    int pressed = -1;   // the button that reported activation
    int frames = 0;
};
Seen s_seen;

void threeButtons() {
    ++s_seen.frames;
    s_seen.in = IN;
    for (int i = 0; i < 3; ++i)
        if (button(250, 100 + 30 * i, 140, 20, "Bouton", false, true)) s_seen.pressed = i;
}

void noButtons() {
    ++s_seen.frames;
    s_seen.in = IN;
}

class ShellFrame : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        s_seen = Seen{};
    }
    // Puts a fixture screen into a row of the table (restored by the fixture).
    void install(int screen, void (*fn)()) { g_screens[screen] = ScreenEntry{"fixture", fn, nullptr, true, true}; }
    // The screen breadcrumbs left since the last "test marker", their time stamps cut off.
    static std::vector<std::string> screenMarksSinceMarker() {
        std::vector<std::string> out;
        for (const std::string& e : crashLogEntries()) {
            if (e.find("test marker") != std::string::npos) out.clear();
            size_t at = e.find("écran ");
            if (at != std::string::npos) out.push_back(e.substr(at));
        }
        return out;
    }
};

}  // namespace

TEST_F(ShellFrame, F2CyclesTheFocusAndF3ActivatesTheFocusedButton) {
    ASSERT_TRUE(audioProbeStart());
    install(12, threeButtons);
    g_screen = 12;
    frame();  // the buttons are counted in this frame; F2 works from the next
    std::vector<int> focus;
    for (int i = 0; i < 4; ++i) {
        tap(KEY_F2);
        focus.push_back(g_btnFocus);
    }
    EXPECT_EQ(focus, (std::vector<int>{0, 1, 2, 0}));
    tap(KEY_F2);  // focus on button 1
    audioProbeReset();
    tap(KEY_F3);
    EXPECT_EQ(s_seen.pressed, 1);
    EXPECT_TRUE(audioProbeEffect(21)) << "activation plays the validation sound";
    EXPECT_FALSE(s_seen.in.tab);
    EXPECT_FALSE(g_btnPress) << "the activation was taken by the button";
}

TEST_F(ShellFrame, F3ActsAsTabWithoutAFocus) {
    struct Case {
        void (*screen)();
        const char* what;
    } cases[] = {{threeButtons, "buttons, none focused"}, {noButtons, "no buttons"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetShell();
        s_seen = Seen{};
        install(12, c.screen);
        g_screen = 12;
        frame();
        tap(KEY_F3);
        EXPECT_TRUE(s_seen.in.tab);
        EXPECT_EQ(s_seen.pressed, -1);
    }
}

TEST_F(ShellFrame, AFirstBackOnlyDropsTheFocusExceptInTheMatch) {
    ASSERT_TRUE(audioProbeStart());
    install(12, threeButtons);
    g_screen = 12;
    frame();
    tap(KEY_F2);
    ASSERT_EQ(g_btnFocus, 0);
    audioProbeReset();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_btnFocus, -1);
    EXPECT_FALSE(s_seen.in.back);
    EXPECT_FALSE(audioProbeEffect(22)) << "dropping the focus is silent";
    tap(KEY_ESCAPE);
    EXPECT_TRUE(s_seen.in.back);
    EXPECT_TRUE(audioProbeEffect(22));

    // In the match back always reaches the screen.
    install(SCR_MATCH, threeButtons);
    g_screen = SCR_MATCH;
    frame();
    tap(KEY_F2);
    ASSERT_EQ(g_btnFocus, 0);
    tap(KEY_ESCAPE);
    EXPECT_TRUE(s_seen.in.back);
    EXPECT_EQ(g_btnFocus, 0);
}

TEST_F(ShellFrame, TheFocusIsDroppedWhenTheScreenChanges) {
    install(12, threeButtons);
    install(13, threeButtons);
    g_screen = 12;
    frame();
    tap(KEY_F2);
    tap(KEY_F2);
    ASSERT_EQ(g_btnFocus, 1);
    g_screen = 13;
    frame();
    EXPECT_EQ(g_btnFocus, -1);
}

TEST_F(ShellFrame, F9SavesAndToastsTheMusicEachTime) {
    ASSERT_TRUE(g_settings.music);
    tap(KEY_F9);
    EXPECT_FALSE(g_settings.music);
    EXPECT_FALSE(audioProbeMusicOn());
    EXPECT_NE(readFile("vorlix.ini").find("music=0\n"), std::string::npos);
    EXPECT_EQ(g_toast, "Musique coupée");
    EXPECT_NEAR(g_toastT, 2.5f - 1.0f / 60, 1e-4f) << "the toast shows from the frame of the key";
    frame();
    tap(KEY_F9);
    EXPECT_TRUE(g_settings.music);
    EXPECT_TRUE(audioProbeMusicOn());
    EXPECT_NE(readFile("vorlix.ini").find("music=1\n"), std::string::npos);
    EXPECT_EQ(g_toast, "Musique activée");
    EXPECT_NEAR(g_toastT, 2.5f - 1.0f / 60, 1e-4f) << "a new toast restarts the timer";
}

TEST_F(ShellFrame, F11AndAltEnterToggleFullScreenWithoutConfirmingAnything) {
    install(12, noButtons);
    g_screen = 12;
    frame();
    struct Case {
        std::initializer_list<int> held;
        int key;
        const char* what;
    } cases[] = {{{}, KEY_F11, "F11"}, {{KEY_LEFT_ALT}, KEY_ENTER, "left Alt+Enter"},
                 {{KEY_RIGHT_ALT}, KEY_ENTER, "right Alt+Enter"}};
    bool full = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chord(c.held, c.key);
        full = !full;
        EXPECT_EQ(g_settings.fullscreen, full);
        EXPECT_EQ(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE), full);
        EXPECT_NE(readFile("vorlix.ini").find(full ? "fullscreen=1\n" : "fullscreen=0\n"), std::string::npos);
        EXPECT_FALSE(s_seen.in.ok);
        EXPECT_FALSE(s_seen.in.enter);
    }
    // Nor does it answer an open dialog.
    bool answered = false;
    askConfirm("Question ?", [&] { answered = true; }, "Oui", "Non", [&] { answered = true; });
    g_confirmT = 0;
    chord({KEY_LEFT_ALT}, KEY_ENTER);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(g_confirm.active);
    EXPECT_EQ(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE), !full);
}

TEST_F(ShellFrame, InterfaceSoundsForBackAndAdjustmentExceptOnTheMatchAndTheSplash) {
    ASSERT_TRUE(audioProbeStart());
    struct Case {
        int screen, key;
        bool back, adjust;
    } cases[] = {
        {12, KEY_ESCAPE, 1, 0}, {12, KEY_BACKSPACE, 1, 0}, {12, KEY_LEFT, 0, 1},  {12, KEY_RIGHT, 0, 1},
        {12, KEY_UP, 0, 0},     {63, KEY_ESCAPE, 0, 0},    {63, KEY_LEFT, 0, 0},  {3, KEY_ESCAPE, 0, 0},
        {3, KEY_RIGHT, 0, 0},   {0, KEY_ESCAPE, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen) + " key " + std::to_string(c.key));
        resetShell();
        install(c.screen, noButtons);
        g_screen = c.screen;
        frame();
        audioProbeReset();
        tap(c.key);
        EXPECT_EQ(audioProbeEffect(22), c.back);
        EXPECT_EQ(audioProbeEffect(23), c.adjust);
    }
}

TEST_F(ShellFrame, NoInterfaceSoundWhileTheDialogIsOpen) {
    ASSERT_TRUE(audioProbeStart());
    install(12, noButtons);
    g_screen = 12;
    frame();
    askConfirm("Question ?", {}, "Oui", "Non", {});
    tap(KEY_LEFT);
    tap(KEY_ESCAPE);
    EXPECT_FALSE(audioProbeEffect(22));
    EXPECT_FALSE(audioProbeEffect(23));
    EXPECT_FALSE(s_seen.in.left) << "the screen under the dialog gets no input";
}

// The screen a screen function moves to is logged once, at the start of the next frame.
void goTo13() { g_screen = 13; }

TEST_F(ShellFrame, OneBreadcrumbPerScreenChangeInTheNextFrame) {
    install(12, goTo13);
    install(13, noButtons);
    g_screen = 12;
    crashMark("test marker");
    frame();
    EXPECT_EQ(screenMarksSinceMarker(), (std::vector<std::string>{"écran 12"}))
        << "the change made by the screen waits for the next frame";
    frame();
    frame();
    frame();
    EXPECT_EQ(screenMarksSinceMarker(), (std::vector<std::string>{"écran 12", "écran 13"}));
}

TEST_F(ShellFrame, AScreenNumberOutsideTheTableDrawsOnlyTheOverlays) {
    ClearBackground(Color{1, 2, 3, 255});
    g_screen = 120;
    g_toast = "Bonjour";
    g_toastT = 1;
    appFrame(1.0f / 60);
    EXPECT_COLOR(at(5, 5), (Color{1, 2, 3, 255}));
    EXPECT_COLOR(at(320, 200), (Color{1, 2, 3, 255}));
    EXPECT_FALSE(sameColor(at(320, 321), (Color{1, 2, 3, 255}))) << "the toast is drawn";
    askConfirm("Question ?", {}, "Oui", "Non", {});
    appFrame(1.0f / 60);
    EXPECT_FALSE(sameColor(at(5, 5), (Color{1, 2, 3, 255}))) << "the dialog's veil is drawn";
    EXPECT_EQ(g_screen, 120);
}

TEST_F(ShellFrame, TheSpriteSheetCoversEveryScreenWhichStillRuns) {
    WorldFixture world;
    g_world.build();
    install(12, threeButtons);
    g_screen = 12;
    setenv("VRLX_SPRITES", "1", 1);
    frame();
    tap(KEY_F2);
    unsetenv("VRLX_SPRITES");
    EXPECT_EQ(s_seen.frames, 2) << "the screen runs underneath";
    EXPECT_EQ(g_btnFocus, 0) << "and its buttons still count";
    EXPECT_COLOR(at(5, 5), (Color{40, 110, 40, 255}));
    EXPECT_COLOR(at(320, 110), (Color{40, 110, 40, 255})) << "no button shows through";
    // Figures stand on their feet at the grid's points and on the kit rows.
    const Color grass{40, 110, 40, 255};
    for (auto [x, y] : {std::pair{60, 90}, {270, 300}, {400, 200}, {550, 300}, {550, 350}})
        EXPECT_LT(count(x - 8, y - 30, x + 8, y, grass), 16 * 30) << x << "," << y;
    save("sprites_sheet");
}

TEST_F(ShellFrame, AFailedLanguageTestStepEndsWithStatus9AndItsLine) {
    // The language screen chooses English with the mouse; with a stand-in in
    // place of the options, which cannot open the language screen, that step fails.
    int status = runInChild([this] {
        g_screens[SCR_OPTIONS].run = placeholderRun<SCR_OPTIONS>;
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        g_languageSmoke = true;
        for (int i = 0; i < 60; ++i) {
            EndDrawing();
            BeginDrawing();
            appFrame(1.0f / 60);
        }
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(readFile(LANGUAGE_TEST_FILE), "FAIL open language from options\n");
    EXPECT_EQ(readFile(scratch.file("language.ini")).substr(0, 2), "en") << "the startup choice was saved";
}

TEST_F(ShellFrame, TheLanguageTestDrivesTheInputByItsScript) {
    install(12, noButtons);
    install(SCR_LANGUAGE, noButtons);
    install(SCR_SPLASH, noButtons);
    g_languageSmoke = true;
    headlessKeyDown(KEY_ENTER);  // real input is ignored
    frame();
    EXPECT_EQ(g_screen, SCR_LANGUAGE) << "frame 1 opens the language screen";
    EXPECT_EQ(g_languageBack, SCR_SPLASH);
    EXPECT_FALSE(s_seen.in.ok);
    for (int f = 2; f <= 10; ++f) frame();
    EXPECT_TRUE(s_seen.in.click);
    EXPECT_EQ(s_seen.in.mouseX, 320);
    EXPECT_EQ(s_seen.in.mouseY, 157);
    headlessKeyUp(KEY_ENTER);
    g_languageSmoke = false;
}

// Text entry ends in the frame a screen leaves while it is on, whatever the
// screen did; typing that an opener turns on with the screen it opens stays.
TEST_F(ShellFrame, TextEntryEndsWhenTheScreenChanges) {
    static int s_next = -1;     // the screen the fixture screen goes to, -1 none
    static bool s_typing = false;  // whether it turns text entry on while it goes
    install(12, [] {
        if (s_next < 0) return;
        g_screen = s_next;
        if (s_typing) g_textMode = true;
        s_next = -1;
    });
    install(15, noButtons);
    g_screen = 12;
    frame();
    // A screen that types and leaves: the next screen gets the keyboard back.
    g_textMode = true;
    frame();
    EXPECT_TRUE(g_textMode) << "the screen still types";
    s_next = 15;
    frame();
    EXPECT_EQ(g_screen, 15);
    EXPECT_FALSE(g_textMode);
    tap(KEY_SPACE);
    EXPECT_TRUE(s_seen.in.ok) << "Space confirms again";
    // An opener that starts typing on the screen it opens keeps it on there.
    g_screen = 12;
    frame();
    s_next = 15;
    s_typing = true;
    frame();
    EXPECT_TRUE(g_textMode);
    frame();
    EXPECT_TRUE(g_textMode) << "the opened screen types until it stops or is left";
    s_typing = false;
}
