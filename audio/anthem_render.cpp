// The anthem renderers: the scores of REAL_ANTHEMS played twice (three times
// when short) by brass, bass, strings and timpani; the full French
// arrangement for piano and voice with its drums; and the generic anthems, a
// lead voice over a pad, a bass and timpani. Each is mixed in its own buffer,
// given a hall of four feedback combs, and placed after one second of drum
// roll; the whole is scaled to a peak of 0.85 with 220-sample fades.
//
// What a note or stroke adds past the end of its buffer is dropped.
//
// Goals: a first play waits for its render, so the notes of a score (which
// draw no noise) are mixed side by side in a few fixed groups; the groups and
// the order they are added in never change, so a render is the same on any
// machine. The noisy parts follow on one thread, in the order that defines them.
#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "audio/anthem.h"

namespace {

constexpr int ROLL_SAMPLES = 22050;  // the opening drum roll, 1 s
constexpr int TAIL_SAMPLES = 22050;  // a score's mix after its passes and held last note, 1 s
constexpr float PEAK = 0.85f;
constexpr int FADE = 220;

// A note of a score for one of the pitched instruments.
enum class Instrument { Brass, Bass, String };
struct NoteJob {
    Instrument instrument;
    int start, length;  // samples
    float hz, amp;
};

constexpr int NOTE_GROUPS = 8;

int tailOf(Instrument i) { return i == Instrument::Brass ? 3675 : i == Instrument::Bass ? 2205 : 4410; }

void playJob(Buffer& b, const NoteJob& j, int offset) {
    switch (j.instrument) {
    case Instrument::Brass: addBrass(b, j.start - offset, j.length, j.hz, j.amp); break;
    case Instrument::Bass: addBass(b, j.start - offset, j.length, j.hz, j.amp); break;
    case Instrument::String: addString(b, j.start - offset, j.length, j.hz, j.amp); break;
    }
}

// Adds every note to the mix. The notes, in order of their start, are cut
// into NOTE_GROUPS runs of about equal length in samples; each run is mixed
// in a buffer of its own that spans its notes, on its own thread, and the
// runs are then added to the mix in order.
void mixNotes(Buffer& mix, std::vector<NoteJob>& jobs) {
    std::stable_sort(jobs.begin(), jobs.end(), [](const NoteJob& a, const NoteJob& b) { return a.start < b.start; });
    long long total = 0;
    for (const NoteJob& j : jobs) total += std::max(0, j.length + tailOf(j.instrument));
    struct Group {
        size_t first = 0, last = 0;  // jobs first..last-1
        int from = 0;                // mix sample of part[0]
        Buffer part;
    };
    Group groups[NOTE_GROUPS];
    long long done = 0;
    size_t at = 0;
    int n = (int)mix.size();
    for (int g = 0; g < NOTE_GROUPS; ++g) {
        Group& grp = groups[g];
        grp.first = at;
        long long target = total * (g + 1) / NOTE_GROUPS;
        while (at < jobs.size() && (done < target || g == NOTE_GROUPS - 1)) {
            done += std::max(0, jobs[at].length + tailOf(jobs[at].instrument));
            ++at;
        }
        grp.last = at;
        if (grp.first == grp.last) continue;
        int from = n, to = 0;
        for (size_t k = grp.first; k < grp.last; ++k) {
            from = std::min(from, std::max(jobs[k].start, 0));
            to = std::max(to, std::min(n, jobs[k].start + jobs[k].length + tailOf(jobs[k].instrument)));
        }
        grp.from = std::min(from, n);
        grp.part.assign((size_t)std::max(0, to - grp.from), 0.0f);
    }
    auto render = [&](Group& grp) {
        for (size_t k = grp.first; k < grp.last; ++k) playJob(grp.part, jobs[k], grp.from);
    };
    std::vector<std::thread> workers;
    for (int g = 1; g < NOTE_GROUPS; ++g) {
        try {
            workers.emplace_back(render, std::ref(groups[g]));
        } catch (const std::system_error&) {
            render(groups[g]);  // no thread to be had: this group here
        }
    }
    render(groups[0]);
    for (std::thread& w : workers) w.join();
    for (const Group& grp : groups)
        for (size_t i = 0; i < grp.part.size(); ++i) mix[grp.from + i] += grp.part[i];
}

float midiHz(int note) { return 440.0f * std::pow(2.0f, (float)(note - 69) / 12.0f); }

// Samples in `beats` beats of `spb` seconds, worked out in float.
int beatSamples(float beats, float spb) { return (int)(beats * spb * 22050.0f); }

// e^(-rate t) sample by sample, from sample `from` of a sound on, by a running product.
struct Decay {
    double value, step;
    explicit Decay(double rate, int from = 0)
        : value(std::exp(-rate * from / 22050.0)), step(std::exp(-rate / 22050.0)) {}
    float next() {
        float v = (float)value;
        value *= step;
        return v;
    }
};

// A decaying pitched stroke from sample `start` for `samples` samples:
// amp e^(-decay t) sin(2 pi (hz + sweep e^(-sweepRate t)) t).
void addStroke(Buffer& b, int start, int samples, float amp, float decay, float hz, float sweep, float sweepRate) {
    int first = std::max(0, -start), end = std::min(samples, (int)b.size() - start);
    Decay fall(decay, first), glide(sweepRate, first);
    for (int i = first; i < end; ++i) {
        float t = (float)i / 22050.0f;
        float cycles = (hz + sweep * glide.next()) * t;
        b[start + i] += amp * fall.next() * sinCycles(cycles);
    }
}

// The closing cymbal of a score, 2 s from `start`: noise e^(-1.6t) times
// `noiseAmp`, plus a 65 Hz rumble that modulates a second noise.
void addClosingCrash(Buffer& b, int start, float noiseAmp) {
    int end = std::min((int)b.size(), start + 44100), from = std::max(start, 0);
    NoiseStream noise = g_noise;
    Decay crash(1.6, from - start), rumble(2.0, from - start);
    for (int k = from; k < end; ++k) {
        float t = (float)(k - start) / 22050.0f;
        float first = noise.white(), second = noise.white();
        b[k] += first * crash.next() * noiseAmp + rumble.next() * 0.05f * sinCycles(65.0 * t) * second;
    }
    g_noise = noise;
}

// A plain cymbal, 2 s of noise e^(-1.8t) times `level`.
void addCymbal(Buffer& b, int start, float level) {
    int end = std::min((int)b.size(), start + 44100), from = std::max(start, 0);
    NoiseStream noise = g_noise;
    Decay fall(1.8, from - start);
    for (int k = from; k < end; ++k) b[k] += noise.white() * fall.next() * level;
    g_noise = noise;
}

// A snare, 1/6 s of noise and a 190 Hz body under e^(-22t).
void addSnare(Buffer& b, int start, float level) {
    int end = std::min((int)b.size(), start + 3675), from = std::max(start, 0);
    NoiseStream noise = g_noise;
    Decay fall(22.0, from - start);
    for (int k = from; k < end; ++k) {
        float t = (float)(k - start) / 22050.0f;
        b[k] += (0.8f * noise.white() + 0.4f * sinCycles(190.0 * t)) * fall.next() * level;
    }
    g_noise = noise;
}

// The hall: four feedback combs run over the dry mix, each delayed value
// added to the wet signal at 0.25 and fed back at 0.78; then
// mix = 0.8 mix + wetGain wet.
void addHall(Buffer& mix, float wetGain) {
    constexpr int D0 = 1557, D1 = 1617, D2 = 1491, D3 = 1422;
    static thread_local float l0[D0], l1[D1], l2[D2], l3[D3];
    std::fill(std::begin(l0), std::end(l0), 0.0f);
    std::fill(std::begin(l1), std::end(l1), 0.0f);
    std::fill(std::begin(l2), std::end(l2), 0.0f);
    std::fill(std::begin(l3), std::end(l3), 0.0f);
    int p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    for (float& v : mix) {
        float x = v;
        float y0 = l0[p0], y1 = l1[p1], y2 = l2[p2], y3 = l3[p3];
        l0[p0] = x + 0.78f * y0;
        l1[p1] = x + 0.78f * y1;
        l2[p2] = x + 0.78f * y2;
        l3[p3] = x + 0.78f * y3;
        if (++p0 == D0) p0 = 0;
        if (++p1 == D1) p1 = 0;
        if (++p2 == D2) p2 = 0;
        if (++p3 == D3) p3 = 0;
        // The combs in turn, as if each had run over the whole mix alone.
        float wet = 0.0f;
        wet += y0 * 0.25f;
        wet += y1 * 0.25f;
        wet += y2 * 0.25f;
        wet += y3 * 0.25f;
        v = 0.8f * x + wetGain * wet;
    }
}

// A mix buffer of `samples` samples with room for the drum roll before it,
// so the finished anthem takes no second buffer.
Buffer newMix(int samples) {
    Buffer mix = newBuffer((size_t)samples + ROLL_SAMPLES);
    mix.resize((size_t)samples);
    return mix;
}

// The finished anthem: one second of drum roll, then the mix; normalised.
Buffer withDrumRoll(Buffer& mix) {
    Buffer out;
    out.swap(mix);
    size_t mixed = out.size();
    out.resize(mixed + ROLL_SAMPLES);
    std::copy_backward(out.begin(), out.begin() + (std::ptrdiff_t)mixed, out.end());
    NoiseStream noise = g_noise;
    for (int i = 0; i < ROLL_SAMPLES; ++i) {
        float t = (float)i / 22050.0f;
        out[i] = noise.white() * (0.5f + 0.5f * sinCycles(30.0 * t)) * 0.07f * std::min(3.0f * t, 1.0f);
    }
    g_noise = noise;
    normalizePeak(out, PEAK, FADE);
    return out;
}

// Chord offset above the tonic for a melody note `w` semitones above it:
// the tonic for its root, fifth and third, the subdominant for the fourth,
// minor sixth and sixth, the dominant otherwise.
int chordOffset(int w, bool minor) {
    w = ((w % 12) + 12) % 12;
    int third = minor ? 3 : 4;
    if (w == 0 || w == 7 || w == third) return 0;
    if (w == 5 || w == 8 || w == 9) return 5;
    return 7;
}

float spbOf(const RealAnthem& a) { return 60.0f / (a.tempo > 0.0f ? a.tempo : 84.0f); }

// The chord a score's melody gives beat j: that of the last note in table
// order sounding 0.01 beat after it, the tonic when none sounds.
int beatChord(const RealAnthem& a, int j) {
    float at = (float)j + 0.01f;
    int chord = 0;
    for (int k = 0; k < a.melodyCount; ++k) {
        const ScoreNote& n = a.melody[k];
        if (n.start <= at && at < n.start + n.length) chord = chordOffset(n.note - a.key, a.minor != 0);
    }
    return chord;
}

// One pass of a score from beat `offset`, every voice at `level`; the last
// pass holds its last notes 2.5 beats longer.
void addScorePass(Buffer& mix, std::vector<NoteJob>& notes, const RealAnthem& a, float offset, float level,
                  bool lastPass) {
    float spb = spbOf(a);
    auto extra = [&](int k, int count) { return lastPass && k == count - 1 ? 2.5f : 0.0f; };
    for (int k = 0; k < a.melodyCount; ++k) {
        const ScoreNote& n = a.melody[k];
        notes.push_back({Instrument::Brass, beatSamples(n.start + offset, spb),
                         beatSamples(n.length + extra(k, a.melodyCount), spb), midiHz(n.note), level});
    }
    for (int k = 0; k < a.bassCount; ++k) {
        const ScoreNote& n = a.bass[k];
        notes.push_back({Instrument::Bass, beatSamples(n.start + offset, spb),
                         beatSamples(n.length + extra(k, a.bassCount), spb), midiHz(n.note), level});
    }
    for (int k = 0; k < a.innerCount; ++k) {
        const ScoreChord& c = a.inner[k];
        int start = beatSamples(c.start + offset, spb), length = beatSamples(c.length + extra(k, a.innerCount), spb);
        for (int note : {c.note1, c.note2})
            if (note > 0) notes.push_back({Instrument::String, start, length, midiHz(note), level});
    }
    // A missing bass or inner voice is made up beat by beat from the melody.
    if (a.bassCount == 0 || a.innerCount == 0) {
        int beats = (int)std::ceil(a.beats);
        for (int j = 0; j < beats; ++j) {
            int chord = beatChord(a, j);
            int o = a.key + chord;
            int u = o + 48 < 56 ? o + 48 : o + 36;
            int start = beatSamples((float)j + offset, spb);
            int length = beatSamples(lastPass && j == beats - 1 ? 3.5f : 1.0f, spb);
            if (a.innerCount == 0) {
                int third = chord == 7 ? 4 : (a.minor ? 3 : 4);
                for (int note : {u + 12, u + 12 + third, u + 19})
                    notes.push_back({Instrument::String, start, length, midiHz(note), 0.8f * level});
            }
            if (a.bassCount == 0) notes.push_back({Instrument::Bass, start, length, midiHz(u - 12), level});
        }
    }
    // Timpani on the first beat of every bar.
    float firstFrac = a.melody[0].start - std::floor(a.melody[0].start);
    float kettle = midiHz(a.key + 36);
    for (int h = 0; (float)h < a.beats; ++h)
        if (std::fmod(a.meter * 8.0f + (float)h - firstFrac, a.meter) <= 0.01f)
            addStroke(mix, beatSamples(offset + (float)h, spb), samplesOf(0.5f), 0.16f, 6.0f, kettle, 25.0f, 20.0f);
}

// A score plays three times when two passes would last under 14 s, else twice.
int scorePasses(const RealAnthem& a) { return a.beats * 2.0f * spbOf(a) < 14.0f ? 3 : 2; }

// Samples of a score's passes and its last note held 2.5 beats longer.
int scoreCore(const RealAnthem& a) { return (int)((a.beats * (float)scorePasses(a) + 2.5f) * spbOf(a) * 22050.0f); }

} // namespace

