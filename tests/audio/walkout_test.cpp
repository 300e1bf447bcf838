// Walk-out music and the sound test on the null device, with headless time
// stepped frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/anthem.h"
#include "tests/audio/audio_fixture.h"

namespace {

int playingWalkoutTrack() {
    for (int k = 0; k < TRACK_COUNT; ++k)
        if (IsSoundPlaying(g_tracks[k])) return k;
    return -1;
}

// The unit and a headless window whose frames last 1/60 s.
class WalkoutUnit : public AudioUnit {
protected:
    void SetUp() override {
        AudioUnit::SetUp();
        InitWindow(64, 36, "walk-out");
        headlessSetFrameStep(1.0 / 60.0);
        nextFrame();  // GetFrameTime is a frame's length from here on
        dir = testDir();
    }
    void TearDown() override {
        AudioUnit::TearDown();
        CloseWindow();
    }
    // The shell's frame, as far as sound goes: the pump, then the frame's time.
    void frame() {
        audioUpdate();
        nextFrame();
    }
    static void nextFrame() {
        BeginDrawing();
        EndDrawing();
    }
    std::string file(const char* name, double seconds) {
        std::string path = dir + "/" + name;
        writeToneWav(path, seconds, 8000);
        return path;
    }
    std::string dir;
};

} // namespace

TEST_F(WalkoutUnit, RepeatedFadeCallsDoNotRestartItAndTheMusicIsGoneAfterTwoSeconds) {
    audioWalkoutPlay(file("walkout.wav", 10.0));
    ASSERT_TRUE(audioWalkoutPlaying());
    int frames = 0;
    audioWalkoutFade();
    for (; frames < 60; ++frames) {
        audioWalkoutFade();  // every frame, as the ceremony asks
        frame();
    }
    EXPECT_NEAR(g_walkFade, 0.5f, 0.01f);  // one second: half way, not back at the start
    for (; frames < 114; ++frames) {
        audioWalkoutFade();
        frame();
    }
    EXPECT_TRUE(audioWalkoutPlaying());  // 1.9 s
    for (; frames < 122; ++frames) {
        audioWalkoutFade();
        frame();
    }
    EXPECT_FALSE(audioWalkoutPlaying());  // 2.03 s: faded out and unloaded
    EXPECT_FALSE(IsMusicValid(g_walkMus));
    std::vector<float> after = pullLeft(0.2);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0.0f; }));
    // A fade with no walk-out music does nothing.
    audioWalkoutFade();
    EXPECT_LT(g_walkFade, 0.0f);
}

TEST_F(WalkoutUnit, AMissingFileStopsTheMusicPlayingAndLeavesSilence) {
    audioWalkoutPlay(file("walkout.wav", 10.0));
    frame();
    std::vector<float> before = pullLeft(0.1);
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](float v) { return v != 0.0f; }));
    WarningCount log;
    audioWalkoutPlay(dir + "/no such file.ogg");
    EXPECT_EQ(log.seen(), 1);
    EXPECT_FALSE(audioWalkoutPlaying());
    frame();
    std::vector<float> after = pullLeft(0.3);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float v) { return v == 0.0f; }));
    // An empty path stops it too, without a word.
    audioWalkoutPlay(file("walkout.wav", 10.0));
    ASSERT_TRUE(audioWalkoutPlaying());
    WarningCount quiet;
    audioWalkoutPlay("");
    EXPECT_FALSE(audioWalkoutPlaying());
    EXPECT_EQ(quiet.seen(), 0);
}

TEST_F(WalkoutUnit, AFileThatEndsIsUnloadedByTheNextUpdate) {
    audioWalkoutPlay(file("short.wav", 0.5));
    ASSERT_TRUE(audioWalkoutPlaying());
    headlessStepTime(0.7);  // the mixer plays it to its end
    EXPECT_FALSE(IsMusicStreamPlaying(g_walkMus));
    EXPECT_TRUE(audioWalkoutPlaying());
    audioUpdate();
    EXPECT_FALSE(audioWalkoutPlaying());
    // With it gone, the menu music may start again.
    audioMusic(true);
    EXPECT_GE(playingWalkoutTrack(), 0);
}

TEST_F(WalkoutUnit, AJingleEndsTheWalkoutMusicForGood) {
    audioWalkoutPlay(file("walkout.wav", 10.0));
    audioJingle(4);
    EXPECT_FALSE(audioWalkoutPlaying());
    EXPECT_FALSE(IsMusicValid(g_walkMus));
    EXPECT_TRUE(IsSoundPlaying(g_jingles[4]));
}

