#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/localization.h"
#include "platform/raylib/headless.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "render/text_internal.h"
#include "render/text_verbatim.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

TEST(UiText, SpacingShadowAndColours) {
    struct Case { int size; float spacing; int offset; } cases[] = {
        {8, 0, 1}, {9, 0, 1}, {10, 1, 1}, {19, 1, 1}, {20, 2, 2}, {29, 2, 2}, {30, 3, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(textSpacing(c.size), c.spacing) << c.size;
        EXPECT_EQ(shadowOffset(c.size), c.offset) << c.size;
    }
    struct Shadow { unsigned char alpha, shadow; } shadows[] = {{255, 204}, {100, 80}, {0, 0}, {1, 0}};
    for (const Shadow& s : shadows) EXPECT_COLOR(shadowColor(Color{200, 100, 50, s.alpha}), (Color{0, 0, 0, s.shadow}));
    EXPECT_COLOR(hexc(0x1E90FF, 255), (Color{30, 144, 255, 255}));
    EXPECT_COLOR(hexc(0xE2001A, 128), (Color{226, 0, 26, 128}));
    EXPECT_COLOR(hexc(0xFF123456), (Color{0x12, 0x34, 0x56, 255}));  // bits above 23 are ignored
    EXPECT_COLOR(C_TXT, (Color{235, 240, 255, 255}));
    EXPECT_COLOR(C_BAD, (Color{255, 110, 100, 255}));
}

// A headless canvas with a catalogue directory of its own; the font file is
// copied in only where a test asks for it.
class UiTextDraw : public HeadlessWindow {
protected:
    std::string root, dir, pref;
    void SetUp() override {
        width = 320;
        height = 120;
        HeadlessWindow::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::string(ZV_BUILD_DIR) + "/test-output/locales/UiText." + info->name();
        std::filesystem::remove_all(root);
        dir = root + "/locales";
        pref = root + "/language.ini";
        std::filesystem::create_directories(dir);
        writeBytes(dir + "/en.tsv",
                   "@name\tEnglish\n"
                   "ui.position.gk\tG\nui.position.df\tD\nui.position.mf\tM\nui.position.fw\tF\n"
                   "Équipe\tTeam\n"
                   "Coup d'envoi à {0}\tKick-off at {0} — “live” Ω\n"
                   "Victoire de {0} contre {1}\tWin for {0} against {1}\n");
    }
    void TearDown() override {
        renderShutdown();
        i18n::init(dir + "/none", dir + "/none.ini");
        HeadlessWindow::TearDown();
    }
    void withFont() { std::filesystem::copy_file(DEJAVU_SANS, dir + "/font.ttf"); }
    // Inked pixels (any channel lit) of a rectangle.
    int inked(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y).r + at(x, y).g + at(x, y).b > 0;
        return n;
    }
    int leftInk(int y0, int y1) const {
        for (int x = 0; x < width; ++x)
            for (int y = y0; y < y1; ++y)
                if (at(x, y).r + at(x, y).g + at(x, y).b > 0) return x;
        return -1;
    }
    void drawSample() {
        i18n::protect("Olympique Lyonnais");
        drawTextPx("Équipe", 4, 4, 10, C_TXT);
        drawTextShadow("Coup d'envoi à 21h00", 4, 20, 20, C_HI);
        drawTextCentered("Victoire de Olympique Lyonnais contre Brest", width / 2, 50, 10, C_GOOD, true);
        drawTextPx(fitText("Victoire de Olympique Lyonnais contre Brest", 120, 10), 4, 70, 10, C_BAD);
        std::string positions;
        for (int p = 0; p < 4; ++p) positions += std::string(uiPosName(p)) + " ";
        drawTextPx(positions, 4, 90, 20, C_DIM);
    }
};

