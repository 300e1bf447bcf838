// Voices and instruments of the sound bank: hits, whistles, menu blips, the
// clap family, the drum, brass, bass and strings, and the stadium acoustics.
// Generators that add into a buffer never grow it: what falls past its end is
// dropped.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/synth.h"
#include "platform/simd_clones.h"

// Drawing from this stream in any sound shifts the samples of whichever sounds draw after it, up
// to the next reseed. Unlike the scratch buffers it is one object for all threads, with no lock.
NoiseStream g_noise;
float SINE_TABLE[4097];

namespace {

constexpr double TAU = 6.283185307179586;

// Fills the table during static initialisation, so a sound rendered from another file's static
// constructor could still read zeros. Entry 4096 repeats the start of the cycle, so interpolation
// from entry 4095 has a right-hand neighbour.
struct SineTableInit {
    SineTableInit() {
        for (int i = 0; i <= 4096; ++i) SINE_TABLE[i] = (float)std::sin(TAU * i / 4096.0);
    }
} s_sineTableInit;

std::vector<Buffer> s_clapBank;  // the 24 clips once made; empty until then
thread_local Buffer s_scratch[SCRATCH_COUNT];
thread_local Buffer s_spare;  // the memory of a finished sound, for the next one

// Adds clip times gain from sample `pos` on, dropping what falls outside.
void addClip(Buffer& b, const Buffer& clip, int pos, float gain) {
    int n = (int)b.size(), len = (int)clip.size();
    // Clips the copied range to both buffers. With pos = -200, a clip of 1543 and a b of 1000
    // samples, k runs from 200 to 1199 and lands on b[0..999]. With no overlap k0 >= k1 and
    // nothing is added.
    int k0 = std::max(0, -pos), k1 = std::min(len, n - pos);
    float* out = b.data() + pos;
    const float* in = clip.data();
    for (int k = k0; k < k1; ++k) out[k] += in[k] * gain;
}

// The fixed shape of a drum hit: its pitched body and the envelope of its
// noise, both already under the hit's decay.
struct DrumShape {
    // 7717 samples are 0.35 s. addDrum uses the same number as its loop limit, so the two must
    // change together.
    float body[7717];
    float noise[7717];
    DrumShape() {
        for (int i = 0; i < 7717; ++i) {
            double c = i / 22050.0;
            double decay = std::exp(-9.0 * c);
            // The falling frequency multiplies the time instead of being summed into a phase, so
            // the pitch heard is the derivative, 52 + 70 e^(-25c) (1 - 25c). It starts at 122 Hz,
            // dips to about 42.5 Hz at 0.08 s and then settles back towards 52.
            body[i] = (float)(decay * 0.9 * std::sin(TAU * (52.0 + 70.0 * std::exp(-25.0 * c)) * c));
            // Together the two exponentials fall as e^(-69c), which halves the noise about every
            // 10 ms and leaves a click at the onset.
            noise[i] = (float)(decay * 0.15 * std::exp(-60.0 * c));
        }
    }
};

const DrumShape& drumShape() {
    static const DrumShape shape;
    return shape;
}

// Brass weights: 1/k^0.7 for the harmonics 1..14.
struct BrassTable {
    // Indexed by harmonic number, so entry 0 is not filled and must not be read. The size has to
    // match the upper clamp of brassHarmonics.
    float inv[15];
    BrassTable() {
        for (int k = 1; k <= 14; ++k) inv[k] = (float)std::pow((double)k, -0.7);
    }
};

// The harmonic sums of a block of brass samples: for each, the harmonics
// 1..n of its phase (from sin and 2 cos by the Chebyshev recurrence) weighted
// bright^(k-1)/k^0.7, and the sum of those weights. Every lane does the
// operations one sample alone would, so a block gives the same values.
constexpr int BRASS_BLOCK = 8;
typedef float BrassLanes __attribute__((vector_size(4 * BRASS_BLOCK)));
// One entry per sample of the block: s1 holds the sine of its phase, c2 twice the cosine, and
// bright the ratio between successive harmonics' weights before 1/k^0.7. env is not used by
// brassTones; addBrass keeps it here to scale the result and to mark silent entries with 0.
struct BrassBlock {
    float s1[BRASS_BLOCK], c2[BRASS_BLOCK], bright[BRASS_BLOCK], env[BRASS_BLOCK];
    float tone[BRASS_BLOCK], weights[BRASS_BLOCK];
};

ZV_WIDE_SIMD void brassTones(BrassBlock& blk, int harmonics, const float* inv) {
    BrassLanes s, c2, bright, sPrev = {}, rk, tone = {}, weights = {};
    std::memcpy(&s, blk.s1, sizeof s);
    std::memcpy(&c2, blk.c2, sizeof c2);
    std::memcpy(&bright, blk.bright, sizeof bright);
    for (int j = 0; j < BRASS_BLOCK; ++j) rk[j] = 1.0f;
    // s holds sin(kx) and sPrev sin((k-1)x), starting from sin(0) = 0. The step 2cos(x) sin(kx) -
    // sin((k-1)x) gives the next harmonic: at x = a quarter cycle, c2 is 0 and s runs 1, 0, -1. rk
    // is bright^(k-1), so it must be multiplied after w is taken.
    for (int k = 1; k <= harmonics; ++k) {
        BrassLanes w = rk * inv[k];
        tone += w * s;
        weights += w;
        BrassLanes sNext = c2 * s - sPrev;
        sPrev = s;
        s = sNext;
        rk *= bright;
    }
    std::memcpy(blk.tone, &tone, sizeof tone);
    std::memcpy(blk.weights, &weights, sizeof weights);
}

// One cycle of the string's wave for each harmonic count 1..10: harmonic k
// weighted 0.8^(k-1)/k, the sum scaled to a total weight of 1, read with
// linear interpolation (error below 1e-5 of the peak).
constexpr int STRING_WAVE_STEPS = 8192;
struct StringWaves {
    // Row 0 stays unused so that a harmonic count is its own index. The extra last column closes
    // the cycle, which lets a reader at step 8191 interpolate towards step 8192 without wrapping.
    float wave[11][STRING_WAVE_STEPS + 1];
    StringWaves() {
        for (int h = 1; h <= 10; ++h) {
            double weights[11], sum = 0.0, r = 1.0;
            for (int k = 1; k <= h; ++k) {
                weights[k] = r / k;
                sum += weights[k];
                r *= 0.8;
            }
            for (int i = 0; i <= STRING_WAVE_STEPS; ++i) {
                double x = TAU * i / STRING_WAVE_STEPS, v = 0.0;
                for (int k = 1; k <= h; ++k) v += weights[k] * std::sin(k * x);
                // Dividing by the total weight keeps each row within -1..1 however many harmonics
                // it has. For h = 2 the weights are 1 and 0.4, so the sum is divided by 1.4.
                wave[h][i] = (float)(v / sum);
            }
        }
    }
};

const float* stringWave(int harmonics) {
    static const StringWaves waves;
    return waves.wave[harmonics];
}

} // namespace

