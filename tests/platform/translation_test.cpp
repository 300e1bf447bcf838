#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/localization.h"
#include "platform/localization_internal.h"
#include "tests/support/locale_fixture.h"

namespace {

using Translation = LocaleTest;

TEST_F(Translation, FrenchReturnsTheSourceAndStoresNothing) {
    catalogue("en.tsv", "@name\tEnglish\nBonjour\tHello\n");
    i18n::init(dir, pref);
    EXPECT_EQ(i18n::text("Bonjour"), "Bonjour");
    EXPECT_EQ(i18n::cacheSize(), 0u);
    EXPECT_STREQ(i18n::label("Bonjour", "fallback"), "fallback");
}

TEST_F(Translation, PatternWithProtectedNames) {
    english("Victoire de {0} contre {1}\tWin for {0} against {1}\n");
    ASSERT_EQ(i18n::g_i18n.patterns.size(), 1u);
    EXPECT_EQ(i18n::g_i18n.patterns[0].prefix, "Victoire de ");
    EXPECT_EQ(i18n::g_i18n.patterns[0].literal, 20u);
    i18n::protect("Lyon");
    i18n::protect("Paris");
    EXPECT_EQ(i18n::text("Victoire de Lyon contre Paris"), "Win for Lyon against Paris");

    english("Victoire de {0} contre {1}\t{1} beaten by {0}\n");
    i18n::protect("Lyon");
    i18n::protect("Paris");
    EXPECT_EQ(i18n::text("Victoire de Lyon contre Paris"), "Paris beaten by Lyon");
}

TEST_F(Translation, NumberCaptures) {
    english("Total de {0:d} buts\tTotal of {0} goals\n"
            "Moyenne de {0:f} buts\tAverage of {0} goals\n");
    struct Case { const char* source; const char* expected; } cases[] = {
        {"Total de 3 buts", "Total of 3 goals"},
        {"Total de -3 buts", "Total of -3 goals"},
        {"Total de +3 buts", "Total of +3 goals"},
        {"Total de  3 buts", "Total of  3 goals"},     // spaces belong to the number
        {"Total de 3.5 buts", "Total de 3.5 buts"},    // not an integer: untranslated
        {"Total de trois buts", "Total de trois buts"},
        {"Total de - 3 buts", "Total de - 3 buts"},
        {"Moyenne de 3.5 buts", "Average of 3.5 goals"},
        {"Moyenne de 3,5 buts", "Average of 3,5 goals"},
        {"Moyenne de 3 buts", "Average of 3 goals"},
        {"Moyenne de 3. buts", "Moyenne de 3. buts"},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

TEST_F(Translation, RefusedPatternsStillTranslateExactly) {
    english("{1} et {0}\tfirst placeholder not {0}\n"
            "{0}a{1}b{2}c{3}d{4}e{5}f{6}g{7}h{8}\tnine placeholders\n"
            "{0} {1}\tone literal byte\n"
            "Match {0} contre {1}\tvalue uses {2}\n");
    EXPECT_TRUE(i18n::g_i18n.patterns.empty());
    struct Case { const char* source; const char* expected; } cases[] = {
        {"{1} et {0}", "first placeholder not {0}"},
        {"{0}a{1}b{2}c{3}d{4}e{5}f{6}g{7}h{8}", "nine placeholders"},
        {"{0} {1}", "one literal byte"},
        {"Match {0} contre {1}", "value uses {2}"},
        {"Match Lyon contre Paris", "Match Lyon contre Paris"},
        {"x et y", "x et y"},
        {"ab", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

TEST_F(Translation, MostSpecificPatternWins) {
    english("Match {0}\tshort {0}\n"
            "Match {0} contre {1}\tlong {0} {1}\n"
            "{0}de France\tno prefix {0}\n"
            "Coupe de {0}\tprefix {0}\n");
    EXPECT_EQ(i18n::text("Match Lyon contre Paris"), "long Lyon Paris");  // more literal bytes
    EXPECT_EQ(i18n::text("Match amical"), "short amical");
    EXPECT_EQ(i18n::text("Coupe de France"), "prefix France");            // equal literal, longer prefix
    EXPECT_EQ(i18n::text("Vive la de France"), "no prefix Vive la ");
}

TEST_F(Translation, LabelAndColonIsSplitNotCaptured) {
    english("Buts {0}\tGoals {0}\n"
            "Buts\tGoals\n"
            "Cartons\tCards\n"
            "{0:d}' But {1}\t{0}' Goal {1}\n"
            "{0:d}' {1} : {2}\t{0}' {1}: {2}\n"
            "But\tGoal\n");
    EXPECT_EQ(i18n::text("Buts 12"), "Goals 12");
    EXPECT_EQ(i18n::text("Buts : 12"), "Goals : 12");  // split at " : ", both sides translated
    EXPECT_EQ(i18n::text("Buts : Cartons"), "Goals : Cards");
    // Nor does a capture after a word of the key start at the colon: the
    // pattern made for the whole line wins, though it has fewer literal bytes.
    EXPECT_EQ(i18n::text("13' But Cartons"), "13' Goal Cards");
    EXPECT_EQ(i18n::text("13' But : Cartons"), "13' Goal: Cards");
}

// A catalogue that writes the colon its own way (English: no space before it)
// has the separator as an entry; every line composed around it takes it,
// wherever the colon parts two pieces.
TEST_F(Translation, ASeparatorWithAnEntryIsWrittenAsTheCatalogueWritesIt) {
    english(" : \t: \n"
            "Buts\tGoals\n"
            "Cartons\tCards\n"
            "Domicile\tHome\n"
            "Nul\tDraw\n"
            "Extérieur\tAway\n"
            "Adaptabilité à l'étranger\tAdaptability abroad\n"
            "Clavier {0:d}\tKeyboard {0}\n"
            "[Réserve] {0}\t[Reserve] {0}\n");
    i18n::protect("Paris Saint-Germain");
    struct Case { const char* source; const char* expected; } cases[] = {
        {"Buts : 12", "Goals: 12"},
        {"Buts : Cartons", "Goals: Cards"},
        {"Domicile : Nul / Extérieur", "Home: Draw / Away"},
        {"Domicile : Nul   Extérieur : Buts", "Home: Draw   Away: Goals"},
        {"Adaptabilité à l'étranger : Nul", "Adaptability abroad: Draw"},  // between phrases found inside
        {"Clavier 1 : Buts", "Keyboard 1: Goals"},
        {"[Réserve] District 3 : Paris Saint-Germain 1 - 0", "[Reserve] District 3: Paris Saint-Germain 1 - 0"},
        {" : ", ": "},
        {"Domicile - Extérieur", "Home - Away"},  // the other separators as they are
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

TEST_F(Translation, NamesAndPhrasesInsideSentences) {
    english("Victoire du \tWin for \n"
            " à domicile\t at home\n"
            "Paris\tParis (city)\n"
            "mi-temps\thalf-time\n"
            "Lens\tLenses\n"
            "PSG\tP.S.G.\n"
            "Fin\tEnd\n");
    i18n::protect("Paris Saint-Germain");
    i18n::protect("Lens");
    i18n::protect("PSG");  // three bytes: never protected
    struct Case { const char* source; const char* expected; } cases[] = {
        {"Victoire du Paris Saint-Germain à domicile", "Win for Paris Saint-Germain at home"},
        {"Paris", "Paris (city)"},
        {"Lens", "Lens"},
        {"PSG", "P.S.G."},
        {"la mi-temps", "la half-time"},
        {"mi-temps", "half-time"},
        {"demi-temps", "demi-temps"},                // not inside a word
        {"mi-tempsXYZ", "mi-tempsXYZ"},              // nor running into one
        {"Fin de la mi-temps", "Fin de la half-time"},  // "Fin" is a key, not a phrase: only pieces are looked up
        {"Fin\nmi-temps", "End\nhalf-time"},
        {"Fin   Lens", "End   Lens"},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

TEST_F(Translation, SeparatorsInOrder) {
    english("Domicile\tHome\n"
            "Extérieur\tAway\n"
            "Nul\tDraw\n");
    struct Case { const char* source; const char* expected; } cases[] = {
        {"Domicile | Extérieur", "Home | Away"},
        {"Domicile / Extérieur", "Home / Away"},
        {"Domicile  -  Extérieur", "Home  -  Away"},
        {"Domicile  Extérieur", "Home  Away"},
        {"Domicile : Nul / Extérieur", "Home : Draw / Away"},
        {"Domicile\nExtérieur | Nul", "Home\nAway | Draw"},
        {"Domicile - Extérieur", "Home - Away"},                // the two sides of a fixture, last
        {"Domicile : Nul - Extérieur", "Home : Draw - Away"},
        {"Domicile - Extérieur  Nul", "Home - Away  Draw"},
        {"Domicile  /  Extérieur", "Home  /  Away"},              // the blanks around a piece kept aside
        {"Domicile Extérieur", "Domicile Extérieur"},  // one space is no separator
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

// A field of a separated text that a pattern translates whole is not taken
// apart by a phrase found at its start, whatever its captured name
// translates to (itself included); without a better reading the phrases
// still win.
TEST_F(Translation, PatternsOfSeparatedFieldsBeatPhrasesInsideThem) {
    english("Coupe de France\tFrench Cup\n"
            "Coupe de France - tours régionaux ({0})\tFrench Cup - regional rounds ({0})\n"
            "Île-de-France\tÎle-de-France\n"
            "Bretagne\tBrittany\n"
            "3e tour\tRound 3\n"
            "Vainqueur\tWinner\n");
    struct Case { const char* source; const char* expected; } cases[] = {
        {"Coupe de France - tours régionaux (Île-de-France) | 3e tour",
         "French Cup - regional rounds (Île-de-France) | Round 3"},
        {"Coupe de France - tours régionaux (Bretagne)   3e tour", "French Cup - regional rounds (Brittany)   Round 3"},
        {"12/09 | Coupe de France - tours régionaux (Corse)", "12/09 | French Cup - regional rounds (Corse)"},
        {"Vainqueur : Coupe de France - tours régionaux (Île-de-France) | 12/09",
         "Winner : French Cup - regional rounds (Île-de-France) | 12/09"},
        {"Coupe de France | tirage", "French Cup | tirage"},          // the same French left either way
        {"Coupe de France - 3e tour", "French Cup - Round 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

// Past the depth where pieces are still translated, a split reading leaves
// them as they are: that counts against it, and the phrases found across a
// long line of fields are kept.
TEST_F(Translation, PhrasesAcrossManyFieldsAreKept) {
    english("(passe :\t(assist:\n"
            "Buts\tGoals\n");
    std::string source = "Buts :", expected = "Goals :";
    for (const char* name : {"Endo", "Dumas", "Petit", "Adam", "Klein", "Roux"}) {
        source += std::string(" ") + name + " (passe : Bailly),";
        expected += std::string(" ") + name + " (assist: Bailly),";
    }
    EXPECT_EQ(i18n::text(source), expected);
}

// A short pattern that would leave its capture in French gives way to a
// known phrase it ends; where nothing reads better, the pattern applies.
TEST_F(Translation, ShortPatternsGiveWayToLongerPhrases) {
    english("{0} U19\t{0} U19\n"
            "Une équipe U19\tA U19 team\n"
            "Allemagne\tGermany\n");
    struct Case { const char* source; const char* expected; } cases[] = {
        {"     Une équipe U19", "     A U19 team"},
        {"[X] Une équipe U19", "[X] A U19 team"},
        {"Une équipe U19 (12')", "A U19 team (12')"},  // numbers left as they are count for nothing
        {"Allemagne U19", "Germany U19"},
        {"Ailleurs U19", "Ailleurs U19"},  // neither reads it: the pattern's result, its capture left
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::text(c.source), c.expected) << c.source;
}

// " - " and ", " part a text only when a side then translates: a text
// nothing translates reaches the miss hook whole.
std::vector<std::string> g_pieces;
void keepPiece(const std::string& piece) { g_pieces.push_back(piece); }

TEST_F(Translation, WeakSeparatorsPartOnlyWhatTheyTranslate) {
    english("Allemagne\tGermany\n");
    g_pieces.clear();
    i18n::setMissHook(keepPiece);
    EXPECT_EQ(i18n::text("Allemagne - Ouzbékistan"), "Germany - Ouzbékistan");
    EXPECT_EQ(i18n::text("Agrandissement - Virage nord"), "Agrandissement - Virage nord");
    EXPECT_EQ(i18n::text("Ouzbékistan, Allemagne"), "Ouzbékistan, Germany");  // a list
    EXPECT_EQ(i18n::text("Buvette, tribune"), "Buvette, tribune");
    i18n::setMissHook(nullptr);
    EXPECT_EQ(g_pieces, (std::vector<std::string>{"Ouzbékistan", "Agrandissement - Virage nord", "Ouzbékistan",
                                                  "Buvette, tribune"}));
}

TEST_F(Translation, ResultsTranslateToThemselves) {
    english("Bonjour\tHello\n"
            "Salut {0}\tHi {0}\n"
            "Hi Bob\tWatch out\n");
    EXPECT_EQ(i18n::text("Bonjour"), "Hello");
    EXPECT_EQ(i18n::text("Hello"), "Hello");  // a known translation
    EXPECT_EQ(i18n::text("Salut Marc"), "Hi Marc");
    EXPECT_EQ(i18n::text("Hi Marc"), "Hi Marc");  // its own cache entry
    // A result that is itself a key with another translation is not pinned.
    EXPECT_EQ(i18n::text("Salut Bob"), "Hi Bob");
    EXPECT_EQ(i18n::text("Hi Bob"), "Watch out");
}

TEST_F(Translation, CacheIsEmptiedWholeBeyondItsLimit) {
    english("Bonjour\tHello\n");
    for (size_t i = 0; i <= i18n::CACHE_MAX; ++i) i18n::text("texte " + std::to_string(i));
    EXPECT_EQ(i18n::cacheSize(), i18n::CACHE_MAX + 1);  // 8,193 texts held
    EXPECT_EQ(i18n::text("Bonjour"), "Hello");
    EXPECT_EQ(i18n::cacheSize(), 2u);  // emptied, then "Bonjour" and its result
    i18n::protect("Olympique de Marseille");
    EXPECT_EQ(i18n::cacheSize(), 0u);  // a new name may change earlier results
    i18n::text("Bonjour");
    i18n::protect("Olympique de Marseille");
    EXPECT_EQ(i18n::cacheSize(), 2u);  // a name protected twice changes nothing
}

TEST_F(Translation, InitForgetsProtectedNames) {
    english("Lens\tLenses\n");
    i18n::protect("Lens");
    EXPECT_EQ(i18n::text("Lens"), "Lens");
    i18n::init(dir, pref);
    ASSERT_TRUE(i18n::select("en", false));
    EXPECT_EQ(i18n::text("Lens"), "Lenses");
    EXPECT_EQ(i18n::text("English"), "English");  // language names are protected by init
}

TEST_F(Translation, NothingInACatalogueMakesTextFail) {
    // Deeply nested patterns, self-referencing values and separators everywhere.
    english("{0} et {1}\t{1} and {0} and {1}\n"
            "a {0} b\t{0} {0} {0}\n"
            " et \t et \n"
            "x\t{0}\n");
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "a " + std::to_string(i) + " et ";
    deep += "fin b";
    std::string r = i18n::text(deep);
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(i18n::text("x"), "{0}");
    EXPECT_EQ(i18n::text(""), "");
    EXPECT_EQ(i18n::text(std::string(5000, 'z') + " | " + std::string(5000, 'y')),
              std::string(5000, 'z') + " | " + std::string(5000, 'y'));
}

}  // namespace
