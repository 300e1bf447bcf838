/*
 * Plays sounds and music streams through a headless audio device and compares the mixed samples
 * with values worked out from the inputs. The helpers build the input in memory: ramps whose
 * sample value gives away its position, and WAV bytes or waves around them. The fixture opens the
 * device for each test and closes it afterwards; a pull takes the next frames of the mix, so the
 * order of play, seek, stop and pull calls decides what each comparison sees. Later tests also
 * load files, checking decoding, refusal and the logged reason.
 */
#include <FLAC/stream_encoder.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

// Appends the low 16 bits of v, low byte first as WAV headers and samples require; the cast drops
// higher bits, so 0x1234 becomes 0x34, 0x12.
void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back((unsigned char)v);
    b.push_back((unsigned char)(v >> 8));
}
// Low half first, which together with put16 gives four little-endian bytes.
void put32(std::vector<unsigned char>& b, unsigned v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A 16-bit PCM WAV file; dataSizeOverride != 0 writes that size into the header.
std::vector<unsigned char> makeWav(const std::vector<int16_t>& samples, unsigned rate, unsigned channels,
                                   unsigned dataSizeOverride = 0) {
    std::vector<unsigned char> b;
    // Bytes, not frames: samples counts every channel's values, so 200 stereo values are 400 bytes
    // and 100 frames.
    unsigned dataSize = (unsigned)samples.size() * 2;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk, 8 for the
    // data chunk's header, then the samples. It stays true to the real data even when
    // dataSizeOverride falsifies the data chunk.
    put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);
    put16(b, channels);
    put32(b, rate);
    // Bytes per second, then below it bytes per frame; both follow from two bytes per sample, e.g.
    // 22050 Hz stereo gives 88200 and 4.
    put32(b, rate * channels * 2);
    put16(b, channels * 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataSizeOverride ? dataSizeOverride : dataSize);
    for (int16_t s : samples) put16(b, (uint16_t)s);
    return b;
}

// Sample i is start + i * step, so a played value tells which source frame it came from. Callers
// keep the range within 16 bits, as the cast would otherwise change the value.
std::vector<int16_t> ramp(int n, int start, int step) {
    std::vector<int16_t> v(n);
    for (int i = 0; i < n; ++i) v[i] = (int16_t)(start + i * step);
    return v;
}

// A sound from 16-bit mono samples at the device rate.
Sound soundOf(std::vector<int16_t> samples) {
    Wave w{};
    w.frameCount = (unsigned)samples.size();
    w.sampleRate = 44100;
    w.sampleSize = 16;
    w.channels = 1;
    // Allocated with raylib's own allocator because UnloadWave frees it below. The wave is gone
    // before the sound is played, so playback must not depend on this buffer.
    w.data = MemAlloc((unsigned)(samples.size() * 2));
    std::memcpy(w.data, samples.data(), samples.size() * 2);
    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);
    return s;
}

// The level of each channel of a voice at the centre (pan 0.5).
constexpr float CENTRE = 0.6875f;

std::string g_lastLog;
// Formats the message into g_lastLog, replacing the one before, so a test sees only the latest.
// Text beyond 1023 characters is cut off.
void captureAudioLog(int, const char* text, va_list args) {
    char buf[1024];
    vsnprintf(buf, sizeof(buf), text, args);
    g_lastLog = buf;
}

// Gives each test a freshly opened device. Expected values are computed sample by sample, which
// works only because sources at 44100 Hz match the device rate and need no resampling.
class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        // Warnings must pass the level filter, since one test captures a warning's text. Headless
        // mode is switched on before the device is opened.
        SetTraceLogLevel(LOG_WARNING);
        headlessEnable(true);
        InitAudioDevice();
        ASSERT_TRUE(IsAudioDeviceReady());
        ASSERT_EQ(headlessAudioSampleRate(), 44100);
    }
    void TearDown() override { CloseAudioDevice(); }
    // Returns the next frames of the mix as interleaved stereo: frame i is out[2 * i] on the left
    // and out[2 * i + 1] on the right. Playback moves on by that many frames, so a second pull
    // continues where the first stopped. The count is checked with EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    std::vector<float> pull(int frames) {
        std::vector<float> out(frames * 2);
        EXPECT_EQ(headlessAudioPull(out.data(), frames), frames);
        return out;
    }
};

