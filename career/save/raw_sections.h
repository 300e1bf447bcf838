// The sections of the raw career save, one writer and one reader each, shared
// by the units of career/save/raw_*.cpp. The order they are called in is the
// file's order (career/save/raw_save.cpp).
//
// A reader that returns false ends the load at once (a count over its limit);
// every other failure only clears Reader::ok, and the load reads on and fails
// at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "career/save/codec.h"
#include "career/save/load_parts.h"

struct Career;
struct Kit;
struct Team;

// Writes a team kit as its five 32-bit fields, in declared order.
void ioKit(Writer& w, const Kit& kit);
void ioKit(Put& w, const Kit& kit);
void ioKit(Reader& r, Kit& kit);

// A flag byte: anything but 0 reads as 1.
inline void readFlag(Reader& r, bool& flag) {
    uint8_t b = 0;
    r.u8(b);
    flag = b != 0;
}
inline void writeFlag(Writer& w, bool flag) { w.u8((uint8_t)(flag ? 1 : 0)); }
inline void writeFlag(Put& w, bool flag) { w.byte(flag ? 1 : 0); }
// A count stored as a word; false (and `ok` cleared) when it is above `limit`
// or could not be held by the bytes left at `minBytesEach` bytes an element.
bool readWordCount(Reader& r, uint32_t& n, uint32_t limit, uint32_t minBytesEach);

// A map of int to int as a vector of (key, value) records in key order; a
// repeated key keeps its last value.
void writeIntPairs(Writer& w, const std::map<int32_t, int32_t>& map);
void readIntPairs(Reader& r, std::map<int32_t, int32_t>& map);

// The national-team coach's block: the mode flag (a raw byte in both
// encodings), the coached nation, the campaign index, objective and dismissal
// flag, the call-ups, the next hosts and the log. A coached nation outside
// -1..210 turns the mode off; the objective, the flag and the campaign index
// are kept within their ranges.
void coachSave(Writer& w, const Career& career);
void coachLoad(Reader& r, Career& career);

