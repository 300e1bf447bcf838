// A text held in a block as long as it: kept up to its first zero byte,
// copied and compared as its text, and, empty, a view that may still be
// handed to memcpy (a save writes every event's text through one).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "club/extensions/exact_text.h"

TEST(ExactText, HoldsUpToItsFirstZeroAndCopiesAsItsText) {
    const struct {
        std::string given, held;
    } cases[] = {
        {"Trophée des Champions", "Trophée des Champions"},
        {std::string("avant\0après", 12), "avant"},
        {std::string("\0rien", 5), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        ExactText text(c.given);
        EXPECT_EQ(text.str(), c.held);
        EXPECT_EQ(text.empty(), c.held.empty());
        EXPECT_EQ(text.heapBytes(), c.held.empty() ? 0u : c.held.size() + 1);
        const ExactText copy = text;
        EXPECT_EQ(copy, text);
        const ExactText moved = std::move(text);
        EXPECT_EQ(moved, c.held);
    }
}

TEST(ExactText, AnEmptyTextsViewIsNeverNull) {
    const ExactText empty;
    ASSERT_NE(empty.view().data(), nullptr);
    EXPECT_EQ(empty.view().size(), 0u);
    char field[8] = {'x'};
    std::memcpy(field, empty.view().data(), empty.view().size());
    EXPECT_EQ(field[0], 'x');
    EXPECT_STREQ(empty.c_str(), "");
}
