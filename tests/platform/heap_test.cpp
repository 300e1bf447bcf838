#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/heap.h"
#if defined(ZV_JEMALLOC)
#include <jemalloc/jemalloc.h>
#endif
#include "tests/support/sanitized.h"

namespace {

// `count` blocks of `size` bytes, each written whole (a null where memory
// was refused).
std::vector<char*> writtenBlocks(size_t count, size_t size) {
    std::vector<char*> blocks;
    for (size_t i = 0; i < count; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(size)));
        if (blocks.back()) std::memset(blocks.back(), 1, size);
    }
    return blocks;
}

// The flags of the mapping that holds `p`, from /proc/self/smaps.
std::string mappingFlags(const void* p) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    std::ifstream in("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        unsigned long lo = 0, hi = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &lo, &hi) == 2) inside = at >= lo && at < hi;
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return "";
}

// The process's resident memory, in bytes.
size_t residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream in("/proc/self/statm");
    in >> pages >> resident;
    return (size_t)resident * (size_t)sysconf(_SC_PAGESIZE);
}

}  // namespace

// The heap counts what the program holds, and memory freed goes back to the
// system when asked: 64 blocks of 1 MiB, written then freed, allocated on this
// thread or on another (whose arena, with jemalloc, is its own).
TEST(HeapMemory, TheHeapCountsWhatItHoldsAndFreedPagesGoBack) {
#if !defined(__linux__)
    GTEST_SKIP() << "Linux only";
#endif
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
    constexpr size_t BLOCK = size_t{1} << 20, BLOCKS = 64;
    for (bool aside : {false, true}) {
        SCOPED_TRACE(aside ? "allocated on another thread" : "allocated here");
        const size_t before = heapBytesInUse();
        std::vector<char*> blocks;
        const auto allocate = [&blocks] { blocks = writtenBlocks(BLOCKS, BLOCK); };
        if (aside) std::thread(allocate).join();
        else allocate();
        ASSERT_EQ(std::count(blocks.begin(), blocks.end(), nullptr), 0);
        const size_t held = heapBytesInUse();
        EXPECT_GE(held + BLOCK, before + BLOCKS * BLOCK);  // within a block: caches of small pieces come and go
        const size_t resident = residentBytes();
        for (char* block : blocks) std::free(block);
        returnFreeMemory();
        EXPECT_LE(heapBytesInUse() + BLOCKS * BLOCK, held + BLOCK);
        EXPECT_LT(residentBytes() + BLOCKS * BLOCK * 3 / 4, resident);
    }
}

// The allocator runs with the settings the program gives it: four arenas,
// freed pages given back after about a second by a thread of its own, and
// no huge pages asked for. The heap the world and a career are made in is
// not advised for huge pages either: 32 MiB of a squad's records allocated
// after the set-up lie in mappings without the advice.
TEST(HeapMemory, TheAllocatorRunsWithTheProgramsSettings) {
#if !defined(__linux__)
    GTEST_SKIP() << "Linux only";
#endif
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
    prepareHeap();
#if defined(ZV_JEMALLOC)
    if (std::getenv("MALLOC_CONF")) GTEST_SKIP() << "MALLOC_CONF changes the settings";
    unsigned arenas = 0;
    size_t size = sizeof arenas;
    ASSERT_EQ(mallctl("opt.narenas", &arenas, &size, nullptr, 0), 0);
    EXPECT_EQ(arenas, 4u);
    bool ownThread = false, running = false;
    size = sizeof ownThread;
    ASSERT_EQ(mallctl("opt.background_thread", &ownThread, &size, nullptr, 0), 0);
    EXPECT_TRUE(ownThread);
    ASSERT_EQ(mallctl("background_thread", &running, &size, nullptr, 0), 0);
    EXPECT_TRUE(running);
    ssize_t decay = 0;
    size = sizeof decay;
    ASSERT_EQ(mallctl("opt.dirty_decay_ms", &decay, &size, nullptr, 0), 0);
    EXPECT_EQ(decay, 1000);
    const char* hugePages = nullptr;
    size = sizeof hugePages;
    ASSERT_EQ(mallctl("opt.thp", &hugePages, &size, nullptr, 0), 0);
    EXPECT_STREQ(hugePages, "default");
#endif
    const std::vector<char*> blocks = writtenBlocks((size_t{32} << 20) / 3000, 3000);
    ASSERT_EQ(std::count(blocks.begin(), blocks.end(), nullptr), 0);
    const std::string first = mappingFlags(blocks.front()), last = mappingFlags(blocks.back());
    for (char* block : blocks) std::free(block);
    EXPECT_EQ(first.find(" hg"), std::string::npos) << first;
    EXPECT_EQ(last.find(" hg"), std::string::npos) << last;
}

