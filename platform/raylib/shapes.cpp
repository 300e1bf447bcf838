// Shape drawing in software: the drawing state (target, scissor, transform
// stack) and every Draw* shape function.
//
// Coverage follows a GPU's rule: a pixel is drawn when its centre
// (x + 0.5, y + 0.5) lies inside the shape after the transform, so
// DrawRectangle(x, y, w, h) covers exactly columns x..x+w-1 and rows
// y..y+h-1, and shapes drawn at fractional scales land where a GPU puts them.
// One-pixel lines and outlines stay one device pixel wide at any scale.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/raylib/internal.h"

namespace rlx {

DrawState g_draw;

void drawSetTarget(Color* pixels, int width, int height, bool bottomUp) {
    drawSettleTints();
    g_draw.pixels = pixels;
    g_draw.width = width;
    g_draw.height = height;
    g_draw.bottomUp = bottomUp;
    g_draw.overBlend = false;
    drawClearScissor();
    g_draw.sx = g_draw.sy = 1;
    g_draw.tx = g_draw.ty = 0;
    g_draw.whole = -1;
    g_draw.depth = 0;
    g_draw.watched = false;
}

void drawSettleTints() {
    const int n = g_draw.tintsPending;
    if (n == 0) return;
    g_draw.tintsPending = 0;
    g_draw.watched = false;
    const DefaultBlend blends[4] = {DefaultBlend(g_draw.tints[0]), DefaultBlend(g_draw.tints[1]),
                                    DefaultBlend(g_draw.tints[2]), DefaultBlend(g_draw.tints[3])};
    const bool wide = n > 1 && wideBlendAvailable();
    for (int y = 0; y < g_draw.height; ++y) {
        Color* row = g_draw.pixels + (size_t)y * g_draw.width;
        if (wide) blendSpansWide(blends, n, row, g_draw.width);
        else
            for (int k = 0; k < n; ++k) blendSpanDefault(blends[k], row, g_draw.width);
    }
}

void drawTouched() {
    if (g_draw.tintsPending > 0) drawSettleTints();
    else backTouched();
}

void drawClearScissor() {
    g_draw.clipX0 = 0;
    g_draw.clipY0 = 0;
    g_draw.clipX1 = g_draw.width;
    g_draw.clipY1 = g_draw.height;
}

void drawSetScissor(int x, int y, int width, int height) {
    g_draw.clipX0 = std::clamp(x, 0, g_draw.width);
    g_draw.clipY0 = std::clamp(y, 0, g_draw.height);
    long long x1 = (long long)x + std::max(width, 0);
    long long y1 = (long long)y + std::max(height, 0);
    g_draw.clipX1 = (int)std::clamp<long long>(x1, g_draw.clipX0, g_draw.width);
    g_draw.clipY1 = (int)std::clamp<long long>(y1, g_draw.clipY0, g_draw.height);
}

SpanPainter::SpanPainter(Color c) : over(g_draw.overBlend), blend(c) { std::memcpy(&word, &c, 4); }

void SpanPainter::paint(Color* p, int n) const {
    uint32_t alpha = word >> 24;
    if (alpha == 0) return;
    int i = 0;
    if (alpha == 255) {
        const PixelWords4 four = {word, word, word, word};
        for (; i + 4 <= n; i += 4) std::memcpy(p + i, &four, 16);
        for (; i < n; ++i) std::memcpy(p + i, &word, 4);
        return;
    }
    if (over) {
        Color c;
        std::memcpy(&c, &word, 4);
        for (; i < n; ++i) blendOver(p[i], c);
        return;
    }
    if (n < 8) {  // a sprite's pixel or two: blended here
        for (; i < n; ++i) {
            uint32_t v;
            std::memcpy(&v, p + i, 4);
            v = blend.apply(v);
            std::memcpy(p + i, &v, 4);
        }
        return;
    }
    blendSpanDefault(blend, p, n);
}

RLX_WIDE_SIMD void blendSpanDefault(const DefaultBlend& b, Color* p, int n) {
    if (n >= 16 && wideBlendAvailable()) {
        blendSpanWide(b, p, n);
        return;
    }
    // The terms of the source, in registers for the whole span.
    const uint16_t ia = (uint16_t)b.ia;
    const uint32_t srb = b.srb, sga = b.sga;
    const PixelWords8 mask = {0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu,
                              0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu, 0x00FF00FFu};
    const ChannelLanes16 ia16 = {ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia, ia};
    const PixelWords8 srb8 = {srb, srb, srb, srb, srb, srb, srb, srb};
    const PixelWords8 sga8 = {sga, sga, sga, sga, sga, sga, sga, sga};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        PixelWords8 d;
        std::memcpy(&d, p + i, 32);
        ChannelLanes16 rb = (ChannelLanes16)(d & mask) * ia16 + (ChannelLanes16)srb8;
        ChannelLanes16 ga = (ChannelLanes16)((d >> 8) & mask) * ia16 + (ChannelLanes16)sga8;
        rb = (rb + (rb >> 8)) >> 8;
        ga = (ga + (ga >> 8)) >> 8;
        d = (PixelWords8)rb | ((PixelWords8)ga << 8);
        std::memcpy(p + i, &d, 32);
    }
    for (; i < n; ++i) {
        uint32_t v;
        std::memcpy(&v, p + i, 4);
        v = b.apply(v);
        std::memcpy(p + i, &v, 4);
    }
}

