// The shared text store. Texts lie one after another in blocks of 256 KiB
// that never move: a handle is the block's number (its top 14 bits) and the
// text's offset in the block (its low 18 bits). Each text is its length (one
// byte, or 255 then four bytes for a long one), its bytes and a zero; a text
// longer than a block gets a block of its own.
//
// The texts are spread by their hash over shards, each with its own lock,
// its own block being filled and its own open-addressing index of handles:
// the threads that read a save's teams side by side store their players'
// names without waiting for one another. Only taking a new block is shared.
#include "world/shared_text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr int OFFSET_BITS = 18;
constexpr size_t BLOCK_BYTES = size_t(1) << OFFSET_BITS;
constexpr size_t MAX_BLOCKS = size_t(1) << (32 - OFFSET_BITS);
constexpr uint8_t LONG_LENGTH = 255;
constexpr size_t SHARDS = 16;

// The first block holds the empty text at offset 0 (a zero length and its
// zero), so that handle 0 needs no test; its pages are touched as texts come.
alignas(64) char g_firstBlock[BLOCK_BYTES];

struct alignas(64) Shard {
    std::mutex lock;
    // Written under the lock only.
    size_t block = 0;              // the block being filled, 0: none yet
    size_t used = BLOCK_BYTES;     // bytes used in it
    std::vector<uint32_t> index;   // handles by hash, 0 free; a power of two long
    size_t count = 0;              // texts stored here
};

struct Store {
    std::atomic<char*> blocks[MAX_BLOCKS] = {};
    std::atomic<size_t> nextBlock{1};
    std::atomic<size_t> blockBytes{BLOCK_BYTES};  // all blocks' bytes
    Shard shards[SHARDS];
    Store() {
        blocks[0].store(g_firstBlock, std::memory_order_relaxed);
        // The first block's room after the empty text goes to the first shard.
        shards[0].used = 2;
    }
};

// Never destroyed: a text read stays valid up to the process's very end.
Store& store() {
    static Store* s = new Store;
    return *s;
}

size_t hashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

size_t recordBytes(size_t length) { return (length < LONG_LENGTH ? 1 : 5) + length + 1; }

[[noreturn]] void storeFull() {
    std::fprintf(stderr, "TEXT: the shared text store is full (%zu blocks)\n", MAX_BLOCKS);
    std::abort();
}

// A new block of `bytes` for the shards, published before any handle into it.
size_t takeBlock(Store& s, size_t bytes) {
    const size_t number = s.nextBlock.fetch_add(1);
    if (number >= MAX_BLOCKS) storeFull();
    char* block = static_cast<char*>(std::malloc(bytes));
    if (!block) storeFull();
    s.blocks[number].store(block, std::memory_order_release);
    s.blockBytes += bytes;
    return number;
}

void writeRecord(char* at, std::string_view text) {
    if (text.size() < LONG_LENGTH) {
        at[0] = (char)(uint8_t)text.size();
        ++at;
    } else {
        const uint32_t n = (uint32_t)text.size();
        at[0] = (char)LONG_LENGTH;
        std::memcpy(at + 1, &n, 4);
        at += 5;
    }
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = 0;
}

// Copies the text into the shard's block and returns its handle; under the
// shard's lock. A text longer than a block gets one of its own at offset 0.
uint32_t append(Store& s, Shard& shard, std::string_view text) {
    const size_t bytes = recordBytes(text.size());
    if (bytes > BLOCK_BYTES) {
        const size_t own = takeBlock(s, bytes);
        writeRecord(s.blocks[own].load(std::memory_order_relaxed), text);
        return (uint32_t)(own << OFFSET_BITS);
    }
    if (shard.used + bytes > BLOCK_BYTES) {
        shard.block = takeBlock(s, BLOCK_BYTES);
        shard.used = 0;
    }
    const size_t offset = shard.used;
    writeRecord(s.blocks[shard.block].load(std::memory_order_relaxed) + offset, text);
    shard.used += bytes;
    return (uint32_t)(shard.block << OFFSET_BITS | offset);
}

// Where the text's handle is, or would go, in the shard's index; under its lock.
size_t slotOf(const Shard& shard, std::string_view text, size_t hash) {
    const size_t mask = shard.index.size() - 1;
    for (size_t slot = (hash / SHARDS) & mask;; slot = (slot + 1) & mask)
        if (shard.index[slot] == 0 || sharedTextView(shard.index[slot]) == text) return slot;
}

