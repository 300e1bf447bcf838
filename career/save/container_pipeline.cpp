// The save container's chunk pipeline: the raw save's pieces are made and its
// chunks compressed by a few threads side by side, while the writer takes the
// compressed chunks in order.
#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>

#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "platform/progress.h"

using namespace save_container;

namespace {

// The threads of a write: every core but one, as the writer mostly waits for
// the next chunk, and four at most. Each thread holds a piece, a part's
// bytes and the free room of its own arena (of its own heap, with the C
// library's allocator); past four, a five-season save took 50 MiB more for a
// tenth of its time less. A load's own threads stay at
// MAX_PIPELINE_THREADS.
constexpr unsigned MAX_WRITE_THREADS = 4;

unsigned writeThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1u, MAX_WRITE_THREADS);
}

// Chunks compressed ahead of the writer, past those the threads are working
// on: each holds its compressed block until it is written.
constexpr size_t CHUNKS_AHEAD = 2;

// Raw bytes made ahead of the chunks written, at most: a piece is begun only
// while the bytes made and not yet written, with those of the pieces being
// made and its own, stay within this bound (each piece at its expected size),
// or when nothing else can move the write on. The raw save is then never
// held whole, at the cost of fewer pieces made side by side.
constexpr uint64_t RAW_AHEAD_BYTES = (uint64_t)32 << 20;

// The room of a part's block, and of a chunk's: LZ4's bound for a full chunk,
// also enough for a stored chunk and for the blocks of its parts side by side.
const size_t PART_ROOM = (size_t)LZ4_compressBound((int)PART_BYTES);
const size_t BLOCK_BYTES = std::max((size_t)LZ4_compressBound((int)ZRV_CHUNK), CHUNK_PARTS * PART_ROOM);

std::unique_ptr<char[]> newBlock(size_t n) {
    std::unique_ptr<char[]> block(new char[n]);
    // Left as it comes (a block fills about half of its room): only the pages
    // written are ever mapped.
    adviseMapped(block.get(), n, false);
    return block;
}

// The bytes of chunk c, which lies in the first `prefix` pieces: one piece's
// own when it holds them all, else the pieces' bytes joined in `gather`.
// Called with the lock free: those pieces and their starts no longer change.
const char* chunkBytes(const ChunkPipeline& p, size_t prefix, uint64_t from, uint32_t len,
                       std::unique_ptr<char[]>& gather) {
    // The last piece that starts at or before `from`: the one that holds it
    // (an empty piece shares its start with the next).
    size_t i = (size_t)(std::upper_bound(p.starts.begin(), p.starts.begin() + (long)prefix, from) - p.starts.begin()) - 1;
    if (p.starts[i] + p.pieces[i].size() >= from + len) return p.pieces[i].data() + (from - p.starts[i]);
    if (!gather) gather = newBlock(len > PART_BYTES ? ZRV_CHUNK : PART_BYTES);
    for (uint64_t at = from; at < from + len; ++i) {
        const std::string_view piece = p.pieces[i];
        const uint64_t skip = at - p.starts[i];
        const uint64_t n = std::min<uint64_t>(piece.size() - skip, from + len - at);
        std::memcpy(gather.get() + (at - from), piece.data() + skip, (size_t)n);
        at += n;
    }
    return gather.get();
}

// --- Joining LZ4 blocks ------------------------------------------------------
// An LZ4 block is a run of sequences: a token (literal count in its high four
// bits, match length less four in its low four), the literal count's extra
// bytes, the literals, then a two-byte offset and the match length's extra
// bytes; the last sequence stops after its literals. Blocks compressed on
// their own are joined into one by merging each block's last sequence, bare
// literals, into the next block's first: offsets stay valid, as each match
// reaches back no further than its own block's first byte.

// Extra bytes of a literal count.
size_t countBytes(size_t n) { return n < 15 ? 0 : (n - 15) / 255 + 1; }

// A literal count's extra bytes at `at`; returns the end.
unsigned char* putCount(unsigned char* at, size_t n) {
    for (n -= 15; n >= 255; n -= 255) *at++ = 255;
    *at++ = (unsigned char)n;
    return at;
}

// The literal count of the sequence at `at`, whose literals begin at `literals`.
size_t literalCount(const unsigned char* at, const unsigned char*& literals) {
    size_t n = *at++ >> 4;
    if (n == 15) {
        unsigned b;
        do n += (b = *at++);
        while (b == 255);
    }
    literals = at;
    return n;
}

