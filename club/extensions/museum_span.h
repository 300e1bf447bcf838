// The museums' tracking answers remembered by club index while a career
// season advances. Outside such a span museumTracked works each answer out.
#pragma once

#include <cstdint>
#include <vector>

struct Career;

// While one lives, museumTracked remembers each club's answer for its career
// as it first works it out: the test runs for both sides of every fixture of
// the world, twice. Nothing a season's advance does changes an answer: the
// clubs' levels, nations and parent sides stay as they are, and a museum
// opened meanwhile belongs to a club already tracked. A new user's club or a
// new number of teams makes the span start again. Spans nest.
struct MuseumTrackingSpan {
    explicit MuseumTrackingSpan(const Career* career);
    ~MuseumTrackingSpan();
    MuseumTrackingSpan(const MuseumTrackingSpan&) = delete;
    MuseumTrackingSpan& operator=(const MuseumTrackingSpan&) = delete;

    // The span living now, null outside one.
    static MuseumTrackingSpan* current() { return current_; }

    const Career* career;            // the career whose answers it keeps; null none
    int32_t userTeam = -1;           // the user's club when the answers were made
    std::vector<uint8_t> answers;    // by club: 0 not worked out yet, 1 untracked, 2 tracked
    std::vector<uint64_t> untracked; // by club, a bit: answered untracked (the fixtures' first test)
    MuseumTrackingSpan* outer;       // the span this one lives in, null none

private:
    static inline MuseumTrackingSpan* current_ = nullptr;
};

// True when the club keeps a museum in the career: a bit test on what the
// museums' table holds, for the layers that ask it for every fixture.
bool museumKept(const Career& career, int club);