// For use as y += c * (x - y). For hz >= 0 the result stays in 0..1, so y moves towards x without
// overshooting; 900 Hz gives about 0.226.
float lowPassCoef(float hz) { return (float)(1.0 - std::exp(-TAU * hz / 22050.0)); }

void BandPass::set(float hz, float q) {
    // The sine and cosine of the centre's angle from the table: filters are
    // retuned often (formants, whistles) and its error is far below audible.
    double cycles = hz / 22050.0;
    // The cosine is the sine a quarter cycle later. sinCycles needs a non-negative argument, so hz
    // must not be negative. For 5512.5 Hz and q = 1 the sine is 1 and the cosine 0, giving alpha
    // 0.5, b0 = 1/3, b2 = -1/3, a1 = 0 and a2 = 1/3.
    float sinW = sinCycles(cycles), cosW = sinCycles(cycles + 0.25);
    float alpha = sinW / (2.0f * q);
    float norm = 1.0f / (1.0f + alpha);
    b0 = alpha * norm;
    b2 = -alpha * norm;
    a1 = -2.0f * cosW * norm;
    a2 = (1.0f - alpha) * norm;
}

Buffer& scratchBuffer(ScratchSlot slot, size_t n) {
    // The result refers to the slot itself, so asking for the same slot again on this thread wipes
    // what an earlier caller still holds. Different slots can be in use together.
    Buffer& b = s_scratch[slot];
    b.assign(n, 0.0f);
    return b;
}