// Where the last sequence of a block made by the compressor begins.
uint32_t lastSequence(const unsigned char* block, size_t size) {
    const unsigned char* at = block;
    const unsigned char* const end = block + size;
    const unsigned char* last = block;
    while (at < end) {
        last = at;
        const unsigned char token = *at;
        const unsigned char* literals;
        const size_t count = literalCount(last, literals);
        at = literals + count;
        if (at >= end) break;
        at += 2;  // the offset
        if ((token & 15) == 15) {
            while (*at++ == 255) {
            }
        }
    }
    return (uint32_t)(last - block);
}

// Joins the blocks of a chunk's parts, each at its own place in `payload`
// (part k at k * PART_ROOM), into one block at its start, in place; its length,
// or 0 when a part past the first is bare literals (they would have to join
// two runs) or the block would pass the largest a chunk may have.
//
// Writing never overtakes reading: a merged sequence's count takes at most
// one byte more than the two counts it replaces, and the token it saves pays
// for that; the last literals of a part move at most as far forward as the
// next part's first token and count, read before they are overwritten.
uint32_t joinParts(unsigned char* payload, const PipelineChunk::Part* parts, unsigned n) {
    for (unsigned k = 1; k < n; ++k)
        if (parts[k].lastSequence == 0) return 0;
    // The literals of the last sequence so far, waiting to be merged.
    const unsigned char* pending;
    size_t pendingCount = literalCount(payload + parts[0].lastSequence, pending);
    unsigned char* out = payload + parts[0].lastSequence;
    for (unsigned k = 1; k < n; ++k) {
        unsigned char* block = payload + k * PART_ROOM;
        const unsigned char token = block[0];
        const unsigned char* literals;
        const size_t count = pendingCount + literalCount(block, literals);
        const size_t head = 1 + countBytes(count);
        std::memmove(out + head, pending, pendingCount);
        out[0] = (unsigned char)((std::min<size_t>(count, 15) << 4) | (token & 15));
        if (count >= 15) putCount(out + 1, count);
        out += head + pendingCount;
        // The rest of the part's first sequence and its sequences up to its last.
        const size_t rest = (size_t)(block + parts[k].lastSequence - literals);
        std::memmove(out, literals, rest);
        out += rest;
        pendingCount = literalCount(block + parts[k].lastSequence, pending);
    }
    const size_t head = 1 + countBytes(pendingCount);
    std::memmove(out + head, pending, pendingCount);
    out[0] = (unsigned char)(std::min<size_t>(pendingCount, 15) << 4);
    if (pendingCount >= 15) putCount(out + 1, pendingCount);
    out += head + pendingCount;
    const size_t size = (size_t)(out - payload);
    return size <= ZRV_MAX_STORED ? (uint32_t)size : 0;
}

// --- Compression ---------------------------------------------------------------

// Compresses (or copies, for stored chunks) part k of a chunk, `len` raw bytes
// from raw offset `from`, into its place in the chunk's payload and takes its
// CRC; false when memory is refused or the compressor fails.
bool compressPart(const ChunkPipeline& p, size_t prefix, PipelineChunk& chunk, unsigned k, uint64_t from,
                  uint32_t len, std::unique_ptr<char[]>& gather) {
    PipelineChunk::Part& part = chunk.parts[k];
    const char* in = chunkBytes(p, prefix, from, len, gather);
    part.rawLen = len;
    part.rawCrc = saveCrc32(in, len, 0);
    if (!p.compress) {
        std::memcpy(chunk.payload.get() + (size_t)k * PART_BYTES, in, len);
        part.stored = len;
        return true;
    }
    char* block = chunk.payload.get() + k * PART_ROOM;
    const int stored = LZ4_compress_default(in, block, (int)len, (int)PART_ROOM);
    if (stored <= 0) return false;
    part.stored = (uint32_t)stored;
    part.lastSequence = lastSequence((const unsigned char*)block, part.stored);
    return true;
}

// Makes chunk c's block of its compressed parts (from raw offset `from`): the
// parts' blocks joined, else, where they cannot be, the chunk compressed
// whole; then its CRCs.
bool joinChunk(const ChunkPipeline& p, size_t prefix, PipelineChunk& chunk, uint64_t from) {
    const unsigned n = (chunk.rawLen + PART_BYTES - 1) / PART_BYTES;
    chunk.rawCrc = chunk.parts[0].rawCrc;
    for (unsigned k = 1; k < n; ++k)
        chunk.rawCrc = (uint32_t)crc32_combine(chunk.rawCrc, chunk.parts[k].rawCrc, (z_off_t)chunk.parts[k].rawLen);
    if (!p.compress) {
        chunk.stored = chunk.rawLen;
        chunk.storedCrc = chunk.rawCrc;
        return true;
    }
    unsigned char* payload = (unsigned char*)chunk.payload.get();
    chunk.stored = n == 1 ? chunk.parts[0].stored : joinParts(payload, chunk.parts, n);
    if (chunk.stored == 0) {
        // No fall-back to a stored chunk: the flag covers the whole file.
        std::unique_ptr<char[]> whole;  // the chunk's bytes when they span pieces
        const char* in = chunkBytes(p, prefix, from, chunk.rawLen, whole);
        const int stored = LZ4_compress_default(in, (char*)payload, (int)chunk.rawLen, (int)BLOCK_BYTES);
        if (stored <= 0 || (uint32_t)stored > ZRV_MAX_STORED) return false;
        chunk.stored = (uint32_t)stored;
    }
    chunk.storedCrc = saveCrc32(payload, chunk.stored, 0);
    return true;
}

