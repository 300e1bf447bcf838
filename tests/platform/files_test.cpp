/*
 * Checks the path, file and memory helpers declared in raylib.h: first functions that only take
 * path strings apart, then calls on a real tree under the build directory, then zeroed allocation.
 * The steps of the directory test build on each other, since the listing, loading and relative
 * lookups use files saved earlier in it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/raylib/raylib.h"
#include "tests/support/tree_paths.h"

namespace {

TEST(Paths, NamesExtensionsAndParents) {
    // The last dot splits the name, so archive.tar.gz has the extension .gz. A dot that starts the
    // name does not count: .cache is all stem and its extension is null. Backslashes separate
    // directories too.
    struct Case { const char* path; const char* name; const char* stem; const char* ext; } cases[] = {
        {"captures/capture_20260101_101010.png", "capture_20260101_101010.png", "capture_20260101_101010", ".png"},
        {"hymne.OGG", "hymne.OGG", "hymne", ".OGG"},
        {"/a/b/archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz"},
        {"C:\\jeux\\musique.mp3", "musique.mp3", "musique", ".mp3"},
        {"dossier/sans_extension", "sans_extension", "sans_extension", nullptr},
        {"dossier/.cache", ".cache", ".cache", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(GetFileName(c.path), c.name) << c.path;
        EXPECT_STREQ(GetFileNameWithoutExt(c.path), c.stem) << c.path;
        if (c.ext) EXPECT_STREQ(GetFileExtension(c.path), c.ext) << c.path;
        else EXPECT_EQ(GetFileExtension(c.path), nullptr) << c.path;
    }
    // The list is separated by semicolons and compared without regard to case.
    EXPECT_TRUE(IsFileExtension("logo.PNG", ".jpg;.png"));
    EXPECT_FALSE(IsFileExtension("logo.png.txt", ".png"));
    EXPECT_STREQ(GetPrevDirectoryPath("/a/b/c"), "/a/b");
    // A trailing slash does not count as a level of its own.
    EXPECT_STREQ(GetPrevDirectoryPath("/a/b/"), "/a");
    EXPECT_STREQ(GetPrevDirectoryPath("/a"), "/");
    EXPECT_STREQ(GetDirectoryPath("saves/partie1.sav"), "saves");
    EXPECT_STREQ(GetDirectoryPath("partie1.sav"), ".");
}

TEST(Paths, DirectoriesAndListings) {
    std::string base = std::string(ZV_BUILD_DIR) + "/test-output/files_test";
    std::string deep = base + "/x/y";
    ASSERT_EQ(MakeDirectory(deep.c_str()), 0);
    EXPECT_TRUE(DirectoryExists(deep.c_str()));
    EXPECT_FALSE(FileExists(deep.c_str()));
    EXPECT_EQ(MakeDirectory(deep.c_str()), 0);  // already there
    std::string file = base + "/b.txt";
    ASSERT_TRUE(SaveFileData(file.c_str(), (void*)"abc", 3));
    ASSERT_TRUE(SaveFileData((base + "/a.txt").c_str(), (void*)"", 0));
    EXPECT_TRUE(FileExists(file.c_str()));
    EXPECT_EQ(GetFileLength(file.c_str()), 3);

    FilePathList list = LoadDirectoryFiles(base.c_str());
    ASSERT_EQ(list.count, 3u);
    // Sorted by name although b.txt was saved first. The directory x is listed, but not the y
    // inside it.
    EXPECT_EQ(std::string(list.paths[0]), base + "/a.txt");
    EXPECT_EQ(std::string(list.paths[1]), base + "/b.txt");
    EXPECT_EQ(std::string(list.paths[2]), base + "/x");
    UnloadDirectoryFiles(list);
    list = LoadDirectoryFiles((base + "/missing").c_str());
    EXPECT_EQ(list.count, 0u);
    UnloadDirectoryFiles(list);

    int size = -1;
    unsigned char* data = LoadFileData(file.c_str(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(data[2], 'c');
    UnloadFileData(data);
    EXPECT_EQ(LoadFileData((base + "/missing.bin").c_str(), &size), nullptr);
    // The failed load resets the 3 left by the previous one.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(LoadFileData(base.c_str(), &size), nullptr);  // a directory is not a file

    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::string here = GetWorkingDirectory();
    ASSERT_TRUE(ChangeDirectory(base.c_str()));
    EXPECT_TRUE(FileExists("b.txt"));
    ASSERT_TRUE(ChangeDirectory(here.c_str()));
    EXPECT_FALSE(ChangeDirectory((base + "/missing").c_str()));

    std::string app = GetApplicationDirectory();
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back(), '/');
    EXPECT_TRUE(DirectoryExists(app.c_str()));
    // Only the files go. The directories may stay, as MakeDirectory accepts existing ones, and the
    // next run again lists three entries.
    std::remove(file.c_str());
    std::remove((base + "/a.txt").c_str());
}

TEST(Memory, AllocationsAreZeroed) {
    auto* p = (unsigned char*)MemAlloc(64);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
    MemFree(p);
    // Freeing null must do nothing.
    MemFree(nullptr);
}

} // namespace
