// State of the audio unit shared by its files (and read by its tests).
// raylib's Sound and Music handles are copied by value: a copy shares the
// same voice, so stopping a copy stops the sound it was copied from.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "audio/synth.h"
#include "platform/raylib/raylib.h"

// ---------------------------------------------------------------------------
// The bank and its flags (made by audioInit)
// ---------------------------------------------------------------------------
extern bool g_ok;                           // the device opened and every start-up sound is made
extern bool g_enabled;                      // sound-effects setting
extern bool g_musicOn;                      // menu-music setting
extern std::atomic<bool> g_musicOk;         // the menu tracks and jingles exist (set by the bank's worker)
extern bool g_applauseOk;                   // the applause loop stream opened
extern Sound g_sfx[SFX_COUNT];              // effects by number
extern Sound g_crowd;                       // the 4 s crowd bed, played looping
extern Sound g_fanVoice[CHANT_COUNT];       // the supporters' chants
extern Music g_applause;                    // the applause loop, streamed from g_applauseWav
extern std::vector<unsigned char> g_applauseWav;  // its in-memory WAV file, kept while the stream lives
extern Sound g_tracks[TRACK_COUNT];         // the menu tracks
extern Sound g_jingles[JINGLE_COUNT];       // the jingles

// The sounds the first screens need (the effects but 10, 12, 13 and 14, and
// the crowd bed) are made before audioInit returns; a worker makes the others
// afterwards in the bank's fixed order, and a sound not made yet plays
// nothing. While the worker runs it alone draws from the noise stream and the
// clap bank: whatever else would must call audioBankWait first.
bool bankHas(BankItem kind, int index);     // that sound exists (false without the device)
void audioBankWait();                       // starts the worker if need be, then waits until it has made every sound
// A float buffer as a 16-bit sound at 22050 Hz (the samples clamped to -1..1,
// times 32000, truncated); the buffer's memory goes back for the next sound.
Sound soundFromBuffer(Buffer& b);
void releaseScratch();                      // the calling thread's scratch and 16-bit buffers

// ---------------------------------------------------------------------------
// Menu music
// ---------------------------------------------------------------------------
extern Sound g_music;                       // copy of the menu track started last (the current track)
extern int g_trackMode;                     // 0 rotation, 1..8 that track (1 is track 0)
extern int g_curTrack;                      // index 0..7 of the current track
extern bool g_rotationStarted;              // a track was started in rotation mode

// ---------------------------------------------------------------------------
// Anthems, walk-out music and sound test
// ---------------------------------------------------------------------------
extern std::map<std::string, std::string> g_anthemFiles;  // custom anthem file per nation code, for the whole run
extern std::map<int, Sound> g_anthemSnd;    // built-in anthems rendered so far, by play index, kept until shutdown
extern bool g_anthemOn;                     // a synthesised anthem was started; g_anthemCur is its sound
extern Sound g_anthemCur;
extern bool g_anthemMusOn;                  // the custom anthem stream is loaded
extern Music g_anthemMus;
extern float g_anthemLen;                   // seconds of the anthem started last
extern bool g_walkOn;                       // the walk-out stream is loaded
extern Music g_walkMus;
extern float g_walkFade;                    // fade level 1..0 while a fade runs, negative when none
extern int g_prevCat;                       // category of the current sound-test preview, -1 none
extern int g_prevIdx;                       // its item, -1 none

// ---------------------------------------------------------------------------
// Helpers of the unit
// ---------------------------------------------------------------------------
bool anthemSounding();                      // a synthesised anthem plays, or the custom stream is loaded and plays
void stopCurrentTrack();                    // the current menu track, when the music bank exists and it plays
void stopJingles();                         // every jingle that plays
void stopChants();                          // every chant voice made so far
void stopAnthem();                          // the synthesised anthem, and the custom stream stopped and unloaded
void audioUpdateStreams();                  // feeds, fades and unloads the anthem and walk-out streams
void streamUnload(Music& music, bool& loaded);  // stops and unloads a stream when loaded, and marks it not
void walkoutUnload();                       // stops and unloads a loaded walk-out stream
// A music file of the player's, opened as a stream that plays once; an
// invalid stream (frameCount 0) when the file is missing, not a regular file
// or not decodable, with one log line saying why.
Music openUserMusic(const std::string& path);
void supportersReset();                     // the chant player's state as at start
void anthemRelease();                       // unloads the rendered anthems and any open stream
void anthemStateReset();                    // anthem, walk-out and preview state as at start
