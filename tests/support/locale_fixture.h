// Catalogue directories for the localization tests: each test writes its own
// directory under build/test-output (tests run as parallel processes) and the
// layer goes back to French alone when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/localization.h"
#include "tests/support/tree_paths.h"

// The Debian font shipped beside the program as locales/font.ttf.
inline const char* DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LocaleTest : public ::testing::Test {
protected:
    std::string dir;   // the catalogue directory of this test (no trailing '/')
    std::string pref;  // its preference file, beside the directory

    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string root = std::string(ZV_BUILD_DIR) + "/test-output/locales/" + info->test_suite_name() + "." +
                           info->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/locales");
        dir = root + "/locales";
        pref = root + "/language.ini";
    }
    void TearDown() override { i18n::init(dir + "/none", dir + "/none.ini"); }

    void catalogue(const std::string& stem, const std::string& body) { writeBytes(dir + "/" + stem, body); }
    // Writes en.tsv with "@name" English and the given lines, then starts the
    // layer on it with English selected.
    void english(const std::string& lines) {
        catalogue("en.tsv", "@name\tEnglish\n" + lines);
        i18n::init(dir, pref);
        ASSERT_TRUE(i18n::select("en", false)) << i18n::lastError();
    }
};
