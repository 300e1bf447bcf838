// The raw save's reader: the load into a fresh state that replaces the
// running world and career only when the whole file was read and checked. The
// default world is built aside while the sections are read, the teams, the
// competitions, the players' position knowledge, the supporters' profiles and
// the personalities are made in parts side by side, and the state replaced is
// freed on a thread of its own.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/container.h"
#include "career/save/container_internal.h"
#include "career/save/extension_sections.h"
#include "career/save/profile.h"
#include "career/save/raw_save.h"
#include "career/save/raw_sections.h"
#include "career/save/save_copy.h"
#include "platform/heap.h"
#include "platform/progress.h"
#include "world/french_clubs.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/shared_text.h"
#include "world/world.h"

std::function<void(World&)> g_loadWorldSource;
uint64_t g_loadCopyMinRaw = ZRV_CHUNK;

namespace {

// The state a load may overwrite.
struct RunningState {
    World world;
    Career career;
    std::vector<int16_t> levels;
    IntlState intl;
    std::vector<Pyramid> basePyramids;
    std::set<std::string, ClubNameLess> usedNames;
    std::vector<Team> builtTeams;  // the teams the load's own world build made, given way to the loaded ones
};

// The state a load replaced, freed on a thread of its own: hundreds of
// thousands of allocations, which the load does not wait for. The next load,
// and the program's end, wait for the last one.
struct Reclaimer {
    std::unique_ptr<std::thread> thread;
    pid_t owner = 0;  // the process that made the thread

    void wait() {
        // A process forked from this one (a test's child) has a copy of the
        // handle but not the thread: the handle is let go.
        if (thread && getpid() != owner) (void)thread.release();
        if (thread && thread->joinable()) thread->join();
        thread.reset();
    }
    void release(std::unique_ptr<RunningState> old) {
        wait();
        try {
            thread = std::make_unique<std::thread>([old = std::move(old)]() mutable {
                old.reset();
                returnFreeMemory();
            });
            owner = getpid();
        } catch (const std::exception&) {
            // Without a thread the state was freed here, with the lambda.
            returnFreeMemory();
        }
    }
    ~Reclaimer() { wait(); }
};
Reclaimer g_reclaimer;

// The state a load may overwrite, kept until the load has succeeded. The
// running world and career are kept as a compressed copy, the raw save's
// pieces each compressed as it is made (career/save/save_copy.h), and freed
// before the file is read: the running career and the one read are never
// both whole. The rest (the level cache, the international state, the base
// pyramids, the register of club names, the generator and what the career
// does not save) is kept as it is.
// A refused file brings the world and the career back from the copy, as a
// load of that copy would, then puts the rest back: the running game is as
// it was. A small career (a raw save under g_loadCopyMinRaw) is kept whole:
// its copy would spare little memory. So is one whose copy cannot be made (a
// career the save refuses, memory refused).
struct LoadGuard {
    std::unique_ptr<RunningState> kept;
    SaveCopy copy;  // the running world and career; empty: kept whole in `kept`
    Rng rng;
    Career* target;
    bool* lost;     // set when the running career cannot be brought back (may be null)
    bool loaded = false;