// Notes the pieces made since the last call that extend the made prefix, and
// the chunks and parts they complete.
void advance(ChunkPipeline& p) {
    while (p.prefix < p.pieces.size() && p.made[p.prefix]) {
        p.starts[p.prefix] = p.prefixBytes;
        p.prefixBytes += p.pieces[p.prefix].size();
        ++p.prefix;
    }
    if (p.prefixBytes > ZRV_MAX_RAW) {
        p.failed = true;
    } else if (p.prefix == p.pieces.size()) {
        p.total = chunkCount(p.prefixBytes);
        p.ready = p.total;
        p.readyParts = p.total * CHUNK_PARTS;
    } else {
        p.ready = (size_t)(p.prefixBytes / ZRV_CHUNK);
        p.readyParts = (size_t)(p.prefixBytes / PART_BYTES);
    }
}

// Whether piece i may be begun now (see RAW_AHEAD_BYTES).
bool mayMakePiece(const ChunkPipeline& p, size_t i) {
    if (!p.boundAhead) return true;
    const uint64_t written = std::min<uint64_t>(p.prefixBytes, (uint64_t)p.written * ZRV_CHUNK);
    const uint64_t expected = i < p.source->expectedSizes.size() ? p.source->expectedSizes[i] : 0;
    if (p.madeBytes - written + p.makingBytes + expected <= RAW_AHEAD_BYTES) return true;
    // Nothing being made and every chunk the made pieces complete written:
    // only this piece moves the write on.
    return p.making == 0 && p.written >= p.ready;
}

// One thread's work: join the parts of a chunk whose parts are all
// compressed, else compress the next ready part, else make the next piece,
// else wait; until every chunk is joined or the write fails.
void work(ChunkPipeline& p, std::unique_ptr<char[]>& gather) {
    std::unique_lock<std::mutex> hold(p.lock);
    // A step made with the lock free; false when it fails or memory is refused.
    auto run = [&](const std::function<bool()>& step) {
        hold.unlock();
        bool ok = false;
        try {
            ok = step();
        } catch (const std::bad_alloc&) {
        }
        hold.lock();
        return ok;
    };
    for (;;) {
        if (p.failed) return;
        bool busy = false;
        for (size_t c = p.joined; c < p.ready && !busy; ++c) {
            PipelineChunk& chunk = p.chunks[c];
            if (chunk.joining) continue;  // another thread reads it
            const uint64_t from = (uint64_t)c * ZRV_CHUNK;
            chunk.rawLen = (uint32_t)std::min<uint64_t>(ZRV_CHUNK, p.prefixBytes - from);
            if (chunk.partsDone < (chunk.rawLen + PART_BYTES - 1) / PART_BYTES) continue;
            chunk.joining = true;
            while (p.joined < p.ready && p.chunks[p.joined].joining) ++p.joined;
            const size_t prefix = p.prefix;
            const bool ok = run([&] { return joinChunk(p, prefix, chunk, from); });
            chunk.done = ok;
            if (!ok) p.failed = true;
            p.changed.notify_all();
            busy = true;
        }
        if (busy) continue;
        if (p.nextPart < p.readyParts && p.nextPart / CHUNK_PARTS < p.written + p.ahead) {
            const size_t j = p.nextPart++;
            const size_t c = j / CHUNK_PARTS;
            const unsigned k = (unsigned)(j % CHUNK_PARTS);
            const uint64_t from = (uint64_t)c * ZRV_CHUNK + (uint64_t)k * PART_BYTES;
            if (from >= p.prefixBytes) continue;  // past the end of a last chunk that is not full
            const uint32_t len = (uint32_t)std::min<uint64_t>(PART_BYTES, p.prefixBytes - from);
            PipelineChunk& chunk = p.chunks[c];
            if (!chunk.payload && !p.spareBlocks.empty()) {
                chunk.payload = std::move(p.spareBlocks.back());
                p.spareBlocks.pop_back();
            } else if (!chunk.payload) {
                try {
                    chunk.payload = newBlock(BLOCK_BYTES);
                } catch (const std::bad_alloc&) {
                    p.failed = true;
                    continue;
                }
            }
            const size_t prefix = p.prefix;
            const bool ok = run([&] { return compressPart(p, prefix, chunk, k, from, len, gather); });
            ++chunk.partsDone;
            if (!ok) p.failed = true;
            p.changed.notify_all();
            continue;
        }
        if (p.source && p.nextPiece < p.pieces.size() && mayMakePiece(p, p.nextPiece)) {
            const size_t i = p.nextPiece++;
            const uint64_t expected = i < p.source->expectedSizes.size() ? p.source->expectedSizes[i] : 0;
            ++p.making;
            p.makingBytes += expected;
            hold.unlock();
            std::string out;
            bool ok = false;
            try {
                ok = p.source->make(i, out);
            } catch (...) {
                // A piece that cannot be made (memory refused) refuses the save.
            }
            hold.lock();
            --p.making;
            p.makingBytes -= expected;
            if (ok) {
                p.madeBytes += out.size();
                p.owned[i] = std::move(out);
                p.pieces[i] = p.owned[i];
                p.made[i] = 1;
                advance(p);
            } else {
                p.failed = true;
            }
            p.changed.notify_all();
            continue;
        }
        if (p.joined >= p.total) return;
        p.changed.wait(hold);
    }
}

}  // namespace

