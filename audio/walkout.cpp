// Walk-out music: a file of the player's played once while the teams walk
// out, faded over 2 s when the ceremony moves on, and stopped by the end of
// the match. It holds back the menu track and stops the jingles and the
// anthem; a jingle, an anthem by nation code or a sound-test preview ends it
// for good (unloaded, not paused). audioUpdate feeds it and runs its fade.
#include "audio/audio.h"
#include "audio/audio_local.h"

bool g_walkOn = false;
Music g_walkMus;
float g_walkFade = -1.0f;

void audioWalkoutPlay(const std::string& path) {
    walkoutUnload();
    if (!g_ok || path.empty()) return;
    if (!FileExists(path.c_str())) {
        // Nothing else stops for a file that is not there.
        TraceLog(LOG_WARNING, "AUDIO: [%s] Walk-out music not found", path.c_str());
        return;
    }
    stopCurrentTrack();
    stopJingles();
    stopAnthem();
    Music m = openUserMusic(path);
    if (m.frameCount == 0) return;
    SetMusicVolume(m, 0.75f);
    PlayMusicStream(m);
    g_walkMus = m;
    g_walkOn = true;
    g_walkFade = -1.0f;
}

void audioWalkoutFade() {
    if (g_walkOn && g_walkFade < 0.0f) g_walkFade = 1.0f;
}

void audioWalkoutStop() { walkoutUnload(); }

bool audioWalkoutPlaying() { return g_walkOn; }
