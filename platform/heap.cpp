#include "platform/heap.h"

#include <cstdint>
#include <mutex>

#if defined(ZV_JEMALLOC)
#include <jemalloc/jemalloc.h>
#elif defined(__linux__)
#include <cstdlib>   // a C library header first: it defines __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#endif

#if defined(ZV_JEMALLOC)
// jemalloc's settings, read as it starts (MALLOC_CONF, read after, may change
// them). Pages freed and not used again go back to the system after about a
// second instead of ten, given back by a thread of the allocator's own rather
// than by the threads that allocate: what a season frees as its lists grow,
// and what a load frees as it reads, no longer stays resident beside what
// replaced it, and the season and its change peak lower for it.
// Four arenas at most, where jemalloc makes four for each core: every arena
// keeps its own partly used pages, and a five-season career spread over
// thirty-two held 20 to 30 MiB more resident at each of its peaks. The
// threads of a load or a save share them, no slower for it.
extern "C" {
const char* malloc_conf = "background_thread:true,dirty_decay_ms:1000,narenas:4";
}

namespace {
unsigned g_mainArena = 0;  // the main thread's arena
std::mutex g_returning;     // one caller of returnFreeMemory at a time
}

void prepareHeap() {
    unsigned arena = 0;
    size_t size = sizeof arena;
    if (mallctl("thread.arena", &arena, &size, nullptr, 0) == 0) g_mainArena = arena;
}

void allocateFromMainArena(bool on) {
    thread_local unsigned own = 0;  // the arena the thread had
    thread_local bool inMain = false;
    if (on == inMain) return;
    unsigned arena = on ? g_mainArena : own, was = 0;
    size_t size = sizeof was;
    if (mallctl("thread.arena", &was, &size, &arena, sizeof arena) != 0) return;
    if (on) own = was;
    inMain = on;
}

// Freed pages stay with the allocator for a while, to be used again; this
// gives those of every arena back now (4096 is MALLCTL_ARENAS_ALL).
// The allocator's own thread gives back, a little at a time, what an arena
// has kept unused for a while; a call for all of an arena's free pages made
// while that thread is at it gives back none of them. After about one
// season's change in five, 60 to 85 MiB then stayed resident into the save.
// The thread is stopped first, which waits for the pass it is making, and
// started again after. One caller at a time: another would start it too soon.
static_assert(MALLCTL_ARENAS_ALL == 4096);
void returnFreeMemory() {
    std::lock_guard<std::mutex> hold(g_returning);
    bool running = false, off = false;
    size_t size = sizeof running;
    const bool stopped = mallctl("background_thread", &running, &size, &off, sizeof off) == 0 && running;
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
    if (stopped) {
        bool on = true;
        mallctl("background_thread", nullptr, nullptr, &on, sizeof on);
    }
}

size_t heapBytesInUse() {
    // Pieces this thread freed and keeps at hand count as allocated until
    // they go back to their arena.
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
    uint64_t epoch = 1;
    size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size);  // the statistics are read as of now
    size_t allocated = 0;
    size = sizeof allocated;
    if (mallctl("stats.allocated", &allocated, &size, nullptr, 0) != 0) return 0;
    return allocated;
}
#elif defined(__linux__) && defined(__GLIBC__)
void prepareHeap() {}
void allocateFromMainArena(bool) {}
// Every heap's free pages, its free top whole included.
void returnFreeMemory() { malloc_trim(0); }
size_t heapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#else
void prepareHeap() {}
void allocateFromMainArena(bool) {}
void returnFreeMemory() {}
size_t heapBytesInUse() { return 0; }
#endif