Buffer newBuffer(size_t n) {
    Buffer b;
    // The swap leaves the spare empty, so one recycled buffer serves one new sound. A spare that
    // is too small stays where it is for a smaller request.
    if (s_spare.capacity() >= n) b.swap(s_spare);
    b.assign(n, 0.0f);
    return b;
}

void recycleBuffer(Buffer& b) {
    // Keeps the larger of the two allocations. With a spare of 1000 floats and a b of 5000, the
    // 5000 become the spare and the next line frees the 1000; the other way round, b's own memory
    // is freed.
    if (b.capacity() > s_spare.capacity()) b.swap(s_spare);
    Buffer().swap(b);
}

// The buffers are thread_local, so this frees those of the calling thread and must run on the
// thread that rendered.
void scratchRelease() {
    for (Buffer& b : s_scratch) Buffer().swap(b);
    Buffer().swap(s_spare);
}

void normalizePeak(Buffer& b, float target, int fade) {
    // The floor keeps silence from dividing by zero: an all-zero buffer stays zero. A peak below
    // 0.0001 ends up below the target.
    float peak = 0.0001f;
    for (float v : b) peak = std::max(peak, std::fabs(v));
    float gain = target / peak;
    int n = (int)b.size();
    for (int i = 0; i < n; ++i) {
        float g = gain;
        if (fade > 0) {
            // The first sample becomes 0 but the last is scaled by 1/fade, not 0. In a buffer
            // shorter than two fades both factors apply to the middle samples.
            if (i < fade) g *= (float)i / (float)fade;
            if (n - i < fade) g *= (float)(n - i) / (float)fade;
        }
        b[i] *= g;
    }
}

void addNoiseBed(Buffer& b, float c, float gain) {
    // Works on a copy that is written back after the loop. Anything drawn from g_noise in between
    // would be lost when the copy overwrites it.
    NoiseStream noise = g_noise;
    float lp1 = 0, lp2 = 0;
    for (float& v : b) {
        lp1 += c * (noise.white() - lp1);
        lp2 += c * (lp1 - lp2);
        v += lp2 * gain;
    }
    g_noise = noise;
}

void toPcm16(const Buffer& b, int16_t* out) {
    for (size_t i = 0; i < b.size(); ++i) {
        float v = b[i];
        // Only NaN differs from itself. It has to be caught first, because clamp would let it
        // through and converting it to an integer is undefined.
        v = v != v ? 0.0f : std::clamp(v, -1.0f, 1.0f);
        out[i] = (int16_t)(v * 32000.0f);
    }
}

std::vector<int16_t> toPcm16(const Buffer& b) {
    std::vector<int16_t> out(b.size());
    toPcm16(b, out.data());
    return out;
}

// ---------------------------------------------------------------------------
// Effects used at start-up
// ---------------------------------------------------------------------------

Buffer synthHit(float length, float startHz, float endHz, float sweep, float toneAmp, float noiseAmp,
                float noiseLowPassHz, float toneDecay) {
    int n = std::max(0, samplesOf(length));
    Buffer b(n);
    float a = lowPassCoef(noiseLowPassHz), a900 = lowPassCoef(900.0f);
    double phase = 0;
    float lp = 0, lp900 = 0;
    for (int i = 0; i < n; ++i) {
        float t = (float)i / 22050.0f;
        // The frequency is summed into the phase, so the sweep has no jumps. The pitch has covered
        // 63% of the way from startHz to endHz after 1/sweep seconds.
        phase += TAU * (endHz + (startHz - endHz) * std::exp(-sweep * t)) / 22050.0;
        float tone = (float)std::sin(phase) * std::exp(-toneDecay * t) * toneAmp;
        lp += a * (g_noise.white() - lp);
        lp900 += a900 * (lp - lp900);
        // Subtracting the 900 Hz low-pass from the wider one leaves the band between them. The
        // burst is down to 1% after about 33 ms.
        float noise = (lp - lp900) * std::exp(-140.0f * t) * noiseAmp;
        b[i] = noise + tone;
    }
    // The peak is rescaled here, so toneAmp and noiseAmp effectively set the balance between tone
    // and noise, not the loudness.
    normalizePeak(b, 0.9f, 0);
    return b;
}

