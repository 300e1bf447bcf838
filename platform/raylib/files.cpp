// Files, directories, paths and memory.
//
// Path functions return pointers into static buffers of the layer (one per
// function), valid until the next call of the same function, as the game
// expects of this interface. Paths longer than the buffers are cut.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/raylib/internal.h"

namespace {

// The size counts the terminating zero, so a path held in one of these buffers has at most 4095
// bytes.
constexpr size_t PATH_BUF = 4096;

// Copies at most n - 1 bytes and always terminates. n must be at least 1, since n - 1 would wrap
// round for 0.
void copyCut(char* dst, const char* src, size_t n) {
    size_t len = std::min(std::strlen(src), n - 1);
    std::memmove(dst, src, len);
    dst[len] = 0;
}

// Finds the rightmost separator of either kind, or null when the path has neither. For "a/b\c" it
// is the backslash.
const char* lastSeparator(const char* path) {
    const char* a = std::strrchr(path, '/');
    const char* b = std::strrchr(path, '\\');
    return a > b ? a : b;
}

} // namespace

namespace rlx {

// Reads a whole regular file of at most maxBytes. `out` is emptied first and stays empty on
// failure, but an empty file also leaves it empty, so only the return value tells the two apart.
bool fileReadAll(const char* path, size_t maxBytes, std::vector<unsigned char>& out) {
    out.clear();
    struct stat st;
    // Directories, pipes and devices are refused because their st_size does not say how many bytes
    // can be read.
    if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] File not found", path ? path : "(null)");
        return false;
    }
    // The limit is tested before the buffer is sized, so an oversized file costs no memory. A file
    // of exactly maxBytes passes.
    if ((unsigned long long)st.st_size > maxBytes) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] File of %lld bytes refused (at most %zu)", path, (long long)st.st_size,
                 maxBytes);
        return false;
    }
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", path);
        return false;
    }
    out.resize((size_t)st.st_size);
    size_t got = out.empty() ? 0 : std::fread(out.data(), 1, out.size(), f);
    std::fclose(f);
    // A short read means an I/O error or a file that shrank after stat; the partial contents are
    // dropped.
    if (got != out.size()) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read file", path);
        out.clear();
        return false;
    }
    return true;
}

// Opening with "wb" truncates an existing file, so its old contents are gone even when the write
// then fails.
bool fileWriteAll(const char* path, const void* data, size_t size) {
    FILE* f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file for writing", path ? path : "(null)");
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;   // an empty file: no bytes to hand over
    // fclose stands first in the condition so that the file is closed even after a failed fwrite.
    // It also flushes buffered bytes, so its failure counts as a failed write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", path);
    return ok;
}

} // namespace rlx

// The block is zeroed. Size 0 still asks for one byte, so null means only that memory ran out;
// LoadFileData relies on this for empty files.
void* MemAlloc(unsigned int size) { return std::calloc(size ? size : 1, 1); }

// Bytes gained by growing are not zeroed, unlike those of MemAlloc. When a larger block cannot be
// had the result is null and the old block stays valid and owned by the caller.
void* MemRealloc(void* ptr, unsigned int size) { return std::realloc(ptr, size); }

void MemFree(void* ptr) { std::free(ptr); }

// The caller owns the result and releases it with UnloadFileData. An empty file gives a non-null
// pointer with *dataSize 0, a failure gives null with *dataSize 0. The 1 GiB limit keeps the size
// within both unsigned and int.
unsigned char* LoadFileData(const char* fileName, int* dataSize) {
    if (dataSize) *dataSize = 0;
    std::vector<unsigned char> bytes;
    if (!rlx::fileReadAll(fileName, 1u << 30, bytes)) return nullptr;
    auto* data = (unsigned char*)MemAlloc((unsigned)bytes.size());
    if (!data) return nullptr;
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    if (dataSize) *dataSize = (int)bytes.size();
    return data;
}

void UnloadFileData(unsigned char* data) { MemFree(data); }

// Null data is accepted with size 0 and makes an empty file. A negative size is stopped here, as
// the cast to size_t would turn it into a huge one.
bool SaveFileData(const char* fileName, void* data, int dataSize) {
    if (dataSize < 0 || (!data && dataSize > 0)) return false;
    return rlx::fileWriteAll(fileName, data, (size_t)dataSize);
}

// The result keeps its trailing slash: an executable at "/opt/game/run" gives "/opt/game/". When
// the link cannot be read, "./" stands in.
const char* GetApplicationDirectory(void) {
    static char buf[PATH_BUF];
    char exe[PATH_BUF];
    // readlink adds no terminator, so one byte is held back for the zero written at exe[n].
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) {
        copyCut(buf, "./", sizeof(buf));
        return buf;
    }
    exe[n] = 0;
    char* slash = std::strrchr(exe, '/');
    if (slash) slash[1] = 0;
    copyCut(buf, exe, sizeof(buf));
    return buf;
}

const char* GetWorkingDirectory(void) {
    static char buf[PATH_BUF];
    if (!getcwd(buf, sizeof(buf))) buf[0] = 0;
    return buf;
}

bool ChangeDirectory(const char* dir) {
    if (!dir || chdir(dir) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Failed to change to directory", dir ? dir : "(null)");
        return false;
    }
    return true;
}

