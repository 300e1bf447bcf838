// Shared helpers of the audio tests: the whole start-up bank as float
// buffers, spectra of buffers and of the null device's mix, and a unit
// started on the null device.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/audio_local.h"
#include "audio/synth.h"
#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "tests/support/tree_paths.h"

// Every sound of the bank, as renderBank hands them over.
struct Bank {
    std::vector<Buffer> effects = std::vector<Buffer>(SFX_COUNT);
    std::vector<Buffer> chants = std::vector<Buffer>(CHANT_COUNT);
    std::vector<Buffer> tracks = std::vector<Buffer>(TRACK_COUNT);
    std::vector<Buffer> jingles = std::vector<Buffer>(JINGLE_COUNT);
    Buffer crowd, applause;
};

inline void keepInBank(void* ctx, BankItem kind, int index, Buffer& samples) {
    Bank& b = *(Bank*)ctx;
    switch (kind) {
    case BankItem::Effect: b.effects[index] = samples; break;
    case BankItem::Crowd: b.crowd = samples; break;
    case BankItem::Chant: b.chants[index] = samples; break;
    case BankItem::Applause: b.applause = samples; break;
    case BankItem::Track: b.tracks[index] = samples; break;
    case BankItem::Jingle: b.jingles[index] = samples; break;
    }
}

inline Bank renderWholeBank() {
    Bank b;
    renderBank(keepInBank, &b);
    return b;
}

// The bank rendered once per test process.
inline const Bank& sharedBank() {
    static const Bank bank = renderWholeBank();
    return bank;
}

// Magnitude of the spectrum of x (mono, `rate` samples per second) at f Hz,
// through a Hann window: a single-bin DFT.
inline double magnitudeAt(const float* x, int n, double rate, double hz) {
    std::complex<double> sum = 0;
    for (int i = 0; i < n; ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1));
        sum += x[i] * w * std::polar(1.0, -2 * M_PI * hz * i / rate);
    }
    return std::abs(sum);
}

// Power spectrum of x through a Hann window, zero-padded to `size` (a power
// of two): bin k is k * rate / size Hz.
inline std::vector<double> powerSpectrum(const float* x, int n, int size) {
    std::vector<std::complex<double>> a(size);
    for (int i = 0; i < n && i < size; ++i) a[i] = x[i] * (0.5 - 0.5 * std::cos(2 * M_PI * i / (n - 1)));
    for (int i = 1, j = 0; i < size; ++i) {
        int bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (int len = 2; len <= size; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
        for (int i = 0; i < size; i += len) {
            std::complex<double> wk = 1;
            for (int k = 0; k < len / 2; ++k, wk *= w) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> power(size / 2);
    for (int k = 0; k < size / 2; ++k) power[k] = std::norm(a[k]);
    return power;
}

// The frequency of the strongest component between lo and hi Hz.
inline double strongestBetween(const float* x, int n, double rate, double lo, double hi) {
    const int SIZE = 1 << 16;
    std::vector<double> p = powerSpectrum(x, n, SIZE);
    int best = -1;
    for (int k = (int)(lo * SIZE / rate); k <= (int)(hi * SIZE / rate) && k < SIZE / 2; ++k)
        if (best < 0 || p[k] > p[best]) best = k;
    return best * rate / SIZE;
}

// The share of x's energy below `hz`.
inline double energyBelow(const float* x, int n, double rate, double hz) {
    const int SIZE = 1 << 16;
    std::vector<double> p = powerSpectrum(x, n, SIZE);
    double low = 0, all = 0;
    for (int k = 1; k < SIZE / 2; ++k) {
        all += p[k];
        if (k * rate / SIZE < hz) low += p[k];
    }
    return low / all;
}

// The left channel of `seconds` of the null device's mix.
inline std::vector<float> pullLeft(double seconds) {
    int frames = (int)(seconds * headlessAudioSampleRate());
    std::vector<float> stereo((size_t)frames * 2), left(frames);
    EXPECT_EQ(headlessAudioPull(stereo.data(), frames), frames);
    for (int i = 0; i < frames; ++i) left[i] = stereo[2 * i];
    return left;
}

// The level at which the mixer plays a centred mono sound of volume 1 on each
// channel, measured on effect 20 as the bank makes it first thing. Needs the
// unit started and its worker done (it reseeds the noise stream).
inline float centredLevel() {
    Buffer blip;
    noiseSeed(42);
    clapBankReset();
    renderBankEffects(
        [](void* ctx, BankItem kind, int index, Buffer& samples) {
            if (kind == BankItem::Effect && index == 20) ((Buffer*)ctx)->swap(samples);
        },
        &blip);
    std::vector<int16_t> pcm = toPcm16(blip);
    PlaySound(g_sfx[20]);
    int frames = 2 * (int)pcm.size();
    std::vector<float> stereo((size_t)frames * 2);
    headlessAudioPull(stereo.data(), frames);
    StopSound(g_sfx[20]);
    int loudest = 0;
    for (int j = 0; j < (int)pcm.size(); ++j)
        if (std::abs(pcm[j]) > std::abs(pcm[loudest])) loudest = j;
    return stereo[4 * loudest] / (pcm[loudest] / 32768.0f);
}

// A scratch directory of the running test under build/test-output (tests run
// as parallel processes, each writing its own files).
inline std::string testDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output/audio/" + info->test_suite_name() + "." + info->name();
    std::filesystem::create_directories(dir);
    return dir;
}

// Writes a mono 16-bit WAV file of `seconds` of a soft 440 Hz tone.
inline void writeToneWav(const std::string& path, double seconds, int rate) {
    uint32_t frames = (uint32_t)(seconds * rate), bytes = frames * 2;
    auto u32 = [](std::ofstream& f, uint32_t v) { f.write((const char*)&v, 4); };
    auto u16 = [](std::ofstream& f, uint16_t v) { f.write((const char*)&v, 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    u32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(f, 16);
    u16(f, 1);
    u16(f, 1);
    u32(f, (uint32_t)rate);
    u32(f, (uint32_t)rate * 2);
    u16(f, 2);
    u16(f, 16);
    f.write("data", 4);
    u32(f, bytes);
    std::vector<int16_t> pcm(frames);
    for (uint32_t i = 0; i < frames; ++i) pcm[i] = (int16_t)(3000 * std::sin(2 * M_PI * 440.0 * i / rate));
    f.write((const char*)pcm.data(), (std::streamsize)bytes);
}

// Counts the warnings the platform layer and the audio unit log while alive.
struct WarningCount {
    static int& count() {
        static int n = 0;
        return n;
    }
    static void collect(int level, const char*, va_list) {
        if (level >= LOG_WARNING) ++count();
    }
    WarningCount() {
        count() = 0;
        SetTraceLogCallback(collect);
    }
    ~WarningCount() { SetTraceLogCallback(nullptr); }
    int seen() const { return count(); }
};

// The audio unit started on the null device with every sound made; shut down after.
class AudioUnit : public ::testing::Test {
protected:
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        headlessEnable(true);
        audioInit();
        ASSERT_TRUE(g_ok);
        audioBankWait();
        ASSERT_TRUE(g_musicOk);
        ASSERT_TRUE(g_applauseOk);
    }
    void TearDown() override { audioShutdown(); }
};

// Whether any jingle is playing.
inline bool anyJingle() {
    for (const Sound& s : g_jingles)
        if (IsSoundPlaying(s)) return true;
    return false;
}

// The largest magnitude of a buffer's samples.
inline float peakOf(const Buffer& b) {
    float p = 0;
    for (float v : b) p = std::max(p, std::fabs(v));
    return p;
}
