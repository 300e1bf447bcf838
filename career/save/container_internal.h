// Shared by the save container's format (container.cpp) and its file
// procedures (container_file.cpp).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "career/save/container.h"

namespace save_container {

// The largest container a reader needs to look at: every chunk of the
// largest raw save at its largest stored length. Bytes after it are ignored.
inline constexpr uint64_t MAX_CONTAINER_BYTES =
    ZRV_HEADER_BYTES + (ZRV_MAX_RAW + ZRV_CHUNK - 1) / ZRV_CHUNK * (8 + (uint64_t)ZRV_MAX_STORED);

inline uint32_t get32(const unsigned char* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
inline uint64_t get64(const unsigned char* p) { return get32(p) | (uint64_t)get32(p + 4) << 32; }
inline void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * i));
}
inline void put64(unsigned char* p, uint64_t v) {
    put32(p, (uint32_t)v);
    put32(p + 4, (uint32_t)(v >> 32));
}

// saveCrc32's work (crc_fold.cpp): the same value, long buffers folded with
// the processor's carry-less multiply where it has one.
uint32_t crc32Folded(const void* data, size_t len, uint32_t crc);

// A container's header: compressed or stored chunks, the raw size, the raw
// save's CRC and the chunk count.
inline void putHeader(unsigned char (&header)[ZRV_HEADER_BYTES], bool compress, uint64_t rawSize, uint32_t crc,
                      uint32_t chunks) {
    put32(header, ZRV_MAGIC);
    put32(header + 4, ZRV_VERSION);
    put32(header + 8, compress ? 1 : 0);
    put64(header + 12, rawSize);
    put32(header + 20, crc);
    put32(header + 24, chunks);
}

inline uint32_t chunkCount(uint64_t rawSize) { return (uint32_t)((rawSize + ZRV_CHUNK - 1) / ZRV_CHUNK); }

// Gives `s` room for n bytes, mapped at once in large pages where the system
// allows, rather than one page fault at a time as the bytes are first written:
// many times faster for the tens of megabytes of a save where page faults are
// costly, as in virtual machines. Without `populate`, large pages are asked
// for but mapped only when first written (for room that may stay unused).
// Throws std::bad_alloc like reserve.
void reserveMapped(std::string& s, size_t n, bool populate = true);
// The same hints for n bytes of memory at `p` that nothing has written yet.
void adviseMapped(void* p, size_t n, bool populate);
// Gives the whole pages inside n bytes at `p` back to the system: memory of
// the caller's own that nothing reads again (read again, it holds zeros).
void dropPages(const void* p, size_t n);

// Chunks are independent, so a save's chunks are compressed, checked and
// decoded side by side: at most this many threads, each with a chunk-sized
// buffer of its own.
inline constexpr unsigned MAX_WORKERS = 8;

unsigned chunkWorkers(uint32_t chunks);  // threads for this many chunks: 1 to MAX_WORKERS
// Runs `body` on `workers` threads at once, the caller's among them, and
// waits for all; on fewer when threads cannot be started. `body` takes its
// work from a shared counter and must not throw.
void runWorkers(unsigned workers, const std::function<void()>& body);

// Threads kept from one load to the next (a load's decoding and its parts),
// so that a load neither starts threads nor waits for them to start: as many
// as the cores but the caller's, at most MAX_WORKERS - 1, started at the
// first use and kept until the program ends. Jobs run in the order given.
unsigned keptThreads();  // 0 when none could be started, and in a forked process
// Gives `job` to the kept threads; false, the job not taken, without them.
bool postKept(std::function<void()> job);
// Runs the oldest job given and not yet taken on the caller's thread; false
// when there is none.
bool helpKept();
// runWorkers on the kept threads, the caller helping with the jobs waiting
// while it waits; runWorkers itself without them.
void runKeptWorkers(unsigned workers, const std::function<void()>& body);

