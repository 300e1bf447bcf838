// The file's records of the two most numerous lines of a career: a player's
// season history line and a club's all-time scorer line. The running game
// keeps them in records of its own, which may be laid out as memory suits;
// these are the layouts the file holds, copied field by field on the way in
// and out. A value that does not fit its field refuses the file.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "career/save/archive.h"
#include "career/save/codec.h"
#include "world/player.h"

// One season history line in the file (16 bytes).
struct SeasonLineRecord {
    int16_t year = 0;
    int16_t apps = 0;
    int32_t team = 0;
    int16_t goals = 0;
    int16_t assists = 0;
    uint8_t yellowsOfSeason = 0;
    uint8_t redsOfSeason = 0;
    uint8_t closedByTransfer = 0;
    uint8_t reserved = 0;
};
static_assert(sizeof(SeasonLineRecord) == 16 && std::is_trivially_copyable_v<SeasonLineRecord>,
              "SeasonLineRecord is saved raw");

// One all-time scorer line in the file (44 bytes).
struct ScorerLineRecord {
    int32_t playerId = 0;
    char name[30] = {};
    int16_t goals = 0;
    int16_t assists = 0;
    int16_t matches = 0;
    uint8_t reserved[4] = {};
};
static_assert(sizeof(ScorerLineRecord) == 44 && std::is_trivially_copyable_v<ScorerLineRecord>,
              "ScorerLineRecord is saved raw");
static_assert(offsetof(ScorerLineRecord, goals) == 34 && offsetof(ScorerLineRecord, matches) == 38,
              "ScorerLineRecord layout");

namespace line_records {

using save_detail::fromFile;
using save_detail::toFile;

inline bool toRecord(const PlayerSeason& line, SeasonLineRecord& f) {
    return toFile(line.year, f.year) & toFile(line.apps, f.apps) & toFile(line.team, f.team) &
           toFile(line.goals, f.goals) & toFile(line.assists, f.assists) &
           toFile(line.yellowsOfSeason, f.yellowsOfSeason) & toFile(line.redsOfSeason, f.redsOfSeason) &
           toFile(line.closedByTransfer, f.closedByTransfer);
}

inline bool fromRecord(const SeasonLineRecord& f, PlayerSeason& line) {
    return fromFile(f.year, line.year) & fromFile(f.apps, line.apps) & fromFile(f.team, line.team) &
           fromFile(f.goals, line.goals) & fromFile(f.assists, line.assists) &
           fromFile(f.yellowsOfSeason, line.yellowsOfSeason) & fromFile(f.redsOfSeason, line.redsOfSeason) &
           fromFile(f.closedByTransfer, line.closedByTransfer);
}

inline bool toRecord(const ArchScorer& line, ScorerLineRecord& f) {
    static_assert(sizeof line.name == sizeof f.name);
    std::memcpy(f.name, line.name, sizeof f.name);
    return toFile(line.playerId, f.playerId) & toFile(line.goals, f.goals) & toFile(line.assists, f.assists) &
           toFile(line.matches, f.matches);
}

inline bool fromRecord(const ScorerLineRecord& f, ArchScorer& line) {
    static_assert(sizeof line.name == sizeof f.name);
    std::memcpy(line.name, f.name, sizeof f.name);
    return fromFile(f.playerId, line.playerId) & fromFile(f.goals, line.goals) &
           fromFile(f.assists, line.assists) & fromFile(f.matches, line.matches);
}

inline void spoil(Writer& w) { w.ok = false; }
inline void spoil(Put& w) { w.writer.ok = false; }

}  // namespace line_records

// A vector of lines as a vector of their file records: its count, then each
// record (the bytes `vpod` writes for a vector of records).
template <class Record, class Out, class Line>
void putLines(Out& w, const std::vector<Line>& lines) {
    w.count(lines.size(), SAVE_MAX_VPOD);
    for (const Line& line : lines) {
        Record f{};
        if (!line_records::toRecord(line, f)) line_records::spoil(w);
        w.pod(f);
    }
}

// The same read back; `lines` is emptied when the read fails.
template <class Record, class Line>
void getLines(Reader& r, std::vector<Line>& lines) {
    thread_local std::vector<Record> records;
    r.vpod(records);
    if (!r.ok) {
        lines.clear();
        return;
    }
    lines.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        if (!line_records::fromRecord(records[i], lines[i])) r.fail();
    if (records.capacity() > 4096) records = {};  // a large scratch is not kept for good
}
