/*
 * Checks the helpers that wrap, sort and compare text and name colours, mostly by running tables
 * of inputs with their expected results. Wrapping is measured in pixels, so its tests need a
 * window and a font, and they take their widths from the same textWidth measure. The sort tests
 * build on each other: the key of a name is checked first, then the order of teams that follows
 * from it. The last test reads the catalogues in the source tree and ties the palette's names to
 * the keys that the translations must hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/text_utils.h"
#include "platform/localization.h"
#include "platform/localization_internal.h"
#include "render/text.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"

namespace {

using WrappedLines = std::vector<std::string>;

// Widths come from the layer's default font: a headless window, no font file.
class Wrap : public HeadlessWindow {
protected:
    // Pointing the translations at paths that do not exist keeps the English chosen in
    // WrapsTheTranslation out of later tests. The renderer is shut down while the window is still
    // there.
    void TearDown() override {
        i18n::init("/nonexistent", "/nonexistent/language.ini");
        renderShutdown();
        HeadlessWindow::TearDown();
    }
};

TEST_F(Wrap, BreaksBetweenWordsAndAtNewLines) {
    // Measured, not written as a number, so the cases do not depend on the font's metrics: at
    // exactly this width both words fit, and one pixel less sends "le" to the next line.
    int twoWords = textWidth("Bonjour le", 10);
    struct Case { const char* text; int width; WrappedLines lines; } cases[] = {
        {"Bonjour le monde", twoWords, {"Bonjour le", "monde"}},
        {"Bonjour le monde", twoWords - 1, {"Bonjour", "le monde"}},
        {"Bonjour le monde", 1000, {"Bonjour le monde"}},
        {"a\n\nb", 1000, {"a", "b"}},                    // blank lines disappear
        {"a\n", 1000, {"a"}},
        {"\n", 1000, {}},
        {"", 1000, {}},
        {"Anticonstitutionnellement", 10, {"Anticonstitutionnellement"}},  // a word is never broken
        {"a b", 0, {"a", "b"}},
        {"a  b", 1000, {"a  b"}},                        // extra spaces stay inside a line
        {"Première ligne\nSeconde ligne", textWidth("Première", 10), {"Première", "ligne", "Seconde", "ligne"}},
    };
    // The size 10 must be the one the widths were measured with.
    for (const Case& c : cases) EXPECT_EQ(wrapTextSz(c.text, c.width, 10), c.lines) << c.text << " in " << c.width;
}

TEST_F(Wrap, WrapsTheTranslation) {
    std::string root = std::string(ZV_BUILD_DIR) + "/test-output/locales/Wrap.Translation";
    std::filesystem::create_directories(root + "/locales");
    // The first row gives the language's name; the second maps the French key to its English text
    // across a tab.
    writeBytes(root + "/locales/en.tsv", "@name\tEnglish\nBonjour le monde\tHello big world\n");
    i18n::init(root + "/locales", root + "/language.ini");
    ASSERT_TRUE(i18n::select("en", false));
    // The width is taken from the English text, so the result holds only if the translation comes
    // before the wrapping.
    EXPECT_EQ(wrapTextSz("Bonjour le monde", textWidth("Hello big", 10), 10), (WrappedLines{"Hello big", "world"}));
}

// The text is a std::string built with its length, so the zero byte case really contains what
// follows the zero. "\x80" and "a" are separate literals because the escape would otherwise take
// the "a" as another hex digit.
TEST(TextUtils, SortKey) {
    struct Case { std::string text; std::string key; } cases[] = {
        {"Étoile Sportive", "etoile sportive"},
        {"Élodie", "elodie"},
        {"elodie", "elodie"},
        {"Œuvre", "ruvre"},            // U+0152 stands as its low byte, 'R'
        {"€", "???"},                  // a three-byte character: one '?' per byte
        {"\xF0\x9F\x98\x80", "????"},
        {"Ñandú", "nandu"},
        {"Straße", "strase"},
        {"2×3÷4", "2x3/4"},
        {"ÀÁÂÃÄÅÆÇ", "aaaaaaac"},
        {"þÞÿ", "tty"},
        {"\xC3", "?"},                 // a lead byte at the end
        {"\x80" "a", "?a"},            // a lone continuation byte
        {std::string("ab\0cd", 5), "ab"},  // stops at a zero byte
        {"AS Saint-Étienne", "as saint-etienne"},
    };
    for (const Case& c : cases) EXPECT_EQ(sortKey(c.text), c.key) << c.text;
}

TEST(TextUtils, SortTeamsByNameIsStableAndAccentBlind) {
    WorldFixture guard;
    const char* names[] = {"Évian", "Amiens", "lens", "Étoile", "Lens", "ajaccio", "Œuvre", "Le Mans", "Le"};
    std::vector<int> teams;
    for (const char* n : names) {
        Team t;
        t.name = n;
        g_world.teams.push_back(t);
        teams.push_back((int)g_world.teams.size() - 1);
    }
    // Equal keys keep their order of entry, so "lens" stays before "Lens". "Le Mans" precedes both
    // because a space sorts before "n", and "Œuvre" comes last under its key "ruvre".
    sortTeamsByName(teams);
    std::vector<std::string> sorted;
    for (int t : teams) sorted.push_back(g_world.teams[t].name);
    EXPECT_EQ(sorted, (std::vector<std::string>{"ajaccio", "Amiens", "Étoile", "Évian", "Le", "Le Mans", "lens", "Lens",
                                                "Œuvre"}));
    // -1 and 99 both get the empty key and keep their order; then Amiens (1) comes before Évian
    // (0).
    std::vector<int> odd = {1, -1, 99, 0};  // not teams: an empty name, first
    sortTeamsByName(odd);
    EXPECT_EQ(odd, (std::vector<int>{-1, 99, 1, 0}));
}

// An exact colour gets the bare name and a near one the "≈" mark, even one step away as with
// E2001B. Pure black is named exactly although the nearest palette entry is 101010.
TEST(TextUtils, ColorNames) {
    struct Case { uint32_t rgb; const char* name; } cases[] = {
        {0xE2001A, "Rouge"}, {0xE2001B, "≈ Rouge"}, {0xFFFFFF, "Blanc"}, {0xF3E5C0, "Crème"},
        {0x000000, "Noir"}, {0x00000A, "≈ Noir"}, {0xFF69B4, "Rose"}, {0xFFE500, "≈ Jaune"},
        {0xFF000000, "Noir"}, {0xFFFFE500, "≈ Jaune"},  // bits above 23 are ignored
    };
    for (const Case& c : cases) EXPECT_EQ(colorName(c.rgb), c.name) << std::hex << c.rgb;
    for (int i = 0; i < PALETTE_COUNT; ++i) EXPECT_EQ(colorName(PALETTE[i]), PALETTE_NAMES[i]);
}

TEST(TextUtils, PaletteIndexIsTheNearestEntry) {
    // Squared distances summed over the three bytes; 0x7F7F7F lies nearer to
    // grey 808080 than anything, pure black nearest to 101010.
    struct Case { uint32_t rgb; int index; } cases[] = {
        {0xFFFFFF, 0}, {0x101010, 1}, {0x000000, 1}, {0x7F7F7F, 13}, {0x0055A5, 6},
        {0xFF69B4, 17}, {0xFE0000, 2}, {0xFF000000u | 0x6CABDD, 7},  // the alpha byte is ignored
    };
    // For example, 7F7F7F differs from 808080 by 1 in each byte, a sum of 3.
    for (const Case& c : cases) EXPECT_EQ(paletteIndex(c.rgb), c.index) << std::hex << c.rgb;
    // This also rules out two equal entries, as one of them would give the other's index.
    for (int i = 0; i < PALETTE_COUNT; ++i) EXPECT_EQ(paletteIndex(PALETTE[i]), i);
}

// The shipped catalogues: English covers this module's texts, and the
// translators' template lists exactly the English keys.
TEST(ShippedCatalogues, EnglishAndTemplateAgree) {
    std::string dir = std::string(ZV_SOURCE_DIR) + "/runtime/locales";
    i18n::Catalog en;
    ASSERT_TRUE(i18n::readCatalog(dir + "/en.tsv", en));
    EXPECT_EQ(en["@name"], "English");
    // count looks without inserting, whereas operator[] would add a missing key to en and so to
    // the set compared below.
    for (const char* key : {"ui.position.gk", "ui.position.df", "ui.position.mf", "ui.position.fw"})
        EXPECT_EQ(en.count(key), 1u) << key;
    for (const char* name : PALETTE_NAMES) EXPECT_EQ(en.count(name), 1u) << name;

    std::set<std::string> templateKeys, englishKeys;
    std::string body = readBytes(dir + "/template.tsv");
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        // A last line without a newline ends at the end of the text; start then passes the size
        // and the loop stops.
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        start = end + 1;
        // Skipping empty lines first is also what makes line.back() valid.
        if (line.empty() || line[0] == '#') continue;
        ASSERT_EQ(line.back(), '\t') << "template lines hold keys only: " << line;
        // The tab is cut off and escapes are resolved, so the key has the form it has in the
        // catalogue.
        templateKeys.insert(i18n::unescape(line.substr(0, line.size() - 1)));
    }
    for (const auto& entry : en) englishKeys.insert(entry.first);
    EXPECT_EQ(templateKeys, englishKeys) << "run python3 tools/locales/make_template.py";
}

}  // namespace
