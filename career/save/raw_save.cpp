// The raw save's writer: the header and the 25 sections in file order, in
// pieces written side by side, with their profile lines.
#include "career/save/raw_save.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "career/save/extension_sections.h"
#include "career/save/profile.h"
#include "career/save/raw_sections.h"
#include "career/save/save_copy.h"
#include "platform/paths.h"
#include "world/world.h"

namespace {

// The raw save in pieces written on their own, several at once: a section, a
// run of small sections, or a range of a long section's elements. Joined in
// order they make the raw save. A piece of the team loop also gives the bytes
// of its player records (the profile counts them apart).
struct SavePiece {
    std::function<void(Writer& w, size_t& playerBytes)> write;
    const char* label;  // its profile line, which ends with the last piece that has it
    int count = 0;      // the profile line's count
};

const char* const HEADER_LABEL = "HEADER";
const char* const CLUBS_LABEL = "CLUBS (hors effectifs)";

// The parts a long loop is written in, side by side. Each thread making a
// save's pieces, or a load's copy of the running career, holds the raw bytes
// of the piece it makes: in these parts no piece of a five-season career
// passes about 2.5 MB, where 8 MB pieces held some 40 MB more at once.
constexpr size_t CLUB_PARTS = 24;
constexpr size_t COMPETITION_PARTS = 8;
constexpr size_t TACTICS_PARTS = 12;
constexpr size_t V11_PARTS = 24;  // the teams' births and histories
constexpr size_t ARCHIVE_PARTS = 12;  // each of the clubs' archive maps
constexpr size_t MUSEUM_PARTS = 8;
constexpr size_t EXTENSION_PARTS = 24;  // supporters
constexpr size_t PERSONALITY_PARTS = 40;  // the last and slowest: smaller pieces end together

const char* const V11_LABEL = "V10-V11";
const char* const V14_LABEL = "V14";
const char* const SUPPORTERS_LABEL = "SUPPORTERS";
const char* const PERSONALITY_LABEL = "PERSONALITY";

// The pieces of the raw save of `c` in `version`, in file order.
std::vector<SavePiece> savePlan(const Career& c, uint32_t version) {
    using namespace rawsave;
    std::vector<SavePiece> plan;
    // A section without player records.
    auto add = [&plan](const char* label, int count, std::function<void(Writer&)> write) {
        plan.push_back({[write](Writer& w, size_t&) { write(w); }, label, count});
    };
    // A loop of n elements in ranges of about equal counts (one at least, for
    // an empty loop that still writes its count).
    auto addRanges = [&plan](const char* label, int count, size_t n, size_t parts,
                             std::function<void(Writer&, size_t, size_t, size_t&)> write) {
        parts = std::max<size_t>(1, std::min(parts, n));
        for (size_t k = 0; k < parts; ++k) {
            const size_t first = n * k / parts, last = n * (k + 1) / parts;
            plan.push_back({[write, first, last](Writer& w, size_t& playerBytes) { write(w, first, last, playerBytes); },
                            label, count});
        }
    };
    const size_t teams = g_world.teams.size();
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();

    add(HEADER_LABEL, 0, [version](Writer& w) {
        w.bytes.append(reinterpret_cast<const char*>(&SAVE_MAGIC), 4);
        w.bytes.append(reinterpret_cast<const char*>(&version), 4);
    });
    // The supporters' and personalities' pieces share lists they make once:
    // made first, as pieces of no bytes, beside the first sections.
    std::vector<std::function<void()>> prepare;
    using Parts = std::vector<std::function<void(Writer&)>>;
    const Parts personalityParts = version >= 33 ? personalitySaveParts(c, PERSONALITY_PARTS, &prepare) : Parts();
    const Parts supportersParts = version >= 32 ? supportersSaveParts(c, EXTENSION_PARTS, &prepare) : Parts();
    for (auto& step : prepare) add(HEADER_LABEL, 0, [step](Writer&) { step(); });
    addRanges(CLUBS_LABEL, (int)teams, teams, CLUB_PARTS,
              [](Writer& w, size_t first, size_t last, size_t& playerBytes) { writeClubs(w, first, last, playerBytes); });
    add("CAREER (état, finances)", 0, [&c](Writer& w) { writeState(w, c); });
    add("PYRAMIDS", (int)c.pyramids.size(), [&c, version](Writer& w) { writePyramids(w, c, version); });
    add("SEASON (news)", (int)c.season.news.size(), [&c](Writer& w) { writeSeason(w, c); });
    const size_t competitions = c.season.competitions.size();
    addRanges("COMPETITIONS (saison)", (int)competitions, competitions, COMPETITION_PARTS,
              [&c, version](Writer& w, size_t first, size_t last, size_t&) {
                  writeCompetitions(w, c, version, first, last);
              });
    add("V6", 0, [&c](Writer& w) { writeV6(w, c); });
    add("V7", 0, [&c](Writer& w) { c.saveV7(w); });
    add("V8", 0, [&c](Writer& w) { writeV8(w, c); });
    add("V9", 0, [&c](Writer& w) { c.saveV9(w); });
    add(V11_LABEL, 0, [&c](Writer& w) {
        writeOffers(w, c);
        writeV11Head(w, c);
    });
    addRanges(V11_LABEL, 0, teams, V11_PARTS,
              [](Writer& w, size_t first, size_t last, size_t&) { writeV11Teams(w, first, last); });
    add("V12", 0, [&c](Writer& w) { c.saveV12(w); });
    add("V13", 0, [&c](Writer& w) { c.saveV13(w); });
    add(V14_LABEL, 0, [&c](Writer& w) { writeV14Head(w, c); });
    for (auto& part : archiveSaveParts(c, ARCHIVE_PARTS)) add(V14_LABEL, 0, part);
    add(V14_LABEL, 0, [&c](Writer& w) { writeV14Lists(w, c); });
    add("V15", 0, [&c](Writer& w) { c.saveV15(w); });
    add("V17 (vie privée)", 0, [&c](Writer& w) { c.saveV17(w); });
    add("V23-V27 (coupes, ballon, awards)", 0, [&c, version](Writer& w) { writeCupsAndAwards(w, c, version); });
    addRanges("TACTICAL + POSITIONS", version >= 28 ? (int)players : 0, teams, TACTICS_PARTS,
              [version](Writer& w, size_t first, size_t last, size_t&) { writeTactics(w, version, first, last); });
    if (version >= 29) {
        for (auto& part : museumSaveParts(c, MUSEUM_PARTS)) add("MUSEUM", (int)c.museums.size(), part);
    } else {
        add("MUSEUM", (int)c.museums.size(), [](Writer&) {});
    }
    add("DIRECTOR", 0, [&c, version](Writer& w) {
        if (version >= 30) directorSave(w, c);
    });
    add("SPORTING", 0, [&c, version](Writer& w) {
        if (version >= 31) sportingSave(w, c);
    });
    // The two longest extensions' sections in pieces of their own.
    if (version >= 32) {
        for (auto& part : supportersParts) add(SUPPORTERS_LABEL, 0, part);
    } else {
        add(SUPPORTERS_LABEL, 0, [](Writer&) {});
    }
    if (version >= 33) {
        for (auto& part : personalityParts) add(PERSONALITY_LABEL, (int)c.personality.players.size(), part);
    } else {
        add(PERSONALITY_LABEL, (int)c.personality.players.size(), [](Writer&) {});
    }
    add("MONTHLY", 0, [&c, version](Writer& w) { writeMonthly(w, c, version); });
    return plan;
}

// The profile of a raw save written by `plan`, its pieces of these sizes.
void profilePlan(const std::vector<SavePiece>& plan, const std::vector<size_t>& sizes,
                 const std::vector<size_t>& playerBytes) {
    saveProfile().clear();
    long position = 0;
    size_t players = 0, clubPlayerBytes = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    for (size_t i = 0; i < plan.size(); ++i) {
        position += (long)sizes[i];
        clubPlayerBytes += playerBytes[i];
        if (i + 1 < plan.size() && plan[i + 1].label == plan[i].label) continue;
        if (plan[i].label == CLUBS_LABEL) {
            saveProfileSection(CLUBS_LABEL, position - (long)clubPlayerBytes, plan[i].count);
            saveProfileSection("PLAYERS (effectifs)", position, (int)players);
        } else {
            saveProfileSection(plan[i].label, position, plan[i].count);
        }
    }
    if (saveProfileEnabled()) saveProfileReport(stderr);
}

// The sizes of the pieces of the last raw save of the current version: the
// next one's are about the same.
std::vector<size_t> g_lastPieceSizes;

}  // namespace

