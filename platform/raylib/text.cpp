// Fonts and text: the built-in default font, TrueType fonts through
// FreeType, drawing and measuring text, UTF-8 code points.
//
// TrueType glyphs are made as raylib makes them: the font is scaled so that
// its ascender to descender spans the requested pixel size, outlines are
// drawn unhinted with antialiasing, each glyph advances by its scaled advance
// rounded down, and offsetY places its top below the scaled ascender.
//
// Drawing and measuring agree on one line: a glyph advances by its advanceX
// (or, when that is 0, by its rectangle's width) times fontSize / baseSize,
// plus the spacing between glyphs; the measured width leaves out the spacing
// after the last glyph. Over several lines the measure is the widest line plus
// the spacing times one less than the most glyphs any line holds, which may
// be another line than the widest.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/raylib/internal.h"

using namespace rlx;

namespace {

Font g_defaultFont{};
int g_lineSpacing = 2;  // extra pixels between lines

constexpr int TTF_PADDING = 4;         // empty pixels around each TrueType glyph in its atlas
constexpr int MAX_FONT_SIZE = 512;
constexpr int MAX_CODEPOINTS = 65536;

// Glyph index of the code points below 256, per font (keyed by its glyph
// array, dropped when the font is unloaded).
struct GlyphTable {
    int count = -1;               // glyphCount the table was built for
    std::array<int, 256> index{};
};
std::unordered_map<const GlyphInfo*, GlyphTable> g_indexCache;
const GlyphInfo* g_lastGlyphs = nullptr;  // the font looked up last, and its table
GlyphTable* g_lastTable = nullptr;

// The glyph shown for a missing code point: '?' when the font has it, else the first.
int fallbackIndex(const Font& font) {
    for (int i = 0; i < font.glyphCount; ++i)
        if (font.glyphs[i].value == '?') return i;
    return 0;
}

Image glyphImage(int w, int h, const unsigned char* alpha) {
    Image img = imageMake(w, h);
    if (!img.data) return Image{};
    Color* p = (Color*)img.data;
    for (int i = 0; i < w * h; ++i) p[i] = Color{255, 255, 255, alpha[i]};
    return img;
}

// Places glyph rectangles in an atlas by shelves, tallest first; returns the
// texture id, 0 when the atlas would be too large.
unsigned packAtlas(Font& font, int padding) {
    int n = font.glyphCount;
    long long area = 0;
    for (int i = 0; i < n; ++i)
        area += (long long)(font.glyphs[i].image.width + 2 * padding) * (font.glyphs[i].image.height + 2 * padding);
    int width = 64;
    while ((long long)width * width < area * 13 / 10 && width < MAX_FILE_IMAGE_SIDE) width *= 2;
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return font.glyphs[a].image.height > font.glyphs[b].image.height; });
    int x = 0, y = 0, shelf = 0;
    for (int i : order) {
        int w = font.glyphs[i].image.width + 2 * padding, h = font.glyphs[i].image.height + 2 * padding;
        if (w > width) return 0;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        font.recs[i] = Rectangle{(float)(x + padding), (float)(y + padding), (float)font.glyphs[i].image.width,
                                 (float)font.glyphs[i].image.height};
        x += w;
        shelf = std::max(shelf, h);
    }
    int height = 1;
    while (height < y + shelf) height *= 2;
    if (height > MAX_FILE_IMAGE_SIDE) return 0;
    unsigned id = textureCreate(width, height, false);
    TexStore* tex = textureFind(id);
    if (!tex) return 0;
    std::fill(tex->pixels.begin(), tex->pixels.end(), Color{255, 255, 255, 0});
    for (int i = 0; i < n; ++i) {
        const Image& g = font.glyphs[i].image;
        if (!g.data) continue;
        for (int gy = 0; gy < g.height; ++gy)
            std::memcpy(&tex->pixels[(size_t)((int)font.recs[i].y + gy) * width + (int)font.recs[i].x],
                        (Color*)g.data + (size_t)gy * g.width, sizeof(Color) * g.width);
    }
    font.texture = Texture2D{id, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return id;
}

