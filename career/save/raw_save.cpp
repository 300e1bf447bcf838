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

// The size of the last raw save of the current version: the next one is
// about as large, and its room is made at once.
size_t g_lastRawSize = 0;

// Room for the raw save of the running career: a little more than the last
// one, or a generous guess from the players of the world before any.
size_t expectedRawSize() {
    if (g_lastRawSize > 0) return g_lastRawSize + g_lastRawSize / 16 + 65536;
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    return std::max<size_t>((size_t)1 << 20, players * 160 + g_world.teams.size() * 400);
}

// Adds the profile line of the section that ends here.
void section(const Writer& w, const char* label, size_t count = 0) {
    saveProfileSection(label, (long)w.bytes.size(), (int)count);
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
    using namespace rawsave;
    if (version < SAVE_MIN_VERSION || version > SAVE_VERSION) version = SAVE_VERSION;
    saveProfile().clear();
    Writer w;
    save_container::reserveMapped(w.bytes, expectedRawSize(), false);
    w.bytes.append(reinterpret_cast<const char*>(&SAVE_MAGIC), 4);
    w.bytes.append(reinterpret_cast<const char*>(&version), 4);
    w.packed = version >= 35;
    section(w, "HEADER");

    size_t playerBytes = 0;
    writeClubs(w, playerBytes);
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    saveProfileSection("CLUBS (hors effectifs)", (long)(w.bytes.size() - playerBytes), (int)g_world.teams.size());
    section(w, "PLAYERS (effectifs)", players);

    writeState(w, c);
    section(w, "CAREER (état, finances)");
    writePyramids(w, c, version);
    section(w, "PYRAMIDS", c.pyramids.size());
    writeSeason(w, c);
    section(w, "SEASON (news)", c.season.news.size());
    writeCompetitions(w, c, version);
    section(w, "COMPETITIONS (saison)", c.season.competitions.size());

    writeV6(w, c);
    section(w, "V6");
    c.saveV7(w);
    section(w, "V7");
    writeV8(w, c);
    section(w, "V8");
    c.saveV9(w);
    section(w, "V9");
    writeOffers(w, c);
    c.saveV11(w);
    section(w, "V10-V11");
    c.saveV12(w);
    section(w, "V12");
    c.saveV13(w);
    section(w, "V13");
    c.saveV14(w);
    section(w, "V14");
    c.saveV15(w);
    section(w, "V15");
    c.saveV17(w);
    section(w, "V17 (vie privée)");

    writeCupsAndAwards(w, c, version);
    section(w, "V23-V27 (coupes, ballon, awards)");
    writeTactics(w, version);
    section(w, "TACTICAL + POSITIONS", version >= 28 ? players : 0);
    if (version >= 29) museumSave(w, c);
    section(w, "MUSEUM", c.museums.size());
    if (version >= 30) directorSave(w, c);
    section(w, "DIRECTOR");
    if (version >= 31) sportingSave(w, c);
    section(w, "SPORTING");
    if (version >= 32) supportersSave(w, c);
    section(w, "SUPPORTERS");
    if (version >= 33) personalitySave(w, c);
    section(w, "PERSONALITY");
    writeMonthly(w, c, version);
    section(w, "MONTHLY");

    if (saveProfileEnabled()) saveProfileReport(stderr);
    if (!w.ok) return std::string();
    if (version == SAVE_VERSION) g_lastRawSize = w.bytes.size();
    return std::move(w.bytes);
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
