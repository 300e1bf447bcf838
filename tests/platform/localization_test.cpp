#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/localization.h"
#include "platform/localization_internal.h"
#include "tests/support/locale_fixture.h"
#include "world/text.h"

namespace {

std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const i18n::Language& lang : i18n::languages()) out.push_back(lang.code);
    return out;
}

using Catalogues = LocaleTest;

TEST_F(Catalogues, LineFormat) {
    catalogue("en.tsv",
              "\xEF\xBB\xBF@name\tEnglish\n"
              "\xEF\xBB\xBF" "Bonjour\tHello\r\n"       // byte-order mark on a later line, CR LF
              "#Commentaire\tComment\n"                 // a comment even with a TAB
              "Deux\ttabs\there\n"                      // further TABs belong to the value
              "\tsans clé\n"                            // empty key
              "Vide\t\n"                                // empty value
              "sans tabulation\n"
              "\n"
              "Ligne\\nsuivante\tLine\\nnext\n"         // \n in key and value
              "Barre\tback\\\\slash\n"                  // \\ gives one backslash
              "Fin\tends with\\\n"                      // a trailing backslash stays
              "Échappes\ta\\tb\\rc\\qd\n"               // \t, \r, and \ before any other byte
              "Espace \t space \n"                      // nothing is trimmed
              "Double\tfirst\n"
              "Double\tsecond\n"                        // the later line wins
              "Dernière\tno newline at the end");
    i18n::Catalog cat;
    ASSERT_TRUE(i18n::readCatalog(dir + "/en.tsv", cat));
    struct Case { const char* key; const char* value; } cases[] = {
        {"@name", "English"},
        {"Bonjour", "Hello"},
        {"Deux", "tabs\there"},
        {"Ligne\nsuivante", "Line\nnext"},
        {"Barre", "back\\slash"},
        {"Fin", "ends with\\"},
        {"Échappes", "a\tb\rcqd"},
        {"Espace ", " space "},
        {"Double", "second"},
        {"Dernière", "no newline at the end"},
    };
    for (const Case& c : cases) {
        auto it = cat.find(c.key);
        ASSERT_NE(it, cat.end()) << c.key;
        EXPECT_EQ(it->second, c.value) << c.key;
    }
    EXPECT_EQ(cat.size(), std::size(cases));  // nothing else: comments, empty keys and values, no-TAB lines
    EXPECT_FALSE(i18n::readCatalog(dir + "/absent.tsv", cat));
}

TEST_F(Catalogues, SizeLimits) {
    // A line over 16 KiB is skipped; the lines around it stay.
    std::string longLine = "Long\t" + std::string(i18n::CATALOG_MAX_LINE, 'x');
    std::string fitting = "Juste\t" + std::string(i18n::CATALOG_MAX_LINE - 6, 'y');
    catalogue("lines.tsv", "@name\tLines\nAvant\tBefore\n" + longLine + "\n" + fitting + "\nAprès\tAfter\n");
    i18n::Catalog cat;
    ASSERT_TRUE(i18n::readCatalog(dir + "/lines.tsv", cat));
    EXPECT_EQ(cat.count("Long"), 0u);
    EXPECT_EQ(cat.count("Juste"), 1u);
    EXPECT_EQ(cat["Après"], "After");

    // At most 65,536 entries: later keys are ignored, existing ones still replaced.
    std::string many = "@name\tMany\n";
    for (int i = 0; i < 65540; ++i) many += "k" + std::to_string(i) + "\tv\n";
    many += "k0\treplaced\n";
    catalogue("many.tsv", many);
    cat.clear();
    ASSERT_TRUE(i18n::readCatalog(dir + "/many.tsv", cat));
    EXPECT_EQ(cat.size(), i18n::CATALOG_MAX_ENTRIES);
    EXPECT_EQ(cat["k0"], "replaced");
    EXPECT_EQ(cat.count("k65534"), 1u);
    EXPECT_EQ(cat.count("k65535"), 0u);

    // A file of exactly 4 MiB is read; one byte more and it is neither listed nor loaded.
    std::string body = "@name\tBig\n";
    body += std::string(i18n::CATALOG_MAX_BYTES - body.size(), '#');
    catalogue("ok.tsv", body);
    catalogue("big.tsv", body + "#");
    i18n::init(dir, pref);
    EXPECT_EQ(codes(), (std::vector<std::string>{"fr", "lines", "many", "ok"}));
    cat.clear();
    EXPECT_FALSE(i18n::readCatalog(dir + "/big.tsv", cat));
}

