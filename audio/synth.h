// The sound renderers of the audio unit: the noise stream, the voices and
// instruments, the menu tracks and jingles, the supporters' choirs and chants,
// and the whole start-up bank. Everything here works on mono float buffers at
// 22050 samples per second (nominal range -1..+1) and touches no device, so
// tests can render and inspect every sound.
//
// Goals: the same start renders the same samples. All noise comes from one
// 15-bit stream that the bank seeds with 42 and that a few generators reseed
// with fixed seeds, so the order in which sounds are rendered is part of each
// sound's definition. Lengths in samples are seconds x 22050 worked out in
// float (2.3 s is 50715 samples, 2.6 s is 57329).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Buffer = std::vector<float>;

constexpr int AUDIO_RATE = 22050;     // samples per second of every synthesised sound
constexpr int SFX_COUNT = 24;         // effects 0..23
constexpr int CHANT_COUNT = 12;       // supporters' chants 0..11
constexpr int TRACK_COUNT = 8;        // menu tracks 0..7
constexpr int JINGLE_COUNT = 9;       // jingles 0..8
constexpr int CLAP_CLIPS = 24;        // clips of the clap bank
constexpr int CLAP_CLIP_SAMPLES = 1543;

// Samples in a span of seconds, worked out in float as every length of the bank.
inline int samplesOf(float seconds) { return (int)(seconds * 22050.0f); }

// ---------------------------------------------------------------------------
// Noise: a 15-bit linear congruential stream, values 0..32767
// ---------------------------------------------------------------------------
constexpr uint32_t NOISE_MUL = 214013u, NOISE_ADD = 2531011u;
constexpr float NOISE_SCALE = 1.0f / 32767.0f;

struct NoiseStream {
    uint32_t state = 42;
    int next() {
        state = state * NOISE_MUL + NOISE_ADD;
        return (int)((state >> 16) & 0x7FFF);
    }
    float unit() { return (float)next() * NOISE_SCALE; }                 // 0..1
    float white() { return (float)next() * NOISE_SCALE * 2.0f - 1.0f; }  // -1..1
    // Moves on by `draws` draws at once, as if they had been taken.
    void skip(uint64_t draws) {
        uint32_t mul = 1, add = 0, stepMul = NOISE_MUL, stepAdd = NOISE_ADD;
        for (; draws; draws >>= 1) {
            if (draws & 1) {
                mul *= stepMul;
                add = add * stepMul + stepAdd;
            }
            stepAdd = stepAdd * (stepMul + 1);
            stepMul *= stepMul;
        }
        state = state * mul + add;
    }
};

extern NoiseStream g_noise;             // the unit's one stream; hot loops copy it and write it back
inline void noiseSeed(unsigned seed) { g_noise.state = seed; }

// ---------------------------------------------------------------------------
// Signal helpers
// ---------------------------------------------------------------------------
float lowPassCoef(float hz);                               // 1 - e^(-2 pi f / 22050)

// sin(2 pi x) for x >= 0 from a 4096-step table with linear interpolation
// (error below 3e-7): the oscillators' sines without a library call.
extern float SINE_TABLE[4097];
inline float sinCycles(double x) {
    x -= (double)(int64_t)x;
    double p = x * 4096.0;
    int i = (int)p;
    float f = (float)(p - i);
    return SINE_TABLE[i] + (SINE_TABLE[i + 1] - SINE_TABLE[i]) * f;
}