// Each pixel's own colour over it by DefaultBlend, eight at a time: the same
// as blendDefault pixel by pixel (alpha 0 leaves a pixel, 255 replaces it).
RLX_WIDE_SIMD void blendPixelsDefault(const Color* src, Color* p, int n) {
    const uint32_t m = 0x00FF00FFu, h = 0x00800080u;
    const PixelWords8 mask = {m, m, m, m, m, m, m, m};
    const PixelWords8 half = {h, h, h, h, h, h, h, h};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        PixelWords8 s, d;
        std::memcpy(&s, src + i, 32);
        std::memcpy(&d, p + i, 32);
        const PixelWords8 a = s >> 24;
        const ChannelLanes16 a16 = (ChannelLanes16)(a | (a << 16));
        const ChannelLanes16 ia16 = (ChannelLanes16)mask - a16;
        ChannelLanes16 rb = (ChannelLanes16)(s & mask) * a16 + (ChannelLanes16)(d & mask) * ia16 + (ChannelLanes16)half;
        ChannelLanes16 ga =
            (ChannelLanes16)((s >> 8) & mask) * a16 + (ChannelLanes16)((d >> 8) & mask) * ia16 + (ChannelLanes16)half;
        rb = (rb + (rb >> 8)) >> 8;
        ga = (ga + (ga >> 8)) >> 8;
        d = (PixelWords8)rb | ((PixelWords8)ga << 8);
        std::memcpy(p + i, &d, 32);
    }
    for (; i < n; ++i) blendDefault(p[i], src[i]);
}

void drawSpan(int y, int x0, int x1, Color c) {
    if (y < g_draw.clipY0 || y >= g_draw.clipY1 || c.a == 0) return;
    x0 = std::max(x0, g_draw.clipX0);
    x1 = std::min(x1, g_draw.clipX1);
    if (x0 >= x1) return;
    SpanPainter(c).paint(drawRow(y) + x0, x1 - x0);
}

} // namespace rlx

using namespace rlx;

