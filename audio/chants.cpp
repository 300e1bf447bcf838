// The twelve supporters' chants: their scores (sung syllables, claps, drums,
// brass) and their rendering into finished sounds.
//
// Percussion that draws noise before the choir follows the shared stream as
// the chant finds it (chants 2, 3, 6, 7, 8, 11); in the others the drums come
// after the choir, whose reseeding makes the whole chant repeatable.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "audio/synth.h"

namespace {

constexpr float BEAT = 60.0f / 132.0f;  // seconds; most chants count in these beats

struct Choir {
    float pitch;
    int voices;
    float gain;
    unsigned seed;
};

// Brass doubling: each syllable at root x 2^(note/12) for 0.9 of its length, and an octave lower.
void addBrassDoubling(Buffer& b, const std::vector<Syll>& sylls, float root, float gain, float lowGain) {
    for (const Syll& s : sylls) {
        // Equal temperament: with root 440, note 7 gives about 659 Hz and the lower voice about
        // 330 Hz.
        float hz = root * std::pow(2.0f, (float)s.note / 12.0f);
        int start = samplesOf(s.start), length = samplesOf(0.9f * s.length);
        addBrass(b, start, length, hz, gain);
        addBrass(b, start, length, hz * 0.5f, lowGain);
    }
}

// A drum on every beat from `from` while before `until`, loud on even beats, soft on odd ones.
void addBeatDrums(Buffer& b, float from, float until, float loud, float soft) {
    for (int k = 0;; ++k) {
        // The time is worked out afresh from k, so rounding does not build up from beat to beat.
        // From 0 until 6.4, the last drum is k = 14 at 6.36 s, a loud one.
        float t = from + (float)k * BEAT;
        if (t >= until) break;
        addDrum(b, t, k % 2 == 0 ? loud : soft);
    }
}

const Vowel* const O_A_E[3] = {&V_O, &V_A, &V_E};

// Twelve steps of two beats, the second syllable two semitones above the first. The score spans 24
// beats (10.9 s) in a 6.4 s buffer: addChoir cuts what lies past the end, but those syllables
// still draw singer timings, so dropping them changes the noise that follows. Syllables must be
// listed by rising start time, because the vowel filter steps through them in order.
void chantAllez(Buffer& b) {
    const int M[12] = {0, 4, 7, 7, 5, 4, 2, 4, 5, 4, 2, 0};
    std::vector<Syll> s;
    for (int k = 0; k < 12; ++k) {
        s.push_back({2.0f * (float)k * BEAT, 0.8f * BEAT, M[k], &V_A, 0.85f, 0});
        // An 'l' adds no noise burst; it only gives the syllable a slower attack.
        s.push_back({(2.0f * (float)k + 1.0f) * BEAT, 0.95f * BEAT, M[k] + 2, &V_E, 1.0f, 'l'});
    }
    addChoir(b, s, 196.0f, 26, 1.2f, 11);
    addBeatDrums(b, 0.0f, 6.4f, 0.45f, 0.25f);
}

void chantWhistles(Buffer& b) {
    addCrowdWhistles(b, 46, 1.1f, 23);
    // One vowel held for 4.5 s under the whistles. Asking for 14 voices still gives 36 singers, as
    // choirSingers never counts fewer than 18 before doubling.
    addChoir(b, {{0.2f, CHANT_SECONDS[1] - 0.5f, 0, &V_OU, 0.55f, 0}}, 120.0f, 14, 0.9f, 29);
}

// Four rounds of three beats: syllables at 0, 0.5 and 1, then claps at 2 and 2.5 in the gap the
// voices leave.
void chantDemission(Buffer& b) {
    std::vector<Syll> s;
    for (int k = 0; k < 4; ++k) {
        float at = 3.0f * (float)k;
        s.push_back({at * BEAT, 0.45f * BEAT, 0, &V_E, 0.9f, 'd'});
        s.push_back({(at + 0.5f) * BEAT, 0.45f * BEAT, 0, &V_I, 0.9f, 'l'});
        s.push_back({(at + 1.0f) * BEAT, 0.9f * BEAT, -3, &V_O, 1.0f, 's'});
        addClap(b, (at + 2.0f) * BEAT, 0.8f);
        addClap(b, (at + 2.5f) * BEAT, 0.8f);
    }
    // One drum per round, under its long third syllable. The drums follow all the claps; mixing
    // the two loops could change which noise each hit draws.
    for (float beat : {1.0f, 4.0f, 7.0f, 10.0f}) addDrum(b, beat * BEAT, 0.5f);
    addChoir(b, s, 150.0f, 24, 1.3f, 31);
}

void chantClapClap(Buffer& b) {
    std::vector<Syll> s;
    for (int k = 0; k < 3; ++k) {
        float v = 0.1f + 4.0f * (float)k * BEAT;
        for (float beat : {0.0f, 1.0f, 2.0f, 2.5f, 3.0f}) addClap(b, v + beat * BEAT, 1.0f);
        addDrum(b, v, 0.5f);
        addDrum(b, v + 2.0f * BEAT, 0.4f);
        s.push_back({v + 3.4f * BEAT, 0.35f * BEAT, 5, &V_A, 0.9f, 0});
        s.push_back({v + 3.8f * BEAT, 0.5f * BEAT, 7, &V_E, 1.0f, 'l'});
    }
    addChoir(b, s, 196.0f, 22, 1.1f, 37);
}

// P, L and N hold each syllable's start in beats, length in beats and semitone. The last one ends
// at beat 5.6, just before the second phrase enters at beat 6.
void chantOle(Buffer& b) {
    const float P[8] = {0, 0.5f, 1.5f, 2, 2.5f, 3, 3.5f, 4};
    const float L[8] = {0.45f, 0.9f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 1.6f};
    const int N[8] = {0, 4, 4, 7, 4, 7, 9, 7};
    std::vector<Syll> s;
    for (float phrase : {0.0f, 6.0f})
        for (int n = 0; n < 8; ++n)
            s.push_back({(phrase + P[n]) * BEAT, L[n] * BEAT, N[n], n % 2 == 0 ? &V_O : &V_E, n == 7 ? 1.0f : 0.9f,
                         n % 2 == 0 ? '\0' : 'l'});
    addChoir(b, s, 220.0f, 30, 1.3f, 41);
    // Root 440 puts the upper brass an octave above the choir's 220 Hz base, and the lower brass
    // level with it.
    addBrassDoubling(b, s, 440.0f, 0.35f, 0.175f);
    addBeatDrums(b, 0.0f, 6.4f, 0.35f, 0.35f);
}

void chantClub(Buffer& b) {
    const float D[12] = {2, 1, 1, 2, 1, 1, 2, 1, 1, 1.5f, 0.5f, 3};
    const int N[12] = {0, 3, 7, 8, 7, 5, 3, 5, 7, 3, 2, 0};
    std::vector<Syll> s;
    float at = 0.1f;
    for (int n = 0; n < 12; ++n) {
        // One unit of D lasts 1.5 beats. The 17 units take about 11.6 s, so with the 0.1 s lead-in
        // the tune ends near 11.7 s, inside the 12 s buffer.
        float span = D[n] * 1.5f * BEAT;
        s.push_back({at, 0.95f * span, N[n], O_A_E[n % 3], 1.0f, 0});
        at += span;
    }
    addChoir(b, s, 175.0f, 30, 1.3f, 43);
}

void chantViking(Buffer& b) {
    std::vector<Syll> s;
    float gap = 1.5f;
    // The step adds the current gap before shrinking it, so hits fall at 0.1, 1.6, 2.8, 3.76 s and
    // so on, eight in all. The 0.24 s floor would matter only in a longer chant.
    for (float t = 0.1f; t < CHANT_SECONDS[6] - 0.3f; t += gap, gap = std::max(gap * 0.8f, 0.24f)) {
        addDrum(b, t, 0.6f);
        // Clap and voice trail the drum by 20 and 40 ms, so the hit is slightly spread.
        addClap(b, t + 0.02f, 1.2f);
        s.push_back({t + 0.04f, 0.28f, 0, &V_OU, 1.0f, 'h'});
    }
    addChoir(b, s, 130.0f, 26, 1.4f, 47);
}

void chantBatucada(Buffer& b) {
    for (int i = 0;; ++i) {
        float t = 0.05f + (float)i * 0.5f * BEAT;
        if (t >= 6.4f) break;
        // Counting in half beats, the strong drum falls every two beats and the weak one half a
        // beat before it.
        if (i % 4 == 0) addDrum(b, t, 0.55f);
        if (i % 4 == 3) addDrum(b, t, 0.3f);
        addClap(b, t, i % 2 == 0 ? 0.45f : 0.25f);
    }
    std::vector<Syll> s;
    for (float call : {2.0f, 6.0f, 10.0f}) {
        s.push_back({call * BEAT, 0.4f * BEAT, 7, &V_A, 0.9f, 0});
        s.push_back({(call + 0.5f) * BEAT, 0.7f * BEAT, 5, &V_E, 1.0f, 0});
    }
    addChoir(b, s, 196.0f, 20, 1.0f, 53);
}

void chantCounting(Buffer& b) {
    const int N[9] = {4, 4, 5, 5, 7, 7, 9, 7, 12};
    std::vector<Syll> s;
    for (float phrase : {0.0f, 6.0f})
        for (int n = 0; n < 9; ++n) {
            // Nine syllables half a beat apart, each with a clap; the ninth is held to beat 5.4 of
            // the six-beat phrase.
            float at = (phrase + (float)n * 0.5f) * BEAT;
            addClap(b, at, 0.6f);
            s.push_back({at, (n == 8 ? 1.4f : 0.42f) * BEAT, N[n], n % 2 == 0 ? &V_A : &V_E, n == 8 ? 1.0f : 0.85f, 0});
        }
    addChoir(b, s, 220.0f, 28, 1.25f, 59);
}

void chantAuxArmes(Buffer& b) {
    // The three-syllable call, placed at any start time so that two choirs can sing it in turn.
    auto call = [](float at) {
        return std::vector<Syll>{{at, 0.42f * BEAT, 0, &V_O, 1.0f, 0},
                                 {at + 0.5f * BEAT, 0.42f * BEAT, 0, &V_A, 1.0f, 'l'},
                                 {at + BEAT, 0.9f * BEAT, -2, &V_E, 1.0f, 'l'}};
    };
    addChoir(b, call(0.1f), 165.0f, 18, 1.1f, 61);
    // A separate addChoir call because pitch, voices and seed are set per choir. The first call
    // nominally ends at 0.96 s, before this one enters.
    addChoir(b, call(1.1f), 150.0f, 22, 1.35f, 62);
    const float Q[10] = {0, 0.5f, 1, 1.5f, 2, 2.5f, 3.5f, 4, 4.5f, 5};
    const int A[10] = {0, 0, 2, 4, 4, 2, 4, 5, 7, 7};
    // About 2.19 s, just after the second call ends; the beat drums below count from here too.
    float answer = 0.1f + 4.6f * BEAT;
    std::vector<Syll> s;
    for (int n = 0; n < 10; ++n)
        s.push_back(
            {answer + Q[n] * BEAT, (n == 9 ? 1.4f : 0.45f) * BEAT, A[n], O_A_E[n % 3], n == 9 ? 1.0f : 0.9f, 0});
    addChoir(b, s, 175.0f, 30, 1.3f, 67);
    for (float t : {0.1f, 0.1f + BEAT, 1.1f, 1.1f + BEAT}) addDrum(b, t, 0.6f);
    addBeatDrums(b, answer, 9.4f, 0.5f, 0.25f);
}

// Two phrases eight beats apart; the last note of each ends at beat 7.9, so they do not overlap.
void chantOhOh(Buffer& b) {
    const float P[7] = {0, 1.5f, 2, 2.75f, 3.5f, 4, 6};
    const float L[7] = {1.4f, 0.45f, 0.7f, 0.7f, 0.45f, 1.9f, 1.9f};
    const int N[7] = {0, 0, 3, 0, -2, -4, -5};
    std::vector<Syll> s;
    for (float phrase : {0.1f, 0.1f + 8.0f * BEAT})
        for (int n = 0; n < 7; ++n)
            s.push_back({phrase + P[n] * BEAT, L[n] * BEAT, N[n], &V_O, n == 0 ? 1.0f : 0.9f, 0});
    addChoir(b, s, 165.0f, 32, 1.35f, 71);
    addBrassDoubling(b, s, 330.0f, 0.3f, 0.15f);
    addBeatDrums(b, 0.1f, 8.0f, 0.4f, 0.4f);
}

void chantJump(Buffer& b) {
    const int N[6] = {7, 7, 5, 7, 9, 7};
    std::vector<Syll> s;
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 6; ++n) {
            // Four groups of six half beats, with a drum under each syllable; the last falls at
            // about 5.33 s.
            float at = 0.1f + (3.0f * (float)k + 0.5f * (float)n) * BEAT;
            addDrum(b, at, 0.35f);
            s.push_back({at, 0.38f * BEAT, N[n], n % 2 == 0 ? &V_A : &V_I, n == 5 ? 1.0f : 0.85f, 0});
        }
    addChoir(b, s, 196.0f, 28, 1.25f, 73);
}

