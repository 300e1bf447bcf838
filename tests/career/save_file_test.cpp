// The career save's entry: Career::save and Career::load with the save
// container, the backup fallback, old raw saves at a slot path, and saves
// killed at every step of their write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <set>
#include <string>

#include "career/save/container.h"
#include "career/save/load_report.h"
#include "career/save/save_copy.h"
#include "platform/progress.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/sanitized.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/world_season.h"

namespace {

struct SaveFile : ::testing::Test {
    SmallCareer small;
    ScratchDir dir;
    std::string path = dir.file("partie1.sav");

    // Saves the running career under a name, so that a load shows which one it got.
    bool saveAs(const char* name) {
        g_career.managerName = name;
        return g_career.save(path);
    }
    std::string loadedName() {
        g_career.managerName = "?";
        return g_career.load(path) ? g_career.managerName : std::string("(échec)");
    }
    // The files in the directory other than the save and its backup.
    std::vector<std::string> sideFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
            const std::string name = e.path().filename().string();
            if (name != "partie1.sav" && name != "partie1.sav.bak") names.push_back(name);
        }
        return names;
    }
};

struct ProfileOn {
    ProfileOn() { setenv("VRLX_SAVE_PROFILE", "1", 1); }
    ~ProfileOn() { unsetenv("VRLX_SAVE_PROFILE"); }
};

// The steps the progress screen's frames named, consecutive frames of one
// step counted once.
std::vector<std::string> g_loadFrameSteps;
void recordLoadFrame(const ProgressView& view) {
    if (g_loadFrameSteps.empty() || g_loadFrameSteps.back() != view.step) g_loadFrameSteps.push_back(view.step);
}

SaveStep g_fileKillAt;
void killAtStep(SaveStep step, const std::string&) {
    if (step == g_fileKillAt) raise(SIGKILL);
}

}  // namespace

TEST_F(SaveFile, SavesAndLoadsThroughTheContainer) {
    ASSERT_TRUE(saveAs("premier"));
    // The sections written side by side join into the raw save, byte for byte.
    std::string raw;
    ASSERT_EQ(saveContainerOpenBytes(path, raw), 1);
    EXPECT_TRUE(raw == SmallCareer::save());
    EXPECT_EQ(loadedName(), "premier");
    EXPECT_TRUE(sideFiles().empty());
    ASSERT_TRUE(saveAs("second"));
    EXPECT_EQ(loadedName(), "second");
    EXPECT_TRUE(std::filesystem::exists(path + ".bak"));
    EXPECT_TRUE(sideFiles().empty()) << "no .raw, .rawload or .tmp stays";
}

TEST_F(SaveFile, AMissingDirectoryGivesFalseAndNoSideFile) {
    EXPECT_FALSE(g_career.save(dir.file("absent/partie1.sav")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent")));
    EXPECT_TRUE(sideFiles().empty());
}

TEST_F(SaveFile, ACorruptedSaveLoadsItsBackupAfterTheFallbackLine) {
    ASSERT_TRUE(saveAs("ancien"));
    ASSERT_TRUE(saveAs("nouveau"));
    std::string bytes = dir.read("partie1.sav");
    bytes[bytes.size() / 2] ^= 0x5A;
    dir.write("partie1.sav", bytes);

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loadedName(), "ancien");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Sauvegarde illisible : chargement de la copie de secours " + path + ".bak\n"),
              std::string::npos)
        << log;

    // Without a backup: false, no fallback line, and nothing of the running
    // career, world, level cache or tournament changed.
    std::filesystem::remove(path + ".bak");
    g_career.managerName = "en cours";
    const std::string running = SmallCareer::save();
    const std::vector<int16_t> levels = g_levelCache;
    const IntlState intl = g_intl;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(g_career.load(path));
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("copie de secours"), std::string::npos);
    EXPECT_EQ(SmallCareer::save(), running);
    EXPECT_EQ(g_levelCache, levels);
    EXPECT_EQ(g_intl.qualified, intl.qualified);
    EXPECT_EQ(g_intl.finalTeams, intl.finalTeams);
    EXPECT_TRUE(sideFiles().empty());
}

