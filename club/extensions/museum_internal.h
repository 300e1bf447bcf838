// What the museum files share (see museum.h): record kinds, the record
// lookups and the clubs' record values kept while a season advances, and the
// operations both the hooks and the season end use.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/museum_span.h"
#include "world/world.h"

struct Player;

namespace museum {

// Moves on whenever what the hooks remember from one call to the next may no
// longer stand: a tracking span starts or ends, or the museums were replaced.
extern uint64_t g_seenGeneration;

enum RecordKind : int {
    REC_APPS = 0, REC_GOALS = 1, REC_ASSISTS = 2, REC_CLEAN_SHEETS = 3, REC_SEASONS = 4,
    REC_YOUNGEST = 5, REC_OLDEST = 6, REC_YOUNGEST_SCORER = 7, REC_OLDEST_SCORER = 8,
    REC_WIN_MARGIN = 9, REC_LOSS_MARGIN = 10, REC_MATCH_GOALS = 11,
    REC_UNBEATEN = 12, REC_WINS_RUN = 13, REC_CLEAN_RUN = 14,
    REC_POINTS = 15, REC_LEAGUE_WINS = 16, REC_LEAGUE_GOALS = 17, REC_FEWEST_CONCEDED = 18, REC_GOAL_DIFF = 19,
    REC_ATTENDANCE = 20, REC_FEE_IN = 21, REC_FEE_OUT = 22, REC_BUDGET = 23, REC_SQUAD_VALUE = 24,
    REC_SEASON_GOALS = 25,
};

constexpr int FRIENDLY_KIND = 12;

inline bool lowerIsBetter(int kind) {
    return kind == REC_YOUNGEST || kind == REC_YOUNGEST_SCORER || kind == REC_FEWEST_CONCEDED;
}

// The bar a value must pass to change a record that nobody holds: the lowest
// value, or the highest when lower is better.
inline int64_t noRecordBar(int kind) { return lowerIsBetter(kind) ? INT64_MAX : INT64_MIN; }

// The last record entry of a kind, found where it was last seen when it is
// still there (entries are only ever appended), else searched for.
[[gnu::noinline]] MuseumRecord* searchRecord(ClubHistory& h, int kind);

inline MuseumRecord* findRecord(ClubHistory& h, int kind) {
    if (kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
        const size_t slot = h.recordSlot[kind];
        if (slot > 0 && slot <= h.records.size() && h.records[slot - 1].kind == kind) return &h.records[slot - 1];
    }
    return searchRecord(h, kind);
}

// A club's record values by kind (the last entry of each kind, as
// findRecord reads them), kept while a season advances: a fixture offers a
// dozen records of each side and most change nothing, so these few lines
// answer instead of a record entry each. Made again when the records were
// added to, dropped or moved, at a span's start or end and after a load;
// museumOfferRecord, the one writer of a value, writes here too.
struct RecordValues {
    uint64_t generation = 0;             // g_seenGeneration when made; 0 never
    const ClubHistory* history = nullptr;
    const MuseumRecord* records = nullptr;   // the records' storage and count when made
    size_t count = 0;
    uint32_t held = 0;                   // by kind: someone holds it
    int64_t values[NUM_MUSEUM_RECORDS];  // by kind: the held value, else noRecordBar (any value passes it)
};

// What the last squad pass of a club saw, while a season advances (see
// observeSquad): by squad place, the player's id and season counters and
// where his hall entry stands (-1 none).
struct SeenPlayer {
    uint64_t key;        // the id, goals and apps (seenKey)
    int32_t assists, at;
};
constexpr size_t SEEN_PLACES = 48;       // a larger squad is passed whole each time
struct SeenSquad {
    uint64_t generation = 0;             // g_seenGeneration when made; 0 never
    const ClubHistory* history = nullptr;
    const MuseumPlayer* hall = nullptr;  // the hall's storage and size after the pass
    size_t hallSize = 0;
    int32_t year = 0;
    uint32_t places = 0;                 // the squad's size then
    SeenPlayer players[SEEN_PLACES];     // by squad place
};

// One tracked club while a span lives: its museum as the hooks found it,
// its record values and what its last squad pass saw, side by side. Each
// part says itself when it was made and for which museum, and is made again
// when that no longer stands.
struct alignas(64) ClubBlock {
    uint64_t generation = 0;             // g_seenGeneration when the museum was found; 0 not yet
    const Career* career = nullptr;
    ClubHistory* history = nullptr;
    RecordValues values;
    SeenSquad seen;
};

// The block of a club the span living now answered tracked, else null.
[[gnu::always_inline]] inline ClubBlock* blockOf(MuseumTrackingSpan* span, size_t team) {
    if (!span || team >= span->answers.size()) return nullptr;
    const uint32_t answer = span->answers[team];
    return answer >= 2 ? &span->blocks[answer - 2] : nullptr;
}

[[gnu::noinline]] void makeRecordValues(RecordValues& v, const ClubHistory& h);

// The club's values while a span lives and tracks it, else null (records
// are then read).
inline RecordValues* recordValues(const ClubHistory& h) {
    ClubBlock* const block = h.club >= 0 ? blockOf(MuseumTrackingSpan::current(), (size_t)h.club) : nullptr;
    if (!block) return nullptr;
    RecordValues* const v = &block->values;
    if (v->generation != g_seenGeneration || v->history != &h || v->records != h.records.data() ||
        v->count != h.records.size()) [[unlikely]]
        makeRecordValues(*v, h);
    return v;
}

// The value a kind's record holds, false when nobody holds it: from the
// club's values when given (recordValues), else from the records.
[[gnu::always_inline]] inline bool recordValue(ClubHistory& h, const RecordValues* values, int kind,
                                               int64_t& value) {
    if (values && kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
        value = values->values[kind];
        return values->held >> kind & 1;
    }
    const MuseumRecord* rec = findRecord(h, kind);
    if (rec) value = rec->value;
    return rec != nullptr;
}

// True when offering the value would change the kind's record: nobody holds
// it yet, or the value is better. Most offers change nothing; asking first
// spares making the holder's texts.
[[gnu::always_inline]] inline bool improves(ClubHistory& h, const RecordValues* values, int kind, int64_t value) {
    int64_t held;
    return !recordValue(h, values, kind, held) || (lowerIsBetter(kind) ? value < held : value > held);
}

inline bool managedByUser(const ClubHistory& h) { return !h.managers.empty(); }

inline bool periodOpen(const ClubHistory& h) { return !h.managers.empty() && h.managers.back().lastSeason == 0; }

inline bool validCompetition(const Career& c, int competition) {
    return competition >= 0 && competition < (int)c.season.competitions.size();
}

// The career's regional rounds of the national cup and its Intertoto cup:
// neither crowns anybody nor plays a final of its own.
inline bool minorCup(const Career& c, int competition) {
    if (competition == c.intertotoComp) return true;
    return std::find(c.cdfRegionalComps.begin(), c.cdfRegionalComps.end(), competition) != c.cdfRegionalComps.end();
}

inline bool europeanCup(const Career& c, int competition) {
    if (competition < 0) return false;
    return competition == c.uclComp || competition == c.uelComp || competition == c.ueclComp ||
           competition == c.euroSuperCupComp || competition == c.intertotoComp;
}

// The museum of a tracked team, opened (with its archive entry) and its
// season row of the current year opened.
ClubHistory& openHistory(Career& c, int team);
// Career::tierOfTeam, through an index of the pyramids made once a year.
int rowTier(const Career& c, int team, int* pyramidOut, int* poolOut, int* groupOut);
// The club's entry for a player, added at the hall's end when missing.
MuseumPlayer& playerEntry(ClubHistory& h, const Player& p);
// Credits every squad player's growth since the museum last saw him (see
// museum.cpp); what the pass saw by squad place while a span lives, else null.
const SeenPlayer* observeSquad(Career& c, ClubHistory& h, int team);
// The summary with its elevens, as it is stored.
MuseumMatch withElevens(MuseumMatch m);
// Closes every manager period but the last that is still open, when the next
// one opened: museums saved before a change of coach closed the period
// before it kept several open.
void mendManagerPeriods(ClubHistory& history);

}  // namespace museum
