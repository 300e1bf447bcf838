// The career's save file: the raw save (career/save/raw_save.h), kept in
// memory, packed into the save container (career/save/container.h) at the
// save's path; loading unpacks it, or reads an older uncompressed raw save as
// it is, and falls back once on the backup the container keeps.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "career/career.h"
#include "career/save/container.h"
#include "career/save/load_report.h"
#include "career/save/profile.h"
#include "career/save/raw_save.h"
#include "club/gate.h"
#include "platform/progress.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool fileExists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

uint32_t word(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// What stands at the path, before anything is read: nothing, something other
// than a file, or a file this process may not read.
LoadFault pathFault(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? LoadFault::Absent : LoadFault::Unreadable;
    if (!S_ISREG(st.st_mode)) return LoadFault::NotAFile;
    if (access(path.c_str(), R_OK) != 0) return LoadFault::Unreadable;
    return LoadFault::None;
}

// What the first 8 bytes of a raw save say of the version that wrote it.
LoadFault rawHeaderFault(const unsigned char* p, size_t n) {
    if (n < 8 || word(p) != SAVE_MAGIC) return LoadFault::Damaged;
    const uint32_t version = word(p + 4);
    if (version > SAVE_VERSION) return LoadFault::Newer;
    if (version < SAVE_MIN_VERSION) return LoadFault::TooOld;
    return LoadFault::None;
}

// What the file's first bytes say, read in place: a container of a newer
// version, or a raw save (not a container) of a version that cannot be read.
LoadFault fileHeaderFault(const SaveFileBytes& file) {
    if (file.size >= 8 && word(file.data) == ZRV_MAGIC) return word(file.data + 4) > ZRV_VERSION ? LoadFault::Newer : LoadFault::None;
    return rawHeaderFault(file.data, file.size);
}

// A file opened and checked whole before anything of the running career is
// let go: a container's every chunk decoded and its CRC compared, its raw
// save's header read; a raw save of an older kind has only its header to
// show. `fault` gets why the file will not load; false then.
bool openChecked(const std::string& path, SaveFileBytes& file, LoadFault& fault) {
    fault = pathFault(path);
    if (fault != LoadFault::None) return false;
    if (!saveContainerRead(path, file)) {
        fault = LoadFault::Damaged;
        return false;
    }
    unsigned char header[8];
    if (saveContainerPeek(file.data, file.size, header, sizeof header)) {
        fault = rawHeaderFault(header, sizeof header);
        if (fault == LoadFault::None && saveContainerCheckFile(file) != 1) fault = LoadFault::Damaged;
    } else {
        fault = fileHeaderFault(file);
        if (fault == LoadFault::None && saveContainerCheckFile(file) != 0) fault = LoadFault::Damaged;
        if (fault == LoadFault::None && file.fileSize > ZRV_MAX_OLD_RAW) fault = LoadFault::Damaged;
    }
    return fault == LoadFault::None;
}

// Loads a file openChecked accepted: a container whose raw save is decoded
// while the load's default world is built, or a raw save of an older kind.
// What the load itself checks while it builds the career (every count, index
// and value of the sections) can still refuse it: the running career is then
// brought back, or, where it cannot be, `runningLost` is set.
bool loadChecked(Career& career, SaveFileBytes& file, bool& runningLost) {
    const auto t0 = std::chrono::steady_clock::now();
    RawSaveBytes raw;
    int opened = -1;
    double unpack = 0;
    bool loaded = false;
    unsigned char header[8];
    if (saveContainerPeek(file.data, file.size, header, sizeof header)) {
        // The file is read again once the running career is put aside: its
        // pages are not held meanwhile.
        file.unmapPages();
        loaded = rawLoadUnpacking(
            career, header,
            [&](std::string_view& bytes) {
                file.mapPagesAgain();
                opened = saveContainerUnpack(file, raw);
                file.release();  // decoded: the load reads the raw save alone
                unpack = secondsSince(t0);
                bytes = raw.view();
                return opened == 1;
            },
            &runningLost);
    } else {
        opened = saveContainerUnpack(file, raw);
        file.release();
        unpack = secondsSince(t0);
        loaded = opened >= 0 && rawLoadBytes(career, raw.view(), &runningLost);
    }
    if (saveProfileEnabled())
        std::fprintf(stderr, "LOAD BENCHMARK  lecture+decompression %.2f s  total %.2f s  (%s)\n", unpack,
                     secondsSince(t0), opened < 0 ? "corrompu" : opened == 1 ? "compresse" : "ancien format");
    return loaded;
}

}  // namespace

bool Career::save(const std::string& path, WriteFailure* failure) const {
    const bool written = rawSaveToContainer(*this, path, failure);
    returnFreeMemoryAside();
    if (written && saveProfileEnabled())
        std::fprintf(stderr,
                     "SAVE BENCHMARK  serialisation et compression %.3f s  ecriture %.3f s  "
                     "verification+remplacement %.3f s  total %.3f s\n",
                     g_saveTimes[0], g_saveTimes[1], g_saveTimes[2], g_saveTimes[3]);
    return written;
}

bool Career::load(const std::string& path, LoadReport* report) {
    progressStep("Lecture de la sauvegarde");
    // The file, or its backup when the file does not pass its checks, is
    // chosen before the running career is touched: a damaged file is refused
    // with the running career as it was, and the backup needs no second try.
    LoadFault fault = LoadFault::None;
    SaveFileBytes file, backup;
    bool chosen = openChecked(path, file, fault), fromBackup = false;
    const std::string bak = path + ".bak";
    if (!chosen && fileExists(bak)) {
        std::fprintf(stderr, "Sauvegarde illisible : chargement de la copie de secours %s\n", bak.c_str());
        progressStep("Lecture de la sauvegarde précédente");
        file.release();
        LoadFault backupFault = LoadFault::None;
        chosen = fromBackup = openChecked(bak, backup, backupFault);
    }
    bool loaded = false, runningLost = false;
    if (chosen) {
        loaded = loadChecked(*this, fromBackup ? backup : file, runningLost);
        if (!loaded && !fromBackup) fault = LoadFault::Damaged;
    }
    if (loaded) g_lastGate = LastGate{};  // the gate of the career left behind
    if (report) *report = LoadReport{fault, loaded && fromBackup, runningLost};
    return loaded;
}
