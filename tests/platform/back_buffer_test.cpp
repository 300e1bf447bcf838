// The back buffer's shortcuts: a canvas drawn scaled onto a cleared window is
// kept aside (the shown canvas) and reaches the back buffer only when it is
// read or drawn over; whatever is read is what drawing it gives. Each case
// draws the same into a render texture of the window's size, where nothing
// is kept aside, and compares every pixel, alpha included.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/raylib/internal.h"
#include "platform_fixture.h"

namespace {

constexpr int BUFFER_W = 160, BUFFER_H = 100;

// A canvas of every alpha: columns of one colour over rows of another, both
// translucent, as the game's drawing leaves its canvas.
RenderTexture2D makeCanvas(int w, int h, int seed) {
    RenderTexture2D rt = LoadRenderTexture(w, h);
    BeginTextureMode(rt);
    ClearBackground(Color{0, 0, 0, 0});
    for (int i = 0; i < w; i += 2)
        DrawRectangle(i, 0, 2, h, Color{(unsigned char)(104 + i + seed), 120, 58, (unsigned char)(i * 5 + seed)});
    for (int j = 0; j < h; j += 3)
        DrawRectangle(0, j, w, 1, Color{200, (unsigned char)(j * 7), 30, (unsigned char)(j * 9 + 1)});
    DrawRectangle(3, 3, 9, 5, Color{255, 255, 255, 255});
    EndTextureMode();
    return rt;
}

class BackBuffer : public HeadlessWindow {
protected:
    RenderTexture2D expected{};
    void SetUp() override {
        width = BUFFER_W;
        height = BUFFER_H;
        HeadlessWindow::SetUp();
        expected = LoadRenderTexture(BUFFER_W, BUFFER_H);
    }
    void TearDown() override {
        UnloadRenderTexture(expected);
        rlx::backSetUploadOrder(false);
        HeadlessWindow::TearDown();
    }
    // Draws the same into `expected` (plain drawing) and into the window.
    template <typename F> void both(F draw) {
        BeginTextureMode(expected);
        draw();
        EndTextureMode();
        draw();
    }
    // Every window pixel against `expected` (stored bottom-up).
    void expectSame(const char* what) {
        Image img = LoadImageFromTexture(expected.texture);
        ImageFlipVertical(&img);
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        int bad = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!sameColor(px[y * w + x], ((Color*)img.data)[y * w + x]) && bad++ == 0) firstX = x, firstY = y;
        EXPECT_EQ(bad, 0) << what << ": first at " << firstX << "," << firstY << " "
                          << colorText(px[firstY * w + firstX]) << " for "
                          << colorText(((Color*)img.data)[firstY * w + firstX]);
        UnloadImage(img);
    }
};

}  // namespace

TEST_F(BackBuffer, AScaledCanvasReadsAsDrawnAtEveryWholeScaleAndPlace) {
    struct Case {
        int cw, ch, scale, x, y;
        Color clear;
        bool swapped;  // the window uploads blue first
    } cases[] = {
        {160, 100, 1, 0, 0, BLACK, false},  {80, 50, 2, 0, 0, BLACK, true},
        {50, 30, 3, 5, 2, Color{20, 30, 40, 255}, false},  {32, 18, 4, 16, 14, Color{200, 10, 10, 128}, true},
    };
    for (const Case& c : cases) {
        rlx::backSetUploadOrder(c.swapped);
        RenderTexture2D canvas = makeCanvas(c.cw, c.ch, c.scale);
        both([&] {
            ClearBackground(c.clear);
            DrawTexturePro(canvas.texture, Rectangle{0, 0, (float)c.cw, -(float)c.ch},
                           Rectangle{(float)c.x, (float)c.y, (float)(c.cw * c.scale), (float)(c.ch * c.scale)},
                           Vector2{0, 0}, 0, WHITE);
        });
        ASSERT_NE(rlx::backShown(), nullptr) << "kept aside at scale " << c.scale;
        EXPECT_EQ(rlx::backShown()->scale, c.scale);
        expectSame(("scale " + std::to_string(c.scale)).c_str());
        EXPECT_EQ(rlx::backShown(), nullptr) << "in the back buffer once read";
        UnloadRenderTexture(canvas);
    }
}

