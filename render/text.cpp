#include "render/text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/localization.h"
#include "render/font_codepoints.h"
#include "render/layout_record.h"
#include "render/text_internal.h"
#include "render/text_verbatim.h"

// The interface font and the localization revision it was built for (-1:
// never built). All zero means not loaded.
static Font g_uiFont{};
static int g_uiFontRevision = -1;
// The interface font for small sizes: the same glyphs, whose atlas holds in
// each texel the strongest of its 2x2 block. Drawn at half the atlas's size
// or less, a glyph is sampled one texel in two each way: a stroke or an
// accent one texel thick would fall between the samples and vanish (the
// accent of a capital at size 10); from this atlas every texel is seen.
static Texture2D g_uiSmallAtlas{};
constexpr int SMALL_TEXT_SIZE = 12;  // sizes up to this one draw from the small atlas

static bool fontLoaded(const Font& f) { return f.texture.id != 0; }

void unloadUiFont() {
    if (g_uiSmallAtlas.id) UnloadTexture(g_uiSmallAtlas);
    g_uiSmallAtlas = Texture2D{};
    if (fontLoaded(g_uiFont)) UnloadFont(g_uiFont);
    g_uiFont = Font{};
    g_uiFontRevision = -1;
}

// The atlas for small sizes, built from the font's own: each texel the
// channel-wise strongest of itself and its neighbours above and to the left.
// Worked in place from the last texel back, so that the neighbours a texel
// reads are still the font's own: one copy of the atlas besides the result.
static Texture2D smallAtlasOf(const Font& font) {
    Image out = LoadImageFromTexture(font.texture);
    if (!out.data || out.width <= 0 || out.height <= 0) {
        UnloadImage(out);
        return Texture2D{};
    }
    Color* px = (Color*)out.data;
    const int w = out.width, h = out.height;
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            Color c = px[y * w + x];
            for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{-1, -1}}) {
                if (x + dx < 0 || y + dy < 0) continue;
                const Color n = px[(y + dy) * w + x + dx];
                c = Color{std::max(c.r, n.r), std::max(c.g, n.g), std::max(c.b, n.b), std::max(c.a, n.a)};
            }
            px[y * w + x] = c;
        }
    Texture2D atlas = LoadTextureFromImage(out);
    if (atlas.id) SetTextureFilter(atlas, TEXTURE_FILTER_POINT);
    UnloadImage(out);
    return atlas;
}

// The glyphs' own pictures are in the atlas once it is made: text is drawn
// and measured from the atlas and the glyphs' boxes alone, so the pictures go.
static void dropGlyphImages(Font& font) {
    for (int i = 0; i < font.glyphCount; ++i) {
        UnloadImage(font.glyphs[i].image);
        font.glyphs[i].image.data = nullptr;
    }
}

