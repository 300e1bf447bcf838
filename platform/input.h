// Keyboard, mouse and gamepad input, polled once per frame: the menu input
// that screens and widgets read, and the match controls of the six input
// devices that the match screen hands to the match.
//
// Input devices are numbered 0 to 5 everywhere: 0 and 1 the two keyboard
// layouts ("Clavier 1", "Clavier 2"), 2 to 5 the gamepads 0 to 3 ("Manette 1"
// to "Manette 4"). Bindings, control style and dead zone come from g_settings.
#pragma once

#include <string>

// Match controls: what one controller asks of the match in one frame.
// The match screen copies the six records of CTL into the running match.
struct Controls {
    float x = 0, y = 0;              // stick, -1..1 each; the vector is at most 1 long
    bool passHeld = false;
    bool shootHeld = false;
    bool passPressed = false;        // went down this frame (was up the frame before)
    bool shootPressed = false;
    bool passReleased = false;       // went up this frame
    bool shootReleased = false;
    bool lobHeld = false;
    bool throughHeld = false;
    bool sprintHeld = false;
    bool spinLeftHeld = false;       // left trigger; K on keyboard 1, A on keyboard 2
    bool spinRightHeld = false;      // right trigger; L on keyboard 1, E on keyboard 2
    bool lobReleased = false;
    bool lobPressed = false;
    bool throughPressed = false;
    bool pausePressed = false;
};

constexpr int NUM_CONTROLLERS = 6;   // keyboard 1, keyboard 2, gamepads 1..4

// One frame of menu input. Every flag is 0 or 1.
struct MenuInput {
    bool up = false, down = false, left = false, right = false;  // a menu move this frame (with auto-repeat)
    bool ok = false;                       // confirm
    bool back = false;                     // back or cancel
    bool tab = false;                      // Tab or a shot key
    bool enter = false;                    // Enter or a gamepad's Start
    bool pageUp = false, pageDown = false; // page keys (with repeat) and the gamepads' upper triggers
    bool f2 = false, f3 = false;           // F2 / gamepad Y: focus the next button; F3 / gamepad X: activate it
    bool devLeft[NUM_CONTROLLERS] = {};    // a left move made by input device 0..5
    bool devRight[NUM_CONTROLLERS] = {};   // a right move made by input device 0..5
    bool click = false;                    // left mouse button went down this frame
    bool rightClick = false;               // right mouse button went down this frame
    bool moved = false;                    // the mouse moved this frame
    float wheel = 0;                       // mouse wheel movement, positive away from the user
    float mouseX = 0, mouseY = 0;          // mouse position in canvas pixels (not clamped to the canvas)
    bool any = false;                      // ok, back, enter or click
};

// The match controls of every input device for one frame.
struct DeviceControls {
    Controls dev[NUM_CONTROLLERS];  // by input device
};

// ---------------------------------------------------------------------------
// Per-frame state
// ---------------------------------------------------------------------------
extern MenuInput IN;           // this frame's menu input
extern DeviceControls CTL;     // this frame's match controls; the previous frame's while polling
extern bool g_textMode;        // a screen takes typed text: the keyboard only moves, confirms and backs out
extern float g_viewScale;      // canvas scale in the window, written by the frame loop (1 until then)
extern float g_viewX, g_viewY; // window position of the canvas's top-left corner (0, 0 until then)
// When each held gamepad direction (up, down, left, right) fires again in a
// menu, in GetTime seconds; 0 while the direction is not held.
extern float g_padRepeat[4][4];

// Fills `in` and `ctl` for this frame; `ctl` holds the previous frame's
// controls on entry (for the press and release edges).
void inputPoll(MenuInput& in, DeviceControls& ctl);
// Whether the menu input last came from a gamepad (a button or a stick) rather
// than the keyboard or the mouse: the keys that help lines name follow it.
// False until a gamepad is used; inputForgetLastDevice makes it false again.
bool inputPadLastUsed();
void inputForgetLastDevice();

// ---------------------------------------------------------------------------
// Devices and names
// ---------------------------------------------------------------------------
// Keyboard layouts always; gamepads when connected, or, when VRLX_PADS is set
// (read once), exactly the first VRLX_PADS of them.
bool inputAvailable(int device);
const char* inputName(int device);     // "Clavier 1" .. "Manette 4"; "?" outside 0..5
// Name of a raylib key code. Letters, digits and unknown codes ("#<code>") are
// built in one of eight rotating buffers: valid for the next seven calls.
const char* keyName(int code);
const char* padButtonName(int code);   // name of a raylib gamepad button; "?" when it has none
std::string inputHelp(int device);     // the one-line controls reminder of a device
