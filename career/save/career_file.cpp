// The career's save file: the raw save (career/save/raw_save.h), kept in
// memory, packed into the save container (career/save/container.h) at the
// save's path; loading unpacks it, or reads an older uncompressed raw save as
// it is, and falls back once on the backup the container keeps.
#include <chrono>
#include <cstdio>

#include "career/career.h"
#include "career/save/container.h"
#include "career/save/profile.h"
#include "career/save/raw_save.h"
#include "club/gate.h"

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

// Loads one file: a verified container, or a raw save of an older kind. A
// container whose raw save begins with a readable header is decoded while the
// load's default world is built.
bool tryLoad(Career& career, const std::string& path) {
    const auto t0 = std::chrono::steady_clock::now();
    RawSaveBytes raw;
    SaveFileBytes file;
    int opened = -1;
    double unpack = 0;
    bool loaded = false;
    unsigned char header[8];
    if (!saveContainerRead(path, file)) {
        unpack = secondsSince(t0);
    } else if (saveContainerPeek(file.data, file.size, header, sizeof header)) {
        loaded = rawLoadUnpacking(career, header, [&](std::string_view& bytes) {
            opened = saveContainerUnpack(file, raw);
            unpack = secondsSince(t0);
            bytes = raw.view();
            return opened == 1;
        });
    } else {
        opened = saveContainerUnpack(file, raw);
        unpack = secondsSince(t0);
        loaded = opened >= 0 && rawLoadBytes(career, raw.view());
    }
    if (saveProfileEnabled())
        std::fprintf(stderr, "LOAD BENCHMARK  lecture+decompression %.2f s  total %.2f s  (%s)\n", unpack,
                     secondsSince(t0), opened < 0 ? "corrompu" : opened == 1 ? "compresse" : "ancien format");
    return loaded;
}

}  // namespace

bool Career::save(const std::string& path) const {
    const bool written = rawSaveToContainer(*this, path);
    if (written && saveProfileEnabled())
        std::fprintf(stderr,
                     "SAVE BENCHMARK  serialisation et compression %.3f s  ecriture %.3f s  "
                     "verification+remplacement %.3f s  total %.3f s\n",
                     g_saveTimes[0], g_saveTimes[1], g_saveTimes[2], g_saveTimes[3]);
    return written;
}

bool Career::load(const std::string& path) {
    bool loaded = tryLoad(*this, path);
    const std::string bak = path + ".bak";
    if (!loaded && fileExists(bak)) {
        std::fprintf(stderr, "Sauvegarde illisible : chargement de la copie de secours %s\n", bak.c_str());
        loaded = tryLoad(*this, bak);
    }
    if (loaded) g_lastGate = LastGate{};  // the gate of the career left behind
    return loaded;
}