namespace {

// First pixel whose centre is at or after a; pixels [first(a), first(b)) have
// their centres in [a, b).
inline int first(float a) {
    float v = std::ceil(a - 0.5f);
    if (!(v > -1e9f)) return -1000000000;  // also NaN: an empty range
    if (!(v < 1e9f)) return 1000000000;
    return (int)v;
}

// floor as an int, held to +-1e9 (NaN gives -1e9).
inline int floorInt(float a) {
    float v = std::floor(a);
    if (!(v > -1e9f)) return -1000000000;
    if (!(v < 1e9f)) return 1000000000;
    return (int)v;
}

inline Vector2 xf(float x, float y) { return {g_draw.sx * x + g_draw.tx, g_draw.sy * y + g_draw.ty}; }

// Rows [y0, y1) clipped to the scissor.
inline void clipRows(int& y0, int& y1) {
    y0 = std::max(y0, g_draw.clipY0);
    y1 = std::min(y1, g_draw.clipY1);
}

// Device pixels [px0, px1) x [py0, py1), the columns clipped already.
void fillRectPixels(int px0, int px1, int py0, int py1, Color c) {
    clipRows(py0, py1);
    if (px0 >= px1 || c.a == 0) return;
    // A translucent colour over the whole target waits for the pixels' next use.
    if (c.a != 255 && !g_draw.overBlend && px0 == 0 && py0 == 0 && px1 == g_draw.width && py1 == g_draw.height &&
        (g_draw.tintsPending > 0 || (!g_draw.watched && !backIsTarget()))) {
        if (g_draw.tintsPending == 4) drawSettleTints();
        g_draw.tints[g_draw.tintsPending++] = c;
        g_draw.watched = true;
        return;
    }
    // A sprite's or a crowd's cell, a few pixels wide, on a target with
    // nothing to do before its pixels are drawn: painted here, its rows
    // found from the first.
    const int n = px1 - px0;
    if (n <= 4 && !g_draw.watched && !g_draw.overBlend) {
        uint32_t word;
        std::memcpy(&word, &c, 4);
        const DefaultBlend blend(c);
        const bool opaque = c.a == 255;
        const std::ptrdiff_t step = g_draw.bottomUp ? -(std::ptrdiff_t)g_draw.width : (std::ptrdiff_t)g_draw.width;
        Color* row = drawRow(py0) + px0;
        for (int y = py0; y < py1; ++y, row += step)
            for (int i = 0; i < n; ++i) {
                uint32_t v = word;
                if (!opaque) {
                    std::memcpy(&v, row + i, 4);
                    v = blend.apply(v);
                }
                std::memcpy(row + i, &v, 4);
            }
        return;
    }
    SpanPainter painter(c);
    for (int y = py0; y < py1; ++y) painter.paint(drawRow(y) + px0, px1 - px0);
}

// Axis-aligned rectangle in device coordinates.
void fillRectDevice(float x0, float y0, float x1, float y1, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    fillRectPixels(std::max(first(x0), g_draw.clipX0), std::min(first(x1), g_draw.clipX1), first(y0), first(y1), c);
}

// The transform's scales and offsets as whole numbers, when they are whole,
// the scales positive and every number small: a rectangle of whole pixels
// then lands on whole device pixels, which the float path finds exactly.
// Worked out once after each change of the transform.
bool wholeTransform(int& sx, int& sy, int& tx, int& ty) {
    if (g_draw.whole < 0) {
        constexpr float MOST = 1 << 20;
        const float fsx = g_draw.sx, fsy = g_draw.sy, ftx = g_draw.tx, fty = g_draw.ty;
        g_draw.whole = 0;
        if (fsx > 0 && fsx <= 64 && fsy > 0 && fsy <= 64 && ftx > -MOST && ftx < MOST && fty > -MOST && fty < MOST) {
            g_draw.wholeSx = (int)fsx;
            g_draw.wholeSy = (int)fsy;
            g_draw.wholeTx = (int)ftx;
            g_draw.wholeTy = (int)fty;
            g_draw.whole = (float)g_draw.wholeSx == fsx && (float)g_draw.wholeSy == fsy && (float)g_draw.wholeTx == ftx &&
                           (float)g_draw.wholeTy == fty;
        }
    }
    sx = g_draw.wholeSx;
    sy = g_draw.wholeSy;
    tx = g_draw.wholeTx;
    ty = g_draw.wholeTy;
    return g_draw.whole == 1;
}

// Rectangle in local coordinates (the transform has no rotation, so it stays
// axis-aligned).
void fillRectLocal(float x, float y, float w, float h, Color c) {
    if (w <= 0 || h <= 0) return;
    Vector2 a = xf(x, y), b = xf(x + w, y + h);
    fillRectDevice(a.x, a.y, b.x, b.y, c);
}

// Convex polygon in device coordinates, any winding.
void fillConvexDevice(const Vector2* p, int n, Color c) {
    if (n < 3) return;
    float ymin = p[0].y, ymax = p[0].y;
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, p[i].y);
        ymax = std::max(ymax, p[i].y);
    }
    int py0 = first(ymin), py1 = first(ymax);
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float yc = y + 0.5f;
        float xl = 1e30f, xr = -1e30f;
        for (int i = 0; i < n; ++i) {
            Vector2 a = p[i], b = p[(i + 1) % n];
            if (a.y == b.y) continue;
            if ((yc < a.y && yc < b.y) || (yc > a.y && yc > b.y)) continue;
            float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xl <= xr) drawSpan(y, first(xl), first(xr), c);
    }
}

void fillConvexLocal(const Vector2* p, int n, Color c) {
    Vector2 d[64];
    n = std::min(n, 64);
    for (int i = 0; i < n; ++i) d[i] = xf(p[i].x, p[i].y);
    fillConvexDevice(d, n, c);
}

// Span of an ellipse (device centre and radii) on the row whose centre is yc;
// false when the row misses it.
bool ellipseSpan(float cx, float cy, float rx, float ry, float yc, float& xl, float& xr) {
    if (rx <= 0 || ry <= 0) return false;
    float t = (yc - cy) / ry;
    if (t * t > 1.0f) return false;
    float half = rx * std::sqrt(1.0f - t * t);
    xl = cx - half;
    xr = cx + half;
    return true;
}

void fillEllipseLocal(float cx, float cy, float rx, float ry, Color c) {
    Vector2 dc = xf(cx, cy);
    float drx = std::fabs(rx * g_draw.sx), dry = std::fabs(ry * g_draw.sy);
    int py0 = first(dc.y - dry), py1 = first(dc.y + dry) + 1;
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float xl, xr;
        if (ellipseSpan(dc.x, dc.y, drx, dry, y + 0.5f, xl, xr)) drawSpan(y, first(xl), first(xr), c);
    }
}

// Ring one device pixel wide centred on the ellipse's outline.
void ringEllipseLocal(float cx, float cy, float rx, float ry, Color c) {
    Vector2 dc = xf(cx, cy);
    float drx = std::fabs(rx * g_draw.sx), dry = std::fabs(ry * g_draw.sy);
    float orx = drx + 0.5f, ory = dry + 0.5f, irx = drx - 0.5f, iry = dry - 0.5f;
    int py0 = first(dc.y - ory), py1 = first(dc.y + ory) + 1;
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float yc = y + 0.5f, ol, orr, il, ir;
        if (!ellipseSpan(dc.x, dc.y, orx, ory, yc, ol, orr)) continue;
        if (!ellipseSpan(dc.x, dc.y, irx, iry, yc, il, ir)) {
            drawSpan(y, first(ol), first(orr), c);
            continue;
        }
        drawSpan(y, first(ol), first(il), c);
        drawSpan(y, first(ir), first(orr), c);
    }
}

