// The playback rules on the null device: menu music, jingles, crowd,
// applause, effects and the chant player.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/audio/audio_fixture.h"

namespace {

// Which of the sounds plays, -1 for none.
int playingOf(const Sound* sounds, int count) {
    int found = -1;
    for (int k = 0; k < count; ++k)
        if (IsSoundPlaying(sounds[k])) {
            EXPECT_EQ(found, -1) << "two at once";
            found = k;
        }
    return found;
}

int playingMenuTrack() { return playingOf(g_tracks, TRACK_COUNT); }

int playingChant() { return playingOf(g_fanVoice, CHANT_COUNT); }

// The track that ends: the next request starts another.
void endTrack() { StopSound(g_music); }

// A 16-bit sample of a sound as the device reads it.
float asPlayed(int16_t v) { return v / 32768.0f; }

} // namespace

TEST_F(AudioUnit, RotationRunsThroughTheEightTracksAndBack) {
    const int EXPECTED[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
    for (int expected : EXPECTED) {
        audioMusic(true);
        EXPECT_EQ(playingMenuTrack(), expected);
        EXPECT_EQ(audioCurrentTrack(), expected);
        audioMusic(true);  // a playing track simply continues
        EXPECT_EQ(playingMenuTrack(), expected);
        endTrack();
    }
    // A frame without music stops the track; the next start is the following one.
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 2);
    audioMusic(false);
    EXPECT_EQ(playingMenuTrack(), -1);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 3);
}

TEST_F(AudioUnit, TrackModesFixTheTrackAndAChangeStopsTheOnePlaying) {
    audioMusic(true);
    endTrack();
    g_curTrack = 4;  // as after five tracks in rotation
    // Track 5 plays, mode 3 stops it and the next start is track 2, again and again.
    audioMusic(true);
    ASSERT_EQ(playingMenuTrack(), 5);
    audioSetTrackMode(3);
    EXPECT_EQ(playingMenuTrack(), -1);
    EXPECT_EQ(audioCurrentTrack(), 2);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 2);
    audioSetTrackMode(3);  // the same mode twice stops nothing
    EXPECT_EQ(playingMenuTrack(), 2);
    endTrack();
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 2);
    // Modes past 8 are track 7.
    audioSetTrackMode(12);
    EXPECT_EQ(audioCurrentTrack(), 7);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 7);
    // Back to rotation: the next start follows the fixed track.
    audioSetTrackMode(0);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 0);
}

TEST_F(AudioUnit, TrackNamesAndRotationFromAFixedTrackWithoutAnEarlierRotation) {
    const char* NAMES[] = {"Zorvane", "Vestiaire", "Nuit européenne", "Mercato",
                           "Derby",   "Copacabana", "Tifo",           "Nuit au stade"};
    EXPECT_EQ(audioTrackCount(), 8);
    for (int k = 0; k < 8; ++k) EXPECT_STREQ(audioTrackName(k), NAMES[k]);
    EXPECT_STREQ(audioTrackName(8), "");
    EXPECT_STREQ(audioTrackName(-1), "");
    audioSetTrackMode(4);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 3);
    audioSetTrackMode(0);
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 3) << "no rotation start yet: the fixed track itself";
}

TEST_F(AudioUnit, JinglesHoldBackTracksAndFollowTheirSettings) {
    audioMusic(true);
    ASSERT_EQ(playingMenuTrack(), 0);
    audioJingle(2);
    EXPECT_EQ(playingMenuTrack(), -1) << "a jingle stops the track";
    EXPECT_TRUE(IsSoundPlaying(g_jingles[2]));
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), -1) << "no track over a jingle";
    audioJingle(5);
    EXPECT_FALSE(IsSoundPlaying(g_jingles[2])) << "one jingle at a time";
    EXPECT_TRUE(IsSoundPlaying(g_jingles[5]));
    StopSound(g_jingles[5]);  // the jingle ends: the next track starts
    audioMusic(true);
    EXPECT_EQ(playingMenuTrack(), 1);
    // With music off a jingle is silent, a forced one plays while effects are on.
    audioMusicEnabled(false);
    EXPECT_EQ(playingMenuTrack(), -1);
    audioJingle(0);
    EXPECT_FALSE(anyJingle());
    audioJingleForce(6);
    EXPECT_TRUE(IsSoundPlaying(g_jingles[6]));
    StopSound(g_jingles[6]);
    audioSetEnabled(false);
    audioJingleForce(6);
    EXPECT_FALSE(anyJingle());
    audioJingle(9);
    audioJingle(-1);
    EXPECT_FALSE(anyJingle());
}

