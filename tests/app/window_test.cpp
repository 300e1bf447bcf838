// The window and the frame loop: the canvas's scale and place, the icon,
// captures and their message, and the real program run headless.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window.h"
#include "tests/app/real_program.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"

namespace fs = std::filesystem;

// Tests the view's arithmetic, environment counts and the icon's pixels directly, then captures of
// a real canvas, and last the whole program. The Captures fixture adds a marked canvas to the
// shell's fixture, and its tests write into the relative folder "captures". The F12 test swaps the
// fixture's window for the game's own, runs the frame loop by hand and opens a plain window again
// at the end. The RealProgram tests set environment variables for a run and judge it by exit code,
// error text and the shots it leaves.
TEST(CanvasView, WholeScalesWhenCloseElseFractionalAndCentred) {
    struct Case {
        float w, h, scale, x, y;
    } cases[] = {
        {1920, 1080, 3, 0, 0},          {1366, 768, 2, 43, 24},     {1500, 900, 2.34375f, 0, 28.125f},
        {640, 360, 1, 0, 0},            {1280, 720, 2, 0, 0},       {640, 480, 1, 0, 60},  // taller: bars above and below
        {1000, 360, 1, 180, 0},         {320, 180, 0.5f, 0, 0},     {800, 450, 1.25f, 0, 0},  // a quarter above 1 stays
        {799, 449, 1, 79.5f, 44.5f},
    };
    // The fitting scale is the smaller of w / 640 and h / 360. Less than a quarter above a whole
    // number it drops to that number: 1366 x 768 fits 2.13, so 2, with margins (1366 - 1280) / 2 =
    // 43 and (768 - 720) / 2 = 24. 1500 x 900 keeps 2.34375, and a scale below 1 stays as it is.
    for (const Case& c : cases) {
        CanvasView v = canvasView(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.y, c.y) << c.w << "x" << c.h;
    }
}

// Blanks around the number are accepted, but text after it is not. A value too large for an int
// takes the fallback instead of wrapping round.
TEST(EnvCount, AWholeNumberAboveZeroElseTheFallback) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {{nullptr, 150}, {"300", 300}, {" 7 ", 7}, {"0", 150}, {"-5", 150},
                 {"x", 150},     {"12x", 150}, {"", 150},  {"99999999999", 150}};
    for (const Case& c : cases) {
        // The last argument makes setenv() replace the value left by the case before. A null case
        // tests the variable being absent, which differs from empty.
        if (c.value) setenv("VRLX_TEST_COUNT", c.value, 1);
        else unsetenv("VRLX_TEST_COUNT");
        EXPECT_EQ(envCount("VRLX_TEST_COUNT", 150), c.expected) << (c.value ? c.value : "(unset)");
    }
    unsetenv("VRLX_TEST_COUNT");
}

TEST(Icon, ARoundedNavyFrameAroundThreeBandsAndABall) {
    auto px = [](int x, int y) {
        // Four bytes a pixel in the order red, green, blue, alpha, row after row from the top.
        const unsigned char* p = &ICON32[(y * 32 + x) * 4];
        return Color{p[0], p[1], p[2], p[3]};
    };
    const Color navy{20, 34, 64, 255}, clear{0, 0, 0, 0};
    // The cases sit on both sides of each border: navy starts at x = 3 in row 0, at 1 in row 1 and
    // at 0 in row 3. Blue ends at column 10, white runs from 11 to 18 and red starts at 19.
    struct Case {
        int x, y;
        Color c;
    } cases[] = {
        {0, 0, clear},    {2, 0, clear},    {3, 0, navy},     {28, 0, navy},   {29, 0, clear},  {31, 31, clear},
        {0, 1, clear},    {1, 1, navy},     {0, 2, clear},    {0, 3, navy},    {30, 2, navy},   {31, 2, clear},
        {3, 31, navy},    {2, 31, clear},   {1, 30, navy},    {2, 2, navy},    {31, 16, navy},  {16, 31, navy},
        {3, 3, {0, 85, 164, 255}},          {10, 28, {0, 85, 164, 255}},       {11, 3, {255, 255, 255, 255}},
        {18, 28, {255, 255, 255, 255}},     {19, 3, {226, 0, 26, 255}},        {28, 28, {226, 0, 26, 255}},
        {16, 16, {20, 20, 20, 255}},        // the middle patch of the ball
        {16, 6, {20, 20, 20, 255}},         // its outline at the top
    };
    for (const Case& c : cases) EXPECT_COLOR(px(c.x, c.y), c.c) << c.x << "," << c.y;
    // The ball is 19 pixels across and mostly off-white.
    int wide = 0, white = 0;
    // The ball's off-white is 250 and the white band's is 255, so the band behind the ball does
    // not add to the width.
    for (int x = 0; x < 32; ++x) wide += sameColor(px(x, 16), Color{20, 20, 20, 255}) || sameColor(px(x, 16), Color{250, 250, 250, 255});
    for (int i = 0; i < 32 * 32; ++i) white += sameColor(px(i % 32, i / 32), Color{250, 250, 250, 255});
    EXPECT_EQ(wide, 19);
    EXPECT_GT(white, 120);

    // Eight times larger for a reviewer.
    Image img = GenImageColor(32, 32, BLANK);
    // The blank image has the same 32 x 32 size and four bytes per pixel as the array, so the
    // bytes can be copied straight over.
    std::memcpy(img.data, ICON32.data(), ICON32.size());
    // Nearest neighbour keeps every source pixel a sharp 8 x 8 square.
    ImageResizeNN(&img, 256, 256);
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output";
    fs::create_directories(dir);
    ExportImage(img, (dir + "/window_icon.png").c_str());
    UnloadImage(img);
}