// Rounded rectangle in device coordinates: corner radii rx, ry.
bool roundedSpan(float x0, float y0, float x1, float y1, float rx, float ry, float yc, float& xl,
                 float& xr) {
    if (yc < y0 || yc >= y1 || x1 <= x0) return false;
    xl = x0;
    xr = x1;
    float dy = 0;
    if (yc < y0 + ry) dy = y0 + ry - yc;
    else if (yc > y1 - ry) dy = yc - (y1 - ry);
    if (dy > 0 && rx > 0 && ry > 0) {
        float t = dy / ry;
        float inset = rx - rx * std::sqrt(std::max(0.0f, 1.0f - t * t));
        xl += inset;
        xr -= inset;
    }
    return xl < xr;
}

struct DeviceRounded {
    float x0, y0, x1, y1, rx, ry;
};

DeviceRounded roundedDevice(Rectangle rec, float radius) {
    Vector2 a = xf(rec.x, rec.y), b = xf(rec.x + rec.width, rec.y + rec.height);
    DeviceRounded d{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                    std::fabs(radius * g_draw.sx), std::fabs(radius * g_draw.sy)};
    return d;
}

float roundedRadius(Rectangle rec, float roundness) {
    roundness = std::clamp(roundness, 0.0f, 1.0f);
    return std::min(rec.width, rec.height) * roundness / 2.0f;
}

// std::lround of a value in [0, 255], without the library call: the
// difference of the value and its whole part is exact there.
inline unsigned char roundChannel(float v) {
    int i = (int)v;
    return (unsigned char)(v - (float)i >= 0.5f ? i + 1 : i);
}