TEST_F(Audio, TwoSoundsAndAMusicStreamMixToTheirWeightedSum) {
    std::vector<int16_t> a = ramp(300, 100, 7), b = ramp(500, -2000, 3), m = ramp(2000, 50, 1);
    Sound sa = soundOf(a), sb = soundOf(b);
    ASSERT_EQ(sa.frameCount, 300u);
    std::vector<unsigned char> wav = makeWav(m, 44100, 1);
    Music music = LoadMusicStreamFromMemory(".wav", wav.data(), (int)wav.size());
    ASSERT_EQ(music.frameCount, 2000u);
    wav.assign(wav.size(), 0);  // the stream keeps its own copy

    SetSoundVolume(sb, 0.5f);
    SetMusicVolume(music, 0.25f);
    PlaySound(sa);
    PlaySound(sb);
    PlayMusicStream(music);
    UpdateMusicStream(music);
    EXPECT_TRUE(IsSoundPlaying(sa));

    // 600 frames run past both sounds (300 and 500) but not the music (2000), so one pull covers
    // three stretches of the mix.
    std::vector<float> out = pull(600);
    for (int i = 0; i < 600; ++i) {
        // At i = 400 only the music and sb remain: 0.25 * 450 + 0.5 * -800 = -287.5, then divided
        // by 32768 and weighted by CENTRE.
        float expected = 0.25f * m[i] / 32768.0f;
        if (i < 300) expected += a[i] / 32768.0f;
        if (i < 500) expected += 0.5f * b[i] / 32768.0f;
        ASSERT_NEAR(out[2 * i], CENTRE * expected, 1e-6f) << i;
        ASSERT_EQ(out[2 * i], out[2 * i + 1]) << i;  // mono at the centre: both channels
    }
    EXPECT_FALSE(IsSoundPlaying(sa));
    EXPECT_FALSE(IsSoundPlaying(sb));
    EXPECT_TRUE(IsMusicStreamPlaying(music));
    EXPECT_NEAR(GetMusicTimePlayed(music), 600.0f / 44100.0f, 1e-6f);
    EXPECT_NEAR(GetMusicTimeLength(music), 2000.0f / 44100.0f, 1e-6f);

    // A copy of a handle shares the voice: stopping the copy stops the sound.
    Sound copy = sa;
    // sa ran out during the pull, so it is started again to give the stop through the copy
    // something to end.
    PlaySound(sa);
    StopSound(copy);
    EXPECT_FALSE(IsSoundPlaying(sa));

    UnloadSound(sa);
    UnloadSound(sb);
    UnloadMusicStream(music);
    UnloadSound(copy);  // already unloaded through sa: ignored
    EXPECT_FALSE(IsSoundPlaying(copy));
}