void synthWhistle(Buffer& b, float start, float length, float amp, unsigned seed) {
    noiseSeed(seed);
    // The trill is drawn before the pitch; swapping the draws changes the sound for a given seed.
    // They give a trill of 26 to 32 Hz and a pitch of 2780 to 3020 Hz.
    int trill = g_noise.next();
    int pitchDraw = g_noise.next();
    float pitch = 2900.0f + 120.0f * ((float)pitchDraw / 32767.0f * 2.0f - 1.0f);
    float w = (float)TAU * (26.0f + 6.0f * std::fabs((float)trill / 32767.0f * 2.0f - 1.0f));
    int first = samplesOf(start);
    int last = std::min(samplesOf(start + length), (int)b.size());
    float a6000 = lowPassCoef(6000.0f), a2000 = lowPassCoef(2000.0f);
    float lp6000 = 0, lp2000 = 0;
    double phase1 = 0, phase2 = 0;
    for (int i = std::max(first, 0); i < last; ++i) {
        float l = (float)i / 22050.0f - start;
        // Opens over 1/45 s (22 ms) and closes over the last 1/18 s (56 ms).
        float gate = std::min(1.0f, 45.0f * l) * std::min(1.0f, 18.0f * (length - l));
        float f = 110.0f * std::sin(w * l) + 30.0f * std::sin(2.03f * w * l) +
                  (1.0f - 0.035f * std::exp(-18.0f * l)) * pitch;
        phase1 += TAU * f / 22050.0;
        phase2 += 2.0 * TAU * f / 22050.0;
        float am = 0.72f + 0.28f * std::sin(w * l + 1.3f);
        lp6000 += a6000 * (g_noise.white() - lp6000);
        lp2000 += a2000 * (lp6000 - lp2000);
        float breath = lp6000 - lp2000;
        b[i] += (0.62f * (float)std::sin(phase1) + 0.12f * (float)std::sin(phase2) + 0.22f * breath) * am * gate * amp;
    }
}

Buffer synthBlips(const std::vector<Blip>& notes, float noteLength, float amp, float duty) {
    int count = (int)notes.size();
    // 661.5 samples are the 30 ms tail of the last note. Three notes of 0.1 s give 7276 samples,
    // and an empty list gives 661 samples of silence.
    int total = std::max(0, (int)(22050.0f * noteLength * (float)count + 661.5f));
    Buffer b(total);
    int noteSamples = samplesOf(0.03f + noteLength);
    for (int k = 0; k < count; ++k) {
        int s0 = (int)((float)k * noteLength * 22050.0f);
        double phase = 0;
        // A note runs 30 ms into the next one, which is why samples are added, not stored.
        // noteLength must be above 0, since the glide and the decay divide by it.
        for (int j = 0; j < noteSamples && s0 + j < total; ++j) {
            float tau = (float)j / 22050.0f;
            float f = notes[k].startHz + (notes[k].endHz - notes[k].startHz) * std::min(1.0f, tau / noteLength);
            phase += f / 22050.0;
            phase -= (double)(int64_t)phase;
            float square = duty > phase ? 0.35f : -0.35f;
            // Runs from 0.65 at phase 0 through 0 at a quarter cycle to -0.65 at the half. With
            // the square's 0.35 the peak is 1.
            float triangle = 0.65f * (4.0f * std::fabs((float)phase - 0.5f) - 1.0f);
            b[s0 + j] += (triangle + square) * std::min(1.0f, 400.0f * tau) * std::exp(-tau * 4.5f / noteLength) * amp;
        }
    }
    float a = lowPassCoef(5000.0f), y = 0;
    for (float& v : b) {
        y += a * (v - y);
        v = y;
    }
    return b;
}

// ---------------------------------------------------------------------------
// Claps and drum
// ---------------------------------------------------------------------------

const std::vector<Buffer>& clapBank() {
    if (!s_clapBank.empty()) return s_clapBank;
    // The first call costs the caller's stream one draw and restarts it from that value; later
    // calls leave it alone. Where the bank is first built therefore affects the sounds that
    // follow.
    unsigned resume = (unsigned)g_noise.next();
    noiseSeed(977);
    s_clapBank.reserve(CLAP_CLIPS);
    for (int c = 0; c < CLAP_CLIPS; ++c) {
        Buffer clip(CLAP_CLIP_SAMPLES);
        float f1 = 700.0f + 2100.0f * g_noise.unit();
        float q1 = 0.9f + 1.4f * g_noise.unit();
        float ratio = 1.6f + 0.6f * g_noise.unit();
        float decay = 70.0f + 90.0f * g_noise.unit();
        BandPass low, high;
        low.set(f1, q1);
        high.set(f1 * ratio, 1.2f);
        for (int i = 0; i < CLAP_CLIP_SAMPLES; ++i) {
            float t = (float)i / 22050.0f;
            float x = g_noise.white();
            float y1 = low.run(x), y2 = high.run(x);
            clip[i] = (y1 + 0.5f * y2) * std::min(1.0f, 2500.0f * t) * std::exp(-decay * t) * 2.5f;
        }
        s_clapBank.push_back(std::move(clip));
    }
    noiseSeed(resume);
    return s_clapBank;
}

