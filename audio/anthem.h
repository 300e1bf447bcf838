// National anthems: the score tables and their renderers. Like synth.h this
// touches no device, so tests can render and inspect every anthem.
//
// A nation code plays one of three kinds of anthem: a custom file the player
// chose (audio/anthems.cpp), one of the 34 scores of REAL_ANTHEMS (the French
// one rendered from its full piano-and-voice arrangement instead), or one of
// the 6 generic anthems of the game's own, given to every other code by a hash.
// A play index names a built-in anthem: 0..33 a row of REAL_ANTHEMS, -1..-6
// generic anthem 0..5 (-1 is generic 0); every other value names none.
//
// Noise (drum rolls, cymbals, snares) comes from the unit's one stream,
// continuing where it stands: callers must first wait for the bank's worker.
#pragma once

#include <string>

#include "audio/synth.h"

constexpr int REAL_ANTHEM_COUNT = 34;
constexpr int GENERIC_ANTHEM_COUNT = 6;
constexpr int ANTHEM_LIST_COUNT = REAL_ANTHEM_COUNT + GENERIC_ANTHEM_COUNT;

// ---------------------------------------------------------------------------
// Scores (compiled from data/audio/anthems.tsv, anthem_scores.tsv and
// marseillaise.tsv)
// ---------------------------------------------------------------------------
struct ScoreNote {
    float start;   // beats from the start of the pass
    int note;      // MIDI note
    float length;  // beats
};

struct ScoreChord {
    float start;       // beats
    int note1, note2;  // MIDI notes; 0 or less is no note
    float length;      // beats
};

struct RhChord {
    float start;    // beats
    int notes[4];   // MIDI notes, 0 for none
    float length;   // beats
};

struct RealAnthem {
    const char* codes;    // nation codes that use the score, separated by single spaces
    const char* title;    // shown to the player
    const char* credit;   // shown after the title in the sound test's list
    const char* licence;  // of the transcription
    const char* source;   // of the transcription
    float tempo;          // beats a minute; 0 is 84
    int key;              // pitch class of the tonic, 0 C .. 11 B
    int minor;            // 1 for a minor key
    float beats;          // length of one pass
    float meter;          // beats a bar
    const ScoreNote* melody;
    int melodyCount;
    const ScoreNote* bass;    // null when the score has none (made up while rendering)
    int bassCount;
    const ScoreChord* inner;  // null when the score has none (made up while rendering)
    int innerCount;
};

extern const RealAnthem REAL_ANTHEMS[REAL_ANTHEM_COUNT];

// The full French arrangement, at 104 beats a minute.
constexpr int MARS_MEL_COUNT = 104;    // the sung line, beats 2.75 to 112
constexpr int MARS_RH_COUNT = 162;     // right-hand chords; the highest note is the melody's
constexpr int MARS_BASS_COUNT = 189;   // left hand; entries 71..134 are fast struck notes
constexpr int MARS_FAST_FIRST = 71, MARS_FAST_LAST = 134;
extern const ScoreNote MARS_MEL[MARS_MEL_COUNT];
extern const RhChord MARS_RH[MARS_RH_COUNT];
extern const ScoreNote MARS_BASS[MARS_BASS_COUNT];

// A note of a generic anthem.
constexpr int ANOTE_REST = -99;
struct ANote {
    int semitones;   // above the anthem's root; ANOTE_REST for a rest
    int sixteenths;  // length
};

struct GenericAnthem {
    const char* code;     // always empty: generic anthems are chosen by hash
    const ANote* notes;
    int count;
    float tempo;          // quarter notes a minute
    float root;           // Hz of semitone 0
    const char* name;
    bool minor;
};

extern const GenericAnthem GENERIC_ANTHEMS[GENERIC_ANTHEM_COUNT];

// ---------------------------------------------------------------------------
// Choice
// ---------------------------------------------------------------------------
// The first row whose code list holds `code` as one of its words (bytes
// compared exactly); -1 when none does.
int realAnthemIndex(const std::string& code);
// The generic anthem of a code without a score: 32-bit FNV-1a of its bytes
// mod 6 (the empty code, whose hash is the offset basis, gets 1).
int genericAnthemIndex(const std::string& code);
// The play index a nation code's built-in anthem has.
int anthemPlayIndexOf(const std::string& code);
bool isFrenchRow(int row);  // the row whose code list is exactly "FRA"

// ---------------------------------------------------------------------------
// Renderers: mono float samples at 22050 Hz, peak 0.85, 220-sample fades,
// opening with one second of drum roll
// ---------------------------------------------------------------------------
Buffer renderRealAnthem(const RealAnthem& a);     // any row but the French one's
Buffer renderMarseillaise();                      // the full French arrangement, 1 557 917 samples
Buffer renderAnthem(const GenericAnthem& g);      // a generic anthem
Buffer renderAnthemIndex(int index);              // by play index; empty for one that names none
