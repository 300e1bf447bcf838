// Menu music and jingles: small chiptune scores (a pulse-wave lead, a bass
// line in one of four styles and a drum pattern) and their renderer.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "audio/synth.h"

namespace {

// Turns step scores into sample buffers at 22050 samples a second. renderTrack sizes one buffer,
// and the lead, bass and drum passes each add their voice to it before the track's gain scales the
// finished mix. A score moves in steps of half a beat, eight to a bar, and each pass derives
// sample positions from the step index by the same formula, which keeps the voices aligned. The
// drum pass also draws on g_noise and leaves it advanced, so its noise depends on what was drawn
// earlier.
constexpr int H = NOTE_HOLD;
constexpr int R = NOTE_REST;

// The arpeggio of bass style 1, semitones above the bar's note.
constexpr int AR[8] = {0, 7, 12, 7, 0, 7, 12, 15};

// Numbers are semitones above the track's leadBase, one entry per step. H lengthens the note
// before it and R is silent: the 12 at index 3 with its two holds lasts three steps, at twice
// leadBase.
const int MEL_WIN[] = {0, 4, 7, 12, H, H, 7, 12, 16, H, H, H, 19, H, H, H, H, H, R, R, R, R, R, R};
// One entry per bar of eight steps, in semitones above 65.41 Hz and not above leadBase.
const int BASS_WIN[] = {0, 7, 0};
const int MEL_TV[] = {7, R, 7, 7, 12, H, H, H, 11, R, 11, 11, 14, H, H, H,
                      12, 14, 16, 17, 19, H, H, H, 24, H, H, H, H, H, R, R};
const int BASS_TV[] = {0, 7, 0, 0};
const int MEL_TROPHY[] = {0, H, 4, H, 7, H, 12, H, 11, H, 12, H, 14, H, H, H,
                          12, H, 16, H, 19, H, 24, H, H, H, H, H, H, H, R, R};
const int BASS_TROPHY[] = {0, 5, 7, 0};
const int MEL_ANTHEM[] = {0, H, 4, H, 7, H, H, H, 5, H, 4, H, 2, H, H, H,
                          4, H, 7, H, 12, H, H, H, 11, H, 9, H, 7, H, H, H,
                          9, H, 11, H, 12, H, 14, H, 12, H, H, H, 11, H, 9, H,
                          7, H, 4, H, 5, H, 7, H, 12, H, H, H, H, H, R, R};
const int BASS_ANTHEM[] = {2, 7, 9, 2, 7, 9, 2, 2};
const int MEL_PODIUM[] = {0, H, 0, 4, 7, H, 4, 7, 12, H, H, 11, 9, H, 7, H,
                          5, H, 5, 9, 12, H, 9, 12, 14, H, H, H, 11, H, R, R,
                          0, H, 0, 4, 7, H, 4, 7, 12, H, H, 14, 16, H, 14, 12,
                          17, H, 16, 14, 12, H, 11, 14, 12, H, H, H, H, H, R, R};
const int BASS_PODIUM[] = {0, 4, 5, 7, 0, 9, 7, 0};
const int MEL_AD1[] = {0, 4, 7, 12, H, 11, 12, H, 16, H, H, H, R, R, R, R};
const int BASS_AD1[] = {0, 7};
const int MEL_AD2[] = {7, 7, 9, 7, 12, H, 11, H, 7, 9, 12, 14, 16, H, H, H};
const int BASS_AD2[] = {0, 5};
const int MEL_AD3[] = {12, H, 9, H, 5, H, 9, H, 12, 14, 16, H, H, H, R, R};
const int BASS_AD3[] = {5, 0};
const int MEL_GOAL[] = {0, 0, 4, 7, H, 4, 7, 12, H, H, 11, 12, 14, 16, H, H,
                        12, H, 7, H, 12, H, 16, H, 19, H, H, H, R, R, R, R};
const int BASS_GOAL[] = {0, 5, 7, 0};

// Expands to four initializers: melody, step count, bass, bar count. The arguments must be real
// arrays, since std::size does not accept a pointer.
#define SCORE(mel, bass) mel, (int)std::size(mel), bass, (int)std::size(bass)

const Track JINGLE_WIN = {"Victoire", 150, SCORE(MEL_WIN, BASS_WIN), 523.25f, 0.25f, 3, 2, 1.0f};
const Track JINGLE_TV = {"Générique", 132, SCORE(MEL_TV, BASS_TV), 392.0f, 0.125f, 3, 2, 1.0f};
const Track JINGLE_TROPHY = {"Trophée", 100, SCORE(MEL_TROPHY, BASS_TROPHY), 523.25f, 0.25f, 3, 2, 1.0f};
const Track JINGLE_ANTHEM = {"Hymne des étoiles", 76, SCORE(MEL_ANTHEM, BASS_ANTHEM), 293.66f, 0.5f, 3, 2, 1.0f};
const Track JINGLE_PODIUM = {"Podium", 126, SCORE(MEL_PODIUM, BASS_PODIUM), 523.25f, 0.25f, 3, 2, 1.0f};
const Track JINGLE_AD1 = {"Pub 1", 140, SCORE(MEL_AD1, BASS_AD1), 523.25f, 0.25f, 0, 1, 0.9f};
const Track JINGLE_AD2 = {"Pub 2", 150, SCORE(MEL_AD2, BASS_AD2), 523.25f, 0.125f, 2, 0, 0.9f};
const Track JINGLE_AD3 = {"Pub 3", 120, SCORE(MEL_AD3, BASS_AD3), 440.0f, 0.5f, 1, 1, 0.9f};
const Track JINGLE_GOAL = {"Sono : but", 150, SCORE(MEL_GOAL, BASS_GOAL), 392.0f, 0.25f, 0, 0, 0.85f};

#undef SCORE

// A dropped or doubled entry would shift every later note against the bass and drums, so melody
// lengths are pinned to whole bars: 24 steps make 3 bars, 64 make 8.
static_assert(std::size(MEL_WIN) == 24 && std::size(MEL_TV) == 32 && std::size(MEL_TROPHY) == 32);
static_assert(std::size(MEL_ANTHEM) == 64 && std::size(MEL_PODIUM) == 64 && std::size(MEL_AD1) == 16);
static_assert(std::size(MEL_AD2) == 16 && std::size(MEL_AD3) == 16 && std::size(MEL_GOAL) == 32);

// e^(-rate * k / 22050) for k = 0..n-1, by a running product.
void decayTable(std::vector<float>& out, int n, double rate) {
    // A negative n would turn into a huge size, so it gives an empty table instead.
    out.resize(std::max(n, 0));
    double step = std::exp(-rate / 22050.0), v = 1.0;
    for (float& x : out) {
        x = (float)v;
        v *= step;
    }
}

// A kick of one step: sin(2 pi (base + sweep e^(-fall tau)) tau) e^(-decay tau) level.
void kickTable(std::vector<float>& out, int n, double base, double sweep, double fall, double decay, double level) {
    // Pitch starts at base + sweep and sinks towards base: 60 and 90 give a drop from 150 Hz to 60
    // Hz.
    out.resize(std::max(n, 0));
    for (int k = 0; k < n; ++k) {
        double tau = k / 22050.0;
        out[k] = (float)(std::sin(6.283185307179586 * (base + sweep * std::exp(-fall * tau)) * tau) *
                         std::exp(-decay * tau) * level);
    }
}

void renderLead(Buffer& b, const Track& t, float step) {
    int total = (int)b.size();
    // The echo trails by a step and a half, so it follows the tempo: 0.3 s at 150 bpm.
    int echo = (int)(1.5f * step * 22050.0f);
    std::vector<float> decay6, env;
    for (int i = 0; i < t.steps; ++i) {
        int v = t.melody[i];
        // Rests and holds start no note. A hold has already been counted in the length of the note
        // before it.
        if (v < -97) continue;
        int steps = 1;
        while (i + steps < t.steps && t.melody[i + steps] == NOTE_HOLD) ++steps;
        float d = (float)steps * step;
        int count = (int)(d * 22050.0f), pos = (int)((float)i * step * 22050.0f);
        // Keeps the writes inside the buffer, whatever the float positions round to.
        count = std::min(count, total - pos);
        if (count <= 0) continue;
        float f = t.leadBase * (float)std::pow(2.0, v / 12.0);
        // Every note reads the table from its start, so a table made for a long note serves
        // shorter ones and is rebuilt only for a longer one.
        if ((int)decay6.size() < count) decayTable(decay6, count, 6.0);
        // The note's envelope, then its samples: the pulse's phase is taken
        // from time, with a 5.5 Hz vibrato after the first quarter second.
        env.resize(count);
        for (int k = 0; k < count; ++k) {
            float tau = (float)k / 22050.0f;
            // Three factors: a 5 ms attack, a body sinking from full level towards 0.7, and a
            // release over the last 25 ms. The attack and release bring both ends near zero, which
            // avoids clicks.
            env[k] = std::min(1.0f, 200.0f * tau) * (0.7f + 0.3f * decay6[k]) * std::min(1.0f, 40.0f * (d - tau));
        }
        int plain = std::min(count, 5513);  // tau <= 0.25 s
        float* out = b.data() + pos;
        for (int k = 0; k < count; ++k) {
            float tau = (float)k / 22050.0f;
            // sinCycles takes turns, not radians, hence the division by 2 pi. The factor scales
            // elapsed time, so the phase offset grows as the note is held.
            float w = k < plain ? 1.0f : 1.0f + 0.006f * sinCycles(34.5575 / 6.283185307179586 * tau);
            float x = f * tau * w;
            float phase = x - (float)(int)x;
            // duty is the share of each cycle spent high: 0.25 gives +1 for the first quarter and
            // -1 for the rest.
            float square = t.duty > phase ? 1.0f : -1.0f;
            // env now holds the finished samples, so the direct sound and its echo can both be
            // mixed from it.
            env[k] *= square;
        }
        for (int k = 0; k < count; ++k) out[k] += 0.1f * env[k];
        // Clips the echo at the buffer's end; a negative result just skips the loop. Below 90 bpm
        // the echo delay exceeds the half-second tail, so a note held to the last step would lose
        // the end of its echo.
        int echoed = std::min(count, total - pos - echo);
        for (int k = 0; k < echoed; ++k) out[k + echo] += 0.03f * env[k];
    }
}

void renderBass(Buffer& b, const Track& t, float step) {
    int total = (int)b.size();
    std::vector<float> decay;
    double decayRate = -1.0;
    for (int i = 0; i < t.steps; ++i) {
        // A score with more bars than bass entries stays on the last entry.
        int note = t.bass[std::min(i / 8, t.bassCount - 1)], steps = 1;
        double rate = 3.0;
        switch (t.bassStyle) {
        case 0:
            if (i % 2 == 1) note += 12;
            break;
        case 1:
            note += AR[i % 8];
            break;
        case 2: {
            int pos = i % 8;
            // Sounds on steps 0, 2, 3, 5 and 7 of the bar. The continue leaves the switch and goes
            // on to the next step of the score.
            if (pos != 0 && pos != 2 && pos != 3 && pos != 5 && pos != 7) continue;
            if (pos == 3) note += 12;
            if (pos == 7) note += 10;
            rate = 9.0;
            break;
        }
        default:
            // One note fills four steps. The three steps after its start must be skipped or they
            // would stack more notes on it.
            if (i % 4 != 0) continue;
            steps = 4;
            rate = 0.8;
            break;
        }
        int pos = (int)((float)i * step * 22050.0f);
        int count = std::min((int)((float)steps * step * 22050.0f), total - pos);
        if (count <= 0) continue;
        // The style fixes both rate and length for the whole track, so the table made for the
        // first note normally serves all the others.
        if (rate != decayRate || (int)decay.size() < count) {
            decayTable(decay, count, rate);
            decayRate = rate;
        }
        // A triangle with no attack, its phase taken from time.
        float perSample = (float)(65.41 * std::pow(2.0, note / 12.0) / 22050.0);
        float* out = b.data() + pos;
        for (int k = 0; k < count; ++k) {
            float x = perSample * (float)k;
            float phase = x - (float)(int)x;
            // Phase 0 gives +1, 0.25 gives 0 and 0.5 gives -1, so each note starts at its peak.
            out[k] += 0.22f * (4.0f * std::fabs(phase - 0.5f) - 1.0f) * decay[k];
        }
    }
}

void renderDrums(Buffer& b, const Track& t, float step) {
    // Returns before touching g_noise, so a track without drums leaves the noise stream where it
    // was.
    if (t.drumStyle == 3) return;
    // The tables cover one step, so no hit runs into the next step.
    int total = (int)b.size(), n = (int)(step * 22050.0f);
    std::vector<float> kick, snare, hat, shaker;
    if (t.drumStyle == 0) {
        kickTable(kick, n, 60, 90, 30, 18, 0.35);
        decayTable(snare, n, 22);
        decayTable(hat, n, 90);
    } else if (t.drumStyle == 1) {
        kickTable(kick, n, 55, 70, 30, 16, 0.28);
        decayTable(snare, n, 30);
        decayTable(hat, n, 120);
    } else {
        kickTable(kick, n, 80, 40, 20, 8, 0.3);
        decayTable(shaker, n, 6);
        // A 28 Hz flutter over the shaker's decay.
        for (int k = 0; k < n; ++k)
            shaker[k] *= (0.5f + 0.5f * sinCycles(175.93 / 6.283185307179586 * k / 22050.0)) * 0.07f;
    }
    float snareLevel = t.drumStyle == 0 ? 0.16f : 0.08f, hatLevel = t.drumStyle == 0 ? 0.05f : 0.03f;
    // Works on a copy that is stored back after the loop. Anything drawn from g_noise in between
    // would be overwritten.
    NoiseStream noise = g_noise;
    for (int i = 0; i < t.steps; ++i) {
        int pos = (int)((float)i * step * 22050.0f);
        int count = std::min(n, total - pos);
        bool hasKick, hasSnare = false, hasHat = false, hasShaker = false;
        if (t.drumStyle == 0) {
            hasKick = i % 4 == 0;
            hasSnare = i % 4 == 2;
            hasHat = true;
        } else if (t.drumStyle == 1) {
            hasKick = i % 8 == 0;
            hasSnare = i % 8 == 4;
            hasHat = i % 2 == 1;
        } else {
            hasKick = i % 4 == 0;
            hasShaker = i % 8 == 6 || i % 8 == 7;
        }
        float* out = b.data() + pos;
        if (hasKick)
            for (int k = 0; k < count; ++k) out[k] += kick[k];
        if (hasSnare && hasHat)
            for (int k = 0; k < count; ++k) {
                // The snare draws before the hat for each sample. The separate statement fixes
                // that order, which a single expression would leave open; changing it or splitting
                // the loop would change the noise.
                float s = noise.white() * snare[k] * snareLevel;
                out[k] += s + noise.white() * hat[k] * hatLevel;
            }
        else if (hasSnare)
            for (int k = 0; k < count; ++k) out[k] += noise.white() * snare[k] * snareLevel;
        else if (hasHat)
            for (int k = 0; k < count; ++k) out[k] += noise.white() * hat[k] * hatLevel;
        else if (hasShaker)
            for (int k = 0; k < count; ++k) out[k] += noise.white() * shaker[k];
    }
    g_noise = noise;
}

} // namespace

