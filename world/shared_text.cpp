// The shared text store. Texts lie one after another in blocks of 1 MiB that
// never move: a handle is the block's number (its top 12 bits) and the
// text's offset in the block (its low 20 bits). Each text is its length (one
// byte, or 255 then four bytes for a long one), its bytes and a zero; a text
// longer than a block gets a block of its own. An open-addressing index of
// the handles, hashed by their texts, finds a text already stored.
#include "world/shared_text.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int OFFSET_BITS = 20;
constexpr size_t BLOCK_BYTES = size_t(1) << OFFSET_BITS;
constexpr size_t MAX_BLOCKS = size_t(1) << (32 - OFFSET_BITS);
constexpr uint8_t LONG_LENGTH = 255;

// The first block holds the empty text at offset 0 (a zero length and its
// zero), so that handle 0 needs no test; its pages are touched as texts come.
alignas(64) char g_firstBlock[BLOCK_BYTES];

struct Store {
    std::atomic<char*> blocks[MAX_BLOCKS] = {};
    std::mutex lock;
    // Written under the lock only.
    size_t block = 0;                 // the block being filled
    size_t used = 2;                  // bytes used in it (the empty text's two)
    size_t blockBytes = BLOCK_BYTES;  // all blocks' bytes
    std::vector<uint32_t> index;      // handles by hash, 0 free; a power of two long
    size_t count = 0;                 // texts stored, the empty one apart
    Store() { blocks[0].store(g_firstBlock, std::memory_order_relaxed); }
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

// Copies the text into the store and returns its handle; under the lock.
uint32_t append(Store& s, std::string_view text) {
    const size_t bytes = recordBytes(text.size());
    size_t offset = 0;
    if (bytes > BLOCK_BYTES) {
        // A block of its own, the text at its start; the block being filled stays.
        size_t spare = s.block + 1;
        while (spare < MAX_BLOCKS && s.blocks[spare].load(std::memory_order_relaxed)) ++spare;
        if (spare >= MAX_BLOCKS) storeFull();
        char* own = static_cast<char*>(std::malloc(bytes));
        if (!own) storeFull();
        s.blocks[spare].store(own, std::memory_order_release);
        s.blockBytes += bytes;
        uint32_t n = (uint32_t)text.size();
        own[0] = (char)LONG_LENGTH;
        std::memcpy(own + 1, &n, 4);
        std::memcpy(own + 5, text.data(), text.size());
        own[5 + text.size()] = 0;
        return (uint32_t)(spare << OFFSET_BITS);
    }
    if (s.used + bytes > BLOCK_BYTES) {
        size_t next = s.block + 1;
        while (next < MAX_BLOCKS && s.blocks[next].load(std::memory_order_relaxed)) ++next;
        if (next >= MAX_BLOCKS) storeFull();
        char* fresh = static_cast<char*>(std::malloc(BLOCK_BYTES));
        if (!fresh) storeFull();
        s.blocks[next].store(fresh, std::memory_order_release);
        s.blockBytes += BLOCK_BYTES;
        s.block = next;
        s.used = 0;
    }
    offset = s.used;
    char* at = s.blocks[s.block].load(std::memory_order_relaxed) + offset;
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
    s.used += bytes;
    return (uint32_t)(s.block << OFFSET_BITS | offset);
}

// Where the text of a handle is, or would go, in the index; under the lock.
size_t slotOf(const Store& s, std::string_view text) {
    const size_t mask = s.index.size() - 1;
    for (size_t slot = hashOf(text) & mask;; slot = (slot + 1) & mask)
        if (s.index[slot] == 0 || sharedTextView(s.index[slot]) == text) return slot;
}

// Doubles the index when it is half full; under the lock.
void growIndex(Store& s) {
    if (!s.index.empty() && 2 * (s.count + 1) <= s.index.size()) return;
    std::vector<uint32_t> old = std::move(s.index);
    s.index.assign(old.empty() ? 4096 : 2 * old.size(), 0);
    for (uint32_t handle : old)
        if (handle) s.index[slotOf(s, sharedTextView(handle))] = handle;
}

}  // namespace

uint32_t sharedTextHandle(std::string_view text) {
    if (text.empty()) return 0;
    Store& s = store();
    std::lock_guard<std::mutex> held(s.lock);
    growIndex(s);
    const size_t slot = slotOf(s, text);
    if (s.index[slot] == 0) {
        s.index[slot] = append(s, text);
        ++s.count;
    }
    return s.index[slot];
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
    std::lock_guard<std::mutex> held(s.lock);
    return s.blockBytes + s.index.capacity() * sizeof(uint32_t);
}

size_t sharedTextCount() {
    Store& s = store();
    std::lock_guard<std::mutex> held(s.lock);
    return s.count;
}
