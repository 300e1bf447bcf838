// Where the program finds its own files and where it writes the player's.
//
// The program reads what it carries (catalogues, the interface font, licences)
// from its own directory. Everything it writes (settings, the language
// preference, saves, captures, logs) goes to the data directory: the program's
// directory when a file can be created there, else $XDG_DATA_HOME/zorvane/
// (~/.local/share/zorvane/ when that is unset), made on first use.
#pragma once

#include <cstdint>
#include <string>

std::string appDir();                               // the program's directory, with a trailing '/'
const std::string& dataDir();                       // the data directory, with a trailing '/'; worked out once
// The rule behind dataDir from explicit inputs (null for an unset variable);
// makes the fallback directory when it is chosen.
std::string chooseDataDir(const std::string& programDir, const char* xdgDataHome, const char* home);
bool canCreateFileIn(const std::string& dir);       // a new file can be made in dir (tried, then removed)
bool ensureDir(const std::string& path);            // makes path and its missing parents; true when it exists

// Why a file could not be written, for the player's message.
enum class WriteFault : uint8_t {
    None,
    DiskFull,        // no room left on the disk, or past a size or quota limit
    NoPermission,    // the folder may not be written in, or is read-only
    FolderInTheWay,  // a folder stands at a name the write needs
    NotAFile,        // something else than a plain file stands at the file's name
    Other,
};
struct WriteFailure {
    WriteFault fault = WriteFault::None;
    std::string path;  // the folder for NoPermission, else the name where it happened
};
// The fault an errno value of a failed write, open or rename stands for.
WriteFault writeFaultOf(int err);
// Records a failure of `path` with that errno value, the first one only: the
// folder of `path` is the one named when the fault is a permission.
void noteWriteFailure(WriteFailure* failure, int err, const std::string& path);

// Creates `tmp`, a temporary name of ours, as a new empty file open for
// reading and writing. A file or link standing there is removed first (the
// link itself, never what it points to); a folder there refuses. The file is
// made with O_EXCL and O_NOFOLLOW, so that nothing put in its place meanwhile
// is opened. -1, with the failure noted, when it cannot be made.
int createTemporaryFile(const std::string& tmp, WriteFailure* failure = nullptr);

// Replaces a whole file safely: the bytes go to "<path>.tmp" beside it (made by
// createTemporaryFile), which is then renamed over path. On any failure the
// old file is left as it was, the temporary file is removed and false is
// returned, with the cause in `failure` when given.
[[nodiscard]] bool writeFileReplacing(const std::string& path, const std::string& bytes,
                                      WriteFailure* failure = nullptr);
