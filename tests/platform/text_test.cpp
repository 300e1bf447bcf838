/*
 * Draws text into a small headless window and compares the pixels that appear with what the
 * measuring functions report. The Text fixture sets the window size, and its ink method scans a
 * region for the bounding box of lit pixels, which tests set against the measured width and
 * height. Other tests feed unusable files to the font loader, measure several lines with a
 * hand-made font and decode UTF-8.
 */
#include <cstring>
#include <string>
#include <vector>

#include "platform_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// Starts inside out, with minimums above any pixel coordinate and maximums below, so the first
// inked pixel sets all four. Without ink, x1 stays -1.
struct Extent {
    int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;  // inked pixels, inclusive
    bool empty() const { return x1 < 0; }
};

class Text : public HeadlessWindow {
protected:
    void SetUp() override {
        width = 320;
        height = 80;
        HeadlessWindow::SetUp();
    }
    // The right and bottom bounds are exclusive, while the returned Extent is inclusive. Only red
    // is read, which is enough for white text.
    Extent ink(int x0, int y0, int x1, int y1) const {
        Extent e;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y).r > 0) {
                    e.x0 = std::min(e.x0, x);
                    e.x1 = std::max(e.x1, x);
                    e.y0 = std::min(e.y0, y);
                    e.y1 = std::max(e.y1, y);
                }
        return e;
    }
};

TEST_F(Text, DefaultFontInkMatchesItsMeasure) {
    struct Case { const char* text; int size; int x, y; } cases[] = {
        {"Zorvane", 10, 2, 2}, {"Zorvane", 20, 2, 20}, {"Ligue 1 : 38 journees", 10, 100, 2}, {"MATCH", 30, 150, 40}};
    for (const Case& c : cases) {
        DrawText(c.text, c.x, c.y, c.size, WHITE);
        int w = MeasureText(c.text, c.size);
        // The box reaches past the measured one so that stray ink shows up in the extent. Nothing
        // is cleared between cases, so each must be placed clear of the earlier ones.
        Extent e = ink(c.x - 2, c.y - 2, std::min(width, c.x + w + 4), std::min(height, c.y + c.size + 2));
        ASSERT_FALSE(e.empty()) << c.text;
        EXPECT_EQ(e.x0, c.x) << c.text;
        // The measure includes no spacing after the last glyph: text at x = 2 measuring 40 would
        // have its last inked column at 41.
        EXPECT_EQ(e.x1, c.x + w - 1) << c.text;
        EXPECT_GE(e.y0, c.y) << c.text;
        EXPECT_LT(e.y1, c.y + c.size) << c.text;
        Vector2 m = MeasureTextEx(GetFontDefault(), c.text, (float)c.size, (float)(c.size / 10));
        EXPECT_EQ((int)m.x, w);
        EXPECT_EQ(m.y, (float)c.size);
    }
    save("text_default_font");
    // Sizes below 10 draw at 10.
    EXPECT_EQ(MeasureText("abc", 4), MeasureText("abc", 10));
    EXPECT_EQ(MeasureText("", 10), 0);
}

TEST_F(Text, DefaultFontHasTheFrenchLetters) {
    const char* french = "àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ«»°€";
    int count = 0;
    int* cps = LoadCodepoints(french, &count);
    Font f = GetFontDefault();
    int question = GetGlyphIndex(f, '?');
    for (int i = 0; i < count; ++i) EXPECT_NE(GetGlyphIndex(f, cps[i]), question) << "U+" << std::hex << cps[i];
    UnloadCodepoints(cps);

    DrawText("Équipe de Sète : coefficient élevé, cœur", 2, 10, 10, WHITE);
    Extent e = ink(0, 0, width, 30);
    EXPECT_EQ(e.y0, 9);  // the accent of É sits one pixel above the text box
    DrawText("É", 2, 40, 20, WHITE);
    EXPECT_EQ(ink(0, 30, 40, 70).y0, 38);
    save("text_french");

    // A character the font lacks draws and measures as '?'.
    EXPECT_EQ(MeasureText("\xe4\xb8\xad", 10), MeasureText("?", 10));
}

