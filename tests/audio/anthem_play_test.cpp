// Playing anthems on the null device: the choice by code, the render cache,
// custom files, and what each start of music stops.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/anthem.h"
#include "tests/audio/audio_fixture.h"

namespace {

// A menu track and a jingle sounding together, as no rule of the unit would
// leave them, so that one start can be seen stopping both.
void startTrackAndJingle() {
    g_music = g_tracks[3];
    PlaySound(g_music);
    PlaySound(g_jingles[2]);
}

// The play index whose cached sound is the current anthem, or 99.
int currentAnthemIndex() {
    for (const auto& [index, sound] : g_anthemSnd)
        if (sound.stream.buffer == g_anthemCur.stream.buffer) return index;
    return 99;
}

// The unit with a walk-out file and a custom anthem file written for the test.
class AnthemUnit : public AudioUnit {
protected:
    void SetUp() override {
        AudioUnit::SetUp();
        walkout = testDir() + "/walkout.wav";
        writeToneWav(walkout, 10.0, 8000);
    }
    void TearDown() override {
        for (const char* code : {"SCO", "XYZ"}) audioSetAnthemFile(code, "");
        AudioUnit::TearDown();
    }
    std::string walkout;
};

} // namespace

TEST_F(AnthemUnit, NationCodesPlayTheirScoreRenderedOnce) {
    const struct {
        const char* code;
        int index;
    } CASES[] = {{"ENG", 14}, {"NIR", 14}, {"LIE", 14}, {"RSA", 33}, {"SCO", -1}};
    for (const auto& c : CASES) {
        audioAnthemCode(c.code);
        EXPECT_EQ(currentAnthemIndex(), c.index) << c.code;
        EXPECT_TRUE(audioAnthemPlaying()) << c.code;
        EXPECT_FLOAT_EQ(audioAnthemSeconds(), (float)g_anthemCur.frameCount / 22050.0f) << c.code;
    }
    // Rows 14 and 33 and generic 0, each rendered once.
    EXPECT_EQ(g_anthemSnd.size(), 3u);
    // Only one anthem sounds: each start stopped the one before.
    int sounding = 0;
    for (const auto& [index, sound] : g_anthemSnd) sounding += IsSoundPlaying(sound);
    EXPECT_EQ(sounding, 1);
    audioStopAnthem();
    EXPECT_FALSE(audioAnthemPlaying());
    EXPECT_FALSE(g_anthemOn);
}

TEST_F(AnthemUnit, ASecondPlayRestartsTheSameRender) {
    audioAnthemPlayIndex(-4);
    Sound first = g_anthemCur;
    EXPECT_EQ(first.frameCount, 589837u);
    pullLeft(0.5);
    audioAnthemPlayIndex(-4);
    EXPECT_EQ(g_anthemCur.stream.buffer, first.stream.buffer);
    EXPECT_EQ(g_anthemSnd.size(), 1u);
    EXPECT_TRUE(IsSoundPlaying(g_anthemCur));
}

TEST_F(AnthemUnit, AnIndexNamingNoAnthemOnlyStopsTheAnthem) {
    for (int index : {-7, 34}) {
        audioWalkoutPlay(walkout);
        audioAnthemPlayIndex(-1);  // by index it leaves the walk-out music alone
        ASSERT_TRUE(audioAnthemPlaying());
        ASSERT_TRUE(audioWalkoutPlaying());
        startTrackAndJingle();
        audioAnthemPlayIndex(index);
        EXPECT_FALSE(audioAnthemPlaying()) << index;
        EXPECT_FALSE(g_anthemOn) << index;
        EXPECT_TRUE(IsSoundPlaying(g_music)) << index;
        EXPECT_TRUE(IsSoundPlaying(g_jingles[2])) << index;
        EXPECT_TRUE(audioWalkoutPlaying()) << index;
        EXPECT_EQ(g_anthemSnd.count(index), 0u) << index;
        audioWalkoutStop();
    }
}

