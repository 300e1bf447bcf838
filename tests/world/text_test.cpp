#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/text.h"
#include "world/text_case.h"

TEST(Text, HashStrIsFnv1a) {
    struct Case { const char* text; uint32_t hash; };
    const Case cases[] = {
        {"", 0x811C9DC5u},
        {"a", 0xE40C292Cu},
        {"foobar", 0xBF9CF968u},
        {"France", hashStr(std::string("France"))},
    };
    for (const Case& c : cases) EXPECT_EQ(hashStr(c.text), c.hash) << c.text;
}

TEST(Text, SanitizeMapsCharacters) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Paris", "Paris"},
        {"Saint_Étienne", "Saint Étienne"},             // '_' to space, Latin-1 kept
        {"Łódź_Kraków", "Lódz Kraków"},                 // mapped letters, ó kept
        {"Beşiktaş İstanbul", "Besiktas Istanbul"},
        {"Žalgiris Vilnius", "Zalgiris Vilnius"},
        {"Œuvre cœur", "OEuvre coeur"},
        {"l’équipe – ‘A’", "l'équipe - 'A'"},
        {"Steaua Bucureşti ț", "Steaua Bucuresti t"},
        {"Şahin Ğ ə", "Sahin G e"},
        {"\xE2\x82\xAC", "?"},                          // euro sign: not in the map
        {"\xF0\x9F\x98\x80ok", "?ok"},                  // four-byte character
        {"\x9F" "abc" "d", "?d"},                       // stray continuation byte takes 4 bytes
        {"ab\xE2\x82", "ab?"},                          // NUL inside a sequence ends it
        {"a\xC0\x80" "b", "a?b"},                       // overlong NUL: the mark, never a NUL byte
        {"a\xC1\xBF" "b", "a?b"},                       // overlong DEL
        {"a\xE0\x80\xAF" "b", "a?b"},                   // overlong '/'
        {"x\xC0", "x?"},                                // cut overlong lead
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitize(c.in), c.out) << c.in;
    EXPECT_EQ(sanitize(nullptr), "");
}

TEST(Text, SanitizeTruncatedTwoByteDecodesWhatIsThere) {
    // A two-byte lead followed by the end of the text decodes with a zero
    // continuation: 0xC3 gives U+00C0, written back as Latin-1.
    EXPECT_EQ(sanitize("x\xC3"), "x\xC3\x80");
}

TEST(Text, FmtFormatsAndCuts) {
    EXPECT_EQ(fmt("%d k EUR", 42), "42 k EUR");
    EXPECT_EQ(fmt("%s-%02d", "J", 7), "J-07");
    std::string longText(2000, 'x');
    EXPECT_EQ(fmt("%s", longText.c_str()).size(), 1023u);
}

TEST(Text, SplitOnKeepsEmptyFields) {
    struct Case { const char* text; std::vector<std::string> fields; };
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a|b", {"a", "b"}},
        {"a||b", {"a", "", "b"}},
        {"a|", {"a", ""}},
        {"|", {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitOn(c.text, '|'), c.fields) << c.text;
}

TEST(Text, SplitWordsDropsEmptyWords) {
    struct Case { const char* text; std::vector<std::string> words; };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"  Jean  Pierre Dupont ", {"Jean", "Pierre", "Dupont"}},
        {"one", {"one"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitWords(c.text), c.words) << c.text;
}

TEST(Text, InitialAndSurname) {
    struct Case { const char* name; const char* shorter; };
    const Case cases[] = {
        {"Lieven Van Dorsaele", "L. Van Dorsaele"},
        {"Burak Tezelci", "B. Tezelci"},
        {"\xC3\x89lian Marbois", "\xC3\x89. Marbois"},  // a first letter of two bytes kept whole
        {"Marbeiro", "Marbeiro"},
        {"P. Vandrel", "P. Vandrel"},
        {"Jean  Dupont", "J. Dupont"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(initialAndSurname(c.name), c.shorter) << c.name;
}

// A cut at a byte count never keeps half of a character: it falls back to
// the start of the character the count would split.
TEST(Text, Utf8CutKeepsWholeCharacters) {
    struct Case {
        const char* text;
        size_t bytes;
        const char* kept;
    } cases[] = {
        {"Rennes", 4, "Renn"},                        // ASCII
        {"Rennes", 6, "Rennes"},                      // an exact fit
        {"Rennes", 40, "Rennes"},                     // shorter than the count
        {"ABCD\xC3\x89", 5, "ABCD"},                  // "ABCDÉ": a two-byte letter across the cut
        {"ABCD\xC3\x89", 6, "ABCD\xC3\x89"},          // the same letter whole
        {"ABC\xC3\x89" "F", 4, "ABC"},                 // cut just after its first byte
        {"AB\xE2\x82\xAC" "C", 3, "AB"},                // a three-byte character, cut after one byte
        {"AB\xE2\x82\xAC" "C", 4, "AB"},                // ... after two
        {"AB\xE2\x82\xAC" "C", 5, "AB\xE2\x82\xAC"},   // ... whole
        {"\xC3\x89quipe", 1, ""},                     // nothing whole fits
        {"", 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(utf8Cut(c.text, c.bytes)), c.kept) << c.text << " " << c.bytes;
}

TEST(Text, PosNameUsesLowTwoBits) {
    EXPECT_STREQ(posName(0), "G");
    EXPECT_STREQ(posName(1), "D");
    EXPECT_STREQ(posName(2), "M");
    EXPECT_STREQ(posName(3), "A");
    EXPECT_STREQ(posName(5), "D");
}

TEST(Text, LetterCaseIsIgnoredForLatinLettersOnly) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Grand Stade de Tanger", "Grand stade de Tanger", true},
        {"ÉTOILE ÀÇÔ", "étoile àçô", true},
        {"Coupe du Monde", "coupe du monde", true},
        {"×", "÷", false},                 // signs, not letters
        {"Stade", "Stades", false},
        {"ÿ", "Ÿ", false},                 // outside Latin-1's capitals: kept
    };
    for (const Case& c : cases) EXPECT_EQ(sameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(lowerCase("ÀB×Þ"), "àb×þ");
    EXPECT_TRUE(containsIgnoringCase("Ligue des nations - Journée 2", "Nations"));
    EXPECT_FALSE(containsIgnoringCase("Ligue", "Ligue 1"));
}