Buffer renderRealAnthem(const RealAnthem& a) {
    float spb = spbOf(a);
    int passes = scorePasses(a);
    Buffer mix = newMix(scoreCore(a) + TAIL_SAMPLES);
    std::vector<NoteJob> notes;
    for (int p = 0; p < passes; ++p)
        addScorePass(mix, notes, a, (float)p * a.beats, p == 0 ? 0.9f : 1.0f, p == passes - 1);
    mixNotes(mix, notes);
    float lastLength = a.melody[a.melodyCount - 1].length;
    addClosingCrash(mix, (int)(spb * (a.beats * (float)passes - lastLength) * 22050.0f), 0.08f);
    addHall(mix, 0.35f);
    return withDrumRoll(mix);
}

Buffer renderMarseillaise() {
    constexpr float SPB = 0.5769231f;  // 104 beats a minute
    constexpr int FINAL_START = 1424769, FINAL_SAMPLES = 76326;  // beat 112, for 6 beats
    Buffer mix = newMix(1535867);
    std::vector<NoteJob> notes;
    // The sung line on brass doubled an octave below, the refrain's end louder.
    for (int k = 0; k < MARS_MEL_COUNT; ++k) {
        const ScoreNote& n = MARS_MEL[k];
        float amp = k >= 80 ? 1.1f : 0.95f;
        int start = beatSamples(n.start, SPB), length = beatSamples(n.length, SPB);
        notes.push_back({Instrument::Brass, start, length, midiHz(n.note), amp});
        notes.push_back({Instrument::Brass, start, length, midiHz(n.note - 12), 0.35f * amp});
    }
    notes.push_back({Instrument::Brass, FINAL_START, FINAL_SAMPLES, 466.1638f, 1.1f});
    notes.push_back({Instrument::Brass, FINAL_START, FINAL_SAMPLES, 233.0819f, 0.385f});
    // The right hand on strings, without the melody's note on top.
    for (int k = 0; k < MARS_RH_COUNT; ++k) {
        const RhChord& c = MARS_RH[k];
        int highest = *std::max_element(std::begin(c.notes), std::end(c.notes));
        int start = beatSamples(c.start, SPB);
        int length = beatSamples(c.length + (k == MARS_RH_COUNT - 1 ? 3.0f : 0.0f), SPB);
        for (int note : c.notes)
            if (note > 0 && note != highest) notes.push_back({Instrument::String, start, length, midiHz(note), 1.1f});
    }
    // The left hand: struck fast notes in the middle, bass notes elsewhere.
    for (int k = 0; k < MARS_BASS_COUNT; ++k) {
        const ScoreNote& n = MARS_BASS[k];
        int start = beatSamples(n.start, SPB);
        if (k >= MARS_FAST_FIRST && k <= MARS_FAST_LAST)
            addStroke(mix, start, beatSamples(n.length, SPB) + 1102, 0.09f, 18.0f, midiHz(n.note), 20.0f, 30.0f);
        else
            notes.push_back({Instrument::Bass, start,
                             beatSamples(n.length + (k == MARS_BASS_COUNT - 1 ? 3.0f : 0.0f), SPB), midiHz(n.note),
                             1.0f});
    }
    mixNotes(mix, notes);
    // Drums from beat 4: a bass drum each bar, a snare on the off beats,
    // louder from the refrain (beat 76), which adds a snare after beat 3.
    for (int beat = 4; beat <= 115; ++beat) {
        int start = beatSamples((float)beat, SPB);
        if (beat % 4 == 0) addStroke(mix, start, samplesOf(0.5f), 0.13f, 6.0f, 58.270466f, 25.0f, 20.0f);
        if (beat % 2 == 1) addSnare(mix, start, beat < 76 ? 0.035f : 0.05f);
        if (beat >= 76 && beat % 4 == 3) addSnare(mix, beatSamples((float)beat + 0.5f, SPB), 0.03f);
    }
    addCymbal(mix, 966807, 0.1f);  // the refrain, beat 76
    addCymbal(mix, FINAL_START, 0.12f);
    addHall(mix, 0.3f);
    return withDrumRoll(mix);
}

