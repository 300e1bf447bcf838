/*
 * Checks the helpers that the edit-file readers rest on: numbers are taken whole or refused, text
 * is mended to valid UTF-8 and cut to length, and a stream is split into numbered lines of fields.
 * The first two tests call the helpers directly. The third sends a string through readFromText
 * into forEachEditLine, whose callback collects the lines that get through.
 */
#include <gtest/gtest.h>

#include "editor/edit_lines.h"
#include "tests/editor/edit_world.h"

TEST(EditLines, NumbersAreParsedWholeOrNotAtAll) {
    struct Case {
        const char* text;
        std::optional<int64_t> integer;
        std::optional<uint32_t> colour;
        std::optional<double> decimal;
    };
    // Each text is tried as all three kinds. "12" is the integer 12 but the colour 0x12, since
    // colours are hexadecimal, and "1000000" is a number but, with seven digits, no colour.
    const Case cases[] = {
        {"12", 12, 0x12, 12.0},
        {"-7", -7, std::nullopt, -7.0},
        {"+3", 3, std::nullopt, 3.0},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"12a", std::nullopt, 0x12A, std::nullopt},
        {" 5", std::nullopt, std::nullopt, std::nullopt},
        {"0x00FF00", std::nullopt, 0x00FF00, std::nullopt},
        {"ffd700", std::nullopt, 0xFFD700, std::nullopt},
        {"1000000", 1000000, std::nullopt, 1000000.0},
        {"GGGGGG", std::nullopt, std::nullopt, std::nullopt},
        {"42.5", std::nullopt, std::nullopt, 42.5},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editInt(c.text), c.integer) << c.text;
        EXPECT_EQ(editColour(c.text), c.colour) << c.text;
        EXPECT_EQ(editFloat(c.text), c.decimal) << c.text;
    }
}

TEST(EditLines, TextsAreCleanedAndCut) {
    // The literal is split after \xFF because the letters d, e and a would otherwise be read as
    // more hex digits.
    EXPECT_EQ(editText("Bor\xFF" "deaux\xC3"), "Bor?deaux?");
    EXPECT_EQ(editText("Sa\xC3\xA9t\xE2\x82\xAC"), "Sa\xC3\xA9t\xE2\x82\xAC");
    EXPECT_EQ(editText("\xED\xA0\x80"), "???");   // a surrogate is no character
    // The two-byte é would fill bytes 40 and 41; the cut at 40 drops it whole instead of leaving
    // half a character.
    const std::string name = std::string(39, 'a') + "\xC3\xA9" + "z";
    EXPECT_EQ(editName(name), std::string(39, 'a'));
    EXPECT_EQ(cleanEditText("a|b\r\nc"), "abc");
}

TEST(EditLines, WholeLinesWithinTheLimit) {
    std::vector<std::pair<int, std::vector<std::string>>> seen;
    const std::string text = "A|1\r\n" + std::string(30, 'x') + "\n\nB||\nC" + std::string(1, '\0') + "|2\nD";
    readFromText(text, [&](std::FILE* in) {
        forEachEditLine(in, "test.txt", 20, [&](const EditLine& line) {
            seen.emplace_back(line.number, line.fields);
            return std::string();
        });
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<int, std::vector<std::string>>{1, {"A", "1"}}));
    EXPECT_EQ(seen[1], (std::pair<int, std::vector<std::string>>{4, {"B", "", ""}}));
    EXPECT_EQ(seen[2], (std::pair<int, std::vector<std::string>>{6, {"D"}}));
}