    LoadGuard(Career& running, bool* runningLost)
        : kept(new RunningState), rng(g_rng), target(&running), lost(runningLost) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool copied = rawSaveToCopy(running, copy) && copy.rawBytes >= g_loadCopyMinRaw;
        const auto t1 = std::chrono::steady_clock::now();
        RunningState& k = *kept;
        k.world = std::move(g_world);
        k.career = std::move(running);
        k.levels = std::move(g_levelCache);
        k.intl = std::move(g_intl);
        k.basePyramids = std::move(g_basePyramids);
        k.usedNames = std::move(g_usedNames);
        g_world = World();
        running = Career();
        running.careerRulesOff = k.career.careerRulesOff;  // a setting, not part of the career
        g_levelCache.clear();
        g_intl = IntlState();
        if (copied) {
            // What the career does not save stays; the rest is in the copy.
            Career unsaved;
            unsaved.careerRulesOff = k.career.careerRulesOff;
            unsaved.mgrBooked = std::move(k.career.mgrBooked);
            unsaved.namedFees = std::move(k.career.namedFees);
            // Freeing a long career's world and career and giving their
            // pages back takes over a second: done on a thread of its own
            // while this one goes on drawing the progress screen (it
            // allocates nothing meanwhile).
            auto freeRunning = [&k, unsaved = std::move(unsaved)]() mutable {
                // The world and the career are freed side by side.
                std::thread world;
                try {
                    world = std::thread([&k] { k.world = World(); });
                } catch (const std::system_error&) {
                    k.world = World();
                }
                k.career = std::move(unsaved);
                if (world.joinable()) world.join();
                returnFreeMemory();
            };
            std::future<void> freed;
            try {
                freed = std::async(std::launch::async, std::ref(freeRunning));
            } catch (const std::system_error&) {
                freeRunning();  // no thread to spare: freed here, without the progress screen meanwhile
            }
            if (freed.valid()) {
                while (freed.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) progressPoint();
                freed.get();
            }
            if (saveProfileEnabled())
                std::fprintf(stderr, "LOAD copie de la partie en cours %.3f s (%zu octets)  liberation %.3f s\n",
                             std::chrono::duration<double>(t1 - t0).count(), (size_t)copy.storedBytes,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count());
        } else {
            copy = SaveCopy();
        }
    }
    // The load succeeded: the new state stays, the old one is freed aside.
    void keep() {
        loaded = true;
        copy = SaveCopy();
        g_reclaimer.release(std::move(kept));
    }
    ~LoadGuard() {
        if (loaded) return;
        RunningState& k = *kept;
        if (!copy.empty()) {
            restoreFromCopy(k.career);
        } else {
            g_world = std::move(k.world);
            *target = std::move(k.career);
        }
        g_levelCache = std::move(k.levels);
        g_intl = std::move(k.intl);
        g_basePyramids = std::move(k.basePyramids);
        g_usedNames = std::move(k.usedNames);
        g_rng = rng;
        returnFreeMemory();  // what the refused load had read
    }
    // The world and the career loaded from the copy, then what the career
    // does not save given back from `unsaved`.
    void restoreFromCopy(Career& unsaved);
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
};

// A section read: a point of the progress screen, and the profile's line.
void loadLine(const Reader& r, const std::string_view bytes, const char* stage) {
    progressPoint();
    if (!saveProfileEnabled()) return;
    const long pos = (long)(r.at - reinterpret_cast<const unsigned char*>(bytes.data()));
    std::fprintf(stderr, "LOAD %-14s ok=%d pos=%ld\n", stage, r.ok ? 1 : 0, pos);
}

// Parts of a load made on the threads kept between loads while the caller
// reads on: the team and competition records, then the position knowledge of
// the players, the supporters' profiles and the personalities. Without those
// threads, a part is made when it is added.
struct LoadParts {
    std::mutex lock;
    std::condition_variable changed;
    int pending = 0;  // parts given and not yet made
    bool failed = false;