TEST_F(Text, TrueTypeFontInkMatchesItsMeasure) {
    ASSERT_TRUE(FileExists(DEJAVU));
    std::vector<int> cps;
    for (int c = 32; c < 256; ++c) cps.push_back(c);
    cps.push_back(0x153);
    Font font = LoadFontEx(DEJAVU, 20, cps.data(), (int)cps.size());
    ASSERT_NE(font.texture.id, 0u);
    // A failed load gives the default font, so a nonzero id alone would not prove that the file
    // was used.
    ASSERT_NE(font.texture.id, GetFontDefault().texture.id);
    EXPECT_EQ(font.glyphCount, (int)cps.size());
    SetTextureFilter(font.texture, TEXTURE_FILTER_POINT);

    const char* texts[] = {"Zorvane", "Stade de l'Abbé-Deschamps", "cœur 2-1"};
    int y = 4;
    for (const char* t : texts) {
        Vector2 m = MeasureTextEx(font, t, 20, 2);
        DrawTextEx(font, t, Vector2{4, (float)y}, 20, 2, WHITE);
        Extent e = ink(0, y - 4, width, y + 24);
        ASSERT_FALSE(e.empty()) << t;
        // Glyphs of this font may have blank space at their sides, so the edges get a few pixels
        // of tolerance where the default font must match exactly.
        EXPECT_GE(e.x0, 4) << t;
        EXPECT_LE(e.x0, 6) << t;
        EXPECT_LE(e.x1, 4 + (int)m.x) << t;
        EXPECT_GE(e.x1, 4 + (int)m.x - 4) << t;
        EXPECT_GE(e.y0, y) << t;
        EXPECT_LE(e.y1, y + 22) << t;
        EXPECT_EQ(m.y, 20.0f);
        y += 25;
    }
    save("text_truetype");

    // Drawn at twice the size, the measure doubles (spacing aside).
    Vector2 a = MeasureTextEx(font, "Zorvane", 20, 0), b = MeasureTextEx(font, "Zorvane", 40, 0);
    EXPECT_FLOAT_EQ(b.x, 2 * a.x);
    UnloadFont(font);
}

TEST_F(Text, UnusableFontFilesGiveTheDefaultFont) {
    int size = 0;
    unsigned char* dejavu = LoadFileData(DEJAVU, &size);
    ASSERT_NE(dejavu, nullptr);
    std::vector<unsigned char> full(dejavu, dejavu + size);
    UnloadFileData(dejavu);

    std::vector<unsigned char> truncated(full.begin(), full.begin() + 5000);
    std::vector<unsigned char> tableOutside = full;
    // First table record: its offset points past the end of the file.
    tableOutside[12 + 8] = 0x7f;
    std::vector<unsigned char> noise(4096);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = (unsigned char)(i * 97 + 13);
    // These four bytes are the TrueType version number, so the signature looks right and the noise
    // begins behind it.
    noise[0] = 0; noise[1] = 1; noise[2] = 0; noise[3] = 0;

    struct Case { const char* name; std::vector<unsigned char> bytes; } cases[] = {
        {"truncated.ttf", truncated}, {"table_outside.ttf", tableOutside}, {"noise.ttf", noise}, {"empty.ttf", {}}};
    unsigned defaultId = GetFontDefault().texture.id;
    for (const Case& c : cases) {
        std::string path = outPath(c.name);
        SaveFileData(path.c_str(), (void*)c.bytes.data(), (int)c.bytes.size());
        Font f = LoadFontEx(path.c_str(), 20, nullptr, 0);
        EXPECT_EQ(f.texture.id, defaultId) << c.name;
        UnloadFont(f);  // the default font is never unloaded
    }
    EXPECT_EQ(LoadFontEx("/nonexistent/font.ttf", 20, nullptr, 0).texture.id, defaultId);
    // Three of these are no Unicode code points, 0x110000 being the first past the limit, yet each
    // request keeps a glyph slot and the count stays 4.
    int odd[] = {-5, 'A', 0x7FFFFFFF, 0x110000};
    Font f = LoadFontEx(DEJAVU, 12, odd, 4);
    EXPECT_NE(f.texture.id, defaultId);
    EXPECT_EQ(f.glyphCount, 4);
    UnloadFont(f);
    EXPECT_TRUE(IsFontValid(GetFontDefault()));
    EXPECT_EQ(GetFontDefault().texture.id, defaultId);
    DrawText("ok", 0, 0, 10, WHITE);
}

