#include "platform/progress.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace {

constexpr double DEFAULT_INTERVAL = 0.1;  // seconds between two frames, at least

struct ProgressState {
    ProgressDrawer drawer = nullptr;
    double interval = DEFAULT_INTERVAL;
    // The running task (depth 0: none).
    int depth = 0;
    std::thread::id thread;   // where it runs
    double began = 0;         // when, seconds on the steady clock
    double lastFrame = 0;     // when the last frame was drawn, or the task began
    ProgressView view;
};
ProgressState s_progress;

double clockNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool onTaskThread() { return s_progress.depth > 0 && std::this_thread::get_id() == s_progress.thread; }

// A point: a frame when one is due.
void reached() {
    ProgressState& s = s_progress;
    if (!s.drawer) return;
    const double now = clockNow();
    if (now - s.lastFrame < s.interval) return;
    s.view.seconds = now - s.began;
    s.drawer(s.view);
    ++s.view.frame;
    // The next frame counts from the end of this one: a slow window never
    // takes more than its share of the task's time.
    s.lastFrame = s.interval > 0 ? clockNow() : now;
}

}  // namespace

void progressSetDrawer(ProgressDrawer drawer) { s_progress.drawer = drawer; }
ProgressDrawer progressDrawer() { return s_progress.drawer; }
void progressSetInterval(double seconds) { s_progress.interval = seconds > 0 ? seconds : 0; }
double progressInterval() { return s_progress.interval; }

ProgressTask::ProgressTask(const char* title) {
    ProgressState& s = s_progress;
    if (s.depth > 0) {
        if (std::this_thread::get_id() != s.thread) return;
        owner = true;
        ++s.depth;
        progressStep(title);
        return;
    }
    owner = true;
    s.depth = 1;
    s.thread = std::this_thread::get_id();
    s.began = clockNow();
    s.lastFrame = s.began - s.interval;  // the screen shows at once, before the task's first step
    s.view = ProgressView{};
    s.view.title = title;
    reached();
}

ProgressTask::~ProgressTask() {
    if (owner && s_progress.depth > 0) --s_progress.depth;
}

void progressWhile(const std::function<void()>& call) {
    if (!onTaskThread() || !s_progress.drawer) {
        call();
        return;
    }
    std::atomic<bool> done{false};
    std::thread worker;
    try {
        worker = std::thread([&call, &done] {
            call();
            done = true;
        });
    } catch (const std::system_error&) {
        call();
        return;
    }
    while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        reached();
    }
    worker.join();
}

bool progressRunning() { return onTaskThread(); }

void progressStep(const char* name) {
    if (!onTaskThread()) return;
    s_progress.view.step = name;
    s_progress.view.done = -1;
    reached();
}

void progressAt(uint64_t done, uint64_t total) {
    if (!onTaskThread()) return;
    s_progress.view.done = total == 0 ? -1 : done >= total ? 1.0 : (double)done / (double)total;
    reached();
}

void progressPoint() {
    if (!onTaskThread()) return;
    reached();
}
