// Procedural audio: what the rest of the game may call.
//
// Every sound of the game is made by code. At start-up audioInit opens the
// audio device and synthesises the 24 effects, the crowd bed, the 12
// supporters' chants, the applause loop, the 8 menu tracks and the 9 jingles;
// the national anthems are rendered the first time they are played. Screens
// ask for sound only through the operations below, by number; all playback
// state lives in the audio unit and screens never hold sound handles.
//
// One piece of music sounds at a time: a menu track, a jingle, an anthem, the
// walk-out music and the sound test's previews stop one another by fixed
// rules; the crowd bed, the chants, the applause and the effects mix freely
// under them. Without an audio device every operation does nothing and the
// queries answer false, 0 or empty (the track table, the anthem names and
// list and the sound test's names still answer).
#pragma once

#include <map>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Life of the unit
// ---------------------------------------------------------------------------
// Opens the device and synthesises the first screens' sounds; once, after the
// window is open. audioStartLate then has a worker make the others (chants,
// crowd effects, applause, tracks, jingles) during the following second; the
// frame loop starts it once the first frame is shown. Whatever needs them all
// at once waits for it (and starts it if need be).
void audioInit();
void audioStartLate();
void audioUpdate();                            // the per-frame pump of the music streams; first thing of every frame
void audioShutdown();                          // releases every sound, closes the device and resets the unit

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------
void audioSetEnabled(bool on);                 // sound effects; off also stops the crowd bed and the chants
void audioMusicEnabled(bool on);               // menu music; off also stops the menu track
void audioSetTrackMode(int mode);              // 0 rotates the 8 tracks; n >= 1 fixes track min(n, 8) - 1
int audioTrackCount();                         // 8
const char* audioTrackName(int i);             // name of menu track i, "" outside 0..7
int audioCurrentTrack();                       // index 0..7 of the current menu track

// ---------------------------------------------------------------------------
// Sounds and music
// ---------------------------------------------------------------------------
void audioPlay(int n);                         // (re)starts effect n (0..23) when effects are on
void audioCrowd(bool on, float volume);        // the looping crowd bed at volume 0..1; off stops it and the chants
void audioApplause(float level);               // every frame applause is wanted: level > 0.01 plays at min(level, 1)
void audioMusic(bool want);                    // every frame: whether the screen wants menu music
void audioJingle(int n);                       // jingle n (0..8) when music is on
void audioJingleForce(int n);                  // jingle n when effects are on, whatever the music setting

// Supporters' chants, every frame while the crowd sings: mood 0 ordinary, 1
// loud, 2 encouragement, 3 tense silence, 4 whistling, 5 celebration, 6
// protest; intensity 0..1 (0 or less silences them).
void audioSupporters(int mood, float intensity);

// ---------------------------------------------------------------------------
// National anthems
// ---------------------------------------------------------------------------
// A nation is named by its three-letter code ("FRA", "ENG"). Its anthem is the
// custom file the player chose for the code when that file opens, else its
// own score when the game has one, else one of 6 generic anthems given by a
// hash of the code. A play index names a built-in anthem: 0..33 a score,
// -1..-6 generic anthem 0..5. A built-in anthem is rendered the first time it
// plays (that frame waits, about a tenth of a second) and kept for the run.
void audioSetAnthemFile(const std::string& code, const std::string& path);  // empty path removes the entry
std::string audioAnthemFile(const std::string& code);                       // "" when the code has none
const std::map<std::string, std::string>& audioAnthemFiles();               // every custom file, by code
std::string audioAnthemName(const std::string& code);  // title of the built-in anthem a nation code plays
void audioAnthemCode(const std::string& code);         // a nation's anthem; stops all other music
void audioAnthemPlayIndex(int index);                  // a built-in anthem; stops only the anthem before it
void audioStopAnthem();
bool audioAnthemPlaying();                             // the anthem started last still sounds
float audioAnthemSeconds();                            // its length, s (a custom file's at most 90)
int audioAnthemListCount();                            // 40: the 34 scores, then the 6 generic anthems
int audioAnthemListIndex(int pos);                     // play index of list position pos
std::string audioAnthemListName(int pos);              // title, codes and credit; "" outside 0..39
std::string audioAnthemListCredit(int pos);            // the score's credit line
std::vector<float> audioRenderAnthem(int index, int* rate);  // samples at 22050 Hz, not played or kept

// ---------------------------------------------------------------------------
// Walk-out music and sound test
// ---------------------------------------------------------------------------
void audioWalkoutPlay(const std::string& path);        // a music file once; stops the track, jingles and anthem
void audioWalkoutFade();                               // fades it out over 2 s (a fade running goes on)
void audioWalkoutStop();
bool audioWalkoutPlaying();                            // loaded: from its start until stopped, ended or faded
int audioPreviewCount(int category);                   // effects 24, crowd 13, tracks 8, jingles 9, anthems 40
std::string audioPreviewName(int category, int item);  // "" out of range
void audioPreview(int category, int item);             // plays one item; silences every other sound first
void audioPreviewStop();                               // silences it (and the bank); the menu music may resume
bool audioPreviewPlaying();                            // the previewed item still sounds
// Crowd sounds for tools, 22050 Hz: kind 0 chant `seed` (0..11), 1 applause,
// any other a whistling crowd (2.6 s each, the stream reseeded with seed + 59).
std::vector<float> audioRenderCrowd(int kind, int seed);