namespace rawsave {

// The two long sections, the teams and the competitions, are read in runs of
// records side by side: one pass goes through the section (the teams passed
// over without being read, the competitions read into one scratch record),
// every record checked as it will be read but none kept, and gives each run
// [first, last) as soon as it is found; the runs are then read into their
// places, each false unless it ends where the pass found it to.
struct RecordRun {
    size_t first, last;
    Reader from;               // at the first record
    const unsigned char* end;  // just after the last one
};
using RunFound = std::function<void(const RecordRun&)>;

// The pass over `count` records read by `readOne` (false: refused), in runs of
// `runSize`; the scratch's strings and vectors keep their room from one record
// to the next, so that it makes almost nothing.
template <class T, class ReadOne>
bool scanRuns(Reader& r, size_t count, size_t runSize, T& scratch, ReadOne readOne, const RunFound& found) {
    RecordRun run{0, 0, r, nullptr};
    for (size_t i = 0; i < count; ++i) {
        if (!readOne(r, scratch)) return false;
        if (i + 1 == count || (i + 1) % runSize == 0) {
            run.last = i + 1;
            run.end = r.at;
            found(run);
            run = RecordRun{i + 1, i + 1, r, nullptr};
        }
    }
    return r.ok;
}

template <class T, class ReadOne>
bool readRun(const RecordRun& run, std::vector<T>& list, ReadOne readOne) {
    Reader r = run.from;
    for (size_t i = run.first; i < run.last; ++i)
        if (!readOne(r, list[i])) return false;
    return r.ok && r.at == run.end;
}

// Clubs and players: the team loop. The writer writes the teams [first, last)
// (the count before the first team), so that parts of the loop can be written
// side by side; `playerBytes` receives the bytes of their player records, which
// the profile counts apart. The reader sizes the list to the stored count and
// reads it in runs; false as soon as the file is refused.
void writeClubs(Writer& w, size_t first, size_t last, size_t& playerBytes);
bool scanClubs(Reader& r, std::vector<Team>& teams, size_t runSize, const RunFound& found);
bool readClubRun(const RecordRun& run, std::vector<Team>& teams);

// Career state, coefficients and finances. The reader gives the world's
// player-id counter in `nextPlayerId` rather than setting it.
void writeState(Writer& w, const Career& c);
bool readState(Reader& r, Career& c, int32_t& nextPlayerId);

// Pyramids, season head and news, competitions.
void writePyramids(Writer& w, const Career& c, uint32_t version);
bool readPyramids(Reader& r, Career& c, uint32_t version);
void writeSeason(Writer& w, const Career& c);
void readSeason(Reader& r, Career& c);
// The competitions [first, last) (the count before the first one). The reader
// sizes the season's list and reads it in runs, as the teams.
void writeCompetitions(Writer& w, const Career& c, uint32_t version, size_t first, size_t last);
bool scanCompetitions(Reader& r, Career& c, uint32_t version, size_t runSize, const RunFound& found);
bool readCompetitionRun(const RecordRun& run, Career& c, uint32_t version);

// The inline middle sections.
void writeV6(Writer& w, const Career& c);
void readV6(Reader& r, Career& c);
void writeV8(Writer& w, const Career& c);
void readV8(Reader& r, Career& c);
void writeOffers(Writer& w, const Career& c);
void readOffers(Reader& r, Career& c);
// "V10-V11" written as its head, then its teams' records [first, last), side
// by side (Career::saveV11 writes both).
void writeV11Head(Writer& w, const Career& c);
void writeV11Teams(Writer& w, size_t first, size_t last);
// The "V10-V11" block of files of version 35 on, in two steps as the
// tactics below: a pass that reads its head, passes over each team's record
// (checking its layout and its squad's size) and gives the runs of `runSize`
// teams as soon as it has passed them; then each run read into its teams, on
// any thread. False when the file is refused. Older files take
// Career::loadV11, which reads it all at once.
struct TeamRecords {
    Reader reader;                             // at the block
    std::vector<const unsigned char*> teamAt;  // where each team's record begins, then the block's end
};
bool passV11(Reader& r, Career& c, TeamRecords& out, size_t runSize,
             const std::function<void(size_t firstTeam, size_t lastTeam)>& found);
bool readV11Run(const TeamRecords& records, size_t firstTeam, size_t lastTeam);

// "V14" (the coach block, archives, the players' and teams' flags,
// reputations, academies and contracts) read, and the step that gives the
// players and teams theirs returned, to be made once, on any thread, while
// the sections after it are read (it touches nothing they read); null when
// the file is refused. The archives' entries are read in parts given to
// `add` (archiveLoadParts), and put in the career by `placeArchives` once
// those are made. Career::loadV14 makes each at once.
std::function<void()> readV14(Reader& r, Career& c, const LoadPartAdder& add, std::function<bool()>& placeArchives);
// "V14" written in three steps side by side (Career::saveV14 writes all):
// the coach block with the regions' cups and champions, the archives
// (archiveSave), then the players' and teams' lists.
void writeV14Head(Writer& w, const Career& c);
void writeV14Lists(Writer& w, const Career& c);
// The archives as archiveSave writes them, in steps of about `parts` ranges of
// each map's clubs, to be written in order.
std::vector<std::function<void(Writer&)>> archiveSaveParts(const Career& c, size_t parts);

// The later sections.
void writeCupsAndAwards(Writer& w, const Career& c, uint32_t version);
void readCupsAndAwards(Reader& r, Career& c, uint32_t version);
// The tactics and position knowledge of the teams [first, last).
void writeTactics(Writer& w, uint32_t version, size_t first, size_t last);
// The same read from files older than version 35.
void readTactics(Reader& r, uint32_t version);
// The same from files of version 35 on, in two steps: a pass through the
// section in file order (every record's layout checked, none kept), then each
// team's tactics and its players' position knowledge, each the default one
// and the difference stored, made and checked a range of teams at a time,
// side by side. False when the file is refused.
struct TacticsRecords {
    Reader reader;                            // at the section
    std::vector<const unsigned char*> teamAt;  // per team: where its record begins
};
// The pass gives each run of `runSize` teams as soon as it has read them
// through, so that their knowledge can be made while it goes on.
bool readTacticsRecords(Reader& r, TacticsRecords& out, size_t runSize,
                        const std::function<void(size_t firstTeam, size_t lastTeam)>& found);
bool applyTactics(const TacticsRecords& records, size_t firstTeam, size_t lastTeam);
void writeMonthly(Writer& w, const Career& c, uint32_t version);
void readMonthly(Reader& r, Career& c, uint32_t version);

// After the last section: every stored index and code is bounded, floats
// checked, flags made 0 or 1, derived tables rebuilt; false refuses the file.
// `sideBySide` runs the given check over [0, count) in runs [first, last), on
// several threads where it can, and is true when every run was.
using SideBySide = std::function<bool(size_t count, const std::function<bool(size_t first, size_t last)>& run)>;
bool boundLoaded(Career& c, const SideBySide& sideBySide);
// The closing repairs: best-player editions, country clubs, financial
// control, historic world cups.
void closeLoad(Reader& r, Career& c);

}  // namespace rawsave
