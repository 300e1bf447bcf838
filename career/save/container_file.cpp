// The save container on disk: the write procedure (compress, write, fsync,
// read back and verify, rotate the backup, rename) and the opening of a file.
#include <fcntl.h>
#include <lz4.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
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

bool writeAll(int fd, const void* data, size_t n) {
    const char* p = (const char*)data;
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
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

// Writes the container of `raw` into the open file `fd`; false at the first
// failed write or compression. Adds the compression time to `compressSeconds`.
bool writeChunks(int fd, std::string_view raw, uint32_t crc, bool compress, double& compressSeconds) {
    unsigned char header[ZRV_HEADER_BYTES];
    put32(header, ZRV_MAGIC);
    put32(header + 4, ZRV_VERSION);
    put32(header + 8, compress ? 1 : 0);
    put64(header + 12, raw.size());
    put32(header + 20, crc);
    put32(header + 24, chunkCount(raw.size()));
    if (!writeAll(fd, header, sizeof header)) return false;

    // Chunks are compressed side by side, a round of `workers` at a time, each
    // into its own buffer, then written in order.
    uint32_t chunks = chunkCount(raw.size());
    unsigned workers = compress ? chunkWorkers(chunks) : 1;
    // The blocks' memory is left as it comes (a block fills about half of its
    // bound): only the pages the compressor writes are ever mapped.
    std::vector<std::unique_ptr<char[]>> blocks(compress ? workers : 0);
    std::vector<int> lengths(workers);
    const size_t bound = (size_t)LZ4_compressBound((int)std::min<size_t>(raw.size(), ZRV_CHUNK));
    try {
        for (std::unique_ptr<char[]>& b : blocks) {
            b.reset(new char[bound]);
            adviseMapped(b.get(), bound, false);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (uint32_t first = 0; first < chunks; first += workers) {
        uint32_t count = std::min<uint32_t>(workers, chunks - first);
        auto rawOf = [&](uint32_t k) {
            size_t at = (size_t)(first + k) * ZRV_CHUNK;
            return raw.substr(at, std::min<size_t>(ZRV_CHUNK, raw.size() - at));
        };
        if (compress) {
            double t = now();
            std::atomic<uint32_t> next{0};
            runWorkers(count, [&] {
                for (uint32_t k; (k = next++) < count;) {
                    std::string_view in = rawOf(k);
                    // No fall-back to a stored chunk: the flag covers the whole file.
                    lengths[k] = LZ4_compress_default(in.data(), blocks[k].get(), (int)in.size(), (int)bound);
                }
            });
            compressSeconds += now() - t;
        }
        for (uint32_t k = 0; k < count; ++k) {
            std::string_view in = rawOf(k);
            if (compress && lengths[k] <= 0) return false;
            std::string_view payload = compress ? std::string_view(blocks[k].get(), (size_t)lengths[k]) : in;
            unsigned char sizes[8];
            put32(sizes, (uint32_t)in.size());
            put32(sizes + 4, (uint32_t)payload.size());
            if (!writeAll(fd, sizes, 8) || !writeAll(fd, payload.data(), payload.size())) return false;
        }
    }
    return true;
}

// The temporary file read back whole: its header must be the one written and
// every chunk must decode to the raw save's CRC.
bool verifyBytes(const void* file, size_t size, uint64_t rawSize, uint32_t crc, bool compress) {
    if (saveContainerDecode(file, size, nullptr) != 1) return false;
    const unsigned char* h = (const unsigned char*)file;
    return get32(h + 8) == (compress ? 1u : 0u) && get64(h + 12) == rawSize && get32(h + 20) == crc;
}

bool verifyWritten(const std::string& tmp, uint64_t rawSize, uint32_t crc, bool compress) {
    // Read through a mapping of the file: its pages are the system's cached
    // ones, with nothing copied; a file that cannot be mapped is read.
    int fd = open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const size_t size = (size_t)std::min<uint64_t>((uint64_t)st.st_size, MAX_CONTAINER_BYTES);
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (map != MAP_FAILED) {
            close(fd);
            const bool ok = verifyBytes(map, size, rawSize, crc, compress);
            munmap(map, size);
            return ok;
        }
    }
    close(fd);
    std::string file;
    if (!readFile(tmp, MAX_CONTAINER_BYTES, file, nullptr)) return false;
    return verifyBytes(file.data(), file.size(), rawSize, crc, compress);
}

bool writeContainer(std::string_view raw, const std::string& path, bool compress, double start) {
    if (raw.size() > ZRV_MAX_RAW) return false;
    uint32_t crc = saveCrc32(raw.data(), raw.size(), 0);
    std::string tmp = path + ".tmp", bak = path + ".bak";

    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    double compressSeconds = 0;
    bool ok = writeChunks(fd, raw, crc, compress, compressSeconds);
    if (ok) step(SaveStep::Written, path);
    ok = ok && fsync(fd) == 0;  // the new bytes are on disk before anything is renamed
    ok = close(fd) == 0 && ok;
    double closed = now();
    if (ok) step(SaveStep::Synced, path);

    ok = ok && verifyWritten(tmp, raw.size(), crc, compress);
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
    g_saveTimes[0] = compressSeconds;
    g_saveTimes[1] = closed - start - compressSeconds;
    g_saveTimes[2] = end - closed;
    g_saveTimes[3] = end - start;
    return true;
}

} // namespace

bool saveContainerRead(const std::string& path, SaveFileBytes& file) {
    file.fileSize = 0;
    return readFile(path, MAX_CONTAINER_BYTES, file.bytes, &file.fileSize);
}

int saveContainerUnpack(SaveFileBytes& file, std::string& raw) {
    raw.clear();
    int result = saveContainerDecode(file.bytes.data(), file.bytes.size(), &raw);
    if (result == 0) {
        // Not a container: the file is a raw save as it stands, which the
        // writer never made larger than its limit.
        if (file.fileSize > ZRV_MAX_RAW) return -1;
        raw.swap(file.bytes);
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
    return writeContainer(raw, path, compress, now());
}

bool saveContainerWrite(const std::string& rawPath, const std::string& path, bool compress) {
    double start = now();
    std::string raw;
    uint64_t rawFileSize = 0;
    if (!readFile(rawPath, ZRV_MAX_RAW + 1, raw, &rawFileSize)) return false;
    if (rawFileSize > ZRV_MAX_RAW || raw.size() != rawFileSize) return false;
    if (!writeContainer(raw, path, compress, start)) return false;
    unlink(rawPath.c_str());
    return true;
}