// A worker asked to allocate from the main thread's arena does so until
// asked to stop, then allocates from the arena it had again.
TEST(HeapMemory, AWorkerAllocatesFromTheMainArenaWhileAskedThenFromItsOwnArena) {
#if !defined(ZV_JEMALLOC)
    GTEST_SKIP() << "jemalloc's arenas";
#else
    prepareHeap();
    unsigned mainArena = 0, own = 0, inMain = 0, after = 0;
    size_t size = sizeof mainArena;
    ASSERT_EQ(mallctl("thread.arena", &mainArena, &size, nullptr, 0), 0);
    std::thread([&] {
        size_t n = sizeof own;
        if (mallctl("arenas.create", &own, &n, nullptr, 0) != 0) return;
        mallctl("thread.arena", nullptr, nullptr, &own, sizeof own);
        {
            const MainArenaAllocation scope;
            mallctl("thread.arena", &inMain, &n, nullptr, 0);
        }
        mallctl("thread.arena", &after, &n, nullptr, 0);
    }).join();
    ASSERT_NE(own, mainArena);
    EXPECT_EQ(inMain, mainArena);
    EXPECT_EQ(after, own);
#endif
}

#if defined(ZV_JEMALLOC)
namespace {
// Pages freed and not yet given back, in every arena.
size_t dirtyBytes() {
    uint64_t epoch = 1;
    size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size);
    unsigned arenas = 0;
    size = sizeof arenas;
    mallctl("arenas.narenas", &arenas, &size, nullptr, 0);
    size_t pages = 0;
    for (unsigned a = 0; a < arenas; ++a) {
        size_t n = 0;
        size = sizeof n;
        const std::string key = "stats.arenas." + std::to_string(a) + ".pdirty";
        if (mallctl(key.c_str(), &n, &size, nullptr, 0) == 0) pages += n;
    }
    return pages * (size_t)sysconf(_SC_PAGESIZE);
}
}  // namespace
#endif

// The allocator's own thread gives back a little at a time what has stayed
// unused for a while; a call for all of it, made while that thread is at it,
// still gives back every free page. Many freed blocks apart from one another
// keep that thread busy for a while after they are freed; the rounds wait for
// it longer and longer, so that some call comes during one of its passes.
TEST(HeapMemory, FreedPagesGoBackEvenWhileTheAllocatorsThreadGivesSomeBack) {
#if !defined(ZV_JEMALLOC)
    GTEST_SKIP() << "jemalloc's own thread";
#else
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
    constexpr size_t BLOCK = size_t{64} << 10, BLOCKS = 2048;
    constexpr size_t LEFT_AT_MOST = size_t{8} << 20;  // what another thread may free meanwhile
    int left = 0;  // rounds whose freed blocks mostly stayed
    for (int round = 0; round < 12; ++round) {
        const std::vector<char*> blocks = writtenBlocks(BLOCKS, BLOCK);
        ASSERT_EQ(std::count(blocks.begin(), blocks.end(), nullptr), 0);
        for (size_t i = 0; i < BLOCKS; i += 2) std::free(blocks[i]);  // apart: the freed blocks cannot join
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + 40 * round));
        returnFreeMemory();
        if (dirtyBytes() > LEFT_AT_MOST) ++left;
        for (size_t i = 1; i < BLOCKS; i += 2) std::free(blocks[i]);
        returnFreeMemory();
    }
    EXPECT_EQ(left, 0);
#endif
}
