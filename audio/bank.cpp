// The start-up bank: every effect, the crowd bed, the chants, the applause
// loop, the menu tracks and the jingles, rendered in one fixed order.
//
// Goals: the order below is part of every noisy sound's definition (all noise
// comes from one stream), so it never changes: the stream is seeded with 42,
// the whistles and a few crowd sounds reseed it at their fixed points, and
// the clap bank is built by the first sound that claps.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "audio/synth.h"

// Indexed by effect number, which is not the order renderBankEffects makes them in. A new name
// must sit at its effect's number.
const char* const SFX_NAMES[SFX_COUNT] = {
    "Passe",                    // 0
    "Coup de sifflet",          // 1
    "Sifflet long",             // 2
    "Clameur du but",           // 3
    "Rebond",                   // 4
    "Poteau",                   // 5
    "« Ooh » du public",        // 6
    "Sifflet du carton",        // 7
    "Coup de sifflet final",    // 8
    "Coup de poing (bagarre)",  // 9
    "Huées",                    // 10
    "Tonnerre",                 // 11
    "Sifflets du public",       // 12
    "Applaudissements",         // 13
    "La ola",                   // 14
    "Frappe",                   // 15
    "Filet",                    // 16
    "Tacle",                    // 17
    "Prise du gardien",         // 18
    "Parade du gardien",        // 19
    "Menu : déplacement",       // 20
    "Menu : validation",        // 21
    "Menu : retour",            // 22
    "Menu : réglage",           // 23
};

namespace {

constexpr double TAU = 6.283185307179586;

// The buffer lives only until this call returns, so a sink must use or copy the samples before it
// returns.
void emit(BankSink sink, void* ctx, BankItem kind, int index, Buffer b) { sink(ctx, kind, index, b); }

// Relaxed order is enough because the flag guards no other data; it only asks the render loops to
// end. It is read between sounds, so one already being rendered is still finished and handed over.
std::atomic<bool> s_stopped{false};
bool stopped() { return s_stopped.load(std::memory_order_relaxed); }

// Noise band lo..hi Hz: the noise low-passed at hi, minus that low-passed at lo.
struct NoiseBand {
    // The filter memories start at silence and carry over from sample to sample, so each sound
    // needs its own NoiseBand.
    float aHigh, aLow, lp1 = 0, lp2 = 0;
    NoiseBand(float lo, float hi) : aHigh(lowPassCoef(hi)), aLow(lowPassCoef(lo)) {}
    float next(float x) {
        lp1 += aHigh * (x - lp1);
        // The second filter is fed by the first, not by the raw noise, so subtracting it removes
        // just the slow part of what the first let through.
        lp2 += aLow * (lp1 - lp2);
        return lp1 - lp2;
    }
};

Buffer tackle() {
    Buffer b(4851);
    NoiseBand band(400.0f, 2500.0f);
    double phase = 0;
    for (int i = 0; i < 4851; ++i) {
        float t = (float)i / 22050.0f;
        float e = std::exp(-40.0f * t);
        float x = g_noise.white();
        // The phase is summed step by step because the pitch moves, from 150 Hz at the start
        // towards 90 Hz. Multiplying the current frequency by t instead would bend the pitch
        // wrongly.
        phase += TAU * (60.0f * e + 90.0f) / 22050.0;
        // The noise fades in over 1/60 s, about 368 samples, while the low tone starts at once and
        // dies faster (35 against 14), so the thump leads and the scrape follows.
        float body = std::min(1.0f, 60.0f * t) * band.next(x) * std::exp(-14.0f * t) *
                     (0.7f + 0.3f * std::sin(190.0f * t));
        float tone = (float)std::sin(phase) * std::exp(-35.0f * t) * 0.8f;
        b[i] = 1.2f * body + tone;
    }
    normalizePeak(b, 0.8f, 0);
    return b;
}

// The goalkeeper's catch (18) and save (19): band noise and a low tone.
Buffer keeper(int samples, float lo, float hi, float hz, float decay, float toneAmp, float peak) {
    Buffer b(samples);
    NoiseBand band(lo, hi);
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        float t = (float)i / 22050.0f;
        float x = band.next(g_noise.white());
        phase += TAU * hz / 22050.0;
        // Only the noise follows the decay argument; the tone dies at a fixed 45 per second.
        b[i] = 1.4f * std::exp(-decay * t) * x + (float)std::sin(phase) * std::exp(-45.0f * t) * toneAmp;
    }
    normalizePeak(b, peak, 0);
    return b;
}