// A chant's performer, which adds into the buffer it is given, and the noise bed that renderChant
// lays under it afterwards.
struct ChantScore {
    void (*perform)(Buffer&);
    float bedCoef, bedLevel;
};

// Indexed by chant number, in step with CHANT_NAMES and CHANT_SECONDS. A row left out would hold a
// null performer, which renderChant would call.
const ChantScore SCORES[CHANT_COUNT] = {
    {chantAllez, 0.06f, 0.18f},     // 0
    {chantWhistles, 0.09f, 0.25f},  // 1
    {chantDemission, 0.07f, 0.2f},  // 2
    {chantClapClap, 0.07f, 0.2f},   // 3
    {chantOle, 0.07f, 0.2f},        // 4
    {chantClub, 0.06f, 0.15f},      // 5
    {chantViking, 0.06f, 0.12f},    // 6
    {chantBatucada, 0.07f, 0.15f},  // 7
    {chantCounting, 0.07f, 0.18f},  // 8
    {chantAuxArmes, 0.07f, 0.15f},  // 9
    {chantOhOh, 0.07f, 0.15f},      // 10
    {chantJump, 0.08f, 0.22f},      // 11
};

} // namespace

const char* const CHANT_NAMES[CHANT_COUNT] = {
    "« Allez ! »",                         // 0
    "Sifflets et huées",                   // 1
    "« Démission ! »",                     // 2
    "Encouragements rythmés (clap clap)",  // 3
    "« Olé ! »",                           // 4
    "Chant du club (écharpes)",            // 5
    "Clapping viking",                     // 6
    "Batucada",                            // 7
    "« Et un, et deux... »",               // 8
    "« Aux armes ! »",                     // 9
    "« Oh oh oh oh oh ohhh »",             // 10
    "« Qui ne saute pas... »",             // 11
};