Color lerpColor(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto ch = [t](unsigned char x, unsigned char y) { return roundChannel(x + (y - x) * t); };
    return Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Gradient discs as pictures of their colours. A pixel's colour depends on
// its offset from the pixel holding the disc's centre, the centre's fraction
// of a pixel, the radii and the two colours only (the differences below are
// the same numbers, rounded once, as those of working the pixel out where it
// lies), so a disc drawn again at a whole-pixel shift, as floodlight glows are
// while the camera moves, blends the colours worked out the first time. A
// few discs are kept; the least recently used one makes way. A disc whose
// two colours differ only in alpha (every glow the game draws) has one hue
// throughout: only its alphas are kept, a quarter of the room.
struct GradientDisc {
    float fx = 0, fy = 0, rx = 0, ry = 0;  // the centre's fraction of a pixel; the radii in pixels
    Color inner{}, outer{};
    int half = 0;                          // the picture spans [-half, half] pixels around the centre's pixel
    int side = 0;
    std::vector<Color> colours;            // side x side, rows from the top; empty for a disc of one hue
    std::vector<unsigned char> alphas;     // side x side for a disc of one hue (that of `inner`), else empty
    std::vector<Color> row;                // a row of a disc of one hue, made whole to be blended
    std::vector<int> inkFrom, inkTo;       // per row: the columns whose colour is not fully transparent
    uint64_t lastUse = 0;                  // 0: an empty slot

    // The colours of row j from column i0 to i1.
    const Color* colourRow(int j, int i0, int i1) {
        if (alphas.empty()) return colours.data() + (size_t)j * side + i0;
        const unsigned char* a = alphas.data() + (size_t)j * side;
        for (int i = i0; i < i1; ++i) row[i] = Color{inner.r, inner.g, inner.b, a[i]};
        return row.data() + i0;
    }
};

constexpr int DISC_SLOTS = 6;
constexpr int DISC_MAX_HALF = 400;          // larger discs of one hue are worked out pixel by pixel
constexpr int DISC_MAX_HALF_COLOURS = 128;  // the same for discs whose hue changes: at most 264 KB each

std::vector<GradientDisc> g_discs;
uint64_t g_discClock = 0;

bool sameColour(Color a, Color b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

// The picture of a disc, made when missing; null when the disc is drawn pixel
// by pixel (too large, or a centre whose fraction is not exact).
GradientDisc* gradientDisc(Vector2 dc, float rx, float ry, Color inner, Color outer) {
    if (!(std::fabs(dc.x) < 1e6f && std::fabs(dc.y) < 1e6f) || !(rx > 0 && ry > 0)) return nullptr;
    const float fx = dc.x - std::floor(dc.x), fy = dc.y - std::floor(dc.y);
    if ((double)dc.x - std::floor((double)dc.x) != (double)fx || (double)dc.y - std::floor((double)dc.y) != (double)fy)
        return nullptr;
    const float biggest = std::max(rx, ry);
    // The two colours' channels are equal, so every pixel's are: lerpColor moves none of them.
    const bool oneHue = inner.r == outer.r && inner.g == outer.g && inner.b == outer.b;
    if (!(biggest < (float)(oneHue ? DISC_MAX_HALF : DISC_MAX_HALF_COLOURS))) return nullptr;
    if (g_discs.empty()) g_discs.resize(DISC_SLOTS);
    GradientDisc* oldest = &g_discs[0];
    for (GradientDisc& d : g_discs) {
        if (d.lastUse && d.fx == fx && d.fy == fy && d.rx == rx && d.ry == ry && sameColour(d.inner, inner) &&
            sameColour(d.outer, outer)) {
            d.lastUse = ++g_discClock;
            return &d;
        }
        if (d.lastUse < oldest->lastUse) oldest = &d;
    }
    GradientDisc& d = *oldest;
    d.fx = fx;
    d.fy = fy;
    d.rx = rx;
    d.ry = ry;
    d.inner = inner;
    d.outer = outer;
    d.half = (int)std::ceil(biggest) + 2;
    d.side = 2 * d.half + 1;
    const size_t pixels = (size_t)d.side * d.side;
    if (oneHue) {
        std::vector<Color>().swap(d.colours);
        d.alphas.resize(pixels);
        d.row.resize(d.side);
    } else {
        std::vector<unsigned char>().swap(d.alphas);
        std::vector<Color>().swap(d.row);
        d.colours.resize(pixels);
    }
    d.inkFrom.assign(d.side, d.side);
    d.inkTo.assign(d.side, 0);
    for (int j = 0; j < d.side; ++j) {
        const float ny = ((float)(j - d.half) + 0.5f - fy) / ry;
        for (int i = 0; i < d.side; ++i) {
            const float nx = ((float)(i - d.half) + 0.5f - fx) / rx;
            const Color c = lerpColor(inner, outer, std::sqrt(nx * nx + ny * ny));
            if (oneHue) d.alphas[(size_t)j * d.side + i] = c.a;
            else d.colours[(size_t)j * d.side + i] = c;
            if (c.a == 0) continue;
            d.inkFrom[j] = std::min(d.inkFrom[j], i);
            d.inkTo[j] = i + 1;
        }
    }
    d.lastUse = ++g_discClock;
    return &d;
}

// The pixels of a line, one at a time, clipped to the scissor and painted by
// the target's rule, with what depends on the colour worked out once.
struct LinePixels {
    SpanPainter painter;
    explicit LinePixels(Color c) : painter(c) {}
    void put(int x, int y) const {
        if (y < g_draw.clipY0 || y >= g_draw.clipY1 || x < g_draw.clipX0 || x >= g_draw.clipX1) return;
        const uint32_t alpha = painter.word >> 24;
        if (alpha == 0) return;
        Color* p = drawRow(y) + x;
        if (alpha == 255) {
            std::memcpy(p, &painter.word, 4);
        } else if (painter.over) {
            Color s;
            std::memcpy(&s, &painter.word, 4);
            blendOver(*p, s);
        } else {
            uint32_t v;
            std::memcpy(&v, p, 4);
            v = painter.blend.apply(v);
            std::memcpy(p, &v, 4);
        }
    }
};

// True when every value between lo and hi, give or take a rounding, floors
// to a whole number in [from + 1, to - 1): the pixels a line crosses on its
// minor axis then lie inside [from, to) with no check, and as they are
// positive, truncating finds their floor.
inline bool wellInside(float lo, float hi, int from, int to) {
    return lo >= (float)from + 1.0f && hi < (float)to - 1.0f && from >= 0;
}

// The pixels of a line that lies inside the scissor across its minor axis:
// for k in [p0, p1), the major coordinate k and the minor one
// floor(at + (k + 0.5 - start) * slope), the same numbers as
// LinePixels takes; painted by the target's default rule.
template <bool ALONG_ROWS> void linePixelsInside(int p0, int p1, float at, float start, float slope, Color c) {
    uint32_t word;
    std::memcpy(&word, &c, 4);
    const bool opaque = c.a == 255;
    const DefaultBlend blend(c);
    // The target's rows worked out here, once the target has nothing to do
    // before its pixels are drawn (nothing is watched); else row by row.
    const bool direct = !g_draw.watched;
    Color* const pixels = g_draw.pixels;
    const size_t width = (size_t)g_draw.width;
    const int lastRow = g_draw.bottomUp ? g_draw.height - 1 : -1;  // a stored row is lastRow - y when bottom-up
    auto row = [&](int y) { return direct ? pixels + (size_t)(lastRow >= 0 ? lastRow - y : y) * width : drawRow(y); };
    // A short stretch of pixels found first and asked of memory at once (a
    // streak crosses as many rows as it has pixels, each far from the last),
    // then painted.
    constexpr int STRETCH = 16;
    Color* at16[STRETCH];
    for (int from = p0; from < p1; from += STRETCH) {
        const int count = std::min(STRETCH, p1 - from);
        for (int i = 0; i < count; ++i) {
            const int k = from + i, m = (int)(at + (k + 0.5f - start) * slope);
            at16[i] = ALONG_ROWS ? row(m) + k : row(k) + m;
            __builtin_prefetch(at16[i], 1);
        }
        for (int i = 0; i < count; ++i) {
            Color* p = at16[i];
            uint32_t v = word;
            if (!opaque) {
                std::memcpy(&v, p, 4);
                v = blend.apply(v);
            }
            std::memcpy(p, &v, 4);
        }
    }
}

// One device pixel wide line from a to b (device coordinates); the end pixel
// is left out, as a GPU leaves out the last pixel of a line.
void lineDevice(Vector2 a, Vector2 b, Color c) {
    const LinePixels pixels(c);
    float dx = b.x - a.x, dy = b.y - a.y;
    // Rain, sparks and outlines: most lines lie well inside the picture, and
    // are drawn without a check per pixel.
    const bool plain = c.a != 0 && !g_draw.overBlend;
    if (std::fabs(dx) >= std::fabs(dy)) {
        if (dx == 0) return;
        // Centres in [a.x, b.x) going right, in (b.x, a.x] going left.
        int p0, p1;
        if (dx > 0) { p0 = first(a.x); p1 = first(b.x); }
        else {
            p0 = floorInt(b.x - 0.5f) + 1;
            p1 = floorInt(a.x - 0.5f) + 1;
        }
        p0 = std::max(p0, g_draw.clipX0);
        p1 = std::min(p1, g_draw.clipX1);
        float slope = dy / dx;
        if (plain && wellInside(std::min(a.y, b.y), std::max(a.y, b.y), g_draw.clipY0, g_draw.clipY1)) {
            linePixelsInside<true>(p0, p1, a.y, a.x, slope, c);
            return;
        }
        for (int x = p0; x < p1; ++x) {
            float y = a.y + (x + 0.5f - a.x) * slope;
            pixels.put(x, floorInt(y));
        }
    } else {
        int p0, p1;
        if (dy > 0) { p0 = first(a.y); p1 = first(b.y); }
        else {
            p0 = floorInt(b.y - 0.5f) + 1;
            p1 = floorInt(a.y - 0.5f) + 1;
        }
        clipRows(p0, p1);
        float slope = dx / dy;
        if (plain && wellInside(std::min(a.x, b.x), std::max(a.x, b.x), g_draw.clipX0, g_draw.clipX1)) {
            linePixelsInside<false>(p0, p1, a.x, a.y, slope, c);
            return;
        }
        for (int y = p0; y < p1; ++y) {
            float x = a.x + (y + 0.5f - a.y) * slope;
            pixels.put(floorInt(x), y);
        }
    }
}

void thickLineLocal(Vector2 a, Vector2 b, float thick, Color c) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0 || thick <= 0) return;
    float nx = -dy / len * thick / 2, ny = dx / len * thick / 2;
    Vector2 q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    fillConvexLocal(q, 4, c);
}

} // namespace

// ---------------------------------------------------------------------------
// Transform stack
// ---------------------------------------------------------------------------

void rlPushMatrix(void) {
    if (g_draw.depth >= 32) {
        TraceLog(LOG_ERROR, "RLGL: Matrix stack overflow (32 levels)");
        return;
    }
    float* s = g_draw.stack[g_draw.depth++];
    s[0] = g_draw.sx; s[1] = g_draw.sy; s[2] = g_draw.tx; s[3] = g_draw.ty;
}

void rlPopMatrix(void) {
    if (g_draw.depth <= 0) {
        rlLoadIdentity();
        return;
    }
    float* s = g_draw.stack[--g_draw.depth];
    g_draw.sx = s[0]; g_draw.sy = s[1]; g_draw.tx = s[2]; g_draw.ty = s[3];
    g_draw.whole = -1;
}

void rlLoadIdentity(void) {
    g_draw.sx = g_draw.sy = 1;
    g_draw.tx = g_draw.ty = 0;
    g_draw.whole = -1;
}

void rlTranslatef(float x, float y, float) {
    g_draw.tx += g_draw.sx * x;
    g_draw.ty += g_draw.sy * y;
    g_draw.whole = -1;
}

void rlScalef(float x, float y, float) {
    g_draw.sx *= x;
    g_draw.sy *= y;
    g_draw.whole = -1;
}

void rlDrawRenderBatchActive(void) {}

// ---------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------

void DrawPixel(int posX, int posY, Color color) { fillRectLocal((float)posX, (float)posY, 1, 1, color); }

void DrawPixelV(Vector2 position, Color color) { fillRectLocal(position.x, position.y, 1, 1, color); }

void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color) {
    lineDevice(xf(startPosX + 0.5f, startPosY + 0.5f), xf(endPosX + 0.5f, endPosY + 0.5f), color);
}

void DrawLineV(Vector2 startPos, Vector2 endPos, Color color) {
    lineDevice(xf(startPos.x, startPos.y), xf(endPos.x, endPos.y), color);
}

void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color) {
    thickLineLocal(startPos, endPos, thick, color);
}

void DrawRectangle(int posX, int posY, int width, int height, Color color) {
    // Sprites and crowds are drawn as many small rectangles of whole pixels:
    // under a whole transform their device pixels are found in integers, the
    // same as through the float path (every number below stays under 2^24).
    constexpr int MOST = 1 << 16;
    int sx, sy, tx, ty;
    if (width > 0 && height > 0 && width < MOST && height < MOST && posX > -MOST && posX < MOST && posY > -MOST &&
        posY < MOST && wholeTransform(sx, sy, tx, ty)) {
        const int x0 = sx * posX + tx, x1 = sx * (posX + width) + tx, y0 = sy * posY + ty, y1 = sy * (posY + height) + ty;
        fillRectPixels(std::max(x0, g_draw.clipX0), std::min(x1, g_draw.clipX1), y0, y1, color);
        return;
    }
    DrawRectanglePro(Rectangle{(float)posX, (float)posY, (float)width, (float)height}, Vector2{0, 0}, 0, color);
}

void DrawRectangleV(Vector2 position, Vector2 size, Color color) {
    DrawRectanglePro(Rectangle{position.x, position.y, size.x, size.y}, Vector2{0, 0}, 0, color);
}

void DrawRectangleRec(Rectangle rec, Color color) { DrawRectanglePro(rec, Vector2{0, 0}, 0, color); }

// A rectangle is a quad from (x, y) over (x + width, y + height) filled in
// counter-clockwise order only, like a triangle: with one size negative its
// order turns and nothing is drawn; with both negative it keeps its order and
// covers [x + width, x) x [y + height, y).
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color) {
    if ((rec.width < 0) != (rec.height < 0)) return;
    if (rotation == 0) {
        float x = rec.x - origin.x, y = rec.y - origin.y;
        if (rec.width < 0) fillRectLocal(x + rec.width, y + rec.height, -rec.width, -rec.height, color);
        else fillRectLocal(x, y, rec.width, rec.height, color);
        return;
    }
    float s = std::sin(rotation * DEG2RAD), c = std::cos(rotation * DEG2RAD);
    float xs[4] = {-origin.x, rec.width - origin.x, rec.width - origin.x, -origin.x};
    float ys[4] = {-origin.y, -origin.y, rec.height - origin.y, rec.height - origin.y};
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = {rec.x + xs[i] * c - ys[i] * s, rec.y + xs[i] * s + ys[i] * c};
    fillConvexLocal(p, 4, color);
}

void DrawRectangleLines(int posX, int posY, int width, int height, Color color) {
    DrawRectangleLinesEx(Rectangle{(float)posX, (float)posY, (float)width, (float)height}, 1.0f, color);
}

void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color) {
    if (rec.width <= 0 || rec.height <= 0 || lineThick <= 0) return;
    lineThick = std::min({lineThick, rec.width / 2, rec.height / 2});
    float t = lineThick;
    fillRectLocal(rec.x, rec.y, rec.width, t, color);
    fillRectLocal(rec.x, rec.y + rec.height - t, rec.width, t, color);
    fillRectLocal(rec.x, rec.y + t, t, rec.height - 2 * t, color);
    fillRectLocal(rec.x + rec.width - t, rec.y + t, t, rec.height - 2 * t, color);
}

void DrawRectangleGradientV(int posX, int posY, int width, int height, Color top, Color bottom) {
    if (width <= 0 || height <= 0) return;
    Vector2 a = xf((float)posX, (float)posY), b = xf((float)(posX + width), (float)(posY + height));
    bool flip = a.y > b.y;
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    int px0 = first(std::min(a.x, b.x)), px1 = first(std::max(a.x, b.x));
    int py0 = first(y0), py1 = first(y1);
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float t = (y + 0.5f - y0) / (y1 - y0);
        drawSpan(y, px0, px1, lerpColor(top, bottom, flip ? 1 - t : t));
    }
}

void DrawRectangleGradientH(int posX, int posY, int width, int height, Color left, Color right) {
    if (width <= 0 || height <= 0) return;
    Vector2 a = xf((float)posX, (float)posY), b = xf((float)(posX + width), (float)(posY + height));
    bool flip = a.x > b.x;
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    int px0 = std::max(first(x0), g_draw.clipX0), px1 = std::min(first(x1), g_draw.clipX1);
    int py0 = first(std::min(a.y, b.y)), py1 = first(std::max(a.y, b.y));
    clipRows(py0, py1);
    if (px0 >= px1 || py0 >= py1) return;
    // The colour depends on the column only: one row of colours serves every row.
    static std::vector<Color> colours;  // drawing is main-thread only
    colours.resize(px1 - px0);
    for (int x = px0; x < px1; ++x) {
        float t = (x + 0.5f - x0) / (x1 - x0);
        colours[x - px0] = lerpColor(left, right, flip ? 1 - t : t);
    }
    for (int y = py0; y < py1; ++y) {
        Color* row = drawRow(y) + px0;
        for (int i = 0; i < px1 - px0; ++i) drawPut(row + i, colours[i]);
    }
}

void DrawRectangleRounded(Rectangle rec, float roundness, int, Color color) {
    if (rec.width <= 0 || rec.height <= 0) return;
    float radius = roundedRadius(rec, roundness);
    if (radius <= 0) {
        DrawRectangleRec(rec, color);
        return;
    }
    DeviceRounded d = roundedDevice(rec, radius);
    int py0 = first(d.y0), py1 = first(d.y1);
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float xl, xr;
        if (roundedSpan(d.x0, d.y0, d.x1, d.y1, d.rx, d.ry, y + 0.5f, xl, xr)) drawSpan(y, first(xl), first(xr), color);
    }
}

