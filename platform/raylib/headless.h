// Test support of the platform layer: headless mode, injected input, stepped
// time, and read-back of what the window and the audio device received.
//
// Headless mode needs no display and no sound card: the window is an
// off-screen back buffer of the requested size, time moves only when the
// caller steps it (each EndDrawing advances it by one frame step), and there
// is no frame pacing. It is chosen by headlessEnable(true) or the environment
// variable ZV_HEADLESS=1 before InitWindow, and taken automatically when no
// display can be opened.
//
// Injected input is queued and takes effect at the next input poll: the end
// of EndDrawing (as real events do) or headlessPollInput(). A key injected
// down is "pressed" for the frame after that poll and "down" until released.
#pragma once

#include "platform/raylib/raylib.h"

// ---------------------------------------------------------------------------
// Mode and time
// ---------------------------------------------------------------------------
void headlessEnable(bool on);                   // ask for headless mode at the next InitWindow
bool headlessActive(void);                      // the current window is off-screen
void headlessStepTime(double seconds);          // advances GetTime (and the null audio device)
void headlessSetFrameStep(double seconds);      // time one EndDrawing advances (default 1/60 s)
void headlessRequestClose(void);                // WindowShouldClose answers true from now on

// ---------------------------------------------------------------------------
// Injected input
// ---------------------------------------------------------------------------
void headlessPollInput(void);                   // starts a new input frame and applies the queue
void headlessKeyDown(int key);                  // raylib key code
void headlessKeyUp(int key);
void headlessKeyRepeat(int key);                // the system's key repeat for a held key
void headlessTypeChar(int codepoint);           // a typed character (GetCharPressed)
void headlessMouseMove(float x, float y);       // window pixels
void headlessMouseButton(int button, bool down);
void headlessMouseWheel(float amount);          // positive away from the user
void headlessGamepadConnect(int gamepad, const char* name);
void headlessGamepadDisconnect(int gamepad);
void headlessGamepadButton(int gamepad, int button, bool down); // raylib button numbers 1..17
void headlessGamepadAxis(int gamepad, int axis, float value);   // raylib axis numbers 0..5, -1..1
void headlessDropFiles(const char* const* paths, int count);

// ---------------------------------------------------------------------------
// Read-back
// ---------------------------------------------------------------------------
const Color* headlessBackBuffer(int* width, int* height); // the window's pixels, rows from the top
// Last vibration sent to a gamepad; false when none was sent since it connected.
bool headlessGamepadVibration(int gamepad, float* leftMotor, float* rightMotor, float* seconds);
// Seconds the last vibration sent to a gamepad still runs at GetTime (a
// vibration ends after its duration); 0 when none runs or its motors are off.
float headlessGamepadVibrationLeft(int gamepad);
const char* headlessLastOpenedUrl(void);        // the URL OpenURL was last given headless ("" if none)
void headlessSetUrlOpener(bool present);        // headless OpenURL reports an opener started (default: none)
int headlessAudioSampleRate(void);              // frames per second of the null device
// Mixes frameCount stereo frames (interleaved floats) from the null device
// into `out` and returns how many were written (0 when no null device runs).
int headlessAudioPull(float* out, int frameCount);
