/*
 * Turns raylib's keyboard, gamepad and mouse state into match controls per device and one merged
 * menu input, and gives the French names and help texts for the devices. Each call of inputPoll
 * rebuilds both results; carried from one call to the next are the previous controls, from which
 * presses and releases are derived, the gamepads' repeat timers and the kind of device last used.
 * Devices are numbered alike throughout: 0 and 1 are the keyboard layouts, 2 to 5 the gamepads.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/settings.h"
#include "platform/env.h"
#include "platform/raylib/raylib.h"

MenuInput IN{};
DeviceControls CTL{};
bool g_textMode = false;
// A window position is the menu position times g_viewScale plus (g_viewX, g_viewY). pollMouse
// inverts this, so the scale must not be 0.
float g_viewScale = 1.0f;
float g_viewX = 0.0f;
float g_viewY = 0.0f;
// By gamepad, then up, down, left, right: the time from which that held direction may fire again;
// 0 marks one not held.
float g_padRepeat[4][4] = {};

namespace {

constexpr float MENU_STICK = 0.6f;        // stick deflection that counts as a menu direction
constexpr float REPEAT_FIRST = 0.35f;     // seconds before a held gamepad direction repeats
constexpr float REPEAT_NEXT = 0.08f;      // seconds between later repeats
constexpr float TRIGGER_CURL = 0.3f;      // trigger axis above this: curl

// Gamepad buttons with fixed meanings (raylib numbers).
constexpr int PAD_UP = 1, PAD_RIGHT = 2, PAD_DOWN = 3, PAD_LEFT = 4;
constexpr int PAD_Y = 5, PAD_B = 6, PAD_A = 7, PAD_X = 8;
constexpr int PAD_LB = 9, PAD_LT = 10, PAD_RB = 11, PAD_RT = 12, PAD_START = 15;

// A code of 0 or less means no key: it reads as not pressed and is not passed to raylib.
bool keyHeld(int code) { return code > 0 && IsKeyDown(code); }
bool keyHit(int code) { return code > 0 && IsKeyPressed(code); }
bool keyHitOrRepeat(int code) { return code > 0 && (IsKeyPressed(code) || IsKeyPressedRepeat(code)); }

void pollKeyboard(int layout, Controls& c) {
    const int* k = g_settings.keys[layout];
    // The difference of two bools is -1, 0 or 1, so opposite keys held together cancel out. y
    // grows downwards, as on the stick.
    c.x = (float)(keyHeld(k[KA_RIGHT]) - keyHeld(k[KA_LEFT]));
    c.y = (float)(keyHeld(k[KA_DOWN]) - keyHeld(k[KA_UP]));
    c.passHeld = keyHeld(k[KA_PASS]);
    c.shootHeld = keyHeld(k[KA_SHOT]);
    c.pausePressed = keyHit(k[KA_PAUSE]);
    if (layout == 0) {  // the first layout also takes the keypad and right Control keys, and Escape
        c.passHeld = c.passHeld || IsKeyDown(KEY_RIGHT_CONTROL) || IsKeyDown(KEY_KP_0);
        c.shootHeld = c.shootHeld || IsKeyDown(KEY_KP_DECIMAL);
        c.pausePressed = c.pausePressed || IsKeyPressed(KEY_ESCAPE);
    }
    c.lobHeld = keyHeld(k[KA_LOB]);
    c.throughHeld = keyHeld(k[KA_THROUGH]);
    c.sprintHeld = keyHeld(k[KA_SPRINT]);
    // Curl keys are fixed: K and L on the first layout, A and E on the second.
    c.spinLeftHeld = IsKeyDown(layout == 0 ? KEY_K : KEY_A);
    c.spinRightHeld = IsKeyDown(layout == 0 ? KEY_L : KEY_E);
}

void pollGamepad(int pad, Controls& c) {
    const int* b = g_settings.pads[pad];
    float ax = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X);
    float ay = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_Y);
    // Radial dead zone; outside it the raw axes, not rescaled.
    bool centred = std::sqrt(ax * ax + ay * ay) < g_settings.deadzone;
    auto down = [pad](int button) { return IsGamepadButtonDown(pad, button); };
    // The direction pad wins over the stick, axis by axis, and ignores the dead zone. The zone
    // tests the length of the stick's whole vector: with a setting of 0.25, a push of (0.2, 0.2)
    // has length 0.28 and passes on both axes.
    c.x = down(PAD_RIGHT) ? 1.0f : down(PAD_LEFT) ? -1.0f : centred ? 0.0f : ax;
    c.y = down(PAD_DOWN) ? 1.0f : down(PAD_UP) ? -1.0f : centred ? 0.0f : ay;
    c.passHeld = down(b[PA_PASS]);
    c.shootHeld = down(b[PA_SHOT]);
    c.lobHeld = down(b[PA_LOB]);
    c.throughHeld = down(b[PA_THROUGH]);
    c.sprintHeld = down(b[PA_SPRINT]) || down(PAD_RT);
    c.spinLeftHeld = down(PAD_LT) || GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_TRIGGER) > TRIGGER_CURL;
    c.spinRightHeld = down(PAD_RT) || GetGamepadAxisMovement(pad, GAMEPAD_AXIS_RIGHT_TRIGGER) > TRIGGER_CURL;
    c.pausePressed = IsGamepadButtonPressed(pad, b[PA_PAUSE]);
}

// The classic style has two buttons: the lob control shoots, and there is no
// lob, through ball or sprint.
void applyClassicStyle(Controls& c) {
    // The merge comes first because the next line clears lobHeld. Both run before finishControls,
    // so the shot's press and release edges are taken from the merged state.
    c.shootHeld = c.shootHeld || c.lobHeld;
    c.lobHeld = c.throughHeld = c.sprintHeld = false;
}

// Direction no longer than 1, and the edges against the previous frame.
void finishControls(Controls& c, const Controls& prev) {
    float len2 = c.x * c.x + c.y * c.y;
    // Two keys give (1, 1), of squared length 2, which becomes about (0.71, 0.71); a half push of
    // the stick keeps its length. The 0.01 of margin leaves a vector that is only just too long as
    // it is.
    if (len2 > 1.01f) {
        float len = std::sqrt(len2);
        if (len > 0.00001f) {
            c.x /= len;
            c.y /= len;
        } else {
            c.x = c.y = 0;
        }
    }
    // The held flags must be final here, and prev must be the same device one poll earlier: an
    // edge is true only in the poll where the flag changed.
    c.passPressed = c.passHeld && !prev.passHeld;
    c.shootPressed = c.shootHeld && !prev.shootHeld;
    c.passReleased = prev.passHeld && !c.passHeld;
    c.shootReleased = prev.shootHeld && !c.shootHeld;
    c.lobPressed = c.lobHeld && !prev.lobHeld;
    c.throughPressed = c.throughHeld && !prev.throughHeld;
    c.lobReleased = prev.lobHeld && !c.lobHeld;
}

void pollMenuKeyboard(MenuInput& in) {
    if (g_textMode) {  // letters, Space, Backspace and the bound keys stay free for typing
        in.up = keyHitOrRepeat(KEY_UP);
        in.down = keyHitOrRepeat(KEY_DOWN);
        in.back = IsKeyPressed(KEY_ESCAPE);
        // In text mode the keyboard leaves ok clear, so Enter arrives as enter alone.
        in.enter = IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER);
        return;
    }
    const int* k0 = g_settings.keys[0];
    const int* k1 = g_settings.keys[1];
    auto move = [&](int arrow, int action) {
        return keyHitOrRepeat(arrow) || keyHitOrRepeat(k0[action]) || keyHitOrRepeat(k1[action]);
    };
    in.up = move(KEY_UP, KA_UP);
    in.down = move(KEY_DOWN, KA_DOWN);
    in.left = move(KEY_LEFT, KA_LEFT);
    in.right = move(KEY_RIGHT, KA_RIGHT);
    in.enter = IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER);
    in.ok = in.enter || IsKeyPressed(KEY_SPACE) || keyHit(k0[KA_PASS]) || keyHit(k1[KA_PASS]);
    in.back = IsKeyPressed(KEY_ESCAPE) || IsKeyPressed(KEY_BACKSPACE);
    in.tab = IsKeyPressed(KEY_TAB) || keyHit(k0[KA_SHOT]) || keyHit(k1[KA_SHOT]);
    in.f2 = IsKeyPressed(KEY_F2);
    in.f3 = IsKeyPressed(KEY_F3);
    in.pageUp = keyHitOrRepeat(KEY_PAGE_UP) || keyHitOrRepeat(KEY_Q);
    in.pageDown = keyHitOrRepeat(KEY_PAGE_DOWN) || keyHitOrRepeat(KEY_E);
    for (int layout = 0; layout < 2; ++layout) {
        // Kept apart by layout, so that a menu can tell which one moved; left and right above
        // merge both.
        in.devLeft[layout] = keyHitOrRepeat(g_settings.keys[layout][KA_LEFT]);
        in.devRight[layout] = keyHitOrRepeat(g_settings.keys[layout][KA_RIGHT]);
    }
}

// A held direction fires at once, again after 0.35 s, then every 0.08 s.
bool repeatFires(bool held, float& next, float t) {
    if (!held) {
        next = 0;
        return false;
    }
    // A fresh press finds next at 0 and fires at once. Pressed at t = 10, it fires again from
    // 10.35 on; if that poll comes at 10.36, the next is due at 10.44. Counting from t, not from
    // the time that was due, makes a long frame give one repeat instead of a burst.
    if (next == 0) {
        next = t + REPEAT_FIRST;
        return true;
    }
    if (t >= next) {
        next = t + REPEAT_NEXT;
        return true;
    }
    return false;
}

void pollMenuGamepad(MenuInput& in, int pad, float t) {
    float ax = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X);
    float ay = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_Y);
    auto down = [pad](int button) { return IsGamepadButtonDown(pad, button); };
    auto hit = [pad](int button) { return IsGamepadButtonPressed(pad, button); };
    float* r = g_padRepeat[pad];
    // The calls are made before the merge on purpose: written as in.up || repeatFires(...), a key
    // already down would skip the call, and the timer would neither start nor be cleared on
    // release.
    bool up = repeatFires(ay < -MENU_STICK || down(PAD_UP), r[0], t);
    bool dn = repeatFires(ay > MENU_STICK || down(PAD_DOWN), r[1], t);
    bool lf = repeatFires(ax < -MENU_STICK || down(PAD_LEFT), r[2], t);
    bool rt = repeatFires(ax > MENU_STICK || down(PAD_RIGHT), r[3], t);
    in.up = in.up || up;
    in.down = in.down || dn;
    in.left = in.left || lf;
    in.right = in.right || rt;
    // This gamepad's own moves, before the merge, at the same index as its controls in
    // DeviceControls.
    in.devLeft[2 + pad] = lf;
    in.devRight[2 + pad] = rt;
    // Fixed buttons, whatever the match bindings.
    in.ok = in.ok || hit(PAD_A);
    in.back = in.back || hit(PAD_B);
    in.f3 = in.f3 || hit(PAD_X);
    in.f2 = in.f2 || hit(PAD_Y);
    in.enter = in.enter || hit(PAD_START);
    in.pageUp = in.pageUp || hit(PAD_LB);
    in.pageDown = in.pageDown || hit(PAD_RB);
}

void pollMouse(MenuInput& in) {
    Vector2 m = GetMousePosition();
    // With the view at x = 100 and a scale of 2, a pointer at 300 in the window is at 100 in the
    // menu.
    in.mouseX = (m.x - g_viewX) / g_viewScale;
    in.mouseY = (m.y - g_viewY) / g_viewScale;
    Vector2 d = GetMouseDelta();
    in.moved = d.x != 0 || d.y != 0;
    in.click = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    in.rightClick = IsMouseButtonPressed(MOUSE_BUTTON_RIGHT);
    in.wheel = GetMouseWheelMove();
    in.back = in.back || in.rightClick;
}

// Any menu move or key of a frame's input (the mouse aside).
bool anyMenuKey(const MenuInput& in) {
    return in.up || in.down || in.left || in.right || in.ok || in.back || in.tab || in.enter || in.pageUp ||
           in.pageDown || in.f2 || in.f3;
}

// A menu flag the gamepads set that the keyboard had left clear.
bool padAdded(const MenuInput& before, const MenuInput& after) {
    // A flag the keyboard has already set hides the same one from a gamepad. Nothing is lost by it
    // in inputPoll, where keyboard input decides the last device anyway.
    return (after.up && !before.up) || (after.down && !before.down) || (after.left && !before.left) ||
           (after.right && !before.right) || (after.ok && !before.ok) || (after.back && !before.back) ||
           (after.tab && !before.tab) || (after.enter && !before.enter) || (after.pageUp && !before.pageUp) ||
           (after.pageDown && !before.pageDown) || (after.f2 && !before.f2) || (after.f3 && !before.f3);
}

bool s_padLastUsed = false;  // the menu input last came from a gamepad

}  // namespace

bool inputPadLastUsed() { return s_padLastUsed; }
void inputForgetLastDevice() { s_padLastUsed = false; }

// ctl goes in as the last poll's result and comes out as the new one, so the caller keeps one
// object across frames. Poll once a frame: a second poll would find the same flags held and drop
// the press and release edges.
void inputPoll(MenuInput& in, DeviceControls& ctl) {
    in = MenuInput{};
    const DeviceControls prev = ctl;
    ctl = DeviceControls{};

    bool classic = g_settings.style == 0;
    for (int layout = 0; layout < 2; ++layout) {
        pollKeyboard(layout, ctl.dev[layout]);
        if (classic) applyClassicStyle(ctl.dev[layout]);
    }
    for (int pad = 0; pad < 4; ++pad) {
        // An absent gamepad keeps the reset controls. If it was unplugged with the pass button
        // held, finishControls below still reports the release.
        if (!IsGamepadAvailable(pad)) continue;
        pollGamepad(pad, ctl.dev[2 + pad]);
        if (classic) applyClassicStyle(ctl.dev[2 + pad]);
    }
    for (int d = 0; d < NUM_CONTROLLERS; ++d) finishControls(ctl.dev[d], prev.dev[d]);

    pollMenuKeyboard(in);
    const bool keyboard = anyMenuKey(in);
    const MenuInput keysOnly = in;
    float t = (float)GetTime();
    for (int pad = 0; pad < 4; ++pad)
        if (IsGamepadAvailable(pad)) pollMenuGamepad(in, pad, t);
    // Compared before pollMouse runs: a right click also sets back and would pass for a gamepad's.
    const bool pad = padAdded(keysOnly, in);
    pollMouse(in);
    const bool mouse = in.click || in.rightClick || in.wheel != 0;
    // A key, mouse button or wheel wins over a gamepad in the same poll. Pointer movement alone,
    // or no input, leaves the last device as it was.
    if (keyboard || mouse) s_padLastUsed = false;
    else if (pad) s_padLastUsed = true;
    in.any = in.ok || in.back || in.enter || in.click;
}

// ---------------------------------------------------------------------------
// Devices and names
// ---------------------------------------------------------------------------

bool inputAvailable(int device) {
    if (device == 0 || device == 1) return true;
    if (device < 2 || device >= NUM_CONTROLLERS) return false;
    // VRLX_PADS fixes the number of gamepads for scripted tests: read once; a
    // value that is not a number counts as no gamepad.
    static const int fake = [] {
        const char* env = std::getenv("VRLX_PADS");
        if (!env) return -1;
        int n = 0;
        return parseInt(env, n) ? std::clamp(n, 0, 4) : 0;
    }();
    // -1 stands for an unset variable and leaves the answer to raylib. A value of 2 makes devices
    // 2 and 3 available, and 9 is clamped to 4. inputPoll does not use this number: it reads the
    // gamepads raylib reports.
    if (fake >= 0) return device - 2 < fake;
    return IsGamepadAvailable(device - 2);
}

const char* inputName(int device) {
    static const char* const NAMES[NUM_CONTROLLERS] = {"Clavier 1", "Clavier 2", "Manette 1",
                                                     "Manette 2", "Manette 3", "Manette 4"};
    return device >= 0 && device < NUM_CONTROLLERS ? NAMES[device] : "?";
}

const char* keyName(int code) {
    // Eight buffers used in turn let one expression hold several names, as inputHelp does with
    // five. The eighth later call comes back to the same buffer, so a name that must last has to
    // be copied.
    static char bufs[8][16];
    static int bi = 0;
    bi = (bi + 1) % 8;
    char* buf = bufs[bi];
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        buf[0] = (char)code;
        buf[1] = 0;
        return buf;
    }
    switch (code) {
    case 32: return "Espace";
    case 44: return ",";
    case 46: return ".";
    case 47: return "/";
    case 59: return ";";
    case 256: return "Échap";
    case 257: return "Entrée";
    case 258: return "Tab";
    case 259: return "Retour arr.";
    case 262: return "Droite";
    case 263: return "Gauche";
    case 264: return "Bas";
    case 265: return "Haut";
    case 320: return "Pavé 0";
    case 321: return "Pavé 1";
    case 322: return "Pavé 2";
    case 323: return "Pavé 3";
    case 324: return "Pavé 4";
    case 325: return "Pavé 5";
    case 326: return "Pavé 6";
    case 328: return "Pavé 8";
    case 330: return "Pavé .";
    case 335: return "Pavé Entrée";
    case 340: return "Maj G";
    case 341: return "Ctrl G";
    case 342: return "Alt";
    case 344: return "Maj D";
    case 345: return "Ctrl D";
    case 346: return "Alt Gr";
    default: break;
    }
    std::snprintf(buf, 16, "#%d", code);
    return buf;
}

const char* padButtonName(int code) {
    static const char* const NAMES[] = {
        "Y / Triangle",  // 5
        "B / Rond",      // 6
        "A / Croix",     // 7
        "X / Carré",     // 8
        "LB / L1",       // 9
        "LT / L2",       // 10
        "RB / R1",       // 11
        "RT / R2",       // 12
        "Select",        // 13
        "?",             // 14
        "Start",         // 15
        "Stick G",       // 16
        "Stick D",       // 17
    };
    static_assert(std::size(NAMES) == 13);
    // The table starts at button 5, so 7 gives NAMES[2]; the assert keeps its length equal to the
    // range tested here.
    return code >= 5 && code <= 17 ? NAMES[code - 5] : "?";
}

std::string inputHelp(int device) {
    bool fourButtons = g_settings.style != 0;
    std::string s;
    if (device == 0 || device == 1) {
        const int* k = g_settings.keys[device];
        if (device == 0 && k[KA_UP] == KEY_UP) {
            s = "Flèches";
        } else {
            // The names run together in this order: W, A, S and D bound to up, left, down and
            // right read "WASD".
            for (int a : {KA_UP, KA_LEFT, KA_DOWN, KA_RIGHT}) s += keyName(k[a]);
        }
        s += " + ";
        if (fourButtons) {
            s += std::string(keyName(k[KA_PASS])) + " passe, " + keyName(k[KA_SHOT]) + " tir, " + keyName(k[KA_LOB]) +
                 " lob, " + keyName(k[KA_THROUGH]) + " profondeur, " + keyName(k[KA_SPRINT]) + " sprint";
        } else {
            s += std::string(keyName(k[KA_PASS])) + " (passe/tir) " + keyName(k[KA_SHOT]) + " (lob/tacle)";
        }
        return s;
    }
    if (device < 2 || device >= NUM_CONTROLLERS) return s;
    const int* b = g_settings.pads[device - 2];
    s = "Stick/croix + ";
    if (fourButtons) {
        s += std::string(padButtonName(b[PA_PASS])) + " passe, " + padButtonName(b[PA_SHOT]) + " tir, " +
             padButtonName(b[PA_LOB]) + " lob, " + padButtonName(b[PA_THROUGH]) + " profondeur, " +
             padButtonName(b[PA_SPRINT]) + " sprint";
    } else {
        s += std::string(padButtonName(b[PA_PASS])) + " (passe/tir) " + padButtonName(b[PA_SHOT]) + " (lob/tacle)";
    }
    return s;
}
