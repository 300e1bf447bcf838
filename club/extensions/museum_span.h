// The museums' tracking answers remembered by club index while a career
// season advances. Outside such a span museumTracked works each answer out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "career/career.h"

namespace museum {
struct ClubBlock;   // museum_internal.h
}

// While one lives, museumTracked remembers each club's answer for its career
// as it first works it out: the test runs for both sides of every fixture of
// the world, twice. Nothing a season's advance does changes an answer: the
// clubs' levels, nations and parent sides stay as they are, and a museum
// opened meanwhile belongs to a club already tracked. A new user's club or a
// new number of teams makes the span start again. Spans nest.
//
// Each club answered tracked gets a block of its own (museum_internal.h):
// what the hooks read of the club fixture after fixture, in a few lines
// side by side instead of lines spread over the museum, its records and
// tables by club.
struct MuseumTrackingSpan {
    explicit MuseumTrackingSpan(const Career* career);
    ~MuseumTrackingSpan();
    MuseumTrackingSpan(const MuseumTrackingSpan&) = delete;
    MuseumTrackingSpan& operator=(const MuseumTrackingSpan&) = delete;

    // The span living now, null outside one.
    static MuseumTrackingSpan* current() { return current_; }

    const Career* career;            // the career whose answers it keeps; null none
    int32_t userTeam = -1;           // the user's club when the answers were made
    // By club: 0 not worked out yet, 1 untracked, else tracked, its block
    // being blocks[answer - 2].
    std::vector<uint32_t> answers;
    std::vector<uint64_t> untracked; // by club, a bit: answered untracked (the fixtures' first test)
    std::vector<museum::ClubBlock> blocks;   // of the tracked clubs, in the order first answered
    MuseumTrackingSpan* outer;       // the span this one lives in, null none

private:
    static inline MuseumTrackingSpan* current_ = nullptr;
};

// True when the span living now already knows that neither club of a
// fixture is tracked: the answer for most fixtures of the world. The
// season's loop asks it before the fixture's museum hooks, which it then
// need not call (they would do nothing). A club made since the answers has
// no bit: its fixtures take the hooks, which work the answer out.
[[gnu::always_inline]] inline bool museumUntrackedFixture(const Career& career, int home, int away) {
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &career || span->userTeam != career.userTeam) return false;
    const uint64_t* const bits = span->untracked.data();
    const size_t words = span->untracked.size();
    const size_t h = (uint32_t)home, a = (uint32_t)away;
    return h / 64 < words && a / 64 < words && (bits[h / 64] >> (h % 64) & 1) && (bits[a / 64] >> (a % 64) & 1);
}

// True when the club keeps a museum in the career: a bit test on what the
// museums' table holds, for the layers that ask it for every fixture.
bool museumKept(const Career& career, int club);
