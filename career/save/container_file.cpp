// The save container on disk: the write procedure (compress, write, fsync,
// read back and verify, rotate the backup, rename) and the opening of a file.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "platform/paths.h"
#include "platform/progress.h"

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
        if (w == 0) errno = ENOSPC;
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
        at += (uint64_t)w;
    }
    return true;
}

// Reads exactly n bytes at `at`; false on an error or a file that ends before.
bool preadAll(int fd, void* data, size_t n, uint64_t at) {
    char* p = (char*)data;
    while (n > 0) {
        const ssize_t r = pread(fd, p, n, (off_t)at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= (size_t)r;
        at += (uint64_t)r;
    }
    return true;
}

// What the write put in the file, for its verification.
struct Written {
    unsigned char header[ZRV_HEADER_BYTES];
    struct Chunk {
        uint64_t at;  // its offset in the file
        uint32_t rawLen, stored, storedCrc;
    };
    uint32_t chunks = 0;
    uint64_t size = ZRV_HEADER_BYTES;  // of the whole file
};

// The temporary file's checks, made while the pipeline still makes the next
// chunks: each chunk written is flushed to disk and read back, its lengths
// and stored bytes matched against those it was made with. The final fsync
// then has only the last chunks and the header left to keep.
struct FileCheck {
    int fd = -1;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Written::Chunk> queued;  // written, not yet read back
    bool closing = false;                // every chunk is written
    bool flushed = true;                 // every flush so far succeeded
    int flushError = 0;                  // errno of the first flush that failed
    bool matched = true;                 // every chunk read back so far matched
    std::thread thread;

    FileCheck() = default;
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;
    ~FileCheck();  // stops and joins the thread when the write stopped short
};

// The bytes a chunk is read back by at a time, into a buffer of the checking
// thread that stays in the processor's cache.
constexpr size_t READ_BACK_BYTES = 1 << 20;

// Reads chunk c back from the file (from the system's cached pages, read
// rather than mapped: a mapping would stop the threads still making chunks
// while it is made and undone) and matches it.
bool chunkReadsBack(int fd, const Written::Chunk& c, unsigned char* buffer) {
    const uint64_t end = c.at + 8 + c.stored;
    uint32_t crc = 0;
    for (uint64_t at = c.at; at < end;) {
        const size_t want = (size_t)std::min<uint64_t>(READ_BACK_BYTES, end - at);
        if (!preadAll(fd, buffer, want, at)) return false;
        const unsigned char* p = buffer;
        size_t n = want;
        if (at == c.at) {
            // The chunk's lengths, then its stored bytes.
            if (n < 8 || get32(p) != c.rawLen || get32(p + 4) != c.stored) return false;
            p += 8;
            n -= 8;
        }
        crc = saveCrc32(p, n, crc);
        at += want;
    }
    return crc == c.storedCrc;
}

// The checking thread's work: read back and flush the chunks written, as they
// come, until the file is closing (the writer then reads back those left).
void checkChunks(FileCheck& check) {
    std::unique_ptr<unsigned char[]> buffer;
    try {
        buffer.reset(new unsigned char[READ_BACK_BYTES]);
    } catch (const std::bad_alloc&) {
    }
    std::unique_lock<std::mutex> hold(check.lock);
    for (;;) {
        check.changed.wait(hold, [&] { return !check.queued.empty() || check.closing; });
        if (check.queued.empty()) return;
        std::vector<Written::Chunk> chunks;
        chunks.swap(check.queued);
        hold.unlock();
        // Read back first: the disk is already writing them, and the flush
        // then has less left to wait for.
        bool matched = true;
        for (const Written::Chunk& c : chunks) matched = matched && buffer && chunkReadsBack(check.fd, c, buffer.get());
        const bool flushed = fdatasync(check.fd) == 0;
        const int error = flushed ? 0 : errno;
        hold.lock();
        if (check.flushed && !flushed) check.flushError = error;
        check.flushed = check.flushed && flushed;
        check.matched = check.matched && matched;
    }
}

void startCheck(FileCheck& check, int fd) {
    check.fd = fd;
    try {
        check.thread = std::thread([&check] { checkChunks(check); });
    } catch (const std::system_error&) {
        // Without a thread, every chunk is read back once the file is closing.
    }
}

void queueCheck(FileCheck& check, const Written::Chunk& c) {
    try {
        std::lock_guard<std::mutex> hold(check.lock);
        check.queued.push_back(c);
    } catch (const std::bad_alloc&) {
        std::lock_guard<std::mutex> hold(check.lock);
        check.matched = false;  // a chunk that cannot be read back fails the write
    }
    check.changed.notify_one();
}

FileCheck::~FileCheck() {
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(lock);
        queued.clear();
        closing = true;
    }
    changed.notify_one();
    thread.join();
}

