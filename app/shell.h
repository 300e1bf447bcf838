// The application shell: the state it keeps between frames, its start-up and
// its frame.
//
// main opens the window and the audio device, calls appInit once, then
// appFrame once per frame between the start and the end of drawing into the
// 640x360 canvas. appFrame polls the input, handles the hot keys and the
// interface sounds, calls the current screen's function and draws the confirm
// dialog and the toast over it.
#pragma once

#include "app/confirm.h"  // g_confirm, g_toast and their timers
#include "app/screens.h"  // the screen numbers and the dispatch table
#include "app/widgets.h"  // ListW
#include "platform/input.h"  // IN, CTL

struct World;

// ---------------------------------------------------------------------------
// Shell state
// ---------------------------------------------------------------------------
extern int g_screen;           // the current screen (a Screen number); written by screens and openers
extern int g_languageBack;     // screen the language screen goes on to
extern int g_languageChoice;   // highlighted row of the language screen
extern bool g_quit;            // the frame loop ends before the next frame (the main menu's quit entry)
extern bool g_optBack;         // the options screen returns to the career hub (set by the hub)
extern bool g_languageSmoke;   // the built-in language test drives the input (set by its test scene)

// Gamepad focus: buttons are numbered in the order they are drawn in a frame.
extern int g_btnFocus;         // index of the focused button, -1 none
extern int g_btnCount;         // buttons drawn so far in this frame
extern int g_btnCountPrev;     // buttons drawn in the previous frame (the dialog's included)
extern bool g_btnPress;        // the focused button is to be activated this frame
extern bool g_noBackBtn;       // the current screen shows the product badge instead of a back button

// ---------------------------------------------------------------------------
// Start-up and frame
// ---------------------------------------------------------------------------
// Once, after the window and the audio device exist: catalogues and language
// preference, the first screen (the language choice, then the splash), the
// settings, the world's build (started unless one is under way), the sound
// settings and the user's anthem files.
void appInit();
// The world (g_world and the base pyramids) is built on a worker thread while
// the first screens show: nothing may read it until waitWorld returns. The
// frame waits for it before every screen but the language choice and the
// splash; whatever else reads it first (a test scene, the sprite sheet) waits
// too. startWorldBuild starts a build unless one is under way (started and
// not yet waited for); without a thread the world is built at once.
void startWorldBuild();
void waitWorld();
bool worldBuilding();  // a build was started and not yet waited for
// waitWorld, then, with a language other than French current, keeps the
// world's names untranslated (once after appInit has loaded the catalogues).
void useWorld();
// One frame of the shell, drawn into the canvas; dt is the frame time in
// seconds, at most 0.1.
void appFrame(float dt);
// Forgets what appFrame remembers between frames (the previous screen, the
// screen last logged, the language test's frame count), as at load.
void appFrameReset();

// Keeps the names of clubs, of every stadium and of every player of a squad
// untranslated; national teams' names are country names and stay translatable.
void protectWorldNames(const World& world);

void applyVibration();         // the gamepad vibration strength from the settings
void toggleMusic();            // flips the menu music, saves the settings and toasts the new state
bool appInMatch();             // the match screen is current