// Destroys the clips, so references to them must not be kept across this call. The next use
// rebuilds the bank and takes its draw again.
void clapBankReset() { s_clapBank.clear(); }

void addClap(Buffer& b, float time, float amp) {
    // Fetched before the loop because building the bank reseeds the stream. Each hand then takes
    // five draws even if its clip falls outside b, so a call advances the stream by 200 whatever
    // the buffer's size.
    const std::vector<Buffer>& bank = clapBank();
    for (int h = 0; h < 40; ++h) {
        int r1 = g_noise.next();
        int r2 = g_noise.next();
        int r3 = g_noise.next();
        int clip = g_noise.next();
        int gainDraw = g_noise.next();
        // Three draws sum to 0..3, and less 1.5 they form a bell-like spread around `time`, at
        // most 27 ms either way.
        int onset = (int)((((float)(r1 + r2 + r3) / 32767.0f - 1.5f) * 0.018f + time) * 22050.0f);
        float gain = (0.25f + 0.5f * (float)gainDraw / 32767.0f) * amp * 0.35f;
        addClip(b, bank[clip % CLAP_CLIPS], onset, gain);
    }
}

void addApplause(Buffer& b) {
    const std::vector<Buffer>& bank = clapBank();
    for (int c = 0; c < 220; ++c) {
        int rate = g_noise.next();
        float t = 0.35f * g_noise.unit();
        float strength = 0.3f + 0.7f * g_noise.unit();
        int clip = g_noise.next();
        // Between 3.2 and 6.7 claps per second, so a period of 0.31 down to 0.15 s.
        float period = 1.0f / (3.2f + 3.5f * (float)rate / 32767.0f);
        while (t < 2.5f) {
            float h = t / 2.5f;
            // Full until 1.625 s, then a straight fall to 0 at 2.5 s. The attack below takes the
            // first sixth, about 0.42 s.
            float release = h > 0.65f ? std::max(0.0f, (1.0f - h) / 0.35f) : 1.0f;
            float attack = std::min(1.0f, 6.0f * h);
            // One clap in twenty or so is missed. A missed clap skips the two draws inside, so
            // changing this threshold alters all the later timing too.
            if (g_noise.unit() > 0.05f) {
                int next = 0.3f > g_noise.unit() ? 1 : 0;
                float level = 0.7f + 0.3f * g_noise.unit();
                addClip(b, bank[(clip + next) % CLAP_CLIPS], (int)(t * 22050.0f),
                        attack * release * strength * level * 0.22f);
            }
            t += (0.88f + 0.24f * g_noise.unit()) * period;
        }
    }
}

void addDrum(Buffer& b, float time, float amp) {
    const DrumShape& shape = drumShape();
    int start = samplesOf(time), n = (int)b.size();
    NoiseStream noise = g_noise;
    // Noise is drawn only for samples that land in b, so a hit cut off by either end advances the
    // stream by fewer draws than a whole one.
    for (int k = std::max(0, -start); k < 7717 && start + k < n; ++k)
        b[start + k] += (shape.body[k] + shape.noise[k] * noise.white()) * amp;
    g_noise = noise;
}

// ---------------------------------------------------------------------------
// Pitched instruments
// ---------------------------------------------------------------------------

int brassHarmonics(float hz) { return std::clamp((int)(9922.5f / hz), 1, 14); }

// 9261 is 0.42 x 22050: 1200 Hz gives 7 harmonics, 800 Hz is held to 10. The result indexes the
// rows of StringWaves, so the clamp must match them. hz must be above 0.
int stringHarmonics(float hz) { return std::clamp((int)(9261.0f / hz), 1, 10); }