// The chunk pipeline of a write (container_pipeline.cpp): threads make the
// raw save's pieces and compress its chunks side by side, while the caller
// writes the compressed chunks in order.
inline constexpr unsigned MAX_PIPELINE_THREADS = 6;
unsigned pipelineThreads();  // 1 to MAX_PIPELINE_THREADS: the cores but the writer's

// A chunk is compressed in parts of this many raw bytes, side by side, each an
// LZ4 block of its own; the parts' blocks are then joined into the chunk's
// one block.
inline constexpr uint32_t PART_BYTES = ZRV_CHUNK / 4;
inline constexpr unsigned CHUNK_PARTS = ZRV_CHUNK / PART_BYTES;

struct PipelineChunk {
    std::unique_ptr<char[]> payload;  // the LZ4 block, or the raw bytes of a stored chunk
    uint32_t rawLen = 0, stored = 0;
    uint32_t rawCrc = 0;     // of its raw bytes
    uint32_t storedCrc = 0;  // of its payload
    // Its parts, each compressed into the payload at its own place until they
    // are joined: raw and stored lengths, where the block's last sequence
    // begins, and the CRC of the raw bytes.
    struct Part {
        uint32_t rawLen = 0, stored = 0, lastSequence = 0, rawCrc = 0;
    };
    Part parts[CHUNK_PARTS];
    unsigned partsDone = 0;
    bool joining = false;  // its parts are all done and a thread joins them
    bool done = false;
};

struct ChunkPipeline {
    const SavePieces* source = nullptr;  // null: the one piece was given whole
    bool compress = true;                // LZ4 blocks, else stored chunks
    std::vector<std::string> owned;      // the pieces made here
    std::vector<std::string_view> pieces;
    std::vector<uint64_t> starts;        // raw offset of each piece of the made prefix
    std::vector<char> made;
    size_t nextPiece = 0;
    uint64_t madeBytes = 0;              // bytes of every piece made so far
    uint64_t makingBytes = 0;            // the expected bytes of the pieces being made
    unsigned making = 0;                 // pieces being made
    bool boundAhead = true;              // false: every piece is made first (no thread to write meanwhile)
    size_t prefix = 0;                   // pieces made, from the first on without a gap
    uint64_t prefixBytes = 0;            // their bytes
    std::vector<PipelineChunk> chunks;   // room for the most a raw save can have
    // Block buffers not in use, made by the caller's thread so that the
    // memory comes from its arena; and each thread's buffer for a part that
    // spans pieces, made when first needed. All are freed with the write.
    std::vector<std::unique_ptr<char[]>> spareBlocks;
    std::vector<std::unique_ptr<char[]>> gathers;
    size_t ready = 0;                    // chunks whose bytes are all made
    size_t readyParts = 0;               // parts (CHUNK_PARTS a chunk) whose bytes are all made
    size_t nextPart = 0;                 // the next part to compress
    size_t joined = 0;                   // chunks done or being joined
    size_t written = 0;                  // chunks the caller has written
    size_t ahead = 0;                    // chunks compressed past the written ones, at most
    size_t total = SIZE_MAX;             // the chunk count, once every piece is made
    bool failed = false;
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::thread> threads;

    ChunkPipeline() = default;
    ChunkPipeline(const ChunkPipeline&) = delete;
    ChunkPipeline& operator=(const ChunkPipeline&) = delete;
    ~ChunkPipeline();  // stops and joins the threads
};

// Starts the threads on the pieces of `source`, or on the raw save `given`
// whole when `source` is null.
void startPipeline(ChunkPipeline& p, const SavePieces* source, std::string_view given, bool compress);
// Chunk c once compressed; null when the pipeline failed or has no chunk c.
PipelineChunk* nextChunk(ChunkPipeline& p, size_t c);
// Chunk c is written: its block and the pieces only it and those before it
// read are freed.
void chunkWritten(ChunkPipeline& p, size_t c);
// Stops the pipeline (at once when `ok` is false) and joins its threads; true
// when every piece was made and every chunk compressed.
[[nodiscard]] bool finishPipeline(ChunkPipeline& p, bool ok);

} // namespace save_container
