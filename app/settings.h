// The player's settings: one global record, mirrored in the text file
// "vorlix.ini" (one "key=integer" line per setting) in the data directory.
//
// The record starts with its defaults; the start-up overlays it with the
// file, and every screen that changes a setting writes the whole file again.
#pragma once

constexpr int HALF_MINUTES[] = {2, 3, 4, 5, 7, 10, 20, 45};  // minutes of one half, by `half`
constexpr int NUM_HALF = 8;
static_assert(sizeof(HALF_MINUTES) / sizeof(HALF_MINUTES[0]) == NUM_HALF);

constexpr int KEY_LAYOUTS = 2;     // keyboard layouts "Clavier 1" and "Clavier 2"
constexpr int KEY_ACTIONS = 10;    // up, down, left, right, pass, shot, pause, lob, through ball, sprint
constexpr int PAD_COUNT = 4;       // gamepads
constexpr int PAD_ACTIONS = 6;     // pass, shot, pause, lob, through ball, sprint

// Keyboard actions: the second index of Settings::keys.
enum KeyAction { KA_UP, KA_DOWN, KA_LEFT, KA_RIGHT, KA_PASS, KA_SHOT, KA_PAUSE, KA_LOB, KA_THROUGH, KA_SPRINT };
// Gamepad actions: the second index of Settings::pads.
enum PadAction { PA_PASS, PA_SHOT, PA_PAUSE, PA_LOB, PA_THROUGH, PA_SPRINT };

constexpr char SETTINGS_FILE[] = "vorlix.ini";

// Key codes are raylib's; 0 or less means unbound.
constexpr int DEFAULT_KEYS[KEY_LAYOUTS][KEY_ACTIONS] = {
    {265, 264, 263, 262, 88, 67, 256, 86, 66, 78},  // arrows, X C Escape V B N
    {87, 83, 65, 68, 70, 71, 80, 72, 74, 84},       // W S A D, F G P H J T
};
// Gamepad button codes are raylib's: A, B, Start, X, Y, RB; the same for every gamepad.
constexpr int DEFAULT_PAD_BUTTONS[PAD_ACTIONS] = {7, 6, 15, 8, 5, 11};
constexpr float DEFAULT_DEADZONE = 0.35f;

struct Settings {
    // Match
    int half = 1;              // index into HALF_MINUTES, 0..7
    int difficulty = 1;        // 0 "Facile", 1 "Normal", 2 "Difficile"
    int pitch = 5;             // 0 normal, 1 dry, 2 wet, 3 muddy, 4 frozen, 5 random at kick-off
    bool radar = true;         // the match shows its radar
    // Window and sound
    bool fullscreen = false;   // borderless full screen
    bool sound = true;         // sound effects
    // Controls
    int keys[KEY_LAYOUTS][KEY_ACTIONS];  // raylib key codes, by layout and KeyAction
    int pads[PAD_COUNT][PAD_ACTIONS];    // raylib gamepad button codes, by gamepad and PadAction
    int style = 1;             // 0 classic two-button style, 1 four-button style with sprint
    // Music and match presentation
    bool music = true;         // menu music
    bool commentary = true;    // match commentary
    int musicTrack = 0;        // 0 every theme in turn, n (1..8) the fixed track n - 1
    float deadzone = DEFAULT_DEADZONE;  // radius of the sticks' dead zone, 0.1..0.9
    bool vibration = true;     // gamepad vibration
    int vibrationForce = 2;    // 1 weak, 2 medium, 3 strong
    bool lockerRoom = true;    // locker-room scenes at half time and before the match
    int refereeShirt = 0;      // 0 black, 1 yellow, 2 green, 3 red, 4 blue

    Settings();
    void resetControls();      // default keys, buttons and dead zone; does not write the file
    float halfSeconds() const; // seconds of one half
    // Overlays the record with the file's valid lines; 0 when the file cannot
    // be opened (the record is then unchanged), else 1.
    int load(const char* path = SETTINGS_FILE);
    // Writes the 59 lines through a temporary file renamed over the old one;
    // 0 when that fails (the old file stays as it was), else 1.
    int save(const char* path = SETTINGS_FILE) const;
};

extern Settings g_settings;
