// The raw save's writer and reader: the header, the 25 sections in file
// order with their profile lines, and the load into a fresh state that
// replaces the running world and career only when the whole file was read
// and checked.
#include "career/save/raw_save.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/extension_sections.h"
#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "career/save/profile.h"
#include "career/save/raw_sections.h"
#include "platform/paths.h"
#include "world/french_clubs.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

std::function<void(World&)> g_loadWorldSource;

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

const char* const CLUBS_LABEL = "CLUBS (hors effectifs)";

// The parts a long loop is written in, side by side.
constexpr size_t CLUB_PARTS = 8;
constexpr size_t COMPETITION_PARTS = 8;
constexpr size_t TACTICS_PARTS = 4;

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

    add("HEADER", 0, [version](Writer& w) {
        w.bytes.append(reinterpret_cast<const char*>(&SAVE_MAGIC), 4);
        w.bytes.append(reinterpret_cast<const char*>(&version), 4);
    });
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
    add("V10-V11", 0, [&c](Writer& w) {
        writeOffers(w, c);
        c.saveV11(w);
    });
    add("V12", 0, [&c](Writer& w) { c.saveV12(w); });
    add("V13", 0, [&c](Writer& w) { c.saveV13(w); });
    add("V14", 0, [&c](Writer& w) { c.saveV14(w); });
    add("V15", 0, [&c](Writer& w) { c.saveV15(w); });
    add("V17 (vie privée)", 0, [&c](Writer& w) { c.saveV17(w); });
    add("V23-V27 (coupes, ballon, awards)", 0, [&c, version](Writer& w) { writeCupsAndAwards(w, c, version); });
    addRanges("TACTICAL + POSITIONS", version >= 28 ? (int)players : 0, teams, TACTICS_PARTS,
              [version](Writer& w, size_t first, size_t last, size_t&) { writeTactics(w, version, first, last); });
    add("MUSEUM", (int)c.museums.size(), [&c, version](Writer& w) {
        if (version >= 29) museumSave(w, c);
    });
    add("DIRECTOR", 0, [&c, version](Writer& w) {
        if (version >= 30) directorSave(w, c);
    });
    add("SPORTING", 0, [&c, version](Writer& w) {
        if (version >= 31) sportingSave(w, c);
    });
    add("SUPPORTERS", 0, [&c, version](Writer& w) {
        if (version >= 32) supportersSave(w, c);
    });
    add("PERSONALITY", 0, [&c, version](Writer& w) {
        if (version >= 33) personalitySave(w, c);
    });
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
// next one's are about the same, and their room is made at once.
std::vector<size_t> g_lastPieceSizes;

// The room of each piece, made at once on this thread, so that the memory
// comes from its heap, which keeps it for the next save.
std::vector<std::string> pieceRooms(size_t pieces) {
    std::vector<std::string> rooms(pieces);
    if (g_lastPieceSizes.size() != pieces) return rooms;
    for (size_t i = 0; i < pieces; ++i) {
        const size_t last = g_lastPieceSizes[i];
        save_container::reserveMapped(rooms[i], last + last / 16 + 4096, false);
    }
    return rooms;
}

// The state a load may overwrite, kept aside until the load has succeeded.
struct LoadGuard {
    World world;
    Career career;
    std::vector<int16_t> levels;
    IntlState intl;
    std::vector<Pyramid> basePyramids;
    std::set<std::string, ClubNameLess> usedNames;
    Rng rng;
    Career* target;
    bool kept = false;

    explicit LoadGuard(Career& running)
        : world(std::move(g_world)), career(std::move(running)), levels(std::move(g_levelCache)),
          intl(std::move(g_intl)), basePyramids(std::move(g_basePyramids)), usedNames(std::move(g_usedNames)),
          rng(g_rng), target(&running) {
        g_world = World();
        running = Career();
        running.careerRulesOff = career.careerRulesOff;  // a setting, not part of the career
        g_levelCache.clear();
        g_intl = IntlState();
    }
    // The load succeeded: the new state stays.
    void keep() { kept = true; }
    ~LoadGuard() {
        if (kept) return;
        g_world = std::move(world);
        *target = std::move(career);
        g_levelCache = std::move(levels);
        g_intl = std::move(intl);
        g_basePyramids = std::move(basePyramids);
        g_usedNames = std::move(usedNames);
        g_rng = rng;
    }
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
};

