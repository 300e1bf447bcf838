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

#include "platform/hugepages.h"
#if defined(ZV_JEMALLOC)
#include <jemalloc/jemalloc.h>
#endif
#include "tests/support/sanitized.h"

namespace {

// The kernel's huge-page mode, "" when it has none.
std::string hugePageMode() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string all;
    std::getline(in, all);
    const size_t a = all.find('['), b = all.find(']');
    return a == std::string::npos || b == std::string::npos ? "" : all.substr(a + 1, b - a - 1);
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

// Blocks of `size` bytes, `total` bytes of them freshly allocated and
// written: whether the last lies in an advised mapping (the first may fill
// room the heap had before).
bool blocksAdvised(size_t size, size_t total) {
    const std::vector<char*> blocks = writtenBlocks((total + size - 1) / size, size);
    if (std::count(blocks.begin(), blocks.end(), nullptr) != 0) {
        for (char* block : blocks) std::free(block);
        return false;
    }
    const bool advised = mappingFlags(blocks.back()).find(" hg") != std::string::npos;
    for (char* block : blocks) std::free(block);
    return advised;
}

// The process's resident memory, in bytes.
size_t residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream in("/proc/self/statm");
    in >> pages >> resident;
    return (size_t)resident * (size_t)sysconf(_SC_PAGESIZE);
}

// Linux with glibc or jemalloc and transparent huge pages the program may ask
// for.
class HugePages : public ::testing::Test {
protected:
    void SetUp() override {
#if !defined(__linux__) || (!defined(__GLIBC__) && !defined(ZV_JEMALLOC))
        GTEST_SKIP() << "Linux with glibc or jemalloc only";
#endif
        const std::string mode = hugePageMode();
        if (mode != "madvise" && mode != "always") GTEST_SKIP() << "no transparent huge pages here";
    }
};

}  // namespace

// The heap the world is built in is advised for huge pages before anything is
// written there: of 32 MiB of a squad's records allocated after the set-up,
// the last lies in an advised mapping, and so do those a thread that builds
// the world allocates. With the C library's allocator, so does a block of the
// team table's size (without the set-up a mapping of its own and plain pages).
TEST_F(HugePages, TheWorldsHeapIsAdvisedBeforeItIsWritten) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
    prepareHugePages();
    const size_t squad = 3000, total = size_t{32} << 20;
    EXPECT_TRUE(blocksAdvised(squad, total));
#if !defined(ZV_JEMALLOC)
    EXPECT_TRUE(blocksAdvised(size_t{24} << 20, size_t{24} << 20));
#endif
    bool worlds = false;
    std::thread([&] {
        adviseThreadHeap();
        worlds = blocksAdvised(squad, total);
    }).join();
    EXPECT_TRUE(worlds);
    adviseHugePages();   // nothing grew: a second call changes nothing and does not fail
}

// A thread that builds the world in its own heap advises that heap: what it
// allocates next, also past the part of the heap open so far, lies in an
// advised mapping, and opened whole, the heap's last page already lies in a
// writable one (a 2 MiB range the open part does not hold whole gets plain
// pages). Once
// freed pages are given back, what the main heap grows later (a long career)
// is advised at the next call.
TEST_F(HugePages, AThreadsOwnHeapIsAdvisedAndFreedPagesGoBack) {
    if (BUILT_WITH_SANITIZERS) GTEST_SKIP() << "the sanitizers' allocator keeps its own heap";
#if defined(ZV_JEMALLOC)
    GTEST_SKIP() << "the C library's thread heaps: jemalloc keeps heaps of its own";
#endif
    prepareHugePages();
    std::string small, large, last;
    std::thread([&] {
        adviseThreadHeap(true);
        const size_t size = size_t{8} << 20;
        char* a = static_cast<char*>(std::malloc(4096));
        char* b = static_cast<char*>(std::malloc(size));
        std::memset(b, 1, size);
        small = mappingFlags(a);
        large = mappingFlags(b + size - 1);
        const uintptr_t heap = reinterpret_cast<uintptr_t>(a) & ~((uintptr_t{64} << 20) - 1);
        last = mappingFlags(reinterpret_cast<const void*>(heap + (uintptr_t{64} << 20) - 4096));
        std::free(b);
        std::free(a);
    }).join();
    EXPECT_NE(small.find(" hg"), std::string::npos) << small;
    EXPECT_NE(large.find(" hg"), std::string::npos) << large;
    EXPECT_NE(last.find(" wr"), std::string::npos) << last;
    EXPECT_NE(last.find(" hg"), std::string::npos) << last;

    releaseFreePages();
    const size_t size = size_t{24} << 20;
    char* grown = static_cast<char*>(std::malloc(size));
    ASSERT_NE(grown, nullptr);
    adviseHugePages();
    const std::string flags = mappingFlags(grown + size / 2);
    std::free(grown);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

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

// A worker asked to allocate from the room's arena (the main thread's) does
// so until asked to stop, then allocates from the arena it had again.
TEST(HeapMemory, AWorkerAllocatesFromTheRoomWhileAskedThenFromItsOwnArena) {
#if !defined(ZV_JEMALLOC)
    GTEST_SKIP() << "jemalloc's arenas";
#else
    prepareHugePages();
    unsigned room = 0, own = 0, inRoom = 0, after = 0;
    size_t size = sizeof room;
    ASSERT_EQ(mallctl("thread.arena", &room, &size, nullptr, 0), 0);
    std::thread([&] {
        size_t n = sizeof own;
        if (mallctl("arenas.create", &own, &n, nullptr, 0) != 0) return;
        mallctl("thread.arena", nullptr, nullptr, &own, sizeof own);
        {
            const RoomAllocation scope;
            mallctl("thread.arena", &inRoom, &n, nullptr, 0);
        }
        mallctl("thread.arena", &after, &n, nullptr, 0);
    }).join();
    ASSERT_NE(own, room);
    EXPECT_EQ(inRoom, room);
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
        releaseFreePages();
        if (dirtyBytes() > LEFT_AT_MOST) ++left;
        for (size_t i = 1; i < BLOCKS; i += 2) std::free(blocks[i]);
        releaseFreePages();
    }
    EXPECT_EQ(left, 0);
#endif
}
