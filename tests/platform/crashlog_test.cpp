#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/crashlog.h"

TEST(CrashLog, RingKeepsTheLast128OldestFirst) {
    int count = 0;
    for (int i = 0; i < 130; ++i) count = crashMark("écran %d", i);
    EXPECT_EQ(count, CRASH_RING_SIZE);
    std::vector<std::string> entries = crashLogEntries();
    ASSERT_EQ(entries.size(), (size_t)CRASH_RING_SIZE);
    EXPECT_TRUE(entries.front().ends_with("] écran 2")) << entries.front();
    EXPECT_TRUE(entries.back().ends_with("] écran 129")) << entries.back();
    // Time right-aligned in nine characters with two decimals.
    EXPECT_TRUE(std::regex_match(entries.back(), std::regex(R"(\[ {0,8}\d+\.\d\d\] écran 129)"))) << entries.back();
    EXPECT_EQ(entries.back().find(']'), 10u);
}

TEST(CrashLog, LongMessagesAreCut) {
    std::string longText(500, 'x');
    crashMark("%s", longText.c_str());
    std::string last = crashLogEntries().back();
    EXPECT_EQ(last.size(), 12u + CRASH_MESSAGE_BYTES);  // "[%9.2f] " then 179 bytes
}
