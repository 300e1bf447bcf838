// The sound renderers, on buffers: no device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/audio/audio_fixture.h"

namespace {

bool allFinite(const Buffer& b) {
    return std::all_of(b.begin(), b.end(), [](float v) { return std::isfinite(v); });
}

uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

} // namespace

TEST(NoiseStream, SkippingEqualsDrawingAndReseedingRepeats) {
    for (uint64_t draws : {0ull, 1ull, 7ull, 8ull, 1000ull, 123457ull}) {
        NoiseStream drawn{99}, skipped{99};
        for (uint64_t i = 0; i < draws; ++i) drawn.next();
        skipped.skip(draws);
        EXPECT_EQ(drawn.state, skipped.state) << draws << " draws";
    }
    NoiseStream a{5}, b{5};
    int lo = 32767, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        int v = a.next();
        ASSERT_EQ(v, b.next());
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 10);  // the stream covers 0..32767
    EXPECT_GT(hi, 32757);
}

TEST(Bank, LengthsOfTheEffectsTracksAndJingles) {
    const Bank& bank = sharedBank();
    struct Case {
        const Buffer* b;
        size_t samples;
        const char* what;
    };
    const Case CASES[] = {
        {&bank.effects[8], 50715, "effect 8, 2.3 s"},    {&bank.effects[13], 57329, "effect 13, 2.6 s"},
        {&bank.effects[20], 1653, "effect 20"},          {&bank.effects[21], 3969, "effect 21"},
        {&bank.effects[22], 3307, "effect 22"},          {&bank.effects[23], 1102, "effect 23"},
        {&bank.effects[1], 8379, "effect 1, 0.38 s"},    {&bank.effects[2], 25357, "effect 2, 1.15 s"},
        {&bank.effects[14], 99225, "effect 14, 4.5 s"},  {&bank.crowd, 88200, "crowd bed, 4 s"},
        {&bank.tracks[0], 624590, "track 0"},            {&bank.jingles[0], 116865, "jingle 0"},
        {&bank.applause, 132300, "applause loop, 6 s"},  {&bank.chants[5], 264600, "chant 5, 12 s"},
    };
    for (const Case& c : CASES) EXPECT_EQ(c.b->size(), c.samples) << c.what;
    for (int k = 0; k < CHANT_COUNT; ++k) EXPECT_EQ((int)bank.chants[k].size(), samplesOf(CHANT_SECONDS[k])) << k;
}

TEST(Bank, NormalisedSoundsPeakAtTheirTargetAndNothingIsNaN) {
    const Bank& bank = sharedBank();
    // Effect 17 peaks at 0.8: 25600 in 16 bits, or one step under where float rounding lands below 0.8.
    std::vector<int16_t> pcm = toPcm16(bank.effects[17]);
    int pcmPeak = 0;
    for (int16_t v : pcm) pcmPeak = std::max(pcmPeak, std::abs((int)v));
    EXPECT_TRUE(pcmPeak == 25600 || pcmPeak == 25599) << pcmPeak;
    struct Case {
        int effect;
        float peak;
    };
    const Case NORMALISED[] = {{0, 0.9f},  {4, 0.9f},   {15, 0.9f},  {17, 0.8f},
                               {18, 0.7f}, {19, 0.85f}, {16, 0.75f}, {5, 0.8f}};
    for (const Case& c : NORMALISED) EXPECT_NEAR(peakOf(bank.effects[c.effect]), c.peak, 1e-5) << "effect " << c.effect;
    // Faded ones peak at most at their target.
    const Case FADED[] = {{14, 0.8f}, {12, 0.8f}, {13, 0.7f}, {10, 0.75f}};
    for (const Case& c : FADED) {
        EXPECT_LE(peakOf(bank.effects[c.effect]), c.peak + 1e-5) << "effect " << c.effect;
        EXPECT_GT(peakOf(bank.effects[c.effect]), c.peak * 0.5f) << "effect " << c.effect;
    }
    for (int n = 0; n < SFX_COUNT; ++n) EXPECT_TRUE(allFinite(bank.effects[n])) << "effect " << n;
    for (int k = 0; k < CHANT_COUNT; ++k) {
        EXPECT_TRUE(allFinite(bank.chants[k])) << "chant " << k;
        EXPECT_LE(peakOf(bank.chants[k]), 1.0f) << "chant " << k;
    }
    for (int k = 0; k < TRACK_COUNT; ++k) {
        EXPECT_TRUE(allFinite(bank.tracks[k])) << "track " << k;
        EXPECT_LE(peakOf(bank.tracks[k]), 1.0f) << "track " << k;
    }
    for (int k = 0; k < JINGLE_COUNT; ++k) {
        EXPECT_TRUE(allFinite(bank.jingles[k])) << "jingle " << k;
        EXPECT_LE(peakOf(bank.jingles[k]), 1.0f) << "jingle " << k;
    }
    EXPECT_TRUE(allFinite(bank.crowd));
    EXPECT_NEAR(peakOf(bank.applause), 0.7f, 1e-5);
}

