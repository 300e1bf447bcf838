// Where the program finds its own files and where it writes the player's.
//
// The program reads what it carries (catalogues, the interface font, licences)
// from its own directory. Everything it writes (settings, the language
// preference, saves, captures, logs) goes to the data directory: the program's
// directory when a file can be created there, else $XDG_DATA_HOME/zorvane/
// (~/.local/share/zorvane/ when that is unset), made on first use.
#pragma once

#include <string>

std::string appDir();                               // the program's directory, with a trailing '/'
const std::string& dataDir();                       // the data directory, with a trailing '/'; worked out once
// The rule behind dataDir from explicit inputs (null for an unset variable);
// makes the fallback directory when it is chosen.
std::string chooseDataDir(const std::string& programDir, const char* xdgDataHome, const char* home);
bool canCreateFileIn(const std::string& dir);       // a new file can be made in dir (tried, then removed)
bool ensureDir(const std::string& path);            // makes path and its missing parents; true when it exists

// Replaces a whole file safely: the bytes go to "<path>.tmp" beside it, which
// is then renamed over path. On any failure the old file is left as it was,
// the temporary file is removed and false is returned.
[[nodiscard]] bool writeFileReplacing(const std::string& path, const std::string& bytes);