// A canvas kept aside notes which of its rows differ from the one kept the
// frame before (the window then writes only those), opaque rows and
// translucent ones alike, in either upload order; a canvas of another size
// marks every row; a canvas whose every row keeps changing shows each frame
// as drawn, and its rows are compared again once it holds still.
TEST_F(BackBuffer, AKeptCanvasNotesTheRowsThatChangedSinceTheLastOne) {
    for (bool swapped : {false, true}) {
        rlx::backSetUploadOrder(swapped);
        RenderTexture2D opaque = LoadRenderTexture(80, 50);
        BeginTextureMode(opaque);
        ClearBackground(Color{30, 90, 40, 255});
        DrawRectangle(5, 5, 30, 20, Color{200, 180, 20, 255});
        EndTextureMode();
        RenderTexture2D mixed = makeCanvas(80, 50, 3);
        for (RenderTexture2D* canvas : {&opaque, &mixed}) {
            auto show = [&](int rows) {
                both([&] {
                    ClearBackground(BLACK);
                    DrawTexturePro(canvas->texture, Rectangle{0, 0, 80, -(float)rows}, Rectangle{0, 0, 160, 2.0f * rows},
                                   Vector2{0, 0}, 0, WHITE);
                });
            };
            for (int f = 0; f < 8; ++f) show(50);  // a few frames of the same canvas
            const uint64_t first = rlx::backShown()->serial;
            show(50);
            ASSERT_NE(rlx::backShown(), nullptr);
            EXPECT_EQ(rlx::backShown()->serial, first + 1);
            EXPECT_EQ(std::count(rlx::backShown()->rowChanged.begin(), rlx::backShown()->rowChanged.end(), 1), 0)
                << "the same canvas again";
            BeginTextureMode(*canvas);
            DrawRectangle(70, 5, 1, 1, Color{255, 255, 255, 255});    // a pixel of row 5
            DrawRectangle(0, 17, 80, 1, Color{10, 10, 200, 255});     // the whole of row 17
            DrawRectangle(0, 30, 80, 1, Color{255, 255, 255, 1});     // row 30, by a rounding
            EndTextureMode();
            show(50);
            std::vector<int> rows;
            for (int j = 0; j < 50; ++j)
                if (rlx::backShown()->rowChanged[j]) rows.push_back(j);
            EXPECT_EQ(rows, (std::vector<int>{5, 17, 30})) << (swapped ? "swapped" : "in order");
            expectSame(swapped ? "rows changed, swapped" : "rows changed");
            show(40);
            EXPECT_EQ(std::count(rlx::backShown()->rowChanged.begin(), rlx::backShown()->rowChanged.end(), 1), 40)
                << "another size";
            expectSame("another size");
            // Every row changing frame after frame, then none: each frame shows what was drawn.
            for (int f = 0; f < 12; ++f) {
                BeginTextureMode(*canvas);
                if (f < 9) DrawRectangle(0, 0, 80, 50, Color{(unsigned char)(20 * f), 90, 200, 120});
                EndTextureMode();
                show(50);
                expectSame(("every row, frame " + std::to_string(f)).c_str());
            }
            for (int f = 0; f < 8; ++f) show(50);
            EXPECT_EQ(std::count(rlx::backShown()->rowChanged.begin(), rlx::backShown()->rowChanged.end(), 1), 0)
                << "still again";
        }
        UnloadRenderTexture(opaque);
        UnloadRenderTexture(mixed);
    }
}

