#include "platform/hugepages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(ZV_JEMALLOC)
#include <jemalloc/jemalloc.h>
#elif defined(__linux__) && defined(__GLIBC__)   // after a C library header: that defines __GLIBC__
#include <malloc.h>
extern char end;  // the end of the program's data, where the main heap begins
#endif

namespace {
[[maybe_unused]] constexpr size_t TOP_PAD = size_t{256} << 20;  // the first room, advised before it is written
[[maybe_unused]] constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
[[maybe_unused]] constexpr uintptr_t MIN_ADVISED = 8 * HUGE_PAGE;  // smaller pieces are not worth a huge page
#if defined(ZV_JEMALLOC)
unsigned g_roomArena = 0;  // the arena whose first room was advised
#endif
}

#if defined(__linux__)
void adviseHugePages() {
    // Every call reads the mappings again: a heap that gave its top back and
    // grew again to the same end has a new mapping there, not yet advised.
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long lo = 0, hi = 0, offset = 0, inode = 0;
        char perms[8] = {};
        char device[16] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %7s %lx %15s %lu %n", &lo, &hi, perms, &offset, device, &inode, &pathAt) < 6)
            continue;
        if (std::strncmp(perms, "rw-p", 4) != 0 || inode != 0) continue;
        // The heap, or an anonymous mapping (big arrays, other threads' heaps);
        // stacks and named mappings stay as they are.
        const char* path = line + pathAt;
        if (std::strncmp(path, "[heap]", 6) != 0 && path[0] != '\n' && path[0] != '\0') continue;
        const uintptr_t from = (lo + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
        const uintptr_t to = hi & ~(HUGE_PAGE - 1);
        if (to > from && to - from >= MIN_ADVISED)
            madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
    std::fclose(maps);
}
#else
void adviseHugePages() {}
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

// jemalloc keeps the address ranges it has used and hands them out again,
// each arena its own. The first room is taken in blocks small enough to come
// from the calling thread's arena (larger ones have an arena of their own),
// advised, then freed and its pages given back: the arena then builds in it
// all it needs once the little room it had before is full, and those pages
// come huge. The world's own thread allocates from that same arena.
void prepareHugePages() {
    constexpr size_t BLOCK = size_t{4} << 20;
    constexpr size_t BLOCKS = TOP_PAD / BLOCK;
    void* volatile blocks[BLOCKS] = {};  // volatile: the compiler would otherwise drop the pairs
    for (size_t i = 0; i < BLOCKS; ++i) blocks[i] = malloc(BLOCK);
    adviseHugePages();
    for (size_t i = 0; i < BLOCKS; ++i) free(blocks[i]);
    releaseFreePages();
    unsigned arena = 0;
    size_t size = sizeof arena;
    if (mallctl("thread.arena", &arena, &size, nullptr, 0) == 0) g_roomArena = arena;
}
// The world's thread allocates from the room's arena. The threads that write
// a load's parts or a save's pieces keep arenas of their own: in the room's
// arena too they made a five-season load a fifth slower, waiting for it.
void adviseThreadHeap(bool openWhole) {
    if (openWhole) return;
    unsigned arena = g_roomArena;
    mallctl("thread.arena", nullptr, nullptr, &arena, sizeof arena);
}
void allocateFromRoom(bool on) {
    thread_local unsigned own = 0;  // the arena the thread had
    thread_local bool inRoom = false;
    if (on == inRoom) return;
    unsigned arena = on ? g_roomArena : own, was = 0;
    size_t size = sizeof was;
    if (mallctl("thread.arena", &was, &size, &arena, sizeof arena) != 0) return;
    if (on) own = was;
    inRoom = on;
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
namespace {
std::mutex g_releasing;
}
void releaseFreePages() {
    std::lock_guard<std::mutex> hold(g_releasing);
    bool running = false, off = false;
    size_t size = sizeof running;
    const bool stopped = mallctl("background_thread", &running, &size, &off, sizeof off) == 0 && running;
    mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
    if (stopped) {
        bool on = true;
        mallctl("background_thread", nullptr, nullptr, &on, sizeof on);
    }
}
void returnFreeMemory() { releaseFreePages(); }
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
namespace {
// How far a heap grows past a request, and what it keeps free at its top
// after a free: the threads' heaps give their free top back only by this
// (malloc_trim leaves it), so it stays small. A five-season career's resident
// memory fell by about a fifth when it went from 256 MiB to this; the seasons
// took as long.
constexpr size_t KEPT_TOP_PAD = size_t{8} << 20;
constexpr uintptr_t THREAD_HEAP = uintptr_t{64} << 20;  // a thread's heap: a mapping of this size, aligned on it
void* volatile g_roomFence = nullptr;              // kept for good past the main heap's room
}

void prepareHugePages() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);   // the largest value it takes
    // The room: the heap grows by it at the first block and is advised before
    // anything is written there. Blocks fill it, the last is kept as a fence
    // and the others are freed: the room is then free memory below the fence,
    // which the heap uses first and can never give back as its top (a heap
    // that shrinks and grows again gets a new mapping, not advised). Its
    // pages still go back to the system when freed memory is returned; they
    // come back as huge pages.
    constexpr size_t BLOCK = size_t{16} << 20;
    constexpr size_t BLOCKS = TOP_PAD / BLOCK;
    malloc_trim(0);  // a free top left by an earlier call would be used instead of new room
    mallopt(M_TOP_PAD, (int)TOP_PAD);
    void* volatile blocks[BLOCKS] = {};  // volatile: the compiler would otherwise drop the pairs
    blocks[0] = malloc(BLOCK);
    adviseHugePages();
    mallopt(M_TOP_PAD, (int)KEPT_TOP_PAD);
    for (size_t i = 1; i < BLOCKS; ++i) blocks[i] = malloc(BLOCK);
    // The last block, shrunk in place, is the fence (a small block of its own
    // could come from memory freed earlier, anywhere in the heap).
    g_roomFence = realloc(blocks[BLOCKS - 1], 64);
    for (size_t i = 0; i + 1 < BLOCKS; ++i) free(blocks[i]);
    malloc_trim(0);  // each block's header took a page (a huge one) of the room: given back
}