// Each channel is weighted by volume * 0.5 p (3 - p^2), p = pan on the left
// and 1 - pan on the right; the master volume scales the whole mix.
TEST_F(Audio, PanAndVolumeWeighEachChannel) {
    // For pan 0.75 the left gain is 0.5 * 0.75 * (3 - 0.5625) = 0.9140625 and the right, with p =
    // 0.25, is 0.125 * (3 - 0.0625) = 0.3671875. A pan of -3 counts as 0.
    struct Case { float pan, volume, master; bool stereo, music; float left, right; } cases[] = {
        {0.5f, 1.0f, 1.0f, false, false, 0.6875f, 0.6875f},       // centre
        {1.0f, 1.0f, 1.0f, false, false, 1.0f, 0.0f},             // all left
        {0.0f, 1.0f, 1.0f, false, false, 0.0f, 1.0f},             // all right
        {0.75f, 1.0f, 1.0f, false, false, 0.9140625f, 0.3671875f},
        {0.25f, 1.0f, 1.0f, false, true, 0.3671875f, 0.9140625f}, // music streams alike
        {0.5f, 0.5f, 1.0f, false, false, 0.34375f, 0.34375f},
        {0.5f, 1.0f, 0.5f, false, true, 0.34375f, 0.34375f},
        {0.75f, 1.0f, 1.0f, true, false, 0.9140625f, 0.3671875f}, // stereo: each side its own gain
        {-3.0f, 1.0f, 1.0f, false, false, 0.0f, 1.0f},            // held to 0..1
    };
    const int16_t level = 16384;  // 0.5 of full scale
    for (const Case& c : cases) {
        SetMasterVolume(c.master);
        // Stereo sources carry a different sample on each side: +level left, -level right.
        std::vector<int16_t> samples;
        for (int i = 0; i < 64; ++i) {
            samples.push_back(level);
            if (c.stereo) samples.push_back((int16_t)-level);
        }
        unsigned channels = c.stereo ? 2 : 1;
        std::vector<unsigned char> wav = makeWav(samples, 44100, channels);
        // Only one of the two handles is loaded per case; the other stays zeroed and is still
        // passed to its unload call at the end, which must accept it.
        Sound s{};
        Music m{};
        if (c.music) {
            m = LoadMusicStreamFromMemory(".wav", wav.data(), (int)wav.size());
            SetMusicPan(m, c.pan);
            SetMusicVolume(m, c.volume);
            PlayMusicStream(m);
        } else {
            Wave w = LoadWaveFromMemory(".wav", wav.data(), (int)wav.size());
            s = LoadSoundFromWave(w);
            UnloadWave(w);
            SetSoundPan(s, c.pan);
            SetSoundVolume(s, c.volume);
            PlaySound(s);
        }
        std::vector<float> out = pull(8);
        // out[8] and out[9] are the two sides of frame 4. The stereo source holds -level on the
        // right, so a negative result there shows that the sides were neither swapped nor blended.
        float right = c.stereo ? -0.5f * c.right : 0.5f * c.right;
        EXPECT_NEAR(out[8], 0.5f * c.left, 1e-6f) << "pan " << c.pan << (c.music ? " music" : " sound");
        EXPECT_NEAR(out[9], right, 1e-6f) << "pan " << c.pan << (c.music ? " music" : " sound");
        UnloadSound(s);
        UnloadMusicStream(m);
    }
    // The sum below assumes full master volume, whatever the last row of the table used.
    SetMasterVolume(1.0f);

    // Two sounds peaking at 0.7 at the centre add up without reaching full scale.
    Sound a = soundOf(std::vector<int16_t>(32, (int16_t)(0.7f * 32768))), b = LoadSoundAlias(a);
    PlaySound(a);
    PlaySound(b);
    std::vector<float> out = pull(4);
    EXPECT_NEAR(out[0], 2 * 0.7f * CENTRE, 1e-4f);
    EXPECT_LT(out[0], 1.0f);
    UnloadSoundAlias(b);
    UnloadSound(a);
}

TEST_F(Audio, PitchAliasesAndManyVoicesAtOnce) {
    Sound s = soundOf(ramp(100, 0, 10));
    SetSoundPitch(s, 2.0f);
    PlaySound(s);
    std::vector<float> out = pull(60);
    // At pitch 2 each output frame advances two source frames, so output i is source sample 2 * i,
    // worth 20 * i. The 100 samples last 50 output frames, which is why frame 55 is silent.
    for (int i = 0; i < 50; ++i) ASSERT_NEAR(out[2 * i], CENTRE * (20 * i) / 32768.0f, 1e-6f);
    EXPECT_EQ(out[2 * 55], 0.0f);
    UnloadSound(s);

    // 40 sounds and 4 music streams sounding together.
    std::vector<Sound> sounds;
    Sound base = soundOf(std::vector<int16_t>(1000, 100));
    for (int i = 0; i < 40; ++i) sounds.push_back(LoadSoundAlias(base));
    std::vector<Music> streams;
    std::vector<unsigned char> wav = makeWav(std::vector<int16_t>(1000, 200), 44100, 1);
    for (int i = 0; i < 4; ++i) streams.push_back(LoadMusicStreamFromMemory(".wav", wav.data(), (int)wav.size()));
    for (Sound& v : sounds) PlaySound(v);
    for (Music& m : streams) PlayMusicStream(m);
    // The streams have had no UpdateMusicStream call, so PlayMusicStream alone must make these
    // first frames available.
    out = pull(10);
    // Constant samples make the sum simple: 40 * 100 + 4 * 200 = 4800 before scaling. A single
    // missing voice shifts the result far beyond the tolerance.
    EXPECT_NEAR(out[0], CENTRE * (40 * 100 + 4 * 200) / 32768.0f, 1e-5f);
    for (Sound& v : sounds) UnloadSoundAlias(v);
    for (Music& m : streams) UnloadMusicStream(m);
    // The base goes last because the aliases play its samples.
    UnloadSound(base);
}

