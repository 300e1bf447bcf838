/*
 * Exercises the platform layer on a headless window: keyboard, mouse, gamepad and dropped-file
 * input, then time, screenshots, URL opening, random numbers and the trace log. Input tests inject
 * events with the headless calls, end the frame so that the poll takes them in, and then read the
 * state through the public queries. The clock moves by a fixed step per frame or by an explicit
 * step, so timing checks don't depend on real time. The log test passes its result through two
 * globals filled by a callback.
 */
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform_fixture.h"

namespace {

class Input : public HeadlessWindow {
protected:
    // Ends the frame (which polls input) and starts the next one.
    void nextFrame() {
        // EndDrawing comes first because a test body runs with a frame already open; the
        // BeginDrawing after it restores that state for the next call.
        EndDrawing();
        BeginDrawing();
    }
};

TEST_F(Input, OutOfRangeCodesAnswerFalseOrZero) {
    // MAX_KEYBOARD_KEYS is the first code past the end; INT_MIN and INT_MAX catch a range check
    // that does arithmetic on the code first.
    for (int key : {INT_MIN, -1, 0, MAX_KEYBOARD_KEYS, 100000, INT_MAX}) {
        EXPECT_FALSE(IsKeyPressed(key));
        EXPECT_FALSE(IsKeyPressedRepeat(key));
        EXPECT_FALSE(IsKeyDown(key));
        EXPECT_FALSE(IsKeyReleased(key));
    }
    // With pad 0 connected, a false answer below comes from the button or axis code and not from
    // an absent pad.
    headlessGamepadConnect(0, "Pad");
    nextFrame();
    // 18 is the first code after GAMEPAD_BUTTON_RIGHT_THUMB (17).
    for (int button : {INT_MIN, -1, 0, 18, MAX_GAMEPAD_BUTTONS, 1000}) {
        EXPECT_FALSE(IsGamepadButtonPressed(0, button));
        EXPECT_FALSE(IsGamepadButtonDown(0, button));
    }
    for (int pad : {-1, MAX_GAMEPADS, 1000}) {
        EXPECT_FALSE(IsGamepadAvailable(pad));
        EXPECT_FALSE(IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
        EXPECT_STREQ(GetGamepadName(pad), "");
    }
    // The axes are 0 to 5, so 6 is the first one out of range.
    for (int axis : {-1, 6, 1000}) EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f);
    for (int b : {-1, MAX_MOUSE_BUTTONS, 99}) {
        EXPECT_FALSE(IsMouseButtonPressed(b));
        EXPECT_FALSE(IsMouseButtonDown(b));
    }
    headlessKeyDown(-5);        // ignored, never stored
    headlessKeyDown(100000);
    headlessGamepadButton(0, 500, true);
    headlessGamepadAxis(0, 99, 1);
    nextFrame();
    // The ignored key codes must not reach the queue of pressed keys either.
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(Input, InjectedKeysFollowThePressDownReleaseCycle) {
    headlessKeyDown(KEY_ENTER);
    headlessKeyDown(KEY_F12);
    EXPECT_FALSE(IsKeyDown(KEY_ENTER));  // not before the next poll
    nextFrame();
    EXPECT_TRUE(IsKeyPressed(KEY_ENTER));
    // 257 and 301 are the numeric values of KEY_ENTER and KEY_F12; using them here pins the
    // constants.
    EXPECT_TRUE(IsKeyDown(257));
    EXPECT_TRUE(IsKeyPressed(301));
    // The queue gives keys in the order they went down, one per call, then 0 once it is empty.
    EXPECT_EQ(GetKeyPressed(), KEY_ENTER);
    EXPECT_EQ(GetKeyPressed(), KEY_F12);
    EXPECT_EQ(GetKeyPressed(), 0);

    nextFrame();
    EXPECT_FALSE(IsKeyPressed(KEY_ENTER));
    EXPECT_TRUE(IsKeyDown(KEY_ENTER));
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_ENTER));