void addBrass(Buffer& b, int start, int length, float hz, float amp) {
    static const BrassTable table;
    int total = length + 3675;
    if (total <= 0) return;
    int harmonics = brassHarmonics(hz), n = (int)b.size();
    float noteEnd = (float)length / 22050.0f;
    double phase = 0;
    // e^(-5t) and e^(-6t) by running products.
    double e5 = 1.0, e6 = 1.0, step5 = std::exp(-5.0 / 22050.0), step6 = std::exp(-6.0 / 22050.0);
    // Samples go by blocks: each sample's phase and envelope one after the
    // other, then the harmonic sums of the block's samples side by side.
    BrassBlock block;
    // Zero or negative when the note starts at or past the end of b, and then the loop does not
    // run.
    int end = std::min(total, n - start);
    for (int i0 = 0; i0 < end; i0 += BRASS_BLOCK) {
        int count = std::min(BRASS_BLOCK, end - i0);
        bool any = false;
        for (int j = 0; j < BRASS_BLOCK; ++j) {
            block.env[j] = 0.0f;  // no sound unless set below
            block.s1[j] = block.c2[j] = block.bright[j] = 0.0f;
        }
        for (int j = 0; j < count; ++j, e5 *= step5, e6 *= step6) {
            int i = i0 + j;
            float t = (float)i / 22050.0f;
            float v = 1.0f;
            // The vibrato, 5 Hz and 0.4% deep, starts at 0.3 s and grows to full depth over a
            // third of a second.
            if (t > 0.3f) v = 1.0f + 0.004f * std::min(1.0f, 3.0f * (t - 0.3f)) * sinCycles(31.4159 / TAU * t);
            phase += hz * v / 22050.0;
            if (phase >= 1.0) phase -= 1.0;
            // Comes after the phase step, so a note with a negative start enters the buffer in
            // mid-cycle, as if its beginning had been played.
            if (start + i < 0) continue;
            // Dips from 1 to 0.35 over the last 36 ms of the note, then falls at 2.2 per second
            // and reaches 0 after 0.159 s, just inside the 1/6 s tail.
            float level = t < noteEnd ? std::min(1.0f, 0.35f + 18.0f * (noteEnd - t))
                                      : std::max(0.0f, 0.35f - 2.2f * (t - noteEnd));
            if (level <= 0.0f) continue;
            float env = std::min(1.0f, 28.0f * t) * (0.8f + 0.2f * (float)e5) * level;
            block.env[j] = env;
            // At most 0.92, so higher harmonics stay weaker. The tone is brightest near the attack
            // and dulls as e^(-6t) fades.
            block.bright[j] = 0.62f + 0.22f * (float)e6 + 0.08f * env;
            block.s1[j] = sinCycles(phase);
            block.c2[j] = 2.0f * sinCycles(phase + 0.25);
            any = true;
        }
        if (!any) continue;
        brassTones(block, harmonics, table.inv);
        // The zero-envelope test also protects memory: entries before the start of b keep env 0,
        // and their index would be negative. Dividing by the weights keeps loudness steady as
        // brightness changes.
        for (int j = 0; j < count; ++j)
            if (block.env[j] != 0.0f)
                b[start + i0 + j] += block.env[j] * block.tone[j] / std::max(block.weights[j], 0.001f) * 0.11f * amp;
    }
}

void addBass(Buffer& b, int start, int length, float hz, float amp) {
    int total = length + 2205;
    // A negative start drops the whole note here, whereas addBrass and addString play the part
    // that falls inside.
    if (total <= 0 || start < 0) return;
    float noteEnd = (float)length / 22050.0f;
    int n = (int)b.size();
    double e3 = 1.0, step3 = std::exp(-3.0 / 22050.0);  // e^(-3t) by a running product
    for (int i = 0; i < total && start + i < n; ++i, e3 *= step3) {
        float t = (float)i / 22050.0f;
        float release = t < noteEnd ? 1.0f : std::max(0.0f, 1.0f - 10.0f * (t - noteEnd));
        // There is no vibrato, so the phase comes straight from the sample index and no rounding
        // error builds up.
        double x = (double)hz * i / 22050.0;
        float wave = sinCycles(x) + 0.35f * sinCycles(2.0 * x) + 0.12f * sinCycles(3.0 * x);
        b[start + i] += wave * 0.075f * std::min(1.0f, 30.0f * t) * (0.65f + 0.35f * (float)e3) * release * amp;
    }
}