// The position here is the track number used by g_curTrack and the rotation. Track mode 1 selects
// entry 0.
const Track TRACKS[TRACK_COUNT] = {
    {"Zorvane", 138, MENU_MELODIES[0], MENU_STEPS, MENU_BASS[0], MENU_BARS, 523.25f, 0.25f, 0, 0, 1.0f},
    {"Vestiaire", 112, MENU_MELODIES[1], MENU_STEPS, MENU_BASS[1], MENU_BARS, 440.0f, 0.5f, 1, 1, 0.95f},
    {"Nuit européenne", 96, MENU_MELODIES[2], MENU_STEPS, MENU_BASS[2], MENU_BARS, 392.0f, 0.125f, 3, 2, 0.9f},
    {"Mercato", 124, MENU_MELODIES[3], MENU_STEPS, MENU_BASS[3], MENU_BARS, 392.0f, 0.25f, 2, 0, 0.95f},
    {"Derby", 152, MENU_MELODIES[4], MENU_STEPS, MENU_BASS[4], MENU_BARS, 329.63f, 0.25f, 0, 0, 0.9f},
    {"Copacabana", 118, MENU_MELODIES[5], MENU_STEPS, MENU_BASS[5], MENU_BARS, 440.0f, 0.5f, 2, 1, 0.9f},
    {"Tifo", 128, MENU_MELODIES[6], MENU_STEPS, MENU_BASS[6], MENU_BARS, 392.0f, 0.125f, 1, 0, 0.9f},
    {"Nuit au stade", 92, MENU_MELODIES[7], MENU_STEPS, MENU_BASS[7], MENU_BARS, 293.66f, 0.5f, 3, 1, 0.9f},
};

