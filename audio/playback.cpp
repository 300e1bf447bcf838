// Playback: the settings, the effects, the crowd bed, the applause loop, the
// menu music with its rotation, the jingles and the per-frame pump.
//
// At most one piece of music sounds at a time:
//   a menu track  stops nothing; it does not start over a jingle and is
//                 stopped while an anthem sounds or walk-out music is loaded;
//   a jingle      stops the current track, the other jingles and the walk-out
//                 music (unloaded, not paused).
// Anthems, walk-out music and sound-test previews keep their own rules.
#include <algorithm>

#include "audio/audio.h"
#include "audio/audio_local.h"

namespace {

// Starts jingle n by the rule above.
void jinglePlay(int n) {
    if (g_musicOk) stopCurrentTrack();
    for (int k = 0; k < JINGLE_COUNT; ++k)
        if (k != n && IsSoundPlaying(g_jingles[k])) StopSound(g_jingles[k]);
    walkoutUnload();
    SetSoundVolume(g_jingles[n], 0.6f);
    PlaySound(g_jingles[n]);
}

bool anyJinglePlaying() {
    for (const Sound& s : g_jingles)
        if (IsSoundPlaying(s)) return true;
    return false;
}

} // namespace

bool anthemSounding() {
    return (g_anthemOn && IsSoundPlaying(g_anthemCur)) || (g_anthemMusOn && IsMusicStreamPlaying(g_anthemMus));
}

void stopCurrentTrack() {
    if (g_musicOk && IsSoundPlaying(g_music)) StopSound(g_music);
}

void stopJingles() {
    if (!g_musicOk) return;
    for (const Sound& s : g_jingles)
        if (IsSoundPlaying(s)) StopSound(s);
}

void stopChants() {
    for (int k = 0; k < CHANT_COUNT; ++k)
        if (bankHas(BankItem::Chant, k)) StopSound(g_fanVoice[k]);
}

Music openUserMusic(const std::string& path) {
    // The layer refuses what is not a regular file or does not decode, with
    // its own log line; a missing file gets this one.
    if (!FileExists(path.c_str())) {
        TraceLog(LOG_WARNING, "AUDIO: [%s] Music file not found", path.c_str());
        return Music{};
    }
    Music m = LoadMusicStream(path.c_str());
    m.looping = false;
    return m;
}

void streamUnload(Music& music, bool& loaded) {
    if (!loaded) return;
    StopMusicStream(music);
    UnloadMusicStream(music);
    music = Music{};
    loaded = false;
}

void walkoutUnload() { streamUnload(g_walkMus, g_walkOn); }

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

void audioSetEnabled(bool on) {
    g_enabled = on;
    if (on || !g_ok) return;
    if (IsSoundPlaying(g_crowd)) StopSound(g_crowd);
    stopChants();
}

void audioMusicEnabled(bool on) {
    g_musicOn = on;
    if (!on) stopCurrentTrack();
}

void audioSetTrackMode(int mode) {
    if (mode == g_trackMode) return;
    g_trackMode = mode;
    stopCurrentTrack();
    if (mode > 0) g_curTrack = std::min(mode, TRACK_COUNT) - 1;
}

int audioTrackCount() { return TRACK_COUNT; }

const char* audioTrackName(int i) { return (unsigned)i < (unsigned)TRACK_COUNT ? TRACKS[i].name : ""; }

int audioCurrentTrack() { return g_curTrack; }

// ---------------------------------------------------------------------------
// Sounds and music
// ---------------------------------------------------------------------------

void audioPlay(int n) {
    if ((unsigned)n < (unsigned)SFX_COUNT && g_enabled && bankHas(BankItem::Effect, n)) PlaySound(g_sfx[n]);
}

void audioCrowd(bool on, float volume) {
    if (!g_ok) return;
    if (on && g_enabled) {
        SetSoundVolume(g_crowd, volume);
        if (!IsSoundPlaying(g_crowd)) PlaySound(g_crowd);
        return;
    }
    if (IsSoundPlaying(g_crowd)) StopSound(g_crowd);
    stopChants();
}

void audioApplause(float level) {
    if (!g_ok || !g_applauseOk) return;
    if (level > 0.01f && g_enabled) {
        if (!IsMusicStreamPlaying(g_applause)) PlayMusicStream(g_applause);
        SetMusicVolume(g_applause, std::min(level, 1.0f));
        UpdateMusicStream(g_applause);
        return;
    }
    if (IsMusicStreamPlaying(g_applause)) StopMusicStream(g_applause);
}

void audioMusic(bool want) {
    if (!g_ok || !g_musicOk || (g_prevCat >= 1 && g_prevCat <= 4)) return;
    // An anthem or walk-out music holds the menu track back.
    if (anthemSounding() || g_walkOn) {
        stopCurrentTrack();
        return;
    }
    if (!want || !g_musicOn) {
        stopCurrentTrack();
        return;
    }
    SetSoundVolume(g_music, 0.55f);
    if (IsSoundPlaying(g_music) || anyJinglePlaying()) return;
    int next;
    if (g_trackMode >= 1) {
        next = std::min(std::max(g_trackMode, 1), TRACK_COUNT) - 1;
    } else {
        next = g_rotationStarted ? (g_curTrack + 1) % TRACK_COUNT : g_curTrack;
        g_rotationStarted = true;
    }
    g_curTrack = next;
    g_music = g_tracks[next];
    SetSoundVolume(g_music, 0.55f);
    PlaySound(g_music);
}

void audioJingle(int n) {
    if ((unsigned)n < (unsigned)JINGLE_COUNT && g_ok && g_musicOk && g_musicOn) jinglePlay(n);
}

void audioJingleForce(int n) {
    if ((unsigned)n < (unsigned)JINGLE_COUNT && g_ok && g_musicOk && g_enabled) jinglePlay(n);
}

void audioUpdateStreams() {
    if (g_anthemMusOn) {
        UpdateMusicStream(g_anthemMus);
        if (!IsMusicStreamPlaying(g_anthemMus)) streamUnload(g_anthemMus, g_anthemMusOn);
    }
    if (g_walkOn) {
        UpdateMusicStream(g_walkMus);
        if (g_walkFade >= 0.0f) {
            g_walkFade -= 0.5f * GetFrameTime();
            SetMusicVolume(g_walkMus, std::max(g_walkFade, 0.0f) * 0.75f);
            if (g_walkFade <= 0.0f) walkoutUnload();
        } else if (!IsMusicStreamPlaying(g_walkMus)) {
            walkoutUnload();
        }
    }
}