    headlessKeyRepeat(KEY_ENTER);
    headlessKeyRepeat(KEY_UP);  // not held: no repeat
    nextFrame();
    EXPECT_TRUE(IsKeyPressedRepeat(KEY_ENTER));
    EXPECT_FALSE(IsKeyPressed(KEY_ENTER));
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_UP));
    // A repeat lasts one frame, even though the key is still held.
    nextFrame();
    EXPECT_FALSE(IsKeyPressedRepeat(KEY_ENTER));

    headlessKeyUp(KEY_ENTER);
    nextFrame();
    EXPECT_TRUE(IsKeyReleased(KEY_ENTER));
    EXPECT_FALSE(IsKeyDown(KEY_ENTER));
    EXPECT_TRUE(IsKeyUp(KEY_ENTER));

    // A tap shorter than a frame: down and up between two polls.
    headlessKeyDown(KEY_SPACE);
    // The poll finds the key already up, so the press has to be remembered from the event;
    // comparing held states between two polls would miss it.
    headlessKeyUp(KEY_SPACE);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    nextFrame();
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    nextFrame();
    EXPECT_FALSE(IsKeyPressed(KEY_SPACE));
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
}

TEST_F(Input, CharactersMouseAndWheelReachTheQueries) {
    headlessTypeChar('a');
    // Characters come back as code points: 0xE9 is one value, not the two bytes of its UTF-8 form.
    headlessTypeChar(0xE9);
    headlessMouseMove(100, 40);
    headlessMouseWheel(1.5f);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    nextFrame();
    EXPECT_EQ(GetCharPressed(), 'a');
    EXPECT_EQ(GetCharPressed(), 0xE9);
    EXPECT_EQ(GetCharPressed(), 0);
    EXPECT_EQ(GetMousePosition().x, 100.0f);
    EXPECT_EQ(GetMousePosition().y, 40.0f);
    EXPECT_EQ(GetMouseDelta().x, 100.0f);
    EXPECT_EQ(GetMouseWheelMove(), 1.5f);
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));

    headlessMouseMove(90, 45);
    nextFrame();
    // The delta is measured from the previous poll: 90 - 100 = -10 and 45 - 40 = 5. The wheel
    // starts again from zero each frame.
    EXPECT_EQ(GetMouseDelta().x, -10.0f);
    EXPECT_EQ(GetMouseDelta().y, 5.0f);
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(IsMouseButtonDown(MOUSE_BUTTON_LEFT));
    EXPECT_EQ(GetCharPressed(), 0);

    nextFrame();
    EXPECT_EQ(GetMouseDelta().x, 0.0f);
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    nextFrame();
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
}