// audioJingle takes these indices, and JINGLE_NAMES must keep the same order.
const Track* const JINGLES[JINGLE_COUNT] = {
    &JINGLE_WIN,    // 0
    &JINGLE_TV,     // 1
    &JINGLE_TROPHY, // 2
    &JINGLE_ANTHEM, // 3
    &JINGLE_PODIUM, // 4
    &JINGLE_AD1,    // 5
    &JINGLE_AD2,    // 6
    &JINGLE_AD3,    // 7
    &JINGLE_GOAL,   // 8
};

const char* const JINGLE_NAMES[JINGLE_COUNT] = {
    "Victoire",                            // 0
    "Générique TV",                        // 1
    "Trophée",                             // 2
    "Hymne des étoiles (coupe d'Europe)",  // 3
    "Podium",                              // 4
    "Publicité 1",                         // 5
    "Publicité 2",                         // 6
    "Publicité 3",                         // 7
    "Sono du stade : but",                 // 8
};

Buffer renderTrack(const Track& t) {
    // Half a beat in seconds: 150 bpm gives 0.2.
    float step = (60.0f / t.bpm) * 0.5f;
    // The extra 11025 samples are half a second for echoes to ring out after the last step.
    int total = (int)((float)t.steps * step * 22050.0f) + 11025;
    Buffer b = newBuffer(total);
    renderLead(b, t, step);
    renderBass(b, t, step);
    renderDrums(b, t, step);
    for (float& v : b) v *= t.gain;
    return b;
}
