// The picture players see, pinned: a main-menu frame, a match frame in a
// storm and the options over the menus' backdrop, drawn through the real frame
// loop into a 1280x720 window, compared with tests/app/expected/frame_pixels.txt. The file holds a digest of the
// canvas (colour and alpha, as the drawing left them), a digest of the window
// (colour only: the window shows the canvas over black) and the colours of a
// few chosen window pixels. The menu's corner with the build number, which
// grows with every commit, is left out. The frame's cost may change; these may not,
// unless a screen is changed on purpose (ZV_UPDATE_GOLDEN=1 rewrites the
// file). The frames are written to build/test-output/frame_*.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/matchday/main_menu.h"
#include "app/test_harness.h"
#include "app/window.h"
#include "platform/localization.h"
#include "render/surroundings.h"
#include "tests/app/matchday_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/tree_paths.h"

namespace {

struct Point {
    int x, y;
    const char* what;
};

// Window pixels worth naming: text edges, the tints, translucent panels.
const Point MENU_POINTS[] = {
    {300, 60, "sky gradient"},
    {1060, 36, "sun's halo"},
    {400, 200, "crowd band"},
    {562, 104, "logo"},
    {104, 286, "edge of \"Match amical\" on the highlighted row"},
    {300, 450, "menu row"},
    {732, 336, "edge of the description's text"},
    {24, 704, "footer text"},
    {1000, 500, "description panel"},
    {700, 480, "pitch line between the panels"},
};
const Point OPTIONS_POINTS[] = {
    {20, 80, "backdrop's stripes"},
    {640, 90, "glow under the title"},
    {1200, 660, "shade at the bottom"},
    {1140, 600, "pitch motif"},
    {40, 20, "title bar"},
};
const Point MATCH_POINTS[] = {
    {700, 600, "grass under the storm"},
    {1000, 420, "grass under the storm"},
    {432, 180, "edge of the walk-out banner's text"},
    {440, 180, "walk-out banner"},
    {128, 30, "scoreboard"},
    {238, 36, "scoreboard text"},
    {1000, 22, "channel tag"},
    {100, 450, "stand"},
    {1200, 600, "radar"},
};

// FNV-1a over the bytes of every pixel of a picture (rows from the top) but
// those of its last quarter across in its last eighteenth down, where the menu
// shows the build number; `alpha` takes the fourth byte too.
uint64_t digest(const Color* px, int width, int height, bool alpha) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char b) { h = (h ^ b) * 1099511628211ull; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (x >= width * 3 / 4 && y >= height * 17 / 18) continue;
            const Color c = px[y * width + x];
            mix(c.r);
            mix(c.g);
            mix(c.b);
            if (alpha) mix(c.a);
        }
    return h;
}

class FramePixels : public MatchdayTest {
protected:
    FrameLoop loop;
    std::vector<std::string> savedEnv;

    void SetUp() override {
        MatchdayTest::SetUp();
        EndDrawing();
        CloseWindow();
        openGameWindow();  // headless, 1280x720, as the game opens it
        loop.canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
        SetTextureFilter(loop.canvas.texture, TEXTURE_FILTER_POINT);
        // French with the interface font the game ships.
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        SetRandomSeed(20240611);
        g_rng = Rng(0xC0FFEE);
        g_weatherTime = 0;
    }
    void TearDown() override {
        UnloadRenderTexture(loop.canvas);
        for (const char* v : {"VRLX_TEST", "VRLX_METEO", "VRLX_TITLE"}) unsetenv(v);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        CloseWindow();
        headlessEnable(true);
        InitWindow(640, 360, "test");
        BeginDrawing();
        MatchdayTest::TearDown();
    }
    // What the frame shows, as the expected file states it.
    std::string transcript(const char* name, const Point* points, size_t count) {
        Image canvas = LoadImageFromTexture(loop.canvas.texture);
        ImageFlipVertical(&canvas);  // render textures are stored bottom-up
        int w = 0, h = 0;
        const Color* window = headlessBackBuffer(&w, &h);
        std::ostringstream out;
        out << "# " << name << "\n";
        out << std::hex << "canvas " << digest((const Color*)canvas.data, canvas.width, canvas.height, true) << "\n";
        out << "window " << digest(window, w, h, false) << std::dec << "\n";
        for (size_t i = 0; i < count; ++i) {
            const Point& p = points[i];
            const Color c = window[p.y * w + p.x];
            out << "point " << p.x << " " << p.y << " " << (int)c.r << " " << (int)c.g << " " << (int)c.b << "  "
                << p.what << "\n";
        }
        UnloadImage(canvas);
        save((std::string("frame_") + name).c_str());
        return out.str();
    }
};

}  // namespace

TEST_F(FramePixels, TheMenuAStormyMatchAndTheOptionsLookAsTheyDid) {
    std::string all;

    // The main menu over its daytime title scene, two seconds in.
    setenv("VRLX_TITLE", "1", 1);
    g_screen = SCR_MAIN;
    g_titleVar = -1;
    g_titleT = 0;
    for (int f = 0; f < 120; ++f) runFrame(loop);
    all += transcript("menu", MENU_POINTS, std::size(MENU_POINTS));

    // A friendly in a storm: rain streaks and the storm's tint over the
    // walk-out, five seconds in.
    setenv("VRLX_TEST", "match", 1);
    setenv("VRLX_METEO", "4", 1);
    appTestStart("match");
    ASSERT_NE(g_match, nullptr);
    ASSERT_EQ(g_match->setup.weather, 4);
    for (int f = 0; f < 300; ++f) runFrame(loop);
    all += transcript("match", MATCH_POINTS, std::size(MATCH_POINTS));

    // The options over the menus' backdrop, whose stripes have moved on a
    // twelfth of a second before.
    g_screen = SCR_OPTIONS;
    for (int f = 0; f < 125; ++f) runFrame(loop);
    all += transcript("options", OPTIONS_POINTS, std::size(OPTIONS_POINTS));

    expectGolden("app/expected/frame_pixels.txt", all);
}
