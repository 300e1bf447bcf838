#include "render/text.h"

#include <algorithm>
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

static bool fontLoaded(const Font& f) { return f.texture.id != 0; }

void unloadUiFont() {
    if (fontLoaded(g_uiFont)) UnloadFont(g_uiFont);
    g_uiFont = Font{};
    g_uiFontRevision = -1;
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
            if (fontLoaded(g_uiFont)) SetTextureFilter(g_uiFont.texture, TEXTURE_FILTER_POINT);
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

// Draws an already translated text.
static void drawTranslated(const Font& font, const std::string& t, int x, int y, int size, Color color) {
    layoutText(t, x, y, size);
    DrawTextEx(font, t.c_str(), Vector2{(float)x, (float)y}, (float)size, textSpacing(size), color);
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

std::string fitText(const std::string& text, int maxWidth, int size) {
    return fitTextVerbatim(i18n::text(text), maxWidth, size);
}

std::string fitTextVerbatim(const std::string& t, int maxWidth, int size) {
    layoutFit(t, maxWidth, size);
    if (textWidthVerbatim(t, size) <= maxWidth) return t;
    std::string s = t;
    while (!s.empty() && textWidthVerbatim(s + ".", size) > maxWidth) {
        size_t cut = s.size() - 1;
        while (cut > 0 && ((unsigned char)s[cut] & 0xC0) == 0x80) --cut;
        s.resize(cut);
    }
    return s + ".";
}