// Every chunk is written: the chunks the checking thread has not taken yet
// are read back here, then the file is flushed to disk (fsync), whose writes
// have gone on meanwhile, while that thread ends what it took. True when every
// flush succeeded and every chunk matched; else `error` gets the errno of a
// failed flush (0 for a chunk that did not match). When the write failed
// (`written` false), stops at once.
bool finishCheck(FileCheck& check, bool written, int& error) {
    std::vector<Written::Chunk> left;
    {
        std::lock_guard<std::mutex> hold(check.lock);
        check.closing = true;
        if (written) left.swap(check.queued);
        check.queued.clear();
    }
    check.changed.notify_one();
    bool matched = true;
    if (!left.empty()) {
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[READ_BACK_BYTES]);
        for (const Written::Chunk& c : left) {
            matched = matched && buffer && chunkReadsBack(check.fd, c, buffer.get());
            progressPoint();
        }
    }
    // The flush and the checking thread's last flush can take a while on a
    // busy disk: the progress screen goes on meanwhile.
    bool synced = false;
    progressWhile([&] {
        synced = written && fsync(check.fd) == 0;
        error = written && !synced ? errno : 0;
        if (check.thread.joinable()) check.thread.join();
    });
    if (!check.flushed) error = check.flushError;
    return synced && matched && check.flushed && check.matched;
}

// Writes the chunks into the open file `fd` as the pipeline compresses them,
// in order, then the header before them: false at the first failed write or
// when the pipeline fails. The disk starts on each chunk as soon as it is
// written, while the next ones are made, and `check` reads it back.
// `compressed` gets the time at which the last chunk was compressed, and
// `error` the errno of a failed write (0 when the pipeline failed). The
// progress screen's bar counts the raw bytes written out of `expected`
// (unknown when 0).
bool writeChunks(int fd, ChunkPipeline& pipeline, bool compress, FileCheck& check, Written& out,
                 double& compressed, uint64_t expected, int& error) {
    bool ok = true;
    uint32_t crc = 0;
    uint64_t rawWritten = 0;
    error = 0;
    for (size_t c = 0; ok; ++c) {
        if (expected > 0) progressAt(std::min(rawWritten, expected), expected);
        else progressPoint();
        PipelineChunk* chunk = nextChunk(pipeline, c);
        if (!chunk) break;
        compressed = now();
        unsigned char sizes[8];
        put32(sizes, chunk->rawLen);
        put32(sizes + 4, chunk->stored);
        const uint64_t at = out.size;
        ok = pwriteAll(fd, sizes, 8, at) && pwriteAll(fd, chunk->payload.get(), chunk->stored, at + 8);
        if (!ok) error = errno;
        rawWritten += chunk->rawLen;
#ifdef SYNC_FILE_RANGE_WRITE
        if (ok) sync_file_range(fd, (off_t)at, (off_t)(8 + chunk->stored), SYNC_FILE_RANGE_WRITE);
#endif
        if (ok) queueCheck(check, {at, chunk->rawLen, chunk->stored, chunk->storedCrc});
        crc = c == 0 ? chunk->rawCrc : (uint32_t)crc32_combine(crc, chunk->rawCrc, (z_off_t)chunk->rawLen);
        ++out.chunks;
        out.size += 8 + chunk->stored;
        chunkWritten(pipeline, c);
    }
    if (!finishPipeline(pipeline, ok)) return false;
    if (out.chunks == 0) compressed = now();
    putHeader(out.header, compress, pipeline.prefixBytes, crc, out.chunks);
    if (pwriteAll(fd, out.header, ZRV_HEADER_BYTES, 0)) return true;
    error = errno;
    return false;
}