std::string rawSaveBytes(const Career& c, uint32_t version) {
    if (version < SAVE_MIN_VERSION || version > SAVE_VERSION) version = SAVE_VERSION;
    const std::vector<SavePiece> plan = savePlan(c, version);
    std::vector<size_t> sizes(plan.size()), playerBytes(plan.size());
    Writer w;
    w.packed = version >= 35;
    // Room for a little more than the last raw save, or a generous guess
    // from the players of the world before any.
    size_t expect = 0;
    if (g_lastPieceSizes.size() == plan.size()) {
        for (size_t size : g_lastPieceSizes) expect += size + size / 16;
    } else {
        for (const Team& t : g_world.teams) expect += t.squad.size() * 160 + 400;
    }
    save_container::reserveMapped(w.bytes, std::max<size_t>((size_t)1 << 20, expect + 65536), false);
    for (size_t i = 0; i < plan.size(); ++i) {
        const size_t before = w.bytes.size();
        plan[i].write(w, playerBytes[i]);
        sizes[i] = w.bytes.size() - before;
    }
    profilePlan(plan, sizes, playerBytes);
    if (!w.ok) return std::string();
    if (version == SAVE_VERSION) g_lastPieceSizes = sizes;
    return std::move(w.bytes);
}

namespace {

// The pieces of the raw save that `plan` writes, each piece's size going to
// `sizes` and its player records' bytes to `playerBytes` (both as long as
// the plan, and outliving the pieces).
SavePieces piecesOf(const std::vector<SavePiece>& plan, std::vector<size_t>& sizes, std::vector<size_t>& playerBytes) {
    SavePieces pieces;
    pieces.count = plan.size();
    if (g_lastPieceSizes.size() == plan.size()) pieces.expectedSizes = g_lastPieceSizes;
    pieces.make = [&plan, &sizes, &playerBytes, expected = pieces.expectedSizes](size_t i, std::string& out) {
        Writer w;
        w.packed = true;
        // A piece's room is made as it begins, a little more than its last
        // size: the pieces made ahead of the writer are bounded, and so is
        // their room.
        if (i < expected.size()) {
            const size_t last = expected[i];
            save_container::reserveMapped(w.bytes, last + last / 16 + 4096, false);
        }
        plan[i].write(w, playerBytes[i]);
        sizes[i] = w.bytes.size();
        out.swap(w.bytes);
        return w.ok;
    };
    for (size_t size : g_lastPieceSizes) pieces.expectedBytes += size;
    return pieces;
}

}  // namespace

bool rawSaveToContainer(const Career& c, const std::string& path, WriteFailure* failure) {
    const std::vector<SavePiece> plan = savePlan(c, SAVE_VERSION);
    std::vector<size_t> sizes(plan.size()), playerBytes(plan.size());
    const SavePieces pieces = piecesOf(plan, sizes, playerBytes);
    const bool written = saveContainerWritePieces(pieces, path, true, failure);
    if (!written) return false;
    profilePlan(plan, sizes, playerBytes);
    g_lastPieceSizes = sizes;
    return true;
}

bool rawSaveToCopy(const Career& c, SaveCopy& copy) {
    const std::vector<SavePiece> plan = savePlan(c, SAVE_VERSION);
    std::vector<size_t> sizes(plan.size()), playerBytes(plan.size());
    return saveCopyMakePieces(piecesOf(plan, sizes, playerBytes), copy);
}

bool Career::saveRaw(const std::string& path) const {
    const std::string bytes = rawSaveBytes(*this);
    if (bytes.empty()) return false;
    return writeFileReplacing(path, bytes);
}
