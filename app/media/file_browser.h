// The file browser the customisation screens open over their pages to choose
// a file: a folder's sub-folders and the files a filter accepts, read when the
// folder changes, not every frame.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

// One row: the parent folder, a folder or a file.
struct Ent {
    std::string label;   // as shown: ".. (dossier parent)", "[name]" or the file's name
    std::string path;    // full path
    bool isDir = false;  // a folder, the parent row included
};

using FileFilter = bool (*)(const std::string& path);

// One browser's state, kept for the whole run.
struct FileBrowser {
    std::string dir;           // the current folder; empty until first opened
    ListW lw;                  // the list
    std::vector<Ent> rows;     // the listing of `listed`
    std::string listed;        // the folder `rows` were read from
};

// The rows of a folder: the parent row, then its sub-folders, then the files
// the filter accepts, each group sorted by label byte by byte; names starting
// with '.' are left out. A folder that cannot be listed gives the parent row.
std::vector<Ent> browserRows(const std::string& dir, FileFilter accept);

// One frame of the browser: the title line, the folder, the list (at x 20,
// y 56, `width` pixels wide and `rows` rows of 14 pixels) and the
// empty-folder message. A folder row opens that folder; the chosen file row
// is returned, null when none. The caller draws the footer and handles back.
// The first frame starts in the working directory's folder `startFolder`
// when it exists, else in the working directory.
const Ent* fileBrowserRun(FileBrowser& b, const char* startFolder, FileFilter accept, const std::string& title,
                          const std::string& emptyText, int width = 600, int rows = 17);
