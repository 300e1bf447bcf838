// What the null device plays, read back: pitches and spectra of the sounds
// through the mixer (22050 Hz sounds resampled to the device's rate).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/audio/audio_fixture.h"

namespace {

double rate() { return headlessAudioSampleRate(); }

int framesOf(double seconds) { return (int)(seconds * rate()); }

} // namespace

TEST_F(AudioUnit, WhistleBlastThenSilence) {
    audioPlay(1);
    std::vector<float> mix = pullLeft(0.4);
    int blast = framesOf(0.36);
    double f = strongestBetween(mix.data(), blast, rate(), 1000, 8000);
    EXPECT_GE(f, 2550);
    EXPECT_LE(f, 3200);
    // The blast's samples end at 0.36 s; the rest of its 0.38 s, and after, is silence.
    for (int i = blast + 4; i < (int)mix.size(); ++i) ASSERT_EQ(mix[i], 0.0f) << "frame " << i;
    EXPECT_FALSE(IsSoundPlaying(g_sfx[1]));
}

TEST_F(AudioUnit, ValidationBlipsPlayTheirThreeNotes) {
    audioPlay(21);
    std::vector<float> mix = pullLeft(0.2);
    const double NOTES[] = {784, 1175, 1568};
    for (int k = 0; k < 3; ++k) {
        int from = framesOf(0.05 * k + 0.005), n = framesOf(0.04);
        double f = strongestBetween(mix.data() + from, n, rate(), 300, 5000);
        EXPECT_NEAR(f, NOTES[k], NOTES[k] * 0.02) << "note " << k;
    }
}

TEST_F(AudioUnit, FirstTrackOpensOnItsLeadNote) {
    audioMusic(true);
    std::vector<float> mix = pullLeft(0.2174);  // one step at 138 beats a minute
    double f = strongestBetween(mix.data(), (int)mix.size(), rate(), 300, 5000);
    EXPECT_NEAR(f, 523.25, 523.25 * 0.02);
}

TEST_F(AudioUnit, CrowdBedIsLowRumble) {
    audioCrowd(true, 1.0f);
    std::vector<float> mix = pullLeft(1.0);
    EXPECT_GT(energyBelow(mix.data(), (int)mix.size(), rate(), 1000), 0.9);
}

TEST_F(AudioUnit, EffectsOffLeaveExactSilence) {
    audioSetEnabled(false);
    audioPlay(3);
    std::vector<float> mix = pullLeft(0.5);
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float v) { return v == 0.0f; }));
    audioSetEnabled(true);
    audioPlay(3);
    mix = pullLeft(0.5);
    EXPECT_TRUE(std::any_of(mix.begin(), mix.end(), [](float v) { return v != 0.0f; }));
}

TEST_F(AudioUnit, GenericAnthemOpensWithADrumRollThenItsFirstNote) {
    audioAnthemPlayIndex(-1);
    // One second of drum roll: broad noise, most of its energy above 1 kHz.
    std::vector<float> roll = pullLeft(1.0);
    double rms = 0;
    for (float v : roll) rms += v * v;
    EXPECT_GT(std::sqrt(rms / roll.size()), 0.01);
    // The spans run to the end of their buffers: 0.4 s + 0.6 s rounded apart
    // can come to one frame more than the second pulled.
    const int rollFrom = framesOf(0.4);
    EXPECT_LT(energyBelow(roll.data() + rollFrom, (int)roll.size() - rollFrom, rate(), 1000), 0.3);
    // Then the march opens on its root, 349.23 Hz, for 0.83 s.
    std::vector<float> note = pullLeft(0.7);
    const int noteFrom = framesOf(0.1);
    double f = strongestBetween(note.data() + noteFrom, (int)note.size() - noteFrom, rate(), 250, 5000);
    EXPECT_NEAR(f, 349.23, 349.23 * 0.02);
}
