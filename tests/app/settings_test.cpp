/*
 * Checks that a settings record survives the trip to its text file and back, and that a damaged
 * file costs only its bad lines. The tests save or write vorlix.ini in a scratch folder, load it
 * into a Settings object and look at the return code (1 done, 0 failed), at single fields, or at
 * the text the record writes again. That text is the measure of equality: fileOf saves a record
 * and returns the file, and DEFAULT_FILE is what an untouched record gives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "app/settings.h"

namespace {

// The whole file a fresh record writes, in its fixed order.
const char* const DEFAULT_FILE =
    "half=1\ndifficulty=1\npitch=5\nradar=1\nfullscreen=0\nsound=1\ndeadzone=35\nstyle=1\nmusic=1\n"
    "commentary=1\nmusictrack=0\nvibration=1\nvestiaire=1\narbitre_tenue=0\nvibration_force=2\n"
    "kb0_0=265\nkb0_1=264\nkb0_2=263\nkb0_3=262\nkb0_4=88\nkb0_5=67\nkb0_6=256\nkb0_7=86\nkb0_8=66\nkb0_9=78\n"
    "kb1_0=87\nkb1_1=83\nkb1_2=65\nkb1_3=68\nkb1_4=70\nkb1_5=71\nkb1_6=80\nkb1_7=72\nkb1_8=74\nkb1_9=84\n"
    "pad0_0=7\npad0_1=6\npad0_2=15\npad0_3=8\npad0_4=5\npad0_5=11\n"
    "pad1_0=7\npad1_1=6\npad1_2=15\npad1_3=8\npad1_4=5\npad1_5=11\n"
    "pad2_0=7\npad2_1=6\npad2_2=15\npad2_3=8\npad2_4=5\npad2_5=11\n"
    "pad3_0=7\npad3_1=6\npad3_2=15\npad3_3=8\npad3_4=5\npad3_5=11\n";

// What a record writes: compares two records field by field.
std::string fileOf(const Settings& s) {
    // Two records count as equal here when they print the same. The dead zone is written in whole
    // hundredths, so 0.35 and 0.3501 both give 35.
    ScratchDir dir;
    EXPECT_EQ(s.save(dir.file("vorlix.ini").c_str()), 1);
    return dir.read("vorlix.ini");
}

}  // namespace

TEST(Settings, DefaultsWriteTheFixedFileAndReadBackEqual) {
    ScratchDir dir;
    const std::string path = dir.file("vorlix.ini");
    Settings fresh;
    ASSERT_EQ(fresh.save(path.c_str()), 1);
    EXPECT_EQ(dir.read("vorlix.ini"), DEFAULT_FILE);
    // save writes to this side file first (AFailedWriteKeepsTheOldFile blocks it to force an
    // error), and a successful save must leave none behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Every field away from its default, then the file read over it.
    Settings other;
    // A field that load forgot would keep its odd value and show up in the text comparison at the
    // end.
    other.half = 7;
    other.difficulty = 2;
    other.pitch = 0;
    other.radar = other.sound = other.music = other.commentary = other.vibration = other.lockerRoom = false;
    other.fullscreen = true;
    other.style = 0;
    other.musicTrack = 3;
    other.deadzone = 0.8f;
    other.vibrationForce = 3;
    other.refereeShirt = 4;
    for (auto& layout : other.keys)
        for (int& k : layout) k = 1;
    for (auto& pad : other.pads)
        for (int& b : pad) b = 1;
    ASSERT_NE(fileOf(other), DEFAULT_FILE);
    EXPECT_EQ(other.load(path.c_str()), 1);
    EXPECT_EQ(fileOf(other), DEFAULT_FILE);
}

TEST(Settings, OddFilesApplyEveryValidLineAndNothingElse) {
    struct Case {
        std::string file;
        std::function<bool(const Settings&)> check;
    };
    // A bad index is ignored and the default stays: half=7 is taken, while 9 and -1 leave 1. The
    // dead zone is in hundredths: 10 and 90 are accepted, 5 and 91 leave 0.35. vibration_force is
    // clamped instead, so 0 becomes 1 and 9 becomes 3. For a switch, a number other than 0 means
    // on, as fullscreen=5 shows. When a key is repeated the last valid line wins: half=2 followed
    // by half=x stays 2.
    const Case cases[] = {
        {"half=9\n", [](const Settings& s) { return s.half == 1; }},
        {"half=-1\n", [](const Settings& s) { return s.half == 1; }},
        {"half=7\n", [](const Settings& s) { return s.half == 7; }},
        {"deadzone=5\n", [](const Settings& s) { return s.deadzone == 0.35f; }},
        {"deadzone=90\n", [](const Settings& s) { return s.deadzone == 0.9f; }},
        {"deadzone=91\n", [](const Settings& s) { return s.deadzone == 0.35f; }},
        {"deadzone=10\n", [](const Settings& s) { return s.deadzone == 0.1f; }},
        {"vibration_force=0\n", [](const Settings& s) { return s.vibrationForce == 1; }},
        {"vibration_force=9\n", [](const Settings& s) { return s.vibrationForce == 3; }},
        {"arbitre_tenue=7\n", [](const Settings& s) { return s.refereeShirt == 0; }},
        {"arbitre_tenue=3\n", [](const Settings& s) { return s.refereeShirt == 3; }},
        {"style=2\n", [](const Settings& s) { return s.style == 1; }},
        {"style=0\nradar=-4\nfullscreen=5\n",
         [](const Settings& s) { return s.style == 0 && s.radar && s.fullscreen; }},
        {"kb1_4=81\n", [](const Settings& s) { return s.keys[1][4] == 81; }},
        {"pad3_5=12\n", [](const Settings& s) { return s.pads[3][5] == 12 && s.pads[2][5] == 11; }},
        // Bindings outside the tables, or keys that only look like one.
        {"kb2_0=81\npad4_0=81\nkb0_10=81\nkb-1_0=81\nkb0_0x=81\nKB0_0=81\n",
         [](const Settings& s) { return fileOf(s) == DEFAULT_FILE; }},
        // A blank first line, a line without '=' and a bad number cost only themselves.
        {"\nhalf=3\n", [](const Settings& s) { return s.half == 3; }},
        {"radar\nhalf=3\n", [](const Settings& s) { return s.half == 3 && s.radar; }},
        {"half=2\ndifficulty=0\nhalf=x\npitch=2\nkb0_4=81\n",
         [](const Settings& s) { return s.half == 2 && s.difficulty == 0 && s.pitch == 2 && s.keys[0][4] == 81; }},
        {"half=3x\nhalf=\nhalf=99999999999\nhalf= 4 \n", [](const Settings& s) { return s.half == 4; }},
        // Screens index name tables with these.
        {"difficulty=7\npitch=6\nmusictrack=9\n",
         [](const Settings& s) { return s.difficulty == 1 && s.pitch == 5 && s.musicTrack == 0; }},
        {"difficulty=-1\npitch=-1\nmusictrack=-1\n",
         [](const Settings& s) { return s.difficulty == 1 && s.pitch == 5 && s.musicTrack == 0; }},
        {"difficulty=2\npitch=4\nmusictrack=8\n",
         [](const Settings& s) { return s.difficulty == 2 && s.pitch == 4 && s.musicTrack == 8; }},
        // Windows line ends and a last line without one.
        {"half=3\r\npitch=1\r\nstyle=0", [](const Settings& s) { return s.half == 3 && s.pitch == 1 && s.style == 0; }},
        // An over-long line is skipped whole, never read as a second line.
        {std::string(300, 'x') + "half=4\nsound=0\n", [](const Settings& s) { return s.half == 1 && !s.sound; }},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.write("vorlix.ini", c.file);
        Settings s;
        // load returns 1 although lines were ignored; 0 is what a missing file gives.
        EXPECT_EQ(s.load(dir.file("vorlix.ini").c_str()), 1) << c.file;
        EXPECT_TRUE(c.check(s)) << "file: " << c.file << "\nread as:\n" << fileOf(s);
    }
}

TEST(Settings, IgnoredLinesAreLoggedByNumber) {
    ScratchDir dir;
    dir.write("vorlix.ini", "\nhalf=3\nradar\nhalf=x\nnope=1\npitch=2\n");
    Settings s;
    testing::internal::CaptureStderr();
    s.load(dir.file("vorlix.ini").c_str());
    std::string log = testing::internal::GetCapturedStderr();
    const std::string file = "[" + dir.file("vorlix.ini") + "]\n";
    EXPECT_EQ(log, "SETTINGS: line 1 ignored " + file + "SETTINGS: line 3 ignored " + file +
                       "SETTINGS: line 4 ignored " + file + "SETTINGS: line 5 ignored " + file);
    EXPECT_EQ(s.half, 3);
    EXPECT_EQ(s.pitch, 2);
}

TEST(Settings, DeadZoneStepsSurviveSaveAndLoad) {
    ScratchDir dir;
    const std::string path = dir.file("vorlix.ini");
    Settings s;
    // In hundredths this is 29.999998, so a save that cut off the fraction would write 29; the
    // file must hold 30.
    s.deadzone -= 0.05f;  // one step down on the controls screen: 0.29999998
    ASSERT_EQ(s.save(path.c_str()), 1);
    EXPECT_NE(dir.read("vorlix.ini").find("\ndeadzone=30\n"), std::string::npos);
    Settings back;
    back.load(path.c_str());
    EXPECT_FLOAT_EQ(back.deadzone, 0.30f);
    // Each further step saved and read back loses nothing.
    for (int hundredths : {25, 20, 15, 10}) {
        // Each round starts from the value just read back, so a rounding loss would add up over
        // the four steps.
        back.deadzone -= 0.05f;
        back.save(path.c_str());
        EXPECT_NE(dir.read("vorlix.ini").find("\ndeadzone=" + std::to_string(hundredths) + "\n"), std::string::npos);
        back.load(path.c_str());
        EXPECT_FLOAT_EQ(back.deadzone, hundredths / 100.0f);
    }
}

TEST(Settings, AFailedWriteKeepsTheOldFile) {
    ScratchDir dir;
    const std::string path = dir.file("vorlix.ini");
    dir.write("vorlix.ini", "half=6\n");
    // The temporary file cannot be created: a directory holds its name.
    std::filesystem::create_directory(path + ".tmp");
    Settings s;
    testing::internal::CaptureStderr();
    // The new text goes to the side file before the real one is touched, so the error comes while
    // half=6 is still whole on disk.
    EXPECT_EQ(s.save(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "SETTINGS: could not write [" + path + "]\n");
    EXPECT_EQ(dir.read("vorlix.ini"), "half=6\n");

    testing::internal::CaptureStderr();
    EXPECT_EQ(s.save(dir.file("missing/vorlix.ini").c_str()), 0);
    testing::internal::GetCapturedStderr();
}

TEST(Settings, MissingFileKeepsTheRecord) {
    ScratchDir dir;
    Settings s;
    // 5 differs from the default 1, so a load that reset the record before opening the file would
    // be noticed.
    s.half = 5;
    EXPECT_EQ(s.load(dir.file("vorlix.ini").c_str()), 0);
    EXPECT_EQ(s.half, 5);
}

TEST(Settings, HalfSecondsAndResetControls) {
    const float expected[NUM_HALF] = {120, 180, 240, 300, 420, 600, 1200, 2700};
    Settings s;
    // half is an index, not a length: 0 gives 120 s and 7 gives 2700 s. A fresh record holds 1,
    // hence the 180 s checked after the loop.
    for (int i = 0; i < NUM_HALF; ++i) {
        s.half = i;
        EXPECT_EQ(s.halfSeconds(), expected[i]);
    }
    EXPECT_EQ(Settings().halfSeconds(), 180.0f);

    s.keys[0][4] = 81;
    s.pads[2][1] = 9;
    s.deadzone = 0.6f;
    s.style = 0;
    s.half = 6;
    s.resetControls();
    // The expected record is a default one with only style and half changed, so equal texts show
    // both sides of the rule: keys, pads and dead zone went back, and the two choices that are not
    // controls stayed.
    Settings expect;
    expect.style = 0;
    expect.half = 6;
    EXPECT_EQ(fileOf(s), fileOf(expect));
}
