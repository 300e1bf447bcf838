/*
 * Drives the input poll with injected keys, gamepads and mouse in a headless window, then checks
 * the controls a match reads (CTL) and the menu input (IN). A test injects events, calls the
 * fixture's poll, and looks at what that one frame produced; events have no effect before a poll.
 * Devices are numbered 0 and 1 for the two keyboard layouts and 2 to 5 for gamepads 0 to 3. The
 * poll reads global settings, view and text-mode state, which the fixture resets before a test so
 * that bindings and styles changed in one do not reach the next. The later tests cover the French
 * names and reminders of controls, the gamepad count taken from the environment, and the English
 * catalogue.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/child_process.h"
#include "../support/locale_fixture.h"
#include "app/settings.h"
#include "platform/input.h"
#include "platform_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// A headless window with default settings and fresh input state.
class InputPoll : public HeadlessWindow {
protected:
    // The settings as they were before the test, put back in TearDown, so a test may change
    // g_settings freely.
    Settings saved;

    // The window is opened first, then the settings are copied before being replaced by defaults.
    // In the other order the copy would hold the defaults and TearDown would lose the real
    // settings.
    void SetUp() override {
        HeadlessWindow::SetUp();
        saved = g_settings;
        g_settings = Settings();
        g_textMode = false;
        g_viewScale = 1;
        // A scale of 1 with no offset makes canvas pixels equal to window pixels, until a test
        // sets its own view.
        g_viewX = g_viewY = 0;
        // The repeat state outlives a poll, so a direction held at the end of one test could
        // otherwise delay the first move of the next.
        std::memset(g_padRepeat, 0, sizeof g_padRepeat);
        IN = MenuInput{};
        CTL = DeviceControls{};
    }
    void TearDown() override {
        g_settings = saved;
        g_textMode = false;
        HeadlessWindow::TearDown();
    }
    // One frame: time moves, the injected input takes effect, the input is polled.
    void poll(double dt = 1.0 / 60) {
        // Time moves before the input is read, so the poll sees the new time when it decides on
        // repeats. A dt of 0 polls without moving the clock.
        headlessStepTime(dt);
        headlessPollInput();
        inputPoll(IN, CTL);
    }
    void releaseKeys(std::initializer_list<int> keys) {
        for (int k : keys) headlessKeyUp(k);
        poll();
    }
};

// An expected direction, with x growing to the right and y growing downwards, as on the screen: up
// is (0, -1).
struct Dir {
    float x, y;
};

::testing::AssertionResult near(const Controls& c, Dir d) {
    // The margin allows expected values to be written with four decimals: 0.7071 stands for
    // 0.70710678, which is less than 0.00001 away.
    if (std::fabs(c.x - d.x) < 1e-4f && std::fabs(c.y - d.y) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << c.x << ", " << c.y << "), expected (" << d.x << ", " << d.y << ")";
}

}  // namespace

// Opposite keys cancel, diagonals are brought back to length 1, and a layout answers to its own
// direction keys.
TEST_F(InputPoll, KeyboardDirections) {
    struct Case {
        std::vector<int> keys;
        int device;
        Dir dir;
    };
    // Right and down add up to (1, 1), of length 1.414, hence 0.7071 on each axis. With A, D and S
    // held, A and D cancel first, so what remains is a full (0, 1) and not a shortened diagonal.
    const Case cases[] = {
        {{KEY_LEFT, KEY_RIGHT}, 0, {0, 0}},
        {{KEY_RIGHT, KEY_DOWN}, 0, {0.7071f, 0.7071f}},
        {{KEY_UP, KEY_LEFT}, 0, {-0.7071f, -0.7071f}},
        {{KEY_UP}, 0, {0, -1}},
        {{KEY_W}, 1, {0, -1}},
        {{KEY_A, KEY_D, KEY_S}, 1, {0, 1}},
        {{KEY_UP}, 1, {0, 0}},  // the arrows belong to the first layout
    };
    for (const Case& c : cases) {
        for (int k : c.keys) headlessKeyDown(k);
        poll();
        EXPECT_TRUE(near(CTL.dev[c.device], c.dir)) << "case " << (&c - cases);
        for (int k : c.keys) headlessKeyUp(k);
        // The releases take effect here, so the next case starts from a keyboard with nothing
        // held, even when it uses the same key again.
        poll();
    }
}

// Gamepad 1 is read as device 3. The dead zone is compared with the length of the stick's vector,
// not with each axis by itself.
TEST_F(InputPoll, GamepadSticksDeadZoneAndDirectionalPad) {
    headlessGamepadConnect(1, "Pad");
    poll();
    struct Case {
        float ax, ay;
        std::vector<int> buttons;
        Dir dir;
    };
    // The last case adds the pad's up (0, -1) to the stick's (-0.5, 0): (-0.5, -1) has length
    // 1.118, and dividing by it gives (-0.4472, -0.8944). Unlike keys, opposite pad buttons do not
    // cancel.
    const Case cases[] = {
        {0.2f, 0.2f, {}, {0, 0}},               // length 0.283: inside the dead zone
        {0.3f, 0.2f, {}, {0.3f, 0.2f}},         // length 0.361: raw, not rescaled
        {0.9f, 0.8f, {}, {0.7474f, 0.6644f}},   // longer than 1: scaled to 1
        {0, 0, {GAMEPAD_BUTTON_LEFT_FACE_LEFT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT}, {1, 0}},  // right beats left
        {0, 0, {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_DOWN}, {0, 1}},     // down beats up
        {-0.5f, 0, {GAMEPAD_BUTTON_LEFT_FACE_UP}, {-0.4472f, -0.8944f}},  // pad and stick, then scaled to 1
    };
    for (const Case& c : cases) {
        headlessGamepadAxis(1, GAMEPAD_AXIS_LEFT_X, c.ax);
        headlessGamepadAxis(1, GAMEPAD_AXIS_LEFT_Y, c.ay);
        for (int b : c.buttons) headlessGamepadButton(1, b, true);
        poll();
        EXPECT_TRUE(near(CTL.dev[3], c.dir)) << "case " << (&c - cases);
        EXPECT_TRUE(near(CTL.dev[2], {0, 0}));  // gamepad 0 is not connected
        // These releases take effect at the next poll, together with the next case's buttons; the
        // axes need no reset because each case sets both.
        for (int b : c.buttons) headlessGamepadButton(1, b, false);
    }
    // A smaller dead zone lets the small stick through.
    g_settings.deadzone = 0.1f;
    // This is the stick of the first case, which gave zero there. Its length of 0.283 is now
    // beyond the dead zone of 0.1, and the values come through unscaled.
    headlessGamepadAxis(1, GAMEPAD_AXIS_LEFT_X, 0.2f);
    headlessGamepadAxis(1, GAMEPAD_AXIS_LEFT_Y, 0.2f);
    poll();
    EXPECT_TRUE(near(CTL.dev[3], {0.2f, 0.2f}));
}

// A held flag stays true while the control is down, while pressed and released flags are true for
// one poll only, the one that sees the change. The consecutive polls below follow a press, a hold,
// a release and the frame after it.
TEST_F(InputPoll, ActionsAndTheirEdges) {
    headlessGamepadConnect(0, "Pad");
    headlessKeyDown(KEY_X);                                     // layout 0 pass
    headlessKeyDown(KEY_G);                                     // layout 1 shot
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);  // A: pass
    headlessGamepadButton(0, GAMEPAD_BUTTON_MIDDLE_RIGHT, true);     // Start: pause
    poll();
    EXPECT_TRUE(CTL.dev[0].passHeld && CTL.dev[0].passPressed && !CTL.dev[0].passReleased);
    EXPECT_TRUE(CTL.dev[1].shootHeld && CTL.dev[1].shootPressed);
    EXPECT_TRUE(CTL.dev[2].passHeld && CTL.dev[2].passPressed && CTL.dev[2].pausePressed);
    poll();
    EXPECT_TRUE(CTL.dev[0].passHeld && !CTL.dev[0].passPressed);
    EXPECT_FALSE(CTL.dev[2].pausePressed);  // pause is a press, not a hold
    headlessKeyUp(KEY_X);
    headlessKeyUp(KEY_G);
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
    poll();
    EXPECT_TRUE(!CTL.dev[0].passHeld && CTL.dev[0].passReleased);
    EXPECT_TRUE(CTL.dev[1].shootReleased);
    EXPECT_TRUE(CTL.dev[2].passReleased);
    poll();
    EXPECT_FALSE(CTL.dev[0].passReleased);

    // Lob, through ball, sprint, curl, and the first layout's extra keys.
    struct Case {
        std::vector<int> keys;
        int device;
        // A pointer to a member, so that one table can name held flags and pressed flags alike.
        bool Controls::* flag;
    };
    // Both kinds of flag are true on the first poll after the key goes down, which is when the
    // loop checks them. Right Ctrl and keypad 0 pass for the first layout in addition to X, and
    // the keypad's decimal key shoots in addition to C.
    const Case cases[] = {
        {{KEY_V}, 0, &Controls::lobPressed},        {{KEY_B}, 0, &Controls::throughPressed},
        {{KEY_N}, 0, &Controls::sprintHeld},        {{KEY_T}, 1, &Controls::sprintHeld},
        {{KEY_K}, 0, &Controls::spinLeftHeld},      {{KEY_L}, 0, &Controls::spinRightHeld},
        {{KEY_A}, 1, &Controls::spinLeftHeld},      {{KEY_E}, 1, &Controls::spinRightHeld},
        {{KEY_RIGHT_CONTROL}, 0, &Controls::passHeld}, {{KEY_KP_0}, 0, &Controls::passHeld},
        {{KEY_KP_DECIMAL}, 0, &Controls::shootHeld}, {{KEY_ESCAPE}, 0, &Controls::pausePressed},
        {{KEY_P}, 1, &Controls::pausePressed},
    };
    for (const Case& c : cases) {
        for (int k : c.keys) headlessKeyDown(k);
        poll();
        EXPECT_TRUE(CTL.dev[c.device].*c.flag) << "case " << (&c - cases);
        // 1 - device is the other keyboard layout, which must not react: E curls for layout 1 and
        // does nothing for layout 0.
        EXPECT_FALSE(CTL.dev[1 - c.device].*c.flag) << "case " << (&c - cases);
        for (int k : c.keys) headlessKeyUp(k);
        poll();
    }
    // V was let go at the end of its case above, so it is pressed afresh here to get a release
    // edge.
    headlessKeyDown(KEY_V);
    poll();
    headlessKeyUp(KEY_V);
    poll();
    EXPECT_TRUE(CTL.dev[0].lobReleased);

    // Gamepad: triggers curl by button or axis, RT also sprints.
    headlessGamepadAxis(0, GAMEPAD_AXIS_LEFT_TRIGGER, 0.5f);
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2, true);
    poll();
    EXPECT_TRUE(CTL.dev[2].spinLeftHeld && CTL.dev[2].spinRightHeld && CTL.dev[2].sprintHeld);
    // A trigger axis at 0.5 counted as held and at 0.2 does not, so a lightly touched trigger does
    // not curl. The button has to be let go as well, since either one is enough to hold the curl.
    headlessGamepadAxis(0, GAMEPAD_AXIS_LEFT_TRIGGER, 0.2f);
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2, false);
    poll();
    EXPECT_FALSE(CTL.dev[2].spinLeftHeld || CTL.dev[2].spinRightHeld || CTL.dev[2].sprintHeld);

    // An unbound key (0) never counts.
    g_settings.keys[0][KA_SPRINT] = 0;
    poll();
    EXPECT_FALSE(CTL.dev[0].sprintHeld);
}

// In style 0 the lob control reports a shot instead of a lob, while sprint and through ball report
// nothing. Keyboard layout 0 and the gamepad are checked for the first two, layout 1 for the
// through ball.
TEST_F(InputPoll, ClassicStyleShootsWithTheLobControl) {
    g_settings.style = 0;
    headlessGamepadConnect(0, "Pad");
    headlessKeyDown(KEY_V);   // lob
    headlessKeyDown(KEY_N);   // sprint
    headlessKeyDown(KEY_J);   // layout 1 through ball
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, true);   // X: lob
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_1, true);   // RB: sprint
    poll();
    for (int d : {0, 2}) {
        EXPECT_TRUE(CTL.dev[d].shootHeld && CTL.dev[d].shootPressed) << d;
        EXPECT_FALSE(CTL.dev[d].lobHeld || CTL.dev[d].lobPressed || CTL.dev[d].sprintHeld) << d;
    }
    EXPECT_FALSE(CTL.dev[1].throughHeld || CTL.dev[1].throughPressed);
}

// A held gamepad direction moves the menu at once, again after 0.35 s, then every 0.08 s: 0.35,
// 0.43, 0.51 and so on up to 0.99 within the first second.
TEST_F(InputPoll, GamepadMenuDirectionsRepeat) {
    headlessGamepadConnect(2, "Pad");
    poll();
    const double step = 0.001;
    // Polls every millisecond and returns the times, counted from the start, at which a downward
    // move fired. The first poll does not advance the clock, so an immediate move is recorded at
    // 0.
    auto holdFor = [&](double seconds) {
        std::vector<double> fired;
        double t0 = GetTime();
        for (int i = 0; i * step < seconds; ++i) {
            poll(i == 0 ? 0 : step);
            if (IN.down) fired.push_back(GetTime() - t0);
            EXPECT_FALSE(IN.any);  // a menu move is not a confirm
        }
        return fired;
    };
    headlessGamepadButton(2, GAMEPAD_BUTTON_LEFT_FACE_DOWN, true);
    std::vector<double> fired = holdFor(1.0);
    const double expected[] = {0, 0.35, 0.43, 0.51, 0.59, 0.67, 0.75, 0.83, 0.91, 0.99};
    ASSERT_EQ(fired.size(), std::size(expected));
    // A move can fire only on a poll, so it may come up to one step of 0.001 s after its due time;
    // the margin is one and a half steps.
    for (size_t i = 0; i < fired.size(); ++i) EXPECT_NEAR(fired[i], expected[i], 0.0015) << i;

    // A poll that sees the direction released ends the repeat, so the next hold fires immediately
    // instead of waiting for the 0.35 s delay.
    headlessGamepadButton(2, GAMEPAD_BUTTON_LEFT_FACE_DOWN, false);
    poll();
    EXPECT_FALSE(IN.down);
    headlessGamepadAxis(2, GAMEPAD_AXIS_LEFT_Y, 0.7f);  // the stick past 0.6 holds the direction too
    poll();
    EXPECT_TRUE(IN.down);  // at once after a release
    poll();
    EXPECT_FALSE(IN.down);
    headlessGamepadAxis(2, GAMEPAD_AXIS_LEFT_Y, 0.5f);  // not past 0.6: released
    poll();
    EXPECT_FALSE(IN.down);
    headlessGamepadAxis(2, GAMEPAD_AXIS_LEFT_Y, 0.65f);
    poll();
    EXPECT_TRUE(IN.down);

    // Gamepad 2 is device 4. The stick is still held down at 0.65, yet left fires at once:
    // directions repeat independently of one another.
    headlessGamepadAxis(2, GAMEPAD_AXIS_LEFT_X, -0.9f);
    poll();
    EXPECT_TRUE(IN.left && IN.devLeft[4] && !IN.devLeft[0] && !IN.devRight[4]);
}

// IN.any goes with confirming and cancelling (ok, enter, back), not with moves, pages, tab, F2 or
// F3. Enter has two rows because one press sets both ok and enter.
TEST_F(InputPoll, MenuKeysAndButtons) {
    struct Case {
        int key;         // a key, or 0 for the gamepad button
        int button;
        bool MenuInput::* flag;
        bool any;
    };
    const Case cases[] = {
        {KEY_ENTER, 0, &MenuInput::ok, true},        {KEY_ENTER, 0, &MenuInput::enter, true},
        {KEY_KP_ENTER, 0, &MenuInput::enter, true},  {KEY_SPACE, 0, &MenuInput::ok, true},
        {KEY_X, 0, &MenuInput::ok, true},            {KEY_F, 0, &MenuInput::ok, true},
        {KEY_ESCAPE, 0, &MenuInput::back, true},     {KEY_BACKSPACE, 0, &MenuInput::back, true},
        {KEY_TAB, 0, &MenuInput::tab, false},        {KEY_C, 0, &MenuInput::tab, false},
        {KEY_G, 0, &MenuInput::tab, false},          {KEY_F2, 0, &MenuInput::f2, false},
        {KEY_F3, 0, &MenuInput::f3, false},          {KEY_PAGE_UP, 0, &MenuInput::pageUp, false},
        {KEY_Q, 0, &MenuInput::pageUp, false},       {KEY_PAGE_DOWN, 0, &MenuInput::pageDown, false},
        {KEY_E, 0, &MenuInput::pageDown, false},     {KEY_UP, 0, &MenuInput::up, false},
        {KEY_W, 0, &MenuInput::up, false},           {KEY_S, 0, &MenuInput::down, false},
        {KEY_A, 0, &MenuInput::left, false},         {KEY_RIGHT, 0, &MenuInput::right, false},
        {0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, &MenuInput::ok, true},
        {0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, &MenuInput::back, true},
        {0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, &MenuInput::f3, false},
        {0, GAMEPAD_BUTTON_RIGHT_FACE_UP, &MenuInput::f2, false},
        {0, GAMEPAD_BUTTON_MIDDLE_RIGHT, &MenuInput::enter, true},
        {0, GAMEPAD_BUTTON_LEFT_TRIGGER_1, &MenuInput::pageUp, false},
        {0, GAMEPAD_BUTTON_RIGHT_TRIGGER_1, &MenuInput::pageDown, false},
        {0, GAMEPAD_BUTTON_LEFT_FACE_UP, &MenuInput::up, false},
    };
    headlessGamepadConnect(3, "Pad");
    for (const Case& c : cases) {
        if (c.key) headlessKeyDown(c.key);
        else headlessGamepadButton(3, c.button, true);
        poll();
        EXPECT_TRUE(IN.*c.flag) << "case " << (&c - cases);
        EXPECT_EQ(IN.any, c.any) << "case " << (&c - cases);
        if (c.key) headlessKeyUp(c.key);
        else headlessGamepadButton(3, c.button, false);
        poll();
        EXPECT_FALSE(IN.*c.flag) << "case " << (&c - cases);
    }
    // Moves by device, and the system's key repeat.
    headlessKeyDown(KEY_LEFT);
    headlessKeyDown(KEY_D);
    poll();
    EXPECT_TRUE(IN.devLeft[0] && IN.devRight[1] && !IN.devLeft[1] && !IN.devRight[0]);
    // Both keys are still down, but holding alone gives no second move on the next frame.
    poll();
    EXPECT_FALSE(IN.left);
    // A keyboard move repeats when the system sends a key repeat. It comes here two frames, about
    // 0.033 s, after the first move, far sooner than the 0.35 s a gamepad would wait.
    headlessKeyRepeat(KEY_LEFT);
    poll();
    EXPECT_TRUE(IN.left && IN.devLeft[0]);
}

// While text is being typed, keys that write or edit it must not also move through the menu. The
// same keys are tried in both modes, so the test also shows that they do act outside text mode.
TEST_F(InputPoll, TextModeFreesTheTypingKeys) {
    headlessGamepadConnect(0, "Pad");
    const int typing[] = {KEY_SPACE, KEY_BACKSPACE, KEY_TAB, KEY_Q, KEY_E, KEY_X, KEY_W, KEY_LEFT};
    for (bool textMode : {false, true}) {
        g_textMode = textMode;
        for (int k : typing) headlessKeyDown(k);
        poll();
        // The flags are joined with "or": in text mode every one of them must be false, while
        // outside it a single true one is enough.
        bool moved = IN.ok || IN.back || IN.tab || IN.pageUp || IN.pageDown || IN.up || IN.left;
        EXPECT_EQ(moved, !textMode);
        for (int k : typing) headlessKeyUp(k);
        poll();
    }
    // Arrows up and down, Escape and Enter still work, and so do gamepads and the mouse.
    struct Case {
        int key;
        bool MenuInput::* flag;
    };
    for (Case c : {Case{KEY_UP, &MenuInput::up}, Case{KEY_DOWN, &MenuInput::down}, Case{KEY_ESCAPE, &MenuInput::back},
                   Case{KEY_ENTER, &MenuInput::enter}, Case{KEY_KP_ENTER, &MenuInput::enter}}) {
        headlessKeyDown(c.key);
        poll();
        EXPECT_TRUE(IN.*c.flag) << c.key;
        headlessKeyUp(c.key);
        poll();
    }
    headlessKeyDown(KEY_ENTER);
    poll();
    EXPECT_FALSE(IN.ok);  // Enter confirms only as enter while typing
    headlessKeyUp(KEY_ENTER);
    // Enter was just shown not to set ok in this mode, so the ok expected below has to come from
    // the gamepad, and the click from the mouse.
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    poll();
    EXPECT_TRUE(IN.ok && IN.click && IN.any);
}

TEST_F(InputPoll, MouseInCanvasPixels) {
    // Canvas position is the window position minus the view's offset, divided by its scale: (110 -
    // 10) / 2 = 50 and (220 - 20) / 2 = 100.
    g_viewScale = 2;
    g_viewX = 10;
    g_viewY = 20;
    headlessMouseMove(110, 220);
    headlessMouseWheel(-1.5f);
    poll();
    EXPECT_FLOAT_EQ(IN.mouseX, 50);
    EXPECT_FLOAT_EQ(IN.mouseY, 100);
    EXPECT_TRUE(IN.moved);
    EXPECT_FLOAT_EQ(IN.wheel, -1.5f);
    EXPECT_FALSE(IN.any);
    // With nothing new injected, the movement flag and the wheel return to rest: both describe one
    // frame.
    poll();
    EXPECT_FALSE(IN.moved);
    EXPECT_EQ(IN.wheel, 0.0f);

    // The right button doubles as back, so it counts for IN.any, but it is not a click.
    headlessMouseButton(MOUSE_BUTTON_RIGHT, true);
    poll();
    EXPECT_TRUE(IN.rightClick && IN.back && IN.any);
    EXPECT_FALSE(IN.click);
    headlessMouseButton(MOUSE_BUTTON_RIGHT, false);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    poll();
    EXPECT_TRUE(IN.click && IN.any);
    EXPECT_FALSE(IN.back || IN.rightClick);
}

TEST(InputNames, KeysButtonsAndDevices) {
    struct Case {
        int code;
        const char* name;
    };
    // Codes without a name show their number after "#", such as 327 between the named keypad keys
    // 6 and 8, or 97, since letters use their capital's code. The smallest int gives the longest
    // such text, 12 characters; it is written as a subtraction because 2147483648 does not fit an
    // int.
    for (Case c : {Case{65, "A"}, Case{90, "Z"}, Case{48, "0"}, Case{57, "9"}, Case{32, "Espace"}, Case{44, ","},
                   Case{59, ";"}, Case{256, "Échap"}, Case{257, "Entrée"}, Case{259, "Retour arr."},
                   Case{262, "Droite"}, Case{265, "Haut"}, Case{320, "Pavé 0"}, Case{326, "Pavé 6"},
                   Case{327, "#327"}, Case{328, "Pavé 8"}, Case{329, "#329"}, Case{330, "Pavé ."},
                   Case{335, "Pavé Entrée"}, Case{346, "Alt Gr"}, Case{0, "#0"}, Case{-2147483647 - 1, "#-2147483648"},
                   Case{97, "#97"}})
        EXPECT_STREQ(keyName(c.code), c.name) << c.code;
    // Unlike keys, buttons without a name all read "?", with no number.
    for (Case c : {Case{14, "?"}, Case{3, "?"}, Case{18, "?"}, Case{5, "Y / Triangle"}, Case{7, "A / Croix"},
                   Case{8, "X / Carré"}, Case{13, "Select"}, Case{15, "Start"}, Case{17, "Stick D"}})
        EXPECT_STREQ(padButtonName(c.code), c.name) << c.code;
    for (Case c : {Case{0, "Clavier 1"}, Case{1, "Clavier 2"}, Case{2, "Manette 1"}, Case{5, "Manette 4"},
                   Case{6, "?"}, Case{-1, "?"}})
        EXPECT_STREQ(inputName(c.code), c.name) << c.code;

    // A generated name stays valid for the next seven calls.
    const char* first = keyName('K');
    // Together with the first name these calls make eight. The next generated name, from
    // keyName(1), reuses the first one's storage, so a caller that keeps a name longer must copy
    // it.
    for (int i = 0; i < 7; ++i) keyName(1000 + i);
    EXPECT_STREQ(first, "K");
    keyName(1);
    EXPECT_STRNE(first, "K");
}

// The reminders are built from the current bindings and style. This test has no fixture, so it
// saves and restores the settings itself.
TEST(InputNames, ControlsReminders) {
    Settings saved = g_settings;
    g_settings = Settings();
    EXPECT_EQ(inputHelp(0), "Flèches + X passe, C tir, V lob, B profondeur, N sprint");
    EXPECT_EQ(inputHelp(1), "WASD + F passe, G tir, H lob, J profondeur, T sprint");
    for (int d = 2; d < 6; ++d)
        EXPECT_EQ(inputHelp(d),
                  "Stick/croix + A / Croix passe, B / Rond tir, X / Carré lob, Y / Triangle profondeur, RB / R1 sprint");
    g_settings.style = 0;
    // The default arrows are summed up in one word; other direction keys are listed in the order
    // up, left, down, right, which gives IJKL here and WASD for the second layout.
    g_settings.keys[0][KA_UP] = KEY_I;
    g_settings.keys[0][KA_LEFT] = KEY_J;
    g_settings.keys[0][KA_DOWN] = KEY_K;
    g_settings.keys[0][KA_RIGHT] = KEY_L;
    EXPECT_EQ(inputHelp(0), "IJKL + X (passe/tir) C (lob/tacle)");
    EXPECT_EQ(inputHelp(3), "Stick/croix + A / Croix (passe/tir) B / Rond (lob/tacle)");
    g_settings = saved;
}

TEST_F(InputPoll, PadCountFixedForScriptedTests) {
    // VRLX_PADS is read once per process: each value in its own child.
    struct Case {
        const char* value;
        bool available[4];
    };
    // A number makes that many gamepads available from the first, connected or not; text that is
    // no number counts as 0, and 9 is held to the four there are.
    const Case cases[] = {
        {"2", {true, true, false, false}},
        {"0", {false, false, false, false}},
        {"deux", {false, false, false, false}},
        {"9", {true, true, true, true}},
        {nullptr, {false, false, true, false}},  // unset: the connected gamepads
    };
    for (const Case& c : cases) {
        // The variable is set in the child alone. The value returned tells which check failed: 1
        // for the keyboards or a device out of range, 2 to 5 for that gamepad's device, 10 for the
        // poll.
        int status = runInChild([&] {
            if (c.value) setenv("VRLX_PADS", c.value, 1);
            else unsetenv("VRLX_PADS");
            headlessGamepadConnect(2, "Pad");
            headlessGamepadButton(2, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
            poll();
            if (!inputAvailable(0) || !inputAvailable(1) || inputAvailable(6) || inputAvailable(-1)) return 1;
            for (int p = 0; p < 4; ++p)
                if (inputAvailable(2 + p) != c.available[p]) return 2 + p;
            // The poll itself reads the real gamepads only.
            if (!CTL.dev[4].passHeld || CTL.dev[2].passHeld || CTL.dev[3].passHeld) return 10;
            return 0;
        });
        // A child ended by a signal has no exit code to read, so this is checked before the code
        // itself.
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << (c.value ? c.value : "unset");
    }
}

// The shipped English catalogue reads the names and reminders as a whole.
class InputNamesInEnglish : public LocaleTest {};

// The catalogue is copied from the source tree into the fixture's directory before i18n is pointed
// there, so the test reads the real translations. The input functions return French, and
// i18n::text turns the finished sentence into English, including key names placed inside it.
TEST_F(InputNamesInEnglish, ShippedCatalogue) {
    std::filesystem::copy_file(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv", dir + "/en.tsv");
    i18n::init(dir, pref);
    ASSERT_TRUE(i18n::select("en", false)) << i18n::lastError();
    Settings saved = g_settings;
    g_settings = Settings();
    EXPECT_EQ(i18n::text(inputHelp(0)), "Arrows + X pass, C shoot, V lob, B through ball, N sprint");
    EXPECT_EQ(i18n::text(inputHelp(2)),
              "Stick/d-pad + A / Cross pass, B / Circle shoot, X / Square lob, Y / Triangle through ball, RB / R1 sprint");
    g_settings.style = 0;
    EXPECT_EQ(i18n::text(inputHelp(1)), "WASD + F (pass/shoot) G (lob/tackle)");
    g_settings = saved;
    EXPECT_EQ(i18n::text(inputName(1)), "Keyboard 2");
    EXPECT_EQ(i18n::text(inputName(5)), "Gamepad 4");
    EXPECT_EQ(i18n::text(keyName(KEY_KP_DECIMAL)), "Keypad .");
    EXPECT_EQ(i18n::text(keyName(KEY_KP_3)), "Keypad 3");
    EXPECT_EQ(i18n::text(keyName(KEY_ESCAPE)), "Esc");
}
