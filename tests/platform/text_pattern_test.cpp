/*
 * Checks text patterns in three layers: finding a placeholder such as {3:d} in a key, compiling a
 * key and its value into a TextPattern, and matching that pattern against a text. For the matcher,
 * regexOf turns the key into a regular expression and expectSameAsRegex demands the same verdict
 * and captures from std::regex, on chosen pairs and then on generated ones. The last test bounds
 * the matcher's step count on long texts instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "platform/text_pattern.h"

namespace {

TEST(TextPattern, FindsPlaceholders) {
    // The span is half-open: "a {12} b" gives 2 for the opening brace and 6, one past the closing
    // one.
    struct Case { const char* text; bool found; size_t begin, end; int number; char type; } cases[] = {
        {"{0}", true, 0, 3, 0, 0},
        {"a {12} b", true, 2, 6, 12, 0},
        {"{3:d}", true, 0, 5, 3, 'd'},
        {"x{07:z}", true, 1, 7, 7, 'z'},
        {"{123} {4}", true, 6, 9, 4, 0},   // three digits are no placeholder
        {"{0:D}", false, 0, 0, 0, 0},      // the type is a lower-case letter
        {"{0:ab}", false, 0, 0, 0, 0},
        {"{0:}", false, 0, 0, 0, 0},
        {"{a}", false, 0, 0, 0, 0},
        {"{}", false, 0, 0, 0, 0},
        {"{{1}", true, 1, 4, 1, 0},
        {"{1", false, 0, 0, 0, 0},
        {"{1:d", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Placeholder ph;
        ASSERT_EQ(findPlaceholder(c.text, 0, ph), c.found) << c.text;
        if (!c.found) continue;
        EXPECT_EQ(ph.begin, c.begin) << c.text;
        EXPECT_EQ(ph.end, c.end) << c.text;
        EXPECT_EQ(ph.number, c.number) << c.text;
        EXPECT_EQ(ph.type, c.type) << c.text;
    }
}

TEST(TextPattern, CompileRules) {
    // The literal count adds up the text outside placeholders: "Victoire de " has 12 characters
    // and " contre " 8, hence 20. Three characters compile and two are refused; eight placeholders
    // compile and nine are refused. The key's numbers may not repeat or run backwards, while the
    // value may do both but may not use a number the key lacks.
    struct Case { const char* key; const char* value; PatternBuild result; size_t literal; const char* prefix; } cases[] = {
        {"Victoire de {0} contre {1}", "{1} {0}", PatternBuild::Made, 20, "Victoire de "},
        {"{0} buts", "{0} goals", PatternBuild::Made, 5, ""},
        {"abc{0}", "{0}{0}{0}", PatternBuild::Made, 3, "abc"},
        {"{0}{1}{2}{3}{4}{5}{6}{7}abc", "", PatternBuild::Made, 3, ""},
        {"Bonjour", "Hello", PatternBuild::NoPlaceholder, 0, ""},
        {"{1} et {0}", "x", PatternBuild::Refused, 0, ""},
        {"{0} et {0}", "x", PatternBuild::Refused, 0, ""},
        {"{0}{1}{2}{3}{4}{5}{6}{7}{8}abc", "x", PatternBuild::Refused, 0, ""},
        {"{0} {1}", "x", PatternBuild::Refused, 0, ""},
        {"ab{0}", "x", PatternBuild::Refused, 0, ""},
        {"A {0} et {1}", "{2}", PatternBuild::Refused, 0, ""},
    };
    for (const Case& c : cases) {
        TextPattern p;
        ASSERT_EQ(compilePattern(c.key, c.value, p), c.result) << c.key;
        if (c.result != PatternBuild::Made) continue;
        EXPECT_EQ(p.literal, c.literal) << c.key;
        EXPECT_EQ(p.prefix, c.prefix) << c.key;
    }
}

// The regular expression the key stands for, for an ECMAScript engine.
std::string regexOf(const std::string& key) {
    std::string re = "^";
    size_t at = 0;
    Placeholder ph;
    // Copies key[from, to) with a backslash before each metacharacter, so "a.{0}*" becomes
    // ^a\.([\s\S]*?)\*$ and its dot matches just a dot.
    auto escape = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if (std::string(".^$|()[]{}*+?\\").find(key[i]) != std::string::npos) re += '\\';
            re += key[i];
        }
    };
    while (findPlaceholder(key, at, ph)) {
        escape(at, ph.begin);
        // Each placeholder must add exactly one capture group, or the captures compared later
        // would shift; hence the non-capturing (?:...) around the fraction. The default form uses
        // [\s\S] because "." in ECMAScript does not match \n or \r, a limit that the 'c' form
        // keeps.
        re += ph.type == 'c'   ? "(.)"
              : ph.type == 'd' ? "( *[-+]?[0-9]+)"
              : ph.type == 'f' ? "( *[-+]?[0-9]+(?:[.,][0-9]+)?)"
                               : "([\\s\\S]*?)";
        at = ph.end;
    }
    escape(at, key.size());
    return re + "$";
}

// Compares the matcher with an ECMAScript engine on one key and text.
void expectSameAsRegex(const std::string& key, const std::string& text) {
    TextPattern p;
    // A failed ASSERT leaves just this helper, not the calling test, so a caller that wants to
    // stop has to ask HasFatalFailure.
    ASSERT_EQ(compilePattern(key, "", p), PatternBuild::Made) << key;
    std::regex re(regexOf(key), std::regex::ECMAScript);
    std::smatch m;
    bool expected = std::regex_search(text, m, re);
    std::vector<std::string_view> caps;
    ASSERT_EQ(matchPattern(p, text, caps), expected) << key << " on \"" << text << "\"";
    if (!expected) return;
    // m[0] is the whole match, so the regex has one entry more and capture i belongs to m[i + 1].
    ASSERT_EQ(caps.size() + 1, m.size()) << key;
    for (size_t i = 0; i < caps.size(); ++i) EXPECT_EQ(std::string(caps[i]), m[i + 1].str()) << key << " on \"" << text << "\" capture " << i;
}

TEST(TextPattern, CapturesAsAnEcmaScriptEngine) {
    // On "Score 12345 fin" the greedy first number takes 1234 and leaves 5, as the second needs a
    // digit. "Moy 12.34z" splits into 12.3 and 4 for the same reason.
    struct Case { const char* key; const char* text; } cases[] = {
        {"Victoire de {0} contre {1}", "Victoire de Lyon contre Paris"},
        {"Victoire de {0} contre {1}", "Victoire de A contre B contre C"},  // the first "any" as short as possible
        {"{0} contre {1}", " contre  contre "},
        {"Score {0:d}-{1:d}", "Score 3-2"},
        {"Score {0:d}{1:d} fin", "Score 12345 fin"},                         // the first number as long as possible
        {"N {0:d} {1}", "N  -12 x"},
        {"N {0:d}x", "N +x"},
        {"N {0:d}x", "N 1.5x"},
        {"Moy {0:f} et {1:f}", "Moy 3,5 et -0.25"},
        {"Moy {0:f}{1:f}z", "Moy 1.2.3z"},
        {"Moy {0:f}{1:d}z", "Moy 12.34z"},
        {"Moy {0:f}.5z", "Moy 1.2.5z"},
        {"Moy {0:f}z", "Moy 1.z"},
        {"Lettre {0:c}{1}", "Lettre \xC3\xA9t\xC3\xA9"},                     // one byte, not one character
        {"Lettre {0:c}!", "Lettre \n!"},
        {"Lettre {0:c}!", "Lettre \r!"},
        {"{0}abc{1}", "abcabcabc"},
        {"{0:e}--{1:x}--{2}", "a--b--c--d"},
        {"a{0}b{1}c", "abc"},
        {"a{0}b{1}c", "aXbYcZc"},
        {"a.{0}*", "a.b*"},
        {"a.{0}*", "axb*"},                                                   // the key's "." is a plain dot
    };
    for (const Case& c : cases) expectSameAsRegex(c.key, c.text);
}

// Random keys and texts over a small alphabet, against the engine.
TEST(TextPattern, RandomKeysAgreeWithTheEngine) {
    uint64_t state = 0x5EED;
    auto next = [&](uint32_t n) {
        // The generator relies on unsigned overflow wrapping modulo 2^64. The shift discards the
        // low bits, which repeat with short periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (uint32_t)(state >> 33) % n;
    };
    const char* types[] = {"", ":d", ":f", ":c", ":e"};
    const char alphabet[] = {'a', 'b', ' ', '1', '2', '.', ',', '-', '+', '\n'};
    int made = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string key;
        int slots = 1 + (int)next(3);
        for (int s = 0; s <= slots; ++s) {
            int lit = (int)next(3);
            // Indexes 0 to 5 also include '.', which puts the escaping in regexOf to the test.
            for (int i = 0; i < lit; ++i) key += alphabet[next(6)];  // literals: letters, space, digits
            if (s < slots) key += "{" + std::to_string(s) + types[next(5)] + "}";
        }
        TextPattern p;
        if (compilePattern(key, "", p) != PatternBuild::Made) continue;
        ++made;
        for (int t = 0; t < 6; ++t) {
            std::string text;
            int len = (int)next(12);
            for (int i = 0; i < len; ++i) text += alphabet[next(sizeof alphabet)];
            expectSameAsRegex(key, text);
            if (HasFatalFailure()) return;
        }
    }
    // If compilePattern refused nearly every key, the loop would compare almost nothing and still
    // pass without this check.
    EXPECT_GT(made, 200);
}

// A line that a backtracking engine would spend exponential time on.
TEST(TextPattern, HostileLineStaysWithinTheStepBound) {
    // Each text passes the quick checks of the first and last literal, so the
    // whole table is worked out before the match fails.
    const std::string eightAny = "{0}a{1}a{2}a{3}a{4}a{5}a{6}a{7}b";
    // Each text is 2047 bytes long and must fail to match: the six "a" of the first two cannot
    // fill seven "a" literals, and the third has no "b".
    struct Case { std::string key; std::string text; } cases[] = {
        {eightAny, std::string(6, 'a') + std::string(2040, 'c') + "b"},  // one "a" short
        {eightAny, std::string(1000, 'c') + "aaaaaa" + std::string(1040, 'c') + "b"},
        {"{0}b{1}a{2}a{3}a{4}a{5}a{6}a{7}", std::string(2047, 'a')},
        {"x{0} {1} {2} {3} {4} {5} {6} {7}!", "x" + std::string(2045, ' ') + "?"},
        {"xyz{0:d}{1:d}{2:d}{3:d}{4:d}{5:d}{6:d}{7:d}", "xyz" + std::string(2043, '7') + "y"},
        {"{0:f}{1}{2:f}{3}{4:f}{5}{6:f}{7}.xy",  // three numbers of the four
         "1" + std::string(1000, 'z') + "2" + std::string(1002, 'z') + "3" + std::string(39, 'z') + ".xy"},
    };
    for (const Case& c : cases) {
        TextPattern p;
        ASSERT_EQ(compilePattern(c.key, "", p), PatternBuild::Made) << c.key;
        std::vector<std::string_view> caps;
        long steps = 0;
        EXPECT_FALSE(matchPattern(p, c.text, caps, &steps)) << c.key;
        // The bound allows one step per pair of segment and text position, with the end of the
        // text as a position too, so the work grows in proportion to the text.
        EXPECT_LE(steps, (long)(p.segs.size() * (c.text.size() + 1))) << c.key;
    }
    // The same line that does match costs no more.
    TextPattern p;
    ASSERT_EQ(compilePattern("{0}a{1}a{2}a{3}a{4}a{5}a{6}a{7}b", "", p), PatternBuild::Made);
    std::string text = std::string(2046, 'a') + "b";
    std::vector<std::string_view> caps;
    long steps = 0;
    ASSERT_TRUE(matchPattern(p, text, caps, &steps));
    EXPECT_LE(steps, (long)(p.segs.size() * (text.size() + 1)));
    ASSERT_EQ(caps.size(), 8u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(caps[i], "");  // lazy: as short as possible
    // The seven "a" literals use one character each, so the last capture must stretch over the
    // remaining 2039 to reach "b".
    EXPECT_EQ(caps[7].size(), 2046u - 7);
}

}  // namespace