void adviseThreadHeap(bool openWhole) {
    // A small block shows where this thread's allocations come from.
    void* volatile probe = malloc(64);
    const uintptr_t at = reinterpret_cast<uintptr_t>(probe);
    free(probe);
    if (at >= reinterpret_cast<uintptr_t>(&end) && at < reinterpret_cast<uintptr_t>(sbrk(0)))
        return;  // the main heap, between the program's data and the break: advised already
    // The whole mapping, also the part not yet usable: the advice stays with
    // the pages the heap later opens.
    void* heap = reinterpret_cast<void*>(at & ~(THREAD_HEAP - 1));
    madvise(heap, THREAD_HEAP, MADV_HUGEPAGE);
    // The heap grows by what each request needs and gives its top back in
    // small steps, so the edge of its open part falls inside most 2 MiB
    // ranges, and a range the mapping does not hold whole gets plain pages.
    // Opened whole, a thread that writes much at once gets huge pages; an
    // opened page takes no memory until it is written.
    if (openWhole) mprotect(heap, THREAD_HEAP, PROT_READ | PROT_WRITE);
}

void allocateFromRoom(bool) {}
void releaseFreePages() { malloc_trim(TOP_PAD); }
void returnFreeMemory() { malloc_trim(0); }
size_t heapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#else
void prepareHugePages() {}
void adviseThreadHeap(bool) {}
void allocateFromRoom(bool) {}
void releaseFreePages() {}
void returnFreeMemory() {}
size_t heapBytesInUse() { return 0; }
#endif
