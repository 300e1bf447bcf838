#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "platform/raylib/raylib.h"
#include "tests/support/tree_paths.h"

namespace {

std::string scratch(const char* name) {
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output/paths_test/" + name + "/";
    EXPECT_TRUE(ensureDir(dir));
    return dir;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DataDir, ProgramDirectoryWhenWritableElseTheUserDataDirectory) {
    std::string root = scratch("choose");
    std::string missing = root + "no-such-dir";  // no file can be created in it
    const char* UNSET = "<unset>";
    struct Case { std::string program, xdg, home, expected; } cases[] = {
        {root + "prog", UNSET, UNSET, root + "prog/"},  // writable: stays beside the program
        {missing, root + "xdg", "/nowhere", root + "xdg/zorvane/"},
        {missing, UNSET, root + "home", root + "home/.local/share/zorvane/"},
        {missing, "", root + "home", root + "home/.local/share/zorvane/"},
        {missing, "relative/xdg", root + "home", root + "home/.local/share/zorvane/"},
        {missing, UNSET, UNSET, missing + "/"},  // nowhere better
    };
    ASSERT_TRUE(ensureDir(root + "prog"));
    for (const Case& c : cases) {
        std::string got = chooseDataDir(c.program, c.xdg == UNSET ? nullptr : c.xdg.c_str(),
                                        c.home == UNSET ? nullptr : c.home.c_str());
        EXPECT_EQ(got, c.expected) << c.program << " " << c.xdg << " " << c.home;
        if (got != missing + "/") {
            EXPECT_TRUE(DirectoryExists(got.c_str())) << got;
        }
    }
    EXPECT_FALSE(DirectoryExists(missing.c_str()));
    EXPECT_EQ(appDir().back(), '/');
    EXPECT_EQ(dataDir().back(), '/');
}

TEST(DataDir, FilesAreReplacedWholeOrLeftAlone) {
    std::string dir = scratch("replace");
    std::string path = dir + "language.ini";
    ASSERT_TRUE(writeFileReplacing(path, "en\n"));
    EXPECT_EQ(slurp(path), "en\n");
    ASSERT_TRUE(writeFileReplacing(path, "de\n"));
    EXPECT_EQ(slurp(path), "de\n");
    EXPECT_FALSE(FileExists((path + ".tmp").c_str()));

    // A directory standing where the file goes: the rename fails, nothing is left behind.
    std::string blocked = dir + "blocked";
    ASSERT_TRUE(ensureDir(blocked + "/inside"));
    EXPECT_FALSE(writeFileReplacing(blocked, "x"));
    EXPECT_TRUE(DirectoryExists((blocked + "/inside").c_str()));
    EXPECT_FALSE(FileExists((blocked + ".tmp").c_str()));
    // A missing directory: refused.
    EXPECT_FALSE(writeFileReplacing(dir + "missing/language.ini", "x"));
}

}  // namespace