bool DirectoryExists(const char* dirPath) {
    struct stat st;
    return dirPath && stat(dirPath, &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates missing parents too: "a/b/c" makes "a", then "a/b", then "a/b/c". Returns 0 when the
// directory exists at the end, otherwise -1.
int MakeDirectory(const char* dirPath) {
    if (!dirPath || !*dirPath) return -1;
    if (DirectoryExists(dirPath)) return 0;
    std::string path = dirPath;
    // Starting at 1 keeps a leading '/' from giving an empty prefix; running up to size() itself
    // handles the last component, which has no separator after it.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/' && path[i] != '\\') continue;
        std::string part = path.substr(0, i);
        if (DirectoryExists(part.c_str())) continue;
        // EEXIST is let through because another process may have made the directory since the
        // check above. If a plain file holds the name, a later step or the final check reports the
        // failure.
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return -1;
    }
    return DirectoryExists(dirPath) ? 0 : -1;
}

bool FileExists(const char* fileName) {
    struct stat st;
    return fileName && stat(fileName, &st) == 0 && S_ISREG(st.st_mode);
}

// A missing file and an empty one both give 0. Sizes beyond int are clamped, so a 3 GiB file
// reports 2147483647.
int GetFileLength(const char* fileName) {
    struct stat st;
    if (!fileName || stat(fileName, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return (int)std::min<long long>(st.st_size, 0x7fffffff);
}

// `ext` is a list separated by semicolons, dots included, compared without regard to case: "A.JPG"
// matches ".png;.jpg" on its second entry.
bool IsFileExtension(const char* fileName, const char* ext) {
    const char* have = fileName ? GetFileExtension(fileName) : nullptr;
    if (!have || !ext) return false;
    std::string list = ext;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        std::string one = list.substr(start, end - start);
        if (one.size() == std::strlen(have) &&
            std::equal(one.begin(), one.end(), have, [](char a, char b) {
                return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
            }))
            return true;
        start = end + 1;
    }
    return false;
}

// The result points into the argument, not into a static buffer, so it lives only as long as
// filePath does. "dir/" gives an empty string.
const char* GetFileName(const char* filePath) {
    if (!filePath) return nullptr;
    const char* sep = lastSeparator(filePath);
    return sep ? sep + 1 : filePath;
}

// Only the last extension goes: "a/b.tar.gz" gives "b.tar". A name whose only dot comes first,
// such as ".profile", is kept whole.
const char* GetFileNameWithoutExt(const char* filePath) {
    static char buf[PATH_BUF];
    buf[0] = 0;
    if (!filePath) return buf;
    copyCut(buf, GetFileName(filePath), sizeof(buf));
    char* dot = std::strrchr(buf, '.');
    if (dot && dot != buf) *dot = 0;
    return buf;
}

// The dot is included and is sought in the file name alone, so "a.b/c" has no extension. Null also
// stands for ".profile".
const char* GetFileExtension(const char* fileName) {
    if (!fileName) return nullptr;
    const char* name = GetFileName(fileName);
    const char* dot = std::strrchr(name, '.');
    if (!dot || dot == name) return nullptr;
    return dot;
}

const char* GetDirectoryPath(const char* filePath) {
    static char buf[PATH_BUF];
    buf[0] = 0;
    if (!filePath) return buf;
    const char* sep = lastSeparator(filePath);
    if (!sep) {
        copyCut(buf, ".", sizeof(buf));
        return buf;
    }
    // A separator in first place is the root and is kept, so "/b" gives "/" while "a/b" gives "a".
    size_t n = std::min<size_t>(sep == filePath ? 1 : (size_t)(sep - filePath), sizeof(buf) - 1);
    std::memcpy(buf, filePath, n);
    buf[n] = 0;
    return buf;
}

const char* GetPrevDirectoryPath(const char* dirPath) {
    static char buf[PATH_BUF];
    buf[0] = 0;
    if (!dirPath) return buf;
    copyCut(buf, dirPath, sizeof(buf));
    // Trailing separators go first, otherwise "/a/b/" would lose only its slash instead of
    // becoming "/a". The n > 1 test keeps "/" itself.
    size_t n = std::strlen(buf);
    while (n > 1 && (buf[n - 1] == '/' || buf[n - 1] == '\\')) buf[--n] = 0;
    const char* sep = lastSeparator(buf);
    if (!sep) return buf;                      // no parent to go to: unchanged
    if (sep == buf) buf[1] = 0;                // "/name" -> "/"
    else buf[sep - buf] = 0;
    return buf;
}

// Lists files and subdirectories of one level, each prefixed with dirPath. A directory that cannot
// be opened gives null paths; the caller releases the list with UnloadDirectoryFiles.
FilePathList LoadDirectoryFiles(const char* dirPath) {
    FilePathList list{};
    DIR* dir = dirPath ? opendir(dirPath) : nullptr;
    if (!dir) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Directory cannot be opened", dirPath ? dirPath : "(null)");
        return list;
    }
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        std::string base = dirPath;
        if (!base.empty() && base.back() != '/') base += '/';
        names.push_back(base + e->d_name);
    }
    closedir(dir);
    // readdir promises no order, so sorting makes the result repeatable. The order is by bytes,
    // with 'Z' before 'a'.
    std::sort(names.begin(), names.end());
    list.capacity = list.count = (unsigned)names.size();
    list.paths = (char**)MemAlloc((unsigned)(sizeof(char*) * std::max<size_t>(names.size(), 1)));
    for (size_t i = 0; i < names.size(); ++i) {
        list.paths[i] = (char*)MemAlloc((unsigned)names[i].size() + 1);
        std::memcpy(list.paths[i], names[i].c_str(), names[i].size() + 1);
    }
    return list;
}

void UnloadDirectoryFiles(FilePathList files) {
    if (!files.paths) return;
    for (unsigned i = 0; i < files.count; ++i) MemFree(files.paths[i]);
    MemFree(files.paths);
}
