// The two crowd generators of the supporters' chants: a choir of many loose
// singers through a formant filter, and a crowd of whistlers.
//
// Goals: the choirs are the bulk of the start-up synthesis (about 64 million
// singer-samples), so they are sung in two passes. The first draws, in the
// stream's order, every singer's parameters and every take of a syllable,
// notes where the stream stands when each take starts drawing its slow pitch
// noise (one draw per sample) and skips over those draws. The second sings
// each take in blocks of eight samples: the eight noise draws come from the
// noted state by fixed jumps, the slow noise and the phase by prefix scans of
// their recurrences, the vibrato and tremolo from phasors turned eight steps
// at a time. No sine is called per sample, and a choir's samples depend only
// on its seed.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "audio/synth.h"
#include "platform/simd_clones.h"

namespace {

constexpr double TAU = 6.283185307179586;
constexpr int W = 8;  // samples per block

typedef float FV __attribute__((vector_size(4 * W)));
typedef int32_t IV __attribute__((vector_size(4 * W)));
typedef uint32_t UV __attribute__((vector_size(4 * W)));

// The prefix scan of y(m) = a y(m - 1) + x(m) over a block's lanes, in place,
// given a, a^2 and a^4 (1 for a running sum). Vectors go by reference: their
// size is not one the baseline ABI passes in registers.
__attribute__((always_inline)) inline void scan(FV& x, float a1, float a2, float a4) {
    const FV zero = {};
    x += a1 * __builtin_shuffle(x, zero, IV{8, 0, 1, 2, 3, 4, 5, 6});
    x += a2 * __builtin_shuffle(x, zero, IV{8, 8, 0, 1, 2, 3, 4, 5});
    x += a4 * __builtin_shuffle(x, zero, IV{8, 8, 8, 8, 0, 1, 2, 3});
}

// Fixed factors of a block: the noise stream's jumps by 1..8 draws and the
// powers of the slow noise's pole.
struct BlockConstants {
    UV mul, add;        // draw m of a block: state * mul[m] + add[m]
    FV pole;            // 0.98^(m + 1)
    float pole1, pole2, pole4;
    FV lane;            // 0, 1, ..., 7
    BlockConstants() {
        uint32_t m = 1, c = 0;
        float p = 1.0f;
        for (int k = 0; k < W; ++k) {
            m *= NOISE_MUL;
            c = c * NOISE_MUL + NOISE_ADD;
            mul[k] = m;
            add[k] = c;
            p *= 0.98f;
            pole[k] = p;
            lane[k] = (float)k;
        }
        pole1 = 0.98f;
        pole2 = pole1 * pole1;
        pole4 = pole2 * pole2;
    }
};

const BlockConstants& blockConstants() {
    static const BlockConstants k;
    return k;
}

struct Singer {
    float rate;     // vibrato, Hz
    float depth;    // vibrato depth, fraction of the pitch
    float loud;     // 0.55..1
    float jitter;   // pitch-jitter depth
    float phase;    // sawtooth phase in cycles, kept across syllables
    float onset;    // delay before every syllable, s
    float pitch;    // Hz: the base pitch or an octave below
    float slow;     // slow pitch noise, kept across syllables
};

// A sine and cosine advanced by a fixed angle each sample.
struct Phasor {
    double c, s, cr, sr;
    Phasor(double angle, double step)
        : c(std::cos(angle)), s(std::sin(angle)), cr(std::cos(step)), sr(std::sin(step)) {}
    void advance() {
        double nc = c * cr - s * sr;
        s = s * cr + c * sr;
        c = nc;
    }
};

// One singer's take of one syllable.
struct Take {
    bool sung = false;
    int first = 0;          // sample of the take's start (may be negative)
    int count = 0;          // samples of the take
    int k0 = 0, k1 = 0;     // the part of 0..count inside the buffer
    float freq = 0;         // Hz
    float glideFrom = 1;    // pitch ratio it glides up from over 0.1 s
    uint32_t noise = 0;     // stream state before its first sample draw
};

// Eight phasors at the angles of eight consecutive samples, turned a block at a time.
struct BlockPhasor {
    FV c, s;
    float cr, sr;  // the turn of one block
    BlockPhasor(double start, double step) {
        for (int m = 0; m < W; ++m) {
            c[m] = (float)std::cos(start + step * m);
            s[m] = (float)std::sin(start + step * m);
        }
        cr = (float)std::cos(step * W);
        sr = (float)std::sin(step * W);
    }
    __attribute__((always_inline)) void turn() {
        FV nc = c * cr - s * sr;
        s = s * cr + c * sr;
        c = nc;
    }
};

// One take of one singer, sung into the sums block by block.
struct TakeSinger {
    const BlockConstants& c = blockConstants();
    float perSample, glideFrom, depth, jitter, level, attack, invCount;
    uint32_t noise;
    float phase, slow;
    BlockPhasor vib, trem;