void addString(Buffer& b, int start, int length, float hz, float amp) {
    int total = length + 4410;
    if (total <= 0) return;
    const float* wave = stringWave(stringHarmonics(hz));
    int n = (int)b.size();
    // Three oscillators, detuned by 1.004, 1 and 0.9965, from phases 0.33, 0 and 0.71.
    const double STEP0 = hz * 1.004 / 22050.0, STEP1 = hz * 1.0 / 22050.0, STEP2 = hz * 0.9965 / 22050.0;
    double phase0 = 0.33, phase1 = 0.0, phase2 = 0.71;
    // Needs 0 <= phase < 1, so that k is at most 8191 and k + 1 is the closing entry. Phase 0.33
    // reads 0.36 of the way from entry 2703 to 2704.
    auto read = [wave](double phase) {
        double p = phase * STRING_WAVE_STEPS;
        int k = (int)p;
        float f = (float)(p - k);
        return wave[k] + (wave[k + 1] - wave[k]) * f;
    };
    float noteEnd = (float)length / 22050.0f;
    // The vibrato, sin(35.1858 t + 1.3), in cycles.
    const double VIBRATO_START = 1.3 / TAU, VIBRATO_STEP = 35.1858 / TAU / 22050.0;
    for (int i = 0; i < total && start + i < n; ++i) {
        float t = (float)i / 22050.0f;
        // One factor of up to 0.35% either way, at 5.6 Hz, shared by the three oscillators so that
        // their detuning ratios hold.
        double v = 1.0 + 0.0035 * sinCycles(VIBRATO_START + VIBRATO_STEP * i);
        // Each step is less than a cycle.
        phase0 += STEP0 * v;
        phase1 += STEP1 * v;
        phase2 += STEP2 * v;
        if (phase0 >= 1.0) phase0 -= 1.0;
        if (phase1 >= 1.0) phase1 -= 1.0;
        if (phase2 >= 1.0) phase2 -= 1.0;
        if (start + i < 0) continue;
        float sum = read(phase0) + read(phase1) + read(phase2);
        // A slow attack of 1/7 s, and a release of 0.2 s that matches the 4410 samples added to
        // the length.
        float env = std::min(1.0f, 7.0f * t) * (t < noteEnd ? 1.0f : std::max(0.0f, 1.0f - 5.0f * (t - noteEnd)));
        b[start + i] += sum * 0.022f * env * amp;
    }
}

// ---------------------------------------------------------------------------
// Stadium acoustics
// ---------------------------------------------------------------------------

void stadiumSpace(Buffer& b, float wet, float tone) {
    int n = (int)b.size();
    float y = 0;
    for (float& v : b) {
        // `tone` is the filter coefficient itself, as lowPassCoef returns, not a frequency; 1
        // leaves the signal unchanged.
        y += tone * (v - y);
        v = y;
    }
    // The echo, backwards so that each read is still the dry sample.
    for (int i = n - 1; i >= 1874; --i) b[i] += 0.28f * b[i - 1874];
    // Four feedback combs in parallel, each starting silent.
    constexpr int D0 = 1687, D1 = 1601, D2 = 2053, D3 = 1931;
    // The delays, 73 to 93 ms, share no common factor, so the combs' repeats seldom coincide. The
    // four lines take about 29 KB of stack.
    float l0[D0] = {}, l1[D1] = {}, l2[D2] = {}, l3[D3] = {};
    int p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    float dry = 1.0f - 0.5f * wet;
    for (int i = 0; i < n; ++i) {
        float x = b[i];
        // Read before the slot is overwritten, so y0 is what went in D0 samples ago. A single
        // click returns at sample 1687 at full size and at 3374 at 0.72. b does not grow, so the
        // caller must leave room for the tail.
        float y0 = l0[p0], y1 = l1[p1], y2 = l2[p2], y3 = l3[p3];
        l0[p0] = 0.72f * y0 + x;
        l1[p1] = 0.72f * y1 + x;
        l2[p2] = 0.72f * y2 + x;
        l3[p3] = 0.72f * y3 + x;
        if (++p0 == D0) p0 = 0;
        if (++p1 == D1) p1 = 0;
        if (++p2 == D2) p2 = 0;
        if (++p3 == D3) p3 = 0;
        b[i] = x * dry + 0.25f * ((y0 + y1) + (y2 + y3)) * wet;
    }
}
