// The frame loop around the shell: the window, the canvas and its scaling,
// screenshots, and how long a scripted or headless run lasts.
#include "app/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/media/sponsors.h"
#include "app/progress_screen.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/test_harness.h"
#include "audio/audio.h"
#include "platform/crashlog.h"
#include "platform/env.h"
#include "platform/localization.h"
#include "platform/paths.h"
#include "platform/raylib/headless.h"
#include "render/layout_record.h"
#include "render/text.h"

namespace {

constexpr float MAX_FRAME_TIME = 0.1f;   // a stall never moves timers by more than this in one frame
constexpr float SHOT_MESSAGE_SECONDS = 2.5f;
constexpr char CAPTURE_FOLDER[] = "captures";
constexpr char LAYOUT_FILE[] = "layout.txt";  // the shot frames' layout records (VRLX_LAYOUT)

bool fileExists(const std::string& path) { return FileExists(path.c_str()); }

// The screenshot message, in window space with the built-in font; it fades
// out over its last half second.
void drawShotMessage(const FrameLoop& loop, const CanvasView& view) {
    std::string text = i18n::text(loop.shotMsg);
    int size = std::max((int)(view.scale * 10), 10);
    int a = loop.shotMsgT < 0 ? 0 : (int)(std::min(2 * loop.shotMsgT, 1.0f) * 255);
    int x = (int)view.x, y = (int)view.y;
    DrawRectangle(x + 8, y + 8, MeasureText(text.c_str(), size) + 16, size + 10,
                  Color{0, 0, 0, (unsigned char)(0.7f * a)});
    DrawText(text.c_str(), x + 16, y + 13, size, Color{255, 225, 90, (unsigned char)a});
}

// The canvas drawn scaled into the window, letterboxed.
void drawCanvas(const FrameLoop& loop, const CanvasView& view) {
    ClearBackground(BLACK);
    DrawTexturePro(loop.canvas.texture, Rectangle{0, 0, (float)CANVAS_W, -(float)CANVAS_H},
                   Rectangle{view.x, view.y, CANVAS_W * view.scale, CANVAS_H * view.scale}, Vector2{0, 0}, 0,
                   WHITE);
}

FrameLoop* s_progressLoop = nullptr;  // the loop whose window shows the progress screen

// A frame of the progress screen: drawn into the canvas, shown in the
// window, the music streams fed and the window's events taken (so that the
// system does not take the game for hung). Input given meanwhile is dropped
// with the events: nothing reaches a screen.
void showProgress(const ProgressView& progress) {
    FrameLoop& loop = *s_progressLoop;
    BeginTextureMode(loop.canvas);
    drawProgressScreen(progress);
    EndTextureMode();
    audioUpdate();
    const CanvasView view = canvasView((float)GetScreenWidth(), (float)GetScreenHeight());
    BeginDrawing();
    drawCanvas(loop, view);
    EndDrawing();
    ++loop.progressFrames;
    if (loop.captureProgress) {
        char name[32];
        std::snprintf(name, sizeof name, "progress_%03u.png", (unsigned)loop.progressFrames);
        TakeScreenshot(name);
    }
    if (loop.inFrame) BeginTextureMode(loop.canvas);
}

}  // namespace

void showProgressIn(FrameLoop* loop) {
    s_progressLoop = loop;
    progressSetDrawer(loop ? showProgress : nullptr);
}

CanvasView canvasView(float w, float h) {
    float scale = std::min(w / CANVAS_W, h / CANVAS_H);
    if (scale >= 1 && scale - std::floor(scale) < 0.25f) scale = std::floor(scale);
    return CanvasView{scale, (w - CANVAS_W * scale) / 2, (h - CANVAS_H * scale) / 2};
}

int envCount(const char* name, int fallback) {
    const char* v = std::getenv(name);
    int n = 0;
    if (!v || !parseInt(v, n) || n <= 0) return fallback;
    return n;
}

std::string captureFileName(const std::string& folder, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stem[64];
    if (std::strftime(stem, sizeof stem, "capture_%Y%m%d_%H%M%S", &local) == 0) std::strcpy(stem, "capture");
    std::string name = std::string(stem) + ".png";
    for (int n = 2; fileExists(folder + "/" + name) && n <= 99; ++n) name = std::string(stem) + "_" + std::to_string(n) + ".png";
    return name;
}

std::string saveCapture(RenderTexture2D canvas, const std::string& folder, std::time_t now) {
    ensureDir(folder);  // when it cannot be made, the export fails and says so
    Image img = LoadImageFromTexture(canvas.texture);
    ImageFlipVertical(&img);  // render textures are stored bottom-up
    ImageResizeNN(&img, WINDOW_W, WINDOW_H);
    std::string name = captureFileName(folder, now);
    bool ok = ExportImage(img, (folder + "/" + name).c_str());
    UnloadImage(img);
    if (!ok) return "Échec de la capture d'écran";
    return "Capture enregistrée : captures/" + name;
}

