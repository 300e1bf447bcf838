#include "platform/hugepages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__linux__) && defined(__GLIBC__)   // after a C library header: that defines __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

extern char end;  // the end of the program's data, where the main heap begins

namespace {
constexpr size_t TOP_PAD = size_t{256} << 20;       // how far the main heap grows at a time
constexpr uintptr_t THREAD_HEAP = uintptr_t{64} << 20;  // a thread's heap: a mapping of this size, aligned on it
constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
constexpr uintptr_t MIN_ADVISED = 8 * HUGE_PAGE;   // smaller pieces are not worth a huge page
void* g_advisedEnd = nullptr;                      // the heap's end at the last advice
}

void prepareHugePages() {
    mallopt(M_TOP_PAD, (int)TOP_PAD);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);   // the largest value it takes
    // Make the heap grow now: the padding moves its end far ahead and the
    // advice below covers the new room before anything is written there.
    // Freeing the block keeps the padding. Volatile: the compiler would
    // otherwise drop the pair.
    void* volatile probe = malloc(4 << 20);
    adviseHugePages();
    free(probe);
}

void adviseHugePages() {
    void* end = sbrk(0);
    if (end == g_advisedEnd) return;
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
    g_advisedEnd = end;
}
void adviseThreadHeap() {
    // A small block shows where this thread's allocations come from.
    void* volatile probe = malloc(64);
    const uintptr_t at = reinterpret_cast<uintptr_t>(probe);
    free(probe);
    if (at >= reinterpret_cast<uintptr_t>(&end) && at < reinterpret_cast<uintptr_t>(sbrk(0)))
        return;  // the main heap, between the program's data and the break: advised already
    // The whole mapping, also the part not yet usable: the advice stays with
    // the pages the heap later opens.
    madvise(reinterpret_cast<void*>(at & ~(THREAD_HEAP - 1)), THREAD_HEAP, MADV_HUGEPAGE);
}

void releaseFreePages() { malloc_trim(TOP_PAD); }
void returnFreeMemory() { malloc_trim(0); }
#else
void prepareHugePages() {}
void adviseHugePages() {}
void adviseThreadHeap() {}
void releaseFreePages() {}
void returnFreeMemory() {}
#endif