TEST_F(AudioUnit, ApplauseCrowdAndEffectsFollowTheirLevelsAndSettings) {
    // The applause loop: 3 plays at volume 1, its first frames as its WAV holds them.
    float level = centredLevel();
    audioApplause(3.0f);
    EXPECT_TRUE(IsMusicStreamPlaying(g_applause));
    std::vector<float> mix = pullLeft(0.01);
    for (int j : {10, 100, 200}) {
        int16_t v = (int16_t)(g_applauseWav[44 + 2 * j] | g_applauseWav[45 + 2 * j] << 8);
        EXPECT_NEAR(mix[2 * j], asPlayed(v) * level, 1e-6) << "sample " << j;
    }
    audioApplause(0.005f);
    EXPECT_FALSE(IsMusicStreamPlaying(g_applause));
    // The crowd bed plays while effects are on and stops with the chants when they are off.
    audioCrowd(true, 0.3f);
    EXPECT_TRUE(IsSoundPlaying(g_crowd));
    audioSupporters(1, 1.0f);
    EXPECT_NE(playingChant(), -1);
    audioSetEnabled(false);
    EXPECT_FALSE(IsSoundPlaying(g_crowd));
    EXPECT_EQ(playingChant(), -1);
    audioSetEnabled(true);
    audioCrowd(true, 0.3f);
    audioSupporters(1, 1.0f);
    g_enabled = false;  // effects off without the setter's own stop
    audioCrowd(true, 0.3f);
    EXPECT_FALSE(IsSoundPlaying(g_crowd)) << "crowd on with effects off stops the crowd";
    EXPECT_EQ(playingChant(), -1) << "and the chants";
    audioApplause(3.0f);
    EXPECT_FALSE(IsMusicStreamPlaying(g_applause));
    g_enabled = true;
    // Effects: 0..23 only.
    audioPlay(24);
    audioPlay(-1);
    for (const Sound& s : g_sfx) EXPECT_FALSE(IsSoundPlaying(s));
    audioPlay(23);
    EXPECT_TRUE(IsSoundPlaying(g_sfx[23]));
}

TEST_F(AudioUnit, CelebrationChantsInTurnWithShortPausesAndWhistlesCutIn) {
    InitWindow(64, 48, "audio");  // frames advance time and the null device
    ASSERT_TRUE(headlessActive());
    const int ORDER[] = {4, 10, 8, 11, 9, 4};
    int heard = 0, previous = -1, frame = 0, silentSince = -1;
    while (heard < 6 && frame < 60 * 60) {
        audioSupporters(5, 1.0f);
        int now = playingChant();
        if (now != previous) {
            if (now >= 0) {
                ASSERT_EQ(now, ORDER[heard]) << "chant " << heard;
                if (heard > 0) {
                    double pause = (frame - silentSince) / 60.0;
                    EXPECT_NEAR(pause, 0.6, 0.05) << "pause before chant " << heard;
                }
                ++heard;
            } else {
                silentSince = frame;
            }
            previous = now;
        }
        BeginDrawing();
        EndDrawing();
        ++frame;
    }
    EXPECT_EQ(heard, 6);
    // Whistling cuts the chant at once; the whistles repeat.
    ASSERT_EQ(playingChant(), 4);
    audioSupporters(4, 1.0f);
    EXPECT_EQ(playingChant(), 1);
    // Tense silence, or no intensity, stops every chant.
    audioSupporters(3, 1.0f);
    EXPECT_EQ(playingChant(), -1);
    audioSupporters(2, 1.0f);
    EXPECT_NE(playingChant(), -1);
    audioSupporters(2, 0.0f);
    EXPECT_EQ(playingChant(), -1);
    CloseWindow();
}

TEST_F(AudioUnit, ChantVolumesFollowMoodAndIntensity) {
    // Chants 4, 9 and 5 draw only after their own reseeding, so a lone render is the sound that plays.
    struct Case {
        int mood;
        float intensity;
        int chant;
        float volume;
    };
    const Case CASES[] = {
        {5, 0.9f, 4, 0.6426f},  // min(0.9 x 1.7 x 0.42, 0.85)
        {0, 2.0f, 9, 0.272f},   // min(1 x 1.7 x 0.16, 0.85), the rotation going on across sets
        {0, 0.5f, 5, 0.136f},
    };
    float level = centredLevel();
    for (const Case& c : CASES) {
        StopSound(g_fanVoice[c.chant]);
        audioSupporters(3, 1.0f);  // silence first, so the next call starts a chant at once
        audioSupporters(c.mood, c.intensity);
        ASSERT_EQ(playingChant(), c.chant);
        noiseSeed(1);
        std::vector<int16_t> pcm = toPcm16(renderChant(c.chant));
        std::vector<float> mix = pullLeft(0.5);
        int checked = 0;
        for (int j = 1000; j < 10000 && checked < 5; ++j) {
            if (std::abs(pcm[j]) < 8000) continue;
            EXPECT_NEAR(mix[2 * j] / asPlayed(pcm[j]) / level, c.volume, 1e-5) << "mood " << c.mood;
            ++checked;
        }
        EXPECT_EQ(checked, 5);
    }
}

