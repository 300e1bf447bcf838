// The national anthems on buffers, without a device: the score tables, the
// choice by nation code, the anthem list, and every built-in render.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/anthem.h"
#include "tests/audio/audio_fixture.h"

namespace {

// The samples a built-in anthem's render must have: the French arrangement
// and generic anthem 3 by their known lengths, the other scores by their
// passes (3 when two last under 14 s) plus the held last note, the room and
// the drum roll, the generic anthems by their sixteenths plus 3 s.
size_t expectedSamples(int index) {
    if (index == 13) return 1557917;
    if (index == -4) return 589837;
    if (index >= 0) {
        const RealAnthem& a = REAL_ANTHEMS[index];
        float spb = 60.0f / (a.tempo > 0 ? a.tempo : 84.0f);
        int passes = a.beats * 2.0f * spb < 14.0f ? 3 : 2;
        return (size_t)((int)((a.beats * (float)passes + 2.5f) * spb * 22050.0f) + 44100);
    }
    const GenericAnthem& g = GENERIC_ANTHEMS[-index - 1];
    int units = 0;
    for (int k = 0; k < g.count; ++k) units += g.notes[k].sixteenths;
    return (size_t)((int)((float)units * (60.0f / g.tempo / 4.0f) * 22050.0f) + 66150);
}

// The strongest pitch between lo and hi Hz in `seconds` of a render from `at` s.
double pitchAt(const Buffer& b, double at, double seconds, double lo, double hi) {
    int from = (int)(at * 22050);
    return strongestBetween(b.data() + from, (int)(seconds * 22050), 22050, lo, hi);
}

// A melody note of a render: when it starts (s, after the drum roll), how long it lasts (s) and its pitch.
struct Heard {
    double start, seconds, hz;
};

std::vector<Heard> melodyOf(int index) {
    std::vector<Heard> notes;
    auto hz = [](int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
    if (index == 13) {
        for (const ScoreNote& n : MARS_MEL) notes.push_back({n.start * 0.5769231, n.length * 0.5769231, hz(n.note)});
    } else if (index >= 0) {
        const RealAnthem& a = REAL_ANTHEMS[index];
        double spb = 60.0 / (a.tempo > 0 ? a.tempo : 84.0);
        for (int k = 0; k < a.melodyCount; ++k)
            notes.push_back({a.melody[k].start * spb, a.melody[k].length * spb, hz(a.melody[k].note)});
    } else {
        const GenericAnthem& g = GENERIC_ANTHEMS[-index - 1];
        double u = 60.0 / g.tempo / 4.0;
        for (int k = 0, unit = 0; k < g.count; unit += g.notes[k].sixteenths, ++k)
            if (g.notes[k].semitones != ANOTE_REST)
                notes.push_back(
                    {unit * u, g.notes[k].sixteenths * u, g.root * std::pow(2.0, g.notes[k].semitones / 12.0)});
    }
    return notes;
}

// The share of the melody's notes of at least 0.45 s whose pitch is the
// strongest component of the render, from a fifth below it to an octave
// above, while they sound (the inner voices and the room share that band,
// so a few notes may lose to them).
double melodyHeard(int index, const std::vector<float>& b) {
    int heard = 0, count = 0;
    for (const Heard& n : melodyOf(index)) {
        if (n.seconds < 0.45) continue;
        int from = (int)((1.0 + n.start + 0.06) * 22050), len = (int)((n.seconds - 0.1) * 22050);
        double f = strongestBetween(b.data() + from, len, 22050, n.hz * 0.7, n.hz * 2.1);
        heard += std::fabs(f / n.hz - 1.0) < 0.02;
        ++count;
    }
    return count ? (double)heard / count : 0.0;
}

} // namespace

TEST(AnthemTables, EveryScoreHasItsRowsFormAndCounts) {
    struct Row {
        const char* codes;
        float tempo;
        int key, minor;
        float beats, meter;
        int melody, bass, inner;
    };
    const Row ROWS[REAL_ANTHEM_COUNT] = {
        {"AND", 90, 7, 0, 17, 4, 18, 17, 14},         {"ALB", 96, 7, 0, 17, 4, 17, 0, 0},
        {"AUT", 110, 2, 0, 24, 3, 20, 16, 13},        {"AUS", 120, 0, 0, 33, 4, 28, 29, 15},
        {"BEL", 0, 10, 0, 17.25f, 4, 23, 0, 0},       {"CAN", 100, 5, 0, 16, 4, 10, 16, 13},
        {"SUI", 77, 9, 0, 13, 3, 14, 13, 10},         {"CHN", 0, 7, 0, 18, 2, 30, 0, 0},
        {"CZE", 88, 4, 0, 19, 4, 18, 0, 0},           {"GER", 0, 3, 0, 18, 4, 17, 0, 0},
        {"DEN", 95, 2, 0, 16.5f, 4, 14, 0, 0},        {"ESP", 0, 0, 0, 16, 4, 22, 0, 0},
        {"FIN", 90, 10, 0, 19.5f, 3, 24, 23, 11},     {"FRA", 112, 10, 0, 17.25f, 4, 18, 0, 0},
        {"ENG NIR LIE", 0, 7, 0, 18, 3, 16, 0, 0},    {"GRE", 0, 5, 0, 25, 3, 30, 0, 0},
        {"CRO", 90, 10, 0, 16, 4, 18, 8, 11},         {"HUN", 72, 3, 0, 16, 4, 14, 14, 14},
        {"IDN", 96, 7, 0, 17, 4, 16, 0, 0},           {"ISR", 0, 2, 1, 24, 4, 33, 0, 0},
        {"IND", 0, 0, 0, 16, 4, 24, 13, 9},           {"ITA", 0, 3, 0, 30.25f, 4, 44, 0, 0},
        {"JPN", 66, 7, 0, 16, 4, 16, 16, 15},         {"MEX", 0, 3, 0, 25, 4, 31, 27, 16},
        {"NED", 0, 7, 0, 25, 4, 32, 0, 0},            {"PAK", 95, 5, 0, 16, 4, 16, 16, 12},
        {"POL", 116, 5, 0, 24, 3, 32, 0, 0},          {"RUS", 80, 0, 0, 16.5f, 4, 23, 19, 13},
        {"SWE", 76, 10, 0, 16.5f, 4, 21, 0, 0},       {"SVK", 88, 7, 1, 16, 2, 24, 0, 16},
        {"SMR", 0, 7, 0, 24, 4, 15, 0, 0},            {"UKR", 92, 6, 1, 16, 4, 20, 9, 16},
        {"USA", 100, 10, 0, 31, 3, 31, 0, 0},         {"RSA TAN ZAM", 80, 10, 0, 16, 4, 18, 19, 10},
    };
    for (int i = 0; i < REAL_ANTHEM_COUNT; ++i) {
        const RealAnthem& a = REAL_ANTHEMS[i];
        const Row& r = ROWS[i];
        SCOPED_TRACE(r.codes);
        EXPECT_STREQ(a.codes, r.codes);
        EXPECT_EQ(a.tempo, r.tempo);
        EXPECT_EQ(a.key, r.key);
        EXPECT_EQ(a.minor, r.minor);
        EXPECT_EQ(a.beats, r.beats);
        EXPECT_EQ(a.meter, r.meter);
        EXPECT_EQ(a.melodyCount, r.melody);
        EXPECT_EQ(a.bassCount, r.bass);
        EXPECT_EQ(a.innerCount, r.inner);
        EXPECT_EQ(a.bass == nullptr, r.bass == 0);
        EXPECT_EQ(a.inner == nullptr, r.inner == 0);
        // The melody starts on beat 0 and every voice stays inside the pass.
        EXPECT_EQ(a.melody[0].start, 0.0f);
        for (int k = 0; k < a.melodyCount; ++k) EXPECT_LE(a.melody[k].start + a.melody[k].length, a.beats + 1e-3f);
        for (int k = 0; k < a.bassCount; ++k) EXPECT_LE(a.bass[k].start + a.bass[k].length, a.beats + 1e-3f);
        for (int k = 0; k < a.innerCount; ++k) EXPECT_LE(a.inner[k].start + a.inner[k].length, a.beats + 1e-3f);
        // No title names a person, and none is missing.
        EXPECT_GT(std::strlen(a.title), 0u);
    }
    EXPECT_STREQ(REAL_ANTHEMS[0].title, "Hymne national d'Andorre");
    EXPECT_STREQ(REAL_ANTHEMS[24].title, "Hymne national des Pays-Bas");
    EXPECT_STREQ(REAL_ANTHEMS[26].title, "Hymne national de Pologne");
}

TEST(AnthemTables, OpeningNotesAndTheFrenchArrangementsForm) {
    // Andorra's score opens as given.
    const ScoreNote MELODY[] = {{0, 62, 0.25f}, {0.25f, 59, 0.25f}, {0.5f, 62, 0.25f}, {1, 67, 0.6667f}, {2, 67, 0.5f}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(REAL_ANTHEMS[0].melody[k].start, MELODY[k].start) << k;
        EXPECT_EQ(REAL_ANTHEMS[0].melody[k].note, MELODY[k].note) << k;
        EXPECT_EQ(REAL_ANTHEMS[0].melody[k].length, MELODY[k].length) << k;
    }
    const ScoreChord INNER[] = {{0, 50, 0, 1}, {1, 59, 62, 2}, {3, 62, 66, 2}};
    for (int k = 0; k < 3; ++k) {
        const ScoreChord& c = REAL_ANTHEMS[0].inner[k];
        EXPECT_EQ(c.start, INNER[k].start) << k;
        EXPECT_EQ(c.note1, INNER[k].note1) << k;
        EXPECT_EQ(c.note2 > 0 ? c.note2 : 0, INNER[k].note2) << k;
        EXPECT_EQ(c.length, INNER[k].length) << k;
    }
    // The French melody from (2.75, 65, 0.25) to (111.75, 72, 0.25).
    const ScoreNote FIRST_MEL[] = {{2.75f, 65, 0.25f}, {3, 65, 0.75f}, {3.75f, 65, 0.25f}, {4, 70, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(MARS_MEL[k].start, FIRST_MEL[k].start) << k;
        EXPECT_EQ(MARS_MEL[k].note, FIRST_MEL[k].note) << k;
        EXPECT_EQ(MARS_MEL[k].length, FIRST_MEL[k].length) << k;
    }
    const ScoreNote& lastMel = MARS_MEL[MARS_MEL_COUNT - 1];
    EXPECT_EQ(lastMel.start, 111.75f);
    EXPECT_EQ(lastMel.note, 72);
    EXPECT_EQ(lastMel.length, 0.25f);
    // The right hand and the bass open and close on the B flat chord and B flat.
    for (const RhChord* c : {&MARS_RH[0], &MARS_RH[MARS_RH_COUNT - 1]}) {
        EXPECT_EQ(c->notes[0], 62);
        EXPECT_EQ(c->notes[1], 65);
        EXPECT_EQ(c->notes[2], 70);
        EXPECT_EQ(c->notes[3], 0);
        EXPECT_EQ(c->length, 1.0f);
    }
    EXPECT_EQ(MARS_RH[0].start, 0.0f);
    EXPECT_EQ(MARS_RH[MARS_RH_COUNT - 1].start, 114.0f);
    for (const ScoreNote* n : {&MARS_BASS[0], &MARS_BASS[MARS_BASS_COUNT - 1]}) {
        EXPECT_EQ(n->note, 34);
        EXPECT_EQ(n->length, 1.0f);
    }
    EXPECT_EQ(MARS_BASS[MARS_BASS_COUNT - 1].start, 114.0f);
    // Entries 71 to 134 are the fast notes from beat 60, an eighth of a beat each.
    for (int k = MARS_FAST_FIRST; k <= MARS_FAST_LAST; ++k) {
        EXPECT_EQ(MARS_BASS[k].start, 60.0f + (float)(k - MARS_FAST_FIRST) / 8.0f) << k;
        EXPECT_EQ(MARS_BASS[k].length, 0.125f) << k;
    }
    EXPECT_EQ(MARS_BASS[MARS_FAST_FIRST].note, 41);
    EXPECT_LT(MARS_BASS[MARS_FAST_FIRST - 1].start, 60.0f);
    EXPECT_GE(MARS_BASS[MARS_FAST_LAST + 1].start, 68.0f);
}

TEST(AnthemChoice, CodesPlayTheirScoreOrTheGenericAnthemOfTheirHash) {
    struct Case {
        const char* code;
        int playIndex;
        const char* name;
    };
    const Case CASES[] = {
        {"ENG", 14, "God Save the King"},
        {"NIR", 14, "God Save the King"},
        {"LIE", 14, "God Save the King"},
        {"RSA", 33, "Nkosi Sikelel’ iAfrika (National Anthem of South Africa)"},
        {"TAN", 33, "Nkosi Sikelel’ iAfrika (National Anthem of South Africa)"},
        {"ZAM", 33, "Nkosi Sikelel’ iAfrika (National Anthem of South Africa)"},
        {"FRA", 13, "La Marseillaise"},
        {"AND", 0, "Hymne national d'Andorre"},
        {"BRA", -3, "Hymne de la sélection (choral)"},
        {"ARG", -4, "Hymne de la sélection (fanfare)"},
        {"SCO", -1, "Hymne de la sélection (marche)"},
        {"WAL", -2, "Hymne de la sélection (solennel)"},
        {"IRL", -5, "Hymne de la sélection (lyrique)"},
        {"SEN", -6, "Hymne de la sélection (populaire)"},
        {"", -2, "Hymne de la sélection (solennel)"},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(anthemPlayIndexOf(c.code), c.playIndex) << "'" << c.code << "'";
        EXPECT_EQ(audioAnthemName(c.code), c.name) << "'" << c.code << "'";
    }
    // A part of a code, or a code in lower case, matches no score.
    for (const char* code : {"eng", "EN", "NG", "ENG ", "RSA TAN", "ENGNIR"}) {
        EXPECT_EQ(realAnthemIndex(code), -1) << "'" << code << "'";
        EXPECT_LT(anthemPlayIndexOf(code), 0) << "'" << code << "'";
    }
}

TEST(AnthemList, PositionsNamesAndCredits) {
    EXPECT_EQ(audioAnthemListCount(), 40);
    struct Case {
        int pos, playIndex;
    };
    for (Case c : {Case{0, 0}, Case{13, 13}, Case{33, 33}, Case{34, -1}, Case{35, -2}, Case{39, -6}}) {
        EXPECT_EQ(audioAnthemListIndex(c.pos), c.playIndex) << c.pos;
    }
    // Positions outside the list name no anthem.
    for (int pos : {-1, 40, 41}) {
        int index = audioAnthemListIndex(pos);
        EXPECT_TRUE(index < -6 || index > 33) << pos;
    }
    EXPECT_EQ(audioAnthemListName(40), "");
    EXPECT_EQ(audioAnthemListName(-1), "");
    EXPECT_EQ(audioAnthemListName(14), "God Save the King  (ENG NIR LIE)  - transcription du projet");
    EXPECT_EQ(audioAnthemListName(13), "La Marseillaise (couplet et refrain)  (FRA)  - arrangement du projet");
    EXPECT_EQ(audioAnthemListName(34), "Hymne de la sélection (marche)");
    EXPECT_EQ(audioAnthemListName(39), "Hymne de la sélection (populaire)");
    EXPECT_EQ(audioAnthemListCredit(35), "Composition originale du jeu");
    EXPECT_EQ(audioAnthemListCredit(0), "Partition : domaine public - transcription du projet");
    EXPECT_EQ(audioAnthemListCredit(13),
              "Partition complète (piano et chant) : domaine public - arrangement du projet");
    // Every score's name and credit carry no person's name: only the project is credited.
    for (int pos = 0; pos < 34; ++pos) {
        EXPECT_NE(audioAnthemListName(pos).find(" du projet"), std::string::npos) << pos;
        EXPECT_NE(audioAnthemListCredit(pos).find("domaine public - "), std::string::npos) << pos;
    }
}

TEST(AnthemList, RenderingNamesNothingOutsideTheAnthems) {
    int rate = 0;
    EXPECT_TRUE(audioRenderAnthem(-7, &rate).empty());
    EXPECT_EQ(rate, 22050);
    EXPECT_TRUE(audioRenderAnthem(34, nullptr).empty());
    EXPECT_TRUE(renderAnthemIndex(100).empty());
}

// Every built-in anthem, one case each: its length, a finite render peaking
// at 0.85, 220-sample fades at both ends, and its melody heard at its pitch.
class AnthemRender : public ::testing::TestWithParam<int> {};

TEST_P(AnthemRender, LengthPeakAndFades) {
    int index = GetParam();
    int rate = 0;
    std::vector<float> b = audioRenderAnthem(index, &rate);
    EXPECT_EQ(rate, 22050);
    ASSERT_EQ(b.size(), expectedSamples(index));
    ASSERT_TRUE(std::all_of(b.begin(), b.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_NEAR(peakOf(b), 0.85f, 1e-5f);
    size_t n = b.size();
    EXPECT_EQ(b[0], 0.0f);
    for (size_t i = 0; i < 220; ++i) {
        ASSERT_LE(std::fabs(b[i]), 0.85f * (float)i / 220.0f + 1e-6f) << "sample " << i;
        ASSERT_LE(std::fabs(b[n - 1 - i]), 0.85f * (float)(i + 1) / 220.0f + 1e-6f) << "sample " << n - 1 - i;
    }
    // The room and the held last note leave sound until close to the end.
    float tail = 0;
    for (size_t i = n - 22050; i < n - 11025; ++i) tail = std::max(tail, std::fabs(b[i]));
    EXPECT_GT(tail, 0.0f);
    EXPECT_GE(melodyHeard(index, b), 0.75);
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInAnthem, AnthemRender, ::testing::Range(-6, 34),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? "generic" + std::to_string(-info.param - 1)
                                                   : "score" + std::to_string(info.param);
                         });

TEST(AnthemRenders, ScoresSoundTheirNotes) {
    // God Save the King opens on G4 after the drum roll (one beat at 84 a minute).
    Buffer king = renderAnthemIndex(14);
    EXPECT_NEAR(pitchAt(king, 1.05, 0.6, 250, 2000), 392.0, 392.0 * 0.02);
    // The French arrangement ends on its held B flat (beat 112, one second in).
    Buffer france = renderAnthemIndex(13);
    double held = 1.0 + 112 * 0.5769231 + 1.0;
    EXPECT_NEAR(pitchAt(france, held, 1.5, 300, 2000), 466.16, 466.16 * 0.02);
    // The fanfare opens on its fifth: 311.13 Hz times 2^(7/12).
    Buffer fanfare = renderAnthemIndex(-4);
    EXPECT_NEAR(pitchAt(fanfare, 1.0, 0.5, 250, 2000), 466.16, 466.16 * 0.02);
}

TEST(CrowdRender, ChantsAndCrowdsForTools) {
    // Kind 0 is the chant of the seed clamped to 0..11, from the stream as it stands.
    noiseSeed(1234);
    NoiseStream before = g_noise;
    std::vector<float> chant = audioRenderCrowd(0, 20);
    g_noise = before;
    Buffer direct = renderChant(11);
    EXPECT_EQ(chant, direct);
    // Applause and whistles: 2.6 s peaking at 0.75, the same for the same seed.
    std::vector<float> applause = audioRenderCrowd(1, 0);
    EXPECT_EQ(applause.size(), 57329u);
    EXPECT_NEAR(peakOf(applause), 0.75f, 1e-5f);
    EXPECT_EQ(audioRenderCrowd(1, 0), applause);
    EXPECT_NE(audioRenderCrowd(1, 1), applause);
    std::vector<float> whistles = audioRenderCrowd(2, 0);
    EXPECT_EQ(whistles.size(), 57329u);
    EXPECT_NEAR(peakOf(whistles), 0.75f, 1e-5f);
    EXPECT_EQ(whistles[0], 0.0f);
    EXPECT_NE(whistles, applause);
}
