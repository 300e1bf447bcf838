// The save container's format: the CRC, the checked decoding of a whole
// container held in memory, and the LZ4 sequence walk behind it.
#include "career/save/container.h"

#include <lz4.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "career/save/container_internal.h"
#include "platform/progress.h"

using namespace save_container;

static_assert(ZRV_MAX_STORED == ZRV_CHUNK + ZRV_CHUNK / 255 + 16);

namespace {

// The most output one byte of an LZ4 block can stand for (a byte of a long
// match length): a raw size above this many times the payload cannot be real.
constexpr uint64_t LZ4_MAX_EXPANSION = 255;

// Walks the sequences of one LZ4 block without copying anything and checks
// what the library's safe decoder does not: every match offset is 1 or more
// and reaches no further back than the chunk's own first byte. Also checks
// that literals and matches stay inside the input and the chunk's raw length
// and that the block fills exactly `rawLen` bytes.
bool lz4BlockValid(const unsigned char* in, size_t inLen, uint64_t rawLen) {
    const unsigned char* end = in + inLen;
    uint64_t o = 0;  // output bytes so far
    // An extension: bytes added to 15, going on while a byte is 255.
    auto extend = [&](uint64_t& n) {
        for (;;) {
            if (in == end) return false;
            unsigned b = *in++;
            n += b;
            if (b != 255) return true;
        }
    };
    while (in < end) {
        unsigned token = *in++;
        uint64_t literals = token >> 4;
        if (literals == 15 && !extend(literals)) return false;
        if (literals > (uint64_t)(end - in) || literals > rawLen - o) return false;
        in += literals;
        o += literals;
        if (in == end) break;
        if (end - in < 2) return false;
        unsigned offset = (unsigned)in[0] | (unsigned)in[1] << 8;
        in += 2;
        if (offset == 0 || offset > o) return false;
        uint64_t length = (token & 15) + 4;
        if ((token & 15) == 15 && !extend(length)) return false;
        if (length > rawLen - o) return false;
        o += length;
    }
    return o == rawLen;
}

} // namespace

void save_container::reserveMapped(std::string& s, size_t n, bool populate) {
    s.reserve(n);
    adviseMapped(s.data(), s.capacity(), populate);
}

void save_container::adviseMapped(void* p, size_t n, bool populate) {
    // Only whole pages inside the range; the contents are left as they are.
    // Both are hints: where the system refuses them, nothing changes.
    uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    uintptr_t from = ((uintptr_t)p + page - 1) & ~(page - 1);
    uintptr_t to = ((uintptr_t)p + n) & ~(page - 1);
    if (to <= from || to - from < (2u << 20)) return;
    madvise((void*)from, to - from, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    if (populate) madvise((void*)from, to - from, MADV_POPULATE_WRITE);
#endif
}

void save_container::dropPages(const void* p, size_t n) {
    uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    uintptr_t from = ((uintptr_t)p + page - 1) & ~(page - 1);
    uintptr_t to = ((uintptr_t)p + n) & ~(page - 1);
    if (to > from) madvise((void*)from, to - from, MADV_DONTNEED);
}

unsigned save_container::chunkWorkers(uint32_t chunks) {
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max(1u, std::min({chunks, cores, MAX_WORKERS}));
}

void save_container::runWorkers(unsigned workers, const std::function<void()>& body) {
    std::vector<std::thread> threads;
    try {
        threads.reserve(workers);
        for (unsigned i = 1; i < workers; ++i) threads.emplace_back(body);
    } catch (const std::exception&) {
        // Fewer threads: the ones started and the caller share the work.
    }
    body();
    for (std::thread& t : threads) t.join();
}

namespace {

// Never destroyed: its threads wait for jobs until the program ends. A
// process forked from this one has none of them, and leaves the pool alone.
struct KeptPool {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    const pid_t owner = getpid();

    KeptPool() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores - 1, 1u, MAX_WORKERS - 1);
        for (unsigned i = 0; i < count; ++i) {
            try {
                threads.emplace_back([this] { run(); });
            } catch (const std::exception&) {
                break;  // fewer threads
            }
        }
    }
    void run() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            changed.wait(hold, [this] { return !jobs.empty(); });
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            hold.unlock();
            job();
            job = nullptr;
            hold.lock();
        }
    }
    // Its threads, to this process.
    bool usable() const { return !threads.empty() && getpid() == owner; }
};

KeptPool& keptPool() {
    static KeptPool* pool = new KeptPool;
    return *pool;
}

}  // namespace

unsigned save_container::keptThreads() {
    const KeptPool& pool = keptPool();
    return pool.usable() ? (unsigned)pool.threads.size() : 0;
}