Buffer net() {
    Buffer b(13230);
    float aSlow = lowPassCoef(18.0f), aFast = lowPassCoef(5500.0f), a700 = lowPassCoef(700.0f);
    float slow = 0, fast = 0, fastLow = 0;
    for (int i = 0; i < 13230; ++i) {
        float t = (float)i / 22050.0f;
        // Two noise values are drawn per sample, the slow one first. Swapping or sharing them
        // would change this sound and shift the stream for the noisy sounds after it.
        slow += aSlow * (g_noise.white() - slow);
        fast += aFast * (g_noise.white() - fast);
        fastLow += a700 * (fast - fastLow);
        float high = fast - fastLow;
        // The 18 Hz noise shakes the level: its absolute value adds to a floor of 0.55, so the
        // rustle is uneven but never drops out before the decay takes it.
        b[i] = high * std::min(1.0f, 35.0f * t) * std::exp(-6.5f * t) * (0.55f + 0.45f * std::fabs(6.0f * slow));
    }
    normalizePeak(b, 0.75f, 0);
    return b;
}

Buffer post() {
    // The partials are not whole multiples of the first (1187 / 523 is about 2.27), which gives a
    // metallic ring. Higher ones are weaker and die sooner. The three arrays are read by the same
    // index.
    const float F[5] = {523, 1187, 1951, 2733, 3610};
    const float RATE[5] = {3.2f, 4.5f, 6, 8, 11};
    const float AMP[5] = {1, 0.7f, 0.45f, 0.3f, 0.18f};
    Buffer b(24255);
    NoiseBand band(1500.0f, 7000.0f);
    for (int i = 0; i < 24255; ++i) {
        float t = (float)i / 22050.0f;
        // A wobble of 0.2 % applied to the time of all five partials, so they drift together.
        double v = 1.0 + 0.002 * std::sin(30.0 * t);
        float ring = 0.0f;
        for (int k = 0; k < 5; ++k) ring += (float)std::sin(TAU * F[k] * t * v) * std::exp(-RATE[k] * t) * AMP[k];
        float click = 1.2f * std::exp(-120.0f * t) * band.next(g_noise.white());
        float thud = 0.6f * std::sin((float)TAU * 95.0f * t) * std::exp(-40.0f * t);
        b[i] = 0.4f * ring + click + thud;
    }
    normalizePeak(b, 0.8f, 0);
    return b;
}

Buffer punch() {
    Buffer b(2646);
    for (int i = 0; i < 2646; ++i) {
        float t = (float)i / 22050.0f;
        float tone = 0.8f * std::sin((float)TAU * 70.0f * t);
        b[i] = (tone + 0.6f * g_noise.white()) * std::exp(-38.0f * t);
    }
    // Returned without normalizePeak, so the factors 0.8 and 0.6 set the final loudness directly.
    return b;
}

// Noise through two cascaded low-passes of coefficient c, shaped sample by sample.
template <typename Shape> Buffer shapedNoise(int samples, float c, Shape shape) {
    // Draws exactly one noise value per sample, and shape gets the sample number with the filtered
    // noise. A smaller c gives a duller sound: thunder uses 0.03, the goal roar 0.25.
    Buffer b(samples);
    float lp1 = 0, lp2 = 0;
    for (int i = 0; i < samples; ++i) {
        lp1 += c * (g_noise.white() - lp1);
        lp2 += c * (lp1 - lp2);
        b[i] = shape(i, lp2);
    }
    return b;
}

