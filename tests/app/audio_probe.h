// What the shell asked of the audio unit, read back from the unit's state on
// the null audio device: which interface effect sounds, whether the menu
// music and the applause play, and the sound settings.
#pragma once

#include "audio/audio.h"
#include "audio/audio_local.h"
#include "platform/raylib/raylib.h"

// Silences what earlier steps started (effects, menu track, jingles,
// applause) and turns effects and music on, the track mode back to rotation.
inline void audioProbeReset() {
    if (!g_ok) {
        audioSetEnabled(true);
        audioMusicEnabled(true);
        audioSetTrackMode(0);
        return;
    }
    for (Sound& s : g_sfx) StopSound(s);
    stopCurrentTrack();
    stopJingles();
    audioApplause(0);
    audioSetEnabled(true);
    audioMusicEnabled(true);
    audioSetTrackMode(0);
}
// Starts the audio unit on the null device, once per test process, with every
// sound made (about a second, so only the tests that listen ask for it), then resets.
inline bool audioProbeStart() {
    static const bool started = [] {
        audioInit();
        audioBankWait();
        audioUpdate();  // opens the applause stream
        return g_ok && g_musicOk && g_applauseOk;
    }();
    audioProbeReset();
    return started;
}
inline bool audioProbeReady() { return g_ok && g_musicOk && g_applauseOk; }
inline bool audioProbeEffect(int n) { return IsSoundPlaying(g_sfx[n]); }  // effect n sounds
inline bool audioProbeMusic() { return IsSoundPlaying(g_music); }          // a menu track sounds
inline bool audioProbeApplause() { return IsMusicStreamPlaying(g_applause); }
inline bool audioProbeJingle(int n) { return IsSoundPlaying(g_jingles[n]); }  // jingle n sounds
inline void audioProbeStartApplause() { audioApplause(1); }
inline bool audioProbeEffectsOn() { return g_enabled; }
inline bool audioProbeMusicOn() { return g_musicOn; }
inline int audioProbeTrackMode() { return g_trackMode; }