void freeFontArrays(Font& font) {
    if (font.glyphs) {
        g_indexCache.erase(font.glyphs);
        g_lastGlyphs = nullptr;
        g_lastTable = nullptr;
        for (int i = 0; i < font.glyphCount; ++i) UnloadImage(font.glyphs[i].image);
    }
    MemFree(font.glyphs);
    MemFree(font.recs);
    font.glyphs = nullptr;
    font.recs = nullptr;
}

void buildDefaultFont() {
    std::vector<int> cps, widths;
    std::vector<std::vector<unsigned char>> inks;
    defaultFontGlyphs(cps, inks, widths);
    int rows = defaultFontGridRows();
    Font f{};
    f.baseSize = 10;
    f.glyphCount = (int)cps.size();
    f.glyphPadding = 0;
    f.glyphs = (GlyphInfo*)MemAlloc(sizeof(GlyphInfo) * f.glyphCount);
    f.recs = (Rectangle*)MemAlloc(sizeof(Rectangle) * f.glyphCount);
    for (int i = 0; i < f.glyphCount; ++i) {
        std::vector<unsigned char> alpha(inks[i].size());
        for (size_t k = 0; k < alpha.size(); ++k) alpha[k] = inks[i][k] ? 255 : 0;
        f.glyphs[i].value = cps[i];
        f.glyphs[i].offsetX = 0;
        f.glyphs[i].offsetY = -1;  // the grid starts one pixel above the text box
        f.glyphs[i].advanceX = 0;
        f.glyphs[i].image = glyphImage(widths[i], rows, alpha.data());
    }
    // One pixel between glyphs so that bilinear sampling never bleeds.
    if (!packAtlas(f, 1)) {
        TraceLog(LOG_ERROR, "FONT: Failed to build the default font");
        freeFontArrays(f);
        return;
    }
    g_defaultFont = f;
}

void drawGlyph(const Font& font, int index, float x, float y, float scale, Color tint) {
    TexStore* tex = textureFind(font.texture.id);
    if (!tex) return;
    const Rectangle& r = font.recs[index];
    const GlyphInfo& g = font.glyphs[index];
    float pad = (float)font.glyphPadding;
    Rectangle src{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
    float dx = x + (g.offsetX - pad) * scale, dy = y + (g.offsetY - pad) * scale;
    float dw = src.width * scale, dh = src.height * scale;
    Vector2 c[4] = {{dx, dy}, {dx + dw, dy}, {dx + dw, dy + dh}, {dx, dy + dh}};
    drawTextureQuad(*tex, src, c, tint);
}

inline float glyphAdvance(const Font& font, int index) {
    const GlyphInfo& g = font.glyphs[index];
    return g.advanceX ? (float)g.advanceX : font.recs[index].width;
}

Font usable(Font font) { return (font.texture.id && font.glyphs && font.recs && font.glyphCount > 0) ? font : GetFontDefault(); }

} // namespace

namespace rlx {

void fontDefaultUnload() {
    if (!g_defaultFont.texture.id) return;
    UnloadTexture(g_defaultFont.texture);
    freeFontArrays(g_defaultFont);
    g_defaultFont = Font{};
}

} // namespace rlx

Font GetFontDefault(void) {
    if (!g_defaultFont.texture.id || !textureFind(g_defaultFont.texture.id)) {
        g_defaultFont = Font{};
        buildDefaultFont();
    }
    return g_defaultFont;
}

Font LoadFont(const char* fileName) { return LoadFontEx(fileName, 32, nullptr, 0); }

namespace {

// One glyph of a FreeType face at the face's current size; an empty image
// when the glyph has no outline, cannot be loaded or its box exceeds maxSide.
void makeGlyph(FT_Face face, int codepoint, float scale, int ascentPx, int maxSide, GlyphInfo& g) {
    g = GlyphInfo{};
    g.value = codepoint;
    bool valid = codepoint >= 0 && codepoint <= 0x10FFFF;
    FT_UInt index = valid ? FT_Get_Char_Index(face, (FT_ULong)codepoint) : 0;  // 0: the font's missing-glyph shape
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_LINEAR_DESIGN)) return;
    FT_GlyphSlot slot = face->glyph;
    g.advanceX = (int)((float)slot->linearHoriAdvance * scale);  // font units, scaled and rounded down
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    // The box is checked before anything is drawn: a hostile outline may span
    // thousands of pixels.
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    long long w = ((long long)box.xMax + 63) / 64 - (long long)std::floor(box.xMin / 64.0);
    long long h = ((long long)box.yMax + 63) / 64 - (long long)std::floor(box.yMin / 64.0);
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0 || (long long)bm.width > maxSide ||
        (long long)bm.rows > maxSide || bm.pitch < (int)bm.width)
        return;
    std::vector<unsigned char> alpha((size_t)bm.width * bm.rows);
    for (unsigned y = 0; y < bm.rows; ++y) std::memcpy(&alpha[(size_t)y * bm.width], bm.buffer + (size_t)y * bm.pitch, bm.width);
    g.image = glyphImage((int)bm.width, (int)bm.rows, alpha.data());
    g.offsetX = slot->bitmap_left;
    g.offsetY = ascentPx - slot->bitmap_top;
}