Buffer renderAnthem(const GenericAnthem& g) {
    const float u = 60.0f / g.tempo / 4.0f;  // seconds a sixteenth
    int units = 0;
    for (int k = 0; k < g.count; ++k) units += g.notes[k].sixteenths;
    int f = (int)((float)units * u * 22050.0f);
    Buffer mix = newMix(f + 44100);
    int n = (int)mix.size();

    // One chord a beat of four sixteenths, from the note sounding on it.
    int beats = (units + 3) / 4;
    std::vector<int> chord(beats, 0);
    for (int k = 0, unit = 0; k < g.count; unit += g.notes[k].sixteenths, ++k)
        if (g.notes[k].semitones != ANOTE_REST)
            for (int s = unit; s < unit + g.notes[k].sixteenths; ++s)
                if (s % 4 == 0) chord[s / 4] = chordOffset(g.notes[k].semitones, g.minor);
    chord[beats - 1] = 0;

    // The lead voice: a pulse and a detuned saw, vibrato after 0.2 s.
    int lastStart = 0;
    for (int k = 0, unit = 0; k < g.count; unit += g.notes[k].sixteenths, ++k) {
        const ANote& note = g.notes[k];
        int start = (int)((float)unit * u * 22050.0f);
        lastStart = start;
        if (note.semitones == ANOTE_REST) continue;
        float len = (float)note.sixteenths * u;
        double hz = std::pow(2.0, note.semitones / 12.0) * g.root;
        int samples = (int)(len * 22050.0f) + 2205;
        Decay attack(5.0);
        for (int i = 0; i < samples && start + i < n; ++i) {
            float tau = (float)i / 22050.0f;
            double v = tau <= 0.2f ? 1.0 : 1.0 + 0.005 * std::sin(10.0 * M_PI * tau);
            double x = v * hz * tau, y = 1.003 * hz * tau;
            float p = (float)(x - std::floor(x)), q = (float)(y - std::floor(y));
            float pulse = p < 0.3f ? 0.55f : -0.33f;
            float gate = tau < len ? std::min((len - tau) * 30.0f + 0.15f, 1.0f)
                                   : std::max(0.15f - 1.5f * (tau - len), 0.0f);
            float env = std::min(50.0f * tau, 1.0f) * (0.75f + 0.25f * attack.next()) * gate;
            mix[start + i] += (((2.0f * p - 1.0f) * 0.45f + pulse) * 0.08f + (2.0f * q - 1.0f) * 0.05f) * env;
        }
    }

    // The accompaniment, beat by beat: a pad of six saws, a bass, timpani.
    auto saw = [](double x) { return (float)(2.0 * (x - std::floor(x)) - 1.0); };
    for (int i = 0; i < beats; ++i) {
        int g0 = chord[i];
        int padThird = (g.minor && (g0 == 0 || g0 == 5)) ? 3 : 4;
        double half = g.root / 2.0;
        double pad[3] = {half * std::pow(2.0, g0 / 12.0), half * std::pow(2.0, (g0 + padThird) / 12.0),
                         half * std::pow(2.0, (g0 + 7) / 12.0)};
        double bassHz = g.root / 4.0 * std::pow(2.0, (g0 < 7 ? g0 : g0 - 12) / 12.0);
        bool fadeIn = i == 0 || chord[i - 1] != g0;
        int s0 = (int)((float)i * 4.0f * u * 22050.0f), s1 = std::min((int)((float)(i + 1) * 4.0f * u * 22050.0f), n);
        Decay pluck(3.0);
        for (int k = s0; k < s1; ++k) {
            float a = (float)(k - s0) / 22050.0f;
            double t = k / 22050.0;
            float sum = 0.0f;
            for (double hz : pad) sum += saw(hz * t) + saw(1.004 * hz * t);
            float padLevel = fadeIn ? std::min(a * 8.0f, 1.0f) : 1.0f;
            float bass = (sinCycles(bassHz * t) + 0.3f * sinCycles(2.0 * bassHz * t)) * 0.07f *
                         (0.6f + 0.4f * pluck.next()) * std::min(20.0f * a, 1.0f);
            mix[k] += sum * 0.018f * padLevel + bass;
        }
        if (i % 4 == 0 || i == beats - 1)
            addStroke(mix, s0, samplesOf(0.5f), 0.2f, 6.0f, (float)(2.0 * bassHz), 25.0f, 20.0f);
    }
    addClosingCrash(mix, lastStart, 0.09f);
    addHall(mix, 0.35f);
    return withDrumRoll(mix);
}

Buffer renderAnthemIndex(int index) {
    if (index >= 0 && index < REAL_ANTHEM_COUNT)
        return isFrenchRow(index) ? renderMarseillaise() : renderRealAnthem(REAL_ANTHEMS[index]);
    if (index < 0 && index >= -GENERIC_ANTHEM_COUNT) return renderAnthem(GENERIC_ANTHEMS[-index - 1]);
    return Buffer();
}
