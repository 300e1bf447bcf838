/*
 * Checks where the program keeps its data and how it replaces a file. The folder choice is tested
 * by passing the program folder and the xdg and home values as arguments, so no test changes the
 * real environment. The write tests mostly put an obstacle at the target or at its ".tmp" name,
 * call writeFileReplacing, then look at the result, any WriteFailure passed in and what is left on
 * disk.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/paths.h"
#include "platform/raylib/raylib.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

namespace {

// Nothing here empties the folder, so files of an earlier run may still be in it and a test must
// hold either way. The trailing slash lets callers append names directly.
std::string scratch(const char* name) {
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output/paths_test/" + name + "/";
    EXPECT_TRUE(ensureDir(dir));
    return dir;
}

// Binary mode keeps the bytes as stored. A file that can't be opened also gives an empty string,
// so an empty result does not prove that the file exists.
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
    // An absolute xdg wins over home, while an empty or relative one counts as unset. UNSET stands
    // for a null pointer, which has to be told apart from the empty string in the fourth row.
    struct Case { std::string program, xdg, home, expected; } cases[] = {
        {root + "prog", UNSET, UNSET, root + "prog/"},  // writable: stays beside the program
        {missing, root + "xdg", "/nowhere", root + "xdg/zorvane/"},
        {missing, UNSET, root + "home", root + "home/.local/share/zorvane/"},
        {missing, "", root + "home", root + "home/.local/share/zorvane/"},
        {missing, "relative/xdg", root + "home", root + "home/.local/share/zorvane/"},
        {missing, UNSET, UNSET, missing + "/"},  // nowhere better
    };
    // Must come before the loop: the first row expects this folder to exist and be writable.
    ASSERT_TRUE(ensureDir(root + "prog"));
    for (const Case& c : cases) {
        // The fields are std::string, so == compares the text with the marker, not addresses.
        std::string got = chooseDataDir(c.program, c.xdg == UNSET ? nullptr : c.xdg.c_str(),
                                        c.home == UNSET ? nullptr : c.home.c_str());
        EXPECT_EQ(got, c.expected) << c.program << " " << c.xdg << " " << c.home;
        // The last row gets back the missing folder itself, so only the other results must exist
        // on disk.
        if (got != missing + "/") {
            EXPECT_TRUE(DirectoryExists(got.c_str())) << got;
        }
    }
    // Trying the program folder must not create it as a side effect.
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
    // The folder is given contents so that a write which cleared it to make room would show as the
    // loss of "inside".
    ASSERT_TRUE(ensureDir(blocked + "/inside"));
    EXPECT_FALSE(writeFileReplacing(blocked, "x"));
    EXPECT_TRUE(DirectoryExists((blocked + "/inside").c_str()));
    EXPECT_FALSE(FileExists((blocked + ".tmp").c_str()));
    // A missing directory: refused.
    EXPECT_FALSE(writeFileReplacing(dir + "missing/language.ini", "x"));
}

// What stands at the temporary name is never written through: a link (to a
// file, or dangling) is removed, the file it points to left as it was and
// never made; a folder refuses the write and says so.
TEST(DataDir, NothingAtTheTemporaryNameIsWrittenThrough) {
    enum Kind { Link, DanglingLink, Folder };
    const struct { Kind kind; const char* name; } CASES[] = {
        {Link, "link to a file"}, {DanglingLink, "dangling link"}, {Folder, "folder"}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const std::string path = dir.file("desc.txt"), tmp = path + ".tmp";
        const std::string outside = dir.file("outside.txt");
        // Gives the folder case an old text that must survive the refused write.
        ASSERT_TRUE(writeFileReplacing(path, "old\n"));
        if (c.kind == Link) dir.write("outside.txt", "untouched");
        if (c.kind == Folder) {
            ASSERT_EQ(mkdir(tmp.c_str(), 0700), 0);
        } else {
            // symlink does not need its target to exist, so without outside.txt the link dangles.
            ASSERT_EQ(symlink(outside.c_str(), tmp.c_str()), 0);
        }

        WriteFailure failure;
        const bool written = writeFileReplacing(path, "new\n", &failure);
        struct stat st;
        // lstat looks at the name itself; stat would follow a link moved onto path and could
        // report the regular file behind it.
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the file is never made a link";
        if (c.kind == Folder) {
            EXPECT_FALSE(written);
            EXPECT_EQ(failure.fault, WriteFault::FolderInTheWay);
            EXPECT_EQ(failure.path, tmp);
            EXPECT_EQ(slurp(path), "old\n");
            EXPECT_TRUE(DirectoryExists(tmp.c_str()));
            continue;
        }
        EXPECT_TRUE(written);
        EXPECT_EQ(failure.fault, WriteFault::None);
        EXPECT_EQ(slurp(path), "new\n");
        // lstat again: stat would also fail on a dangling link still in place and so hide it.
        EXPECT_NE(lstat(tmp.c_str(), &st), 0);
        if (c.kind == Link) {
            EXPECT_EQ(slurp(outside), "untouched");
        } else {
            EXPECT_NE(lstat(outside.c_str(), &st), 0) << "the link's target is never created";
        }
    }
}

// The causes a failed write names.
TEST(DataDir, AFailedWriteNamesItsCause) {
    ScratchDir dir;
    WriteFailure failure;
    EXPECT_FALSE(writeFileReplacing(dir.file("missing/desc.txt"), "x", &failure));
    EXPECT_EQ(failure.fault, WriteFault::Other);
    if (geteuid() != 0) {  // root writes anywhere
        ASSERT_TRUE(ensureDir(dir.file("locked")));
        // Mode 0500 lets the owner list and enter the folder but not create a file in it.
        ASSERT_EQ(chmod(dir.file("locked").c_str(), 0500), 0);
        // Clears the result of the first failure, so that the checks below see only what this
        // write reports.
        failure = WriteFailure{};
        EXPECT_FALSE(writeFileReplacing(dir.file("locked/desc.txt"), "x", &failure));
        EXPECT_EQ(failure.fault, WriteFault::NoPermission);
        // The path named is the folder that refuses, not the file asked for.
        EXPECT_EQ(failure.path, dir.file("locked"));
        chmod(dir.file("locked").c_str(), 0700);
    }
    const struct { int err; WriteFault fault; } ERRNOS[] = {
        {ENOSPC, WriteFault::DiskFull}, {EDQUOT, WriteFault::DiskFull},   {EFBIG, WriteFault::DiskFull},
        {EACCES, WriteFault::NoPermission}, {EROFS, WriteFault::NoPermission}, {EISDIR, WriteFault::FolderInTheWay},
        {EIO, WriteFault::Other},
    };
    // Checks the errno mapping directly, since a full disk or a read-only file system is not set
    // up here.
    for (const auto& e : ERRNOS) EXPECT_EQ(writeFaultOf(e.err), e.fault) << e.err;
}

}  // namespace
