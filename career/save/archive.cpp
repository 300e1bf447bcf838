#include "career/save/line_records.h"
#include "career/save/archive.h"

#include "career/career.h"
#include "career/save/codec.h"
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

void archiveLoad(Reader& r, Career& career) {
    career.clubArchive.clear();
    career.clubScorers.clear();

    const int32_t clubs = readEntryCount(r);
    for (int32_t i = 0; i < clubs && r.ok; ++i) {
        int32_t team = -1;
        ClubArch arch;
        r.i32(team);
        r.pod(arch);
        if (!r.ok || !g_world.validTeam(team)) continue;
        boundTeam(arch.bigWinOpponent);
        boundTeam(arch.bigLossOpponent);
        endTexts(arch);
        career.clubArchive[team] = arch;
    }

    const int32_t scorerClubs = readEntryCount(r);
    for (int32_t i = 0; i < scorerClubs && r.ok; ++i) {
        int32_t team = -1;
        std::vector<ArchScorer> scorers;
        r.i32(team);
        getLines<ScorerLineRecord>(r, scorers);
        if (!r.ok || !g_world.validTeam(team)) continue;
        for (ArchScorer& line : scorers) endText(line.name);
        career.clubScorers[team] = std::move(scorers);
    }
}