    // Samples kAt..kAt+valid-1 of the take, added to the sums at saw and env.
    // The glide, attack and release parts and a last partial block take the
    // full form; in between, those factors are exactly 1 and left out. One
    // wrap of the phase is enough below 2700 Hz (eight samples' increments
    // stay under a cycle).
    template <bool Full> __attribute__((always_inline)) void block(int kAt, int valid, float* saw, float* env) {
        const FV one = FV{} + 1.0f;
        UV draws = c.mul * noise + c.add;
        FV r = __builtin_convertvector((IV)((draws >> 16) & 0x7FFF), FV) * NOISE_SCALE - 0.5f;
        // slow = 0.98 slow + 0.02 r, sample by sample, as a scan.
        FV x = 0.02f * r;
        scan(x, c.pole1, c.pole2, c.pole4);
        FV slowV = x + c.pole * slow;
        FV inc = perSample * (one + depth * vib.s + jitter * slowV);
        FV v = {};
        if (Full) {
            v = ((float)kAt + c.lane) * (1.0f / 22050.0f);
            FV glide = glideFrom + (1.0f - glideFrom) * (10.0f * v);
            inc *= glide < one ? glide : one;
        }
        // phase += inc, sample by sample, as a scan; one wrap is enough.
        scan(inc, 1.0f, 1.0f, 1.0f);
        FV p = inc + phase;
        p = p >= one ? p - one : p;
        FV amp = level * (0.9f + 0.1f * trem.s);
        if (Full) {
            FV a = attack * v;
            FV u = ((float)kAt + c.lane) * invCount;
            amp *= a < one ? a : one;
            amp *= u < 0.75f ? one : 4.0f * (one - u);
        }
        FV sawV = (2.0f * p - one) * amp;
        int last = valid - 1;
        noise = draws[last];
        slow = slowV[last];
        phase = p[last];
        FV sawOld, envOld;
        __builtin_memcpy(&sawOld, saw, sizeof(FV));
        __builtin_memcpy(&envOld, env, sizeof(FV));
        sawV += sawOld;
        amp += envOld;
        if (valid < W) {
            IV keep = __builtin_convertvector(c.lane, IV) < valid;
            sawV = (FV)(((IV)sawV & keep) | ((IV)sawOld & ~keep));
            amp = (FV)(((IV)amp & keep) | ((IV)envOld & ~keep));
        }
        __builtin_memcpy(saw, &sawV, sizeof(FV));
        __builtin_memcpy(env, &amp, sizeof(FV));
        vib.turn();
        trem.turn();
    }
};

// Sings one take into the sums (which have W samples of room past their end).
// Built for AVX2 as well as the baseline: both do the same operations lane by
// lane, so every machine renders the same samples.
ZV_WIDE_SIMD void singTake(Singer& sg, int index, const Syll& syl, const Take& t, float* saw, float* env) {
    float attack = (syl.consonant == 'h' || syl.consonant == 'l') ? 14.0f : 30.0f;
    TakeSinger ts{blockConstants(),
                  t.freq / 22050.0f,
                  t.glideFrom,
                  sg.depth,
                  sg.jitter * 10.0f,
                  syl.gain * sg.loud,
                  attack,
                  1.0f / (float)t.count,
                  t.noise,
                  sg.phase,
                  sg.slow,
                  BlockPhasor(TAU * sg.rate * t.k0 / 22050.0, TAU * sg.rate / 22050.0),
                  BlockPhasor(TAU * 11.0 * t.k0 / 22050.0 + index, TAU * 11.0 / 22050.0)};
    // The plain middle: past the glide and the attack, before the release.
    int plainFrom = 2210, plainTo = (int)(0.75f * (float)t.count) - 2;
    float* sawAt = saw + t.first;
    float* envAt = env + t.first;
    for (int k = t.k0; k < t.k1; k += W) {
        int valid = std::min(W, t.k1 - k);
        if (valid == W && k >= plainFrom && k + W <= plainTo) ts.block<false>(k, W, sawAt + k, envAt + k);
        else ts.block<true>(k, valid, sawAt + k, envAt + k);
    }
    sg.phase = ts.phase;
    sg.slow = ts.slow;
}

// The noise burst of a consonant, into the consonant buffer.
void addConsonant(Buffer& cons, const Syll& syl) {
    float centre = 2200.0f, q = 0.8f, burst = 0.03f, before = 0.01f, level = 0.7f;
    bool plosive = false;
    switch (syl.consonant) {
    case 's':
        centre = 5200.0f;
        q = 1.6f;
        burst = 0.11f;
        before = 0.06f;
        level = 0.5f;
        break;
    case 'h':
        centre = 1400.0f;
        burst = 0.09f;
        break;
    case 'd':
        plosive = true;
        break;
    default:
        break;
    }
    BandPass bp;
    bp.set(centre, q);
    int first = samplesOf(syl.start - before), count = samplesOf(burst + 0.05f), n = (int)cons.size();
    for (int k = std::max(0, -first); k < count && first + k < n; ++k) {
        float t = (float)k / 22050.0f;
        float y = bp.run(g_noise.white());
        float env = plosive ? std::exp(-90.0f * t)
                            : std::min(40.0f * t, 1.0f) * std::max(1.0f - t / (burst + 0.04f), 0.0f);
        cons[first + k] += y * env * level * syl.gain;
    }
}

} // namespace