// ---------------------------------------------------------------------------
// Sound test
// ---------------------------------------------------------------------------

TEST_F(WalkoutUnit, PreviewingATrackMovesTheRotationOn) {
    audioMusic(true);
    ASSERT_EQ(playingWalkoutTrack(), 0);
    StopSound(g_music);  // the track ends
    audioPreview(2, 5);
    EXPECT_EQ(playingWalkoutTrack(), 5);
    EXPECT_TRUE(audioPreviewPlaying());
    audioMusic(true);  // the shell's request is ignored during the preview
    EXPECT_EQ(playingWalkoutTrack(), 5);
    audioPreviewStop();
    EXPECT_EQ(playingWalkoutTrack(), -1);
    audioMusic(true);
    EXPECT_EQ(playingWalkoutTrack(), 6);
}

TEST_F(WalkoutUnit, AnthemPreviewsPlayTheBuiltInAnthemOfTheirListPosition) {
    audioSetAnthemFile("SCO", file("custom.wav", 5.0));
    audioPreview(4, 34);
    EXPECT_TRUE(g_anthemOn);
    EXPECT_FALSE(g_anthemMusOn);  // never a custom file
    ASSERT_EQ(g_anthemSnd.count(-1), 1u);
    EXPECT_EQ(g_anthemCur.stream.buffer, g_anthemSnd[-1].stream.buffer);
    EXPECT_EQ(audioPreviewName(4, 34), "Hymne de la sélection (marche)");
    EXPECT_TRUE(audioPreviewPlaying());
    audioPreviewStop();
    EXPECT_FALSE(audioPreviewPlaying());
    EXPECT_FALSE(audioAnthemPlaying());
    audioSetAnthemFile("SCO", "");
}

TEST_F(WalkoutUnit, ItemsOutOfRangePlayNothingButHoldTheMenuMusicUntilStopped) {
    struct Case {
        int category, item;
        bool blocksMusic;
    };
    const Case CASES[] = {{1, 13, true}, {2, 8, true}, {3, 9, true}, {4, 40, true}, {0, 24, false}, {5, 0, false}};
    for (const Case& c : CASES) {
        audioPreview(c.category, c.item);
        EXPECT_FALSE(audioPreviewPlaying()) << c.category << "/" << c.item;
        EXPECT_FALSE(audioAnthemPlaying()) << c.category << "/" << c.item;
        audioMusic(true);
        EXPECT_EQ(playingWalkoutTrack() < 0, c.blocksMusic) << c.category << "/" << c.item;
        audioPreviewStop();
        audioMusic(true);
        EXPECT_GE(playingWalkoutTrack(), 0) << c.category << "/" << c.item;
    }
}

TEST_F(WalkoutUnit, EachCategoryPlaysItsItem) {
    struct Case {
        int category, item;
        const Sound* sound;
    };
    const Case CASES[] = {
        {0, 1, &g_sfx[1]}, {1, 0, &g_crowd}, {1, 12, &g_fanVoice[11]}, {2, 7, &g_tracks[7]}, {3, 8, &g_jingles[8]},
    };
    for (const Case& c : CASES) {
        audioPreview(c.category, c.item);
        EXPECT_TRUE(IsSoundPlaying(*c.sound)) << c.category << "/" << c.item;
        EXPECT_TRUE(audioPreviewPlaying()) << c.category << "/" << c.item;
        StopSound(*c.sound);  // it ends
        EXPECT_FALSE(audioPreviewPlaying()) << c.category << "/" << c.item;
    }
    audioPreviewStop();
}

TEST(SoundTestNames, CountsAndNames) {
    const int COUNTS[] = {24, 13, 8, 9, 40, 0};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(audioPreviewCount(c), COUNTS[c]) << c;
    EXPECT_EQ(audioPreviewCount(-1), 0);
    EXPECT_EQ(audioPreviewName(1, 0), "Rumeur du stade (boucle)");
    EXPECT_EQ(audioPreviewName(1, 1), "Chant : « Allez ! »");
    EXPECT_EQ(audioPreviewName(1, 13), "");
    EXPECT_EQ(audioPreviewName(5, 0), "");
    EXPECT_EQ(audioPreviewName(0, -1), "");
    EXPECT_EQ(audioPreviewName(0, 20), "Menu : déplacement");
    EXPECT_EQ(audioPreviewName(4, 13), audioAnthemListName(13));
    // Without the device nothing plays and nothing is current.
    audioPreview(0, 1);
    EXPECT_FALSE(audioPreviewPlaying());
    EXPECT_EQ(g_prevCat, -1);
}