    static bool make(const std::function<bool()>& part) {
        try {
            return part();
        } catch (...) {
            return false;  // memory refused: the file is not loaded
        }
    }
    void add(std::function<bool()> part) {
        if (save_container::keptThreads() == 0) {
            if (!make(part)) failed = true;
            return;
        }
        {
            std::lock_guard<std::mutex> hold(lock);
            ++pending;
        }
        const bool given = save_container::postKept([this, part = std::move(part)] {
            bool skip;
            {
                std::lock_guard<std::mutex> hold(lock);
                skip = failed;  // none once one failed
            }
            const bool ok = skip || make(part);
            std::lock_guard<std::mutex> hold(lock);
            if (!ok) failed = true;
            --pending;
            changed.notify_all();
        });
        if (!given) {  // not taken: the file is not loaded
            std::lock_guard<std::mutex> hold(lock);
            failed = true;
            --pending;
        }
    }
    // Adds `make` over [0, count) as parts of `size`: [0, size), [size, 2 size)...
    void addRuns(size_t count, size_t size, const std::function<bool(size_t first, size_t last)>& make) {
        for (size_t first = 0; first < count; first += size) {
            const size_t last = std::min(count, first + size);
            add([make, first, last] { return make(first, last); });
        }
    }
    // Waits for every part added, making waiting ones meanwhile; false when
    // one failed. The progress screen is drawn between parts.
    bool wait() {
        for (;;) {
            {
                std::lock_guard<std::mutex> hold(lock);
                if (pending == 0) return !failed;
            }
            progressPoint();
            if (save_container::helpKept()) continue;
            // None waits: one being made ends, or the last one did meanwhile;
            // a long one is waited for in short stretches, each ended by a point.
            std::unique_lock<std::mutex> hold(lock);
            const int seen = pending;
            if (seen > 0) changed.wait_for(hold, std::chrono::milliseconds(20), [this, seen] { return pending < seen; });
        }
    }
    // The parts not yet made are dropped (a refused file) and the ones being
    // made waited for: they read the load's scratch.
    ~LoadParts() {
        {
            std::lock_guard<std::mutex> hold(lock);
            failed = true;
        }
        wait();
    }
    LoadParts() = default;
    LoadParts(const LoadParts&) = delete;
    LoadParts& operator=(const LoadParts&) = delete;
};

// Teams in a run of the team records, competitions in a run of theirs, teams
// in a part of the births and histories, and in one of the position knowledge.
constexpr size_t CLUBS_RUN = 2000;
constexpr size_t COMPETITIONS_RUN = 100;
constexpr size_t TACTICS_PART = 2000;
constexpr size_t TEAM_DETAILS_PART = 2000;
// Teams and competitions in a part of the closing checks.
constexpr size_t BOUND_PART = 500;

// What the load's parts read from, kept until they are all done.
struct LoadScratch {
    rawsave::TeamRecords teamDetails;
    rawsave::TacticsRecords tactics;
    std::shared_ptr<LoadSquadIndex> squads = std::make_shared<LoadSquadIndex>();
    LoadParts parts;
};