// The glyphs and atlas of a TrueType font; `why` says what made it unusable.
bool buildTrueTypeFont(const unsigned char* data, size_t size, int fontSize, const std::vector<int>& cps, Font& f,
                       std::string& why) {
    if (!ttfCheck(data, size, why)) return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        why = "font engine unavailable";
        return false;
    }
    FT_Face face = nullptr;
    bool ok = false;
    if (FT_New_Memory_Face(library, data, (FT_Long)size, 0, &face)) why = "not a usable TrueType font";
    else if (!FT_IS_SCALABLE(face) || face->ascender - face->descender <= 0) why = "font without usable metrics";
    else if (FT_Select_Charmap(face, FT_ENCODING_UNICODE)) why = "no Unicode character map";
    else {
        // The pixel size spans the ascender to the descender, as in raylib.
        FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, (FT_Long)fontSize * 64, 0, 0};
        if (FT_Request_Size(face, &request)) why = "font cannot be scaled";
        else {
            float scale = (float)fontSize / (float)(face->ascender - face->descender);
            int ascentPx = (int)(face->ascender * scale);
            int maxSide = fontSize * 4 + 16;  // a glyph box beyond this is hostile or broken
            f.baseSize = fontSize;
            f.glyphCount = (int)cps.size();
            f.glyphPadding = TTF_PADDING;
            f.glyphs = (GlyphInfo*)MemAlloc(sizeof(GlyphInfo) * f.glyphCount);
            f.recs = (Rectangle*)MemAlloc(sizeof(Rectangle) * f.glyphCount);
            for (int i = 0; i < f.glyphCount; ++i) makeGlyph(face, cps[i], scale, ascentPx, maxSide, f.glyphs[i]);
            ok = packAtlas(f, TTF_PADDING) != 0;
            if (!ok) {
                freeFontArrays(f);
                why = "glyph atlas too large";
            }
        }
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

} // namespace

namespace {

// A TrueType font from bytes, or the default font with one log line naming
// `name` and the reason.
Font fontFromBytes(const char* name, const unsigned char* data, size_t size, int fontSize, const int* codepoints,
                   int codepointCount) {
    auto refuse = [&](const char* why) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font (%s), using the default font", name, why);
        return GetFontDefault();
    };
    if (!data || size == 0) return refuse("no data");
    if (fontSize <= 0) fontSize = 32;
    if (fontSize > MAX_FONT_SIZE) return refuse("size too large");
    std::vector<int> cps;
    if (!codepoints || codepointCount <= 0) {
        for (int c = 32; c < 127; ++c) cps.push_back(c);
    } else {
        if (codepointCount > MAX_CODEPOINTS) return refuse("too many code points");
        cps.assign(codepoints, codepoints + codepointCount);
    }
    Font f{};
    std::string why;
    if (!buildTrueTypeFont(data, size, fontSize, cps, f, why)) return refuse(why.c_str());
    TraceLog(LOG_INFO, "FONT: [%s] Font loaded: %d glyphs at %d px", name, f.glyphCount, fontSize);
    return f;
}

} // namespace

Font LoadFontFromMemory(const char* fileType, const unsigned char* fileData, int dataSize, int fontSize,
                        int* codepoints, int codepointCount) {
    std::string name = std::string("memory") + (fileType ? fileType : "");
    return fontFromBytes(name.c_str(), fileData, dataSize > 0 ? (size_t)dataSize : 0, fontSize, codepoints, codepointCount);
}