const Vowel V_A = {760, 1150, 2500};
const Vowel V_E = {480, 1900, 2550};
const Vowel V_I = {310, 2150, 2950};
const Vowel V_O = {520, 860, 2450};
const Vowel V_OU = {330, 800, 2300};

int choirSingers(int voices) { return 2 * std::max(voices, 18); }

void addChoir(Buffer& out, const std::vector<Syll>& sylls, float basePitch, int voices, float gain, unsigned seed) {
    noiseSeed(seed);
    int n = (int)out.size();
    int count = choirSingers(voices);
    std::vector<Singer> singers(count);
    for (int j = 0; j < count; ++j) {
        Singer& s = singers[j];
        s.rate = 4.5f + 1.5f * g_noise.unit();
        s.depth = 0.003f + 0.006f * g_noise.unit();
        s.loud = 0.55f + 0.45f * g_noise.unit();
        s.jitter = 0.002f + 0.004f * g_noise.unit();
        s.phase = g_noise.unit();
        s.onset = 0.06f * g_noise.unit();
        s.pitch = j % 4 == 0 ? basePitch : basePitch * 0.5f;
        s.slow = 0.0f;
    }
    // Every take in the stream's order: a singer skips a syllable one time in
    // about fourteen, else draws its timing and tuning, then one noise value
    // per sample it sings inside the buffer.
    std::vector<Take> takes(sylls.size() * count);
    for (size_t s = 0; s < sylls.size(); ++s) {
        const Syll& syl = sylls[s];
        float noteRatio = std::pow(2.0f, (float)syl.note / 12.0f);
        for (int j = 0; j < count; ++j) {
            const Singer& sg = singers[j];
            Take& t = takes[s * count + j];
            if (g_noise.unit() < 0.07f) continue;
            float startJitter = 0.07f * g_noise.unit();
            float lengthFactor = 0.85f + 0.25f * g_noise.unit();
            float r1 = g_noise.unit();
            float r2 = g_noise.unit();
            float detune = std::pow(2.0f, (r1 + r2 - 1.0f) * 55.0f / 1200.0f);
            t.glideFrom = 1.0f - 0.05f * g_noise.unit();
            t.sung = true;
            t.first = samplesOf(syl.start + sg.onset + startJitter);
            t.count = samplesOf(syl.length * lengthFactor);
            t.k0 = std::max(0, -t.first);
            t.k1 = std::max(t.k0, std::min(t.count, n - t.first));
            t.freq = detune * sg.pitch * noteRatio;
            assert(t.freq < 2000.0f);  // a block's phase wraps once at most
            t.noise = g_noise.state;
            g_noise.skip((uint64_t)(t.k1 - t.k0));
        }
    }
    // The sums have one block of room past the end for the last partial blocks.
    Buffer& saw = scratchBuffer(SCRATCH_SAW, n + W);
    Buffer& env = scratchBuffer(SCRATCH_ENVELOPE, n + W);
    Buffer& cons = scratchBuffer(SCRATCH_CONSONANTS, n);
    for (int j = 0; j < count; ++j)
        for (size_t s = 0; s < sylls.size(); ++s) {
            const Take& t = takes[s * count + j];
            if (t.sung && t.k0 < t.k1) singTake(singers[j], j, sylls[s], t, saw.data(), env.data());
        }
    for (const Syll& syl : sylls)
        if (syl.consonant && syl.consonant != 'l') addConsonant(cons, syl);

    saw.resize(n);
    env.resize(n);
    float y = 0.0f;
    for (float& v : saw) {
        y += (v - y) * 0.42f;
        v = y;
    }

    // The vowel filter: three formant band-passes that glide towards the
    // current syllable's vowel, retuned every 32 samples. The voice is written
    // over the sawtooth sum as it is read.
    float f1 = 400.0f, f2 = 1500.0f, f3 = 2500.0f;
    if (!sylls.empty()) {
        f1 = sylls[0].vowel->f1;
        f2 = sylls[0].vowel->f2;
    }
    BandPass b1, b2, b3;
    float breath = 0.0f, low = 0.0f;
    int current = -1;
    NoiseStream noise = g_noise;
    for (int i = 0; i < n; ++i) {
        breath += 0.5f * (noise.white() - breath);
        float x = saw[i] + env[i] * breath * 0.35f;
        if (i % 32 == 0) {
            float t = (float)i / 22050.0f;
            while (current + 1 < (int)sylls.size() && sylls[current + 1].start <= t) ++current;
            if (current >= 0) {
                const Vowel& target = *sylls[current].vowel;
                f1 += 0.12f * (target.f1 - f1);
                f2 += 0.12f * (target.f2 - f2);
                f3 += 0.12f * (target.f3 - f3);
            }
            b1.set(f1, 5.0f);
            b2.set(f2, 7.0f);
            b3.set(f3, 9.0f);
        }
        low += 0.09f * (x - low);
        saw[i] = b1.run(x) + 0.75f * b2.run(x) + 0.4f * b3.run(x) + 0.22f * low + cons[i];
    }
    g_noise = noise;
    stadiumSpace(saw, 0.55f, 0.5f);
    float scale = gain * 2.2f / std::sqrt((float)count);
    for (int i = 0; i < n; ++i) out[i] += saw[i] * scale;
}