// A load checks the whole file before it lets the running career go: a
// version it cannot read, and a container damaged past that header (a flipped
// byte, a cut file), are refused without a world built or a copy of the
// running career made, its very records left where they were; a damaged
// backup is refused the same way, with no second try of the load.
TEST_F(SaveFile, AContainerIsRefusedByItsChecksBeforeTheRunningCareerIsLetGo) {
    struct CopyAlways {
        uint64_t was = g_loadCopyMinRaw;
        CopyAlways() { g_loadCopyMinRaw = 0; }
        ~CopyAlways() { g_loadCopyMinRaw = was; }
    } copyAlways;
    const std::string running = SmallCareer::save();
    for (uint32_t version : {SAVE_MIN_VERSION - 1, SAVE_VERSION + 1}) {
        std::string raw = running;
        std::memcpy(raw.data() + 4, &version, 4);
        ASSERT_TRUE(saveContainerWriteBytes(raw, path, true));
        EXPECT_FALSE(g_career.load(path)) << version;
    }
    EXPECT_EQ(small.worldBuilds, 0);
    EXPECT_EQ(SmallCareer::save(), running);

    ASSERT_TRUE(saveContainerWriteBytes(running, path, true));
    std::filesystem::remove(path + ".bak");
    const std::string whole = dir.read("partie1.sav");
    std::string flipped = whole;
    flipped[flipped.size() - 10] ^= 0x5A;  // the last chunk: its CRC no longer matches
    const Team* records = g_world.teams.data();
    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() - 100)}) {
        for (bool backup : {false, true}) {
            SCOPED_TRACE(backup ? "and its backup" : "alone");
            dir.write("partie1.sav", damaged);
            if (backup) dir.write("partie1.sav.bak", damaged);
            LoadReport report;
            ::testing::internal::CaptureStderr();
            EXPECT_FALSE(g_career.load(path, &report));
            ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(report.fault, LoadFault::Damaged);
            EXPECT_FALSE(report.runningLost);
            EXPECT_EQ(small.worldBuilds, 0);
            EXPECT_EQ(g_world.teams.data(), records);
            EXPECT_EQ(SmallCareer::save(), running);
        }
        std::filesystem::remove(path + ".bak");
    }
    ASSERT_TRUE(saveContainerWriteBytes(running, path, true));
    ASSERT_TRUE(g_career.load(path));
    EXPECT_EQ(SmallCareer::save(), running);
}

// A file whose CRC holds but whose content is refused (a byte after the last
// section), loaded over the running career, leaves the game as it was: by the
// digests of a season and of a season change, by the bytes of its own save
// and by what the career does not save. A running career the save itself
// refuses (a squad past the 200 players a load takes) cannot be copied and
// is kept whole.
TEST_F(SaveFile, ALoadRefusedForItsContentLeavesTheRunningCareerAsItWas) {
    struct CopyAlways {
        uint64_t was = g_loadCopyMinRaw;
        CopyAlways() { g_loadCopyMinRaw = 0; }
        ~CopyAlways() { g_loadCopyMinRaw = was; }
    } copyAlways;
    const std::string refused = SmallCareer::save() + std::string(1, '\0');
    ASSERT_TRUE(saveContainerWriteBytes(refused, path, true));
    std::filesystem::remove(path + ".bak");
    for (bool saveable : {true, false}) {
        SCOPED_TRACE(saveable);
        if (!saveable) {
            Team& big = g_world.teams[small.clubs[1]];
            big.squad.resize(201, big.squad[0]);
        }
        g_career.careerRulesOff = true;
        g_career.mgrBooked = {{3, 7}};
        g_career.namedFees.resize(2);
        g_rng.next();
        const uint32_t season = seasonHash(), change = seasonChangeHash();
        const std::string running = saveable ? SmallCareer::save() : std::string();
        const uint64_t rngState = g_rng.state;
        const int builds = small.worldBuilds;
        SaveCopy copy;
        EXPECT_EQ(rawSaveToCopy(g_career, copy), saveable);  // a squad the reader refuses is not saved
        EXPECT_FALSE(g_career.load(path));
        EXPECT_EQ(small.worldBuilds, builds + (saveable ? 2 : 1));
        EXPECT_EQ(seasonHash(), season);
        EXPECT_EQ(seasonChangeHash(), change);
        if (saveable) { EXPECT_EQ(SmallCareer::save(), running); }
        EXPECT_EQ(g_rng.state, rngState);
        EXPECT_TRUE(g_career.careerRulesOff);
        EXPECT_EQ(g_career.mgrBooked, (std::set<std::pair<int32_t, int32_t>>{{3, 7}}));
        EXPECT_EQ(g_career.namedFees.size(), 2u);
        if (!saveable) { EXPECT_EQ(g_world.teams[small.clubs[1]].squad.size(), 201u); }
    }
}

