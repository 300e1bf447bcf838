#include "career/save/save_copy.h"

#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "platform/progress.h"

namespace {

struct CopyWork {
    const SavePieces& source;
    SaveCopy& copy;
    std::thread::id caller;  // draws the progress screen between its pieces
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};

    CopyWork(const SavePieces& s, SaveCopy& c) : source(s), copy(c), caller(std::this_thread::get_id()) {}
};

// Makes and compresses pieces until none is left or one fails. The scratch
// block, as large as LZ4 may need for the largest piece so far (a few MB at
// most: the pieces are small), is the thread's own; each piece keeps only its
// compressed bytes.
void makePieces(CopyWork& work) {
    const bool caller = std::this_thread::get_id() == work.caller;
    std::unique_ptr<char[]> scratch;
    size_t room = 0;
    try {
        for (size_t i; !work.failed && (i = work.next++) < work.source.count;) {
            if (caller) progressPoint();
            std::string raw;
            if (!work.source.make(i, raw) || raw.size() > (size_t)LZ4_MAX_INPUT_SIZE) {
                work.failed = true;
                break;
            }
            const int bound = LZ4_compressBound((int)raw.size());
            if (room < (size_t)bound) {
                scratch.reset();
                scratch.reset(new char[(size_t)bound]);
                room = (size_t)bound;
            }
            const int stored = raw.empty() ? 0 : LZ4_compress_default(raw.data(), scratch.get(), (int)raw.size(), bound);
            if (!raw.empty() && stored <= 0) {
                work.failed = true;
                break;
            }
            SaveCopy::Piece& piece = work.copy.pieces[i];
            piece.rawLen = (uint32_t)raw.size();
            std::string().swap(raw);  // freed before the piece's own bytes are taken
            piece.bytes.reset(new char[(size_t)std::max(stored, 1)]);
            std::memcpy(piece.bytes.get(), scratch.get(), (size_t)stored);
            piece.stored = (uint32_t)stored;
        }
    } catch (...) {
        work.failed = true;  // memory refused
    }
}

}  // namespace

bool saveCopyMakePieces(const SavePieces& source, SaveCopy& copy) {
    copy = SaveCopy();
    try {
        copy.pieces.resize(source.count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    CopyWork work(source, copy);
    // The load's threads and the caller, which also draws the progress screen.
    save_container::runWorkers(save_container::pipelineThreads() + 1, [&work] { makePieces(work); });
    if (work.failed) {
        copy = SaveCopy();
        return false;
    }
    for (const SaveCopy::Piece& piece : copy.pieces) {
        copy.rawBytes += piece.rawLen;
        copy.storedBytes += piece.stored;
    }
    return true;
}

bool saveCopyDecode(const SaveCopy& copy, RawSaveBytes& raw) {
    raw = RawSaveBytes();
    try {
        raw.data.reset(new char[(size_t)std::max<uint64_t>(copy.rawBytes, 1)]);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint64_t at = 0;
    for (const SaveCopy::Piece& piece : copy.pieces) {
        if (piece.rawLen == 0) continue;
        const int n = LZ4_decompress_safe(piece.bytes.get(), raw.data.get() + at, (int)piece.stored, (int)piece.rawLen);
        if (n != (int)piece.rawLen) {
            raw = RawSaveBytes();
            return false;
        }
        at += piece.rawLen;
    }
    raw.size = (size_t)at;
    return true;
}
