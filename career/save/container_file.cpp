// The save container on disk: the write procedure (compress, write, fsync,
// read back and verify, rotate the backup, rename) and the opening of a file.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "platform/paths.h"

using namespace save_container;

double g_saveTimes[4];
void (*g_saveStepHook)(SaveStep step, const std::string& path) = nullptr;

namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Reads a whole file, or its first `maxBytes` bytes when it is longer; false
// when it cannot be opened or read, is not a regular file, or memory is refused.
bool readFile(const std::string& path, uint64_t maxBytes, std::string& out, uint64_t* fileSize) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        if (fileSize) *fileSize = (uint64_t)st.st_size;
        uint64_t want = std::min<uint64_t>((uint64_t)st.st_size, maxBytes);
        try {
            reserveMapped(out, (size_t)want);
            out.resize((size_t)want);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        size_t got = 0;
        while (ok && got < out.size()) {
            ssize_t n = read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            if (n <= 0) break;  // the file shrank while being read: keep what was there
            got += (size_t)n;
        }
        out.resize(got);
    }
    close(fd);
    if (!ok) out.clear();
    return ok;
}

void step(SaveStep s, const std::string& path) {
    if (g_saveStepHook) g_saveStepHook(s, path);
}

// Makes the directory entry changes of a replacement durable. A directory
// that cannot be synced leaves this to the file system: the save is in place
// either way.
void syncDirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool pwriteAll(int fd, const void* data, size_t n, uint64_t at) {
    const char* p = (const char*)data;
    while (n > 0) {
        ssize_t w = pwrite(fd, p, n, (off_t)at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
        at += (uint64_t)w;
    }
    return true;
}

// What the write put in the file, for its verification.
struct Written {
    unsigned char header[ZRV_HEADER_BYTES];
    struct Chunk {
        uint32_t rawLen, stored, storedCrc;
    };
    std::vector<Chunk> chunks;
    uint64_t size = ZRV_HEADER_BYTES;  // of the whole file
};

// Writes the chunks into the open file `fd` as the pipeline compresses them,
// in order, then the header before them: false at the first failed write or
// when the pipeline fails. The disk starts on each chunk as soon as it is
// written, while the next ones are made. `compressed` gets the time at which
// the last chunk was compressed.
bool writeChunks(int fd, ChunkPipeline& pipeline, bool compress, Written& out, double& compressed) {
    bool ok = true;
    uint32_t crc = 0;
    for (size_t c = 0; ok; ++c) {
        PipelineChunk* chunk = nextChunk(pipeline, c);
        if (!chunk) break;
        compressed = now();
        unsigned char sizes[8];
        put32(sizes, chunk->rawLen);
        put32(sizes + 4, chunk->stored);
        const uint64_t at = out.size;
        ok = pwriteAll(fd, sizes, 8, at) && pwriteAll(fd, chunk->payload.get(), chunk->stored, at + 8);
#ifdef SYNC_FILE_RANGE_WRITE
        if (ok) sync_file_range(fd, (off_t)at, (off_t)(8 + chunk->stored), SYNC_FILE_RANGE_WRITE);
#endif
        crc = c == 0 ? chunk->rawCrc : (uint32_t)crc32_combine(crc, chunk->rawCrc, (z_off_t)chunk->rawLen);
        out.chunks.push_back({chunk->rawLen, chunk->stored, chunk->storedCrc});
        out.size += 8 + chunk->stored;
        chunkWritten(pipeline, c);
    }
    if (!finishPipeline(pipeline, ok)) return false;
    if (out.chunks.empty()) compressed = now();
    put32(out.header, ZRV_MAGIC);
    put32(out.header + 4, ZRV_VERSION);
    put32(out.header + 8, compress ? 1 : 0);
    put64(out.header + 12, pipeline.prefixBytes);
    put32(out.header + 20, crc);
    put32(out.header + 24, (uint32_t)out.chunks.size());
    return pwriteAll(fd, out.header, ZRV_HEADER_BYTES, 0);
}

// The temporary file read back whole: exactly the header and the chunks
// written, every chunk's stored bytes matching the CRC taken when it was made.
bool verifyBytes(const unsigned char* file, size_t size, const Written& written) {
    if (size != written.size || std::memcmp(file, written.header, ZRV_HEADER_BYTES) != 0) return false;
    std::vector<const unsigned char*> payloads;
    payloads.reserve(written.chunks.size());
    const unsigned char* p = file + ZRV_HEADER_BYTES;
    for (const Written::Chunk& c : written.chunks) {
        if (get32(p) != c.rawLen || get32(p + 4) != c.stored) return false;
        payloads.push_back(p + 8);
        p += 8 + c.stored;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> bad{false};
    runWorkers(chunkWorkers((uint32_t)written.chunks.size()), [&] {
        for (size_t i; !bad && (i = next++) < written.chunks.size();)
            if (saveCrc32(payloads[i], written.chunks[i].stored, 0) != written.chunks[i].storedCrc) bad = true;
    });
    return !bad;
}

bool verifyWritten(const std::string& tmp, const Written& written) {
    // Read through a mapping of the file: its pages are the system's cached
    // ones, with nothing copied; a file that cannot be mapped is read.
    int fd = open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (uint64_t)st.st_size != written.size) {
        close(fd);
        return false;
    }
    const size_t size = (size_t)st.st_size;
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    close(fd);
    if (map != MAP_FAILED) {
        const bool ok = verifyBytes((const unsigned char*)map, size, written);
        munmap(map, size);
        return ok;
    }
    std::string file;
    if (!readFile(tmp, MAX_CONTAINER_BYTES, file, nullptr)) return false;
    return verifyBytes((const unsigned char*)file.data(), file.size(), written);
}

// The raw save of `source` (or `raw` whole when it is null) into a container
// at `path`, through the temporary file.
bool writeContainer(const SavePieces* source, std::string_view raw, const std::string& path, bool compress,
                    double start) {
    if (!source && raw.size() > ZRV_MAX_RAW) return false;
    std::string tmp = path + ".tmp", bak = path + ".bak";

    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    Written written;
    double compressed = start;
    bool ok;
    {
        ChunkPipeline pipeline;
        startPipeline(pipeline, source, raw, compress);
        ok = writeChunks(fd, pipeline, compress, written, compressed);
    }
    if (ok) step(SaveStep::Written, path);
    // The new bytes go to disk while the file is read back and verified;
    // nothing is renamed before both are done.
    bool synced = false, verified = false;
    double closed = now();
    if (ok) {
        const auto sync = [fd, &synced, &closed] {
            synced = fsync(fd) == 0;
            closed = now();
        };
        std::thread syncer;
        try {
            syncer = std::thread(sync);
        } catch (const std::system_error&) {
            sync();
        }
        verified = verifyWritten(tmp, written);
        if (syncer.joinable()) syncer.join();
    }
    ok = close(fd) == 0 && ok && synced;
    if (ok) step(SaveStep::Synced, path);
    ok = ok && verified;
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Verified, path);

    // The previous save becomes the backup in one rename (replacing the older
    // backup atomically): the path or its backup holds a save at every instant.
    bool rotated = rename(path.c_str(), bak.c_str()) == 0;
    if (!rotated && errno != ENOENT) {
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Rotated, path);
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        if (rotated) rename(bak.c_str(), path.c_str());
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Renamed, path);
    syncDirectoryOf(path);

    double end = now();
    g_saveTimes[0] = compressed - start;
    g_saveTimes[1] = closed - compressed;
    g_saveTimes[2] = end - closed;
    g_saveTimes[3] = end - start;
    return true;
}

} // namespace