// A load refused for its content after the running career was let go, whose
// copy of the running career cannot be loaded back (memory refused while the
// world is built again), says so and leaves an empty world and career for
// the caller's clean slate: the program goes on.
TEST_F(SaveFile, ARunningCareerThatCannotBeBroughtBackIsReportedAndTheProgramGoesOn) {
    struct CopyAlways {
        uint64_t was = g_loadCopyMinRaw;
        CopyAlways() { g_loadCopyMinRaw = 0; }
        ~CopyAlways() { g_loadCopyMinRaw = was; }
    } copyAlways;
    ASSERT_TRUE(saveContainerWriteBytes(SmallCareer::save() + std::string(1, '\0'), path, true));
    std::filesystem::remove(path + ".bak");
    const int builds = small.worldBuilds;
    g_loadWorldSource = [this, builds](World& w) {
        if (++small.worldBuilds > builds + 1) throw std::bad_alloc();  // the copy's load, after the file's
        w = small.base;
    };
    LoadReport report;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(g_career.load(path, &report));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(report.runningLost);
    EXPECT_EQ(report.fault, LoadFault::Damaged);
    EXPECT_EQ(small.worldBuilds, builds + 2);
    EXPECT_TRUE(g_world.teams.empty());
    EXPECT_NE(log.find("could not be brought back"), std::string::npos) << log;
}

// The copy a load keeps of the running career decodes to the career's raw
// save, byte for byte; a piece cut short does not decode.
TEST_F(SaveFile, TheCopyOfTheRunningCareerDecodesToItsRawSave) {
    SaveCopy copy;
    ASSERT_TRUE(rawSaveToCopy(g_career, copy));
    EXPECT_GT(copy.pieces.size(), 1u);
    RawSaveBytes raw;
    ASSERT_TRUE(saveCopyDecode(copy, raw));
    EXPECT_EQ(raw.view(), SmallCareer::save());
    EXPECT_EQ(copy.rawBytes, raw.size);

    SaveCopy::Piece* longest = &copy.pieces[0];
    for (SaveCopy::Piece& piece : copy.pieces)
        if (piece.stored > longest->stored) longest = &piece;
    longest->stored /= 2;
    EXPECT_FALSE(saveCopyDecode(copy, raw));
    EXPECT_EQ(raw.size, 0u);
}

TEST_F(SaveFile, AnOldRawSaveAtASlotPathLoadsAsIs) {
    ProfileOn profile;
    for (uint32_t version : {21u, 27u, 34u}) {
        SCOPED_TRACE(version);
        g_career.managerName = "format " + std::to_string(version);
        dir.write("partie1.sav", rawSaveBytes(g_career, version));
        g_career.managerName = "?";
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(g_career.load(path));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_career.managerName, "format " + std::to_string(version));
        EXPECT_NE(log.find("LOAD BENCHMARK  lecture+decompression "), std::string::npos) << log;
        EXPECT_NE(log.find("(ancien format)"), std::string::npos) << log;
    }
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(saveAs("compressé"));
    ASSERT_TRUE(g_career.load(path));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("SAVE BENCHMARK  serialisation "), std::string::npos) << log;
    EXPECT_NE(log.find("(compresse)"), std::string::npos) << log;
    EXPECT_TRUE(sideFiles().empty());
}

