// Showing a frame in the real window: how it reaches the screen, and the
// upload of what the back buffer holds.
//
// Goals: a frame costs little where there is no graphics card. Where a GPU is
// present (a render node under /dev/dri, and an OpenGL renderer that is not a
// software rasteriser such as Mesa's llvmpipe or softpipe), SDL's accelerated
// renderer shows the frames, with vsync when asked. Elsewhere the pixels go
// straight into the window's system framebuffer, which SDL's software
// renderer also draws into (SDL_HINT_FRAMEBUFFER_ACCELERATION "0": no OpenGL
// texture behind it). When the back buffer is one colour around the shown
// canvas, only the canvas is uploaded, at its own size, and scaled into place
// by a whole factor with nearest sampling: by SDL on a GPU, here otherwise.
// Either way the pixels are those of scaling it in software. Otherwise the
// whole back buffer is uploaded.
#include <SDL.h>
#include <glob.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/raylib/internal.h"

namespace rlx {

namespace {

enum class Way { None, Renderer, Framebuffer };

struct PresentState {
    Way way = Way::None;
    SDL_Window* window = nullptr;
    // Way::Renderer
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;                 // presents wait for the display's refresh
    Uint32 canvasFormat = 0;            // upload format of the shown canvas
    SDL_Texture* whole = nullptr;       // streaming copy of the whole back buffer
    int wholeW = 0, wholeH = 0;
    SDL_Texture* canvas = nullptr;      // streaming copy of the shown canvas
    int canvasW = 0, canvasH = 0;
    // Way::Framebuffer: the canvas the framebuffer holds, to write only the rows that changed
    bool framebufferKnown = false;      // false: the next frame writes everything
    ShownCanvas written;                // the canvas as last written (placement, colour around, serial; no pixels)
    const void* writtenTo = nullptr;    // the framebuffer's pixels and pitch then
    int writtenPitch = 0;
    std::vector<SDL_Rect> changed;      // bands of the window written this frame
};

PresentState g_present;

// A new window framebuffer is memory shared with the display server whose
// pages each cost a fault when first written: tens of milliseconds for a
// 1280x720 window on a virtual machine, which the first frame would take. A
// thread writes them black once while the game starts; frames wait for it.
std::thread g_firstTouch;

void waitFirstTouch() {
    if (g_firstTouch.joinable()) g_firstTouch.join();
}

// A render node is how Linux offers a GPU to a program.
bool renderNodePresent() {
    glob_t found{};
    bool any = glob("/dev/dri/renderD*", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
    globfree(&found);
    return any;
}

// An OpenGL renderer drawn by the processor costs more than writing the
// window's framebuffer.
bool softwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto glGetString = (GetString)SDL_GL_GetProcAddress("glGetString");
    if (!glGetString) return false;
    const char* name = (const char*)glGetString(0x1F01);  // GL_RENDERER
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

// The 32-bit formats whose bytes are red, green, blue and a fourth, in that
// order or with red and blue swapped; 0 for any other.
int byteOrder(Uint32 format) {
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return 2;  // blue first
    if (format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888) return 1;  // red first
    return 0;
}

// ---------------------------------------------------------------------------
// Through SDL's accelerated renderer
// ---------------------------------------------------------------------------

// A streaming texture of that size and format, made again when either changes.
SDL_Texture* streamingTexture(SDL_Texture*& tex, int& w, int& h, int width, int height, Uint32 format) {
    if (tex && w == width && h == height) return tex;
    if (tex) SDL_DestroyTexture(tex);
    tex = SDL_CreateTexture(g_present.renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    w = width;
    h = height;
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    return tex;
}

// The areas of the window around the canvas.
void barsAround(const ShownCanvas& c, int width, int height, SDL_Rect bars[4]) {
    const SDL_Rect at{c.x, c.y, c.width * c.scale, c.height * c.scale};
    bars[0] = {0, 0, width, at.y};
    bars[1] = {0, at.y + at.h, width, height - at.y - at.h};
    bars[2] = {0, at.y, at.x, at.h};
    bars[3] = {at.x + at.w, at.y, width - at.x - at.w, at.h};
}

void rendererCanvas(const ShownCanvas& c, int width, int height) {
    SDL_Texture* tex = streamingTexture(g_present.canvas, g_present.canvasW, g_present.canvasH, c.width, c.height,
                                        g_present.canvasFormat);
    if (!tex) return;
    SDL_UpdateTexture(tex, nullptr, c.pixels.data(), c.width * (int)sizeof(Color));
    SDL_Rect bars[4];
    barsAround(c, width, height, bars);
    SDL_SetRenderDrawBlendMode(g_present.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_present.renderer, c.under.r, c.under.g, c.under.b, c.under.a);
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(g_present.renderer, &r);
    const SDL_Rect at{c.x, c.y, c.width * c.scale, c.height * c.scale};
    SDL_RenderCopy(g_present.renderer, tex, nullptr, &at);
}

void rendererWhole(const Color* back, int width, int height) {
    SDL_Texture* tex = streamingTexture(g_present.whole, g_present.wholeW, g_present.wholeH, width, height,
                                        SDL_PIXELFORMAT_RGBA32);
    if (!tex) return;
    SDL_UpdateTexture(tex, nullptr, back, width * (int)sizeof(Color));
    SDL_RenderCopy(g_present.renderer, tex, nullptr, nullptr);
}

bool openRenderer(SDL_Window* window, bool vsync) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) return false;
    if (softwareRasteriser(r)) {
        SDL_DestroyRenderer(r);
        return false;
    }
    g_present.way = Way::Renderer;
    g_present.renderer = r;
    SDL_RendererInfo info{};
    g_present.vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    g_present.canvasFormat = SDL_PIXELFORMAT_ARGB8888;
    backSetUploadOrder(true);
    TraceLog(LOG_INFO, "DISPLAY: Renderer %s%s", info.name ? info.name : "?", g_present.vsync ? " with vsync" : "");
    return true;
}

// ---------------------------------------------------------------------------
// Straight into the window's framebuffer
// ---------------------------------------------------------------------------

// The window's framebuffer when its format is one of ours; null otherwise.
SDL_Surface* framebuffer() {
    SDL_Surface* s = SDL_GetWindowSurface(g_present.window);
    if (!s || !s->format || s->format->BytesPerPixel != 4 || !byteOrder(s->format->format)) return nullptr;
    return s;
}

// One canvas row scaled across by k into `out`, four pixels a step where k is 2.
void scaleRow(const Color* src, int count, int k, Color* out) {
    if (k == 2) {
        doublePixels(src, count, out);
        return;
    }
    for (int i = 0; i < count; ++i) std::fill(out + i * k, out + (i + 1) * k, src[i]);
}

// Whether the framebuffer holds this canvas's frame but for some of its rows.
bool sameLayout(const ShownCanvas& w, const ShownCanvas& c) {
    return w.x == c.x && w.y == c.y && w.scale == c.scale && w.width == c.width && w.height == c.height &&
           w.swapRB == c.swapRB && std::memcmp(&w.under, &c.under, sizeof(Color)) == 0;
}

// Writes the canvas into the framebuffer, scaled: only the rows that differ
// from the last frame written when the framebuffer still holds it and this
// canvas follows that one (its rows that changed were found as it was made),
// with the bands written listed in `changed`.
void framebufferCanvas(SDL_Surface* s, const ShownCanvas& c, int width, int height) {
    PresentState& p = g_present;
    p.changed.clear();
    width = std::min(width, s->w);
    height = std::min(height, s->h);
    const bool all = !p.framebufferKnown || p.writtenTo != s->pixels || p.writtenPitch != s->pitch ||
                     !sameLayout(p.written, c) || c.serial != p.written.serial + 1 ||
                     c.rowChanged.size() != (size_t)c.height;
    p.written.serial = c.serial;
    if (all) {
        SDL_Rect bars[4];
        barsAround(c, width, height, bars);
        const Uint32 under = SDL_MapRGBA(s->format, c.under.r, c.under.g, c.under.b, c.under.a);
        for (SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_FillRect(s, &r, under);
        p.changed.push_back(SDL_Rect{0, 0, width, height});
        p.written.x = c.x;
        p.written.y = c.y;
        p.written.scale = c.scale;
        p.written.width = c.width;
        p.written.height = c.height;
        p.written.under = c.under;
        p.written.swapRB = c.swapRB;
        p.writtenTo = s->pixels;
        p.writtenPitch = s->pitch;
        p.framebufferKnown = true;
    }
    // The canvas was blended in the surface's order (backSetUploadOrder).
    const int k = c.scale;
    const int cols = std::min(c.width, (width - c.x) / k), rows = std::min(c.height, (height - c.y) / k);
    for (int j = 0; j < rows; ++j) {
        const Color* src = c.pixels.data() + (size_t)j * c.width;
        if (!all) {
            if (!c.rowChanged[j]) continue;
            SDL_Rect band{c.x, c.y + j * k, cols * k, k};
            if (!p.changed.empty() && p.changed.back().y + p.changed.back().h == band.y) p.changed.back().h += k;
            else p.changed.push_back(band);
        }
        Color* first = (Color*)((unsigned char*)s->pixels + (size_t)(c.y + j * k) * s->pitch) + c.x;
        scaleRow(src, cols, k, first);
        for (int r = 1; r < k; ++r)
            std::memcpy((unsigned char*)first + (size_t)r * s->pitch, first, sizeof(Color) * cols * k);
    }
}

void framebufferWhole(SDL_Surface* s, const Color* back, int width, int height) {
    g_present.framebufferKnown = false;
    width = std::min(width, s->w);
    height = std::min(height, s->h);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, back, width * (int)sizeof(Color), s->format->format,
                      s->pixels, s->pitch);
}

bool openFramebuffer(SDL_Window* window) {
    // Straight into the window system's framebuffer, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    g_present.window = window;
    SDL_Surface* s = framebuffer();
    if (!s) return false;
    g_present.way = Way::Framebuffer;
    backSetUploadOrder(byteOrder(s->format->format) == 2);
    try {
        g_firstTouch = std::thread([pixels = s->pixels, bytes = (size_t)s->pitch * (size_t)s->h] {
            std::memset(pixels, 0, bytes);
        });
    } catch (const std::system_error&) {
        // Without a thread the first frame writes the pages.
    }
    TraceLog(LOG_INFO, "DISPLAY: Frames written to the window's framebuffer (%s)", SDL_GetPixelFormatName(s->format->format));
    return true;
}

}  // namespace

bool presentOpen(SDL_Window* window, bool vsync) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    waitFirstTouch();
    g_present = PresentState{};
    g_present.window = window;
    if (renderNodePresent() && openRenderer(window, vsync)) return true;
    if (openFramebuffer(window)) return true;
    // A framebuffer of another format: SDL's software renderer converts it.
    g_present.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_present.renderer) return false;
    SDL_RenderSetVSync(g_present.renderer, 0);  // it could only sleep for it: the frame loop sleeps
    g_present.way = Way::Renderer;
    g_present.canvasFormat = SDL_PIXELFORMAT_ARGB8888;
    backSetUploadOrder(true);
    TraceLog(LOG_INFO, "DISPLAY: Renderer software");
    return true;
}