TEST_F(UiTextDraw, FrenchAndEnglishWithTheTrueTypeFont) {
    withFont();
    i18n::init(dir, pref);
    drawSample();
    EXPECT_GT(inked(0, 0, width, height), 500);
    save("text_ttf_fr");
    unsigned frenchAtlas = uiFont().texture.id;
    EXPECT_NE(frenchAtlas, GetFontDefault().texture.id);
    EXPECT_EQ(uiFont().baseSize, UI_FONT_SIZE);
    // The French atlas holds the shipped files' letters, not the English
    // catalogue's own Greek one.
    EXPECT_NE(uiFont().glyphs[GetGlyphIndex(uiFont(), 0x3A9)].value, 0x3A9);

    ClearBackground(BLACK);
    ASSERT_TRUE(i18n::select("en", false));
    drawSample();
    save("text_ttf_en");
    Font en = uiFont();
    EXPECT_NE(en.texture.id, frenchAtlas);  // rebuilt for the new revision
    for (int cp : {0x2014, 0x201C, 0x201D, 0x3A9})
        EXPECT_EQ(en.glyphs[GetGlyphIndex(en, cp)].value, cp) << "U+" << std::hex << cp;
    EXPECT_EQ(textWidth("Équipe", 20), (int)MeasureTextEx(en, "Team", 20, 2).x);
    EXPECT_STREQ(uiPosName(3), "F");

    // Released at shutdown; the next text builds it again.
    renderShutdown();
    EXPECT_NE(uiFont().texture.id, GetFontDefault().texture.id);
}

TEST_F(UiTextDraw, DefaultFontWithoutTheFontFile) {
    i18n::init(dir, pref);
    drawSample();
    EXPECT_GT(inked(0, 0, width, height), 300);
    save("text_default_fr");

    ClearBackground(BLACK);
    ASSERT_TRUE(i18n::select("en", false));
    drawSample();
    EXPECT_GT(inked(0, 0, width, height), 300);
    save("text_default_en");
    EXPECT_EQ(uiFont().texture.id, GetFontDefault().texture.id);
    EXPECT_EQ(textWidth("Équipe", 10), MeasureText("Team", 10));

    // A file the layer cannot use counts as missing.
    writeBytes(dir + "/font.ttf", "not a font");
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(uiFont().texture.id, GetFontDefault().texture.id);
    drawTextPx("Équipe", 4, 4, 10, C_TXT);
    EXPECT_GT(inked(0, 0, 60, 16), 0);
}

TEST_F(UiTextDraw, ShadowAndCentring) {
    i18n::init(dir, pref);  // French, default font: widths are whole pixels of the bitmap font
    // The shadow sits one pixel right and down below size 20 (two from 20 on),
    // black at 0.8 of the text's alpha: over grey 100 it reads 20.
    for (int size : {10, 20}) {
        ClearBackground(Color{100, 100, 100, 255});
        drawTextShadow("Hi", 10, 10, size, WHITE);
        int o = shadowOffset(size), text = 0, shadow = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                if (at(x, y).r != 255) continue;
                ++text;
                Color below = at(x + o, y + o);
                EXPECT_TRUE(below.r == 255 || (below.r >= 19 && below.r <= 21)) << size << " at " << x << "," << y;
                shadow += below.r != 255;
            }
        EXPECT_GT(text, 10) << size;
        EXPECT_GT(shadow, 2) << size;
    }

    ClearBackground(BLACK);
    for (const char* t : {"Zorvane", "Zorvanes", "ab", "abc"}) {
        ClearBackground(BLACK);
        int w = textWidth(t, 10);
        drawTextCentered(t, 100, 60, 10, WHITE, false);
        EXPECT_EQ(leftInk(55, 75), 100 - w / 2) << t << " width " << w;
    }
}

