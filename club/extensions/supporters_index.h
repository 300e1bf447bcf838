// The supporters' profiles found by club index while a career season advances.
// Outside such a span a profile is found in the career's ordered table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct Career;
struct SupporterProfile;

bool supporterEligible(int team);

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
    // Whether a club of this career keeps a museum (museumKept).
    bool hasMuseum(const Career& of, int club);
    // Whether a club keeps supporters (supporterEligible), remembered by
    // club: nothing in an advance changes what a club is.
    bool eligible(int club) {
        if (club < 0 || (size_t)club >= eligibleSeen.size()) return supporterEligible(club);
        int8_t& seen = eligibleSeen[club];
        if (seen < 0) seen = supporterEligible(club) ? 1 : 0;
        return seen != 0;
    }
    // Whether the club's remembered profile was found with the club's town
    // and stadium names in this span. Only a stadium change writes the
    // profile's copies, and it leaves them equal to the club's; a club's town
    // and stadium are renamed only between advances (the club's screens, the
    // editor).
    bool namesKnown(const Career* of, int club, const SupporterProfile* profile) const {
        return of == career && club >= 0 && (size_t)club < namesChecked.size() && namesChecked[club] &&
               slots[club] == profile;
    }
    void markNamesKnown(const Career* of, int club, const SupporterProfile* profile) {
        if (of == career && club >= 0 && (size_t)club < namesChecked.size() && slots[club] == profile)
            namesChecked[club] = 1;
    }
    // A home record beaten in this span: its texts (the competition's and the
    // opponent's names and the kick-off) are written once, when the span ends,
    // from the record's numbers as they stand then; a club beats its record
    // many times in a season, and nothing in an advance reads those texts.
    // False outside the span's career: the caller writes them at once.
    bool recordBeaten(const Career* of, int club, SupporterProfile* profile) {
        if (of != career || club < 0 || (size_t)club >= recordPending.size() || slots[club] != profile) return false;
        if (!recordPending[club]) {
            recordPending[club] = 1;
            recordsBeaten.push_back(club);
        }
        return true;
    }
    // The club's record texts were written at once: none waits any more.
    void recordWritten(int club) {
        if (club >= 0 && (size_t)club < recordPending.size()) recordPending[club] = 0;
    }
    // Every living span forgets what it remembered (a table was replaced).
    static void forgetAll() {
        for (SupporterProfileIndex* span = current_; span; span = span->outer) {
            std::fill(span->slots.begin(), span->slots.end(), nullptr);
            std::fill(span->eligibleSeen.begin(), span->eligibleSeen.end(), -1);
            std::fill(span->namesChecked.begin(), span->namesChecked.end(), 0);
            std::fill(span->recordPending.begin(), span->recordPending.end(), 0);
            span->recordsBeaten.clear();
        }
    }
    // The span living now, null outside one.
    static SupporterProfileIndex* current() { return current_; }

    Career* career;
    std::vector<SupporterProfile*> slots;   // by club
    std::vector<int8_t> eligibleSeen;       // by club: -1 not yet asked, else supporterEligible
    std::vector<uint8_t> namesChecked;      // by club: 1 once its profile's names were found the club's
    std::vector<uint8_t> recordPending;     // by club: 1 while its record's texts wait for the span's end
    std::vector<int32_t> recordsBeaten;     // clubs whose record texts waited in this span
    SupporterProfileIndex* outer;           // the span this one lives in, null none
    uint64_t serial;                        // tells this span from an earlier one at the same place
    static inline SupporterProfileIndex* current_ = nullptr;
    static inline uint64_t spans_ = 0;
};