Font LoadFontEx(const char* fileName, int fontSize, int* codepoints, int codepointCount) {
    std::vector<unsigned char> data;
    if (!fileName || !fileReadAll(fileName, 64u << 20, data)) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font (file not readable), using the default font",
                 fileName ? fileName : "(null)");
        return GetFontDefault();
    }
    return fontFromBytes(fileName, data.data(), data.size(), fontSize, codepoints, codepointCount);
}

bool IsFontValid(Font font) { return font.texture.id && textureFind(font.texture.id) && font.glyphs && font.recs; }

void UnloadFont(Font font) {
    if (!font.texture.id || font.texture.id == g_defaultFont.texture.id) return;
    UnloadTexture(font.texture);
    freeFontArrays(font);
}

int GetGlyphIndex(Font font, int codepoint) {
    if (!font.glyphs || font.glyphCount <= 0) return 0;
    if (codepoint >= 0 && codepoint < 256) {
        if (font.glyphs != g_lastGlyphs) {
            g_lastGlyphs = font.glyphs;
            g_lastTable = &g_indexCache[font.glyphs];
        }
        GlyphTable& t = *g_lastTable;
        if (t.count != font.glyphCount) {
            t.count = font.glyphCount;
            t.index.fill(fallbackIndex(font));
            for (int i = font.glyphCount - 1; i >= 0; --i)
                if (font.glyphs[i].value >= 0 && font.glyphs[i].value < 256) t.index[font.glyphs[i].value] = i;
        }
        return t.index[codepoint];
    }
    for (int i = 0; i < font.glyphCount; ++i)
        if (font.glyphs[i].value == codepoint) return i;
    return fallbackIndex(font);
}

void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint) {
    font = usable(font);
    int index = GetGlyphIndex(font, codepoint);
    drawGlyph(font, index, position.x, position.y, fontSize / font.baseSize, tint);
}

