// The window and the frame loop: the 640x360 canvas every screen draws into,
// scaled with letterboxing into a resizable window; screenshots; the cadence
// of scripted test runs.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/raylib/raylib.h"

constexpr int CANVAS_W = 640;
constexpr int CANVAS_H = 360;
constexpr int WINDOW_W = 1280;        // window size at start, and the size of a capture
constexpr int WINDOW_H = 720;
constexpr int ICON_SIZE = 32;

// The window icon, 32x32 RGBA rows from the top: a tricolour in a rounded navy
// frame with a football over it. Computed by code at compile time.
extern const std::array<unsigned char, ICON_SIZE * ICON_SIZE * 4> ICON32;

// Where the canvas sits in a window of w x h pixels.
struct CanvasView {
    float scale;  // canvas pixels to window pixels
    float x, y;   // window position of the canvas's top-left corner
};
// The largest scale that fits, rounded down to a whole number when it lies
// less than a quarter above one (so that pixels stay square), centred.
CanvasView canvasView(float w, float h);

// The checked value of a VRLX_ count: a whole number above 0, else `fallback`
// (unset, text, 0 or negative).
int envCount(const char* name, int fallback);

constexpr int SHOT_EVERY = 150;    // frames between test screenshots by default
constexpr int SHOT_FRAMES = 900;   // frames of a scripted or headless run by default

// The file name of a capture taken at local time `now` in `folder`:
// "capture_YYYYMMDD_HHMMSS.png", or with "_2" .. "_99" before the extension
// while the name is taken ("_99" is then used whatever).
std::string captureFileName(const std::string& folder, std::time_t now);
// Saves the canvas, resized to 1280x720, into `folder` (made when missing) as
// captureFileName(folder, now); returns the message to show.
std::string saveCapture(RenderTexture2D canvas, const std::string& folder, std::time_t now);

// The running program around the shell.
struct FrameLoop {
    RenderTexture2D canvas{};
    std::string shotMsg;   // the screenshot message (French source), drawn over the window
    float shotMsgT = 0;    // seconds it still shows
    uint32_t frames = 0;   // frames drawn, for the test cadence
    bool inFrame = false;  // the shell is drawing into the canvas (runFrame)
    // Frames of the progress screen shown from inside a task, counted apart
    // from the loop's; with `captureProgress` each is saved as
    // "progress_NNN.png" (a scripted run).
    uint32_t progressFrames = 0;
    bool captureProgress = false;
};

// Opens the window: resizable 1280x720 "Zorvane" with the vsync hint, the
// icon, no exit key, 60 frames per second, at least 640x360.
void openGameWindow();
// Starts audio and the shell, applies full screen from the settings, makes
// the canvas; then prepares VRLX_TEST's scenario when one is named.
void startGame(FrameLoop& loop);
// One frame: the shell into the canvas, the canvas scaled into the window,
// F12 and Print Screen captures and their message.
void runFrame(FrameLoop& loop);
// The window of `loop` shows the progress screen of the long tasks
// (platform/progress.h): each of its frames is drawn into the canvas and
// shown scaled, from inside the task, even in the middle of a frame of the
// shell (whose drawing then goes on into the canvas). Null stops it.
void showProgressIn(FrameLoop* loop);
// Releases the canvas, the renderer and audio, and closes the window. A
// world still being built (a run quit on the first screens) is not waited
// for: a caller that goes on with the world calls waitWorld.
void shutdownGame(FrameLoop& loop);
// The whole program after the command line: working directory, crash log,
// window, start-up, frame loop, shutdown. Returns the exit status; the
// program is then ended at once (see main), its threads with it.
int runGame();