// Doubles the shard's index when it is 70 % full; under its lock.
void growIndex(Shard& shard) {
    if (!shard.index.empty() && 10 * (shard.count + 1) <= 7 * shard.index.size()) return;
    std::vector<uint32_t> old = std::move(shard.index);
    shard.index.assign(old.empty() ? 1024 : 2 * old.size(), 0);
    for (uint32_t handle : old) {
        if (!handle) continue;
        const std::string_view text = sharedTextView(handle);
        shard.index[slotOf(shard, text, hashOf(text))] = handle;
    }
}

}  // namespace

uint32_t sharedTextHandle(std::string_view text) {
    if (text.empty()) return 0;
    Store& s = store();
    const size_t hash = hashOf(text);
    Shard& shard = s.shards[hash % SHARDS];
    std::lock_guard<std::mutex> held(shard.lock);
    growIndex(shard);
    const size_t slot = slotOf(shard, text, hash);
    if (shard.index[slot] == 0) {
        shard.index[slot] = append(s, shard, text);
        ++shard.count;
    }
    return shard.index[slot];
}

std::string_view sharedTextView(uint32_t handle) {
    const char* at = store().blocks[handle >> OFFSET_BITS].load(std::memory_order_acquire) +
                     (handle & (BLOCK_BYTES - 1));
    const uint8_t length = (uint8_t)at[0];
    if (length != LONG_LENGTH) return std::string_view(at + 1, length);
    uint32_t n = 0;
    std::memcpy(&n, at + 1, 4);
    return std::string_view(at + 5, n);
}

size_t sharedTextBytes() {
    Store& s = store();
    size_t bytes = s.blockBytes;
    for (Shard& shard : s.shards) {
        std::lock_guard<std::mutex> held(shard.lock);
        bytes += shard.index.capacity() * sizeof(uint32_t);
    }
    return bytes;
}

size_t sharedTextCount() {
    Store& s = store();
    size_t count = 0;
    for (Shard& shard : s.shards) {
        std::lock_guard<std::mutex> held(shard.lock);
        count += shard.count;
    }
    return count;
}

// --- Marks ---------------------------------------------------------------------------
//
// A text stored after a mark lies either in the block its shard was filling
// then, past the bytes used then, or in a block taken since (every block
// taken since holds only such texts). Dropping them puts each shard back as
// it was (its block, the bytes used, its count and its index's length, the
// index made again of the texts kept) and frees the blocks taken since.

struct SharedTextMark::Saved {
    struct ShardState {
        size_t block, used, count, indexSize;
    };
    ShardState shards[SHARDS];
    size_t nextBlock, blockBytes;
};

SharedTextMark::SharedTextMark() : saved_(new Saved) {
    Store& s = store();
    for (size_t i = 0; i < SHARDS; ++i) {
        Shard& shard = s.shards[i];
        std::lock_guard<std::mutex> held(shard.lock);
        saved_->shards[i] = {shard.block, shard.used, shard.count, shard.index.size()};
    }
    saved_->nextBlock = s.nextBlock.load();
    saved_->blockBytes = s.blockBytes.load();
}

SharedTextMark::~SharedTextMark() {
    if (kept_) return;
    Store& s = store();
    const Saved& was = *saved_;
    for (size_t i = 0; i < SHARDS; ++i) {
        Shard& shard = s.shards[i];
        const Saved::ShardState& old = was.shards[i];
        std::lock_guard<std::mutex> held(shard.lock);
        if (shard.count == old.count && shard.index.size() == old.indexSize) continue;
        const auto keptText = [&](uint32_t handle) {
            const size_t block = handle >> OFFSET_BITS, offset = handle & (BLOCK_BYTES - 1);
            return block < was.nextBlock && !(block == old.block && offset >= old.used);
        };
        std::vector<uint32_t> index = std::move(shard.index);
        shard.index = std::vector<uint32_t>(old.indexSize, 0);
        for (uint32_t handle : index) {
            if (!handle || !keptText(handle)) continue;
            const std::string_view text = sharedTextView(handle);
            shard.index[slotOf(shard, text, hashOf(text))] = handle;
        }
        shard.block = old.block;
        shard.used = old.used;
        shard.count = old.count;
    }
    const size_t taken = std::min(s.nextBlock.load(), MAX_BLOCKS);
    for (size_t number = was.nextBlock; number < taken; ++number)
        std::free(s.blocks[number].exchange(nullptr));
    s.nextBlock = was.nextBlock;
    s.blockBytes = was.blockBytes;
}