bool save_container::postKept(std::function<void()> job) {
    KeptPool& pool = keptPool();
    if (!pool.usable()) return false;
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        pool.jobs.push_back(std::move(job));
    }
    pool.changed.notify_one();
    return true;
}

bool save_container::helpKept() {
    KeptPool& pool = keptPool();
    if (!pool.usable()) return false;
    std::function<void()> job;
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        if (pool.jobs.empty()) return false;
        job = std::move(pool.jobs.front());
        pool.jobs.pop_front();
    }
    job();
    return true;
}

void save_container::runKeptWorkers(unsigned workers, const std::function<void()>& body) {
    if (keptThreads() == 0) {
        runWorkers(workers, body);
        return;
    }
    struct Done {
        std::mutex lock;
        std::condition_variable changed;
        unsigned left = 0;
    };
    auto done = std::make_shared<Done>();
    for (unsigned i = 1; i < workers; ++i) {
        {
            std::lock_guard<std::mutex> hold(done->lock);
            ++done->left;
        }
        const bool taken = postKept([done, &body] {
            body();
            std::lock_guard<std::mutex> hold(done->lock);
            if (--done->left == 0) done->changed.notify_all();
        });
        if (!taken) {
            std::lock_guard<std::mutex> hold(done->lock);
            --done->left;
            break;
        }
    }
    body();
    // The jobs not yet taken are made here; then the ones running are waited for.
    while (helpKept()) {
    }
    std::unique_lock<std::mutex> hold(done->lock);
    done->changed.wait(hold, [&done] { return done->left == 0; });
}

uint32_t saveCrc32(const void* data, size_t len, uint32_t crc) {
    // zlib returns 0 for a null buffer whatever the running value: an empty
    // piece must leave the value as it is.
    if (len == 0) return crc;
    return crc32Folded(data, len, crc);
}

bool saveContainerPeek(const void* data, size_t size, void* out, size_t n) {
    const unsigned char* p = (const unsigned char*)data;
    if (size < (size_t)ZRV_HEADER_BYTES + 8 || get32(p) != ZRV_MAGIC || get32(p + 4) != ZRV_VERSION) return false;
    const bool lz4 = get32(p + 8) & 1;
    if (get64(p + 12) < n || get32(p + 24) == 0) return false;
    p += ZRV_HEADER_BYTES;
    const uint32_t rawLen = get32(p), stored = get32(p + 4);
    p += 8;
    const size_t left = size - ZRV_HEADER_BYTES - 8;
    if (rawLen < n || stored > left || n > (size_t)INT32_MAX) return false;
    if (!lz4) {
        if (stored < n) return false;
        memcpy(out, p, n);
        return true;
    }
    // The library stops once n bytes are out, reading no further than the chunk.
    return LZ4_decompress_safe_partial((const char*)p, (char*)out, (int)stored, (int)n, (int)n) == (int)n;
}

