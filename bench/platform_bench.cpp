/*
 * Times two costs of the platform layer: drawing a heavy frame without a visible window, and
 * turning down malformed asset files. The frame benchmark prepares all its textures and random
 * shapes once, then replays the same lists in each iteration, so only drawing is timed. The window
 * has to exist before any texture is made and must outlive them all, which the fixture's
 * constructor and destructor ensure. The file benchmark needs no window: it reads one file into
 * memory and hands the same bytes to the matching decoder again and again.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "tests/support/tree_paths.h"

namespace {

// A busy synthetic frame of the game: into the 640x360 canvas go one
// full-canvas texture (the pitch), 2,000 rectangles, 50 scaled sprite draws and
// 200 texts; the canvas is then scaled three times into a 1920x1080 window.
struct BusyFrame {
    RenderTexture2D canvas{};
    Texture2D pitch{}, sprite{};
    struct Rect { Rectangle r; Color c; };
    std::vector<Rect> rects;
    struct Sprite { Vector2 at; float scale; };
    std::vector<Sprite> sprites;
    struct Label { int x, y, size; Color c; };
    std::vector<Label> labels;

    BusyFrame() {
        SetTraceLogLevel(LOG_WARNING);
        // Headless mode is chosen before InitWindow, since that call creates the window; the
        // textures below need the graphics context it sets up.
        headlessEnable(true);
        InitWindow(1920, 1080, "bench");
        canvas = LoadRenderTexture(640, 360);
        // The window is exactly three times the canvas (640 x 3 = 1920, 360 x 3 = 1080), so point
        // filtering turns each canvas pixel into a sharp 3x3 block.
        SetTextureFilter(canvas.texture, TEXTURE_FILTER_POINT);
        Image img = GenImageColor(640, 360, Color{62, 154, 62, 255});
        // Bands 9 pixels high every 18 pixels: twenty dark stripes over the lighter green.
        for (int y = 0; y < 360; y += 18) ImageDrawRectangle(&img, 0, y, 640, 9, Color{52, 138, 52, 255});
        pitch = LoadTextureFromImage(img);
        // The texture holds its own copy of the pixels, so the image can be freed once uploaded.
        UnloadImage(img);
        Image spr = GenImageColor(16, 24, BLANK);
        ImageDrawCircle(&spr, 8, 5, 4, Color{230, 190, 150, 255});
        ImageDrawRectangle(&spr, 3, 10, 10, 10, Color{200, 30, 30, 255});
        sprite = LoadTextureFromImage(spr);
        UnloadImage(spr);
        // The fixed seed gives the same shapes on every run, which keeps timings comparable. The
        // unsigned product wraps at 32 bits by design, and the lowest 8 bits are shifted out
        // because they are the least random in this kind of generator.
        uint32_t s = 12345;
        auto next = [&s](int n) {
            s = s * 1664525u + 1013904223u;
            return (int)((s >> 8) % (uint32_t)n);
        };
        for (int i = 0; i < 2000; ++i) {
            // Widths run from 2 to 41 and heights from 2 to 21. A rectangle may start at the last
            // column or row, so some reach past the canvas and are clipped. Braces evaluate left
            // to right, which fixes the order of the draws.
            Rectangle r{(float)next(640), (float)next(360), (float)(2 + next(40)), (float)(2 + next(20))};
            // Every third rectangle (667 of the 2,000) is half transparent, so blending is
            // measured along with opaque fills.
            Color c{(unsigned char)next(256), (unsigned char)next(256), (unsigned char)next(256),
                    (unsigned char)(i % 3 == 0 ? 128 : 255)};
            rects.push_back({r, c});
        }
        // Scales are 1, 2 or 3, so the 16x24 sprite covers up to 48x72 pixels.
        for (int i = 0; i < 50; ++i) sprites.push_back({{(float)next(620), (float)next(330)}, 1.0f + next(3)});
        for (int i = 0; i < 200; ++i)
            labels.push_back({next(560), next(350), i % 4 == 0 ? 20 : 10, Color{235, 240, 255, 255}});
    }
    ~BusyFrame() {
        // Textures are released while the graphics context still exists; CloseWindow destroys it,
        // so it comes last.
        UnloadTexture(pitch);
        UnloadTexture(sprite);
        UnloadRenderTexture(canvas);
        CloseWindow();
    }
    void draw() {
        BeginTextureMode(canvas);
        ClearBackground(BLACK);
        DrawTexture(pitch, 0, 0, WHITE);
        for (const Rect& r : rects) DrawRectangleRec(r.r, r.c);
        for (const Sprite& s : sprites) DrawTextureEx(sprite, s.at, 0, s.scale, WHITE);
        for (const Label& l : labels) DrawText("Olympique 2 - 1 Racing", l.x, l.y, l.size, l.c);
        EndTextureMode();
        BeginDrawing();
        ClearBackground(BLACK);
        // The negative source height flips the picture: a render texture is stored bottom row
        // first and would otherwise appear upside down.
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 640, -360}, Rectangle{0, 0, 1920, 1080}, Vector2{0, 0}, 0, WHITE);
        EndDrawing();
    }
};

void BM_BusyFrame(benchmark::State& state) {
    BusyFrame frame;
    for (auto _ : state) frame.draw();
    state.SetLabel("one frame: 640x360 canvas scaled into 1920x1080");
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// Refusing a hostile file from outside (a header declaring 16384 x 16384
// pixels, a Huffman table of 2,040 codes, an OGG comment count that does not
// fit, a font listing a table twice), from bytes already in memory.
void BM_RefuseHostileFile(benchmark::State& state) {
    // The benchmark argument indexes this list, so the range registered below (0 to 7) must change
    // with its length.
    static const char* const FILES[] = {"header_only.tga", "header_only.gif", "header_only.bmp", "header_only.jpg",
                                        "zeros.png", "huffman_2040_codes.jpg", "comment_count.ogg", "two_loca.ttf"};
    const char* name = FILES[state.range(0)];
    // Logging is off during the loop, so the cost of writing messages is not timed.
    SetTraceLogLevel(LOG_NONE);
    int size = 0;
    unsigned char* data = LoadFileData((std::string(ZV_SOURCE_DIR) + "/tests/platform/data/hostile/" + name).c_str(), &size);
    // The extension keeps its dot (".tga"), the form the loaders expect. Each name needs a dot,
    // since strrchr would otherwise return null.
    std::string type = std::strrchr(name, '.');
    for (auto _ : state) {
        if (type == ".ogg") {
            Wave w = LoadWaveFromMemory(type.c_str(), data, size);
            benchmark::DoNotOptimize(w.data);
        } else if (type == ".ttf") {
            Font f = LoadFontFromMemory(type.c_str(), data, size, 20, nullptr, 0);
            benchmark::DoNotOptimize(f.glyphs);
        } else {
            Image img = LoadImageFromMemory(type.c_str(), data, size);
            benchmark::DoNotOptimize(img.data);
        }
    }
    UnloadFileData(data);
    SetTraceLogLevel(LOG_INFO);
    state.SetLabel(name);
}
BENCHMARK(BM_RefuseHostileFile)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace
