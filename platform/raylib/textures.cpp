// Textures and render textures: the registry of pixel buffers behind texture
// ids, and drawing textures onto the current target (scaled, flipped, tinted,
// rotated, with point or bilinear sampling).
//
// Texture ids count up from 1 and are never given out twice in a run. Source
// coordinates address stored rows, so a render texture (stored bottom-up)
// drawn with a positive source height comes out upside down and a negative
// source height turns it upright. Coordinates outside the texture repeat.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/raylib/internal.h"

namespace rlx {

namespace {
std::unordered_map<unsigned, std::unique_ptr<TexStore>> g_textures;
unsigned g_nextTextureId = 1;
unsigned g_lastId = 0;          // one-entry lookup cache
TexStore* g_lastStore = nullptr;
} // namespace

unsigned textureCreateFrom(int width, int height, bool bottomUp, std::vector<Color>&& pixels) {
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
        pixels.size() != (size_t)width * height)
        return 0;
    unsigned id = g_nextTextureId++;
    auto store = std::make_unique<TexStore>();
    store->id = id;
    store->width = width;
    store->height = height;
    store->bottomUp = bottomUp;
    store->pixels = std::move(pixels);
    g_textures.emplace(id, std::move(store));
    return id;
}

unsigned textureCreate(int width, int height, bool bottomUp) {
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) return 0;
    return textureCreateFrom(width, height, bottomUp, std::vector<Color>((size_t)width * height, Color{0, 0, 0, 0}));
}

TexStore* textureFind(unsigned id) {
    if (id == 0) return nullptr;
    drawSettleTints();  // a texture read or changed holds every tint laid over it
    if (id == g_lastId) return g_lastStore;
    auto it = g_textures.find(id);
    if (it == g_textures.end()) return nullptr;
    g_lastId = id;
    g_lastStore = it->second.get();
    return g_lastStore;
}

void textureDestroy(unsigned id) {
    auto it = g_textures.find(id);
    if (it == g_textures.end()) return;
    windowOnTextureDestroyed(id);
    if (g_lastId == id) {
        g_lastId = 0;
        g_lastStore = nullptr;
    }
    g_textures.erase(it);
}

int textureLiveCount() { return (int)g_textures.size(); }

namespace {

// floor(f) as an int, NaN and huge values held to a safe range.
inline int floorIndex(float f) {
    float v = std::floor(f);
    if (!(v > -1e9f)) return 0;
    if (!(v < 1e9f)) return 0;
    return (int)v;
}

inline int wrap(int i, int n) {
    if ((unsigned)i < (unsigned)n) return i;  // the usual case, without a division
    int r = i % n;
    return r < 0 ? r + n : r;
}

inline Color texel(const TexStore& t, int x, int y) {
    return t.pixels[(size_t)wrap(y, t.height) * t.width + wrap(x, t.width)];
}

Color sampleBilinear(const TexStore& t, float u, float v) {
    u -= 0.5f;
    v -= 0.5f;
    int x = floorIndex(u), y = floorIndex(v);
    float fu = (float)x, fv = (float)y;
    float ax = u - fu, ay = v - fv;
    Color c00 = texel(t, x, y), c10 = texel(t, x + 1, y), c01 = texel(t, x, y + 1), c11 = texel(t, x + 1, y + 1);
    auto mix = [&](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
        float top = a + (b - a) * ax, bottom = c + (d - c) * ax;
        return (unsigned char)std::lround(top + (bottom - top) * ay);
    };
    return Color{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                 mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
}

inline Color sample(const TexStore& t, float u, float v) {
    if (t.filter == TEXTURE_FILTER_POINT) return texel(t, floorIndex(u), floorIndex(v));
    return sampleBilinear(t, u, v);
}

inline int firstPixel(float a) {
    float v = std::ceil(a - 0.5f);
    if (!(v > -1e9f)) return -1000000000;  // also NaN: an empty range
    if (!(v < 1e9f)) return 1000000000;
    return (int)v;
}

// A colour as one 32-bit value (alpha in the top byte on this little-endian build).
inline uint32_t bitsOf(Color c) {
    uint32_t v;
    std::memcpy(&v, &c, 4);
    return v;
}

inline void storeBits(Color* p, uint32_t v) { std::memcpy(p, &v, 4); }

inline void putTexel(Color* d, Color t, Color tint, bool plainTint) {
    if (!plainTint) t = modulate(t, tint);
    drawPut(d, t);
}

// Tints texels, remembering the last one: fonts and flat sprites repeat theirs.
template <bool PLAIN> struct Tinter {
    Color tint;
    uint32_t lastIn = 0, lastOut = 0;
    explicit Tinter(Color t) : tint(t) {}
    uint32_t get(Color t) {  // the tinted texel as a word
        uint32_t b = bitsOf(t);
        if (PLAIN) return b;
        if (b != lastIn) {
            lastIn = b;
            lastOut = bitsOf(modulate(t, tint));
        }
        return lastOut;
    }
};

inline Color colorOf(uint32_t v) {
    Color c;
    std::memcpy(&c, &v, 4);
    return c;
}

// Blends colours of alpha 1 to 254 by the target's rule. Magnified draws
// blend the same texel onto the same background again and again, so the last
// result is kept.
struct PixelBlender {
    bool over;
    uint32_t lastSrc = 0, lastDst = 0, lastOut = 0;  // lastSrc 0: nothing kept yet
    explicit PixelBlender(bool overBlend) : over(overBlend) {}
    __attribute__((always_inline)) uint32_t blend(uint32_t src, uint32_t dst) {
        if (src != lastSrc || dst != lastDst) {
            lastSrc = src;
            lastDst = dst;
            if (over) {
                Color d = colorOf(dst);
                blendOver(d, colorOf(src));
                lastOut = bitsOf(d);
            } else {
                lastOut = DefaultBlend(colorOf(src)).apply(dst);
            }
        }
        return lastOut;
    }
};

// Columns [begin, end) of a row, relative to the left edge of a draw.
struct ColumnRange {
    int begin, end;
};

inline void copyPixels(Color* d, const Color* s, int n) {
    if (n > 8) {
        std::memcpy(d, s, sizeof(Color) * n);
        return;
    }
    for (int i = 0; i < n; ++i) d[i] = s[i];
}

// Stores the opaque texels of one row, which do not depend on what is under
// them, and lists the columns of the others, to be blended afterwards: the
// common case stays a short loop. Returns the number listed.
template <bool PLAIN>
inline int storeOpaque(Color* row, const Color* src, const int* cols, int n, Tinter<PLAIN>& tinter, int* rest) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t t = tinter.get(src[cols[i]]);
        if (t >= 0xFF000000u) storeBits(row + i, t);
        else rest[count++] = i;
    }
    return count;
}

// Columns that read texels left to right, each `times` times in a row but the
// first, read `lead` times (1..times): an upright draw magnified by a whole
// factor, the plain copy included.
struct Repeats {
    int times = 0;  // 0: the columns read otherwise
    int lead = 0;
};

Repeats repeatsOf(const int* cols, int n, int texWidth) {
    int lead = 1;
    while (lead < n && cols[lead] == cols[0]) ++lead;
    int times = lead;
    if (lead < n) {
        times = 1;
        while (lead + times < n && cols[lead + times] == cols[lead]) ++times;
    }
    if (times < lead || times > 16 || cols[0] + (n - lead + times - 1) / times >= texWidth) return Repeats{};
    for (int i = 0; i < n; ++i)
        if (cols[i] != cols[0] + (i + times - lead) / times) return Repeats{};
    return Repeats{times, lead};
}

// Whether n texels from p are all opaque.
RLX_WIDE_SIMD bool allOpaque(const Color* p, int n) {
    uint32_t all = 0xFFFFFFFFu;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        PixelWords8 v;
        std::memcpy(&v, p + i, 32);
        for (int k = 0; k < 8; ++k) all &= v[k];
    }
    for (; i < n; ++i) all &= bitsOf(p[i]);
    return all >= 0xFF000000u;
}

}  // namespace

void doublePixels(const Color* src, int count, Color* out) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        PixelWords4 s;
        std::memcpy(&s, src + i, 16);
        const PixelWords4 lo = __builtin_shufflevector(s, s, 0, 0, 1, 1);
        const PixelWords4 hi = __builtin_shufflevector(s, s, 2, 2, 3, 3);
        std::memcpy(out + 2 * i, &lo, 16);
        std::memcpy(out + 2 * i + 4, &hi, 16);
    }
    for (; i < count; ++i) out[2 * i] = out[2 * i + 1] = src[i];
}

namespace {

// Texels from `src` laid out as `r` reads them into n pixels from `out`.
void repeatTexels(const Color* src, Repeats r, Color* out, int n) {
    const int lead = std::min(r.lead, n);
    std::fill(out, out + lead, src[0]);
    out += lead;
    n -= lead;
    ++src;
    if (r.times == 1) {
        std::memcpy(out, src, sizeof(Color) * n);
        return;
    }
    int i = 0;
    if (r.times == 2) {
        i = n / 2;
        doublePixels(src, i, out);
    }
    for (; r.times * i < n; ++i) std::fill(out + r.times * i, out + std::min(r.times * (i + 1), n), src[i]);
}

// Point sampling into device pixels [px0, px1) x [py0, py1): each pixel reads
// the texel its centre maps to. Rows reading the same source row (a
// magnified draw) form a group, and its first row is drawn. The other rows
// copy it where the texel was opaque, as the result does not depend on what
// was there, and also where the texel was not opaque but what was there
// equals what the first row had; they blend their own pixels elsewhere. The
// output is the same as drawing every pixel on its own.
template <bool PLAIN>
void drawPointSampled(const TexStore& tex, int px0, int px1, int py0, int py1, float dx0, float dy0, float du,
                      float dv, float uA, float vA, Color tint) {
    static std::vector<int> colBuf;              // drawing is main-thread only
    static std::vector<int> restBuf;             // columns of a row whose texel is not opaque
    static std::vector<ColumnRange> rangeBuf;    // the same, as ranges
    static std::vector<Color> beforeBuf;         // the group's first row there, before drawing
    int n = px1 - px0;
    colBuf.resize(n);
    restBuf.resize(n);
    rangeBuf.resize(n);
    beforeBuf.resize(n);
    // Plain pointers: the pixel stores below could otherwise alias the vectors.
    int* cols = colBuf.data();
    int* rest = restBuf.data();
    ColumnRange* ranges = rangeBuf.data();
    Color* before = beforeBuf.data();
    for (int i = 0; i < n; ++i) cols[i] = wrap(floorIndex(uA + (px0 + i + 0.5f - dx0) * du), tex.width);
    auto sourceRow = [&](int y) { return wrap(floorIndex(vA + (y + 0.5f - dy0) * dv), tex.height); };
    Tinter<PLAIN> tinter(tint);
    PixelBlender blender(g_draw.overBlend);
    const Repeats repeats = PLAIN ? repeatsOf(cols, n, tex.width) : Repeats{};
    int sy = sourceRow(py0);
    for (int y = py0; y < py1;) {
        int yEnd = y + 1, nextSy = sy;
        while (yEnd < py1 && (nextSy = sourceRow(yEnd)) == sy) ++yEnd;
        const Color* src = tex.pixels.data() + (size_t)sy * tex.width;
        Color* first = drawRow(y) + px0;
        int restCount = 0;
        if (repeats.times && allOpaque(src + cols[0], cols[n - 1] - cols[0] + 1))
            repeatTexels(src + cols[0], repeats, first, n);
        else
            restCount = storeOpaque(first, src, cols, n, tinter, rest);
        int rangeCount = 0;
        for (int k = 0; k < restCount;) {
            int begin = rest[k], end = begin;  // consecutive columns
            for (; k < restCount && rest[k] == end; ++k, ++end) {
                uint32_t under = bitsOf(first[end]);
                storeBits(before + end, under);
                uint32_t t = tinter.get(src[cols[end]]);
                if (t >= 0x01000000u) storeBits(first + end, blender.blend(t, under));
            }
            ranges[rangeCount++] = ColumnRange{begin, end};
        }
        for (int yy = y + 1; yy < yEnd; ++yy) {
            Color* d = drawRow(yy) + px0;
            int copied = 0;  // columns [0, copied) are final
            for (int k = 0; k < rangeCount; ++k) {
                int b = ranges[k].begin, e = ranges[k].end;
                if (!std::memcmp(d + b, before + b, sizeof(Color) * (e - b))) continue;
                copyPixels(d + copied, first + copied, b - copied);
                for (int i = b; i < e; ++i) {
                    uint32_t t = tinter.get(src[cols[i]]);
                    if (t >= 0x01000000u) storeBits(d + i, blender.blend(t, bitsOf(d[i])));
                }
                copied = e;
            }
            copyPixels(d + copied, first + copied, n - copied);
        }
        y = yEnd;
        sy = nextSy;
    }
}

// Small point-sampled draws whose top-left corner falls on a whole device
// pixel (text, sprites) are worked out once into a plan: which texel each
// pixel reads then depends only on the pixel's place in the draw, as the
// arithmetic is exact there, so the plan notes the non-transparent texels as
// runs per row, and later draws skip empty texels and per-pixel sampling.
// A plan is keyed by everything the mapping depends on, the texture's pixel
// version included. Plans sit in a set-associative table; a full set gives
// up its least recently used plan.

struct PlanKey {
    unsigned texId = 0, version = 0;  // texId 0: an empty slot
    float uA = 0, vA = 0, du = 0, dv = 0;
    int cols = 0, rows = 0;
    bool operator==(const PlanKey&) const = default;
};

struct PlanRun {
    uint16_t begin, end;  // columns relative to the draw's left edge
    uint32_t texel;
};

struct DrawPlan {
    PlanKey key;
    uint64_t lastUse = 0;
    std::vector<int> rowStart;  // rows + 1 offsets into runs
    std::vector<PlanRun> runs;
};

constexpr int PLAN_SETS = 128;
constexpr int PLAN_WAYS = 4;
constexpr int PLAN_MAX_SIDE = 256;
constexpr int PLAN_MAX_AREA = 4096;           // pixels: at most 16 KiB of runs a plan
constexpr float PLAN_MAX_COORD = 1048576.0f;  // well inside float's exact whole numbers

std::vector<DrawPlan> g_plans;  // PLAN_SETS sets of PLAN_WAYS plans
uint64_t g_planClock = 0;

inline uint32_t floatBits(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

inline bool wholeCoord(float f) { return f >= -PLAN_MAX_COORD && f <= PLAN_MAX_COORD && (float)(int)f == f; }

void buildPlan(DrawPlan& p, const TexStore& tex, float dx0, float dy0) {
    const PlanKey& k = p.key;
    int px0 = (int)dx0, py0 = (int)dy0;
    static std::vector<int> cols;
    cols.resize(k.cols);
    for (int i = 0; i < k.cols; ++i) cols[i] = wrap(floorIndex(k.uA + (px0 + i + 0.5f - dx0) * k.du), tex.width);
    p.rowStart.clear();
    p.runs.clear();
    for (int r = 0; r < k.rows; ++r) {
        int sy = wrap(floorIndex(k.vA + (py0 + r + 0.5f - dy0) * k.dv), tex.height);
        const Color* src = tex.pixels.data() + (size_t)sy * tex.width;
        p.rowStart.push_back((int)p.runs.size());
        size_t rowFirst = p.runs.size();
        for (int i = 0; i < k.cols; ++i) {
            uint32_t t = bitsOf(src[cols[i]]);
            if (t < 0x01000000u) continue;  // transparent: no effect whatever the tint
            if (p.runs.size() > rowFirst && p.runs.back().end == i && p.runs.back().texel == t) ++p.runs.back().end;
            else p.runs.push_back({(uint16_t)i, (uint16_t)(i + 1), t});
        }
    }
    p.rowStart.push_back((int)p.runs.size());
}

// The plan of a draw, or null when the draw does not qualify.
const DrawPlan* findPlan(const TexStore& tex, float dx0, float dy0, float dx1, float dy1, float uA, float vA,
                         float du, float dv) {
    if (!(dx0 < dx1 && dy0 < dy1) || !wholeCoord(dx0) || !wholeCoord(dy0)) return nullptr;
    if (tex.pixels.data() == g_draw.pixels) return nullptr;  // drawn into while read
    PlanKey key{tex.id, tex.version, uA, vA, du, dv, firstPixel(dx1) - (int)dx0, firstPixel(dy1) - (int)dy0};
    if (key.cols > PLAN_MAX_SIDE || key.rows > PLAN_MAX_SIDE || key.cols * key.rows > PLAN_MAX_AREA) return nullptr;
    uint32_t h = key.texId * 0x9E3779B1u ^ key.version * 0x85EBCA77u;
    for (uint32_t k : {floatBits(uA), floatBits(vA), floatBits(du), floatBits(dv), (uint32_t)key.cols, (uint32_t)key.rows})
        h = (h ^ k) * 0x01000193u;
    if (g_plans.empty()) g_plans.resize(PLAN_SETS * PLAN_WAYS);
    DrawPlan* set = &g_plans[(h ^ (h >> 16)) % PLAN_SETS * PLAN_WAYS];
    DrawPlan* oldest = set;
    for (DrawPlan* p = set; p < set + PLAN_WAYS; ++p) {
        if (p->key == key) {
            p->lastUse = ++g_planClock;
            return p;
        }
        if (p->lastUse < oldest->lastUse) oldest = p;
    }
    oldest->key = key;
    oldest->lastUse = ++g_planClock;
    buildPlan(*oldest, tex, dx0, dy0);
    return oldest;
}

// Draws a plan with its top-left corner at device pixel (left, top).
template <bool PLAIN> void drawPlan(const DrawPlan& p, int left, int top, Color tint) {
    Tinter<PLAIN> tinter(tint);
    PixelBlender blender(g_draw.overBlend);
    int r0 = std::max(0, g_draw.clipY0 - top), r1 = std::min(p.key.rows, g_draw.clipY1 - top);
    int c0 = g_draw.clipX0 - left, c1 = g_draw.clipX1 - left;
    const PlanRun* runs = p.runs.data();
    const int* rowStart = p.rowStart.data();
    for (int r = r0; r < r1; ++r) {
        Color* row = drawRow(top + r);
        for (int k = rowStart[r]; k < rowStart[r + 1]; ++k) {
            PlanRun run = runs[k];
            int x0 = left + std::max((int)run.begin, c0), x1 = left + std::min((int)run.end, c1);
            if (x0 >= x1) continue;
            uint32_t t = tinter.get(colorOf(run.texel));
            if (t >= 0xFF000000u) {
                for (int x = x0; x < x1; ++x) storeBits(row + x, t);
            } else if (t >= 0x01000000u) {
                for (int x = x0; x < x1; ++x) storeBits(row + x, blender.blend(t, bitsOf(row[x])));
            }
        }
    }
}

// Axis-aligned destination: one source column per device column.
void drawAxisAligned(const TexStore& tex, float dx0, float dy0, float dx1, float dy1, float uA, float uB,
                     float vA, float vB, Color tint) {
    if (dx0 == dx1 || dy0 == dy1) return;
    float du = (uB - uA) / (dx1 - dx0), dv = (vB - vA) / (dy1 - dy0);
    int px0 = firstPixel(std::min(dx0, dx1)), px1 = firstPixel(std::max(dx0, dx1));
    int py0 = firstPixel(std::min(dy0, dy1)), py1 = firstPixel(std::max(dy0, dy1));
    px0 = std::max(px0, g_draw.clipX0);
    px1 = std::min(px1, g_draw.clipX1);
    py0 = std::max(py0, g_draw.clipY0);
    py1 = std::min(py1, g_draw.clipY1);
    if (px0 >= px1 || py0 >= py1) return;
    if (tint.a == 0) return;
    bool plainTint = isWhite(tint);
    if (tex.filter == TEXTURE_FILTER_POINT) {
        if (const DrawPlan* plan = findPlan(tex, dx0, dy0, dx1, dy1, uA, vA, du, dv)) {
            if (plainTint) drawPlan<true>(*plan, (int)dx0, (int)dy0, tint);
            else drawPlan<false>(*plan, (int)dx0, (int)dy0, tint);
            return;
        }
        if (plainTint) drawPointSampled<true>(tex, px0, px1, py0, py1, dx0, dy0, du, dv, uA, vA, tint);
        else drawPointSampled<false>(tex, px0, px1, py0, py1, dx0, dy0, du, dv, uA, vA, tint);
        return;
    }
    for (int y = py0; y < py1; ++y) {
        Color* row = drawRow(y);
        float v = vA + (y + 0.5f - dy0) * dv;
        for (int x = px0; x < px1; ++x) {
            float u = uA + (x + 0.5f - dx0) * du;
            putTexel(row + x, sampleBilinear(tex, u, v), tint, plainTint);
        }
    }
}

// Any parallelogram: each pixel centre is mapped back into the source.
void drawGeneral(const TexStore& tex, const Vector2 d[4], float uA, float uB, float vA, float vB, Color tint) {
    float ex = d[1].x - d[0].x, ey = d[1].y - d[0].y;   // along u
    float fx = d[3].x - d[0].x, fy = d[3].y - d[0].y;   // along v
    float det = ex * fy - ey * fx;
    if (det == 0) return;
    float xmin = d[0].x, xmax = d[0].x, ymin = d[0].y, ymax = d[0].y;
    for (int i = 1; i < 4; ++i) {
        xmin = std::min(xmin, d[i].x); xmax = std::max(xmax, d[i].x);
        ymin = std::min(ymin, d[i].y); ymax = std::max(ymax, d[i].y);
    }
    int px0 = std::max(firstPixel(xmin), g_draw.clipX0), px1 = std::min(firstPixel(xmax), g_draw.clipX1);
    int py0 = std::max(firstPixel(ymin), g_draw.clipY0), py1 = std::min(firstPixel(ymax), g_draw.clipY1);
    bool plainTint = isWhite(tint);
    for (int y = py0; y < py1; ++y) {
        Color* row = drawRow(y);
        for (int x = px0; x < px1; ++x) {
            float qx = x + 0.5f - d[0].x, qy = y + 0.5f - d[0].y;
            float s = (qx * fy - qy * fx) / det;
            float t = (ex * qy - ey * qx) / det;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            putTexel(row + x, sample(tex, uA + s * (uB - uA), vA + t * (vB - vA)), tint, plainTint);
        }
    }
}

// Runs come row by row (a text's glyphs one after the other): the row and
// whether the scissor keeps it are worked out when the row changes. A text's
// texels differ mostly by their alpha, and each comes back again and again:
// what its tinted colour and blending terms are, and what it made of the last
// pixel it was blended over, are kept in a small table by texel.
template <bool PLAIN> void drawRuns(const TexelRun* runs, size_t count, Color tint) {
    struct Terms {
        uint32_t texel, tinted, lastDst, lastOut;
        DefaultBlend blend{Color{0, 0, 0, 0}};
    };
    Terms table[64];
    uint64_t filled = 0;  // bit i: table[i] holds a texel
    Tinter<PLAIN> tinter(tint);
    PixelBlender blender(g_draw.overBlend);
    const bool over = g_draw.overBlend;
    int rowY = 0;
    bool rowKept = false, anyRow = false;
    Color* row = nullptr;
    for (size_t k = 0; k < count; ++k) {
        const TexelRun& run = runs[k];
        if (!anyRow || run.y != rowY) {
            anyRow = true;
            rowY = run.y;
            rowKept = run.y >= g_draw.clipY0 && run.y < g_draw.clipY1;
            if (rowKept) row = drawRow(run.y);
        }
        if (!rowKept) continue;
        int x0 = std::max(run.x0, g_draw.clipX0), x1 = std::min(run.x1, g_draw.clipX1);
        if (x0 >= x1) continue;
        const unsigned slot = ((run.texel >> 24) ^ (run.texel >> 2)) & 63u;
        Terms& e = table[slot];
        if (!(filled >> slot & 1u) || e.texel != run.texel) {
            filled |= uint64_t{1} << slot;
            e.texel = run.texel;
            e.tinted = tinter.get(colorOf(run.texel));
            e.blend = DefaultBlend(colorOf(e.tinted));
            e.lastDst = bitsOf(row[x0]);
            e.lastOut = e.blend.apply(e.lastDst);
        }
        const uint32_t t = e.tinted;
        if (t >= 0xFF000000u) {
            for (int x = x0; x < x1; ++x) storeBits(row + x, t);
        } else if (t >= 0x01000000u) {
            if (over) {
                for (int x = x0; x < x1; ++x) storeBits(row + x, blender.blend(t, bitsOf(row[x])));
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                const uint32_t d = bitsOf(row[x]);
                if (d != e.lastDst) {
                    e.lastDst = d;
                    e.lastOut = e.blend.apply(d);
                }
                storeBits(row + x, e.lastOut);
            }
        }
    }
}

// The source rectangle as read: [uA, uB) across and [vA, vB) down, either
// way round (a negative size reads the same rectangle backwards).
void sourceSpan(Rectangle source, float& uA, float& uB, float& vA, float& vB) {
    float w = std::fabs(source.width), h = std::fabs(source.height);
    uA = source.width > 0 ? source.x : source.x + w;
    uB = source.width > 0 ? source.x + w : source.x;
    vA = source.height > 0 ? source.y : source.y + h;
    vB = source.height > 0 ? source.y + h : source.y;
}

} // namespace

bool quadTexelRuns(const TexStore& tex, Rectangle source, const Vector2 corners[4], std::vector<TexelRun>& out) {
    if (tex.filter != TEXTURE_FILTER_POINT) return false;
    if (source.width == 0 || source.height == 0) return true;
    float uA, uB, vA, vB;
    sourceSpan(source, uA, uB, vA, vB);
    Vector2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = {g_draw.sx * corners[i].x + g_draw.tx, g_draw.sy * corners[i].y + g_draw.ty};
    if (!(d[0].y == d[1].y && d[0].x == d[3].x)) return false;
    // As drawAxisAligned and drawPointSampled map pixels to texels.
    float dx0 = d[0].x, dy0 = d[0].y, dx1 = d[1].x, dy1 = d[3].y;
    if (dx0 == dx1 || dy0 == dy1) return true;
    float du = (uB - uA) / (dx1 - dx0), dv = (vB - vA) / (dy1 - dy0);
    int px0 = firstPixel(std::min(dx0, dx1)), px1 = firstPixel(std::max(dx0, dx1));
    int py0 = firstPixel(std::min(dy0, dy1)), py1 = firstPixel(std::max(dy0, dy1));
    for (int y = py0; y < py1; ++y) {
        const Color* src = tex.pixels.data() + (size_t)wrap(floorIndex(vA + (y + 0.5f - dy0) * dv), tex.height) * tex.width;
        size_t rowFirst = out.size();
        for (int x = px0; x < px1; ++x) {
            uint32_t t = bitsOf(src[wrap(floorIndex(uA + (x + 0.5f - dx0) * du), tex.width)]);
            if (t < 0x01000000u) continue;  // transparent: no effect whatever the tint
            if (out.size() > rowFirst && out.back().x1 == x && out.back().texel == t) ++out.back().x1;
            else out.push_back({y, x, x + 1, t});
        }
    }
    return true;
}

void drawTexelRuns(const TexelRun* runs, size_t count, Color tint) {
    if (tint.a == 0) return;
    if (isWhite(tint)) drawRuns<true>(runs, count, tint);
    else drawRuns<false>(runs, count, tint);
}

void drawTextureQuad(const TexStore& tex, Rectangle source, const Vector2 corners[4], Color tint) {
    if (source.width == 0 || source.height == 0) return;
    if (g_draw.watched && backDeferTexture(tex, source, corners, tint)) return;
    float uA, uB, vA, vB;
    sourceSpan(source, uA, uB, vA, vB);
    Vector2 d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = {g_draw.sx * corners[i].x + g_draw.tx, g_draw.sy * corners[i].y + g_draw.ty};
    if (d[0].y == d[1].y && d[0].x == d[3].x)
        drawAxisAligned(tex, d[0].x, d[0].y, d[1].x, d[3].y, uA, uB, vA, vB, tint);
    else
        drawGeneral(tex, d, uA, uB, vA, vB, tint);
}

} // namespace rlx