TEST(Bank, LaOlaFadesFromZeroToItsLastSampleOverFortyFourTenSamples) {
    const Buffer& ola = sharedBank().effects[14];
    EXPECT_EQ(ola.front(), 0.0f);
    // The last sample is at most the normalised peak times 1/4410.
    EXPECT_LE(std::fabs(ola.back()), 0.8f / 4410.0f + 1e-9f);
    EXPECT_GT(peakOf(Buffer(ola.begin() + 4410, ola.end() - 4410)), 0.79f);
}

TEST(Bank, EveryChantPeaksAtNineTenthsAndFadesInAndOut) {
    const Bank& bank = sharedBank();
    for (int k = 0; k < CHANT_COUNT; ++k) {
        const Buffer& c = bank.chants[k];
        int n = (int)c.size();
        EXPECT_NEAR(peakOf(c), 0.9f, 1e-5) << "chant " << k;
        EXPECT_EQ(c[0], 0.0f) << "chant " << k;
        // Inside the fades each sample is at most 0.9 times its fade factor.
        for (int i : {1, 100, 441, 881}) {
            EXPECT_LE(std::fabs(c[i]), 0.9f * i / 882.0f + 1e-6f) << "chant " << k << " at " << i;
            EXPECT_LE(std::fabs(c[n - i]), 0.9f * i / 882.0f + 1e-6f) << "chant " << k << " at the end less " << i;
        }
    }
    // A chant number outside 0..11 is 6.4 s of silence.
    Buffer none = renderChant(12);
    EXPECT_EQ((int)none.size(), samplesOf(6.4f));
    EXPECT_EQ(peakOf(none), 0.0f);
}

TEST(Bank, RendersTheSameTwiceAndChantsZeroAndOneAlone) {
    const Bank& first = sharedBank();
    Bank second = renderWholeBank();
    for (int n = 0; n < SFX_COUNT; ++n) EXPECT_EQ(first.effects[n], second.effects[n]) << "effect " << n;
    for (int k = 0; k < CHANT_COUNT; ++k) EXPECT_EQ(first.chants[k], second.chants[k]) << "chant " << k;
    for (int k = 0; k < TRACK_COUNT; ++k) EXPECT_EQ(first.tracks[k], second.tracks[k]) << "track " << k;
    for (int k = 0; k < JINGLE_COUNT; ++k) EXPECT_EQ(first.jingles[k], second.jingles[k]) << "jingle " << k;
    EXPECT_EQ(first.crowd, second.crowd);
    EXPECT_EQ(first.applause, second.applause);
    // Chants 0 and 1 draw only after their own reseeding: the same from any stream.
    noiseSeed(12345);
    EXPECT_EQ(renderChant(0), first.chants[0]);
    noiseSeed(777);
    EXPECT_EQ(renderChant(1), first.chants[1]);
}