namespace {

// Gives each test a green canvas with one red corner, which tells top from bottom and shows the
// scale. The base SetUp runs first because a render texture needs an open window. TearDown goes
// the other way round for the same reason.
class Captures : public ShellTest {
protected:
    RenderTexture2D canvas{};
    void SetUp() override {
        ShellTest::SetUp();
        canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
        BeginTextureMode(canvas);
        ClearBackground(Color{10, 120, 30, 255});
        DrawRectangle(0, 0, 10, 10, Color{250, 0, 0, 255});  // marks the top-left corner
        EndTextureMode();
    }
    void TearDown() override {
        UnloadRenderTexture(canvas);
        ShellTest::TearDown();
    }
};

// A fixed moment, so that the captures of a test fall in the same second.
constexpr std::time_t MOMENT = 1790000000;

}  // namespace

TEST_F(Captures, ThreeInOneSecondArePlainThenNumbered) {
    std::string stem = captureFileName("captures", MOMENT);
    ASSERT_EQ(stem.rfind("capture_", 0), 0u);
    // Only the length is compared, so the test does not depend on the digits of the date and time.
    ASSERT_EQ(stem.size(), std::string("capture_20260921_123456.png").size());
    std::string base = stem.substr(0, stem.size() - 4);
    std::vector<std::string> messages;
    // The same moment each time, so the numbers can only come from the files already in the
    // folder.
    for (int i = 0; i < 3; ++i) messages.push_back(saveCapture(canvas, "captures", MOMENT));
    EXPECT_EQ(messages[0], "Capture enregistrée : captures/" + base + ".png");
    EXPECT_EQ(messages[1], "Capture enregistrée : captures/" + base + "_2.png");
    EXPECT_EQ(messages[2], "Capture enregistrée : captures/" + base + "_3.png");
    for (const char* suffix : {"", "_2", "_3"}) {
        std::string path = "captures/" + base + suffix + ".png";
        EXPECT_EQ(pngSize(path), (std::pair<int, int>{1280, 720})) << path;
    }
    // Upright and scaled by two: the corner mark is 20 pixels at the top-left.
    Image img = LoadImage(("captures/" + base + ".png").c_str());
    Color* p = (Color*)img.data;
    EXPECT_COLOR(p[0], (Color{250, 0, 0, 255}));
    // The 10-pixel mark doubles to 20, so pixel 19 is the last red one on the diagonal and 20 the
    // first green. The pixel at the bottom left would be red if the picture were upside down.
    EXPECT_COLOR(p[19 * 1280 + 19], (Color{250, 0, 0, 255}));
    EXPECT_COLOR(p[20 * 1280 + 20], (Color{10, 120, 30, 255}));
    EXPECT_COLOR(p[719 * 1280 + 0], (Color{10, 120, 30, 255}));
    UnloadImage(img);
}

TEST_F(Captures, NamesStopAt99WhichIsOverwritten) {
    std::string stem = captureFileName("captures", MOMENT);
    std::string base = stem.substr(0, stem.size() - 4);
    fs::create_directories("captures");
    std::ofstream("captures/" + stem) << "x";
    // With the plain name this makes 98 files and leaves only _99 free. Once that exists as well,
    // the same name comes back, so a further capture in that second replaces it.
    for (int n = 2; n <= 98; ++n) std::ofstream("captures/" + base + "_" + std::to_string(n) + ".png") << "x";
    EXPECT_EQ(captureFileName("captures", MOMENT), base + "_99.png");
    std::ofstream("captures/" + base + "_99.png") << "x";
    EXPECT_EQ(captureFileName("captures", MOMENT), base + "_99.png");
}

TEST_F(Captures, AFolderThatCannotBeMadeFailsWithItsMessage) {
    // A regular file under that name keeps the folder from being created, and the canvas itself is
    // fine, so the failure comes from the disk alone.
    std::ofstream("captures") << "a file where the folder should be";
    EXPECT_EQ(saveCapture(canvas, "captures", MOMENT), "Échec de la capture d'écran");
}