TEST_F(UiTextDraw, FitCutsWholeCharacters) {
    i18n::init(dir, pref);
    const std::string word = "équipe";
    int full = textWidth(word, 10);
    EXPECT_EQ(fitText(word, full, 10), word);   // fits: no mark
    EXPECT_EQ(fitText(word, 0, 10), "...");     // not even the mark fits
    for (int w = 0; w < full; ++w) {
        std::string fit = fitText(word, w, 10);
        ASSERT_GE(fit.size(), 3u);
        ASSERT_EQ(fit.substr(fit.size() - 3), "...") << w;
        std::string kept = fit.substr(0, fit.size() - 3);
        EXPECT_EQ(word.compare(0, kept.size(), kept), 0) << w;
        // Never half of "é": the cut falls on a character boundary.
        EXPECT_TRUE(kept.size() == 0 || kept.size() >= 2) << w;
        if (!kept.empty()) {
            EXPECT_LE(textWidth(fit, 10), w) << w;
        }
    }
    EXPECT_EQ(fitText(word, textWidth("é...", 10), 10), "é...");
    // The translation is what gets cut.
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(fitText("Équipe", 200, 10), "Team");
    EXPECT_EQ(fitText("Équipe", textWidth("Te...", 10), 10), "Te...");
}

// A long word (a name from an edit file, say) is cut to the longest start,
// between characters, that fits with its "..." mark: one character more would
// not fit. With the default font and with the interface font, on one line and
// on several.
TEST_F(UiTextDraw, FitOfALongWordKeepsTheLongestStartThatFits) {
    const std::string piece = "AssociationSportiveÉlandeSaint-Étienne-du-Rouvray";
    std::string oneLine;
    while (oneLine.size() < 8000) oneLine += piece;
    const std::string lines = oneLine.substr(0, 300) + "\n" + oneLine.substr(0, 900) + "\nÉ";
    for (bool font : {false, true}) {
        if (font) withFont();
        i18n::init(dir, pref);
        for (const std::string& text : {oneLine, lines})
            for (int width : {0, 3, 40, 301, 4000}) {
                for (int size : {10, 20}) {
                    const std::string fit = fitTextVerbatim(text, width, size);
                    ASSERT_GE(fit.size(), 3u);
                    ASSERT_EQ(fit.substr(fit.size() - 3), "...");
                    const std::string kept = fit.substr(0, fit.size() - 3);
                    ASSERT_EQ(text.compare(0, kept.size(), kept), 0) << width;
                    if (!kept.empty()) { EXPECT_LE(textWidthVerbatim(fit, size), width) << font << " " << width; }
                    size_t next = kept.size() + 1;
                    while (next < text.size() && ((unsigned char)text[next] & 0xC0) == 0x80) ++next;
                    EXPECT_GT(textWidthVerbatim(text.substr(0, next) + "...", size), width)
                        << font << " " << width << " " << size << " kept " << kept.size();
                }
            }
        renderShutdown();
    }
}

// A text of several words is cut after a whole word, without the separator
// before the cut, and ends with "..."; a word never loses letters while an
// earlier word can end the text, unless the words would keep less than half
// of what fits: then the cut falls between characters.
TEST_F(UiTextDraw, FitCutsBetweenWords) {
    withFont();
    i18n::init(dir, pref);
    const std::string sentence = "Sélection A (Coupe du monde, championnat continental)";
    const std::string name = "2. WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    struct Case {
        std::string text;
        const char* room;  // the width given: this text's, mark included
        const char* fit;
    } cases[] = {
        {sentence, "Sélection...", "Sélection..."},
        {sentence, "Sélection A...", "Sélection A..."},
        {sentence, "Sélection A (Coupe du...", "Sélection A (Coupe du..."},
        {sentence, "Sélection A (Coupe du monde...", "Sélection A (Coupe du monde..."},
        {sentence, "Sélection A (Coupe du mon...", "Sélection A (Coupe du..."},
        // The first word alone too long: cut between its characters.
        {sentence, "Sél...", "Sél..."},
        // A kept word that ends with a full stop loses it before the mark.
        {"Association Ent. Monthermé-Sud", "Association Ent. Mo...", "Association Ent..."},
        // A one-word name after its number: the number alone would be all
        // that shows, so the name is cut between its letters.
        {name, "2. WWWWWWWWWW...", "2. WWWWWWWWWW..."},
        {"Ent. Monthermé-Sud", "Ent. Month...", "Ent. Month..."},
    };
    for (const Case& c : cases) {
        const int w = textWidth(c.room, 10);
        EXPECT_EQ(fitText(c.text, w, 10), c.fit) << c.room;
        // A pixel or two more than the cut needs keeps the same cut.
        EXPECT_EQ(fitText(c.text, w + 1, 10), c.fit) << c.room;
    }
    EXPECT_EQ(fitText(sentence, textWidth(sentence, 10), 10), sentence);
}

