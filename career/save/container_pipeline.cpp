// The save container's chunk pipeline: the raw save's pieces are made and its
// chunks compressed by a few threads side by side, while the writer takes the
// compressed chunks in order.
#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

#include "career/save/container.h"
#include "career/save/container_internal.h"

using namespace save_container;

namespace {

// Chunks compressed ahead of the writer, past those the threads are working
// on: each holds its compressed block until it is written.
constexpr size_t CHUNKS_AHEAD = 2;

// The room of a block: LZ4's bound for a full chunk, also enough for a
// stored chunk.
const size_t BLOCK_BYTES = (size_t)LZ4_compressBound((int)ZRV_CHUNK);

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
    if (!gather) gather = newBlock(ZRV_CHUNK);
    for (uint64_t at = from; at < from + len; ++i) {
        const std::string_view piece = p.pieces[i];
        const uint64_t skip = at - p.starts[i];
        const uint64_t n = std::min<uint64_t>(piece.size() - skip, from + len - at);
        std::memcpy(gather.get() + (at - from), piece.data() + skip, (size_t)n);
        at += n;
    }
    return gather.get();
}

// Compresses (or copies, for stored chunks) chunk c into its block and takes
// its CRCs; false when memory is refused or the compressor fails.
bool compressChunk(const ChunkPipeline& p, size_t prefix, PipelineChunk& chunk, uint64_t from,
                   std::unique_ptr<char[]>& gather) {
    const char* in = chunkBytes(p, prefix, from, chunk.rawLen, gather);
    chunk.rawCrc = saveCrc32(in, chunk.rawLen, 0);
    if (!chunk.payload) chunk.payload = newBlock(BLOCK_BYTES);
    if (!p.compress) {
        std::memcpy(chunk.payload.get(), in, chunk.rawLen);
        chunk.stored = chunk.rawLen;
        chunk.storedCrc = chunk.rawCrc;
        return true;
    }
    // No fall-back to a stored chunk: the flag covers the whole file.
    const int stored = LZ4_compress_default(in, chunk.payload.get(), (int)chunk.rawLen, (int)BLOCK_BYTES);
    if (stored <= 0) return false;
    chunk.stored = (uint32_t)stored;
    chunk.storedCrc = saveCrc32(chunk.payload.get(), chunk.stored, 0);
    return true;
}

// Notes the pieces made since the last call that extend the made prefix, and
// the chunks they complete.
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
    } else {
        p.ready = (size_t)(p.prefixBytes / ZRV_CHUNK);
    }
}

// One thread's work: compress the next ready chunk, else make the next piece,
// else wait; until every chunk is taken or the write fails.
void work(ChunkPipeline& p, std::unique_ptr<char[]>& gather) {
    std::unique_lock<std::mutex> hold(p.lock);
    for (;;) {
        if (p.failed) return;
        if (p.nextChunk < p.ready && p.nextChunk < p.written + p.ahead) {
            const size_t c = p.nextChunk++;
            PipelineChunk& chunk = p.chunks[c];
            const uint64_t from = (uint64_t)c * ZRV_CHUNK;
            chunk.rawLen = (uint32_t)std::min<uint64_t>(ZRV_CHUNK, p.prefixBytes - from);
            if (!p.spareBlocks.empty()) {
                chunk.payload = std::move(p.spareBlocks.back());
                p.spareBlocks.pop_back();
            }
            const size_t prefix = p.prefix;
            hold.unlock();
            bool ok = false;
            try {
                ok = compressChunk(p, prefix, chunk, from, gather);
            } catch (const std::bad_alloc&) {
            }
            hold.lock();
            chunk.done = ok;
            if (!ok) p.failed = true;
            p.changed.notify_all();
            continue;
        }
        if (p.source && p.nextPiece < p.pieces.size()) {
            const size_t i = p.nextPiece++;
            hold.unlock();
            std::string out;
            bool ok = false;
            try {
                ok = p.source->make(i, out);
            } catch (...) {
                // A piece that cannot be made (memory refused) refuses the save.
            }
            hold.lock();
            if (ok) {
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
        if (p.nextChunk >= p.total) return;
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
    const unsigned threads = pipelineThreads();
    p.ahead = threads + CHUNKS_AHEAD;
    // The buffers the threads will want, made here (see ChunkPipeline).
    const size_t blocks = std::min<size_t>(p.ahead, source ? chunkCount(ZRV_MAX_RAW) : chunkCount(given.size()));
    for (size_t i = 0; i < blocks; ++i) p.spareBlocks.push_back(newBlock(BLOCK_BYTES));
    p.gathers.resize(threads + 1);
    if (source)
        for (unsigned i = 0; i < threads; ++i) p.gathers[i] = newBlock(ZRV_CHUNK);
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
        work(p, p.gathers[threads]);
    }
}

PipelineChunk* save_container::nextChunk(ChunkPipeline& p, size_t c) {
    std::unique_lock<std::mutex> hold(p.lock);
    p.changed.wait(hold, [&] { return p.failed || c >= p.total || p.chunks[c].done; });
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
    return ok && !p.failed;
}

save_container::ChunkPipeline::~ChunkPipeline() { (void)finishPipeline(*this, false); }