TEST_F(BackBuffer, DrawingOverTheCanvasOrChangingItAfterwardsKeepsWhatWasDrawn) {
    RenderTexture2D canvas = makeCanvas(80, 50, 7);
    both([&] {
        ClearBackground(BLACK);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 80, -50}, Rectangle{0, 0, 160, 100}, Vector2{0, 0}, 0, WHITE);
        DrawRectangle(10, 10, 60, 30, Color{0, 0, 0, 180});  // a message box over it
        DrawText("F12", 14, 14, 10, Color{255, 225, 90, 200});
    });
    expectSame("drawn over");

    both([&] {
        ClearBackground(BLACK);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 80, -50}, Rectangle{0, 0, 160, 100}, Vector2{0, 0}, 0, WHITE);
    });
    ASSERT_NE(rlx::backShown(), nullptr);
    // The canvas changes before anyone reads the window: the window keeps the frame as it was drawn.
    BeginTextureMode(canvas);
    ClearBackground(RED);
    EndTextureMode();
    expectSame("canvas changed afterwards");
    UnloadRenderTexture(canvas);
}

TEST_F(BackBuffer, DrawsThatDoNotQualifyAreDrawnAsEver) {
    RenderTexture2D canvas = makeCanvas(64, 40, 3);
    struct Case {
        const char* what;
        Rectangle dest;
        Color tint;
        int filter;
    } cases[] = {
        {"tinted", {0, 0, 128, 80}, Color{255, 255, 255, 200}, TEXTURE_FILTER_POINT},
        {"scaled by a fraction", {0, 0, 150, 94}, WHITE, TEXTURE_FILTER_POINT},
        {"at a fractional place", {0.5f, 0, 128, 80}, WHITE, TEXTURE_FILTER_POINT},
        {"sampled bilinear", {0, 0, 128, 80}, WHITE, TEXTURE_FILTER_BILINEAR},
        {"past the edge", {64, 40, 128, 80}, WHITE, TEXTURE_FILTER_POINT},
    };
    for (const Case& c : cases) {
        SetTextureFilter(canvas.texture, c.filter);
        both([&] {
            ClearBackground(Color{10, 20, 30, 255});
            DrawTexturePro(canvas.texture, Rectangle{0, 0, 64, -40}, c.dest, Vector2{0, 0}, 0, c.tint);
        });
        EXPECT_EQ(rlx::backShown(), nullptr) << c.what;
        expectSame(c.what);
    }
    // Not onto a whole clear: the back buffer holds more than one colour.
    SetTextureFilter(canvas.texture, TEXTURE_FILTER_POINT);
    both([&] {
        ClearBackground(BLACK);
        DrawRectangle(0, 0, 20, 20, BLUE);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 64, -40}, Rectangle{0, 0, 128, 80}, Vector2{0, 0}, 0, WHITE);
    });
    EXPECT_EQ(rlx::backShown(), nullptr) << "over a drawn back buffer";
    expectSame("over a drawn back buffer");
    UnloadRenderTexture(canvas);
}

TEST_F(BackBuffer, AClearOfOneColourWritesOnlyWhenTheColourChanges) {
    ClearBackground(Color{1, 2, 3, 255});
    EXPECT_COLOR(at(5, 5), (Color{1, 2, 3, 255}));
    DrawPixel(5, 5, RED);
    ClearBackground(Color{1, 2, 3, 255});
    EXPECT_COLOR(at(5, 5), (Color{1, 2, 3, 255})) << "a pixel drawn since is cleared";
    BeginScissorMode(0, 0, 10, 10);
    ClearBackground(GREEN);
    EndScissorMode();
    EXPECT_COLOR(at(5, 5), GREEN);
    EXPECT_COLOR(at(50, 50), (Color{1, 2, 3, 255})) << "a clear within a scissor is only there";
    ClearBackground(Color{1, 2, 3, 255});
    EXPECT_COLOR(at(5, 5), (Color{1, 2, 3, 255}));
}

