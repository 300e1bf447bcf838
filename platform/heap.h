#pragma once

#include <cstddef>

// The program's heap: the allocator's settings, and what the game asks of it
// at the end of the steps that free much memory.
//
// The shipped build links jemalloc (CMake option ZV_JEMALLOC, on by default):
// four arenas, freed pages given back after about a second by a thread of
// the allocator's own, and at once by returnFreeMemory. Built with
// -DZV_JEMALLOC=OFF, the C library's allocator keeps a heap per thread;
// returnFreeMemory trims them, and the arena functions do nothing.
//
// The heap is not advised for huge pages. A long career gives freed pages
// back every season; where they lay in huge pages, the seasons after the
// first ran two to three times slower (the records the game reads every
// match came slower to hand), which the faster first season did not repay.

// First thing in main, before the world is built and before any other
// thread starts: records the arena of the main thread.
void prepareHeap();

// With jemalloc, the calling thread allocates from the main thread's arena
// while `on` (until called again with false, which gives the thread back the
// arena it had). For records a worker makes that the main thread later frees
// or replaces (the world built on a thread of its own, a load's archive and
// museum runs): what the main thread then frees is used again in its own
// arena, where in the worker's it stayed resident beside the replacements.
// The threads that write a save's pieces or a load's other parts keep their
// own arenas: in the main one they made a five-season load a fifth slower,
// waiting for it. Does nothing with the C library's allocator.
void allocateFromMainArena(bool on);
// allocateFromMainArena for a scope.
struct MainArenaAllocation {
    MainArenaAllocation() { allocateFromMainArena(true); }
    ~MainArenaAllocation() { allocateFromMainArena(false); }
    MainArenaAllocation(const MainArenaAllocation&) = delete;
    MainArenaAllocation& operator=(const MainArenaAllocation&) = delete;
};

// Gives the pages of freed memory back to the system now, in every arena or
// heap: for the end of a step that leaves much memory free (a season's
// change, a save, a replaced career, the sound bank's synthesis), so that
// the process's resident memory follows what it holds. A few milliseconds
// to tens on a career's heap; a page given back costs a page fault when it
// is used again.
void returnFreeMemory();

// The bytes the program's allocations hold now (allocated and not freed),
// as the allocator counts them; 0 where it cannot tell.
size_t heapBytesInUse();
