// The season archives of a club career: per club its best league finish,
// best cup runs, biggest win and defeat and all-time scorers; per competition
// one line a season and an all-time table of scorers and assisters.
// Career::archiveSeason (career/archive_season) and Career::archiveComps
// (career/archive_comps) fill them at the season change; nothing else
// recomputes them.
//
// Every record but the scorer lines is saved raw: little-endian, fixed offsets, texts zero-ended
// and cut one byte short of their field (at a character boundary), reserved
// bytes zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "career/save/load_parts.h"
#include "world/shared_text.h"

struct Career;
struct Reader;
struct Writer;

// One kind of cup in a club's archive (30 bytes).
struct ArchRun {
    int16_t result = -1;       // last stage reached plus the competition's base, 1000 a win; -1 none
    int16_t year = 0;          // season label (the year the season ends)
    char label[26] = {};       // stage name, "Vainqueur" or "Finaliste"
};
static_assert(sizeof(ArchRun) == 30 && std::is_trivially_copyable_v<ArchRun>, "ArchRun is saved raw");

// One club's archive (288 bytes).
struct ClubArch {
    int16_t bestLevel = 99;          // best league level (tier, +5 overseas), 99 none
    int16_t bestRank = 0;            // final place in that league
    int16_t bestYear = 0;            // season label
    char bestLeague[40] = {};        // that league's name up to " - "
    ArchRun nationalCup;
    ArchRun leagueCup;
    ArchRun regionalCup;
    ArchRun districtCup;
    ArchRun firstEuroCup;
    ArchRun secondEuroCup;
    ArchRun megaCup;                 // the regions' Méga Coupe
    int16_t bigWinFor = -1;          // goals in the biggest win, -1 none yet
    int16_t bigWinAgainst = 0;
    int16_t bigWinYear = 0;
    uint8_t reserved0[2] = {};
    int32_t bigWinOpponent = -1;     // team
    int16_t bigLossFor = 0;          // goals scored in the heaviest defeat
    int16_t bigLossAgainst = -1;     // goals conceded in it, -1 none yet
    int16_t bigLossYear = 0;
    uint8_t reserved1[2] = {};
    int32_t bigLossOpponent = -1;    // team
    int16_t seasons = 0;             // league seasons ranked
    int16_t titles = 0;              // league titles
    uint8_t reserved2[4] = {};
};
static_assert(sizeof(ClubArch) == 288 && std::is_trivially_copyable_v<ClubArch>, "ClubArch is saved raw");
static_assert(offsetof(ClubArch, nationalCup) == 46 && offsetof(ClubArch, megaCup) == 226 &&
              offsetof(ClubArch, bigWinFor) == 256 && offsetof(ClubArch, bigWinOpponent) == 264 &&
              offsetof(ClubArch, bigLossOpponent) == 276 && offsetof(ClubArch, seasons) == 280,
              "ClubArch layout");

// One line of a club's all-time scorers (16 bytes; nearly a million of them
// after five seasons). The save copies it field by field into a file record
// of its own (career/save/line_records.h), whose name field holds 29 bytes.
struct ArchScorer {
    int32_t playerId = 0;
    SharedText name;           // the name when the line was made, cut to ARCH_SCORER_NAME_BYTES
    int16_t goals = 0;
    int16_t assists = 0;
    int16_t matches = 0;
};
static_assert(sizeof(ArchScorer) == 16 && std::is_trivially_copyable_v<ArchScorer>, "ArchScorer is kept small");
constexpr size_t ARCH_SCORER_NAME_BYTES = 29;   // at a character boundary, as the file's field holds it

// One season of one competition (132 bytes).
struct CompArchRec {
    char family[48] = {};            // the competition's family name
    int16_t year = 0;                // season label
    int16_t topScorerGoals = 0;
    int16_t topAssisterCount = 0;
    uint8_t reserved[2] = {};
    int32_t winner = -1;             // team
    int32_t finalist = -1;           // league runner-up or losing finalist
    int32_t topScorerTeam = -1;
    int32_t topAssisterTeam = -1;
    char topScorer[30] = {};         // "?" when the player is no longer found
    char topAssister[30] = {};
};
static_assert(sizeof(CompArchRec) == 132 && std::is_trivially_copyable_v<CompArchRec>, "CompArchRec is saved raw");
static_assert(offsetof(CompArchRec, winner) == 56 && offsetof(CompArchRec, topScorer) == 72 &&
              offsetof(CompArchRec, topAssister) == 102, "CompArchRec layout");

// One line of a competition family's all-time table (96 bytes).
struct CompAllTime {
    char family[48] = {};
    int32_t playerId = 0;
    int32_t team = -1;               // the player's team when the line was made, -1 not found
    char name[30] = {};              // "?" when not found
    int16_t goals = 0;
    int16_t assists = 0;
    int16_t seasons = 0;             // seasons in which the line was updated
    uint8_t reserved[4] = {};
};
static_assert(sizeof(CompAllTime) == 96 && std::is_trivially_copyable_v<CompAllTime>, "CompAllTime is saved raw");
static_assert(offsetof(CompAllTime, name) == 56 && offsetof(CompAllTime, goals) == 86 &&
              offsetof(CompAllTime, seasons) == 90, "CompAllTime layout");

// A club keeps its 40 best all-time scorers; a competition family its 25
// best scorers and assisters.
inline constexpr int ARCHIVE_CLUB_SCORERS = 40;
inline constexpr int ARCHIVE_FAMILY_LINES = 25;
// Entries of one archive map a save may hold; more fails the load.
inline constexpr int32_t ARCHIVE_MAX_MAP_ENTRIES = 2000000;

// The family of a competition name: the name without a trailing season or
// year ("Ligue 1 2026-2027" gives "Ligue 1", "Euro 2028" gives "Euro"). A
// trailing run of digits, '-' and '/' is dropped with its space only when it
// is at least four characters long, so "Ligue 1" and "2026" stay whole.
std::string compFamily(std::string_view name);

// The club archive and the clubs' all-time scorers as a piece of the career
// save: the count of clubs, then each team index and its record, for both
// maps in ascending team index. The competition archive and all-time lists
// are saved elsewhere, each as one vector of records.
void archiveSave(Writer& w, const Career& career);
// Reads the piece back into both maps (emptied first). A failed read or a
// count that is negative or above ARCHIVE_MAX_MAP_ENTRIES clears the reader's
// `ok`. Entries of a team the world does not hold are read and dropped; team
// indices inside the records that name no team become -1.
void archiveLoad(Reader& r, Career& career);
// The same with the entries read in runs side by side: the reader goes
// through the piece at once, checking its layout, and gives `add` the parts
// that read runs of entries; once they are all made, the step returned puts
// the entries in both maps in file order. Null, with the reader's flag
// cleared, when the pass refuses the piece. archiveLoad is this with each
// part made as it is given.
std::function<bool()> archiveLoadParts(Reader& r, Career& career, const LoadPartAdder& add);
