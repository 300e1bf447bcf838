// The progress screen of a long task of the main thread (a season change, a
// load, a save, a career's start): a line that names the current step and,
// where the step knows how far it is, a bar.
//
// Goals: no screen is left frozen while a task runs, and nothing moves to
// another thread for it. The screen shows as the task begins; then the task
// names its steps and counts its loops at points of its own choosing, and at
// a point reached a tenth of a second or more after the last frame was
// drawn, the drawer the shell gave draws a whole frame of the screen and
// shows it, from inside the step. A task's points are close enough that the
// screen never stands still for more than a quarter of a second.
//
// The drawer reads only the view it is given and draws only into the canvas
// and the window: never the career, the world or g_rng, which a step may hold
// half changed. A task gives the same results whether frames are drawn or not
// (no task running, no drawer, a headless run) or drawn at every point.
//
// How a long step uses it (the calls are cheap where no task runs: a test or
// a step that another task called):
//   ProgressTask task("Nouvelle carrière");           // the screen's title while `task` lives
//   progressStep("Construction du monde");            // each step by its name, in French
//   for (size_t i = 0; i < n; ++i) { ...; progressAt(i, n); }   // a bar for a step that counts
//   progressPoint();                                   // a point of a step that cannot count
// Calls from any thread but the one that began the task are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What a frame of the progress screen shows.
struct ProgressView {
    std::string title;    // the task's title, French
    std::string step;     // the current step's name, French; "" before the first
    double done = -1;     // fraction of the step done, 0 to 1; negative when the step does not count
    double seconds = 0;   // since the task began
    int frame = 0;        // frames drawn for the task before this one
};

// Draws a whole frame of the screen and shows it.
using ProgressDrawer = void (*)(const ProgressView& view);
void progressSetDrawer(ProgressDrawer drawer);   // null, the default: nothing is drawn
ProgressDrawer progressDrawer();
// The least time between two frames, 0.1 s by default; 0 draws at every
// point (the tests' way of seeing each point reached).
void progressSetInterval(double seconds);
double progressInterval();

// A task from its construction to its destruction; its first frame, the
// title alone, is drawn as it is made. A task begun inside another one is a
// step of it: its title names the step and the screen goes on.
struct ProgressTask {
    explicit ProgressTask(const char* title);
    ~ProgressTask();
    ProgressTask(const ProgressTask&) = delete;
    ProgressTask& operator=(const ProgressTask&) = delete;
    bool owner = false;  // made on the task's thread and counted in it
};

// Runs `call`, one blocking call that can reach no point (a flush to disk,
// the end of another thread), on a thread of its own while the task's thread
// draws the screen; here, at once, on any other thread, without a drawer or
// without a thread to be had.
void progressWhile(const std::function<void()>& call);

bool progressRunning();                          // a task runs on this thread
void progressStep(const char* name);             // a new step begins (a point)
void progressAt(uint64_t done, uint64_t total);  // the step is done / total of the way (a point)
void progressPoint();                            // a point of a step that does not count