TEST_F(AnthemUnit, CustomFilesPlayOrFallBackToTheBuiltInAnthemWithOneLogLine) {
    std::string dir = testDir();
    std::string longFile = dir + "/long.wav", corrupt = dir + "/corrupt.ogg";
    writeToneWav(longFile, 200.0, 8000);
    {
        std::ofstream f(corrupt, std::ios::binary);
        f << "OggS but not really an Ogg Vorbis stream at all";
    }
    struct Case {
        std::string path;
        bool custom;     // the file plays, not the built-in anthem
        int warnings;    // log lines of the refusal
        const char* what;
    };
    const Case CASES[] = {
        {longFile, true, 0, "a 200 s WAV"},
        {dir + "/missing.ogg", false, 1, "a missing file"},
        {corrupt, false, 1, "a corrupt file"},
        {dir, false, 1, "a directory"},
    };
    for (const Case& c : CASES) {
        audioSetAnthemFile("SCO", c.path);
        WarningCount log;
        audioAnthemCode("SCO");
        EXPECT_EQ(log.seen(), c.warnings) << c.what;
        EXPECT_EQ(g_anthemMusOn, c.custom) << c.what;
        EXPECT_EQ(g_anthemOn, !c.custom) << c.what;
        EXPECT_TRUE(audioAnthemPlaying()) << c.what;
        if (c.custom) EXPECT_FLOAT_EQ(audioAnthemSeconds(), 90.0f) << c.what;  // reported at most 90 s
        else EXPECT_EQ(currentAnthemIndex(), -1) << c.what;                   // generic 0, SCO's own
        audioStopAnthem();
        EXPECT_FALSE(g_anthemMusOn) << c.what;
    }
    // A code with a file keeps its built-in name; the map holds what was set.
    EXPECT_EQ(audioAnthemName("SCO"), "Hymne de la sélection (marche)");
    EXPECT_EQ(audioAnthemFile("SCO"), dir);
    audioSetAnthemFile("SCO", "");
    EXPECT_EQ(audioAnthemFile("SCO"), "");
    EXPECT_TRUE(audioAnthemFiles().empty());
}

TEST_F(AnthemUnit, ALongCustomFileReportsNinetySecondsAndPlaysOn) {
    std::string path = testDir() + "/long.wav";
    writeToneWav(path, 200.0, 8000);
    audioSetAnthemFile("XYZ", path);
    audioAnthemCode("XYZ");
    ASSERT_TRUE(g_anthemMusOn);
    EXPECT_FLOAT_EQ(audioAnthemSeconds(), 90.0f);
    for (int frame = 0; frame < 190; ++frame) {  // 95 s, fed twice a second
        audioUpdate();
        headlessStepTime(0.5);
    }
    audioUpdate();
    EXPECT_TRUE(audioAnthemPlaying());
    EXPECT_GT(GetMusicTimePlayed(g_anthemMus), 90.0f);
    EXPECT_FLOAT_EQ(audioAnthemSeconds(), 90.0f);
}

// ---------------------------------------------------------------------------
// One piece of music at a time
// ---------------------------------------------------------------------------

TEST_F(AnthemUnit, AnAnthemByCodeStopsTheTrackTheJinglesAndTheWalkout) {
    audioWalkoutPlay(walkout);
    startTrackAndJingle();
    ASSERT_TRUE(audioWalkoutPlaying());
    audioAnthemCode("BRA");
    EXPECT_FALSE(IsSoundPlaying(g_music));
    EXPECT_FALSE(anyJingle());
    EXPECT_FALSE(audioWalkoutPlaying());
    EXPECT_EQ(currentAnthemIndex(), -3);
    EXPECT_TRUE(audioAnthemPlaying());
    // While it sounds, the menu music stays silent.
    audioMusic(true);
    EXPECT_FALSE(IsSoundPlaying(g_music));
}

