#include "career/save/save_copy.h"

#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "platform/hugepages.h"
#include "platform/progress.h"

namespace {

struct CopyWork {
    const SavePieces& source;
    SaveCopy& copy;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::condition_variable finished;
    unsigned running = 0;  // threads still working

    CopyWork(const SavePieces& s, SaveCopy& c) : source(s), copy(c) {}
};

// Makes and compresses pieces until none is left or one fails. The scratch
// block, as large as LZ4 may need for the largest piece so far, is the
// thread's own; each piece keeps only its compressed bytes.
void makePieces(CopyWork& work) {
    std::unique_ptr<char[]> scratch;
    size_t room = 0;
    try {
        for (size_t i; !work.failed && (i = work.next++) < work.source.count;) {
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
    std::vector<std::thread> threads;
    const unsigned wanted = save_container::pipelineThreads();
    try {
        threads.reserve(wanted);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (unsigned t = 0; t < wanted; ++t) {
        try {
            {
                std::lock_guard<std::mutex> hold(work.lock);
                ++work.running;
            }
            threads.emplace_back([&work] {
                adviseThreadHeap(true);  // the pieces this thread makes live in its heap
                makePieces(work);
                std::lock_guard<std::mutex> hold(work.lock);
                --work.running;
                work.finished.notify_all();
            });
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> hold(work.lock);
            --work.running;
            break;  // fewer threads
        }
    }
    if (threads.empty()) {
        makePieces(work);
    } else {
        // The progress screen is drawn while the threads work.
        std::unique_lock<std::mutex> hold(work.lock);
        while (!work.finished.wait_for(hold, std::chrono::milliseconds(20), [&] { return work.running == 0; })) {
            hold.unlock();
            progressPoint();
            hold.lock();
        }
    }
    for (std::thread& t : threads) t.join();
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