void openGameWindow() {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(WINDOW_W, WINDOW_H, "Zorvane");
    Image icon = GenImageColor(ICON_SIZE, ICON_SIZE, BLANK);
    std::memcpy(icon.data, ICON32.data(), ICON32.size());
    SetWindowIcon(icon);
    UnloadImage(icon);
    SetExitKey(KEY_NULL);  // Escape means back, never quit
    SetTargetFPS(60);
    SetWindowMinSize(CANVAS_W, CANVAS_H);
}

// Appends the frame's layout record to LAYOUT_FILE, after a line naming the
// frame and its language.
static void writeLayout(uint32_t frame) {
    FILE* f = std::fopen(LAYOUT_FILE, "ab");
    if (!f) return;
    const std::string text =
        "S\t" + std::to_string(frame) + "\t" + i18n::language() + "\n" + layoutFrameText(layoutFrame());
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

void startGame(FrameLoop& loop) {
    audioInit();
    appInit();
    if (g_settings.fullscreen) ToggleBorderlessWindowed();
    loop.canvas = LoadRenderTexture(CANVAS_W, CANVAS_H);
    SetTextureFilter(loop.canvas.texture, TEXTURE_FILTER_POINT);
    if (const char* test = std::getenv("VRLX_TEST"); test && test[0]) {
        useWorld();
        appTestStart(test);
    }
}

void runFrame(FrameLoop& loop) {
    float dt = GetFrameTime();
    CanvasView view = canvasView((float)GetScreenWidth(), (float)GetScreenHeight());
    g_viewScale = view.scale;
    g_viewX = view.x;
    g_viewY = view.y;

    BeginTextureMode(loop.canvas);
    dt = std::min(dt, MAX_FRAME_TIME);
    layoutBeginFrame();
    loop.inFrame = true;
    appFrame(dt);
    loop.inFrame = false;
    EndTextureMode();

    if (IsKeyPressed(KEY_F12) || IsKeyPressed(KEY_PRINT_SCREEN)) {
        loop.shotMsg = saveCapture(loop.canvas, CAPTURE_FOLDER, std::time(nullptr));
        loop.shotMsgT = SHOT_MESSAGE_SECONDS;
    }

    BeginDrawing();
    drawCanvas(loop, view);
    if (loop.shotMsgT > 0) {
        loop.shotMsgT -= dt;
        drawShotMessage(loop, view);
    }
    EndDrawing();
    if (++loop.frames == 1) audioStartLate();  // the rest of the sounds, once the first frame is shown
}

void shutdownGame(FrameLoop& loop) {
    showProgressIn(nullptr);
    UnloadRenderTexture(loop.canvas);
    loop.canvas = RenderTexture2D{};
    releaseSponsorLogos();
    renderShutdown();
    audioShutdown();
    CloseWindow();
}

int runGame() {
    // Everything the program writes goes to the data directory.
    if (!ChangeDirectory(dataDir().c_str()))
        std::fprintf(stderr, "SHELL: cannot enter the data directory %s\n", dataDir().c_str());
    crashLogInit();
    startWorldBuild();  // while the window opens and the first screens show
    openGameWindow();
    FrameLoop loop;
    const char* test = std::getenv("VRLX_TEST");
    bool scripted = test && test[0];
    loop.captureProgress = scripted;
    // VRLX_LAYOUT: where each shot frame drew its texts and shapes, for the
    // layout check; after a French shot the run goes on in English.
    if (scripted && std::getenv("VRLX_LAYOUT")) {
        std::remove(LAYOUT_FILE);
        layoutStart();
    }
    showProgressIn(&loop);  // a scene may run a long task as it is built
    startGame(loop);
    // Without a display nobody can close the window: the run ends by itself.
    bool headlessRun = !scripted && headlessActive();
    if (headlessRun)
        std::fprintf(stderr, "SHELL: no display found, running headless for %d frames\n",
                     envCount("VRLX_FRAMES", SHOT_FRAMES));
    while (!WindowShouldClose() && !g_quit) {
        runFrame(loop);
        if (scripted) {
            int every = envCount("VRLX_EVERY", SHOT_EVERY);
            if (loop.frames % (uint32_t)every == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "shot_%05u.png", (unsigned)loop.frames);
                TakeScreenshot(name);
                if (g_layoutOn) {
                    // One run serves both languages: a French shot, then English from there on.
                    writeLayout(loop.frames);
                    if (i18n::language() == "fr") (void)i18n::select("en", false);
                }
            }
        }
        if ((scripted || headlessRun) && loop.frames >= (uint32_t)envCount("VRLX_FRAMES", SHOT_FRAMES)) break;
    }
    shutdownGame(loop);
    return 0;
}