// A band-pass biquad of constant 0 dB peak gain (the cookbook form).
struct BandPass {
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void set(float hz, float q);   // keeps the state
    float run(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};
// Scales to a peak of `target` (the peak taken as at least 0.0001), sample i
// of n further by i/fade while i < fade and by (n - i)/fade while n - i < fade.
void normalizePeak(Buffer& b, float target, int fade);
// Zeroed scratch buffers that keep their memory between calls, one per use,
// per thread: a bank render touches fresh memory once. scratchRelease frees
// them when the bank is made.
enum ScratchSlot { SCRATCH_SAW, SCRATCH_ENVELOPE, SCRATCH_CONSONANTS, SCRATCH_WHISTLES, SCRATCH_COUNT };
Buffer& scratchBuffer(ScratchSlot slot, size_t n);
// n zeros for a new sound, in the memory of the last buffer given back when it
// is large enough; recycleBuffer gives a buffer's memory back (it empties it).
Buffer newBuffer(size_t n);
void recycleBuffer(Buffer& b);
void scratchRelease();                          // frees the scratch and the spare buffer
// Adds noise through two cascaded one-pole low-passes of coefficient c, times
// gain, one draw per sample.
void addNoiseBed(Buffer& b, float c, float gain);
// 16-bit samples as the sounds are made: clamped to -1..1, times 32000,
// truncated toward zero (NaN as 0).
void toPcm16(const Buffer& b, int16_t* out);
std::vector<int16_t> toPcm16(const Buffer& b);

// ---------------------------------------------------------------------------
// Voices and instruments
// ---------------------------------------------------------------------------
// A ball or body hit: a sweeping tone and a burst of high-passed noise,
// normalised to 0.9.
Buffer synthHit(float length, float startHz, float endHz, float sweep, float toneAmp, float noiseAmp,
                float noiseLowPassHz, float toneDecay);
// Adds one referee's whistle blast; reseeds the noise stream with `seed`.
void synthWhistle(Buffer& b, float start, float length, float amp, unsigned seed);
struct Blip {
    float startHz, endHz;  // a linear glide over the note's nominal length
};
// Menu blips: square plus triangle notes, 30 ms of tail, low-passed at 5 kHz.
Buffer synthBlips(const std::vector<Blip>& notes, float noteLength, float amp, float duty);

// The 24 single hand claps, built on first use with their own seed (the
// stream afterwards is reseeded from a value drawn before them).
const std::vector<Buffer>& clapBank();
void clapBankReset();                                       // forgets the bank (a fresh start)
void addClap(Buffer& b, float time, float amp);             // a group clap of 40 hands
void addApplause(Buffer& b);                                // 2.5 s of applause by 220 clappers from 0 s
void addDrum(Buffer& b, float time, float amp);             // a 0.35 s bass-drum hit
// Pitched notes; start and length in samples. addBass needs start >= 0.
void addBrass(Buffer& b, int start, int length, float hz, float amp);   // plus a 1/6 s tail
void addBass(Buffer& b, int start, int length, float hz, float amp);    // plus a 0.1 s tail
void addString(Buffer& b, int start, int length, float hz, float amp);  // plus a 0.2 s tail
int brassHarmonics(float hz);                               // 1..14, none above 0.45 of the rate
int stringHarmonics(float hz);                              // 1..10, none above 0.42 of the rate
// Stadium acoustics: low-pass, an 85 ms echo and four feedback combs.
void stadiumSpace(Buffer& b, float wet, float tone);

// ---------------------------------------------------------------------------
// Menu tracks and jingles
// ---------------------------------------------------------------------------
constexpr int NOTE_HOLD = -98;   // melody value: hold the previous note one more step
constexpr int NOTE_REST = -99;   // melody value: rest

struct Track {
    const char* name;      // display name
    float bpm;             // one step is an eighth note, 30/bpm seconds
    const int* melody;     // semitones above leadBase, or NOTE_HOLD / NOTE_REST
    int steps;             // steps of the melody, the bass and the drums
    const int* bass;       // one value per bar of 8 steps: semitones above 65.41 Hz
    int bassCount;
    float leadBase;        // Hz of melody value 0
    float duty;            // fraction of each lead cycle spent high
    int bassStyle;         // 0..3
    int drumStyle;         // 0..2, 3 no drums
    float gain;            // of the whole render
};

constexpr int MENU_STEPS = 128;                 // steps of every menu track
constexpr int MENU_BARS = 16;                   // bass values of every menu track
extern const int MENU_MELODIES[TRACK_COUNT][MENU_STEPS];   // compiled from data/audio/menu_tracks.tsv
extern const int MENU_BASS[TRACK_COUNT][MENU_BARS];
extern const Track TRACKS[TRACK_COUNT];
extern const Track* const JINGLES[JINGLE_COUNT];    // in g_jingles order
extern const char* const JINGLE_NAMES[JINGLE_COUNT];
Buffer renderTrack(const Track& t);

// ---------------------------------------------------------------------------
// Supporters' choirs and chants
// ---------------------------------------------------------------------------
struct Vowel {
    float f1, f2, f3;  // formant frequencies, Hz
};
extern const Vowel V_A, V_E, V_I, V_O, V_OU;

struct Syll {
    float start;          // seconds
    float length;         // seconds
    int note;             // semitones above the choir's base pitch
    const Vowel* vowel;
    float gain;           // 1 = full
    char consonant;       // 0 none, 'l', 'h', 's', 'd' (other letters: a short plosive)
};

int choirSingers(int voices);                               // 2 x max(voices, 18)
// A crowd choir of loose singers through a formant filter, added to `out`;
// reseeds the noise stream with `seed`.
void addChoir(Buffer& out, const std::vector<Syll>& sylls, float basePitch, int voices, float gain, unsigned seed);
// A crowd of whistlers added to `out`; reseeds the noise stream with `seed`.
void addCrowdWhistles(Buffer& out, int whistlers, float gain, unsigned seed);

extern const char* const CHANT_NAMES[CHANT_COUNT];
extern const float CHANT_SECONDS[CHANT_COUNT];
Buffer renderChant(int i);                                  // peak 0.9, 882-sample fades; silence outside 0..11

// ---------------------------------------------------------------------------
// The start-up bank
// ---------------------------------------------------------------------------
extern const char* const SFX_NAMES[SFX_COUNT];

enum class BankItem { Effect, Crowd, Chant, Applause, Track, Jingle };
// Receives each sound as it is made; it may take the buffer's contents.
using BankSink = void (*)(void* ctx, BankItem kind, int index, Buffer& samples);
// Renders every start-up sound in its fixed order (the effects, the crowd bed,
// the chants, the applause loop, the tracks, the jingles) from a fresh stream
// and an empty clap bank, handing each to the sink.
void renderBank(BankSink sink, void* ctx);
// The same in its groups, each continuing the stream where the previous left
// it: effects 0..9, 11, 15..23 and the crowd bed; the chants; the crowd
// effects (14, 12, 13), the applause loop and effect 10; the tracks; the jingles.
void renderBankEffects(BankSink sink, void* ctx);
void renderBankChants(BankSink sink, void* ctx);
void renderBankCrowdEffects(BankSink sink, void* ctx);
void renderBankTracks(BankSink sink, void* ctx);
void renderBankJingles(BankSink sink, void* ctx);
// While set (from any thread), the groups make no further sound: one being
// made is finished and handed over, and the group returns before the next.
// For a program that ends while the bank is still being made.
void bankSetStopped(bool stopped);
// The applause loop's in-memory WAV file: 16-bit mono PCM at 22050 Hz.
std::vector<unsigned char> makeWav(const Buffer& samples);