// The temporary file read back: exactly the size written and the header
// written (its chunks are read back as they are written).
bool headerReadsBack(int fd, const Written& written) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (uint64_t)st.st_size != written.size) return false;
    unsigned char header[ZRV_HEADER_BYTES];
    return preadAll(fd, header, sizeof header, 0) && std::memcmp(header, written.header, ZRV_HEADER_BYTES) == 0;
}

// The save before the previous one, "<path>.bak", held open while the rename
// replaces it: the rename then only drops its name, and the file's blocks,
// tens of megabytes, are freed at its last close, made on a thread of its own
// rather than within the rename. -1 when there is no such file.
int holdReplaced(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

void releaseReplaced(int fd) {
    if (fd < 0) return;
    try {
        std::thread([fd] { close(fd); }).detach();
    } catch (const std::system_error&) {
        close(fd);
    }
}

// Whether what stands at a save's path may become its backup: nothing, or a
// plain file. A folder, a link or anything else there is not a save of ours,
// and refuses the save rather than being moved aside.
bool slotFree(const std::string& path, WriteFailure* failure) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    if (failure && failure->fault == WriteFault::None)
        *failure = WriteFailure{S_ISDIR(st.st_mode) ? WriteFault::FolderInTheWay : WriteFault::NotAFile, path};
    return false;
}

// The raw save of `source` (or `raw` whole when it is null) into a container
// at `path`, through the temporary file.
bool writeContainer(const SavePieces* source, std::string_view raw, const std::string& path, bool compress,
                    double start, WriteFailure* failure) {
    if (!source && raw.size() > ZRV_MAX_RAW) {
        noteWriteFailure(failure, EOVERFLOW, path);
        return false;
    }
    if (!slotFree(path, failure)) return false;
    std::string tmp = path + ".tmp", bak = path + ".bak";

    progressStep("Écriture de la sauvegarde");
    int fd = createTemporaryFile(tmp, failure);
    if (fd < 0) return false;
    Written written;
    double compressed = start;
    bool ok;
    int error = 0;
    FileCheck check;
    startCheck(check, fd);
    {
        ChunkPipeline pipeline;
        startPipeline(pipeline, source, raw, compress);
        ok = writeChunks(fd, pipeline, compress, check, written, compressed,
                         source ? source->expectedBytes : raw.size(), error);
    }
    if (ok) step(SaveStep::Written, path);
    progressStep("Vérification de la sauvegarde");
    // The last bytes go to disk while the last chunks are read back; nothing
    // is renamed before both are done.
    int flushError = 0;
    const bool checked = finishCheck(check, ok, flushError);
    const bool verified = checked && headerReadsBack(fd, written);
    if (ok && !checked) error = flushError;
    if (close(fd) != 0 && ok && checked) {
        error = errno;
        ok = false;
    }
    ok = ok && checked;
    const double closed = now();
    if (ok) step(SaveStep::Synced, path);
    ok = ok && verified;
    if (!ok) {
        noteWriteFailure(failure, error, tmp);
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Verified, path);

    // The previous save becomes the backup in one rename (replacing the older
    // backup atomically): the path or its backup holds a save at every instant.
    if (!slotFree(path, failure)) {
        unlink(tmp.c_str());
        return false;
    }
    const int replaced = holdReplaced(bak);
    bool rotated = rename(path.c_str(), bak.c_str()) == 0;
    if (!rotated && errno != ENOENT) {
        noteWriteFailure(failure, errno, bak);
        releaseReplaced(replaced);
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Rotated, path);
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        noteWriteFailure(failure, errno, path);
        if (rotated) rename(bak.c_str(), path.c_str());
        releaseReplaced(replaced);
        unlink(tmp.c_str());
        return false;
    }
    step(SaveStep::Renamed, path);
    progressWhile([&] {
        syncDirectoryOf(path);
        releaseReplaced(replaced);
    });

    double end = now();
    g_saveTimes[0] = compressed - start;
    g_saveTimes[1] = closed - compressed;
    g_saveTimes[2] = end - closed;
    g_saveTimes[3] = end - start;
    return true;
}

} // namespace

SaveFileBytes::~SaveFileBytes() { release(); }

void SaveFileBytes::release() {
    if (map) munmap(map, mapSize);
    map = nullptr;
    mapSize = 0;
    data = nullptr;
    size = 0;
    std::string().swap(copy);
}

void SaveFileBytes::unmapPages() {
    if (map) madvise(map, mapSize, MADV_DONTNEED);
}

