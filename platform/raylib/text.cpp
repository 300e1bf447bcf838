// Fonts and text: the built-in default font, TrueType fonts through
// stb_truetype, drawing and measuring text, UTF-8 code points.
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

#include "platform/raylib/internal.h"
#include "stb_truetype.h"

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
    while ((long long)width * width < area * 13 / 10 && width < MAX_IMAGE_SIDE) width *= 2;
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
    if (height > MAX_IMAGE_SIDE) return 0;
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

Font LoadFontEx(const char* fileName, int fontSize, int* codepoints, int codepointCount) {
    auto refuse = [&](const char* why) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font (%s), using the default font", fileName ? fileName : "(null)", why);
        return GetFontDefault();
    };
    std::vector<unsigned char> data;
    if (!fileName || !fileReadAll(fileName, 64u << 20, data)) return refuse("file not readable");
    std::string why;
    if (!ttfCheck(data.data(), data.size(), why)) return refuse(why.c_str());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data.data(), 0)) return refuse("not a usable TrueType font");
    if (fontSize <= 0) fontSize = 32;
    if (fontSize > MAX_FONT_SIZE) return refuse("size too large");
    std::vector<int> cps;
    if (!codepoints || codepointCount <= 0) {
        for (int c = 32; c < 127; ++c) cps.push_back(c);
    } else {
        if (codepointCount > MAX_CODEPOINTS) return refuse("too many code points");
        cps.assign(codepoints, codepoints + codepointCount);
    }
    float scale = stbtt_ScaleForPixelHeight(&info, (float)fontSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);

    Font f{};
    f.baseSize = fontSize;
    f.glyphCount = (int)cps.size();
    f.glyphPadding = TTF_PADDING;
    f.glyphs = (GlyphInfo*)MemAlloc(sizeof(GlyphInfo) * f.glyphCount);
    f.recs = (Rectangle*)MemAlloc(sizeof(Rectangle) * f.glyphCount);
    int maxSide = fontSize * 4 + 16;  // a glyph box beyond this is hostile or broken
    std::vector<unsigned char> alpha;
    for (int i = 0; i < f.glyphCount; ++i) {
        GlyphInfo& g = f.glyphs[i];
        g.value = cps[i];
        bool valid = cps[i] >= 0 && cps[i] <= 0x10FFFF;
        int index = valid ? stbtt_FindGlyphIndex(&info, cps[i]) : 0;  // 0: the font's missing-glyph shape
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
        g.advanceX = (int)(adv * scale);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
        int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) w = h = 0;
        g.offsetX = x0;
        g.offsetY = y0 + (int)(ascent * scale);
        if (w && h) {
            alpha.assign((size_t)w * h, 0);
            stbtt_MakeGlyphBitmap(&info, alpha.data(), w, h, w, scale, scale, index);
            g.image = glyphImage(w, h, alpha.data());
        } else {
            g.offsetX = g.offsetY = 0;
            g.image = Image{};
        }
    }
    if (!packAtlas(f, TTF_PADDING)) {
        freeFontArrays(f);
        return refuse("glyph atlas too large");
    }
    TraceLog(LOG_INFO, "FONT: [%s] Font loaded: %d glyphs at %d px", fileName, f.glyphCount, fontSize);
    return f;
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

void DrawTextEx(Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint) {
    if (!text) return;
    font = usable(font);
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
        if (cp != ' ' && cp != '\t') drawGlyph(font, index, position.x + x, position.y + y, scale, tint);
        x += glyphAdvance(font, index) * scale + spacing;
    }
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