TEST_F(AnthemUnit, WalkoutMusicStopsTheTrackTheJinglesAndTheAnthem) {
    audioAnthemPlayIndex(-2);
    startTrackAndJingle();
    audioWalkoutPlay(walkout);
    EXPECT_TRUE(audioWalkoutPlaying());
    EXPECT_FALSE(IsSoundPlaying(g_music));
    EXPECT_FALSE(anyJingle());
    EXPECT_FALSE(audioAnthemPlaying());
    EXPECT_FALSE(g_anthemOn);
    // A second walk-out file replaces the first: one stream sounds.
    audioWalkoutPlay(walkout);
    EXPECT_TRUE(audioWalkoutPlaying());
    pullLeft(1.0);
    audioWalkoutStop();
    std::vector<float> after = pullLeft(0.2);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(AnthemUnit, MenuMusicStaysSilentWhileWalkoutMusicPlays) {
    // The regression: a track must not start under the walk-out music, nor
    // keep playing once it is loaded.
    audioWalkoutPlay(walkout);
    for (int frame = 0; frame < 3; ++frame) {
        audioUpdate();
        audioMusic(true);
        EXPECT_FALSE(IsSoundPlaying(g_music)) << "frame " << frame;
    }
    g_music = g_tracks[1];
    PlaySound(g_music);
    audioMusic(true);
    EXPECT_FALSE(IsSoundPlaying(g_music));
    // Once it is gone the menu music comes back.
    audioWalkoutStop();
    audioMusic(true);
    EXPECT_TRUE(IsSoundPlaying(g_music));
}

TEST_F(AnthemUnit, APreviewStopsEverySoundButTheApplause) {
    audioWalkoutPlay(walkout);
    audioAnthemPlayIndex(-1);
    startTrackAndJingle();
    audioApplause(0.8f);
    audioCrowd(true, 0.5f);
    audioPlay(3);
    PlaySound(g_fanVoice[4]);
    audioPreview(0, 21);
    EXPECT_TRUE(IsSoundPlaying(g_sfx[21]));
    EXPECT_FALSE(IsSoundPlaying(g_sfx[3]));
    EXPECT_FALSE(IsSoundPlaying(g_crowd));
    EXPECT_FALSE(IsSoundPlaying(g_fanVoice[4]));
    EXPECT_FALSE(IsSoundPlaying(g_music));
    EXPECT_FALSE(anyJingle());
    EXPECT_FALSE(audioAnthemPlaying());
    EXPECT_FALSE(audioWalkoutPlaying());
    EXPECT_TRUE(IsMusicStreamPlaying(g_applause));
    EXPECT_TRUE(audioPreviewPlaying());
}

TEST_F(AnthemUnit, ShutdownReleasesTheRendersAndTheStreams) {
    std::string custom = testDir() + "/custom.wav";
    writeToneWav(custom, 5.0, 8000);
    audioSetAnthemFile("XYZ", custom);
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            audioWalkoutPlay(walkout);
            audioAnthemPlayIndex(-2);
            ASSERT_TRUE(audioWalkoutPlaying());
        } else {
            audioAnthemCode("XYZ");
            ASSERT_TRUE(g_anthemMusOn);
        }
        Music stream = round == 0 ? g_walkMus : g_anthemMus;
        audioShutdown();
        EXPECT_FALSE(IsMusicValid(stream)) << round;
        EXPECT_TRUE(g_anthemSnd.empty()) << round;
        EXPECT_FALSE(g_anthemOn || g_anthemMusOn || g_walkOn) << round;
        EXPECT_FALSE(audioAnthemPlaying()) << round;
        // The files chosen for the run stay; a new start plays again.
        EXPECT_EQ(audioAnthemFile("XYZ"), custom);
        audioInit();
        audioBankWait();
        ASSERT_TRUE(g_ok);
    }
}