void addCrowdWhistles(Buffer& out, int whistlers, float gain, unsigned seed) {
    whistlers = std::max(whistlers, 1);
    noiseSeed(seed);
    int n = (int)out.size();
    float seconds = (float)n / 22050.0f;
    Buffer& scratch = scratchBuffer(SCRATCH_WHISTLES, n);
    NoiseStream noise = g_noise;
    for (int i = 0; i < whistlers; ++i) {
        float base = 1900.0f + 1500.0f * noise.unit();
        float loud = 0.35f + 0.65f * noise.unit();
        float start = noise.unit() * 0.3f * seconds;
        int count = 1 + (int)(3.0f * noise.unit());
        for (int w = 0; w < count && start < seconds; ++w) {
            float length = 0.35f + 1.1f * noise.unit();
            int shape = (int)(4.0f * noise.unit());
            float rate = 4.0f + 4.0f * noise.unit();
            float gap = noise.unit() * 0.6f + length + 0.15f;
            int first = samplesOf(start), samples = samplesOf(length);
            Phasor vib(0.0, TAU * rate / 22050.0);
            Phasor trem((double)i, TAU * 9.0 / 22050.0);
            BandPass bp;
            float tuned = -1000.0f;
            double phase = 0.0;
            for (int k = 0; k < samples && first + k < n; ++k) {
                float f = (float)k / 22050.0f, g = f / length, shapeRatio = 1.0f;
                if (shape == 3) shapeRatio = g < 0.4f ? 0.8f + 0.5f * (g / 0.4f) : 1.3f - 0.55f * ((g - 0.4f) / 0.6f);
                else if (shape == 2) shapeRatio = 1.0f - 0.15f * g;
                else if (shape == 1) shapeRatio = 0.82f + 0.18f * std::min(f * 6.0f, 1.0f);
                float pitch = base * shapeRatio * (1.0f + 0.008f * (float)vib.s);
                phase += pitch / 22050.0;
                if (phase >= 1.0) phase -= 1.0;
                float x = noise.white();
                if (std::fabs(pitch - tuned) > 15.0f) {
                    bp.set(pitch, 30.0f);
                    tuned = pitch;
                }
                float s = 0.55f * sinCycles(phase) + 2.2f * bp.run(x);
                scratch[first + k] += s * (0.8f + 0.2f * (float)trem.s) * std::min(25.0f * f, 1.0f) *
                                      std::min(12.0f * (1.0f - g), 1.0f) * loud;
                vib.advance();
                trem.advance();
            }
            start += gap;
        }
    }
    g_noise = noise;
    stadiumSpace(scratch, 0.35f, 0.7f);
    float scale = gain / std::sqrt((float)whistlers) * 1.4f;
    for (int i = 0; i < n; ++i) out[i] += scratch[i] * scale;
}