void loadLine(const Reader& r, const std::string_view bytes, const char* stage) {
    if (!saveProfileEnabled()) return;
    const long pos = (long)(r.at - reinterpret_cast<const unsigned char*>(bytes.data()));
    std::fprintf(stderr, "LOAD %-14s ok=%d pos=%ld\n", stage, r.ok ? 1 : 0, pos);
}

// What the first sections give the world: its teams, read into a list of
// their own, and its player-id counter.
struct LoadedWorld {
    std::vector<Team> teams;
    int32_t nextPlayerId = 0;
};

// The sections before "V6" (clubs, career state, pyramids, season,
// competitions), which need nothing of the default world: they are read while
// it is built. False as soon as the file is refused.
bool readFirstSections(Reader& r, Career& c, uint32_t version, LoadedWorld& loaded) {
    using namespace rawsave;
    // Room for the teams the game may add, as the build's list has.
    loaded.teams.reserve(ID_TEAMS);
    save_container::adviseMapped(loaded.teams.data(), loaded.teams.capacity() * sizeof(Team), true);
    if (!readClubs(r, loaded.teams) || !readState(r, c, loaded.nextPlayerId) || !readPyramids(r, c, version))
        return false;
    readSeason(r, c);
    return readCompetitions(r, c, version);
}

// The teams read replace the built world's. Of a team the build also made,
// the loaded one keeps the build's district: the one member of a team that the
// sections do not all set (a stored district that is no district keeps the
// one the geography gives, which it works out from the team's own). Every
// other member of a team is read from the file or set by a loader.
void adoptLoadedWorld(LoadedWorld& loaded) {
    const size_t built = std::min(loaded.teams.size(), g_world.teams.size());
    for (size_t i = 0; i < built; ++i) loaded.teams[i].district = g_world.teams[i].district;
    g_world.teams = std::move(loaded.teams);
    g_world.nextPlayerId = loaded.nextPlayerId;
}

// Every section from "V6" on, in file order, into the world and career; false
// as soon as the file is refused.
bool readLaterSections(Reader& r, Career& c, uint32_t version, std::string_view bytes) {
    using namespace rawsave;
    readV6(r, c);
    c.loadV7(r);
    readV8(r, c);
    c.loadV9(r);
    readOffers(r, c);
    c.loadV11(r);
    if (!r.ok) return false;
    c.loadV12(r);
    c.loadV13(r);
    c.loadV14(r);
    c.loadV15(r);
    c.loadV17(r);
    if (!r.ok) return false;
    readCupsAndAwards(r, c, version);
    readTactics(r, version);
    loadLine(r, bytes, "base");

    c.museums.clear();
    if (version >= 29) museumLoad(r, c, (int)version);
    if (version < 35) {
        rebuildLevelCache(c);
        museumPruneUntracked(c);
    }
    loadLine(r, bytes, "museum");
    c.director = DirectorState{};
    if (version >= 30) directorLoad(r, c);
    loadLine(r, bytes, "director");
    c.sporting = SportingCareer{};
    if (version >= 31) sportingLoad(r, c);
    loadLine(r, bytes, "sporting");
    c.supporters = SupporterState{};
    c.personality = PersonalityState{};
    if (version >= 32) supportersLoad(r, c, (int)version);
    loadLine(r, bytes, "supporters");
    if (version >= 33) personalityLoad(r, c, (int)version);
    loadLine(r, bytes, "personality");
    readMonthly(r, c, version);
    if (!r.ok) return false;
    // Nothing may follow the last section.
    if (r.left() != 0) return false;
    closeLoad(r, c);
    return r.ok && boundLoaded(c);
}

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

bool rawSaveToContainer(const Career& c, const std::string& path) {
    const std::vector<SavePiece> plan = savePlan(c, SAVE_VERSION);
    std::vector<size_t> sizes(plan.size()), playerBytes(plan.size());
    std::vector<std::string> rooms = pieceRooms(plan.size());
    SavePieces pieces;
    pieces.count = plan.size();
    pieces.make = [&](size_t i, std::string& out) {
        Writer w;
        w.packed = true;
        w.bytes.swap(rooms[i]);
        plan[i].write(w, playerBytes[i]);
        sizes[i] = w.bytes.size();
        out.swap(w.bytes);
        return w.ok;
    };
    const bool written = saveContainerWritePieces(pieces, path, true);
    if (!written) return false;
    profilePlan(plan, sizes, playerBytes);
    g_lastPieceSizes = sizes;
    return true;
}

