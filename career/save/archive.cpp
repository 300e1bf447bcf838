#include "career/save/line_records.h"
#include "career/save/archive.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/packed_skip.h"
#include "platform/heap.h"
#include "world/world.h"

std::string compFamily(std::string_view name) {
    auto yearChar = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '/'; };
    size_t start = name.size();
    while (start > 0 && yearChar(name[start - 1])) --start;
    const size_t run = name.size() - start;
    if (start > 0 && name[start - 1] == ' ' && run >= 4) return std::string(name.substr(0, start - 1));
    return std::string(name);
}

void archiveSave(Writer& w, const Career& career) {
    w.i32((int32_t)career.clubArchive.size());
    for (const auto& [team, arch] : career.clubArchive) {
        w.i32(team);
        w.pod(arch);
    }
    w.i32((int32_t)career.clubScorers.size());
    for (const auto& [team, scorers] : career.clubScorers) {
        w.i32(team);
        putLines<ScorerLineRecord>(w, scorers);
    }
}

// A map's entry count; a negative count or one above the cap fails the read.
static int32_t readEntryCount(Reader& r) {
    int32_t n = 0;
    r.i32(n);
    if (!r.ok) return 0;
    if (n < 0 || n > ARCHIVE_MAX_MAP_ENTRIES) {
        r.fail();
        return 0;
    }
    return n;
}

static void boundTeam(int32_t& team) {
    if (!g_world.validTeam(team)) team = -1;
}

// A text read from a file ends inside its field whatever the file held.
template <size_t N>
static void endText(char (&field)[N]) {
    field[N - 1] = 0;
}

static void endTexts(ClubArch& arch) {
    endText(arch.bestLeague);
    for (ArchRun* run : {&arch.nationalCup, &arch.leagueCup, &arch.regionalCup, &arch.districtCup,
                         &arch.firstEuroCup, &arch.secondEuroCup, &arch.megaCup})
        endText(run->label);
}

namespace {

// Runs of entries in a map's piece, read side by side.
constexpr int32_t ARCHIVE_RUNS = 12;

using ArchEntries = std::vector<std::pair<int32_t, ClubArch>>;
using ScorerEntries = std::vector<std::pair<int32_t, std::vector<ArchScorer>>>;

// The entries each run read, in file order.
struct ArchiveRuns {
    std::vector<ArchEntries> clubs;
    std::vector<ScorerEntries> scorers;
};

// One entry of each map, read into `out` unless its team is not the world's.
void readEntry(Reader& r, ArchEntries& out) {
    int32_t team = -1;
    ClubArch arch;
    r.i32(team);
    r.pod(arch);
    if (!r.ok || !g_world.validTeam(team)) return;
    boundTeam(arch.bigWinOpponent);
    boundTeam(arch.bigLossOpponent);
    endTexts(arch);
    out.emplace_back(team, arch);
}

void readEntry(Reader& r, ScorerEntries& out) {
    int32_t team = -1;
    std::vector<ArchScorer> scorers;
    r.i32(team);
    getLines<ScorerLineRecord>(r, scorers);
    if (!r.ok || !g_world.validTeam(team)) return;
    out.emplace_back(team, std::move(scorers));
}

// The same entries passed through, their layout checked, nothing kept.
void passEntry(Reader& r, const ArchEntries&) {
    save_skip::fixed<int32_t>(r);
    save_skip::fixed<ClubArch>(r);
}

void passEntry(Reader& r, const ScorerEntries&) {
    static const std::vector<ScorerLineRecord> shape;
    save_skip::fixed<int32_t>(r);
    save_skip::vpod(r, shape);
}

// A map's piece passed through, each run of entries given to `add` as soon
// as it is passed; the run reads its entries into `runs`, which holds one
// slot per run. False when the pass refuses the piece.
template <class Entries>
bool passMap(Reader& r, std::vector<Entries>& runs, const std::shared_ptr<ArchiveRuns>& keep,
             const LoadPartAdder& add) {
    const int32_t n = readEntryCount(r);
    if (!r.ok) return false;
    const int32_t runSize = std::max(1, (n + ARCHIVE_RUNS - 1) / ARCHIVE_RUNS);
    runs.resize((size_t)((n + runSize - 1) / runSize));
    for (int32_t first = 0; first < n; first += runSize) {
        const int32_t count = std::min(runSize, n - first);
        const Reader from = r;
        for (int32_t i = 0; i < count && r.ok; ++i) passEntry(r, runs.front());
        if (!r.ok) return false;
        Entries* out = &runs[(size_t)(first / runSize)];
        add([keep, from, end = r.at, count, out] {
            const MainArenaAllocation arena;  // the season's change replaces them on the main thread
            Reader in = from;
            out->reserve((size_t)count);
            for (int32_t i = 0; i < count && in.ok; ++i) readEntry(in, *out);
            return in.ok && in.at == end;
        });
    }
    return true;
}

}  // namespace

std::function<bool()> archiveLoadParts(Reader& r, Career& career, const LoadPartAdder& add) {
    career.clubArchive.clear();
    career.clubScorers.clear();
    auto runs = std::make_shared<ArchiveRuns>();
    if (!passMap(r, runs->clubs, runs, add) || !passMap(r, runs->scorers, runs, add)) {
        r.fail();
        return nullptr;
    }
    // A team's later entry takes the place of an earlier one.
    return [runs, &career] {
        for (ArchEntries& run : runs->clubs)
            for (auto& [team, arch] : run) career.clubArchive.insert_or_assign(career.clubArchive.end(), team, arch);
        for (ScorerEntries& run : runs->scorers)
            for (auto& [team, scorers] : run)
                career.clubScorers.insert_or_assign(career.clubScorers.end(), team, std::move(scorers));
        runs->clubs.clear();
        runs->scorers.clear();
        return true;
    };
}

void archiveLoad(Reader& r, Career& career) {
    if (!makePartsAtOnce([&](const LoadPartAdder& add) { return archiveLoadParts(r, career, add); })) r.fail();
}