TEST_F(Captures, F12SavesAndShowsTheMessageForTwoAndAHalfSeconds) {
    // The texture belongs to the window about to close, so it goes first. EndDrawing() ends the
    // drawing the fixture left open.
    UnloadRenderTexture(canvas);
    EndDrawing();
    CloseWindow();
    openGameWindow();  // headless, 1280x720
    FrameLoop loop;
    loop.canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
    canvas = loop.canvas;
    // A screen of one flat navy, so that any gold pixel found later belongs to the message.
    g_screens[12] = ScreenEntry{"fixture", [] { ClearBackground(Color{20, 34, 64, 255}); }, nullptr, true, true};
    g_screen = 12;
    runFrame(loop);
    EXPECT_FLOAT_EQ(g_viewScale, 2);
    headlessKeyDown(KEY_F12);
    headlessPollInput();
    runFrame(loop);
    headlessKeyUp(KEY_F12);
    EXPECT_EQ(loop.shotMsg.rfind("Capture enregistrée : captures/capture_", 0), 0u) << loop.shotMsg;
    std::string file = loop.shotMsg.substr(loop.shotMsg.find("captures/"));
    EXPECT_EQ(pngSize(file), (std::pair<int, int>{1280, 720}));
    // The message box at (8, 8) of the window, in gold on a dark box, for 2.5 s, fading over the last half second.
    auto gold = [] {
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        int n = 0, brightest = 0;
        for (int y = 13; y < 33; ++y)
            for (int x = 16; x < 200; ++x) {
                Color c = px[y * w + x];
                // Gold has red and green well above blue. Navy, at 20, 34 and 64, is far from
                // passing. The brightest red value tells how far the text has faded.
                if (c.r > c.b + 60 && c.g > c.b + 40) ++n, brightest = std::max(brightest, (int)c.r);
            }
        return std::pair<int, int>{n, brightest};
    };
    EXPECT_GT(gold().first, 20);
    // Starts at 1 because the F12 frame already showed the message. The limit of 400 ends the loop
    // if the time never runs out.
    int frames = 1, fadedFrames = 0;
    while (loop.shotMsgT > 0 && frames < 400) {
        runFrame(loop);
        ++frames;
        auto [n, bright] = gold();
        if (loop.shotMsgT > 0 && loop.shotMsgT < 0.45f && n > 0 && bright < 230) ++fadedFrames;
    }
    // 2.5 seconds at 60 frames a second are 150 frames, with one frame allowed for rounding.
    EXPECT_NEAR(frames, 150, 1) << "frames with the message";
    EXPECT_GT(fadedFrames, 10) << "it fades out";
    runFrame(loop);
    EXPECT_EQ(gold().first, 0) << "gone once its time is over";
    // The two extra frames are the one before F12 and the one after the message has gone.
    EXPECT_EQ(loop.frames, (uint32_t)frames + 2);
    UnloadRenderTexture(loop.canvas);
    canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
    CloseWindow();
    // From here a plain headless window and an open drawing are set up again, since the test ended
    // those it was given.
    headlessEnable(true);
    InitWindow(640, 360, "test");
    BeginDrawing();
}


// An unknown scenario name still counts as a scenario run. Shots fall on multiples of the cadence,
// 150 and 300, with none at the start.
TEST_F(RealProgram, AScenarioRunShootsAtItsCadenceAndEndsByItself) {
    EXPECT_EQ(run("VRLX_TEST=nosuch VRLX_FRAMES=300 VRLX_EVERY=150"), 0) << err;
    EXPECT_EQ(shots(), (std::vector<std::string>{"shot_00150.png", "shot_00300.png"}));
    for (const std::string& s : shots()) EXPECT_EQ(pngSize(dir.file(s)), (std::pair<int, int>{1280, 720}));
}

// Zero is no usable cadence, so the result must be the same as with 150 asked for. The EnvCount
// cases expect the same of 0.
TEST_F(RealProgram, AnEveryOfZeroOrTextShootsEvery150) {
    EXPECT_EQ(run("VRLX_TEST=nosuch VRLX_FRAMES=300 VRLX_EVERY=0"), 0) << err;
    EXPECT_EQ(shots(), (std::vector<std::string>{"shot_00150.png", "shot_00300.png"}));
}

// 160 frames reach the first multiple of 150 but not the second. Ending the run adds no shot of
// its own.
TEST_F(RealProgram, AnEveryOfTextShootsEvery150) {
    EXPECT_EQ(run("VRLX_TEST=nosuch VRLX_FRAMES=160 VRLX_EVERY=x"), 0) << err;
    EXPECT_EQ(shots(), (std::vector<std::string>{"shot_00150.png"}));
}

// Without VRLX_TEST the frame settings do not matter: 60 frames at every 10 would have left six
// shots. The exit code is still 0, and the message must be a single line.
TEST_F(RealProgram, HeadlessWithoutAScenarioSaysSoAndStopsWithoutShots) {
    EXPECT_EQ(run("VRLX_FRAMES=60 VRLX_EVERY=10"), 0) << err;
    EXPECT_TRUE(shots().empty());
    EXPECT_NE(err.find("no display found"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