namespace {

// The header's magic and a readable version.
bool readHeader(std::string_view bytes, uint32_t& version) {
    Reader r = makeReader(bytes, false);
    uint32_t magic = 0;
    version = 0;
    r.pod(magic);
    r.pod(version);
    return r.ok && magic == SAVE_MAGIC && version >= SAVE_MIN_VERSION && version <= SAVE_VERSION;
}

// The default world a load starts from.
void buildLoadWorld() {
    // The build's team list, mapped ahead in large pages: tens of megabytes
    // that would otherwise be faulted in a page at a time.
    g_world.teams.reserve(ID_TEAMS);
    save_container::adviseMapped(g_world.teams.data(), g_world.teams.capacity() * sizeof(Team), true);
    if (g_loadWorldSource) g_loadWorldSource(g_world);
    else g_world.build();
}

// The sections from "V6" on, into the world the first sections were adopted
// into, then the tables derived from them; false when the file is refused.
bool finishLoad(Reader& r, Career& career, uint32_t version, std::string_view bytes) {
    if (!readLaterSections(r, career, version, bytes)) return false;
    // Derived from the loaded pyramids, whatever the version.
    rebuildLevelCache(career);
    career.nationalSuperCups.clear();
    for (int32_t i = 0; i < (int32_t)career.season.competitions.size(); ++i)
        if (career.season.competitions[i].kind == 6) career.nationalSuperCups.push_back(i);
    return true;
}

// A reader of the sections after the 8-byte header.
Reader sectionReader(std::string_view bytes, uint32_t version) {
    Reader r = makeReader(bytes, version >= 35);
    r.at += 8;
    return r;
}

}  // namespace

bool rawLoadBytes(Career& career, std::string_view bytes) {
    uint32_t version = 0;
    if (!readHeader(bytes, version)) return false;
    LoadGuard guard(career);
    buildLoadWorld();
    Reader r = sectionReader(bytes, version);
    LoadedWorld loaded;
    if (!readFirstSections(r, career, version, loaded)) return false;
    adoptLoadedWorld(loaded);
    if (!finishLoad(r, career, version, bytes)) return false;
    guard.keep();
    return true;
}

bool rawLoadUnpacking(Career& career, const unsigned char (&header)[8], const std::function<bool()>& unpack,
                      const std::string& bytes) {
    uint32_t version = 0;
    if (!readHeader(std::string_view((const char*)header, 8), version)) {
        unpack();
        return false;
    }
    LoadGuard guard(career);
    // The build touches the world and the base pyramids; the unpacking and the
    // first sections touch neither (the teams and the player-id counter are
    // read aside): they run side by side. Without a thread, one after the other.
    std::exception_ptr buildFailure;
    std::thread builder;
    try {
        builder = std::thread([&buildFailure] {
            try {
                buildLoadWorld();
            } catch (...) {
                buildFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        buildLoadWorld();
    }
    Reader r;
    LoadedWorld loaded;
    bool firstRead = false;
    try {
        // The unpacked bytes begin with the header looked at, being the same chunk decoded whole.
        firstRead = unpack() && bytes.size() >= 8 && std::memcmp(bytes.data(), header, 8) == 0;
        if (firstRead) {
            r = sectionReader(bytes, version);
            firstRead = readFirstSections(r, career, version, loaded);
        }
    } catch (...) {
        if (builder.joinable()) builder.join();
        throw;
    }
    if (builder.joinable()) builder.join();
    if (buildFailure) std::rethrow_exception(buildFailure);
    if (!firstRead) return false;
    adoptLoadedWorld(loaded);
    if (!finishLoad(r, career, version, bytes)) return false;
    guard.keep();
    return true;
}

bool Career::saveRaw(const std::string& path) const {
    const std::string bytes = rawSaveBytes(*this);
    if (bytes.empty()) return false;
    return writeFileReplacing(path, bytes);
}

bool Career::loadRaw(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string bytes;
    char buffer[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (bytes.size() + n > ZRV_MAX_RAW) {
            std::fclose(f);
            return false;
        }
        bytes.append(buffer, n);
    }
    const bool readAll = !std::ferror(f);
    std::fclose(f);
    return readAll && rawLoadBytes(*this, bytes);
}
