// The window and the frame: opening a real SDL window or an off-screen one,
// the back buffer every frame is drawn into, presentation, time and frame
// pacing, render-texture and scissor modes, screenshots, the log, opening a
// URL and the random values of GetRandomValue.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/raylib/headless.h"
#include "platform/raylib/internal.h"

extern char** environ;

using namespace rlx;

namespace {

// Makes a vector's new elements without writing them: the back buffer's
// memory is written when first needed (see backAttach).
template <typename T> struct UnwrittenAllocator : std::allocator<T> {
    template <typename U> struct rebind {
        using other = UnwrittenAllocator<U>;
    };
    UnwrittenAllocator() = default;
    template <typename U> UnwrittenAllocator(const UnwrittenAllocator<U>&) {}
    template <typename U> void construct(U* p) { ::new ((void*)p) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new ((void*)p) U(std::forward<Args>(args)...);
    }
};

struct WindowState {
    // Mode
    bool ready = false;
    bool headless = false;
    bool wantHeadless = false;        // asked for by headlessEnable
    unsigned flags = 0;               // SetConfigFlags
    bool borderless = false;
    int restoreX = 0, restoreY = 0;   // window place and size before borderless full screen
    int restoreW = 0, restoreH = 0;
    // SDL objects (real window only)
    SDL_Window* window = nullptr;
    bool presenting = false;          // a renderer shows the frames (present.cpp)
    // Back buffer: what the window shows, rows from the top
    int width = 0, height = 0;
    std::vector<Color, UnwrittenAllocator<Color>> back;
    int minW = 1, minH = 1;
    // Frame
    unsigned activeTexture = 0;       // render texture drawn into, 0 = the back buffer
    int exitKey = KEY_ESCAPE;
    bool closeRequested = false;
    double targetFrame = 0;           // seconds per frame, 0 = no pacing
    // Time, seconds
    double frameStart = 0;            // when the current frame began
    double deadline = 0;              // when the next frame is due to begin
    double frameTime = 0;             // duration of the last frame
    double headlessClock = 0;         // headless: stepped time since InitWindow
    double headlessStep = 1.0 / 60.0; // headless: time one EndDrawing advances
    std::chrono::steady_clock::time_point start;
    std::string lastUrl;              // headless: last OpenURL argument
    bool headlessOpener = false;      // headless: OpenURL reports an opener started
};

WindowState g_win;

TraceLogCallback g_logCallback = nullptr;
int g_logLevel = LOG_INFO;

uint64_t g_randomState = 0;
bool g_randomSeeded = false;

double realNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_win.start).count();
}

void targetBackBuffer() {
    g_win.activeTexture = 0;
    drawSetTarget(g_win.back.data(), g_win.width, g_win.height, false);
    g_draw.watched = backWatch();
}

void resizeBackBuffer(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == g_win.width && height == g_win.height && !g_win.back.empty()) return;
    g_win.width = width;
    g_win.height = height;
    g_win.back.clear();  // nothing of the old pixels is kept or copied
    g_win.back.resize((size_t)width * height);
    backAttach(g_win.back.data(), width, height, Color{0, 0, 0, 255});
    if (g_win.activeTexture == 0) targetBackBuffer();
}

#if defined(__linux__)
// Whether the environment names a display server (or a video driver) to use.
// Without one SDL's attempts fail anyway, and libwayland prints its own
// complaint to standard error on the way.
bool displayNamed() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && v[0];
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}
#endif

