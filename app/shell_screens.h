// The shell's own menu screens: options (12), help (15), controls (22), save
// slots (13), sound test (89) and about (45). Each is one function drawn every
// frame by the dispatch; the state they keep between frames is declared here
// so that openers, test scenes and tests can reset or read it.
#pragma once

#include <string>

#include "app/widgets.h"
#include "career/save/load_report.h"
#include "platform/paths.h"
#include "platform/raylib/raylib.h"

// The four-button control style's display name, in the controls screen's
// rows, its keyboard panel and the first help card.
constexpr char FOUR_BUTTON_STYLE[] = "Turbo";

// ---------------------------------------------------------------------------
// Options (app/options_screen.cpp)
// ---------------------------------------------------------------------------
constexpr int OPT_ROWS = 16;          // rows 0..15; row 12 is the "Retour" button
constexpr int NUM_DIFFICULTIES = 3;
constexpr int NUM_PITCH_SETTINGS = 6;
constexpr int NUM_REFEREE_KITS = 5;
extern const char* const DIFF_NAMES[NUM_DIFFICULTIES];       // "Facile", "Normal", "Difficile"
extern const char* const PITCH_NAMES[NUM_PITCH_SETTINGS];    // "Normal" .. "Gelé", then "Aléatoire"
extern const char* const REFEREE_KIT_NAMES[NUM_REFEREE_KITS];  // by Settings::refereeShirt
extern ListW g_optLW;                 // only sel is used: the row at the selected position
extern int g_optPos;                  // the selected position in the navigation order, 0..15
// Screen 12: every setting on a board of four sections; every change is saved at once.
void screenOptions();
// A translated row label cut into its name and its value badge at the
// catalogue's separator: " : " in French, ": " in English; split is false
// when the label holds neither.
struct RowParts {
    bool split = false;
    std::string name, value;
};
RowParts splitRowLabel(const std::string& label);
// A 12x12 pictogram with its top-left corner at (x, y): 0 stopwatch, 1 pitch,
// 2 pentagon, 3 tactics board, 4 shirt, 5 cards, 6 whistle, 7 list, 8
// exchange, 9 headset, 10 moon, 11 three balls, 12 screen, any other a ball.
// c is the main colour of those that take one.
void drawOptIcon(int type, int x, int y, Color c);

// ---------------------------------------------------------------------------
// Controls (app/controls_screen.cpp)
// ---------------------------------------------------------------------------
constexpr int CTL_ROWS = 31;
extern ListW g_ctlLW;                 // the list of settings
extern int g_ctlCapture;              // row whose binding is being captured, -1 none
extern float g_ctlCaptureT;           // seconds since the capture began
extern int g_ctlPad;                  // the gamepad shown and configured, 0..3
extern bool g_ctlBack;                // return to the match (3) rather than the options (12)
extern const char* const ACTION_NAMES[10];  // keyboard actions, by KeyAction
extern const char* const PADACT_NAMES[6];   // gamepad actions, by PadAction
// Screen 22: rebinding keys and buttons (a conflict swaps), the dead zone and the style.
void screenControls(float dt);
// The options' way in: first row, no capture, back to the options.
void openControlsFromOptions();

// ---------------------------------------------------------------------------
// Help (app/help_screen.cpp)
// ---------------------------------------------------------------------------
// Screen 15: six cards on the match controls and a rules banner; any confirm,
// back or click returns to the options.
void screenHelp();

// ---------------------------------------------------------------------------
// Save slots (app/slots_screen.cpp)
// ---------------------------------------------------------------------------
constexpr int SLOT_COUNT = 5;
extern bool g_slotSave;               // true: the screen saves; false: it loads
extern ListW g_slotLW;
// The save file's operations, called through these pointers so that tests can
// put fakes in their place; they point at Career::save and Career::load on
// the running career, with what went wrong in the second argument.
extern bool (*g_slotSaveFn)(const std::string& path, WriteFailure& failure);
extern bool (*g_slotLoadFn)(const std::string& path, LoadReport& report);
// Screen 13: saves the running career into one of five slots, or loads one of
// them or the automatic save, each under the progress screen; says what went
// wrong, and when the backup of a save was loaded in its place, with its date.
void screenSlots();
// The messages of the slot screen: a save of `savePath` that failed, a load
// that failed, the backup of a save loaded in its place (`date` the date in
// the game it was saved at, as seasonDateText gives it).
std::string saveFailureText(const WriteFailure& failure, const std::string& savePath);
std::string loadFailureText(LoadFault fault);
std::string backupLoadedText(LoadFault fault, std::string date);
// At start-up: what saves interrupted before their end left in the save
// folder (saveContainerRecover, and the descriptions' temporary files).
void recoverSaveFolder();
void appSetSlotSave(bool save);
// Opens the screen to load, on the row of the slot last saved to or loaded
// from on it in the run (the automatic save's row when none), so that OK
// takes the save just made or taken.
void openLoadSlots();
// The description of slot i + 1: the first line of "saves/partie<i+1>.txt",
// "" when it cannot be read, "(vide)" when there is no such file.
std::string slotInfo(int i);

// ---------------------------------------------------------------------------
// Sound test (app/sound_test_screen.cpp)
// ---------------------------------------------------------------------------
constexpr int SOUND_CATEGORIES = 6;
struct SoundTestState {
    int cat = 0;                      // current category 0..5
    int playCat = -1;                 // category of the item playing, -1 none
    int playing = -1;                 // item playing, -1 none
    ListW lw[SOUND_CATEGORIES];       // one list per category
};
extern SoundTestState g_soundTest;
// The preview operations the screen calls; they point at the audio unit's,
// and tests put doubles in their place.
struct SoundPreviewOps {
    int (*count)(int category);
    std::string (*name)(int category, int item);
    void (*play)(int category, int item);
    void (*stop)();
    bool (*playing)();
    std::string (*credit)(int pos);
};
extern SoundPreviewOps g_preview;
extern const SoundPreviewOps AUDIO_PREVIEW;  // the audio unit's own
// Screen 89: every effect, chant, track, jingle and anthem, and every vibration pattern.
void screenSoundTest();

// ---------------------------------------------------------------------------
// About (app/about_screen.cpp)
// ---------------------------------------------------------------------------
extern int g_aboutPage;               // 0 "Le jeu", 1 "Technologies et crédits"
extern float g_aboutT;                // seconds of animation
// Screen 45: the game's name, tagline, version and two pages of credits.
void screenAbout();
const char* programVersion();         // the project's version text
int programBuild();                   // commits in the history at configure time, 0 outside a checkout
