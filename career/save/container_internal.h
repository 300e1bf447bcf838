// Shared by the save container's format (container.cpp) and its file
// procedures (container_file.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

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

// Chunks are independent, so a save's chunks are compressed, checked and
// decoded side by side: at most this many threads, each with a chunk-sized
// buffer of its own.
inline constexpr unsigned MAX_WORKERS = 4;

unsigned chunkWorkers(uint32_t chunks);  // threads for this many chunks: 1 to MAX_WORKERS
// Runs `body` on `workers` threads at once, the caller's among them, and
// waits for all; on fewer when threads cannot be started. `body` takes its
// work from a shared counter and must not throw.
void runWorkers(unsigned workers, const std::function<void()>& body);

} // namespace save_container