// A text too wide for its room is drawn whole: on two lines when asked,
// else smaller; cut between words only when even size 8 is too wide.
TEST_F(UiTextDraw, TextInWidthIsDrawnWhole) {
    withFont();
    i18n::init(dir, pref);
    const std::string text = "Intersaison : modifiables";
    const int full = textWidth(text, 10);
    ClearBackground(BLACK);
    EXPECT_EQ(drawTextInWidth(text, 4, 4, full, 10, WHITE), 1);
    EXPECT_EQ(inked(4 + full + 2, 0, width, height), 0);

    ClearBackground(BLACK);
    const int room = textWidth("Intersaison :", 10) + 2;
    EXPECT_EQ(drawTextInWidth(text, 4, 4, room, 10, WHITE, 11), 2);
    EXPECT_EQ(inked(4 + room + 1, 0, width, height), 0) << "nothing past the room";
    EXPECT_GT(inked(0, 15, width, 26), 0) << "a second line";

    ClearBackground(BLACK);
    const int smaller = textWidth(text, 8);
    EXPECT_EQ(drawTextInWidth(text, 4, 4, smaller, 10, WHITE), 1);
    EXPECT_EQ(inked(4 + smaller + 1, 0, width, height), 0);
    EXPECT_EQ(inked(0, 16, width, height), 0) << "one line";

    ClearBackground(BLACK);
    EXPECT_EQ(drawTextInWidth(text, 4, 4, 30, 10, WHITE, 11), 1);
    EXPECT_EQ(inked(4 + 31, 0, width, height), 0) << "cut to its room";
    EXPECT_EQ(drawTextInWidth("", 4, 4, 30, 10, WHITE), 0);

    // Against the right edge: whole and smaller, in the room left of `right`.
    ClearBackground(BLACK);
    const int right = 4 + smaller + 20;
    EXPECT_EQ(drawTextInWidthRight(text, right, 4, smaller, 10, WHITE), 1);
    EXPECT_EQ(inked(0, 0, right - smaller - 1, height), 0) << "nothing left of the room";
    EXPECT_EQ(inked(right + 1, 0, width, height), 0) << "nothing past its right edge";
    EXPECT_GT(inked(right - 6, 0, right + 1, height), 0) << "it ends at its right edge";
}

// Two lines break at a space, but never between an initial and its name nor
// before a French colon.
TEST_F(UiTextDraw, TwoLinesKeepAnInitialWithItsNameAndAColonWithItsWord) {
    withFont();
    i18n::init(dir, pref);
    struct Case {
        const char* text;
        const char* upTo;   // the widest first line the room holds
        const char* first;  // the first line drawn
    } cases[] = {
        {"1' But M. Maillard (passe : M. Daniel)", "1' But M. Maillard (passe : M.", "1' But M. Maillard (passe :"},
        {"1' But M. Maillard (passe : M. Daniel)", "1' But M. Maillard (passe", "1' But M. Maillard"},
        {"Une victoire nette : 3-0", "Une victoire nette", "Une victoire"},
    };
    for (const Case& c : cases) {
        const int room = textWidth(c.upTo, 10) + 1;
        layoutStart();
        const int lines = drawTextInWidth(c.text, 4, 4, room, 10, WHITE, 11);
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        ASSERT_EQ(lines, 2) << c.text;
        ASSERT_EQ(drawn.texts.size(), 2u);
        EXPECT_EQ(drawn.texts[0].text, c.first) << c.upTo;
    }
}