using namespace rlx;

Texture2D LoadTextureFromImage(Image image) {
    Texture2D tex{};
    std::vector<Color> rgba;
    if (!imageToRgba(image, rgba)) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture: image is empty or of an unsupported format");
        return tex;
    }
    unsigned id = textureCreateFrom(image.width, image.height, false, std::move(rgba));
    if (!id) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture: %dx%d is too large", image.width, image.height);
        return tex;
    }
    tex.id = id;
    tex.width = image.width;
    tex.height = image.height;
    tex.mipmaps = 1;
    tex.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return tex;
}

Texture2D LoadTexture(const char* fileName) {
    Image img = LoadImage(fileName);
    if (!img.data) return Texture2D{};
    Texture2D tex = LoadTextureFromImage(img);
    UnloadImage(img);
    return tex;
}

void UnloadTexture(Texture2D texture) { textureDestroy(texture.id); }

bool IsTextureValid(Texture2D texture) { return textureFind(texture.id) != nullptr; }

RenderTexture2D LoadRenderTexture(int width, int height) {
    RenderTexture2D rt{};
    unsigned id = textureCreate(width, height, true);
    if (!id) {
        TraceLog(LOG_WARNING, "FBO: Failed to create render texture of %dx%d", width, height);
        return rt;
    }
    rt.id = id;
    rt.texture = Texture2D{id, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return rt;
}

void UnloadRenderTexture(RenderTexture2D target) { textureDestroy(target.texture.id); }

void SetTextureFilter(Texture2D texture, int filter) {
    if (TexStore* t = textureFind(texture.id)) t->filter = filter == TEXTURE_FILTER_POINT ? TEXTURE_FILTER_POINT : TEXTURE_FILTER_BILINEAR;
}

void UpdateTexture(Texture2D texture, const void* pixels) {
    TexStore* t = textureFind(texture.id);
    if (!t || !pixels) return;
    std::memcpy(t->pixels.data(), pixels, t->pixels.size() * sizeof(Color));
    ++t->version;
}

void DrawTexture(Texture2D texture, int posX, int posY, Color tint) {
    DrawTextureEx(texture, Vector2{(float)posX, (float)posY}, 0, 1, tint);
}

void DrawTextureV(Texture2D texture, Vector2 position, Color tint) { DrawTextureEx(texture, position, 0, 1, tint); }

void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint) {
    Rectangle src{0, 0, (float)texture.width, (float)texture.height};
    Rectangle dst{position.x, position.y, texture.width * scale, texture.height * scale};
    DrawTexturePro(texture, src, dst, Vector2{0, 0}, rotation, tint);
}

