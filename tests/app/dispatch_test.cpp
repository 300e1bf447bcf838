// The dispatch: which function each screen number calls, with or without the
// frame time, the back button, the menu music and the applause; the
// sporting-director career's redirects to its hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/placeholder_screens.h"
#include "tests/app/shell_fixture.h"

namespace {

bool in(int s, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), s) != set.end(); }

// The screens as the shell must see them, written out independently of the table.
struct Expected {
    bool named, frameTime, backButton, music;
};
Expected expectedFor(int s) {
    if (s < 0 || s >= SCREEN_COUNT) return {false, false, true, true};
    return {!in(s, {16, 43, 61}), in(s, {0, 3, 17, 22, 38, 42, 44, 63, 91, 92}), !in(s, {0, 28, 63, 93}),
            !in(s, {2, 3, 38, 44, 49, 82, 84, 91, 92})};
}

class Dispatch : public ShellTest {};

// Stand in for a row's screen function, keeping whether it takes the frame
// time, and record the call.
struct Call {
    int screen = -1;
    float dt = NO_FRAME_TIME;
};
Call s_call;
void recordRun() { s_call = Call{g_screen, NO_FRAME_TIME}; }
void recordRunDt(float dt) { s_call = Call{g_screen, dt}; }
void installRecorder(int s) {
    ScreenEntry& e = g_screens[s];
    if (e.run) e.run = recordRun;
    if (e.runDt) e.runDt = recordRunDt;
}

}  // namespace

TEST_F(Dispatch, EveryScreenNumberCallsItsFunctionWithItsFrameTimeBackButtonAndMusic) {
    ASSERT_TRUE(audioProbeStart());
    std::vector<int> numbers;
    for (int s = 0; s < SCREEN_COUNT; ++s) numbers.push_back(s);
    numbers.push_back(94);
    numbers.push_back(-1);
    for (int s : numbers) {
        SCOPED_TRACE("screen " + std::to_string(s));
        resetShell();
        audioProbeStartApplause();
        ASSERT_TRUE(audioProbeApplause());
        g_screen = s;
        if (screenEntry(s)) installRecorder(s);
        s_call = Call{};
        frame(0.05f);
        Expected e = expectedFor(s);
        if (e.named) {
            EXPECT_EQ(s_call.screen, s);
            EXPECT_FLOAT_EQ(s_call.dt, e.frameTime ? 0.05f : NO_FRAME_TIME);
        } else {
            EXPECT_EQ(s_call.screen, -1) << "a number that names no screen draws nothing";
        }
        EXPECT_EQ(g_noBackBtn, !e.backButton);
        EXPECT_EQ(audioProbeMusic(), e.music);
        EXPECT_EQ(audioProbeApplause(), s == SCR_MATCH) << "only the match keeps its applause";
    }
}

TEST_F(Dispatch, TheTableNamesTheScreenFunctions) {
    struct Case {
        int screen;
        const char* name;
    } cases[] = {{0, "screenMain"},   {3, "screenMatch"},     {12, "screenOptions"},   {16, ""},
                 {28, "screenJobs"},  {63, "screenSplash"},   {71, "screenCompEdit"},  {79, "screenSporting"},
                 {89, "screenSoundTest"}, {93, "screenLanguage"}};
    for (const Case& c : cases) EXPECT_STREQ(g_screens[c.screen].name, c.name) << c.screen;
    for (int s = 0; s < SCREEN_COUNT; ++s)
        EXPECT_FALSE(g_screens[s].run && g_screens[s].runDt) << "screen " << s << " has two functions";
    EXPECT_EQ(screenEntry(SCREEN_COUNT), nullptr);
    EXPECT_EQ(screenEntry(-1), nullptr);
}

TEST_F(Dispatch, TheSportingDirectorCareerSendsClubScreensToItsHub) {
    struct Case {
        int screen, page;
    } cases[] = {{31, 2}, {33, 12}, {37, 0}, {41, 5}, {54, 5}};
    g_career.sporting.active = 1;
    g_screens[SCR_SPORTING].run = placeholderRun<SCR_SPORTING>;  // the hub's row stands in: no career here
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen));
        g_screen = c.screen;
        g_sdPage = 17;
        g_sdNav = ListW{9, 4, 2.5f};
        g_sdRows = ListW{3, 2, 1.0f};
        g_sdText = ListW{6, 5, 0.5f};
        g_placeholderLast = PlaceholderCall{};
        frame();
        EXPECT_EQ(g_placeholderLast.screen, -1) << "nothing is drawn in the frame of the redirect";
        EXPECT_EQ(g_screen, SCR_SPORTING);
        EXPECT_EQ(g_sdPage, c.page);
        EXPECT_EQ(g_sdNav.sel, c.page);
        EXPECT_EQ(g_sdNav.top, 0);
        EXPECT_FLOAT_EQ(g_sdNav.hl, 2.5f) << "the page column's highlight stays";
        for (const ListW* l : {&g_sdRows, &g_sdText}) {
            EXPECT_EQ(l->sel, 0);
            EXPECT_EQ(l->top, 0);
            EXPECT_FLOAT_EQ(l->hl, -1.0f);
        }
        frame();
        EXPECT_EQ(g_placeholderLast.screen, SCR_SPORTING) << "the hub shows one frame later";
    }
    // Outside that career the club screens are themselves (the stadium's
    // row stands in here, so that the screen needs no career).
    g_career.sporting.active = 0;
    g_screens[31].run = placeholderRun<31>;
    g_screen = 31;
    frame();
    EXPECT_EQ(g_screen, 31);
    EXPECT_EQ(g_placeholderLast.screen, 31);
}