TEST_F(Input, GamepadsButtonsAxesAndVibration) {
    EXPECT_FALSE(IsGamepadAvailable(0));
    // Null output pointers are accepted for a pad that is not connected.
    EXPECT_FALSE(headlessGamepadVibration(0, nullptr, nullptr, nullptr));
    SetGamepadVibration(0, 1, 1, 1);  // not connected: nothing
    headlessGamepadConnect(1, "Manette de test");
    nextFrame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    ASSERT_TRUE(IsGamepadAvailable(1));
    EXPECT_STREQ(GetGamepadName(1), "Manette de test");
    EXPECT_EQ(GetGamepadAxisCount(1), 6);

    headlessGamepadButton(1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    headlessGamepadButton(1, GAMEPAD_BUTTON_RIGHT_THUMB, true);
    headlessGamepadAxis(1, GAMEPAD_AXIS_LEFT_Y, -0.75f);
    headlessGamepadAxis(1, GAMEPAD_AXIS_RIGHT_TRIGGER, 3.0f);  // held to 1
    nextFrame();
    // The numbers pin the constants used above: button 7 is RIGHT_FACE_DOWN, 17 is RIGHT_THUMB,
    // axis 1 is LEFT_Y and 5 is RIGHT_TRIGGER. Button 6 was not pressed.
    EXPECT_TRUE(IsGamepadButtonPressed(1, 7));
    EXPECT_TRUE(IsGamepadButtonDown(1, 17));
    EXPECT_FALSE(IsGamepadButtonDown(1, 6));
    EXPECT_EQ(GetGamepadAxisMovement(1, 1), -0.75f);
    EXPECT_EQ(GetGamepadAxisMovement(1, 5), 1.0f);
    nextFrame();
    EXPECT_FALSE(IsGamepadButtonPressed(1, 7));
    EXPECT_TRUE(IsGamepadButtonDown(1, 7));

    // Motor strength is held to 1 and duration to 2 seconds, so 1.5 becomes 1.0 and 3.0 becomes
    // 2.0, while 0.4 passes unchanged.
    SetGamepadVibration(1, 0.4f, 1.5f, 3.0f);
    float l = 0, r = 0, s = 0;
    ASSERT_TRUE(headlessGamepadVibration(1, &l, &r, &s));
    EXPECT_FLOAT_EQ(l, 0.4f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(s, 2.0f);
    // A vibration ends after its duration; motors at zero run nothing.
    EXPECT_FLOAT_EQ(headlessGamepadVibrationLeft(1), 2.0f);
    // 2.0 - 1.5 leaves 0.5; the further 0.6 goes past the end, and the answer stops at 0 instead
    // of going to -0.1.
    headlessStepTime(1.5);
    EXPECT_NEAR(headlessGamepadVibrationLeft(1), 0.5f, 1e-5);
    headlessStepTime(0.6);
    EXPECT_EQ(headlessGamepadVibrationLeft(1), 0.0f);
    SetGamepadVibration(1, 0, 0, 1.0f);
    EXPECT_EQ(headlessGamepadVibrationLeft(1), 0.0f);
    EXPECT_EQ(headlessGamepadVibrationLeft(0), 0.0f);

    // Button 7 was never released, so its held state has to go with the pad.
    headlessGamepadDisconnect(1);
    nextFrame();
    EXPECT_FALSE(IsGamepadAvailable(1));
    EXPECT_FALSE(IsGamepadButtonDown(1, 7));
}

TEST_F(Input, ExitKeyAndCloseRequest) {
    EXPECT_FALSE(WindowShouldClose());
    headlessKeyDown(KEY_ESCAPE);
    nextFrame();
    EXPECT_TRUE(WindowShouldClose());
    // The answer changes without a new frame: an exit key press does not latch a close request.
    // The explicit request below holds even with no exit key set.
    SetExitKey(KEY_NULL);
    EXPECT_FALSE(WindowShouldClose());
    headlessRequestClose();
    EXPECT_TRUE(WindowShouldClose());
    SetExitKey(KEY_ESCAPE);
}

TEST_F(Input, DroppedFilesAreListedUntilUnloaded) {
    EXPECT_FALSE(IsFileDropped());
    const char* paths[] = {"/tmp/logo.png", "/tmp/hymne.ogg"};
    headlessDropFiles(paths, 2);
    nextFrame();
    ASSERT_TRUE(IsFileDropped());
    FilePathList list = LoadDroppedFiles();
    ASSERT_EQ(list.count, 2u);
    EXPECT_STREQ(list.paths[0], "/tmp/logo.png");
    EXPECT_STREQ(list.paths[1], "/tmp/hymne.ogg");
    // Unloading also clears the dropped state, with no frame in between.
    UnloadDroppedFiles(list);
    EXPECT_FALSE(IsFileDropped());
}

class Window : public HeadlessWindow {};

TEST_F(Window, TimeIsSteppedByTheCaller) {
    EXPECT_EQ(GetTime(), 0.0);
    EXPECT_EQ(GetScreenWidth(), width);
    EXPECT_EQ(GetScreenHeight(), height);
    headlessSetFrameStep(0.02);
    EndDrawing();
    BeginDrawing();
    EXPECT_NEAR(GetTime(), 0.02, 1e-12);
    EXPECT_FLOAT_EQ(GetFrameTime(), 0.02f);
    // This moves the clock at once, without a frame: 0.02 + 1.0 = 1.02.
    headlessStepTime(1.0);
    EXPECT_NEAR(GetTime(), 1.02, 1e-12);
    headlessSetFrameStep(1.0 / 60.0);
    SetTargetFPS(60);  // no pacing headless: a thousand frames take no real time to speak of
    for (int i = 0; i < 1000; ++i) {
        EndDrawing();
        BeginDrawing();
    }
    // 1000 frames of 1/60 add about 16.667 seconds. The tolerance is wider than above because
    // rounding builds up over a thousand additions.
    EXPECT_NEAR(GetTime(), 1.02 + 1000.0 / 60.0, 1e-6);
    ToggleBorderlessWindowed();
    EXPECT_TRUE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    ToggleBorderlessWindowed();
}

TEST_F(Window, ScreenshotsGoToTheWorkingDirectory) {
    DrawRectangle(0, 0, 8, 8, Color{255, 0, 0, 255});
    // The directory part is dropped, so the file lands directly in the working directory. The
    // frame is still open, so the capture must include drawing not yet presented.
    TakeScreenshot("nested/dir/shot_00001.png");
    std::string path = std::string(GetWorkingDirectory()) + "/shot_00001.png";
    ASSERT_TRUE(FileExists(path.c_str()));
    Image img = LoadImage(path.c_str());
    ASSERT_NE(img.data, nullptr);
    EXPECT_EQ(img.width, width);
    // The rectangle covers pixels 0 to 7, so (1, 1) is red and (9, 9) shows the black background.
    EXPECT_COLOR(GetImageColor(img, 1, 1), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(GetImageColor(img, 9, 9), (Color{0, 0, 0, 255}));
    UnloadImage(img);
    std::remove(path.c_str());
}

TEST_F(Window, OpenUrlNeverRunsAShellAndIsRecordedHeadless) {
    OpenURL("https://example.org/page?a=1;b='2'");
    EXPECT_STREQ(headlessLastOpenedUrl(), "https://example.org/page?a=1;b='2'");
    // A leading dash or a control character gets the string refused, and the last recorded URL
    // stays as it was.
    OpenURL("--help");
    OpenURL("https://example.org/\nsecond");
    EXPECT_STREQ(headlessLastOpenedUrl(), "https://example.org/page?a=1;b='2'");
}

// TryOpenURL answers whether an opener started: never for a refused URL, and
// headless only when a test stands an opener in.
TEST_F(Window, TryOpenUrlReportsWhetherAnOpenerStarted) {
    // The URL is recorded even when no opener starts, so the record alone does not tell success.
    EXPECT_FALSE(TryOpenURL("https://example.org/a")) << "no display, no opener";
    EXPECT_STREQ(headlessLastOpenedUrl(), "https://example.org/a");
    headlessSetUrlOpener(true);
    EXPECT_TRUE(TryOpenURL("https://example.org/b"));
    EXPECT_STREQ(headlessLastOpenedUrl(), "https://example.org/b");
    for (const char* bad : {"", "-x", "https://example.org/\tc"}) EXPECT_FALSE(TryOpenURL(bad)) << bad;
    EXPECT_FALSE(TryOpenURL(nullptr));
    EXPECT_STREQ(headlessLastOpenedUrl(), "https://example.org/b");
    headlessSetUrlOpener(false);
}

TEST(Random, ValuesStayInRangeAndFollowTheSeed) {
    SetRandomSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        int v = GetRandomValue(0, 51);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 51);
        first.push_back(v);
    }
    SetRandomSeed(7);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(GetRandomValue(0, 51), first[i]);
    // Swapped bounds are accepted and give the same range, -10 to 10.
    int r = GetRandomValue(10, -10);
    EXPECT_GE(r, -10);
    EXPECT_LE(r, 10);
    EXPECT_EQ(GetRandomValue(5, 5), 5);
    // Any int is a valid result, so nothing is compared. The span, 4294967295, does not fit in an
    // int, and the call must cope with that.
    GetRandomValue(INT_MIN, INT_MAX);
}

std::string g_logged;
int g_loggedLevel = -1;
// Keeps the latest message only; vsnprintf cuts it to 511 characters and ends it with a zero.
void captureInputLog(int level, const char* text, va_list args) {
    char buf[512];
    vsnprintf(buf, sizeof(buf), text, args);
    g_logged = buf;
    g_loggedLevel = level;
}

TEST(Log, LinesReadSubsystemColonMessage) {
    SetTraceLogLevel(LOG_INFO);
    SetTraceLogCallback(captureInputLog);
    Image img = LoadImage("/nonexistent/picture.png");
    EXPECT_EQ(img.data, nullptr);
    EXPECT_EQ(g_loggedLevel, LOG_WARNING);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(g_logged.rfind("IMAGE: [/nonexistent/picture.png]", 0), 0u) << g_logged;
    g_logged.clear();
    // A warning is below LOG_ERROR, so it must be dropped before the callback sees it, and
    // g_logged stays empty.
    SetTraceLogLevel(LOG_ERROR);
    TraceLog(LOG_WARNING, "TEST: dropped");
    EXPECT_TRUE(g_logged.empty());
    // Detaches the callback so that later log lines no longer overwrite the globals.
    SetTraceLogCallback(nullptr);
    SetTraceLogLevel(LOG_WARNING);
}

} // namespace