Buffer thunder() {
    return shapedNoise(66150, 0.03f, [](int i, float lp) {
        float u = (float)i / 66150.0f;
        // Rises to full level in the first 4 % of the 3 s, or 0.12 s; 25 * 0.04 = 1, so the two
        // branches meet without a jump.
        float w = u < 0.04f ? 25.0f * u : 1.0f;
        return 3.2f * lp * w * std::exp(-2.2f * u) * (0.7f + 0.3f * std::sin(40.0f * u));
    });
}

Buffer goalRoar() {
    return shapedNoise(77175, 0.25f, [](int i, float lp) {
        float u = (float)i / 77175.0f;
        // A quick rise, full at u = 0.125, times a squared fall, plus a thin linear tail. At u =
        // 0.5 that is 0.25 + 0.1 = 0.35, and both parts reach 0 at the end.
        return 2.2f * lp * (std::min(1.0f, 8.0f * u) * (1.0f - u) * (1.0f - u) + 0.2f * (1.0f - u));
    });
}

Buffer ooh() {
    return shapedNoise(26460, 0.12f,
                       [](int i, float lp) { return 2.5f * lp * std::sin(3.14159f * (float)i / 26460.0f); });
}

Buffer crowdBed() {
    return shapedNoise(88200, 0.08f, [](int i, float lp) {
        // Exactly two swells fit in the 88200 samples, so the level at the end meets the level at
        // the start when the bed loops. Another length needs a whole number of swells too.
        return 1.6f * lp * (0.75f + 0.25f * std::sin(2.0f * 6.2831f * (float)i / 88200.0f));
    });
}

Buffer wave() {
    Buffer b = newBuffer(99225);
    addChoir(b, {{0.1f, 4.1f, 0, &V_O, 1.0f, 0}}, 260.0f, 24, 0.8f, 67);
    addNoiseBed(b, 0.12f, 1.0f);
    for (int i = 0; i < 99225; ++i) {
        float u = (float)i / 99225.0f;
        // Two surges with a dip between them: the factor is 0.5 at u = 1/6, 0.2 at the middle and
        // 0.5 again at u = 5/6, with silence at both ends.
        b[i] *= std::sin(3.14159f * u) * (0.6f + 0.4f * std::sin(3.0f * 3.14159f * u));
    }
    normalizePeak(b, 0.8f, 4410);
    return b;
}

Buffer crowdWhistles() {
    Buffer b = newBuffer(48510);
    addCrowdWhistles(b, 34, 1.0f, 53);
    addNoiseBed(b, 0.1f, 0.15f);
    normalizePeak(b, 0.8f, 5512);
    return b;
}

Buffer applauseEffect() {
    Buffer b = newBuffer(57329);
    addApplause(b);
    addNoiseBed(b, 0.08f, 0.08f);
    stadiumSpace(b, 0.3f, 0.75f);
    normalizePeak(b, 0.7f, 1102);
    return b;
}

Buffer boos() {
    Buffer b = newBuffer(39690);
    addChoir(b, {{0.05f, 1.6f, 0, &V_OU, 1.0f, 0}}, 110.0f, 20, 1.2f, 61);
    addNoiseBed(b, 0.08f, 0.25f);
    normalizePeak(b, 0.75f, 6615);
    return b;
}