void presentClose() {
    waitFirstTouch();
    if (g_present.canvas) SDL_DestroyTexture(g_present.canvas);
    if (g_present.whole) SDL_DestroyTexture(g_present.whole);
    if (g_present.renderer) SDL_DestroyRenderer(g_present.renderer);
    g_present = PresentState{};
    backSetUploadOrder(false);
}

bool presentVsync() { return g_present.vsync; }

void presentExposed() { g_present.framebufferKnown = false; }

void presentFrame(const Color* back, int width, int height) {
    const ShownCanvas* c = backShown();
    if (!c) backSettle();  // the whole buffer is read
    if (g_present.way == Way::Renderer) {
        if (c) rendererCanvas(*c, width, height);
        else rendererWhole(back, width, height);
        SDL_RenderPresent(g_present.renderer);
    } else if (g_present.way == Way::Framebuffer) {
        waitFirstTouch();
        SDL_Surface* s = framebuffer();
        if (!s) return;
        if (c) {
            framebufferCanvas(s, *c, width, height);
            if (!g_present.changed.empty())
                SDL_UpdateWindowSurfaceRects(g_present.window, g_present.changed.data(), (int)g_present.changed.size());
        } else {
            framebufferWhole(s, back, width, height);
            SDL_UpdateWindowSurface(g_present.window);
        }
    }
}

}  // namespace rlx
