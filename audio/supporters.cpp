// The chant player: picks and rotates the supporters' chants by the crowd's
// mood, every frame, with a pause between two chants of the same set.
#include <algorithm>

#include "audio/audio.h"
#include "audio/audio_local.h"

namespace {

// The chant sets, each five chants in rotation order.
constexpr int REP[5][5] = {
    {0, 9, 5, 10, 7},   // 0 ordinary and loud chanting
    {1, 1, 1, 1, 1},    // 1 whistling
    {2, 2, 2, 2, 2},    // 2 protest
    {3, 9, 6, 11, 3},   // 3 encouragement
    {4, 10, 8, 11, 9},  // 4 celebration
};

struct Player {
    int playing = -1;   // chant started last, -1 none
    int last = -1;      // set of the previous call, -1 none
    float rest = 0.0f;  // seconds still to wait before the next chant of the same set
    int rot = 0;        // rotation counter, shared by every set, never reset during a run
};

Player s_player;

int chantSet(int mood) {
    switch (mood) {
    case 2: return 3;
    case 4: return 1;
    case 5: return 4;
    case 6: return 2;
    default: return 0;
    }
}

float moodFactor(int mood) {
    switch (mood) {
    case 0: return 0.16f;
    case 1:
    case 2: return 0.3f;
    case 4: return 0.34f;
    default: return 0.42f;
    }
}

} // namespace

void supportersReset() { s_player = Player{}; }

void audioSupporters(int mood, float intensity) {
    if (!g_ok || !g_enabled) return;
    Player& p = s_player;
    int set = chantSet(mood);
    if (mood == 3 || !(intensity > 0.0f)) {
        stopChants();
        p.playing = p.last = -1;
        return;
    }
    if (set != p.last) {
        stopChants();
        p.playing = -1;
        p.rest = 0.0f;
    }
    float volume = std::min(std::min(intensity, 1.0f) * 1.7f * moodFactor(mood), 0.85f);
    if (p.playing >= 0 && bankHas(BankItem::Chant, p.playing) && IsSoundPlaying(g_fanVoice[p.playing])) {
        SetSoundVolume(g_fanVoice[p.playing], volume);
        p.rest = mood == 0 ? 2.5f : 0.6f;
    } else if (set == p.last && p.rest > 0.0f) {
        p.rest -= GetFrameTime();
        return;
    } else {
        int chant = REP[set][p.rot % 5];
        ++p.rot;
        p.playing = chant;
        if (bankHas(BankItem::Chant, chant)) {  // a chant not made yet plays nothing
            SetSoundVolume(g_fanVoice[chant], volume);
            PlaySound(g_fanVoice[chant]);
        }
    }
    p.last = set;
}