namespace {

// Calls glyph(index, x, y, scale) for each glyph DrawTextEx draws, in order.
template <typename F> void forEachGlyph(const Font& font, const char* text, Vector2 position, float fontSize,
                                        float spacing, F glyph) {
    float scale = fontSize / font.baseSize;
    float x = 0, y = 0;
    for (const char* p = text; *p;) {
        int size = 0;
        int cp = GetCodepoint(p, &size);
        p += size;
        if (cp == '\n') {
            y += fontSize + g_lineSpacing;
            x = 0;
            continue;
        }
        int index = GetGlyphIndex(font, cp);
        if (cp != ' ' && cp != '\t') glyph(index, position.x + x, position.y + y, scale);
        x += glyphAdvance(font, index) * scale + spacing;
    }
}

// Glyph runs: the texels a whole text reads, worked out once and kept, as
// menus and the match's panels draw the same texts at the same places frame
// after frame. A run is keyed by everything its pixels depend on: the font's
// atlas and glyphs, the text, its place, size and spacing, the line spacing
// and the transform. Drawing it writes the same pixels as drawing its glyphs
// one by one, in the same order. Texts whose glyphs are not point-sampled
// onto axis-aligned rectangles are drawn glyph by glyph.
// What a run's last drawing found under it and left there, within the
// rectangle its runs touch: drawn again with the same tint by the same rule
// into the same target over the same pixels, it leaves the same pixels, which
// are copied back instead (a menu's texts over its panels, frame after frame).
// What a kept drawing was drawn with: the same again gives the same pixels.
struct KeptKey {
    Color tint{};
    bool over = false;                // image drawing's blending
    const Color* target = nullptr;    // the target's pixels, size and order
    int targetW = 0, targetH = 0;
    bool bottomUp = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rectangle, clipped to the scissor then
};

bool sameKey(const KeptKey& a, const KeptKey& b) {
    return std::memcmp(&a.tint, &b.tint, sizeof a.tint) == 0 && a.over == b.over && a.target == b.target &&
           a.targetW == b.targetW && a.targetH == b.targetH && a.bottomUp == b.bottomUp && a.x0 == b.x0 &&
           a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

struct KeptDrawing {
    bool valid = false;
    KeptKey key;
    std::vector<Color> before, after;    // its rows from the top
};

struct GlyphRun {
    bool drawable = false;           // false: drawn glyph by glyph
    uint64_t lastUse = 0;
    uint64_t lastFrame = 0;          // the frame it was last drawn in
    std::vector<TexelRun> runs;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rectangle the runs touch
    KeptDrawing kept;
    size_t bytes = 0;                // its runs', kept pixels' and key's room, as counted in the cache
};

constexpr int KEPT_MAX_PIXELS = 1 << 14;  // larger texts are drawn every time

// Goals: the cache holds what the screens shown draw frame after frame, and
// little more. A text not drawn for half a second (a text that moved, a page
// left) is let go at the end of a frame; the caps below hold whatever the
// frames do, such as a text drawn at a new place every frame, or texts drawn
// with no frame ended (into images, in a task without frames).
constexpr size_t RUN_CACHE_TEXTS = 1024;                    // texts kept
constexpr size_t RUN_CACHE_BYTES = TEXT_RUNS_MAX_BYTES;     // their runs, kept pixels and keys in all
constexpr uint64_t RUN_IDLE_FRAMES = TEXT_RUNS_IDLE_FRAMES; // frames a text is kept without being drawn

struct RunCache {
    std::unordered_map<std::string, GlyphRun> runs;
    size_t bytes = 0;        // the sum of the texts' bytes
    uint64_t clock = 0;      // counts the uses
    uint64_t frame = 1;      // counts the frames ended
    uint64_t swept = 0;      // the frame of the last sweep of idle texts
};

RunCache g_runCache;

size_t keptBytes(const std::string& key, const GlyphRun& run) {
    return key.capacity() + run.runs.capacity() * sizeof(TexelRun) +
           (run.kept.before.capacity() + run.kept.after.capacity()) * sizeof(Color);
}

// Counts a text's room again after it changed.
void recount(const std::string& key, GlyphRun& run) {
    g_runCache.bytes -= run.bytes;
    run.bytes = keptBytes(key, run);
    g_runCache.bytes += run.bytes;
}

void dropRun(std::unordered_map<std::string, GlyphRun>::iterator& it) {
    g_runCache.bytes -= it->second.bytes;
    it = g_runCache.runs.erase(it);
}

void runKeyAppend(std::string& key, const void* p, size_t n) { key.append((const char*)p, n); }

std::string runKey(const Font& font, const TexStore& atlas, const char* text, Vector2 position, float fontSize,
                   float spacing) {
    std::string key;
    key.reserve(64 + std::strlen(text));
    const float values[] = {position.x, position.y, fontSize, spacing, g_draw.sx, g_draw.sy, g_draw.tx, g_draw.ty};
    const unsigned ids[] = {atlas.id, atlas.version, (unsigned)font.glyphCount, (unsigned)font.baseSize,
                            (unsigned)font.glyphPadding, (unsigned)g_lineSpacing};
    runKeyAppend(key, values, sizeof values);
    runKeyAppend(key, ids, sizeof ids);
    const void* arrays[] = {font.glyphs, font.recs};
    runKeyAppend(key, arrays, sizeof arrays);
    key += text;
    return key;
}

// Drops the least recently used half of the kept texts.
void trimRunCache() {
    if (g_runCache.runs.empty()) return;
    std::vector<uint64_t> uses;
    uses.reserve(g_runCache.runs.size());
    for (const auto& [key, run] : g_runCache.runs) uses.push_back(run.lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    const uint64_t median = uses[uses.size() / 2];
    for (auto it = g_runCache.runs.begin(); it != g_runCache.runs.end();) {
        if (it->second.lastUse <= median) dropRun(it);
        else ++it;
    }
}

bool runCacheFull() {
    return g_runCache.runs.size() >= RUN_CACHE_TEXTS || g_runCache.bytes > RUN_CACHE_BYTES;
}

// The kept text, with its key.
std::pair<const std::string, GlyphRun>& glyphRun(const Font& font, const TexStore& atlas, const char* text,
                                                 Vector2 position, float fontSize, float spacing) {
    std::string key = runKey(font, atlas, text, position, fontSize, spacing);
    auto it = g_runCache.runs.find(key);
    if (it == g_runCache.runs.end()) {
        if (runCacheFull()) trimRunCache();
        GlyphRun run;
        run.drawable = true;
        forEachGlyph(font, text, position, fontSize, spacing, [&](int index, float x, float y, float scale) {
            if (!run.drawable) return;
            const Rectangle& r = font.recs[index];
            const GlyphInfo& g = font.glyphs[index];
            const float pad = (float)font.glyphPadding;
            const Rectangle src{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
            const float dx = x + (g.offsetX - pad) * scale, dy = y + (g.offsetY - pad) * scale;
            const float dw = src.width * scale, dh = src.height * scale;
            const Vector2 c[4] = {{dx, dy}, {dx + dw, dy}, {dx + dw, dy + dh}, {dx, dy + dh}};
            run.drawable = quadTexelRuns(atlas, src, c, run.runs);
        });
        if (!run.drawable) std::vector<TexelRun>().swap(run.runs);
        run.runs.shrink_to_fit();  // kept as long as the text is drawn: no room to grow into
        if (!run.runs.empty()) {
            run.x0 = run.x1 = run.runs[0].x0;
            run.y0 = run.y1 = run.runs[0].y;
            for (const TexelRun& r : run.runs) {
                run.x0 = std::min(run.x0, r.x0);
                run.x1 = std::max(run.x1, r.x1);
                run.y0 = std::min(run.y0, r.y);
                run.y1 = std::max(run.y1, r.y + 1);
            }
        }
        it = g_runCache.runs.emplace(std::move(key), std::move(run)).first;
        recount(it->first, it->second);
    }
    it->second.lastUse = ++g_runCache.clock;
    it->second.lastFrame = g_runCache.frame;
    return *it;
}

// Draws a run, or copies back what the same drawing over the same pixels left.
void drawGlyphRun(const std::string& textKey, GlyphRun& run, Color tint) {
    const int x0 = std::max(run.x0, g_draw.clipX0), x1 = std::min(run.x1, g_draw.clipX1);
    const int y0 = std::max(run.y0, g_draw.clipY0), y1 = std::min(run.y1, g_draw.clipY1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || tint.a == 0) return;
    if ((long long)w * h > KEPT_MAX_PIXELS) {
        drawTexelRuns(run.runs.data(), run.runs.size(), tint);
        return;
    }
    KeptDrawing& k = run.kept;
    const KeptKey key{tint, g_draw.overBlend, g_draw.pixels, g_draw.width, g_draw.height, g_draw.bottomUp,
                      x0, y0, x1, y1};
    if (k.valid && sameKey(k.key, key)) {
        bool unchanged = true;
        for (int r = 0; r < h && unchanged; ++r)
            unchanged = std::memcmp(drawRow(y0 + r) + x0, k.before.data() + (size_t)r * w, sizeof(Color) * w) == 0;
        if (unchanged) {
            for (int r = 0; r < h; ++r)
                std::memcpy(drawRow(y0 + r) + x0, k.after.data() + (size_t)r * w, sizeof(Color) * w);
            return;
        }
    }
    const size_t pixels = (size_t)w * h;
    if (k.before.capacity() < pixels || k.before.capacity() > 2 * pixels) {
        // Room to the size of this drawing: a text kept smaller under a scissor gives its room back.
        std::vector<Color>(pixels).swap(k.before);
        std::vector<Color>(pixels).swap(k.after);
        recount(textKey, run);
    } else {
        k.before.resize(pixels);
        k.after.resize(pixels);
    }
    for (int r = 0; r < h; ++r) std::memcpy(k.before.data() + (size_t)r * w, drawRow(y0 + r) + x0, sizeof(Color) * w);
    drawTexelRuns(run.runs.data(), run.runs.size(), tint);
    for (int r = 0; r < h; ++r) std::memcpy(k.after.data() + (size_t)r * w, drawRow(y0 + r) + x0, sizeof(Color) * w);
    k.valid = true;
    k.key = key;
}

} // namespace

namespace rlx {

void textRunsEndFrame() {
    RunCache& c = g_runCache;
    ++c.frame;
    // One pass every few frames is enough: a text is let go between its
    // idle limit and that plus the sweep's period.
    if (c.frame - c.swept < RUN_IDLE_FRAMES / 2) return;
    c.swept = c.frame;
    for (auto it = c.runs.begin(); it != c.runs.end();) {
        if (c.frame - it->second.lastFrame > RUN_IDLE_FRAMES) dropRun(it);
        else ++it;
    }
}

size_t textRunsBytes() { return g_runCache.bytes; }
size_t textRunsKept() { return g_runCache.runs.size(); }

} // namespace rlx

void DrawTextEx(Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint) {
    if (!text || !*text) return;
    font = usable(font);
    if (const TexStore* atlas = textureFind(font.texture.id)) {
        auto& [textKey, run] = glyphRun(font, *atlas, text, position, fontSize, spacing);
        if (run.drawable) {
            drawGlyphRun(textKey, run, tint);
            return;
        }
    }
    forEachGlyph(font, text, position, fontSize, spacing,
                 [&](int index, float x, float y, float scale) { drawGlyph(font, index, x, y, scale, tint); });
}

void DrawText(const char* text, int posX, int posY, int fontSize, Color color) {
    if (fontSize < 10) fontSize = 10;
    DrawTextEx(GetFontDefault(), text, Vector2{(float)posX, (float)posY}, (float)fontSize, (float)(fontSize / 10), color);
}

Vector2 MeasureTextEx(Font font, const char* text, float fontSize, float spacing) {
    if (!text || !*text) return Vector2{0, 0};
    font = usable(font);
    float scale = fontSize / font.baseSize;
    float width = 0, maxWidth = 0;
    int count = 0, maxCount = 0, lines = 1;
    for (const char* p = text; *p;) {
        int size = 0;
        int cp = GetCodepoint(p, &size);
        p += size;
        if (cp == '\n') {
            ++lines;
            width = 0;
            count = 0;
            continue;
        }
        int index = GetGlyphIndex(font, cp);
        const GlyphInfo& g = font.glyphs[index];
        width += g.advanceX ? (float)g.advanceX : font.recs[index].width + g.offsetX;
        ++count;
        maxWidth = std::max(maxWidth, width);
        maxCount = std::max(maxCount, count);
    }
    float w = maxWidth * scale + (maxCount > 0 ? (maxCount - 1) * spacing : 0);
    float h = fontSize * lines + (float)g_lineSpacing * (lines - 1);
    return Vector2{w, h};
}

int MeasureText(const char* text, int fontSize) {
    if (fontSize < 10) fontSize = 10;
    return (int)MeasureTextEx(GetFontDefault(), text, (float)fontSize, (float)(fontSize / 10)).x;
}

void SetTextLineSpacing(int spacing) { g_lineSpacing = spacing; }

void ImageDrawText(Image* dst, const char* text, int posX, int posY, int fontSize, Color color) {
    if (fontSize < 10) fontSize = 10;
    ImageDrawTextEx(dst, GetFontDefault(), text, Vector2{(float)posX, (float)posY}, (float)fontSize,
                    (float)(fontSize / 10), color);
}

void ImageDrawTextEx(Image* dst, Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint) {
    drawIntoImage(dst, [&] { DrawTextEx(font, text, position, fontSize, spacing, tint); });
}

// UTF-8 decoding: overlong forms, surrogates, values past U+10FFFF and cut
// sequences give '?' and consume one byte.
int GetCodepoint(const char* text, int* codepointSize) {
    const unsigned char* s = (const unsigned char*)text;
    if (codepointSize) *codepointSize = 1;
    if (!s || !*s) return 0;
    unsigned c = s[0];
    if (c < 0x80) return (int)c;
    int n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (n == 0 || c > 0xF4) return '?';
    unsigned cp = c & (0xFF >> (n + 1));
    for (int i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return '?';
        cp = cp << 6 | (s[i] & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return '?';
    if (codepointSize) *codepointSize = n;
    return (int)cp;
}

int* LoadCodepoints(const char* text, int* count) {
    size_t len = text ? std::strlen(text) : 0;
    int* out = (int*)MemAlloc((unsigned)(sizeof(int) * (len + 1)));
    int n = 0;
    for (const char* p = text; p && *p;) {
        int size = 0;
        out[n++] = GetCodepoint(p, &size);
        p += size ? size : 1;
    }
    if (count) *count = n;
    return out;
}

void UnloadCodepoints(int* codepoints) { MemFree(codepoints); }

const char* TextFormat(const char* text, ...) {
    static char buffers[4][1024];
    static int next = 0;
    char* buf = buffers[next];
    next = (next + 1) % 4;
    va_list args;
    va_start(args, text);
    std::vsnprintf(buf, sizeof(buffers[0]), text, args);
    va_end(args);
    return buf;
}