// Printable ASCII and Latin-1 (32..255), the letters beyond it that the
// world's tables and the shipped catalogues use, then every character of the
// language names and the current catalogue; sorted, without duplicates.
static std::vector<int> fontCodepoints() {
    std::vector<int> list;
    for (int c = 32; c <= 255; ++c) list.push_back(c);
    list.insert(list.end(), FONT_EXTRA_CODEPOINTS, FONT_EXTRA_CODEPOINTS + NUM_FONT_EXTRA_CODEPOINTS);
    std::string glyphs = i18n::glyphText();
    int count = 0;
    int* extra = LoadCodepoints(glyphs.c_str(), &count);
    if (extra) list.insert(list.end(), extra, extra + count);
    UnloadCodepoints(extra);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

Font uiFont() {
    if (g_uiFontRevision != i18n::revision()) {
        // A language change always discards the old font, whether or not a new one can be built.
        unloadUiFont();
        g_uiFontRevision = i18n::revision();
        std::string path = i18n::fontPath();
        if (FileExists(path.c_str())) {
            std::vector<int> list = fontCodepoints();
            g_uiFont = LoadFontEx(path.c_str(), UI_FONT_SIZE, list.data(), (int)list.size());
            // The layer answers an unusable file with its default font, which is not ours to unload.
            if (g_uiFont.texture.id == GetFontDefault().texture.id) g_uiFont = Font{};
            if (fontLoaded(g_uiFont)) {
                SetTextureFilter(g_uiFont.texture, TEXTURE_FILTER_POINT);
                g_uiSmallAtlas = smallAtlasOf(g_uiFont);
                dropGlyphImages(g_uiFont);
            }
        }
    }
    return fontLoaded(g_uiFont) ? g_uiFont : GetFontDefault();
}

Color hexc(uint32_t rgb, unsigned char alpha) {
    return Color{(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb, alpha};
}

const char* uiPosName(int pos) {
    static const char* const KEYS[] = {"ui.position.gk", "ui.position.df", "ui.position.mf", "ui.position.fw"};
    static const char* const FRENCH[] = {"G", "D", "M", "A"};
    static_assert(std::size(KEYS) == 4 && std::size(FRENCH) == 4);
    int p = std::clamp(pos, 0, 3);
    return i18n::label(KEYS[p], FRENCH[p]);
}

float textSpacing(int size) { return (float)(size / 10); }
int shadowOffset(int size) { return size >= 20 ? 2 : 1; }
Color shadowColor(Color color) { return Color{0, 0, 0, (unsigned char)(color.a * 0.8f)}; }

// Draws an already translated text; the interface font's small sizes from its small atlas.
static void drawTranslated(const Font& font, const std::string& t, int x, int y, int size, Color color) {
    layoutText(t, x, y, size);
    Font drawn = font;
    if (size <= SMALL_TEXT_SIZE && g_uiSmallAtlas.id && font.texture.id == g_uiFont.texture.id)
        drawn.texture = g_uiSmallAtlas;
    DrawTextEx(drawn, t.c_str(), Vector2{(float)x, (float)y}, (float)size, textSpacing(size), color);
}

void drawTextPx(const std::string& text, int x, int y, int size, Color color) {
    Font font = uiFont();
    drawTranslated(font, i18n::text(text), x, y, size, color);
}

void drawTextVerbatim(const std::string& text, int x, int y, int size, Color color) {
    drawTranslated(uiFont(), text, x, y, size, color);
}

int textWidth(const std::string& text, int size) { return textWidthVerbatim(i18n::text(text), size); }

int textWidthVerbatim(const std::string& text, int size) {
    return (int)MeasureTextEx(uiFont(), text.c_str(), (float)size, textSpacing(size)).x;
}

void drawTextShadow(const std::string& text, int x, int y, int size, Color color) {
    Font font = uiFont();
    std::string t = i18n::text(text);
    int o = shadowOffset(size);
    drawTranslated(font, t, x + o, y + o, size, shadowColor(color));
    drawTranslated(font, t, x, y, size, color);
}

void drawTextCentered(const std::string& text, int cx, int y, int size, Color color, bool shadow) {
    int x = cx - textWidth(text, size) / 2;
    if (shadow) drawTextShadow(text, x, y, size, color);
    else drawTextPx(text, x, y, size, color);
}

// A space a line may break at: not one that keeps a French colon or question
// mark to its word ("passe : "), nor one after an initial ("M. Daniel").
static bool breakableSpace(const std::string& t, size_t at) {
    if (at + 1 < t.size() && std::strchr(":;!?", t[at + 1])) return false;
    const bool initial = at >= 2 && t[at - 1] == '.' && std::isupper((unsigned char)t[at - 2]) &&
                         (at == 2 || t[at - 3] == ' ' || t[at - 3] == '(');
    return !initial;
}

// The byte where a text is broken so that its first line, ended there, fits
// maxWidth: the last space that may break before which it fits; 0 when there is none.
static size_t lineBreak(const std::string& t, int maxWidth, int size) {
    for (size_t at = t.rfind(' '); at != std::string::npos && at > 0; at = t.rfind(' ', at - 1))
        if (breakableSpace(t, at) && textWidthVerbatim(t.substr(0, at), size) <= maxWidth) return at;
    return 0;
}

int fittingSize(const std::string& t, int maxWidth, int size, int smallest) {
    for (int s = size; s >= smallest; --s)
        if (textWidthVerbatim(t, s) <= maxWidth) return s;
    return 0;
}

namespace {

// How a translated text is drawn whole in maxWidth pixels: its lines (one or
// two), their size and how far the first is lowered.
struct InWidth {
    std::string lines[2];
    int count = 0;
    int size = 0;
    int lower = 0;
};

InWidth planInWidth(const std::string& t, int maxWidth, int size, int lineStep) {
    InWidth plan;
    if (t.empty()) return plan;
    plan.count = 1;
    plan.size = size;
    if (textWidthVerbatim(t, size) <= maxWidth) {
        plan.lines[0] = t;
        return plan;
    }
    // Two lines at a size, when the text breaks into two that fit.
    auto twoLines = [&](int at) {
        const size_t cut = lineBreak(t, maxWidth, at);
        const size_t next = cut > 0 ? t.find_first_not_of(' ', cut) : std::string::npos;
        const std::string rest = next != std::string::npos ? t.substr(next) : std::string();
        if (rest.empty() || textWidthVerbatim(rest, at) > maxWidth) return false;
        plan.lines[0] = t.substr(0, cut);
        plan.lines[1] = rest;
        plan.count = 2;
        plan.size = at;
        return true;
    };
    if (lineStep > 0 && twoLines(size)) return plan;
    const int smallest = std::min(size, 8);
    const int smaller = fittingSize(t, maxWidth, size - 1, smallest);
    // Too long for one line even small: two smaller lines before a cut.
    if (smaller == 0 && lineStep > 0)
        for (int at = size - 1; at >= smallest; --at)
            if (twoLines(at)) return plan;
    plan.size = smaller > 0 ? smaller : smallest;
    plan.lines[0] = smaller > 0 ? t : fitTextVerbatim(t, maxWidth, smallest);
    plan.lower = (size - plan.size) / 2;
    return plan;
}

// Where a planned line starts: at `anchor`, centred on it, or ending at it.
enum class Align { Left, Centre, Right };

int drawPlan(const InWidth& plan, Align align, int anchor, int y, int lineStep, Color color, bool shadow = false) {
    const Font font = uiFont();
    const int o = shadowOffset(plan.size);
    for (int i = 0; i < plan.count; ++i) {
        const int w = align == Align::Left ? 0 : textWidthVerbatim(plan.lines[i], plan.size);
        const int x = align == Align::Left ? anchor : align == Align::Centre ? anchor - w / 2 : anchor - w;
        const int ly = y + plan.lower + i * lineStep;
        if (shadow) drawTranslated(font, plan.lines[i], x + o, ly + o, plan.size, shadowColor(color));
        drawTranslated(font, plan.lines[i], x, ly, plan.size, color);
    }
    return plan.count;
}

}  // namespace

int drawTextInWidth(const std::string& text, int x, int y, int maxWidth, int size, Color color, int lineStep) {
    return drawPlan(planInWidth(i18n::text(text), maxWidth, size, lineStep), Align::Left, x, y, lineStep, color);
}

int drawTextInWidthCentered(const std::string& text, int cx, int y, int maxWidth, int size, Color color,
                            int lineStep) {
    return drawPlan(planInWidth(i18n::text(text), maxWidth, size, lineStep), Align::Centre, cx, y, lineStep, color);
}

int drawTextInWidthCenteredShadow(const std::string& text, int cx, int y, int maxWidth, int size, Color color,
                                  int lineStep) {
    return drawPlan(planInWidth(i18n::text(text), maxWidth, size, lineStep), Align::Centre, cx, y, lineStep, color,
                    true);
}

int drawTextInWidthShadow(const std::string& text, int x, int y, int maxWidth, int size, Color color) {
    return drawPlan(planInWidth(i18n::text(text), maxWidth, size, 0), Align::Left, x, y, 0, color, true);
}

int drawTextInWidthRight(const std::string& text, int right, int y, int maxWidth, int size, Color color, bool shadow) {
    return drawPlan(planInWidth(i18n::text(text), maxWidth, size, 0), Align::Right, right, y, 0, color, shadow);
}

std::string fitText(const std::string& text, int maxWidth, int size) {
    return fitTextVerbatim(i18n::text(text), maxWidth, size);
}

// The mark that ends a cut text, as the captions end theirs.
static const char* const CUT_MARK = "...";

// Bytes of the longest start of t that, followed by the cut mark, fits maxWidth at
// that size, cut between characters. One pass over the characters adds up
// their advances the way the measure does (the widest line, plus the spacing
// between the glyphs of the line that holds most), so a long text costs no
// more than measuring it a few times; the one measure at the end guards the
// result against any difference of rounding.
static size_t fitLength(const std::string& t, int maxWidth, int size) {
    const Font font = uiFont();
    if (!font.glyphs || !font.recs || font.glyphCount <= 0 || font.baseSize <= 0) return 0;
    const float scale = (float)size / font.baseSize;
    const float spacing = textSpacing(size);
    auto advance = [&font](int codepoint) {
        const int i = GetGlyphIndex(font, codepoint);
        const GlyphInfo& g = font.glyphs[i];
        return g.advanceX ? (float)g.advanceX : font.recs[i].width + g.offsetX;
    };
    const float dot = 3 * advance('.');
    float line = 0, widest = 0;
    int glyphs = 0, most = 0;
    std::vector<size_t> fits;  // lengths of the starts found to fit, shortest first
    size_t kept = 0;
    for (size_t at = 0; at < t.size() && t[at];) {
        const float withDot = std::max(widest, line + dot) * scale + (std::max(most, glyphs + 3) - 1) * spacing;
        if ((int)withDot > maxWidth) break;
        kept = at;
        fits.push_back(at);
        int bytes = 0;
        const int codepoint = GetCodepoint(t.c_str() + at, &bytes);
        at += std::max(bytes, 1);
        if (codepoint == '\n') {
            line = 0;
            glyphs = 0;
            continue;
        }
        line += advance(codepoint);
        ++glyphs;
        widest = std::max(widest, line);
        most = std::max(most, glyphs);
    }
    while (kept > 0 && textWidthVerbatim(t.substr(0, kept) + CUT_MARK, size) > maxWidth) {
        fits.pop_back();
        kept = fits.empty() ? 0 : fits.back();
    }
    return kept;
}

// Where a cut at `kept` bytes should fall so that no word is cut: there when
// a word ends there (a space or a punctuation mark follows), else at the last
// space before it; the spaces, separators (",;:/-(") and full stops that
// would end the kept text are dropped. When that would keep less than half
// the width of what fits (a long word after a short one, "2. " and a long
// name, or a first word alone too long), the text is cut between characters
// instead, since too little else would show.
static size_t wordCut(const std::string& t, size_t kept, int size) {
    if (kept == 0 || kept >= t.size()) return kept;
    size_t end = kept;
    if (!std::strchr(" ,;:.!?()", t[kept]) || !t[kept]) {
        end = t.rfind(' ', kept - 1);
        if (end == std::string::npos) return kept;
    }
    while (end > 0 && t[end - 1] && std::strchr(" ,;:/-(.", t[end - 1])) --end;
    if (end == kept) return kept;
    if (2 * textWidthVerbatim(t.substr(0, end), size) < textWidthVerbatim(t.substr(0, kept), size)) return kept;
    return end;
}

std::string fitTextVerbatim(const std::string& t, int maxWidth, int size) {
    layoutFit(t, maxWidth, size);
    if (textWidthVerbatim(t, size) <= maxWidth) return t;
    return t.substr(0, wordCut(t, fitLength(t, maxWidth, size), size)) + CUT_MARK;
}