// A new back buffer, after a resize too, reads black whatever its memory held
// before (the old buffer's pixels, when it shrinks), and a clear to another
// colour before anything is drawn reads as that colour, kept aside canvas
// and scissored clear included.
TEST_F(BackBuffer, ANewBufferReadsAsItsClearWhateverItsMemoryHeld) {
    constexpr int HALF_W = BUFFER_W / 2, HALF_H = BUFFER_H / 2;
    DrawRectangle(0, 0, BUFFER_W, BUFFER_H, GREEN);
    ASSERT_TRUE(sameColor(at(7, 7), GREEN));
    rlx::windowResized(HALF_W, HALF_H);
    EXPECT_EQ(count(0, 0, HALF_W, HALF_H, BLACK), HALF_W * HALF_H) << "a smaller buffer";
    rlx::windowResized(BUFFER_W, BUFFER_H);
    ClearBackground(BLUE);
    EXPECT_EQ(count(0, 0, BUFFER_W, BUFFER_H, BLUE), BUFFER_W * BUFFER_H) << "cleared, nothing drawn";

    rlx::windowResized(HALF_W, HALF_H);
    rlx::windowResized(BUFFER_W, BUFFER_H);
    RenderTexture2D canvas = makeCanvas(80, 50, 7);
    both([&] {
        ClearBackground(Color{10, 20, 30, 255});
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 80, -50}, Rectangle{0, 0, 160, 100}, Vector2{0, 0}, 0, WHITE);
    });
    ASSERT_NE(rlx::backShown(), nullptr);
    expectSame("a canvas kept aside on a new buffer");
    UnloadRenderTexture(canvas);

    rlx::windowResized(HALF_W, HALF_H);
    BeginScissorMode(0, 0, 10, 10);
    ClearBackground(RED);
    EndScissorMode();
    EXPECT_EQ(count(0, 0, 10, 10, RED), 100);
    EXPECT_EQ(count(0, 0, HALF_W, HALF_H, BLACK), HALF_W * HALF_H - 100) << "around a scissored clear";
}

// A target's pixels read and written whole: alpha kept, rows from the top as
// drawn (also in a render texture, stored bottom-up), and the window's shown
// canvas read as drawn.
TEST_F(BackBuffer, ATargetsPixelsGoBackExactly) {
    RenderTexture2D canvas = makeCanvas(80, 50, 5);
    BeginTextureMode(canvas);
    DrawRectangle(0, 0, 80, 2, Color{250, 0, 0, 255});  // the top rows as drawn
    Image kept = LoadImageFromTarget();
    ASSERT_EQ(kept.width, 80);
    ASSERT_EQ(kept.height, 50);
    EXPECT_COLOR(((Color*)kept.data)[1], (Color{250, 0, 0, 255})) << "row 0 is the top";
    EXPECT_FALSE(sameColor(((Color*)kept.data)[49 * 80 + 1], (Color{250, 0, 0, 255})));
    ClearBackground(BLUE);
    EXPECT_TRUE(UpdateTargetFromImage(kept));
    EndTextureMode();
    Image back = LoadImageFromTexture(canvas.texture);
    ImageFlipVertical(&back);
    EXPECT_EQ(std::memcmp(back.data, kept.data, 80 * 50 * sizeof(Color)), 0);
    UnloadImage(back);

    Image wrongSize = GenImageColor(10, 10, RED);
    BeginTextureMode(canvas);
    EXPECT_FALSE(UpdateTargetFromImage(wrongSize));
    EndTextureMode();
    UnloadImage(wrongSize);
    UnloadImage(kept);

    both([&] {
        ClearBackground(BLACK);
        DrawTexturePro(canvas.texture, Rectangle{0, 0, 80, -50}, Rectangle{0, 0, 160, 100}, Vector2{0, 0}, 0, WHITE);
    });
    ASSERT_NE(rlx::backShown(), nullptr);
    Image window = LoadImageFromTarget();
    ClearBackground(GREEN);
    EXPECT_TRUE(UpdateTargetFromImage(window));
    expectSame("the window read and written back");
    UnloadImage(window);
    UnloadRenderTexture(canvas);
}
