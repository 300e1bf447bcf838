#include "platform/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/raylib/raylib.h"

static std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string appDir() { return withSlash(GetApplicationDirectory()); }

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
    return DirectoryExists(path.c_str());
}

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
    static const std::string dir = chooseDataDir(appDir(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return dir;
}

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;  // the new bytes are on disk before the old file goes
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}