SaveFileBytes::~SaveFileBytes() {
    if (map) munmap(map, mapSize);
}

bool saveContainerRead(const std::string& path, SaveFileBytes& file) {
    file.fileSize = 0;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    file.fileSize = (uint64_t)st.st_size;
    const size_t size = (size_t)std::min<uint64_t>(file.fileSize, MAX_CONTAINER_BYTES);
    void* map = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    close(fd);
    if (map != MAP_FAILED) {
        file.map = map;
        file.mapSize = size;
        file.data = (const unsigned char*)map;
        file.size = size;
        return true;
    }
    if (!readFile(path, MAX_CONTAINER_BYTES, file.copy, &file.fileSize)) return false;
    file.data = (const unsigned char*)file.copy.data();
    file.size = file.copy.size();
    return true;
}

int saveContainerUnpack(SaveFileBytes& file, std::string& raw) {
    raw.clear();
    int result = saveContainerDecode(file.data, file.size, &raw);
    if (result == 0) {
        // Not a container: the file is a raw save as it stands, which the
        // writer never made larger than its limit.
        if (file.fileSize > ZRV_MAX_RAW) return -1;
        try {
            raw.assign((const char*)file.data, file.size);
        } catch (const std::bad_alloc&) {
            return -1;
        }
    }
    return result;
}

int saveContainerUnpack(SaveFileBytes& file, RawSaveBytes& raw) {
    int result = saveContainerDecodeInto(file.data, file.size, raw);
    if (result == 0) {
        // Not a container: as above.
        if (file.fileSize > ZRV_MAX_RAW) return -1;
        try {
            raw.data.reset(new char[file.size == 0 ? 1 : file.size]);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        raw.size = file.size;
        if (file.size > 0) std::memcpy(raw.data.get(), file.data, file.size);
    }
    return result;
}

int saveContainerOpenBytes(const std::string& path, std::string& raw) {
    raw.clear();
    SaveFileBytes file;
    if (!saveContainerRead(path, file)) return -1;
    return saveContainerUnpack(file, raw);
}

int saveContainerOpen(const std::string& path, const std::string& outPath) {
    std::string raw;
    int result = saveContainerOpenBytes(path, raw);
    if (result != 1) return result;
    return writeFileReplacing(outPath, raw) ? 1 : -1;
}

bool saveContainerWriteBytes(std::string_view raw, const std::string& path, bool compress) {
    return writeContainer(nullptr, raw, path, compress, now());
}

bool saveContainerWritePieces(const SavePieces& pieces, const std::string& path, bool compress) {
    return writeContainer(&pieces, std::string_view(), path, compress, now());
}

bool saveContainerWrite(const std::string& rawPath, const std::string& path, bool compress) {
    double start = now();
    std::string raw;
    uint64_t rawFileSize = 0;
    if (!readFile(rawPath, ZRV_MAX_RAW + 1, raw, &rawFileSize)) return false;
    if (rawFileSize > ZRV_MAX_RAW || raw.size() != rawFileSize) return false;
    if (!writeContainer(nullptr, raw, path, compress, start)) return false;
    unlink(rawPath.c_str());
    return true;
}