// At size 10 (half the atlas's size) a capital's accent and every stem keep
// full ink: none falls between the samples of the scaled glyph.
TEST_F(UiTextDraw, SmallCapitalsKeepTheirAccentsAndStems) {
    withFont();
    i18n::init(dir, pref);
    for (int x0 : {4, 5}) {  // whatever the glyph's phase
        ClearBackground(BLACK);
        drawTextPx("É", x0, 4, 10, WHITE);
        int bar = -1;  // the E's top bar: the first row with three bright pixels
        for (int y = 4; y < 14 && bar < 0; ++y) {
            int bright = 0;
            for (int x = 0; x < 20; ++x) bright += at(x, y).r > 200;
            if (bright >= 3) bar = y;
        }
        ASSERT_GT(bar, 4) << "a bar below the accent";
        int accent = 0, stem = 0;
        for (int y = 0; y < bar; ++y)
            for (int x = 0; x < 20; ++x) accent = std::max(accent, (int)at(x, y).r);
        for (int y = bar; y < bar + 6; ++y) {
            int row = 0;
            for (int x = 0; x < 20; ++x) row = std::max(row, (int)at(x, y).r);
            stem += row > 200;
        }
        EXPECT_GT(accent, 200) << "the accent is inked at x " << x0;
        EXPECT_EQ(stem, 6) << "the stem is inked on every row at x " << x0;
    }
}

// The centred form keeps each line, whole, on its centre: smaller, or on two
// lines, like the left-aligned one.
TEST_F(UiTextDraw, TextInWidthCentredStaysOnItsCentre) {
    withFont();
    i18n::init(dir, pref);
    const std::string text = "Intersaison : modifiables";
    const int smaller = textWidth(text, 8);
    EXPECT_EQ(fittingSize(text, smaller, 10, 8), 8);
    EXPECT_EQ(fittingSize(text, smaller - 1, 10, 8), 0);
    ClearBackground(BLACK);
    EXPECT_EQ(drawTextInWidthCentered(text, 100, 4, smaller, 10, WHITE), 1);
    EXPECT_EQ(inked(0, 0, 100 - smaller / 2 - 1, height), 0) << "nothing left of the room";
    EXPECT_EQ(inked(100 + smaller / 2 + 2, 0, width, height), 0) << "nothing right of it";
    EXPECT_GT(inked(0, 0, 100, height), 0);
    EXPECT_GT(inked(100, 0, width, height), 0);

    ClearBackground(BLACK);
    const int room = textWidth("Intersaison :", 10) + 2;
    EXPECT_EQ(drawTextInWidthCentered(text, 100, 4, room, 10, WHITE, 11), 2);
    EXPECT_EQ(inked(0, 0, 100 - room / 2 - 1, height), 0);
    EXPECT_EQ(inked(100 + room / 2 + 2, 0, width, height), 0);
    EXPECT_GT(inked(0, 15, width, 26), 0) << "a second line";
}

TEST_F(UiTextDraw, PositionLabels) {
    i18n::init(dir, pref);
    struct Case { int pos; const char* french; const char* english; } cases[] = {
        {-5, "G", "G"}, {0, "G", "G"}, {1, "D", "D"}, {2, "M", "M"}, {3, "A", "F"}, {7, "A", "F"}};
    for (const Case& c : cases) EXPECT_STREQ(uiPosName(c.pos), c.french) << c.pos;
    ASSERT_TRUE(i18n::select("en", false));
    for (const Case& c : cases) EXPECT_STREQ(uiPosName(c.pos), c.english) << c.pos;
}

}  // namespace