// Every section in file order, into g_world's teams, g_world.nextPlayerId's
// value (`nextPlayerId`) and the career, which need nothing else of the world:
// they are read while the default world is built aside. The teams and the
// competitions are read in runs side by side while the sections up to the
// competitions' end are read, and the players' position knowledge while the
// last ones are.
// `awaitWorld` gives the rest of the world, for the repairs of files older
// than the packed encoding (false: the world could not be built). False as
// soon as the file is refused.
bool readSections(Reader& r, Career& c, uint32_t version, std::string_view bytes, int32_t& nextPlayerId,
                  const std::function<bool()>& awaitWorld, LoadScratch& scratch, bool dropRead) {
    // The bytes up to `at`, read through and read by no part still to come,
    // given back to the system when the caller allows it.
    const unsigned char* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* dropped = begin;
    const auto drop = [&](const unsigned char* at) {
        if (!dropRead || at <= dropped) return;
        save_container::dropPages(dropped, (size_t)(at - dropped));
        dropped = at;
    };
    using namespace rawsave;
    // The teams and the competitions are read in runs side by side while the
    // sections between and after them are read on, up to the first section
    // that reads the teams.
    LoadParts& parts = scratch.parts;
    const LoadPartAdder add = [&parts](const std::function<bool()>& part) { parts.add(part); };
    std::vector<Team>& teams = g_world.teams;
    auto clubs = [&](const RecordRun& run) { parts.add([&teams, run] { return readClubRun(run, teams); }); };
    auto competitions = [&](const RecordRun& run) {
        parts.add([&c, run, version] { return readCompetitionRun(run, c, version); });
    };
    progressStep("Clubs et joueurs");
    if (!scanClubs(r, teams, CLUBS_RUN, clubs) || !readState(r, c, nextPlayerId) || !readPyramids(r, c, version))
        return false;
    progressStep("Compétitions");
    readSeason(r, c);
    if (!scanCompetitions(r, c, version, COMPETITIONS_RUN, competitions)) return false;
    if (!parts.wait()) return false;
    drop(r.at);  // the teams and the competitions are read
    // Every squad is read, and no later section changes one: the
    // personalities' squad index is made while the sections go on.
    if (version >= 35) {
        parts.add([squads = scratch.squads] {
            squads->get();
            return true;
        });
    }

    progressStep("Historiques et archives");
    readV6(r, c);
    progressPoint();
    c.loadV7(r);
    progressPoint();
    readV8(r, c);
    progressPoint();
    c.loadV9(r);
    progressPoint();
    readOffers(r, c);
    progressPoint();
    if (version >= 35) {
        auto details = [&scratch](size_t first, size_t last) {
            scratch.parts.add([&scratch, first, last] { return readV11Run(scratch.teamDetails, first, last); });
        };
        if (!passV11(r, c, scratch.teamDetails, TEAM_DETAILS_PART, details)) return false;
    } else {
        c.loadV11(r);
    }
    if (!r.ok) return false;
    c.loadV12(r);
    progressPoint();
    c.loadV13(r);
    progressPoint();
    // The archives' entries are read in runs side by side, and put in the
    // career once the parts up to the tactics are done.
    std::function<bool()> placeArchives;
    const std::function<void()> applyV14 = readV14(r, c, add, placeArchives);
    if (!applyV14) return false;
    // The players' flags and contracts, while the sections after them are
    // read; for an older file, before the world is adopted around the teams.
    if (version >= 35) {
        parts.add([applyV14] {
            applyV14();
            return true;
        });
    } else {
        if (!parts.wait() || !placeArchives()) return false;
        applyV14();
    }
    c.loadV15(r);
    c.loadV17(r);
    if (!r.ok) return false;
    readCupsAndAwards(r, c, version);
    progressPoint();
    if (version >= 35) {
        auto knowledge = [&scratch](size_t first, size_t last) {
            scratch.parts.add([&scratch, first, last] { return applyTactics(scratch.tactics, first, last); });
        };
        if (!readTacticsRecords(r, scratch.tactics, TACTICS_PART, knowledge)) return false;
        // The histories, the players' flags and contracts, the archives and
        // the tactics are placed once their parts are done: nothing reads
        // the bytes up to here again, and they go back to the system before
        // the last sections grow the career.
        if (!parts.wait() || !placeArchives()) return false;
        drop(r.at);
    } else {
        readTactics(r, version);
    }
    loadLine(r, bytes, "base");

    // The museums are read in runs side by side while the two sections
    // after them are, and put in place before the supporters are read.
    c.museums.clear();
    std::function<bool()> museums = [] { return true; };
    if (version >= 29) museums = museumLoadParts(r, c, (int)version, add);
    if (!museums) return false;
    if (version < 35) {
        if (!parts.wait() || !museums()) return false;
        if (!awaitWorld()) return false;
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
    // The supporters' and the personalities' records are read in runs side
    // by side, then put in place in file order.
    if (version >= 35 && (!parts.wait() || !museums())) return false;
    progressStep("Supporters");
    drop(r.at);  // the sections before the supporters are read
    c.supporters = SupporterState{};
    c.personality = PersonalityState{};
    std::function<bool()> supporters = [] { return true; }, personalities = [] { return true; };
    if (version >= 32) supporters = supportersLoadParts(r, c, (int)version, add);
    loadLine(r, bytes, "supporters");
    if (!supporters) return false;
    progressStep("Personnalités des joueurs");
    const unsigned char* const personalitiesAt = r.at;  // their records are put in place at the end
    if (version >= 33)
        personalities =
            personalityLoadParts(r, c, (int)version, add, reinterpret_cast<const unsigned char*>(bytes.data()),
                                 scratch.squads);
    loadLine(r, bytes, "personality");
    if (!personalities) return false;
    readMonthly(r, c, version);
    // Nothing may follow the last section.
    if (!r.ok || r.left() != 0 || !scratch.parts.wait()) return false;
    drop(personalitiesAt);  // the supporters' records are read into their runs
    // The supporters put in place on another thread, and the personalities
    // in parts side by side.
    scratch.parts.add(supporters);
    const bool placed = personalities();
    return scratch.parts.wait() && placed;
}

// The default world a load starts from (World::build, or the world
// g_loadWorldSource gives), built on a thread of its own into a world aside:
// the build touches nothing of g_world. It writes the base pyramids and the
// register of club names, which no section reads.
struct AsideBuild {
    World world;
    bool joined = false, adopted = false;
    std::exception_ptr failure;
    std::thread thread;
    std::mutex lock;
    std::condition_variable changed;
    bool built = false;  // run() is done

    void run() {
        try {
            allocateFromMainArena(true);  // the world built here lives in the main thread's arena
            buildDefaultWorld(world);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> hold(lock);
        built = true;
        changed.notify_all();
    }
    void start() {
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            run();  // without a thread, before the file is read
        }
    }
    // Waits for the build; false when it failed (memory refused), which
    // refuses the load. The progress screen is drawn meanwhile.
    bool join() {
        if (joined) return !failure;
        joined = true;
        if (thread.joinable()) {
            if (progressRunning()) {
                std::unique_lock<std::mutex> hold(lock);
                while (!built) {
                    changed.wait_for(hold, std::chrono::milliseconds(20));
                    hold.unlock();
                    progressPoint();
                    hold.lock();
                }
            }
            thread.join();
        }
        return !failure;
    }
    // The built world around the teams and player-id counter read. The teams
    // the build made give way to the loaded ones (every member of a team is
    // read from the file or set by a section) and go to `discard`.
    bool adopt(int32_t nextPlayerId, std::vector<Team>& discard) {
        if (!join()) return false;
        if (adopted) return true;
        adopted = true;
        std::vector<Team> teams = std::move(g_world.teams);
        discard = std::move(world.teams);
        g_world = std::move(world);
        g_world.teams = std::move(teams);
        g_world.nextPlayerId = nextPlayerId;
        return true;
    }
    ~AsideBuild() {
        if (thread.joinable()) thread.join();
    }
};

// The header's magic and a readable version.
bool readHeader(std::string_view bytes, uint32_t& version) {
    Reader r = makeReader(bytes, false);
    uint32_t magic = 0;
    version = 0;
    r.u32(magic);
    r.u32(version);
    return r.ok && magic == SAVE_MAGIC && version >= SAVE_MIN_VERSION && version <= SAVE_VERSION;
}

// A reader of the sections after the 8-byte header.
Reader sectionReader(std::string_view bytes, uint32_t version) {
    Reader r = makeReader(bytes, version >= 35);
    r.at += 8;
    return r;
}

// The whole load of the raw save that `unpack` gives, in that version and
// beginning with `header`, into the career and g_world while the default
// world is built aside, whose own teams go to `builtTeams` (freed with the
// state replaced); false when the file is refused.
bool loadSections(Career& career, uint32_t version, const std::function<bool(std::string_view&)>& unpack,
                  const unsigned char* header, std::vector<Team>& builtTeams, bool dropRead) {
    // The texts a refused file stored leave the shared store, once the build
    // and the parts below, which store them, are done.
    SharedTextMark texts;
    AsideBuild build;
    build.start();
    LoadScratch scratch;
    int32_t nextPlayerId = 0;
    std::string_view bytes;
    bool read = unpack(bytes) && bytes.size() >= 8 && std::memcmp(bytes.data(), header, 8) == 0;
    if (read) {
        Reader r = sectionReader(bytes, version);
        const auto adopt = [&] {
            progressStep("Construction du monde");
            return build.adopt(nextPlayerId, builtTeams);
        };
        read = readSections(r, career, version, bytes, nextPlayerId, adopt, scratch, dropRead) && adopt();
        if (read) {
            progressStep("Vérifications");
            rawsave::closeLoad(r, career);
            read = r.ok && rawsave::boundLoaded(career, [&scratch](size_t count, const auto& run) {
                       scratch.parts.addRuns(count, BOUND_PART, run);
                       return scratch.parts.wait();
                   });
        }
    }
    if (!build.join() || !read) return false;
    texts.keep();
    // Derived from the loaded pyramids, whatever the version.
    rebuildLevelCache(career);
    career.nationalSuperCups.clear();
    for (int32_t i = 0; i < (int32_t)career.season.competitions.size(); ++i)
        if (career.season.competitions[i].kind == 6) career.nationalSuperCups.push_back(i);
    return true;
}

// The copy is this program's own bytes, never on disk: only refused memory can
// fail it. The running career is then lost: the world and the career are left
// empty, and `lost` tells the caller, which starts again from a clean slate.
void LoadGuard::restoreFromCopy(Career& unsaved) {
    g_world = World();
    *target = Career();
    returnFreeMemory();  // what the refused load had read
    RawSaveBytes raw;
    bool back = saveCopyDecode(copy, raw);
    copy = SaveCopy();
    uint32_t version = 0;
    std::vector<Team> built;
    if (back && readHeader(raw.view(), version)) {
        const std::string_view bytes = raw.view();
        try {
            back = loadSections(*target, version, [bytes](std::string_view& out) { return out = bytes, true; },
                                reinterpret_cast<const unsigned char*>(bytes.data()), built, false);
        } catch (const std::exception&) {
            back = false;  // memory refused: nothing may leave a destructor
        }
    } else {
        back = false;
    }
    if (!back) {
        std::fprintf(stderr, "SAVE: the running career could not be brought back after a refused load\n");
        g_world = World();
        *target = Career();
        if (lost) *lost = true;
        return;
    }
    target->careerRulesOff = unsaved.careerRulesOff;
    target->mgrBooked = std::move(unsaved.mgrBooked);
    target->namedFees = std::move(unsaved.namedFees);
}

}  // namespace