TEST_F(Catalogues, StemRuleAndOrder) {
    const std::string named = "@name\tX\n";
    catalogue("en.tsv", "@name\tEnglish\n");
    catalogue("template.tsv", named);           // the translators' blank
    catalogue("fr.tsv", named);                 // French is built in
    catalogue("De.tsv", named);                 // capital first letter
    catalogue("x.tsv", named);                  // one character
    catalogue("abcdefghijklmnopq.tsv", named);  // seventeen characters
    catalogue("it.tsv", "Bonjour\tCiao\n");     // no "@name"
    catalogue("es.txt", named);                 // another extension
    catalogue("pt.TSV", named);                 // extensions are compared case-sensitively
    catalogue("a b.tsv", named);                // a space in the stem
    std::filesystem::create_directories(dir + "/nl.tsv");  // a directory
    i18n::init(dir, pref);
    ASSERT_EQ(codes(), (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(i18n::languages()[0].name, "Français");
    EXPECT_EQ(i18n::languages()[1].name, "English");

    // Valid stems are listed after French in byte order, whatever the directory order.
    catalogue("abcdefghijklmnop.tsv", named);  // sixteen characters
    catalogue("zu.tsv", named);
    catalogue("pt-BR.tsv", named);
    catalogue("en_GB.tsv", named);
    i18n::init(dir, pref);
    EXPECT_EQ(codes(), (std::vector<std::string>{"fr", "abcdefghijklmnop", "en", "en_GB", "pt-BR", "zu"}));

    // Missing directory: French alone, no error.
    i18n::init(dir + "/absent", pref);
    EXPECT_EQ(codes(), (std::vector<std::string>{"fr"}));
    EXPECT_EQ(i18n::lastError(), "");
}

TEST_F(Catalogues, PreferenceFileAtStart) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello\n");
    struct Case { const char* label; const char* file; const char* language; const char* error; } cases[] = {
        {"missing", nullptr, "fr", ""},
        {"empty", "", "fr", ""},
        {"CR LF", "en\r\n", "en", ""},
        {"no newline", "en", "en", ""},
        {"second line ignored", "en\nde\n", "en", ""},
        {"trailing space", "en \n", "fr", "Unknown language"},
        {"unlisted", "de\n", "fr", "Unknown language"},
        {"French", "fr\n", "fr", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(pref);
        if (c.file) writeBytes(pref, c.file);
        i18n::init(dir, pref);
        EXPECT_EQ(i18n::language(), c.language) << c.label;
        EXPECT_EQ(i18n::lastError(), c.error) << c.label;
        EXPECT_EQ(i18n::text("Bonjour"), std::string(c.language) == "en" ? "Hello" : "Bonjour") << c.label;
        // Reading the preference never rewrites it.
        if (c.file) EXPECT_EQ(readBytes(pref), c.file) << c.label;
        else EXPECT_FALSE(std::filesystem::exists(pref)) << c.label;
    }
}

TEST_F(Catalogues, SelectPersistsAndCountsRevisions) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello\n");
    i18n::init(dir, pref);
    int r0 = i18n::revision();
    ASSERT_TRUE(i18n::select("en", true));
    EXPECT_EQ(readBytes(pref), "en\n");
    EXPECT_EQ(i18n::revision(), r0 + 1);
    EXPECT_EQ(i18n::text("Bonjour"), "Hello");

    ASSERT_TRUE(i18n::select("fr", false));
    EXPECT_EQ(i18n::revision(), r0 + 2);
    EXPECT_EQ(i18n::text("Bonjour"), "Bonjour");
    EXPECT_EQ(readBytes(pref), "en\n");  // not asked to persist

    // Selecting the current language again re-reads its file.
    ASSERT_TRUE(i18n::select("en", false));
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHi\n");
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(i18n::text("Bonjour"), "Hi");
    EXPECT_EQ(i18n::revision(), r0 + 4);

    // An unlisted code changes nothing but the message.
    EXPECT_FALSE(i18n::select("de", true));
    EXPECT_EQ(i18n::lastError(), "Unknown language");
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(i18n::revision(), r0 + 4);
    EXPECT_TRUE(i18n::select("fr", true));
    EXPECT_EQ(i18n::lastError(), "");
    EXPECT_EQ(readBytes(pref), "fr\n");
}

TEST_F(Catalogues, DeletedCatalogueKeepsTheCurrentLanguage) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello\n");
    catalogue("de.tsv", "@name\tDeutsch\nBonjour\tHallo\n");
    i18n::init(dir, pref);
    ASSERT_TRUE(i18n::select("de", false));
    int r = i18n::revision();
    std::filesystem::remove(dir + "/en.tsv");
    EXPECT_FALSE(i18n::select("en", true));
    EXPECT_EQ(i18n::lastError(), "Cannot read language catalog");
    EXPECT_EQ(i18n::language(), "de");
    EXPECT_EQ(i18n::revision(), r);
    EXPECT_EQ(i18n::text("Bonjour"), "Hallo");
    EXPECT_FALSE(std::filesystem::exists(pref));
}

