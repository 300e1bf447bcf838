// The save profile report: its layout, its order and its total.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "career/save/profile.h"

namespace {

// Tests compare the whole report as one string, so the report is written to a stream in memory
// instead of a file. An extra space, line or changed digit fails the comparison.
std::string report() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    saveProfileReport(out);
    // open_memstream sets `text` and `size` only when the stream is flushed or closed, so the
    // close must come before the copy. The buffer stays the caller's to free.
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

// The profile is a global list. Each test starts with it empty, and the destructor puts back what
// was there before, even when the test fails.
struct SaveProfile : testing::Test {
    std::vector<SaveProf> kept = g_saveProf;
    SaveProfile() { g_saveProf.clear(); }
    ~SaveProfile() override { g_saveProf = kept; }
};

TEST_F(SaveProfile, EmptyReport) {
    EXPECT_EQ(report(), "SAVE PROFILE\n"
                        "RAW TOTAL                        0.00 MB\n");
}

TEST_F(SaveProfile, LargestFirstEqualSizesInWritingOrder) {
    // Lines as the raw saver adds them: each section ends at a file position.
    saveProfileSection("header", 64, 0);
    // The section's size is its end less the end before it: 3,145,728 bytes, or 3.00 MB, and
    // 3,145,728 / 4,096 gives the 768 B average.
    saveProfileSection("clubs", 64 + 3145728, 4096);
    saveProfileSection("news", 64 + 3145728 + 64, 0);
    // The average is cut, not rounded up: 1,048,576 / 3 reads 349525. A count of 0, as for "news",
    // leaves count and average off the line.
    saveProfileSection("players", 64 + 3145728 + 64 + 1048576, 3);
    ASSERT_EQ(saveProfile().size(), 4u);
    EXPECT_EQ(saveProfile()[2].bytes, 64);
    EXPECT_EQ(report(), "SAVE PROFILE\n"
                        "clubs                            3.00 MB   count 4096  avg 768 B\n"
                        "players                          1.00 MB   count 3  avg 349525 B\n"
                        "header                           0.00 MB\n"
                        "news                             0.00 MB\n"
                        "RAW TOTAL                        4.00 MB\n");
}

} // namespace
