// The shell's tests: a headless 640x360 window standing for the canvas, the
// shell's state as at load, a scratch working directory for the files the
// shell writes (settings, captures), and helpers that inject input and run
// whole frames of the shell.
#pragma once

#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "app/settings.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "career/career.h"
#include "platform/input.h"
#include "platform/raylib/headless.h"
#include "tests/app/audio_probe.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/scratch_dir.h"

// A frame's menu input with one flag set.
inline MenuInput with(bool MenuInput::*flag) {
    MenuInput in;
    in.*flag = true;
    return in;
}

// Whether a pixel is of the gold the frames draw highlights in.
inline bool goldish(Color c) { return c.r > 200 && c.g > 170 && c.b < 150; }

// Copies a text into a fixed field of a form, cut to fit with its end.
template <size_t N>
void put(char (&field)[N], const std::string& text) {
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = 0;
}

class ShellTest : public HeadlessWindow {
protected:
    ScratchDir scratch;
    std::string oldCwd;
    Settings savedSettings;
    ScreenEntry savedScreens[SCREEN_COUNT];

    ShellTest() {
        width = 640;
        height = 360;
    }
    void SetUp() override {
        char buf[4096];
        oldCwd = getcwd(buf, sizeof buf) ? buf : ".";
        ASSERT_EQ(chdir(scratch.path.c_str()), 0);
        HeadlessWindow::SetUp();
        savedSettings = g_settings;
        g_settings = Settings();
        for (int i = 0; i < SCREEN_COUNT; ++i) savedScreens[i] = g_screens[i];
        resetShell();
    }
    void TearDown() override {
        waitWorld();  // a world still being built from appInit
        HeadlessWindow::TearDown();
        for (int i = 0; i < SCREEN_COUNT; ++i) g_screens[i] = savedScreens[i];
        g_settings = savedSettings;
        g_career.sporting.active = 0;
        resetShell();
        ASSERT_EQ(chdir(oldCwd.c_str()), 0);
    }
    static void resetShell() {
        g_screen = SCR_MAIN;
        g_quit = false;
        g_optBack = false;
        g_languageSmoke = false;
        g_btnFocus = -1;
        g_btnCount = g_btnCountPrev = 0;
        g_btnPress = false;
        g_noBackBtn = false;
        g_confirm = Confirm{};
        g_confirmT = 0;
        g_toast.clear();
        g_toastT = 0;
        g_textMode = false;
        g_viewScale = 1;
        g_viewX = g_viewY = 0;
        g_splashPhase = SPLASH_LOGO;  // the splash shows once per run; each test starts a new run
        g_splashT = 0;
        IN = MenuInput{};
        CTL = DeviceControls{};
        inputForgetLastDevice();
        forgetFrameButtons();
        appFrameReset();
        audioProbeReset();
    }

    // Ends the drawing frame (time moves by 1/60 s, queued input takes
    // effect) and starts the next one.
    void nextFrame() {
        EndDrawing();
        BeginDrawing();
    }
    // One whole frame of the shell.
    void frame(float dt = 1.0f / 60) {
        nextFrame();
        appFrame(dt);
    }
    // A key pressed for one frame of the shell, then released.
    void tap(int key, float dt = 1.0f / 60) {
        headlessKeyDown(key);
        frame(dt);
        headlessKeyUp(key);
    }
    // A key pressed while others are held.
    void chord(std::initializer_list<int> held, int key) {
        for (int k : held) headlessKeyDown(k);
        tap(key);
        for (int k : held) headlessKeyUp(k);
    }
};