// A sound keeps 8- and 16-bit waves as 16-bit integers and float waves as
// floats; each plays back the values its wave's samples stand for: 8-bit
// (u - 128) / 128, 16-bit s / 32768, floats clamped to -1..1 with NaN as 0.
TEST_F(Audio, SoundsOfEverySampleSizePlayTheirWavesValues) {
    // The three tables cover the extremes, the neighbours of zero and ordinary values; the float
    // one adds a value out of range and a NaN.
    const unsigned char bytes[8] = {0, 1, 127, 128, 129, 200, 255, 64};
    const int16_t words[8] = {-32768, -1, 0, 1, 255, 12345, 32767, -20000};
    const float reals[8] = {-1.5f, -1.0f, -0.25f, 0.0f, 1e-7f, 0.5f, 1.0f, NAN};
    std::vector<float> fromBytes, fromWords, fromReals;
    for (int i = 0; i < 8; ++i) {
        fromBytes.push_back((bytes[i] - 128) / 128.0f);
        fromWords.push_back(words[i] / 32768.0f);
        // NaN is tested first because std::clamp would not turn it into a number.
        fromReals.push_back(std::isnan(reals[i]) ? 0.0f : std::clamp(reals[i], -1.0f, 1.0f));
    }
    struct Case {
        const char* what;
        unsigned sampleSize, channels;
        const void* data;
        // A reference, so the vectors must be filled and stay alive while the table is in use.
        const std::vector<float>& expected;  // the eight samples' values, interleaved
    };
    const Case cases[] = {
        {"8-bit mono", 8, 1, bytes, fromBytes},     {"8-bit stereo", 8, 2, bytes, fromBytes},
        {"16-bit stereo", 16, 2, words, fromWords}, {"float mono", 32, 1, reals, fromReals},
        {"float stereo", 32, 2, reals, fromReals},
    };
    for (const Case& c : cases) {
        const unsigned frames = 8 / c.channels;
        Wave wave{};
        wave.channels = c.channels;
        wave.frameCount = frames;
        wave.sampleRate = 44100;
        wave.sampleSize = c.sampleSize;
        // sampleSize is in bits, and eight samples of n bits take exactly n bytes, so it serves as
        // the byte count here and in the copy.
        wave.data = MemAlloc(c.sampleSize);  // eight samples
        std::memcpy(wave.data, c.data, c.sampleSize);
        Sound s = LoadSoundFromWave(wave);
        UnloadWave(wave);
        ASSERT_EQ(s.frameCount, frames) << c.what;
        PlaySound(s);
        // One frame beyond the end, to see the silence after the last sample.
        std::vector<float> out = pull((int)frames + 1);
        for (unsigned f = 0; f < frames; ++f) {
            // Mono picks sample f for both sides, as the second index becomes f + 1 - 1. In
            // stereo, frame 1 picks samples 2 and 3.
            const float left = c.expected[c.channels * f], right = c.expected[c.channels * f + c.channels - 1];
            EXPECT_EQ(out[2 * f], CENTRE * left) << c.what << ", frame " << f;
            EXPECT_EQ(out[2 * f + 1], CENTRE * right) << c.what << ", frame " << f;
        }
        EXPECT_EQ(out[2 * frames], 0.0f) << c.what;  // it has ended
        UnloadSound(s);
    }
}