bool openRealWindow(int width, int height, const char* title) {
#if defined(__linux__)
    if (!displayNamed()) {
        TraceLog(LOG_WARNING, "SYSTEM: No display could be opened (no display named), running headless");
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: No display could be opened (%s), running headless", SDL_GetError());
        return false;
    }
    // SDL's stand-in drivers draw nowhere: without a display, headless is the honest mode.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "evdev")) {
        TraceLog(LOG_WARNING, "SYSTEM: No display could be opened (video driver %s), running headless", driver ? driver : "none");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Uint32 wflags = 0;
    if (g_win.flags & FLAG_WINDOW_RESIZABLE) wflags |= SDL_WINDOW_RESIZABLE;
    if (g_win.flags & FLAG_WINDOW_HIDDEN) wflags |= SDL_WINDOW_HIDDEN;
    if (g_win.flags & FLAG_WINDOW_UNDECORATED) wflags |= SDL_WINDOW_BORDERLESS;
    g_win.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, wflags);
    if (!g_win.window) {
        TraceLog(LOG_WARNING, "SYSTEM: The window could not be created (%s), running headless", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_win.presenting = presentOpen(g_win.window, (g_win.flags & FLAG_VSYNC_HINT) != 0);
    if (!g_win.presenting) {
        TraceLog(LOG_WARNING, "SYSTEM: No renderer for the window (%s), running headless", SDL_GetError());
        SDL_DestroyWindow(g_win.window);
        g_win.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_StartTextInput();
    return true;
}

void closeRealWindow() {
    if (g_win.presenting) presentClose();
    if (g_win.window) SDL_DestroyWindow(g_win.window);
    g_win.presenting = false;
    g_win.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Sleeps until the next frame is due. Deadlines follow one another by the
// frame time, so the system's lateness in waking does not add up; a frame
// that ran late by more than a frame starts the count again, and so does a
// frame whose present waited for the display (`paced`): then nothing is left
// to wait for.
void waitForNextFrame(bool paced) {
    double now = realNow();
    g_win.deadline += g_win.targetFrame;
    if (paced || g_win.deadline < now - g_win.targetFrame) g_win.deadline = now;
    if (g_win.deadline > now) std::this_thread::sleep_for(std::chrono::duration<double>(g_win.deadline - now));
}

} // namespace

namespace rlx {

bool headlessMode() { return g_win.headless; }

bool headlessRequested() {
    const char* env = std::getenv("ZV_HEADLESS");
    return g_win.wantHeadless || (env && *env && std::strcmp(env, "0") != 0) || (g_win.ready && g_win.headless);
}

void windowResized(int width, int height) {
    if (!g_win.ready) return;
    resizeBackBuffer(width, height);
}

void windowRequestClose() { g_win.closeRequested = true; }

void windowOnTextureDestroyed(unsigned id) {
    if (id && id == g_win.activeTexture) targetBackBuffer();
}

} // namespace rlx

// ---------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------

void SetConfigFlags(unsigned int flags) { g_win.flags |= flags; }

void InitWindow(int width, int height, const char* title) {
    if (g_win.ready) {
        TraceLog(LOG_WARNING, "SYSTEM: The window is already open");
        return;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    bool headless = headlessRequested();
    if (!headless && !openRealWindow(width, height, title)) headless = true;
    g_win.headless = headless;
    g_win.ready = true;
    g_win.closeRequested = false;
    g_win.borderless = false;
    g_win.start = std::chrono::steady_clock::now();
    g_win.headlessClock = 0;
    g_win.frameStart = 0;
    g_win.deadline = 0;
    g_win.frameTime = 0;
    g_win.back.clear();
    g_win.width = g_win.height = 0;
    resizeBackBuffer(width, height);
    targetBackBuffer();
    inputInit(!headless);
    GetFontDefault();
    if (headless) TraceLog(LOG_INFO, "DISPLAY: Headless window of %dx%d opened", width, height);
    else TraceLog(LOG_INFO, "DISPLAY: Window of %dx%d opened (video driver %s)", width, height, SDL_GetCurrentVideoDriver());
}

void CloseWindow(void) {
    if (!g_win.ready) return;
    fontDefaultUnload();
    inputShutdown();
    if (!g_win.headless) closeRealWindow();
    g_win.ready = false;
    g_win.headless = false;
    backDetach();
    g_win.back.clear();
    g_win.back.shrink_to_fit();
    g_win.width = g_win.height = 0;
    g_win.activeTexture = 0;
    drawSetTarget(nullptr, 0, 0, false);
    TraceLog(LOG_INFO, "DISPLAY: Window closed");
}

bool IsWindowReady(void) { return g_win.ready; }

bool WindowShouldClose(void) {
    if (!g_win.ready) return true;
    if (g_win.closeRequested) return true;
    return g_win.exitKey != KEY_NULL && IsKeyPressed(g_win.exitKey);
}

void SetWindowIcon(Image image) {
    if (!g_win.window) return;
    std::vector<Color> px;
    if (!imageToRgba(image, px)) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), image.width, image.height, 32,
                                                         image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(g_win.window, s);
    SDL_FreeSurface(s);
}

void SetWindowMinSize(int width, int height) {
    g_win.minW = std::max(width, 1);
    g_win.minH = std::max(height, 1);
    if (g_win.window) SDL_SetWindowMinimumSize(g_win.window, g_win.minW, g_win.minH);
}

void SetWindowSize(int width, int height) {
    if (!g_win.ready) return;
    width = std::max(width, g_win.minW);
    height = std::max(height, g_win.minH);
    if (g_win.window) SDL_SetWindowSize(g_win.window, width, height);
    resizeBackBuffer(width, height);
}

void SetWindowTitle(const char* title) {
    if (g_win.window) SDL_SetWindowTitle(g_win.window, title ? title : "");
}

void SetExitKey(int key) { g_win.exitKey = key; }

void SetTargetFPS(int fps) { g_win.targetFrame = fps > 0 ? 1.0 / fps : 0; }

void ToggleBorderlessWindowed(void) {
    if (!g_win.ready) return;
    g_win.borderless = !g_win.borderless;
    if (!g_win.window) return;
    // A borderless window over the whole display, as raylib makes it: a plain
    // move and resize, which works with or without a window manager (a
    // desktop full-screen request goes unanswered without one). Going back
    // restores the border, size and place the window had.
    if (g_win.borderless) {
        SDL_GetWindowPosition(g_win.window, &g_win.restoreX, &g_win.restoreY);
        SDL_GetWindowSize(g_win.window, &g_win.restoreW, &g_win.restoreH);
        SDL_Rect bounds{0, 0, 0, 0};
        int display = SDL_GetWindowDisplayIndex(g_win.window);
        if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_SetWindowBordered(g_win.window, SDL_FALSE);
            SDL_SetWindowPosition(g_win.window, bounds.x, bounds.y);
            SDL_SetWindowSize(g_win.window, bounds.w, bounds.h);
        }
    } else {
        SDL_SetWindowBordered(g_win.window, SDL_TRUE);
        SDL_SetWindowSize(g_win.window, g_win.restoreW, g_win.restoreH);
        SDL_SetWindowPosition(g_win.window, g_win.restoreX, g_win.restoreY);
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(g_win.window, &w, &h);
    resizeBackBuffer(w, h);
}

bool IsWindowState(unsigned int flag) {
    if (flag == FLAG_BORDERLESS_WINDOWED_MODE) return g_win.borderless;
    return (g_win.flags & flag) != 0;
}

int GetScreenWidth(void) { return g_win.width; }
int GetScreenHeight(void) { return g_win.height; }

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

void BeginDrawing(void) {
    if (!g_win.ready) return;
    targetBackBuffer();
}

// Shows the frame, waits for the target frame time (real window only), then
// starts the next input frame, as the frame's input comes after its drawing.
void EndDrawing(void) {
    if (!g_win.ready) return;
    targetBackBuffer();
    textRunsEndFrame();
    if (g_win.headless) {
        g_win.headlessClock += g_win.headlessStep;
        g_win.frameTime = g_win.headlessStep;
        audioAdvanceNull(g_win.headlessStep);
    } else {
        double before = realNow();
        if (g_win.presenting) presentFrame(g_win.back.data(), g_win.width, g_win.height);
        // A present that waited a quarter of a frame or more waited for the
        // display's refresh: vsync paces the frames.
        bool paced = presentVsync() && realNow() - before >= 0.25 * g_win.targetFrame;
        if (g_win.targetFrame > 0) waitForNextFrame(paced);
        double now = realNow();
        g_win.frameTime = now - g_win.frameStart;
        g_win.frameStart = now;
        audioAdvanceNull(g_win.frameTime);
    }
    inputBeginFrame();
    inputPollEvents();
}

void ClearBackground(Color color) {
    if (!g_draw.pixels || g_draw.clipY0 >= g_draw.clipY1 || g_draw.clipX0 >= g_draw.clipX1) return;
    if (backIsTarget() && g_draw.clipX0 == 0 && g_draw.clipY0 == 0 && g_draw.clipX1 == g_draw.width &&
        g_draw.clipY1 == g_draw.height) {
        backClear(color);
        return;
    }
    // One row filled, the others copied from it.
    Color* first = drawRow(g_draw.clipY0) + g_draw.clipX0;
    size_t n = (size_t)(g_draw.clipX1 - g_draw.clipX0);
    std::fill(first, first + n, color);
    for (int y = g_draw.clipY0 + 1; y < g_draw.clipY1; ++y) std::memcpy(drawRow(y) + g_draw.clipX0, first, n * sizeof(Color));
}

void BeginTextureMode(RenderTexture2D target) {
    TexStore* t = textureFind(target.texture.id);
    if (!t) {
        TraceLog(LOG_WARNING, "FBO: Render texture %u is not loaded", target.texture.id);
        return;
    }
    g_win.activeTexture = target.texture.id;
    ++t->version;
    drawSetTarget(t->pixels.data(), t->width, t->height, t->bottomUp);
}

void EndTextureMode(void) { targetBackBuffer(); }

Image LoadImageFromTarget(void) {
    if (!g_draw.pixels) return Image{};
    Image img = imageMake(g_draw.width, g_draw.height);
    if (!img.data) return img;
    for (int y = 0; y < g_draw.height; ++y)
        std::memcpy((Color*)img.data + (size_t)y * g_draw.width, drawRow(y), sizeof(Color) * g_draw.width);
    return img;
}

bool UpdateTargetFromImage(Image image) {
    if (!g_draw.pixels || !image.data || image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 ||
        image.width != g_draw.width || image.height != g_draw.height)
        return false;
    for (int y = 0; y < g_draw.height; ++y)
        std::memcpy(drawRow(y), (const Color*)image.data + (size_t)y * g_draw.width, sizeof(Color) * g_draw.width);
    return true;
}

void BeginScissorMode(int x, int y, int width, int height) { drawSetScissor(x, y, width, height); }

void EndScissorMode(void) { drawClearScissor(); }

// The screen as a picture: what the window shows is opaque, so every pixel
// comes back with alpha 255 whatever blending left in the back buffer.
Image LoadImageFromScreen(void) {
    backSettle();
    Image img = imageMake(g_win.width, g_win.height);
    if (!img.data) return img;
    Color* px = (Color*)img.data;
    for (size_t i = 0; i < g_win.back.size(); ++i) px[i] = Color{g_win.back[i].r, g_win.back[i].g, g_win.back[i].b, 255};
    return img;
}

void TakeScreenshot(const char* fileName) {
    if (!g_win.ready || !fileName) return;
    Image img = LoadImageFromScreen();
    std::string path = std::string(GetWorkingDirectory()) + "/" + GetFileName(fileName);
    if (ExportImage(img, path.c_str())) TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken", path.c_str());
    UnloadImage(img);
}

double GetTime(void) {
    if (!g_win.ready) return 0;
    return g_win.headless ? g_win.headlessClock : realNow();
}

float GetFrameTime(void) { return (float)g_win.frameTime; }

int GetFPS(void) { return g_win.frameTime > 0 ? (int)std::lround(1.0 / g_win.frameTime) : 0; }

// ---------------------------------------------------------------------------
// Log, URL, random values
// ---------------------------------------------------------------------------

void SetTraceLogLevel(int logLevel) { g_logLevel = logLevel; }

void SetTraceLogCallback(TraceLogCallback callback) { g_logCallback = callback; }

void TraceLog(int logLevel, const char* text, ...) {
    if (logLevel < g_logLevel || !text) return;
    va_list args;
    va_start(args, text);
    if (g_logCallback) {
        g_logCallback(logLevel, text, args);
        va_end(args);
        return;
    }
    static const char* const PREFIX[] = {"", "TRACE: ", "DEBUG: ", "INFO: ", "WARNING: ", "ERROR: ", "FATAL: ", ""};
    char line[1024];
    std::vsnprintf(line, sizeof(line), text, args);
    va_end(args);
    std::printf("%s%s\n", PREFIX[std::clamp(logLevel, 0, 7)], line);
    std::fflush(stdout);
}

// The URL goes to xdg-open as one argument, never through a shell; a URL that
// could read as an option or holds control characters is refused. True only
// when the opener was started: nothing opens without a display, a valid URL
// or an xdg-open to run.
bool TryOpenURL(const char* url) {
    if (!url || !*url || url[0] == '-') {
        TraceLog(LOG_WARNING, "SYSTEM: Refused to open an empty or malformed URL");
        return false;
    }
    for (const char* p = url; *p; ++p)
        if ((unsigned char)*p < 0x20 || *p == 0x7f) {
            TraceLog(LOG_WARNING, "SYSTEM: Refused to open a URL holding control characters");
            return false;
        }
    if (!g_win.ready || g_win.headless) {
        g_win.lastUrl = url;
        TraceLog(LOG_INFO, "SYSTEM: [%s] URL not opened: no display", url);
        return g_win.headlessOpener;
    }
    char* argv[] = {(char*)"xdg-open", (char*)url, nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Failed to open URL", url);
        return false;
    }
    // Reap it without blocking the frame: xdg-open returns at once.
    std::thread([pid] { int status = 0; waitpid(pid, &status, 0); }).detach();
    return true;
}

void OpenURL(const char* url) { (void)TryOpenURL(url); }

void SetRandomSeed(unsigned int seed) {
    g_randomState = seed;
    g_randomSeeded = true;
}

int GetRandomValue(int min, int max) {
    if (!g_randomSeeded) {
        g_randomState = (uint64_t)std::chrono::steady_clock::now().time_since_epoch().count();
        g_randomSeeded = true;
    }
    if (min > max) std::swap(min, max);
    // SplitMix64 step.
    uint64_t z = (g_randomState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    uint64_t range = (uint64_t)((int64_t)max - (int64_t)min) + 1;
    return (int)((int64_t)min + (int64_t)(z % range));
}

// ---------------------------------------------------------------------------
// Test support: mode, time, read-back
// ---------------------------------------------------------------------------

void headlessEnable(bool on) { g_win.wantHeadless = on; }

bool headlessActive(void) { return g_win.ready && g_win.headless; }

void headlessStepTime(double seconds) {
    if (!(seconds > 0)) return;
    if (g_win.ready && g_win.headless) g_win.headlessClock += seconds;
    audioAdvanceNull(seconds);
}

void headlessSetFrameStep(double seconds) { g_win.headlessStep = seconds > 0 ? seconds : 0; }

void headlessRequestClose(void) { g_win.closeRequested = true; }

const Color* headlessBackBuffer(int* width, int* height) {
    backSettle();
    if (width) *width = g_win.width;
    if (height) *height = g_win.height;
    return g_win.back.empty() ? nullptr : g_win.back.data();
}

const char* headlessLastOpenedUrl(void) { return g_win.lastUrl.c_str(); }
void headlessSetUrlOpener(bool present) { g_win.headlessOpener = present; }
