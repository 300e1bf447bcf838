// The progress screen's timing: a frame as a task begins, then at the points
// reached an interval or more after the last frame.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/progress.h"

namespace {

std::vector<ProgressView> g_frames;

void recordFrame(const ProgressView& view) { g_frames.push_back(view); }

struct Progress : ::testing::Test {
    double interval = progressInterval();
    Progress() {
        g_frames.clear();
        progressSetDrawer(recordFrame);
    }
    ~Progress() override {
        progressSetDrawer(nullptr);
        progressSetInterval(interval);
    }
};

}  // namespace

// The first frame, the task's title alone, is drawn as the task is made,
// whatever the interval: the screen never waits for the task's first point.
// Later frames come at points an interval apart; a task begun inside another
// is a step of it; points on another thread draw nothing.
TEST_F(Progress, TheScreenShowsAsATaskBeginsThenAtPointsAnIntervalApart) {
    const struct Case {
        const char* what;
        double interval;
        size_t frames;  // drawn by the task below
    } CASES[] = {
        {"a long interval: the first frame only", 3600, 1},
        {"no interval: every point, the inner task's title a step", 0, 5},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        g_frames.clear();
        progressSetInterval(c.interval);
        {
            ProgressTask task("Chargement de la partie");
            ASSERT_EQ(g_frames.size(), 1u) << "drawn as the task begins";
            EXPECT_EQ(g_frames[0].title, "Chargement de la partie");
            EXPECT_EQ(g_frames[0].step, "");
            EXPECT_EQ(g_frames[0].frame, 0);
            progressStep("Clubs et joueurs");
            progressAt(1, 2);
            std::thread([] { progressPoint(); }).join();
            {
                ProgressTask inner("Sauvegarde automatique");
                progressPoint();
            }
        }
        ASSERT_EQ(g_frames.size(), c.frames);
        if (c.frames == 5) {
            EXPECT_EQ(g_frames[1].step, "Clubs et joueurs");
            EXPECT_EQ(g_frames[2].done, 0.5);
            EXPECT_EQ(g_frames[3].step, "Sauvegarde automatique");
            EXPECT_EQ(g_frames[4].frame, 4);
        }
    }
}

// A blocking call that can reach no point runs, under a task, on a thread of
// its own while the screen is drawn; anywhere else it runs in place.
TEST_F(Progress, ABlockingCallRunsAsideWhileTheScreenIsDrawn) {
    progressSetInterval(0);
    std::thread::id ranOn;
    progressWhile([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(g_frames.empty());
    {
        ProgressTask task("Sauvegarde de la partie");
        progressWhile([&ranOn] {
            ranOn = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
    }
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_GE(g_frames.size(), 2u) << "the task's first frame, then frames while the call ran";
}
