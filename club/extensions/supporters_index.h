// The supporters' profiles found by club index while a career season advances.
// Outside such a span a profile is found in the career's ordered table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct Career;
struct SupporterProfile;

// While one lives, the career's profiles are remembered by club index as they
// are first found or made, so that each fixture's hooks reach them without a
// search. Nothing in a season's advance removes a profile or replaces the
// table; a profile made meanwhile is remembered as it is made. Spans nest.
struct SupporterProfileIndex {
    explicit SupporterProfileIndex(Career* career);
    ~SupporterProfileIndex();
    SupporterProfileIndex(const SupporterProfileIndex&) = delete;
    SupporterProfileIndex& operator=(const SupporterProfileIndex&) = delete;

    // The remembered profile of a club of this career, null when not yet found.
    SupporterProfile* find(const Career* of, int club) const {
        if (of != career || club < 0 || (size_t)club >= slots.size()) return nullptr;
        return slots[club];
    }
    void remember(const Career* of, int club, SupporterProfile* profile) {
        if (of == career && club >= 0 && (size_t)club < slots.size()) slots[club] = profile;
    }
    // Whether a club of this career keeps a museum. Museums are only ever
    // added while a season advances: a club seen with one keeps it, and one
    // seen without is still without while the museums' count is unchanged.
    bool hasMuseum(const Career& of, int club);
    // Every living span forgets what it remembered (a table was replaced).
    static void forgetAll() {
        for (SupporterProfileIndex* span = current_; span; span = span->outer) {
            std::fill(span->slots.begin(), span->slots.end(), nullptr);
            std::fill(span->museumSeen.begin(), span->museumSeen.end(), UNSEEN);
        }
    }
    // The span living now, null outside one.
    static SupporterProfileIndex* current() { return current_; }

    static constexpr int64_t UNSEEN = -1, WITH_MUSEUM = -2;
    Career* career;
    std::vector<SupporterProfile*> slots;   // by club
    std::vector<int64_t> museumSeen;        // by club: UNSEEN, WITH_MUSEUM, or the museums' count when seen without
    SupporterProfileIndex* outer;           // the span this one lives in, null none
    uint64_t serial;                        // tells this span from an earlier one at the same place
    static inline SupporterProfileIndex* current_ = nullptr;
    static inline uint64_t spans_ = 0;
};
