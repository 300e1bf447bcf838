// The back buffer's shortcuts: what its memory is known to hold after a
// whole clear, and the canvas kept aside instead of being drawn scaled into
// it (see internal.h). Whatever reads or draws on the back buffer first
// brings its memory up to date, so the shortcuts are never seen.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/raylib/internal.h"

namespace rlx {

namespace {

struct BackState {
    Color* pixels = nullptr;   // the back buffer
    int width = 0, height = 0;
    bool uniform = false;      // its memory holds `colour` everywhere
    Color colour{};
    bool unwritten = false;    // its memory is not written yet: it reads as `colour` once it is
    bool shown = false;        // `canvas` lies over that memory, not yet drawn into it
    bool swapRB = false;       // the window uploads blue, green, red, alpha
    ShownCanvas canvas;
    bool sourceKept = false;   // canvas.source holds the rows of the last canvas kept aside
    int blindFrames = 0;       // canvases still to blend whole without comparing their rows
};

constexpr int BLIND_FRAMES = 6;

BackState g_back;

bool sameColour(Color a, Color b) { return std::memcmp(&a, &b, 4) == 0; }

// Writes `colour` into a memory not written yet, before it is read or drawn
// into. A frame that only clears and shows the canvas never needs it, so
// neither do the back buffer's pages, headless above all.
void writeUnwritten() {
    if (!g_back.unwritten) return;
    g_back.unwritten = false;
    std::fill(g_back.pixels, g_back.pixels + (size_t)g_back.width * g_back.height, g_back.colour);
}

void updateWatch() {
    if (backIsTarget()) g_draw.watched = backWatch();
}

// A whole number in [lo, hi] that f holds exactly.
bool wholeIn(float f, int lo, int hi, int& out) {
    if (!(f >= (float)lo && f <= (float)hi) || std::floor(f) != f) return false;
    out = (int)f;
    return true;
}

// Blends `count` texels over one colour as drawing does (DefaultBlend),
// eight at a time, swapping red and blue on the way when asked. Each channel
// is div255(s * a + u * (255 - a)), worked as a * (s - u) + 255 * u (exact in
// 16-bit lanes, as the sum is), the texel's alpha spread over the two 16-bit
// lanes of its pixel's word. A row of opaque texels is the texels themselves.
RLX_WIDE_SIMD void blendRowOver(const Color* src, Color* dst, int count, Color under, bool swapRB) {
    uint32_t u;
    std::memcpy(&u, &under, 4);
    const uint32_t m = 0x00FF00FFu;
    const PixelWords8 mask = {m, m, m, m, m, m, m, m};
    const PixelWords8 urb = (PixelWords8){u, u, u, u, u, u, u, u} & mask;
    const PixelWords8 uga = ((PixelWords8){u, u, u, u, u, u, u, u} >> 8) & mask;
    // 255 * u plus the rounding, per lane.
    const ChannelLanes16 krb = (ChannelLanes16)urb * (ChannelLanes16)mask + (ChannelLanes16)(mask & 0x00800080u);
    const ChannelLanes16 kga = (ChannelLanes16)uga * (ChannelLanes16)mask + (ChannelLanes16)(mask & 0x00800080u);
    const int whole = count / 8, rest = count % 8;
    PixelWords8 all = ~(PixelWords8){};
    for (int g = 0; g < whole; ++g) {
        PixelWords8 s;
        std::memcpy(&s, src + 8 * g, 32);
        all &= s;
    }
    uint32_t allAlpha = 0xFFFFFFFFu;
    for (int i = 0; i < 8; ++i) allAlpha &= all[i];
    for (int i = 8 * whole; i < count; ++i) allAlpha &= src[i].a * 0x01000000u | 0x00FFFFFFu;
    const bool opaque = (allAlpha >> 24) == 0xFF;
    // Whole groups of eight from `in` to `out`.
    auto blendGroups = [&](const Color* in, Color* out, int groups) {
        for (int g = 0; g < groups; ++g) {
            PixelWords8 s, r;
            std::memcpy(&s, in + 8 * g, 32);
            if (opaque) {
                r = s;
                if (swapRB) r = ((r & 0xFFu) << 16) | ((r >> 16) & 0xFFu) | (r & 0xFF00FF00u);
            } else {
                const PixelWords8 a = s >> 24;
                const ChannelLanes16 a16 = (ChannelLanes16)(a | (a << 16));
                ChannelLanes16 rb = ((ChannelLanes16)(s & mask) - (ChannelLanes16)urb) * a16 + krb;
                ChannelLanes16 ga = ((ChannelLanes16)((s >> 8) & mask) - (ChannelLanes16)uga) * a16 + kga;
                rb = (rb + (rb >> 8)) >> 8;
                ga = (ga + (ga >> 8)) >> 8;
                r = (PixelWords8)rb;
                if (swapRB) r = ((r & 0xFFu) << 16) | ((r >> 16) & 0xFFu);
                r |= (PixelWords8)ga << 8;
            }
            std::memcpy(out + 8 * g, &r, 32);
        }
    };
    blendGroups(src, dst, whole);
    if (rest) {  // the last few, through a zeroed group
        Color in[8] = {}, out[8];
        std::memcpy(in, src + 8 * whole, sizeof(Color) * rest);
        blendGroups(in, out, 1);
        std::memcpy(dst + 8 * whole, out, sizeof(Color) * rest);
    }
}

// The shown canvas scaled into memory, in the drawing's channel order.
void drawShownIntoMemory() {
    const ShownCanvas& c = g_back.canvas;
    const int k = c.scale, rowPixels = c.width * k;
    for (int j = 0; j < c.height; ++j) {
        const Color* src = c.pixels.data() + (size_t)j * c.width;
        Color* first = g_back.pixels + (size_t)(c.y + j * k) * g_back.width + c.x;
        for (int i = 0; i < c.width; ++i) {
            Color p = src[i];
            if (c.swapRB) std::swap(p.r, p.b);
            std::fill(first + i * k, first + (i + 1) * k, p);
        }
        for (int r = 1; r < k; ++r) std::memcpy(first + (size_t)r * g_back.width, first, sizeof(Color) * rowPixels);
    }
}

}  // namespace

void backAttach(Color* pixels, int width, int height, Color fill) {
    g_back.pixels = pixels;
    g_back.width = width;
    g_back.height = height;
    g_back.uniform = true;
    g_back.colour = fill;
    g_back.unwritten = true;
    g_back.shown = false;
    updateWatch();
}

void backDetach() {
    g_back.pixels = nullptr;
    g_back.width = g_back.height = 0;
    g_back.uniform = g_back.shown = g_back.unwritten = false;
    ShownCanvas().pixels.swap(g_back.canvas.pixels);
    ShownCanvas().source.swap(g_back.canvas.source);
    g_back.sourceKept = false;
    g_back.blindFrames = 0;
}

bool backIsTarget() { return g_back.pixels && g_draw.pixels == g_back.pixels; }

bool backWatch() { return g_back.uniform; }

void backTouched() {
    g_draw.watched = false;
    if (!backIsTarget()) return;
    backSettle();
    g_back.uniform = false;
}

void backSettle() {
    writeUnwritten();
    if (g_back.shown) {
        g_back.shown = false;
        g_back.uniform = false;
        drawShownIntoMemory();
    }
    updateWatch();
}

void backClear(Color c) {
    g_back.shown = false;
    if (!(g_back.uniform && sameColour(g_back.colour, c))) {
        if (g_back.unwritten) g_back.colour = c;  // written with the new colour when needed
        else std::fill(g_back.pixels, g_back.pixels + (size_t)g_back.width * g_back.height, c);
    }
    g_back.uniform = true;
    g_back.colour = c;
    updateWatch();
}

bool backDeferTexture(const TexStore& tex, Rectangle source, const Vector2 corners[4], Color tint) {
    if (!backIsTarget() || !g_back.uniform || g_back.shown || !isWhite(tint) || tex.filter != TEXTURE_FILTER_POINT)
        return false;
    if (g_draw.clipX0 != 0 || g_draw.clipY0 != 0 || g_draw.clipX1 != g_back.width || g_draw.clipY1 != g_back.height)
        return false;
    // The source: whole pixels inside the texture, read left to right.
    int sx, sy, sw, sh;
    if (!wholeIn(source.x, 0, tex.width, sx) || !wholeIn(source.y, 0, tex.height, sy) ||
        !wholeIn(source.width, 1, tex.width - sx, sw) || !wholeIn(std::fabs(source.height), 1, tex.height, sh))
        return false;
    const bool up = source.height < 0;  // rows read from the bottom one up
    if (sy + sh > tex.height) return false;
    // The destination: whole device pixels inside the back buffer, the same
    // whole factor across and down.
    Vector2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = {g_draw.sx * corners[i].x + g_draw.tx, g_draw.sy * corners[i].y + g_draw.ty};
    if (d[0].y != d[1].y || d[0].x != d[3].x || d[2].x != d[1].x || d[2].y != d[3].y) return false;
    int x0, y0, x1, y1;
    if (!wholeIn(d[0].x, 0, g_back.width, x0) || !wholeIn(d[0].y, 0, g_back.height, y0) ||
        !wholeIn(d[1].x, x0 + 1, g_back.width, x1) || !wholeIn(d[3].y, y0 + 1, g_back.height, y1))
        return false;
    const int k = (x1 - x0) / sw;
    if (k < 1 || k * sw != x1 - x0 || k * sh != y1 - y0) return false;
    // Small pictures (a glyph, a sprite) are drawn: only a canvas is worth keeping aside.
    if (4LL * (x1 - x0) * (y1 - y0) < (long long)g_back.width * g_back.height) return false;

    ShownCanvas& c = g_back.canvas;
    // A row of the texture as read the last time is blended as it was then:
    // only the rows that differ are blended again, and noted as changed. When
    // nearly every row changed (rain over the whole view), the next few
    // frames neither compare nor keep their rows, then try again.
    const bool keep = g_back.blindFrames == 0;
    const bool compare = keep && g_back.sourceKept && c.width == sw && c.height == sh &&
                         sameColour(c.under, g_back.colour) && c.swapRB == g_back.swapRB &&
                         c.pixels.size() == (size_t)sw * sh && c.source.size() == (size_t)sw * sh;
    c.rowChanged.assign(sh, 1);
    ++c.serial;
    c.x = x0;
    c.y = y0;
    c.scale = k;
    c.width = sw;
    c.height = sh;
    c.under = g_back.colour;
    c.swapRB = g_back.swapRB;
    c.pixels.resize((size_t)sw * sh);
    if (keep) c.source.resize((size_t)sw * sh);
    int changed = 0;
    for (int j = 0; j < sh; ++j) {
        const int row = up ? sy + sh - 1 - j : sy + j;
        const Color* read = tex.pixels.data() + (size_t)row * tex.width + sx;
        Color* kept = keep ? c.source.data() + (size_t)j * sw : nullptr;
        if (compare && std::memcmp(read, kept, sizeof(Color) * sw) == 0) {
            c.rowChanged[j] = 0;
            continue;
        }
        ++changed;
        if (keep) std::memcpy(kept, read, sizeof(Color) * sw);
        Color* out = c.pixels.data() + (size_t)j * sw;
        const int done = wideBlendAvailable() ? blendRowOverWide(read, out, sw, c.under, c.swapRB) : 0;
        if (done < sw) blendRowOver(read + done, out + done, sw - done, c.under, c.swapRB);
    }
    g_back.sourceKept = keep;
    if (g_back.blindFrames > 0) --g_back.blindFrames;
    else if (compare && 8 * changed >= 7 * sh) g_back.blindFrames = BLIND_FRAMES;
    g_back.shown = true;
    updateWatch();
    return true;
}

const ShownCanvas* backShown() { return g_back.shown ? &g_back.canvas : nullptr; }

void backSetUploadOrder(bool swapRB) { g_back.swapRB = swapRB; }

}  // namespace rlx