void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color) {
    DrawRectangleRoundedLinesEx(rec, roundness, segments, 1.0f, color);
}

// The outline lies outside the rectangle: between the rounded rectangle and
// the same grown by lineThick on every side (its corner radius grown too).
void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int, float lineThick, Color color) {
    if (rec.width <= 0 || rec.height <= 0) return;
    if (lineThick < 1) lineThick = 1;
    float radius = roundedRadius(rec, roundness);
    DeviceRounded in = roundedDevice(rec, radius);
    Rectangle outer{rec.x - lineThick, rec.y - lineThick, rec.width + 2 * lineThick, rec.height + 2 * lineThick};
    DeviceRounded out = roundedDevice(outer, radius > 0 ? radius + lineThick : 0);
    int py0 = first(out.y0), py1 = first(out.y1);
    clipRows(py0, py1);
    for (int y = py0; y < py1; ++y) {
        float yc = y + 0.5f, ol, orr, il, ir;
        if (!roundedSpan(out.x0, out.y0, out.x1, out.y1, out.rx, out.ry, yc, ol, orr)) continue;
        if (!roundedSpan(in.x0, in.y0, in.x1, in.y1, in.rx, in.ry, yc, il, ir)) {
            drawSpan(y, first(ol), first(orr), color);
            continue;
        }
        drawSpan(y, first(ol), first(il), color);
        drawSpan(y, first(ir), first(orr), color);
    }
}

void DrawCircle(int centerX, int centerY, float radius, Color color) {
    fillEllipseLocal((float)centerX, (float)centerY, radius, radius, color);
}

void DrawCircleV(Vector2 center, float radius, Color color) {
    fillEllipseLocal(center.x, center.y, radius, radius, color);
}

void DrawCircleLines(int centerX, int centerY, float radius, Color color) {
    ringEllipseLocal((float)centerX, (float)centerY, radius, radius, color);
}

void DrawCircleGradient(int centerX, int centerY, float radius, Color inner, Color outer) {
    if (radius <= 0) return;
    Vector2 dc = xf((float)centerX, (float)centerY);
    float rx = std::fabs(radius * g_draw.sx), ry = std::fabs(radius * g_draw.sy);
    int py0 = first(dc.y - ry), py1 = first(dc.y + ry) + 1;
    clipRows(py0, py1);
    if (py0 >= py1) return;
    GradientDisc* disc = g_draw.overBlend ? nullptr : gradientDisc(dc, rx, ry, inner, outer);
    const int cx = disc ? (int)std::floor(dc.x) - disc->half : 0, cy = disc ? (int)std::floor(dc.y) - disc->half : 0;
    for (int y = py0; y < py1; ++y) {
        float xl, xr, yc = y + 0.5f;
        if (!ellipseSpan(dc.x, dc.y, rx, ry, yc, xl, xr)) continue;
        int x0 = std::max(first(xl), g_draw.clipX0), x1 = std::min(first(xr), g_draw.clipX1);
        Color* row = drawRow(y);
        if (disc && y - cy >= 0 && y - cy < disc->side && x0 - cx >= 0 && x1 - cx <= disc->side) {
            const int j = y - cy, i0 = std::max(x0 - cx, disc->inkFrom[j]), i1 = std::min(x1 - cx, disc->inkTo[j]);
            if (i0 < i1) blendPixelsDefault(disc->colourRow(j, i0, i1), row + cx + i0, i1 - i0);
            continue;
        }
        float ny = (yc - dc.y) / ry;
        for (int x = x0; x < x1; ++x) {
            float nx = (x + 0.5f - dc.x) / rx;
            drawPut(row + x, lerpColor(inner, outer, std::sqrt(nx * nx + ny * ny)));
        }
    }
}

void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color) {
    fillEllipseLocal((float)centerX, (float)centerY, radiusH, radiusV, color);
}

void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color) {
    ringEllipseLocal((float)centerX, (float)centerY, radiusH, radiusV, color);
}

// Counter-clockwise on screen (y down) is a negative cross product; the other
// order is culled, as a GPU with back-face culling does.
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color) {
    Vector2 p[3] = {xf(v1.x, v1.y), xf(v2.x, v2.y), xf(v3.x, v3.y)};
    float cross = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (!(cross < 0)) return;
    fillConvexDevice(p, 3, color);
}

void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color) {
    if (sides < 3) sides = 3;
    if (sides > 64) sides = 64;
    Vector2 p[64];
    for (int i = 0; i < sides; ++i) {
        float a = (rotation + 360.0f * i / sides) * DEG2RAD;
        p[i] = {center.x + std::cos(a) * radius, center.y + std::sin(a) * radius};
    }
    fillConvexLocal(p, sides, color);
}

// ---------------------------------------------------------------------------
// Colours and maths
// ---------------------------------------------------------------------------

Color Fade(Color color, float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    color.a = (unsigned char)(255.0f * alpha);
    return color;
}

Color ColorAlpha(Color color, float alpha) { return Fade(color, alpha); }

float Clamp(float value, float min, float max) {
    float r = value < min ? min : value;
    return r > max ? max : r;
}