void SaveFileBytes::mapPagesAgain() {
#ifdef MADV_POPULATE_READ
    // One call rather than a fault every few pages as the threads decode;
    // where the system does not know it, the pages come back as they are read.
    if (map) madvise(map, mapSize, MADV_POPULATE_READ);
#endif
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
    // A file too large for a raw save of an older version is looked at only
    // when it begins as a container: anything else is refused before it is read.
    unsigned char magic[4];
    if (file.fileSize > ZRV_MAX_OLD_RAW && (!preadAll(fd, magic, sizeof magic, 0) || get32(magic) != ZRV_MAGIC)) {
        close(fd);
        return false;
    }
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

int saveContainerCheckFile(SaveFileBytes& file) {
    if (!file.map) return saveContainerCheck(file.data, file.size, nullptr);
    const uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    const uintptr_t start = (uintptr_t)file.map, stop = start + file.mapSize;
    return saveContainerCheck(file.data, file.size, [page, start, stop](const void* stored, size_t bytes) {
        // The file is mapped read-only and never written: a page let go here
        // comes back from the file when it is read again, also one another
        // thread still reads.
        uintptr_t from = (uintptr_t)stored & ~(page - 1), to = ((uintptr_t)stored + bytes + page - 1) & ~(page - 1);
        from = std::max(from, start);
        to = std::min(to, stop);
        if (to > from) madvise((void*)from, to - from, MADV_DONTNEED);
    });
}

int saveContainerUnpack(SaveFileBytes& file, std::string& raw) {
    raw.clear();
    int result = saveContainerDecode(file.data, file.size, &raw);
    if (result == 0) {
        // Not a container: the file is a raw save of an older version as it
        // stands, which never came near that size.
        if (file.fileSize > ZRV_MAX_OLD_RAW) return -1;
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
        if (file.fileSize > ZRV_MAX_OLD_RAW) return -1;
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

bool saveContainerWriteBytes(std::string_view raw, const std::string& path, bool compress, WriteFailure* failure) {
    return writeContainer(nullptr, raw, path, compress, now(), failure);
}

bool saveContainerWritePieces(const SavePieces& pieces, const std::string& path, bool compress,
                              WriteFailure* failure) {
    return writeContainer(&pieces, std::string_view(), path, compress, now(), failure);
}

bool saveContainerWrite(const std::string& rawPath, const std::string& path, bool compress, WriteFailure* failure) {
    double start = now();
    std::string raw;
    uint64_t rawFileSize = 0;
    if (!readFile(rawPath, ZRV_MAX_RAW + 1, raw, &rawFileSize)) {
        noteWriteFailure(failure, EIO, rawPath);
        return false;
    }
    if (rawFileSize > ZRV_MAX_RAW || raw.size() != rawFileSize) {
        noteWriteFailure(failure, EOVERFLOW, path);
        return false;
    }
    if (!writeContainer(nullptr, raw, path, compress, start, failure)) return false;
    unlink(rawPath.c_str());
    return true;
}

SaveLeftover saveContainerRecover(const std::string& path) {
    const std::string tmp = path + ".tmp";
    struct stat st;
    if (lstat(tmp.c_str(), &st) != 0) return SaveLeftover::None;
    if (S_ISDIR(st.st_mode)) {
        // Never emptied by the game: only an empty one goes.
        if (rmdir(tmp.c_str()) == 0) return SaveLeftover::Removed;
        std::fprintf(stderr, "SAVE: a folder stands at [%s], left as it is\n", tmp.c_str());
        return SaveLeftover::Kept;
    }
    struct stat slot;
    if (S_ISREG(st.st_mode) && lstat(path.c_str(), &slot) != 0 && errno == ENOENT) {
        // A write stopped between its two renames: the new save is whole.
        SaveFileBytes file;
        const bool whole = saveContainerRead(tmp, file) && saveContainerDecode(file.data, file.size, nullptr) == 1;
        if (whole && rename(tmp.c_str(), path.c_str()) == 0) {
            syncDirectoryOf(path);
            return SaveLeftover::Restored;
        }
    }
    if (unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        std::fprintf(stderr, "SAVE: cannot remove [%s]\n", tmp.c_str());
        return SaveLeftover::Kept;
    }
    return SaveLeftover::Removed;
}