// Chants 1 and 6 read their own entry by number; other scores write their end times as literals,
// such as 6.4 or 9.4, which must be changed along with the length here.
const float CHANT_SECONDS[CHANT_COUNT] = {6.4f, 5.0f, 6.4f, 6.4f, 6.4f, 12.0f, 6.4f, 6.4f, 6.4f, 9.6f, 8.0f, 6.4f};

Buffer renderChant(int i) {
    // An unknown number gets a 6.4 s buffer with no chant performed into it.
    if (i < 0 || i >= CHANT_COUNT) return newBuffer(samplesOf(6.4f));
    Buffer b = newBuffer(samplesOf(CHANT_SECONDS[i]));
    SCORES[i].perform(b);
    addNoiseBed(b, SCORES[i].bedCoef, SCORES[i].bedLevel);
    // The curve below expects a peak of 1, so this must come first; the bed is already in the mix
    // and is scaled and shaped with it.
    normalizePeak(b, 1.0f, 0);
    // The divisor is tanh(1.9), so a peak of 1 stays at 1 while quieter samples rise: 0.5 becomes
    // about 0.77.
    const float SOFT = 1.0f / 0.9562374f;
    for (float& v : b) v = std::tanh(1.9f * v) * SOFT;
    normalizePeak(b, 0.9f, 882);
    return b;
}