TEST_F(Catalogues, UnwritablePreferenceLeavesTheOldFile) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello\n");
    writeBytes(pref, "fr\n");
    std::filesystem::create_directories(pref + ".tmp");  // the temporary file cannot be made
    i18n::init(dir, pref);
    int r = i18n::revision();
    EXPECT_FALSE(i18n::select("en", true));
    EXPECT_EQ(i18n::lastError(), "Cannot save language preference");
    EXPECT_EQ(i18n::language(), "en");  // the language has changed all the same
    EXPECT_EQ(i18n::revision(), r + 1);
    EXPECT_EQ(readBytes(pref), "fr\n");
}

TEST_F(Catalogues, GlyphTextAndFontPath) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello €\n");
    i18n::init(dir, pref);
    EXPECT_EQ(i18n::glyphText(), "FrançaisEnglish");  // French: the language names only
    EXPECT_EQ(i18n::fontPath(), dir + "/font.ttf");
    ASSERT_TRUE(i18n::select("en", false));
    std::string glyphs = i18n::glyphText();
    EXPECT_EQ(glyphs.rfind("FrançaisEnglish", 0), 0u);
    EXPECT_NE(glyphs.find("Hello €"), std::string::npos);
}

TEST_F(Catalogues, LabelsOutliveTheCatalogue) {
    english("ui.position.gk\tGK\n");
    const char* gk = i18n::label("ui.position.gk", "G");
    EXPECT_STREQ(gk, "GK");
    EXPECT_STREQ(i18n::label("ui.absent", "Absent"), "Absent");

    // A switch frees the catalogue the label came from: the pointer still reads the same.
    catalogue("en.tsv", "@name\tEnglish\nui.position.gk\tKeeper\n");
    ASSERT_TRUE(i18n::select("fr", false));
    EXPECT_STREQ(i18n::label("ui.position.gk", "G"), "G");  // French: the fallback, whatever the catalogue
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_STREQ(i18n::label("ui.position.gk", "G"), "Keeper");
    EXPECT_STREQ(gk, "GK");
    EXPECT_EQ(i18n::label("ui.position.gk", "G"), i18n::label("ui.position.gk", "G"));  // interned once
}

// A count's word takes the form its reader's language needs: French the
// singular for 0 and 1, English for 1 only; the catalogue holds both forms.
TEST_F(Catalogues, CountsTakeTheFormOfTheCurrentLanguage) {
    english("{0:d} saison\t{0} season\n{0:d} saisons\t{0} seasons\n");
    auto seasons = [](long long n) { return i18n::text(fmt("%lld saison%s", n, i18n::plural(n, "", "s"))); };
    struct Case { long long n; const char* french; const char* english; } cases[] = {
        {0, "0 saison", "0 seasons"}, {1, "1 saison", "1 season"}, {2, "2 saisons", "2 seasons"},
        {-1, "-1 saison", "-1 season"}, {-2, "-2 saisons", "-2 seasons"}, {1000000, "1000000 saisons", "1000000 seasons"}};
    ASSERT_TRUE(i18n::select("fr", false));
    for (const Case& c : cases) EXPECT_EQ(seasons(c.n), c.french) << c.n;
    ASSERT_TRUE(i18n::select("en", false));
    for (const Case& c : cases) EXPECT_EQ(seasons(c.n), c.english) << c.n;
}

TEST(CatalogueStem, Rule) {
    struct Case { const char* stem; bool ok; } cases[] = {
        {"en", true}, {"pt-BR", true}, {"en_GB", true}, {"x9", true}, {"abcdefghijklmnop", true},
        {"e", false}, {"abcdefghijklmnopq", false}, {"En", false}, {"9x", false}, {"-x", false},
        {"a b", false}, {"é1", false}, {"a.b", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::isLanguageStem(c.stem), c.ok) << c.stem;
}

}  // namespace
