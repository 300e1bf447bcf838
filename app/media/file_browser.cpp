// The customisation screens' file browser (see file_browser.h).
#include "app/media/file_browser.h"

#include <algorithm>

#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "render/text_verbatim.h"

// Lists one folder at a time and lets the user walk the tree until a file row is chosen.
// browserRows reads the disk and builds the rows; fileBrowserRun draws them each frame and calls
// it again only when the current folder differs from the one last listed. All state lives in the
// caller's FileBrowser, including the rows that a returned pointer refers to, so that pointer
// holds only until the next listing replaces them.
std::vector<Ent> browserRows(const std::string& dir, FileFilter accept) {
    std::vector<Ent> rows{Ent{".. (dossier parent)", GetPrevDirectoryPath(dir.c_str()), true}};
    std::vector<Ent> folders, files;
    if (DirectoryExists(dir.c_str())) {
        FilePathList list = LoadDirectoryFiles(dir.c_str());
        for (unsigned i = 0; i < list.count; ++i) {
            const std::string path = list.paths[i];
            const std::string name = GetFileName(path.c_str());
            if (name.empty() || name[0] == '.') continue;
            if (DirectoryExists(path.c_str())) folders.push_back(Ent{"[" + name + "]", path, true});
            else if (accept(path)) files.push_back(Ent{name, path, false});
        }
        UnloadDirectoryFiles(list);
    }
    // The brackets take part in the comparison: "[a b]" sorts before "[a]", because a space is a
    // lower byte than ']'.
    auto byLabel = [](const Ent& a, const Ent& b) { return a.label < b.label; };
    std::sort(folders.begin(), folders.end(), byLabel);
    std::sort(files.begin(), files.end(), byLabel);
    rows.insert(rows.end(), folders.begin(), folders.end());
    rows.insert(rows.end(), files.begin(), files.end());
    return rows;
}

const Ent* fileBrowserRun(FileBrowser& b, const char* startFolder, FileFilter accept, const std::string& title,
                          const std::string& emptyText, int width, int rows) {
    if (b.dir.empty()) {
        const std::string cwd = GetWorkingDirectory();
        const std::string sub = cwd + "/" + startFolder;
        b.dir = DirectoryExists(sub.c_str()) ? sub : cwd;
    }
    // A listing always has its parent row, so empty rows can only mean that nothing has been read
    // yet.
    if (b.listed != b.dir || b.rows.empty()) {
        b.rows = browserRows(b.dir, accept);
        b.listed = b.dir;
    }
    drawTextInWidthCenteredShadow(title, 320, 30, 620, 10, C_HI);
    drawTextVerbatim(fitTextVerbatim(b.dir, width, 10), 20, 42, 10, C_DIM);
    const std::vector<Ent>& entries = b.rows;
    const int chosen = listRun(
        b.lw, (int)entries.size(), 20, 56, width, rows, 14,
        [&](int i, int x, int y, bool sel) {
            const Ent& e = entries[i];
            const Color ink = sel ? BLACK : e.isDir ? C_HI : C_TXT;
            // The parent row is the browser's own text; names are drawn as they are.
            if (i == 0) drawTextPx(e.label, x + 6, y + 2, 10, ink);
            else drawTextVerbatim(fitTextVerbatim(e.label, width - 20, 10), x + 6, y + 2, 10, ink);
        },
        true);
    // Folders do not count here: the message also shows when there are sub-folders but no accepted
    // file.
    if (std::none_of(entries.begin(), entries.end(), [](const Ent& e) { return !e.isDir; }))
        drawTextCentered(emptyText, 320, 316, 10, C_DIM, false);
    if (chosen < 0 || chosen >= (int)entries.size()) return nullptr;
    if (entries[chosen].isDir) {
        b.dir = entries[chosen].path;
        // The new folder is read on the next call; a fresh list state keeps the old folder's
        // position from carrying over to it.
        b.lw = ListW{};
        return nullptr;
    }
    return &entries[chosen];
}
