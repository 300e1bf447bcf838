// Expected-output files of scenario tests: a test builds a normalised
// transcript and compares it with a small file under tests/. Run the tests with
// ZV_UPDATE_GOLDEN=1 to rewrite the files from what the code now produces (then
// read the diff before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/tree_paths.h"

inline bool updatingGolden() {
    const char* v = std::getenv("ZV_UPDATE_GOLDEN");
    return v && std::strcmp(v, "1") == 0;
}

// Compares `actual` with the file tests/<relativePath>; rewrites it instead
// when ZV_UPDATE_GOLDEN=1.
inline void expectGolden(const std::string& relativePath, const std::string& actual) {
    const std::string path = std::string(ZV_SOURCE_DIR) + "/tests/" + relativePath;
    if (updatingGolden()) {
        std::ofstream out(path, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "missing expected file " << path << " (run with ZV_UPDATE_GOLDEN=1 to write it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "differs from " << path << " (ZV_UPDATE_GOLDEN=1 rewrites it)";
}
