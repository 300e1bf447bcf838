// Shared state and helpers of the platform layer; nothing outside
// platform/raylib includes this header.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"
#include "platform/simd_clones.h"

struct SDL_Window;

namespace rlx {

// Colours are also handled as 32-bit words with red in the low byte.
static_assert(std::endian::native == std::endian::little, "the pixel code expects a little-endian machine");

// ---------------------------------------------------------------------------
// Pixels and blending
// ---------------------------------------------------------------------------

// round(x / 255) for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The blending of the window and of render textures: source alpha over, the
// same factors for colour and alpha (out = src * a + dst * (1 - a)), each
// channel rounded as div255 does. Two channels are worked at once in 16-bit
// lanes of a 32-bit word (red and blue, green and alpha); no lane overflows.
// The source's terms are worked out once, for spans of one colour.
struct DefaultBlend {
    uint32_t srb, sga, ia;  // source red/blue and green/alpha times alpha, plus rounding; 255 - alpha
    explicit DefaultBlend(Color s) {
        uint32_t sv, a = s.a;
        std::memcpy(&sv, &s, 4);
        srb = (sv & 0x00FF00FFu) * a + 0x00800080u;
        sga = ((sv >> 8) & 0x00FF00FFu) * a + 0x00800080u;
        ia = 255 - a;
    }
    uint32_t apply(uint32_t dv) const {  // destination pixel as a word, result as a word
        uint32_t rb = srb + (dv & 0x00FF00FFu) * ia;
        uint32_t ga = sga + ((dv >> 8) & 0x00FF00FFu) * ia;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        return rb | (ga << 8);
    }
};

// Four pixels as one vector of words, and the same 16 bytes as eight 16-bit
// lanes (GCC's vector extension: SIMD where the machine has it, plain code
// elsewhere). Each 16-bit lane holds one channel in the arithmetic above.
typedef uint32_t PixelWords4 __attribute__((vector_size(16)));
typedef uint16_t ChannelLanes8 __attribute__((vector_size(16)));

// Each of `count` pixels from `src` twice into `out`, four a step: the
// canvas scaled by two into the window, a texture magnified by two.
void doublePixels(const Color* src, int count, Color* out);

// Eight pixels a vector, for the passes over whole rows: two 16-byte
// registers, or one 32-byte register in the copy compiled for AVX2.
typedef uint32_t PixelWords8 __attribute__((vector_size(32)));
typedef uint16_t ChannelLanes16 __attribute__((vector_size(32)));

// Functions marked so are compiled twice, for any x86-64 and for AVX2; the
// processor's own is chosen when the program starts (platform/simd_clones.h).
#define RLX_WIDE_SIMD ZV_WIDE_SIMD

// DefaultBlend of one colour over n pixels.
void blendSpanDefault(const DefaultBlend& b, Color* p, int n);

// The same blending with the AVX2 instructions of the processor, when it has
// them (blend_wide.cpp). blendRowOverWide blends whole groups of eight pixels
// over a colour as the shown canvas is (back_buffer.cpp) and returns how many
// it did.
#if defined(__x86_64__) && defined(__ELF__)
#define RLX_HAS_WIDE_BLEND 1
bool wideBlendAvailable();
void blendSpanWide(const DefaultBlend& b, Color* p, int n);
// Up to four colours over n pixels in one pass, in order: the same as one
// blendSpanWide after the other.
void blendSpansWide(const DefaultBlend* blends, int count, Color* p, int n);
int blendRowOverWide(const Color* src, Color* dst, int count, Color under, bool swapRB);
#else
#define RLX_HAS_WIDE_BLEND 0
inline bool wideBlendAvailable() { return false; }
inline void blendSpanWide(const DefaultBlend&, Color*, int) {}
inline void blendSpansWide(const DefaultBlend*, int, Color*, int) {}
inline int blendRowOverWide(const Color*, Color*, int, Color, bool) { return 0; }
#endif

inline void blendDefault(Color& d, Color s) {
    if (s.a == 255) { d = s; return; }
    if (s.a == 0) return;
    uint32_t dv;
    std::memcpy(&dv, &d, 4);
    uint32_t out = DefaultBlend(s).apply(dv);
    std::memcpy(&d, &out, 4);
}

// Each pixel of `src` over the matching one of n pixels from p, by blendDefault.
void blendPixelsDefault(const Color* src, Color* p, int n);

// The blending of image drawing: the true "over" operator, so an opaque
// picture stays opaque whatever is drawn on it.
inline void blendOver(Color& d, Color s) {
    uint32_t sa = s.a;
    if (sa == 255) { d = s; return; }
    if (sa == 0) return;
    uint32_t t = d.a * (255 - sa);          // destination weight, scaled by 255
    uint32_t outA = sa * 255 + t;           // output alpha, scaled by 255
    d.r = (unsigned char)((s.r * sa * 255 + d.r * t + outA / 2) / outA);
    d.g = (unsigned char)((s.g * sa * 255 + d.g * t + outA / 2) / outA);
    d.b = (unsigned char)((s.b * sa * 255 + d.b * t + outA / 2) / outA);
    d.a = (unsigned char)div255(outA);
}

// Texel times tint, per channel.
inline Color modulate(Color t, Color tint) {
    return Color{(unsigned char)div255(t.r * tint.r), (unsigned char)div255(t.g * tint.g),
                 (unsigned char)div255(t.b * tint.b), (unsigned char)div255(t.a * tint.a)};
}

inline bool isWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// ---------------------------------------------------------------------------
// Textures (textures.cpp)
// ---------------------------------------------------------------------------

// One texture's pixels. Row 0 of `pixels` is the top of the picture, except
// for render textures, whose row 0 holds the bottom row of what was drawn.
struct TexStore {
    unsigned id = 0;
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    int filter = TEXTURE_FILTER_POINT;
    bool bottomUp = false;
    unsigned version = 0;  // counts the times the pixels may have changed (UpdateTexture, drawn into)
};

unsigned textureCreate(int width, int height, bool bottomUp); // new id; pixels transparent black
unsigned textureCreateFrom(int width, int height, bool bottomUp, std::vector<Color>&& pixels); // takes the pixels
TexStore* textureFind(unsigned id);                            // null when the id is not live
void textureDestroy(unsigned id);
int textureLiveCount();                                        // live textures (for leak checks)

// Draws a source rectangle of a texture onto the current target; `corners`
// are the destination's top-left, top-right, bottom-right and bottom-left in
// drawing coordinates before the transform. Negative source sizes flip.
void drawTextureQuad(const TexStore& tex, Rectangle source, const Vector2 corners[4], Color tint);

// Pixels of one device row that read one texel, as a draw reads them.
struct TexelRun {
    int y;          // device row
    int x0, x1;     // device columns [x0, x1)
    uint32_t texel; // the untinted texel as a word, never fully transparent
};
// The runs a quad drawn by drawTextureQuad reads, appended to `out` in the
// order of its rows, unclipped; false (nothing appended) when the quad is not
// drawn by point sampling onto an axis-aligned rectangle. Drawing the runs
// with drawTexelRuns writes the same pixels as drawing the quad.
bool quadTexelRuns(const TexStore& tex, Rectangle source, const Vector2 corners[4], std::vector<TexelRun>& out);
void drawTexelRuns(const TexelRun* runs, size_t count, Color tint);  // clipped to the scissor

// ---------------------------------------------------------------------------
// Drawing state (shapes.cpp)
// ---------------------------------------------------------------------------

struct DrawState {
    Color* pixels = nullptr;   // target buffer
    int width = 0;             // target size in pixels
    int height = 0;
    bool bottomUp = false;     // drawing row y lives in buffer row height-1-y
    bool overBlend = false;    // image drawing: true "over" blending
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0; // drawable pixels [x0,x1) x [y0,y1)
    float sx = 1, sy = 1, tx = 0, ty = 0;               // transform: device = s * local + t
    float stack[32][4];                                  // saved transforms
    int depth = 0;
    // The transform as whole numbers (see wholeTransform in shapes.cpp):
    // -1 not worked out since it last changed, 0 not whole, 1 whole.
    int whole = -1;
    int wholeSx = 1, wholeSy = 1, wholeTx = 0, wholeTy = 0;
    bool watched = false;      // drawRow calls drawTouched first: the back buffer's shortcuts, or tints to lay
    // Translucent colours over the whole target, laid in order row by row
    // when a pixel of it is next drawn or read, so that a few tints cost one
    // pass over memory (never on the back buffer).
    Color tints[4] = {};
    int tintsPending = 0;
};

extern DrawState g_draw;

// Points the drawing at a buffer; resets the scissor and the transform.
void drawSetTarget(Color* pixels, int width, int height, bool bottomUp);
void drawSetScissor(int x, int y, int width, int height);  // intersected with the target
void drawClearScissor();

void backTouched();  // a pixel of the watched back buffer is about to be drawn (back_buffer.cpp)
void drawTouched();  // a pixel of a watched target is about to be drawn or read
void drawSettleTints();  // lays the tints still pending over the target

inline Color* drawRow(int y) {
    if (g_draw.watched) drawTouched();
    int row = g_draw.bottomUp ? g_draw.height - 1 - y : y;
    return g_draw.pixels + (size_t)row * g_draw.width;
}

inline void drawPut(Color* d, Color s) {
    if (g_draw.overBlend) blendOver(*d, s);
    else blendDefault(*d, s);
}

// One colour painted over runs of pixels by the target's rule, with what
// depends only on the colour worked out once.
struct SpanPainter {
    uint32_t word;         // the colour as a word
    bool over;             // image drawing's "over" blending
    DefaultBlend blend;
    explicit SpanPainter(Color c);
    void paint(Color* p, int n) const;  // n pixels from p
};

// Solid colour over device pixels [x0, x1) of row y; clipped here.
void drawSpan(int y, int x0, int x1, Color c);

// Runs `body` with the drawing pointed at an image (identity transform, no
// scissor, "over" blending), then restores the previous drawing state.
template <typename F> void drawIntoImage(Image* img, F body);

// ---------------------------------------------------------------------------
// The back buffer's shortcuts (back_buffer.cpp)
// ---------------------------------------------------------------------------
// Goals: a frame that clears the window and draws the canvas scaled into it
// makes no pass over the window's pixels. After a clear of the whole back
// buffer its memory is known to hold one colour. A texture then drawn onto it
// untinted, axis-aligned, upright across, scaled by a whole factor and
// covering at least a quarter of it is not drawn there: it is blended once
// over that colour at its own size (the shown canvas), which the window
// uploads and scales (present.cpp). The back buffer's memory receives it,
// scaled, only when something else is drawn onto the back buffer or its
// pixels are read, so whoever reads them finds what plain drawing gives, to
// the bit.
struct ShownCanvas {
    int x = 0, y = 0;              // top-left corner in the back buffer
    int scale = 1;                 // back-buffer pixels per canvas pixel, across and down
    int width = 0, height = 0;     // canvas pixels
    Color under{};                 // the colour of the back buffer around it
    bool swapRB = false;           // pixels hold blue, green, red, alpha: the window's upload order
    std::vector<Color> pixels;     // the texture blended over `under`, rows from the top
    std::vector<Color> source;     // the texture's pixels as read, rows from the top
    uint64_t serial = 0;           // canvases kept aside so far, this one included
    std::vector<unsigned char> rowChanged;  // per row: 1 when it may differ from canvas serial - 1
};

// A new back buffer, every pixel `fill`: its memory, which may hold anything,
// is written only when it is first read or drawn into.
void backAttach(Color* pixels, int width, int height, Color fill);
void backDetach();                                   // the back buffer is gone
bool backIsTarget();                                 // drawing goes to the back buffer
bool backWatch();                                    // drawing into the back buffer must call backTouched first
// A clear of the whole back buffer; nothing is written when its memory holds that colour already.
void backClear(Color c);
// Keeps a texture draw aside as the shown canvas when it qualifies (see the
// goals above); false when it must be drawn.
bool backDeferTexture(const TexStore& tex, Rectangle source, const Vector2 corners[4], Color tint);
void backSettle();                                   // the memory brought up to date (the shown canvas drawn), before a read
const ShownCanvas* backShown();                      // the shown canvas, null when the buffer is shown whole
void backSetUploadOrder(bool swapRB);                // the order of channels the window uploads

// ---------------------------------------------------------------------------
// Presentation in the real window (present.cpp)
// ---------------------------------------------------------------------------
bool presentOpen(SDL_Window* window, bool vsync);  // picks and makes the renderer; false when none can be made
void presentClose();
bool presentVsync();                               // presents wait for the display's refresh
void presentFrame(const Color* back, int width, int height); // shows the back buffer, or its shown canvas
void presentExposed();                             // the window must be shown whole again (uncovered)

// ---------------------------------------------------------------------------
// Window (core_window.cpp) and input (core_input.cpp)
// ---------------------------------------------------------------------------
bool headlessMode();                 // the window is off-screen
bool headlessRequested();            // headless asked for (API, ZV_HEADLESS) or the window is off-screen
void windowResized(int width, int height);   // the system resized the window
void windowRequestClose();           // the close button or the system asked to quit
void windowOnTextureDestroyed(unsigned id);  // a render texture may be the current target
void inputBeginFrame();              // new input frame: current state becomes previous, queues emptied
void inputPollEvents();              // applies injected input, then pumps SDL events when a window is open
void inputInit(bool withDevices);    // opens SDL game controllers when true
void inputShutdown();

// ---------------------------------------------------------------------------
// Images (image.cpp)
// ---------------------------------------------------------------------------
Image imageMake(int width, int height);           // RGBA8, transparent black; empty when too big
bool imageToRgba(const Image& src, std::vector<Color>& out); // any supported format; false otherwise
constexpr int MAX_IMAGE_SIDE = 16384;             // buffers the program makes: larger ones are refused
// Pictures from files: the largest the game loads is a 1280 x 720 page.
constexpr int MAX_FILE_IMAGE_SIDE = 4096;
constexpr long long MAX_FILE_IMAGE_PIXELS = 1LL << 24;  // 16.7 million pixels, 64 MiB of RGBA8
bool imageSizeAllowed(long long width, long long height); // within the bounds of pictures from files
// Decodes a PNG, JPEG, BMP, TGA or GIF file (image_decode.cpp); an empty
// image and the reason when it is refused.
Image imageDecode(const unsigned char* data, size_t size, std::string& why);
// Header walks before stb_image (image_check.cpp): true when the file holds
// what its header declares, within the bounds above; else the reason.
bool bmpCheck(const unsigned char* data, size_t size, std::string& why);
bool tgaCheck(const unsigned char* data, size_t size, std::string& why);
bool gifCheck(const unsigned char* data, size_t size, std::string& why);

// ---------------------------------------------------------------------------
// Files (files.cpp)
// ---------------------------------------------------------------------------
// Reads a whole regular file of at most maxBytes; logs "FILEIO: [path] ..." and
// returns false when it is missing, unreadable or larger.
bool fileReadAll(const char* path, size_t maxBytes, std::vector<unsigned char>& out);
// Writes bytes to a file; logs and returns false on failure.
bool fileWriteAll(const char* path, const void* data, size_t size);

// ---------------------------------------------------------------------------
// Text (text.cpp)
// ---------------------------------------------------------------------------
void fontDefaultUnload();            // at CloseWindow
// The texts DrawTextEx keeps from one frame to the next (their texel runs and
// what their last drawing left): a frame ends (at EndDrawing), letting go of
// the texts not drawn for the last half second; their room in bytes and their
// count, for the tests and benchmarks.
void textRunsEndFrame();
size_t textRunsBytes();
size_t textRunsKept();
constexpr size_t TEXT_RUNS_MAX_BYTES = 4u << 20;  // the room they may take, about (one text more at most)
constexpr int TEXT_RUNS_IDLE_FRAMES = 30;         // frames a text is kept without being drawn
// Built-in font glyphs (default_font.cpp): code points, ink grids of
// defaultFontGridRows() rows, widths.
void defaultFontGlyphs(std::vector<int>& codepoints, std::vector<std::vector<unsigned char>>& inks,
                       std::vector<int>& widths);
int defaultFontGridRows();
// True when the font is one TrueType font with a sound table directory (font_check.cpp).
bool ttfCheck(const unsigned char* data, size_t size, std::string& why);

// ---------------------------------------------------------------------------
// Audio (audio_*.cpp)
// ---------------------------------------------------------------------------
void audioAdvanceNull(double seconds); // the null device consumes this much mixed time

} // namespace rlx

template <typename F> void rlx::drawIntoImage(Image* img, F body) {
    if (!img || !img->data || img->format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 || img->width <= 0 ||
        img->height <= 0)
        return;
    DrawState saved = g_draw;
    drawSetTarget((Color*)img->data, img->width, img->height, false);
    g_draw.overBlend = true;
    body();
    g_draw = saved;
}