void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint) {
    Rectangle dst{position.x, position.y, std::fabs(source.width), std::fabs(source.height)};
    DrawTexturePro(texture, source, dst, Vector2{0, 0}, 0, tint);
}

// The destination rectangle is placed so that `origin` (in destination
// pixels) sits at (dest.x, dest.y), and turned by `rotation` degrees around it.
// A negative destination size counts as its size: flipping is the source's
// business only.
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    TexStore* t = textureFind(texture.id);
    if (!t) return;
    dest.width = std::fabs(dest.width);
    dest.height = std::fabs(dest.height);
    Vector2 c[4];
    if (rotation == 0) {
        float x = dest.x - origin.x, y = dest.y - origin.y;
        c[0] = {x, y};
        c[1] = {x + dest.width, y};
        c[2] = {x + dest.width, y + dest.height};
        c[3] = {x, y + dest.height};
    } else {
        float s = std::sin(rotation * DEG2RAD), k = std::cos(rotation * DEG2RAD);
        float xs[4] = {-origin.x, dest.width - origin.x, dest.width - origin.x, -origin.x};
        float ys[4] = {-origin.y, -origin.y, dest.height - origin.y, dest.height - origin.y};
        for (int i = 0; i < 4; ++i) c[i] = {dest.x + xs[i] * k - ys[i] * s, dest.y + xs[i] * s + ys[i] * k};
    }
    drawTextureQuad(*t, source, c, tint);
}

Image LoadImageFromTexture(Texture2D texture) {
    TexStore* t = textureFind(texture.id);
    if (!t) return Image{};
    Image img = imageMake(t->width, t->height);
    if (img.data) std::memcpy(img.data, t->pixels.data(), t->pixels.size() * sizeof(Color));
    return img;
}