void waitForReplacedState() { g_reclaimer.wait(); }

void returnFreeMemoryAside() { g_reclaimer.release(nullptr); }

void buildDefaultWorld(World& world) {
    if (g_loadWorldSource) g_loadWorldSource(world);
    else world.build();
}

bool rawLoadBytes(Career& career, std::string_view bytes, bool* runningLost) {
    uint32_t version = 0;
    if (!readHeader(bytes, version)) return false;
    LoadGuard guard(career, runningLost);
    auto given = [bytes](std::string_view& out) {
        out = bytes;
        return true;
    };
    if (!loadSections(career, version, given, (const unsigned char*)bytes.data(), guard.kept->builtTeams, false))
        return false;
    guard.keep();
    return true;
}

bool rawLoadUnpacking(Career& career, const unsigned char (&header)[8],
                      const std::function<bool(std::string_view& bytes)>& unpack, bool* runningLost) {
    uint32_t version = 0;
    if (!readHeader(std::string_view((const char*)header, 8), version)) {
        std::string_view ignored;
        unpack(ignored);
        return false;
    }
    LoadGuard guard(career, runningLost);
    // The unpacked bytes begin with the header looked at, being the same chunk decoded whole.
    if (!loadSections(career, version, unpack, header, guard.kept->builtTeams, true)) return false;
    guard.keep();
    return true;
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