TEST_F(Audio, MusicEndsOrLoopsAndRewindsWhenStopped) {
    // Sample k holds k + 1, so the first frame is 1 and cannot be mistaken for silence.
    std::vector<int16_t> m = ramp(1000, 1, 1);
    std::vector<unsigned char> wav = makeWav(m, 44100, 1);
    Music once = LoadMusicStreamFromMemory(".wav", wav.data(), (int)wav.size());
    // The flag lives in the handle, so it is set before the handle is passed on to play and
    // update.
    once.looping = false;
    PlayMusicStream(once);
    UpdateMusicStream(once);
    pull(1200);
    EXPECT_FALSE(IsMusicStreamPlaying(once));
    PlayMusicStream(once);  // starts again from the beginning
    std::vector<float> out = pull(4);
    EXPECT_NEAR(out[0], CENTRE * 1 / 32768.0f, 1e-7f);

    // Four frames have been played, so a stop that failed to rewind would continue with the value
    // 5 instead of 1.
    StopMusicStream(once);
    EXPECT_FALSE(IsMusicStreamPlaying(once));
    PlayMusicStream(once);
    out = pull(2);
    EXPECT_NEAR(out[0], CENTRE * 1 / 32768.0f, 1e-7f);
    UnloadMusicStream(once);

    Music loop = LoadMusicStreamFromMemory(".wav", wav.data(), (int)wav.size());
    EXPECT_TRUE(loop.looping);
    PlayMusicStream(loop);
    // Ten pulls of 300 frames make exactly three passes over the 1000-frame stream, so the played
    // time is back at 0. The stream is updated before each pull to keep it supplied.
    for (int i = 0; i < 10; ++i) {
        UpdateMusicStream(loop);
        pull(300);
    }
    EXPECT_TRUE(IsMusicStreamPlaying(loop));
    EXPECT_NEAR(GetMusicTimePlayed(loop), (3000 % 1000) / 44100.0f, 1e-6f);
    // Half a thousand frames in, the next sample is number 500, whose value is 501; anything
    // buffered before the seek must not be heard.
    SeekMusicStream(loop, 500.0f / 44100.0f);
    out = pull(1);
    EXPECT_NEAR(out[0], CENTRE * 501 / 32768.0f, 1e-7f);
    PauseMusicStream(loop);
    EXPECT_FALSE(IsMusicStreamPlaying(loop));
    out = pull(1);
    EXPECT_EQ(out[0], 0.0f);
    ResumeMusicStream(loop);
    EXPECT_TRUE(IsMusicStreamPlaying(loop));
    UnloadMusicStream(loop);
}

TEST_F(Audio, SteppedTimeConsumesTheNullDevice) {
    InitAudioDevice();  // already open: a warning, nothing else
    Sound s = soundOf(std::vector<int16_t>(4410, 1000));  // 0.1 s
    PlaySound(s);
    // 0.05 s uses 2205 of the 4410 frames; the next 0.06 s brings the total to 4851, past the end.
    // No pull is made, so stepping time alone must advance playback.
    headlessStepTime(0.05);
    EXPECT_TRUE(IsSoundPlaying(s));
    headlessStepTime(0.06);
    EXPECT_FALSE(IsSoundPlaying(s));
    UnloadSound(s);
}