unsigned save_container::pipelineThreads() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1u, MAX_PIPELINE_THREADS);
}

void save_container::startPipeline(ChunkPipeline& p, const SavePieces* source, std::string_view given,
                                   bool compress) {
    p.source = source;
    p.compress = compress;
    const size_t count = source ? source->count : 1;
    p.owned.resize(count);
    p.pieces.resize(count);
    p.starts.resize(count);
    p.made.assign(count, 0);
    p.chunks.resize(chunkCount(ZRV_MAX_RAW));
    if (!source) {
        p.pieces[0] = given;
        p.made[0] = 1;
    }
    advance(p);
    const unsigned threads = writeThreads();
    // Enough chunks for every thread to have a part, and a few more.
    p.ahead = (threads + CHUNK_PARTS - 1) / CHUNK_PARTS + CHUNKS_AHEAD;
    // The buffers the threads will want, made here (see ChunkPipeline).
    const size_t blocks = std::min<size_t>(p.ahead, source ? chunkCount(ZRV_MAX_RAW) : chunkCount(given.size()));
    for (size_t i = 0; i < blocks; ++i) p.spareBlocks.push_back(newBlock(BLOCK_BYTES));
    p.gathers.resize(threads + 1);  // made by the threads whose parts span pieces
    for (unsigned i = 0; i < threads; ++i) {
        try {
            p.threads.emplace_back([&p, i] { work(p, p.gathers[i]); });
        } catch (const std::exception&) {
            break;  // fewer threads
        }
    }
    // Without a thread, the caller makes and compresses everything first.
    if (p.threads.empty()) {
        p.ahead = p.chunks.size();
        p.boundAhead = false;
        work(p, p.gathers[threads]);
    }
}

PipelineChunk* save_container::nextChunk(ChunkPipeline& p, size_t c) {
    std::unique_lock<std::mutex> hold(p.lock);
    const auto ready = [&] { return p.failed || c >= p.total || p.chunks[c].done; };
    if (progressRunning()) {
        // The progress screen is drawn while the chunk is made.
        while (!p.changed.wait_for(hold, std::chrono::milliseconds(20), ready)) {
            hold.unlock();
            progressPoint();
            hold.lock();
        }
    }
    p.changed.wait(hold, ready);
    if (p.failed || c >= p.total) return nullptr;
    return &p.chunks[c];
}

void save_container::chunkWritten(ChunkPipeline& p, size_t c) {
    std::lock_guard<std::mutex> hold(p.lock);
    p.spareBlocks.push_back(std::move(p.chunks[c].payload));
    p.written = c + 1;
    // The pieces made here that lie wholly in the chunks written are read by
    // no later chunk (their starts stay, in order, for the others' search).
    const uint64_t end = (uint64_t)(c + 1) * ZRV_CHUNK;
    for (size_t i = 0; i < p.prefix && p.starts[i] + p.pieces[i].size() <= end; ++i) {
        if (p.owned[i].capacity() == 0) continue;
        std::string().swap(p.owned[i]);
        p.pieces[i] = std::string_view();
    }
    p.changed.notify_all();
}

bool save_container::finishPipeline(ChunkPipeline& p, bool ok) {
    {
        std::lock_guard<std::mutex> hold(p.lock);
        if (!ok) p.failed = true;
        p.changed.notify_all();
    }
    for (std::thread& t : p.threads) t.join();
    p.threads.clear();
    p.gathers.clear();
    return ok && !p.failed;
}

save_container::ChunkPipeline::~ChunkPipeline() { (void)finishPipeline(*this, false); }