// The 6 s applause loop: 7 s of 240 clappers, its first second crossfaded
// with the seventh so that the loop's end joins its start.
Buffer applauseLoop() {
    const std::vector<Buffer>& bank = clapBank();
    Buffer render = newBuffer(154350);
    int n = (int)render.size();
    for (int c = 0; c < 240; ++c) {
        // Each draw has its own statement, which fixes the order in which the clapper's traits
        // leave the stream; merging them into one expression would not.
        int rate = g_noise.next();
        float t = 0.4f * g_noise.unit();
        float strength = 0.3f + 0.7f * g_noise.unit();
        int clip = g_noise.next();
        float phase = 6.2831f * g_noise.unit();
        // From 3 claps a second at rate 0 to 6.8 at 32767, a period between 0.33 s and 0.15 s.
        float period = 1.0f / (3.0f + 3.8f * (float)rate / 32767.0f);
        while (t < 7.0f) {
            float swell = std::sin(0.7f * t + phase);
            // A clap is missed when the draw is 0.05 or less. A missed clap skips the two draws
            // inside but still takes the one that sets the next gap.
            if (g_noise.unit() > 0.05f) {
                int alternate = 0.3f > g_noise.unit() ? 1 : 0;
                float gain = (0.7f + 0.3f * g_noise.unit()) * (0.8f + 0.2f * swell) * strength * 0.22f;
                const Buffer& c2 = bank[(clip + alternate) % CLAP_CLIPS];
                // t is below 7 s, so pos falls inside the render; a clap near the end is cut to
                // what remains.
                int pos = (int)(t * 22050.0f), len = std::min((int)c2.size(), n - pos);
                for (int k = 0; k < len; ++k) render[pos + k] += c2[k] * gain;
            }
            t += (0.88f + 0.24f * g_noise.unit()) * period;
        }
    }
    // The noise bed and the space effect go on before the blend, so that they too join at the loop
    // point.
    addNoiseBed(render, 0.08f, 0.06f);
    stadiumSpace(render, 0.3f, 0.75f);
    // The loop is the render's first six seconds, its first one blended in place.
    for (int i = 0; i < 22050; ++i) {
        // At i = 0 the result is wholly render[132300], the sample that followed the loop's last
        // one. The square roots keep the power steady: both are about 0.71 at the half.
        float f = (float)i / 22050.0f;
        render[i] = render[i] * std::sqrt(f) + render[i + 132300] * std::sqrt(1.0f - f);
    }
    // Cut only after the blend, which reads the seventh second.
    render.resize(132300);
    normalizePeak(render, 0.7f, 0);
    return render;
}

// Low byte first, as WAV requires: 22050, or 0x5622, is stored as 22 56. The caller must have
// sized out beyond at + 1.
void put16(std::vector<unsigned char>& out, size_t at, unsigned v) {
    out[at] = (unsigned char)(v & 0xFF);
    out[at + 1] = (unsigned char)((v >> 8) & 0xFF);
}

void put32(std::vector<unsigned char>& out, size_t at, uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

struct Blast {
    float start, length, amp;  // s, s, level
    unsigned seed;
};

// The duration must cover the last blast: the final whistle ends at 0.95 + 1.2 = 2.15 s in a
// buffer of 2.3 s.
struct WhistleRecipe {
    int effect;
    float seconds;
    std::vector<Blast> blasts;
};

// The referee's whistles, in the order they are made (each blast reseeds the stream).
const WhistleRecipe WHISTLES[] = {
    {1, 0.38f, {{0.0f, 0.36f, 0.6f, 7}}},                                                   // one blast
    {7, 0.62f, {{0.0f, 0.18f, 0.6f, 8}, {0.24f, 0.36f, 0.62f, 9}}},                         // the card
    {2, 1.15f, {{0.0f, 1.12f, 0.6f, 10}}},                                                  // long
    {8, 2.3f, {{0.0f, 0.32f, 0.62f, 11}, {0.47f, 0.32f, 0.62f, 12}, {0.95f, 1.2f, 0.66f, 13}}},  // final
};

} // namespace

std::vector<unsigned char> makeWav(const Buffer& samples) {
    std::vector<int16_t> pcm = toPcm16(samples);
    uint32_t data = (uint32_t)(pcm.size() * 2);
    std::vector<unsigned char> out(44 + data, 0);
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 132300 samples give 264600 data bytes, a
    // value of 264636 here and a file of 264644.
    put32(out, 4, 36 + data);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    put32(out, 16, 16);
    put16(out, 20, 1);      // PCM
    put16(out, 22, 1);      // mono
    put32(out, 24, AUDIO_RATE);
    put32(out, 28, AUDIO_RATE * 2);
    put16(out, 32, 2);      // block align
    put16(out, 34, 16);     // bits per sample
    std::memcpy(&out[36], "data", 4);
    put32(out, 40, data);
    // The cast keeps the two's complement bits, so a sample of -1 is written FF FF.
    for (size_t i = 0; i < pcm.size(); ++i) put16(out, 44 + 2 * i, (uint16_t)pcm[i]);
    return out;
}