// tests/platform/data holds half a second of a 440 Hz tone at half scale,
// 22050 Hz mono, encoded by oggenc -q 0 (tone.ogg) and lame -b 32 (tone.mp3).
TEST_F(Audio, OggAndMp3FilesDecodeToTheirTone) {
    // MP3 frames carry the encoder's padding: up to two frames of 1152 more.
    struct Case { const char* file; int type; unsigned slack; } cases[] = {
        {"tone.ogg", MUSIC_AUDIO_OGG, 0}, {"tone.mp3", MUSIC_AUDIO_MP3, 2304}};
    for (const Case& c : cases) {
        std::string path = std::string(ZV_SOURCE_DIR) + "/tests/platform/data/" + c.file;
        Wave w = LoadWave(path.c_str());
        ASSERT_NE(w.data, nullptr) << c.file;
        EXPECT_EQ(w.sampleRate, 22050u) << c.file;
        EXPECT_EQ(w.channels, 1u) << c.file;
        EXPECT_GE(w.frameCount, 11025u) << c.file;
        EXPECT_LE(w.frameCount, 11025u + c.slack) << c.file;
        const int16_t* px = (const int16_t*)w.data;
        int crossings = 0, peak = 0;
        // Counts sign changes in a stretch away from both ends, where encoder padding could
        // disturb the tone. A sine crosses zero twice per period: 880 * 7000 / 22050 is about 279.
        for (unsigned i = 2000; i + 1 < 9000; ++i) {
            crossings += (px[i] < 0) != (px[i + 1] < 0);
            peak = std::max(peak, std::abs((int)px[i]));
        }
        double seconds = 7000.0 / 22050.0;
        EXPECT_NEAR(crossings, 2 * 440 * seconds, 12) << c.file;
        EXPECT_NEAR(peak, 16384, 2500) << c.file;
        // Saved before the wave is freed, because the stream's length is compared with it.
        unsigned frames = w.frameCount;
        UnloadWave(w);

        Music m = LoadMusicStream(path.c_str());
        ASSERT_GT(m.frameCount, 0u) << c.file;
        EXPECT_EQ(m.ctxType, c.type);
        EXPECT_NEAR(GetMusicTimeLength(m), (float)frames / 22050.0f, 1e-4f) << c.file;
        PlayMusicStream(m);
        float energy = 0;
        // 5 * 2048 frames are about 0.23 s at the device rate, so the half-second tone sounds
        // throughout. Fully heard it gives an energy near 1200; the threshold of 100 only rules
        // out silence or near silence.
        for (int k = 0; k < 5; ++k) {
            UpdateMusicStream(m);
            std::vector<float> out = pull(2048);
            for (float v : out) energy += v * v;
        }
        EXPECT_GT(energy, 100.0f) << c.file;
        SeekMusicStream(m, 0.25f);
        EXPECT_NEAR(GetMusicTimePlayed(m), 0.25f, 0.01f) << c.file;
        UnloadMusicStream(m);
    }
}