// A save killed at any step of its write leaves the previous or the new career
// loadable, never neither.
TEST_F(SaveFile, ASaveKilledAtAnyStepLeavesACareerToLoad) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    for (SaveStep step : {SaveStep::Written, SaveStep::Synced, SaveStep::Verified, SaveStep::Rotated,
                          SaveStep::Renamed}) {
        SCOPED_TRACE((int)step);
        ASSERT_TRUE(saveAs("ancien"));
        g_fileKillAt = step;
        const int status = runInChild([this] {
            g_saveStepHook = killAtStep;
            saveAs("nouveau");
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        const std::string name = loadedName();
        EXPECT_TRUE(name == "ancien" || name == "nouveau") << name;
        std::filesystem::remove(dir.file("partie1.sav.tmp"));
    }
}

TEST_F(SaveFile, ASaveUnderAFileSizeLimitFailsAndThePreviousOneLoads) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    ASSERT_TRUE(saveAs("ancien"));
    const int status = runInChild([this] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        return saveAs("nouveau") ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
    EXPECT_EQ(loadedName(), "ancien");
    EXPECT_TRUE(sideFiles().empty());
}

// Why a load failed, and whether the backup was loaded in its place: each
// case the player is told of, the running career untouched when none loads.
TEST_F(SaveFile, ALoadSaysWhyTheSaveDidNotLoad) {
    ASSERT_TRUE(saveAs("ancien"));
    ASSERT_TRUE(saveAs("nouveau"));
    const std::string good = dir.read("partie1.sav"), backup = dir.read("partie1.sav.bak");
    const std::string running = SmallCareer::save();
    auto rawOfVersion = [&](uint32_t version) {
        std::string raw = running;
        std::memcpy(raw.data() + 4, &version, 4);
        return raw;
    };
    enum Kind { Missing, Truncated, Flipped, Newer, NewerContainer, TooOld, OldRawTooOld, Folder };
    const struct { Kind kind; const char* name; LoadFault fault; } CASES[] = {
        {Missing, "missing", LoadFault::Absent},
        {Truncated, "truncated", LoadFault::Damaged},
        {Flipped, "one byte flipped", LoadFault::Damaged},
        {Newer, "newer raw save inside", LoadFault::Newer},
        {NewerContainer, "newer container", LoadFault::Newer},
        {TooOld, "too old raw save inside", LoadFault::TooOld},
        {OldRawTooOld, "too old raw save as it is", LoadFault::TooOld},
        {Folder, "a folder", LoadFault::NotAFile},
    };
    for (bool withBackup : {false, true}) {
        for (const auto& c : CASES) {
            SCOPED_TRACE(std::string(c.name) + (withBackup ? ", with a backup" : ""));
            std::filesystem::remove_all(path);
            std::filesystem::remove(path + ".bak");
            if (withBackup) dir.write("partie1.sav.bak", backup);
            switch (c.kind) {
                case Missing: break;
                case Truncated: dir.write("partie1.sav", good.substr(0, good.size() / 2)); break;
                case Flipped: {
                    std::string bytes = good;
                    bytes[bytes.size() / 3] ^= 0x01;
                    dir.write("partie1.sav", bytes);
                    break;
                }
                case Newer: ASSERT_TRUE(saveContainerWriteBytes(rawOfVersion(SAVE_VERSION + 1), path, true)); break;
                case NewerContainer: {
                    std::string bytes = good;
                    bytes[4] = (char)(ZRV_VERSION + 1);
                    dir.write("partie1.sav", bytes);
                    break;
                }
                case TooOld: ASSERT_TRUE(saveContainerWriteBytes(rawOfVersion(SAVE_MIN_VERSION - 1), path, true)); break;
                case OldRawTooOld: dir.write("partie1.sav", rawOfVersion(SAVE_MIN_VERSION - 1)); break;
                case Folder: ASSERT_TRUE(std::filesystem::create_directory(path)); break;
            }
            if (withBackup) {
                std::filesystem::remove(path + ".bak");
                dir.write("partie1.sav.bak", backup);
            }
            g_career.managerName = "en cours";
            const std::string before = SmallCareer::save();
            LoadReport report;
            ::testing::internal::CaptureStderr();
            const bool loaded = g_career.load(path, &report);
            (void)::testing::internal::GetCapturedStderr();
            EXPECT_EQ(report.fault, c.fault);
            EXPECT_EQ(loaded, withBackup);
            EXPECT_EQ(report.fromBackup, withBackup);
            if (withBackup) {
                EXPECT_EQ(g_career.managerName, "ancien");
            } else {
                EXPECT_EQ(SmallCareer::save(), before);
            }
            ASSERT_TRUE(SmallCareer::load(running));
        }
    }
    // A save that loads reports nothing.
    std::filesystem::remove_all(path);
    dir.write("partie1.sav", good);
    LoadReport report{LoadFault::Damaged, true};
    ASSERT_TRUE(g_career.load(path, &report));
    EXPECT_EQ(report.fault, LoadFault::None);
    EXPECT_FALSE(report.fromBackup);
}

// Why a save failed: a full disk (here a file size limit), a folder that may
// not be written in, a folder at the save's name; the previous save loads.
TEST_F(SaveFile, AFailedSaveNamesItsCause) {
    if (BUILT_WITH_THREAD_SANITIZER) GTEST_SKIP() << "a child forked from a threaded process starts threads";
    ASSERT_TRUE(saveAs("ancien"));
    const int status = runInChild([this] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        WriteFailure failure;
        g_career.managerName = "nouveau";
        if (g_career.save(path, &failure)) return 100;
        return (int)failure.fault;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), (int)WriteFault::DiskFull);
    EXPECT_EQ(loadedName(), "ancien");

    if (geteuid() != 0) {  // root writes anywhere
        ASSERT_EQ(chmod(dir.path.c_str(), 0500), 0);
        WriteFailure failure;
        EXPECT_FALSE(g_career.save(path, &failure));
        chmod(dir.path.c_str(), 0700);
        EXPECT_EQ(failure.fault, WriteFault::NoPermission);
        EXPECT_EQ(failure.path, dir.path);
        EXPECT_EQ(loadedName(), "ancien");
    }

    std::filesystem::remove(path);
    std::filesystem::remove(path + ".bak");
    ASSERT_TRUE(std::filesystem::create_directory(path));
    WriteFailure failure;
    EXPECT_FALSE(g_career.save(path, &failure));
    EXPECT_EQ(failure.fault, WriteFault::FolderInTheWay);
    EXPECT_EQ(failure.path, path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(sideFiles().empty());
}

// A load under the progress screen draws a frame as it begins (the title
// alone), then at each of its steps, in order; drawn at every point or not at
// all, it loads the same career. A save names its steps too.
TEST_F(SaveFile, TheProgressScreenNamesEveryStepOfALoad) {
    ASSERT_TRUE(saveAs("chargé"));
    const std::string saved = SmallCareer::save();
    const double interval = progressInterval();
    progressSetInterval(0);
    for (bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn at every point" : "not drawn");
        g_loadFrameSteps.clear();
        progressSetDrawer(drawn ? recordLoadFrame : nullptr);
        g_career.managerName = "en cours";
        bool loaded;
        {
            ProgressTask task("Chargement de la partie");
            loaded = g_career.load(path);
        }
        progressSetDrawer(nullptr);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(SmallCareer::save(), saved);
        if (drawn) {
            EXPECT_EQ(g_loadFrameSteps,
                      (std::vector<std::string>{"", "Lecture de la sauvegarde", "Clubs et joueurs", "Compétitions",
                                                "Historiques et archives", "Supporters", "Personnalités des joueurs",
                                                "Construction du monde", "Vérifications"}));
        }
    }
    g_loadFrameSteps.clear();
    progressSetDrawer(recordLoadFrame);
    {
        ProgressTask task("Sauvegarde de la partie");
        ASSERT_TRUE(g_career.save(path));
    }
    progressSetDrawer(nullptr);
    progressSetInterval(interval);
    EXPECT_EQ(g_loadFrameSteps,
              (std::vector<std::string>{"", "Écriture de la sauvegarde", "Vérification de la sauvegarde"}));
}