TEST(AudioOff, WithoutAnInitEverythingIsSilentAndTheTablesAnswer) {
    audioShutdown();
    audioPlay(3);
    audioMusic(true);
    audioJingle(1);
    audioSupporters(5, 1.0f);
    audioApplause(1.0f);
    audioCrowd(true, 1.0f);
    audioUpdate();
    EXPECT_FALSE(g_ok);
    EXPECT_EQ(audioTrackCount(), 8);
    EXPECT_STREQ(audioTrackName(7), "Nuit au stade");
    audioSetTrackMode(5);
    EXPECT_EQ(audioCurrentTrack(), 4);
    audioShutdown();
    EXPECT_EQ(audioCurrentTrack(), 0);
    EXPECT_EQ(audioPreviewCount(1), 13);
    EXPECT_EQ(audioPreviewName(1, 0), "Rumeur du stade (boucle)");
    EXPECT_EQ(audioPreviewName(1, 1), "Chant : « Allez ! »");
    EXPECT_EQ(audioPreviewName(0, 23), "Menu : réglage");
    EXPECT_EQ(audioPreviewName(1, 13), "");
    EXPECT_EQ(audioPreviewName(5, 0), "");
}

// The first screens' sounds exist when audioInit returns; the others only
// once the late bank is started (after the first frame, or by whatever waits
// for the whole bank). A run that quits before starting it makes none.
TEST(AudioStart, TheLateSoundsWaitForTheirStart) {
    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    audioInit();
    ASSERT_TRUE(g_ok);
    EXPECT_TRUE(bankHas(BankItem::Effect, 0));
    EXPECT_TRUE(bankHas(BankItem::Crowd, 0));
    EXPECT_FALSE(bankHas(BankItem::Chant, 0));
    EXPECT_FALSE(bankHas(BankItem::Track, 0));
    audioMusic(true);
    audioUpdate();
    EXPECT_EQ(playingMenuTrack(), -1);  // nothing to play yet, and nothing started it
    EXPECT_FALSE(g_musicOk);
    audioShutdown();  // returns without making them
    EXPECT_FALSE(g_musicOk);

    audioInit();
    audioStartLate();
    audioStartLate();  // once only
    audioBankWait();
    EXPECT_TRUE(g_musicOk);
    EXPECT_TRUE(bankHas(BankItem::Jingle, JINGLE_COUNT - 1));
    EXPECT_TRUE(g_applauseOk);
    audioShutdown();

    audioInit();
    audioBankWait();  // starts the bank itself
    EXPECT_TRUE(bankHas(BankItem::Track, TRACK_COUNT - 1));
    audioShutdown();
}

// A program that ends while the late bank is being made does not wait for
// the whole bank: a stop ends each group at the sound being made (here the
// sink asks for it at the first), and a later start makes the whole bank.
TEST(AudioStart, AShutdownStopsTheLateBankAtTheSoundBeingMade) {
    struct Count {
        int made = 0;
    } count;
    const BankSink stopAtFirst = [](void* ctx, BankItem, int, Buffer&) {
        ++static_cast<Count*>(ctx)->made;
        bankSetStopped(true);
    };
    renderBankCrowdEffects(stopAtFirst, &count);
    renderBankChants(stopAtFirst, &count);
    EXPECT_EQ(count.made, 1) << "the sound being made is handed over, and nothing after it";
    bankSetStopped(false);

    SetTraceLogLevel(LOG_WARNING);
    headlessEnable(true);
    audioInit();
    ASSERT_TRUE(g_ok);
    audioStartLate();
    audioShutdown();  // at most the sound being made
    audioInit();
    audioBankWait();
    EXPECT_TRUE(g_musicOk) << "a start after a stopped bank makes it whole";
    EXPECT_TRUE(bankHas(BankItem::Jingle, JINGLE_COUNT - 1));
    audioShutdown();
}