TEST_F(Audio, FilesInEachFormatAreReadOrRefused) {
    // WAV file, stereo, at another rate.
    std::vector<int16_t> st = ramp(200, -100, 1);
    std::vector<unsigned char> wav = makeWav(st, 22050, 2);
    std::string wavPath = outPath("stereo.wav");
    SaveFileData(wavPath.c_str(), wav.data(), (int)wav.size());
    Wave w = LoadWave(wavPath.c_str());
    ASSERT_EQ(w.frameCount, 100u);
    EXPECT_EQ(w.channels, 2u);
    EXPECT_EQ(w.sampleRate, 22050u);
    // Value 3 is the right side of frame 1, -97, so this also checks the interleaving.
    EXPECT_EQ(((int16_t*)w.data)[3], st[3]);
    UnloadWave(w);
    Music mw = LoadMusicStream(wavPath.c_str());
    EXPECT_EQ(mw.frameCount, 100u);
    EXPECT_EQ(mw.ctxType, MUSIC_AUDIO_WAV);
    UnloadMusicStream(mw);

    // A WAV header that claims more samples than the file holds keeps those present.
    std::vector<unsigned char> cut = makeWav(ramp(50, 0, 1), 44100, 1, 1000000);
    Wave wc = LoadWaveFromMemory(".wav", cut.data(), (int)cut.size());
    EXPECT_EQ(wc.frameCount, 50u);
    UnloadWave(wc);

    // FLAC, encoded here with libFLAC: decoded back exactly.
    std::vector<int16_t> tone(3000);
    for (int i = 0; i < 3000; ++i) tone[i] = (int16_t)(8000 * std::sin(i * 0.05));
    std::string flacPath = outPath("tone.flac");
    FLAC__StreamEncoder* enc = FLAC__stream_encoder_new();
    // libFLAC accepts these settings only before the encoder is initialised.
    FLAC__stream_encoder_set_channels(enc, 1);
    FLAC__stream_encoder_set_bits_per_sample(enc, 16);
    FLAC__stream_encoder_set_sample_rate(enc, 44100);
    FLAC__stream_encoder_set_total_samples_estimate(enc, tone.size());
    ASSERT_EQ(FLAC__stream_encoder_init_file(enc, flacPath.c_str(), nullptr, nullptr), FLAC__STREAM_ENCODER_INIT_STATUS_OK);
    // The encoder takes 32-bit integers whatever the sample depth, with one pointer per channel.
    std::vector<FLAC__int32> wide(tone.begin(), tone.end());
    const FLAC__int32* chans[] = {wide.data()};
    ASSERT_TRUE(FLAC__stream_encoder_process(enc, chans, (unsigned)wide.size()));
    // Finishing writes out the remaining samples and closes the file, so it must come before the
    // file is loaded below.
    FLAC__stream_encoder_finish(enc);
    FLAC__stream_encoder_delete(enc);

    Wave wf = LoadWave(flacPath.c_str());
    ASSERT_EQ(wf.frameCount, 3000u);
    EXPECT_EQ(0, std::memcmp(wf.data, tone.data(), tone.size() * 2));
    UnloadWave(wf);
    Music mf = LoadMusicStream(flacPath.c_str());
    ASSERT_EQ(mf.frameCount, 3000u);
    EXPECT_EQ(mf.ctxType, MUSIC_AUDIO_FLAC);
    PlayMusicStream(mf);
    std::vector<float> out = pull(100);
    for (int i = 0; i < 100; ++i) ASSERT_NEAR(out[2 * i], CENTRE * tone[i] / 32768.0f, 1e-6f);
    UnloadMusicStream(mf);

    // Corrupt or unknown files are refused, and the empty handles are harmless.
    std::vector<unsigned char> ogg = {'O', 'g', 'g', 'S', 0, 2};
    for (int i = 0; i < 500; ++i) ogg.push_back((unsigned char)(i * 37));
    std::vector<unsigned char> flacBad = {'f', 'L', 'a', 'C', 0, 0, 0, 34, 1, 2, 3};
    std::vector<unsigned char> wavBad = makeWav(ramp(10, 0, 1), 44100, 7);
    std::vector<unsigned char> text = {'h', 'e', 'l', 'l', 'o'};
    struct Case { const char* name; std::vector<unsigned char> bytes; } cases[] = {
        {"corrupt.ogg", ogg}, {"corrupt.flac", flacBad}, {"seven_channels.wav", wavBad}, {"notes.txt", text},
        {"empty.ogg", {}}};
    for (const Case& c : cases) {
        std::string path = outPath(c.name);
        // The cast is needed because SaveFileData takes a non-const pointer. For the empty case
        // the count is 0 and the pointer may be null.
        SaveFileData(path.c_str(), (void*)c.bytes.data(), (int)c.bytes.size());
        Music m = LoadMusicStream(path.c_str());
        EXPECT_EQ(m.frameCount, 0u) << c.name;
        // A refused file still yields a handle, and callers may play, update and unload it without
        // checking; it must simply never count as playing.
        PlayMusicStream(m);
        UpdateMusicStream(m);
        EXPECT_FALSE(IsMusicStreamPlaying(m));
        UnloadMusicStream(m);
        Sound s = LoadSound(path.c_str());
        EXPECT_EQ(s.frameCount, 0u) << c.name;
        PlaySound(s);
        UnloadSound(s);
    }
    EXPECT_EQ(LoadMusicStream("/nonexistent/anthem.ogg").frameCount, 0u);

    // The refusal says which file and why.
    SetTraceLogCallback(captureAudioLog);
    // Reuses the text file written by the loop above, so this must run after it.
    std::string notes = outPath("notes.txt");
    LoadMusicStream(notes.c_str());
    // Removes the callback so that later messages no longer overwrite the captured one.
    SetTraceLogCallback(nullptr);
    EXPECT_EQ(g_lastLog, "STREAM: [" + notes + "] Failed to load music: not a WAV, OGG, MP3 or FLAC file");
    // A zeroed wave has no samples and must give an empty sound.
    Wave bad{};
    EXPECT_EQ(LoadSoundFromWave(bad).frameCount, 0u);
}

} // namespace
