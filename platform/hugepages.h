#pragma once

#include <cstddef>

// The world is a few hundred megabytes of records that every simulated match
// reads at scattered places; with 4 KiB pages most of those reads also miss
// the processor's address translation cache, and a season runs about a fifth
// slower. These ask the system to back the heap with 2 MiB pages where it can
// (Linux with transparent huge pages on "madvise" or "always"); elsewhere, or
// when the system refuses, they do nothing. Results never depend on them.

// First thing in main, before the world is built: the heap's first room is
// made large and advised before anything is written in it. With the C
// library's allocator, arrays up to 32 MiB (the team table) come from the
// heap too, and past that room the heaps grow and give back their top in
// small steps.
void prepareHugePages();

// Advises the heap pieces and large private mappings the heaps opened since
// the start. Well under a millisecond: it reads the process's mappings. Pages
// already written keep their size. A season's change does not call it: what
// a long career adds past the first room stays on small pages, where huge
// ones, half used, held 15 to 30 MiB more of a five-season career resident,
// and its seasons ran no faster.
void adviseHugePages();

// A thread that builds long-lived records (the world, at start-up) calls this
// first. With jemalloc, the thread then allocates from the arena whose first
// room was advised; a thread that writes hundreds of megabytes in a burst (a
// load's parts, a save's pieces: `openWhole`) keeps its own arena. With the C
// library's allocator, the thread's allocations come from a heap of its own,
// which is then advised like the main one; with `openWhole` the heap's whole
// mapping is opened at once, so that its pages come huge (the game's own
// screens keep a few megabytes less without it). Nothing happens on the main
// heap.
void adviseThreadHeap(bool openWhole = false);

// With jemalloc, the calling thread allocates from the room's arena, the
// main thread's, while `on` (until called again with false, which gives the
// thread back the arena it had). For records a worker reads that the main
// thread later replaces: what it then frees is used again in its own arena,
// where in the worker's it stayed resident beside the replacements. Nothing
// elsewhere.
void allocateFromRoom(bool on);
// allocateFromRoom for a scope.
struct RoomAllocation {
    RoomAllocation() { allocateFromRoom(true); }
    ~RoomAllocation() { allocateFromRoom(false); }
    RoomAllocation(const RoomAllocation&) = delete;
    RoomAllocation& operator=(const RoomAllocation&) = delete;
};

// Gives the pages of freed memory back to the system, in every heap (with the
// C library's allocator, keeping up to the first room's size free at the main
// heap's top); a few milliseconds. For the end of a burst of temporary memory
// (the sound bank's synthesis).
void releaseFreePages();

// Gives back to the system the pages of freed memory in every heap, and the
// main heap's free top whole: for the end of a step that leaves much memory
// free for good (a season's change, a replaced career), so that the
// process's resident memory follows what it holds. Tens of milliseconds on a
// career's heap; a page given back costs a page fault when it is used again.
void returnFreeMemory();

// The bytes the program's allocations hold now (allocated and not freed),
// as the allocator counts them; 0 where it cannot tell.
size_t heapBytesInUse();