TEST(Bank, ApplauseWavHeaderAndItsLoopCrossfade) {
    const Buffer& loop = sharedBank().applause;
    std::vector<unsigned char> wav = makeWav(loop);
    ASSERT_EQ(wav.size(), 264644u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(le32(wav, 4), 264636u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(wav[20] | wav[21] << 8, 1);  // PCM
    EXPECT_EQ(wav[22] | wav[23] << 8, 1);  // mono
    EXPECT_EQ(le32(wav, 24), 22050u);
    EXPECT_EQ(le32(wav, 28), 44100u);
    EXPECT_EQ(wav[32] | wav[33] << 8, 2);
    EXPECT_EQ(wav[34] | wav[35] << 8, 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(le32(wav, 40), 264600u);
    std::vector<int16_t> pcm = toPcm16(loop);
    for (size_t i : {0u, 1u, 22050u, 132299u}) {
        int16_t v = (int16_t)(wav[44 + 2 * i] | wav[45 + 2 * i] << 8);
        EXPECT_EQ(v, pcm[i]) << i;
    }
}

TEST(Generators, NormalizePeakScalesAndFades) {
    struct Case {
        int n, fade;
        float target;
        int at;
        float expected;
    };
    const Case CASES[] = {
        {100, 0, 0.5f, 0, 0.5f},          // a plain rescale
        {100, 0, 0.5f, 99, 0.5f},
        {99225, 4410, 0.8f, 0, 0.0f},     // the fade starts at silence
        {99225, 4410, 0.8f, 2205, 0.4f},
        {99225, 4410, 0.8f, 50000, 0.8f},
        {99225, 4410, 0.8f, 99224, 0.8f / 4410.0f},  // the last sample: 1/4410 of the gain
        {10, 8, 1.0f, 5, (5.0f / 8.0f) * (5.0f / 8.0f)},  // both fades at once
    };
    for (const Case& c : CASES) {
        Buffer b(c.n, 2.0f);
        normalizePeak(b, c.target, c.fade);
        EXPECT_NEAR(b[c.at], c.expected, 1e-6) << c.n << " samples, fade " << c.fade << ", at " << c.at;
    }
    Buffer silence(50, 0.0f);
    normalizePeak(silence, 0.9f, 10);
    EXPECT_EQ(peakOf(silence), 0.0f);
}

TEST(Generators, ClapBankIsTheSameWhateverTheStreamAndResumesFromADrawnValue) {
    std::vector<Buffer> banks[3];
    uint32_t after[3];
    const unsigned SEEDS[3] = {1, 4242, 77777};
    for (int r = 0; r < 3; ++r) {
        clapBankReset();
        noiseSeed(SEEDS[r]);
        banks[r] = clapBank();
        after[r] = g_noise.state;
        ASSERT_EQ(banks[r].size(), 24u);
        for (const Buffer& clip : banks[r]) {
            EXPECT_EQ(clip.size(), 1543u);
            EXPECT_GT(peakOf(clip), 0.01f);
        }
    }
    EXPECT_EQ(banks[0], banks[1]);
    EXPECT_EQ(banks[0], banks[2]);
    EXPECT_NE(after[0], after[1]);  // the stream goes on from a value drawn before the bank
    // A second call neither draws nor changes anything.
    uint32_t before = g_noise.state;
    EXPECT_EQ(clapBank(), banks[0]);
    EXPECT_EQ(g_noise.state, before);
    clapBankReset();
}

TEST(Generators, WhistleBlastsStayInTheirSpanAndRepeatWithTheirSeed) {
    Buffer a(8000, 0.0f), b(8000, 0.0f), past(100, 0.0f), cut(2000, 0.0f);
    synthWhistle(a, 0.1f, 0.2f, 0.6f, 7);
    synthWhistle(b, 0.1f, 0.2f, 0.6f, 7);
    EXPECT_EQ(a, b);
    int first = samplesOf(0.1f), last = samplesOf(0.3f);
    for (int i = 0; i < first; ++i) ASSERT_EQ(a[i], 0.0f) << i;
    for (int i = last; i < 8000; ++i) ASSERT_EQ(a[i], 0.0f) << i;
    EXPECT_GT(peakOf(a), 0.3f);
    synthWhistle(past, 1.0f, 0.3f, 0.6f, 7);  // starts past the end
    EXPECT_EQ(peakOf(past), 0.0f);
    synthWhistle(cut, 0.0f, 1.0f, 0.6f, 7);   // longer than the buffer: cut
    EXPECT_GT(std::fabs(cut[1999]), 0.0f);
}

TEST(Generators, BlipLengthsFollowTheirNotes) {
    EXPECT_EQ(synthBlips({{2000, 1800}}, 0.02f, 0.25f, 0.5f).size(), 1102u);
    EXPECT_EQ(synthBlips({{784, 784}, {1175, 1175}, {1568, 1568}}, 0.05f, 0.4f, 0.25f).size(), 3969u);
    EXPECT_TRUE(synthBlips({}, 0.05f, 0.4f, 0.25f).size() == 661u);  // only the tail
    EXPECT_TRUE(synthHit(0.0f, 100, 50, 10, 1, 1, 1000, 10).empty());
}

TEST(Instruments, HarmonicCountsFollowThePitch) {
    // Brass keeps harmonics below 0.45 of the rate, at most 14; strings below 0.42, at most 10.
    struct Case {
        void (*add)(Buffer&, int, int, float, float);
        float hz;
        int harmonics;
        const char* what;
    };
    const Case CASES[] = {
        {addBrass, 1000.0f, 9, "brass at 1000 Hz"},
        {addBrass, 100.0f, 14, "brass at 100 Hz"},
        {addString, 1000.0f, 9, "strings at 1000 Hz"},
        {addString, 100.0f, 10, "strings at 100 Hz"},
    };
    EXPECT_EQ(brassHarmonics(1000.0f), 9);
    EXPECT_EQ(brassHarmonics(100.0f), 14);
    EXPECT_EQ(stringHarmonics(1000.0f), 9);
    EXPECT_EQ(stringHarmonics(100.0f), 10);
    for (const Case& c : CASES) {
        Buffer b(22050, 0.0f);
        c.add(b, 0, 22050, c.hz, 1.0f);
        // The steady part of the note, before the brass vibrato starts.
        const float* x = b.data() + 2205;
        int n = 4000;
        double top = magnitudeAt(x, n, 22050, c.hz * c.harmonics);
        double above = magnitudeAt(x, n, 22050, c.hz * (c.harmonics + 1));
        double fundamental = magnitudeAt(x, n, 22050, c.hz);
        EXPECT_GT(top, fundamental * 1e-4) << c.what << ": harmonic " << c.harmonics << " sounds";
        EXPECT_LT(above, top * 0.05) << c.what << ": harmonic " << c.harmonics + 1 << " is absent";
    }
}

TEST(Instruments, NoteSpansAndTails) {
    // A bass note of 22050 samples writes 24255: one second and a 0.1 s tail.
    Buffer b(40000, 0.0f);
    addBass(b, 1000, 22050, 110.0f, 1.0f);
    int firstNonZero = -1, lastNonZero = -1;
    for (int i = 0; i < 40000; ++i)
        if (b[i] != 0.0f) {
            if (firstNonZero < 0) firstNonZero = i;
            lastNonZero = i;
        }
    EXPECT_EQ(firstNonZero, 1001);  // sample 0 of the note is sin(0)
    EXPECT_EQ(lastNonZero, 1000 + 24254);
    // A negative start writes nothing for the bass; the brass skips only what lies before 0.
    Buffer none(1000, 0.0f), brass(10000, 0.0f);
    addBass(none, -10, 500, 110.0f, 1.0f);
    EXPECT_EQ(peakOf(none), 0.0f);
    addBrass(brass, -2000, 4000, 440.0f, 1.0f);
    EXPECT_GT(std::fabs(brass[0]), 0.0f);
    EXPECT_EQ(brass[2000 + 3675], 0.0f);
    Buffer tooShort(1000, 0.0f);
    addBrass(tooShort, 0, -3675, 440.0f, 1.0f);  // length plus tail is 0: nothing
    EXPECT_EQ(peakOf(tooShort), 0.0f);
}

TEST(Instruments, StadiumSpaceEchoesLongBuffersOnly) {
    // With wet 0 the result is the low-passed buffer plus its echo 1874 samples later.
    Buffer click(4000, 0.0f);
    click[0] = 1.0f;
    stadiumSpace(click, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(click[0], 1.0f);
    EXPECT_FLOAT_EQ(click[1874], 0.28f);
    EXPECT_EQ(click[1000], 0.0f);
    // A short buffer has no echo but still its combs.
    Buffer shortClick(1800, 0.0f);
    shortClick[0] = 1.0f;
    stadiumSpace(shortClick, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(shortClick[0], 0.5f);
    EXPECT_FLOAT_EQ(shortClick[1601], 0.25f);  // the shortest comb's first return
}

TEST(Tracks, BassStylesAndDrumsAsTheirPatternsSay) {
    // A score of rests: only the bass (and the drums) sound.
    std::vector<int> rests(128, NOTE_REST);
    const int BASS[1] = {0};
    struct Case {
        int bassStyle, notes;
    };
    const Case CASES[] = {{3, 32}, {2, 80}};
    for (const Case& c : CASES) {
        Track t{"test", 138, rests.data(), 128, BASS, 1, 523.25f, 0.25f, c.bassStyle, 3, 1.0f};
        uint32_t before = g_noise.state;
        Buffer b = renderTrack(t);
        EXPECT_EQ(g_noise.state, before) << "drum style 3 draws no noise";
        // Each bass note starts at the top of its triangle: a jump up from the decayed one before.
        int onsets = b[0] > 0.1f ? 1 : 0;
        for (size_t i = 1; i < b.size(); ++i) onsets += b[i] - b[i - 1] > 0.05f;
        EXPECT_EQ(onsets, c.notes) << "bass style " << c.bassStyle;
    }
    Track drums{"test", 138, rests.data(), 128, BASS, 1, 523.25f, 0.25f, 3, 0, 1.0f};
    uint32_t before = g_noise.state;
    renderTrack(drums);
    EXPECT_NE(g_noise.state, before) << "drum style 0 draws noise";
}

TEST(Tracks, NotesHoldAndRunIntoTheTail) {
    // One note at the last step gives it one step; held to the end, it lasts to the end.
    std::vector<int> last(16, NOTE_REST), held(16, NOTE_HOLD);
    last[15] = 0;
    held[0] = 0;
    const int BASS[1] = {0};
    Track one{"test", 150, last.data(), 16, BASS, 1, 440.0f, 0.5f, 3, 3, 1.0f};
    Track whole{"test", 150, held.data(), 16, BASS, 1, 440.0f, 0.5f, 3, 3, 1.0f};
    // Without the bass: subtract a render with every step a rest.
    std::vector<int> none(16, NOTE_REST);
    Track quiet{"test", 150, none.data(), 16, BASS, 1, 440.0f, 0.5f, 3, 3, 1.0f};
    Buffer bass = renderTrack(quiet), a = renderTrack(one), b = renderTrack(whole);
    int step = (int)(0.2f * 22050.0f);
    auto leadAt = [&](const Buffer& x, int i) { return x[i] - bass[i]; };
    EXPECT_EQ(leadAt(a, 15 * step - 1), 0.0f);
    EXPECT_NE(leadAt(a, 15 * step + 100), 0.0f);
    EXPECT_EQ(leadAt(a, 16 * step + 10), 0.0f);          // one step, then silence...
    EXPECT_NE(leadAt(a, 17 * step), 0.0f);  // ...but for its echo, in the tail
    EXPECT_NE(leadAt(b, 15 * step + 100), 0.0f);
    EXPECT_EQ(a.size(), (size_t)(16 * step + 11025));
}

TEST(Choir, SingerCountsAndRepeatability) {
    EXPECT_EQ(choirSingers(10), 36);
    EXPECT_EQ(choirSingers(18), 36);
    EXPECT_EQ(choirSingers(26), 52);
    std::vector<Syll> s = {{0.1f, 0.5f, 0, &V_A, 1.0f, 0}, {0.5f, 0.4f, 3, &V_E, 0.9f, 's'}};
    Buffer ten(22050, 0.0f), eighteen(22050, 0.0f), nineteen(22050, 0.0f), again(22050, 0.0f);
    addChoir(ten, s, 200.0f, 10, 1.0f, 5);
    addChoir(eighteen, s, 200.0f, 18, 1.0f, 5);
    addChoir(nineteen, s, 200.0f, 19, 1.0f, 5);
    addChoir(again, s, 200.0f, 10, 1.0f, 5);
    EXPECT_EQ(ten, eighteen);  // 36 singers either way
    EXPECT_NE(ten, nineteen);  // 38
    EXPECT_EQ(ten, again);
    EXPECT_TRUE(allFinite(ten));
    EXPECT_GT(peakOf(ten), 0.01f);
}

TEST(Choir, SyllablesAreCutAtTheBufferNotMoved) {
    // A syllable from before 0 s to past the end sings over the whole buffer.
    std::vector<Syll> across = {{-0.2f, 1.0f, 0, &V_O, 1.0f, 0}};
    Buffer b(11025, 0.0f);
    addChoir(b, across, 200.0f, 18, 1.0f, 9);
    EXPECT_GT(std::fabs(b[100]), 0.0f);
    EXPECT_TRUE(allFinite(b));
    // A consonant 'l' has no burst; 'h' has one before its vowel.
    std::vector<Syll> withL = {{0.3f, 0.2f, 0, &V_E, 1.0f, 'l'}}, withH = {{0.3f, 0.2f, 0, &V_OU, 1.0f, 'h'}};
    Buffer l(22050, 0.0f), h(22050, 0.0f);
    addChoir(l, withL, 200.0f, 18, 1.0f, 9);
    addChoir(h, withH, 200.0f, 18, 1.0f, 9);
    int burst = samplesOf(0.3f) - 100;  // inside the burst of 'h', before any singer starts
    EXPECT_EQ(l[samplesOf(0.25f)], 0.0f);
    EXPECT_NE(h[burst], 0.0f);
}

TEST(Whistlers, RepeatWithTheirSeedAndStayFinite) {
    Buffer a(22050, 0.0f), b(22050, 0.0f);
    addCrowdWhistles(a, 12, 1.0f, 53);
    addCrowdWhistles(b, 12, 1.0f, 53);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(allFinite(a));
    EXPECT_GT(peakOf(a), 0.01f);
}