// Over several lines the measure takes the widest line and adds the spacing
// for the line with the most glyphs, which need not be the same line. The
// font is made here: base size 10, 'W' advances 8 and 'i' 2.
TEST_F(Text, MultiLineMeasureCountsTheMostGlyphsOfAnyLine) {
    Font font{};
    font.baseSize = 10;
    font.glyphCount = 3;
    Image atlas = GenImageColor(16, 16, WHITE);
    font.texture = LoadTextureFromImage(atlas);
    UnloadImage(atlas);
    // UnloadFont at the end gets these arrays to release, so they come from MemAlloc and not from
    // new or the stack.
    font.glyphs = (GlyphInfo*)MemAlloc(sizeof(GlyphInfo) * 3);
    font.recs = (Rectangle*)MemAlloc(sizeof(Rectangle) * 3);
    const int values[3] = {'W', 'i', '?'}, advances[3] = {8, 2, 5};
    for (int i = 0; i < 3; ++i) {
        font.glyphs[i].value = values[i];
        font.glyphs[i].advanceX = advances[i];
        font.recs[i] = Rectangle{0, 0, (float)advances[i], 10};
    }
    // At size 20 the scale is 2, so "WW" is 32 wide; six glyphs add five gaps of 3, which makes
    // 47. Lines are 2 pixels apart at both sizes: 20 + 2 + 20 = 42. A trailing newline still adds
    // a line, as "WW\n" shows.
    struct Case { const char* text; float size, spacing; Vector2 expected; } cases[] = {
        {"WW\niiiiii", 20, 3, {47, 42}},   // widest "WW" (32), six glyphs on the second line
        {"iiiiii\nWW", 20, 3, {47, 42}},
        {"WW", 20, 3, {35, 20}},
        {"WW\n", 20, 3, {35, 42}},
        {"W\n\nii", 10, 1, {9, 34}},
        {"iiiiiiiiii\nWW", 10, 2, {38, 22}}, // the widest line has the most glyphs too
        {"WW\niiiiii", 20, 0, {32, 42}},
    };
    for (const Case& c : cases) {
        Vector2 m = MeasureTextEx(font, c.text, c.size, c.spacing);
        EXPECT_FLOAT_EQ(m.x, c.expected.x) << c.text;
        EXPECT_FLOAT_EQ(m.y, c.expected.y) << c.text;
    }
    UnloadFont(font);
}

TEST(Codepoints, Utf8Decoding) {
    int count = 0;
    int* cps = LoadCodepoints("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", &count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(cps[0], 'a');
    EXPECT_EQ(cps[1], 0xE9);
    EXPECT_EQ(cps[2], 0x20AC);
    EXPECT_EQ(cps[3], 0x1F600);
    UnloadCodepoints(cps);

    // In order: a byte that UTF-8 never uses, a lead byte without its continuation, an overlong
    // zero, the surrogate U+D800 and a value past U+10FFFF.
    struct Case { const char* text; int expected; } bad[] = {
        {"\xff", '?'}, {"\xc3", '?'}, {"\xc0\x80", '?'}, {"\xed\xa0\x80", '?'}, {"\xf4\x90\x80\x80", '?'}};
    for (const Case& c : bad) {
        int size = 0;
        EXPECT_EQ(GetCodepoint(c.text, &size), c.expected) << c.text;
        // Bad input consumes a single byte, so a caller stepping by size moves on and can resume
        // at the next byte.
        EXPECT_EQ(size, 1);
    }
    cps = LoadCodepoints("", &count);
    EXPECT_EQ(count, 0);
    UnloadCodepoints(cps);
}

} // namespace