namespace {

// saveContainerDecode with the output made by `output` (given the raw size,
// once the file is shown to expand to it; null when memory is refused): null
// `output` only checks the chunks. `drop` frees the output of a failed open.
// At most `maxWorkers` threads (0: as many as chunkWorkers gives); `read`,
// when given, is called with each chunk's stored bytes once they are decoded.
int decodeContainer(const void* data, size_t size, const std::function<char*(size_t)>& output,
                    const std::function<void()>& drop, unsigned maxWorkers = 0,
                    const std::function<void(const void*, size_t)>& read = nullptr) {
    const unsigned char* p = (const unsigned char*)data;
    if (size < 4) return -1;
    if (get32(p) != ZRV_MAGIC) return 0;
    if (size < ZRV_HEADER_BYTES) return -1;
    uint32_t version = get32(p + 4);
    bool lz4 = get32(p + 8) & 1;
    uint64_t rawSize = get64(p + 12);
    uint32_t crc = get32(p + 20);
    uint32_t chunks = get32(p + 24);
    const unsigned char* end = p + size;
    p += ZRV_HEADER_BYTES;

    // Everything a claimed size could make us allocate is checked first: the
    // writer's own limit, the exact chunk count, and what the bytes present
    // could expand to at most.
    uint64_t left = (uint64_t)(end - p);
    if (version != ZRV_VERSION || rawSize > ZRV_MAX_RAW || chunks != chunkCount(rawSize)) return -1;
    if (rawSize > left * (lz4 ? LZ4_MAX_EXPANSION : 1)) return -1;

    // The chunks' lengths, read in order: every chunk but the last is exactly
    // ZRV_CHUNK, the last holds the rest, and each payload lies in the file.
    struct Chunk {
        const unsigned char* payload;
        uint32_t rawLen, stored;
        uint32_t crc;
    };
    std::vector<Chunk> list(chunks);  // at most 128, checked above
    for (uint32_t i = 0; i < chunks; ++i) {
        if (end - p < 8) return -1;
        uint32_t rawLen = get32(p), stored = get32(p + 4);
        p += 8;
        if (rawLen != std::min<uint64_t>(ZRV_CHUNK, rawSize - (uint64_t)i * ZRV_CHUNK)) return -1;
        if (stored > ZRV_MAX_STORED || stored > (uint64_t)(end - p)) return -1;
        if (!lz4 && stored != rawLen) return -1;
        list[i] = {p, rawLen, stored, 0};
        p += stored;
    }

    // The chunks are independent: each is worked on by its own thread. First
    // every LZ4 sequence is walked, so that the bytes present are shown to
    // expand to exactly the raw size before any output is allocated; a check
    // that keeps no output decodes each chunk into a chunk's room, which the
    // decoder never writes past, and needs no walk.
    unsigned workers = chunkWorkers(chunks);
    if (maxWorkers > 0) workers = std::min(workers, maxWorkers);
    std::atomic<uint32_t> next{0};
    std::atomic<bool> bad{false};
    if (lz4 && output) {
        runKeptWorkers(workers, [&] {
            for (uint32_t i; !bad && (i = next++) < chunks;) {
                if (!lz4BlockValid(list[i].payload, list[i].stored, list[i].rawLen)) bad = true;
                progressPoint();  // drawn only on the thread of the task
            }
        });
        if (bad) return -1;
    }

    // Then each chunk is decoded and its CRC taken; the CRCs are joined in
    // order. A failed open keeps no memory.
    auto fail = [&drop] {
        drop();
        return -1;
    };
    char* whole = nullptr;
    if (output) {
        try {
            whole = output((size_t)rawSize);
        } catch (const std::bad_alloc&) {
        }
        if (!whole && rawSize > 0) return fail();
    }
    next = 0;
    runKeptWorkers(workers, [&] {
        std::string scratch;  // the chunk being checked when the output is not kept
        for (uint32_t i; !bad && (i = next++) < chunks;) {
            const Chunk& c = list[i];
            char* out;
            if (output) {
                out = whole + (size_t)i * ZRV_CHUNK;
            } else {
                try {
                    if (scratch.capacity() < c.rawLen) reserveMapped(scratch, c.rawLen);
                    scratch.resize(c.rawLen);
                } catch (const std::bad_alloc&) {
                    bad = true;
                    return;
                }
                out = scratch.data();
            }
            if (lz4) {
                // The library decodes only the exact raw length; a short count is a failure.
                if (LZ4_decompress_safe((const char*)c.payload, out, (int)c.stored, (int)c.rawLen) != (int)c.rawLen) {
                    bad = true;
                    return;
                }
            } else {
                memcpy(out, c.payload, c.rawLen);
            }
            list[i].crc = saveCrc32(out, c.rawLen, 0);
            if (read) read(c.payload, c.stored);
            progressPoint();
        }
    });
    if (bad) return fail();
    uint32_t sum = chunks > 0 ? list[0].crc : 0;
    for (uint32_t i = 1; i < chunks; ++i) sum = (uint32_t)crc32_combine(sum, list[i].crc, (z_off_t)list[i].rawLen);
    if (sum != crc) return fail();
    return 1;
}

}  // namespace

int saveContainerDecode(const void* data, size_t size, std::string* raw) {
    if (!raw) return decodeContainer(data, size, nullptr, [] {});
    raw->clear();
    return decodeContainer(
        data, size,
        [raw](size_t n) {
            reserveMapped(*raw, n);
            raw->resize(n);
            return raw->data();
        },
        [raw] { std::string().swap(*raw); });
}

int saveContainerCheck(const void* data, size_t size, const std::function<void(const void*, size_t)>& read) {
    return decodeContainer(data, size, nullptr, [] {}, CHECK_WORKERS, read);
}

int saveContainerDecodeInto(const void* data, size_t size, RawSaveBytes& raw) {
    raw = RawSaveBytes();
    return decodeContainer(
        data, size,
        [&raw](size_t n) {
            // Left as it comes: each chunk's pages are first written, and
            // mapped, by the thread that decodes it.
            raw.data.reset(new char[n == 0 ? 1 : n]);
            raw.size = n;
            adviseMapped(raw.data.get(), n, false);
            return raw.data.get();
        },
        [&raw] { raw = RawSaveBytes(); });
}
