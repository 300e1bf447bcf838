/*
 * Runs parseInt over a table of texts: whole decimal numbers within the range of int, blanks
 * around them allowed, against texts it must refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/env.h"

TEST(Env, CheckedWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    for (Case c : {Case{"0", true, 0}, Case{"42", true, 42}, Case{"-7", true, -7}, Case{"+7", true, 7},
                   Case{" 12\t", true, 12}, Case{"12\r", true, 12}, Case{"2147483647", true, 2147483647},
                   Case{"-2147483648", true, -2147483647 - 1}, Case{"2147483648", false, 0}, Case{"", false, 0},
                   Case{" ", false, 0}, Case{"x", false, 0}, Case{"3x", false, 0}, Case{"3 4", false, 0},
                   Case{"+-3", false, 0}, Case{"-+3", false, 0}, Case{"+", false, 0}, Case{"-", false, 0},
                   Case{"0x10", false, 0}, Case{"1.5", false, 0}}) {
        // 99 stands for the caller's earlier value: a refused text such as "3x" or 2147483648, one
        // above the maximum, must leave it unchanged.
        int out = 99;
        EXPECT_EQ(parseInt(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 99) << '"' << c.text << '"';
    }
}
