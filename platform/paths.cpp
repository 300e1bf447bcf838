/*
 * Chooses the folder that holds the program's written files and replaces files there without
 * leaving a half-written one under the final name. dataDir settles the folder on its first call:
 * beside the program if a probe file can be created there, otherwise under the user's data folder.
 * writeFileReplacing fills a temporary file from createTemporaryFile, flushes it and renames it
 * over the target. Failures along the way go through one optional WriteFailure record, which keeps
 * the first cause.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/raylib/raylib.h"

static std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string appDir() { return withSlash(GetApplicationDirectory()); }

// Creating a real file tests everything at once, a read-only mount included, which permission bits
// alone would not show.
bool canCreateFileIn(const std::string& dir) {
    // A name of our own that nothing else uses; O_EXCL never opens an existing
    // file or follows a link left under that name.
    std::string probe = withSlash(dir) + ".zorvane-write-probe-" + std::to_string(getpid());
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

bool ensureDir(const std::string& path) {
    if (path.empty()) return false;
    if (DirectoryExists(path.c_str())) return true;
    MakeDirectory(path.c_str());
    // The second look decides, not MakeDirectory's result, so a folder created by another process
    // in the meantime counts as success.
    return DirectoryExists(path.c_str());
}

// The result ends in '/' on every path, ready for a file name. With an unwritable program folder,
// XDG_DATA_HOME "/data" gives "/data/zorvane/"; without it, HOME "/home/me" gives
// "/home/me/.local/share/zorvane/".
std::string chooseDataDir(const std::string& programDir, const char* xdgDataHome, const char* home) {
    std::string own = withSlash(programDir);
    if (canCreateFileIn(own)) return own;
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/') base = withSlash(xdgDataHome);
    else if (home && home[0]) base = withSlash(home) + ".local/share/";
    else return own;  // nowhere better: writes will fail and be reported
    std::string dir = base + "zorvane/";
    if (!ensureDir(dir)) {
        TraceLog(LOG_WARNING, "PATHS: cannot create the data directory [%s]", dir.c_str());
        return own;
    }
    return dir;
}

const std::string& dataDir() {
    // Decided once per run, so later changes to the environment or to permissions do not move the
    // folder.
    static const std::string dir = chooseDataDir(appDir(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return dir;
}

WriteFault writeFaultOf(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFault::NoPermission;
    case EISDIR:
    case ENOTEMPTY: return WriteFault::FolderInTheWay;
    default: return WriteFault::Other;
    }
}

void noteWriteFailure(WriteFailure* failure, int err, const std::string& path) {
    // The first failure wins, so errors that follow from it cannot hide the cause. A null record
    // means the caller wants no details.
    if (!failure || failure->fault != WriteFault::None) return;
    failure->fault = writeFaultOf(err);
    failure->path = path;
    // Creating, removing or renaming a file needs rights on its folder, so the folder is reported:
    // "/a/b" gives "/a", "/b" gives "/" and "b" gives ".".
    if (failure->fault == WriteFault::NoPermission) {
        const size_t slash = path.rfind('/');
        failure->path = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    }
}

// Returns an open descriptor that the caller must close, or -1. lstat looks at a symbolic link
// itself, so a link is removed rather than followed.
int createTemporaryFile(const std::string& tmp, WriteFailure* failure) {
    struct stat st;
    if (lstat(tmp.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            TraceLog(LOG_WARNING, "FILEIO: [%s] a folder stands at the temporary name, nothing written", tmp.c_str());
            if (failure && failure->fault == WriteFault::None) *failure = WriteFailure{WriteFault::FolderInTheWay, tmp};
            return -1;
        }
        // A leftover of an interrupted write, or anything put there: the
        // name goes, whatever it pointed to stays as it was.
        if (unlink(tmp.c_str()) != 0 && errno != ENOENT) {
            noteWriteFailure(failure, errno, tmp);
            return -1;
        }
    }
    // O_EXCL makes the open fail if something takes the name again after the unlink.
    const int fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) noteWriteFailure(failure, errno, tmp);
    return fd;
}

bool writeFileReplacing(const std::string& path, const std::string& bytes, WriteFailure* failure) {
    // Being in the target's own folder keeps the rename within one directory, where it replaces
    // the old file in a single step.
    const std::string tmp = path + ".tmp";
    const int fd = createTemporaryFile(tmp, failure);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        // write may take fewer bytes than asked; `done` advances by what was taken and the loop
        // sends the rest.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so ENOSPC stands in for it.
            noteWriteFailure(failure, n < 0 ? errno : ENOSPC, tmp);
            ok = false;
        } else {
            done += (size_t)n;
        }
    }
    // The new bytes are on disk before the old file goes.
    if (ok && fsync(fd) != 0) {
        noteWriteFailure(failure, errno, tmp);
        ok = false;
    }
    // The descriptor is closed even after a failure, but a close error counts only if all went
    // well before.
    if (close(fd) != 0 && ok) {
        noteWriteFailure(failure, errno, tmp);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        // Reports the target rather than the temporary name, since a folder standing there is what
        // makes rename fail with EISDIR.
        noteWriteFailure(failure, errno, path);
        ok = false;
    }
    if (!ok) unlink(tmp.c_str());
    return ok;
}