// Does not look at the stop flag, so these sounds are made in full once started. Effects 10, 12,
// 13 and 14 are left to renderBankCrowdEffects.
void renderBankEffects(BankSink sink, void* ctx) {
    auto effect = [&](int n, Buffer b) { emit(sink, ctx, BankItem::Effect, n, std::move(b)); };
    effect(0, synthHit(0.1f, 170, 70, 55, 0.9f, 0.9f, 3500, 38));
    effect(15, synthHit(0.18f, 260, 55, 38, 1.0f, 1.8f, 6000, 22));
    effect(4, synthHit(0.08f, 130, 60, 70, 0.8f, 0.25f, 2000, 55));
    effect(17, tackle());
    effect(18, keeper(2646, 1200, 5000, 110, 90, 0.5f, 0.7f));
    effect(19, keeper(3528, 600, 3000, 140, 60, 0.9f, 0.85f));
    effect(16, net());
    effect(5, post());

    for (const WhistleRecipe& w : WHISTLES) {
        // One buffer takes all blasts of a whistle, each placed at its own start time, before it
        // is emitted once.
        Buffer b = newBuffer(samplesOf(w.seconds));
        for (const Blast& blast : w.blasts) synthWhistle(b, blast.start, blast.length, blast.amp, blast.seed);
        effect(w.effect, std::move(b));
    }

    effect(20, synthBlips({{1180, 1320}}, 0.045f, 0.32f, 0.25f));
    effect(23, synthBlips({{2000, 1800}}, 0.02f, 0.25f, 0.5f));
    effect(21, synthBlips({{784, 784}, {1175, 1175}, {1568, 1568}}, 0.05f, 0.4f, 0.25f));
    effect(22, synthBlips({{880, 760}, {587, 520}}, 0.06f, 0.36f, 0.25f));

    effect(9, punch());
    effect(11, thunder());
    effect(3, goalRoar());
    effect(6, ooh());
    emit(sink, ctx, BankItem::Crowd, 0, crowdBed());
}

// The flag stays as set: it must be cleared before another render, or the chant, crowd effect,
// track and jingle passes return without making anything.
void bankSetStopped(bool stop) { s_stopped.store(stop, std::memory_order_relaxed); }

void renderBankChants(BankSink sink, void* ctx) {
    for (int k = 0; k < CHANT_COUNT && !stopped(); ++k) emit(sink, ctx, BankItem::Chant, k, renderChant(k));
}

void renderBankCrowdEffects(BankSink sink, void* ctx) {
    if (stopped()) return;
    emit(sink, ctx, BankItem::Effect, 14, wave());
    if (stopped()) return;
    emit(sink, ctx, BankItem::Effect, 12, crowdWhistles());
    if (stopped()) return;
    // Reseeding makes the applause independent of how many values the sounds before it drew; the
    // loop below gets its own seed for the same reason.
    noiseSeed(59);
    emit(sink, ctx, BankItem::Effect, 13, applauseEffect());
    if (stopped()) return;
    noiseSeed(61);
    emit(sink, ctx, BankItem::Applause, 0, applauseLoop());
    if (stopped()) return;
    emit(sink, ctx, BankItem::Effect, 10, boos());
}

void renderBankTracks(BankSink sink, void* ctx) {
    for (int k = 0; k < TRACK_COUNT && !stopped(); ++k) emit(sink, ctx, BankItem::Track, k, renderTrack(TRACKS[k]));
}

void renderBankJingles(BankSink sink, void* ctx) {
    for (int k = 0; k < JINGLE_COUNT && !stopped(); ++k)
        emit(sink, ctx, BankItem::Jingle, k, renderTrack(*JINGLES[k]));
}

void renderBank(BankSink sink, void* ctx) {
    // Seeding and emptying the clap bank first make a second run start from the same state as the
    // first. The passes then share one running stream, so none may be moved or left out without
    // changing later noise that is not reseeded.
    noiseSeed(42);
    clapBankReset();
    renderBankEffects(sink, ctx);
    renderBankChants(sink, ctx);
    renderBankCrowdEffects(sink, ctx);
    renderBankTracks(sink, ctx);
    renderBankJingles(sink, ctx);
}
