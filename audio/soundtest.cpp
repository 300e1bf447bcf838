// The sound test: five categories of built-in sounds (effects, crowd and
// chants, menu tracks, jingles, anthems) played one item at a time, and the
// crowd renders for tools.
//
// A preview first silences every sound of the bank, the anthem and the
// walk-out music (the applause loop is left alone). A preview of categories
// 1 to 4 stays current until audioPreviewStop, and the shell's menu-music
// requests are ignored meanwhile, so no track starts over it.
#include <algorithm>

#include "audio/anthem.h"
#include "audio/audio.h"
#include "audio/audio_local.h"

int g_prevCat = -1;
int g_prevIdx = -1;

namespace {

constexpr int CATEGORY_COUNT = 5;
const int ITEM_COUNTS[CATEGORY_COUNT] = {
    SFX_COUNT,          // 0 effects
    1 + CHANT_COUNT,    // 1 the crowd bed, then the chants
    TRACK_COUNT,        // 2 menu tracks
    JINGLE_COUNT,       // 3 jingles
    ANTHEM_LIST_COUNT,  // 4 anthems, in the anthem list's order
};

bool inRange(int item, int count) { return item >= 0 && item < count; }

} // namespace

int audioPreviewCount(int category) {
    return category >= 0 && category < CATEGORY_COUNT ? ITEM_COUNTS[category] : 0;
}

std::string audioPreviewName(int category, int item) {
    if (!inRange(item, audioPreviewCount(category))) return std::string();
    switch (category) {
    case 0: return SFX_NAMES[item];
    case 1:
        return item == 0 ? std::string("Rumeur du stade (boucle)") : std::string("Chant : ") + CHANT_NAMES[item - 1];
    case 2: return TRACKS[item].name;
    case 3: return JINGLE_NAMES[item];
    default: return audioAnthemListName(item);
    }
}

void audioPreview(int category, int item) {
    if (!g_ok) return;
    audioPreviewStop();
    walkoutUnload();
    // The item becomes current even when it names nothing.
    g_prevCat = category;
    g_prevIdx = item;
    switch (category) {
    case 0:
        if (inRange(item, SFX_COUNT) && bankHas(BankItem::Effect, item)) {
            SetSoundVolume(g_sfx[item], 1.0f);
            PlaySound(g_sfx[item]);
        }
        break;
    case 1:
        if (item == 0) {
            SetSoundVolume(g_crowd, 0.8f);
            PlaySound(g_crowd);
        } else if (inRange(item - 1, CHANT_COUNT) && bankHas(BankItem::Chant, item - 1)) {
            SetSoundVolume(g_fanVoice[item - 1], 0.6f);
            PlaySound(g_fanVoice[item - 1]);
        }
        break;
    case 2:
        if (inRange(item, TRACK_COUNT) && g_musicOk) {
            // The previewed track becomes the current one, so the rotation
            // carries on after it.
            g_curTrack = item;
            g_music = g_tracks[item];
            SetSoundVolume(g_music, 0.6f);
            PlaySound(g_music);
        }
        break;
    case 3:
        if (inRange(item, JINGLE_COUNT) && g_musicOk) {
            SetSoundVolume(g_jingles[item], 0.6f);
            PlaySound(g_jingles[item]);
        }
        break;
    case 4:
        // Always the built-in anthem of the list, never a custom file.
        if (inRange(item, ANTHEM_LIST_COUNT)) audioAnthemPlayIndex(audioAnthemListIndex(item));
        break;
    default: break;
    }
}

void audioPreviewStop() {
    if (g_ok) {
        for (int k = 0; k < SFX_COUNT; ++k)
            if (bankHas(BankItem::Effect, k)) StopSound(g_sfx[k]);
        StopSound(g_crowd);
        stopChants();
        if (g_musicOk) {
            for (const Sound& s : g_tracks) StopSound(s);
            for (const Sound& s : g_jingles) StopSound(s);
        }
        stopAnthem();
    }
    g_prevCat = g_prevIdx = -1;
}

bool audioPreviewPlaying() {
    if (!g_ok || g_prevCat < 0 || g_prevCat >= CATEGORY_COUNT) return false;
    int item = g_prevIdx;
    switch (g_prevCat) {
    case 0: return inRange(item, SFX_COUNT) && bankHas(BankItem::Effect, item) && IsSoundPlaying(g_sfx[item]);
    case 1:
        if (item == 0) return IsSoundPlaying(g_crowd);
        return inRange(item - 1, CHANT_COUNT) && bankHas(BankItem::Chant, item - 1) &&
               IsSoundPlaying(g_fanVoice[item - 1]);
    case 2: return inRange(item, TRACK_COUNT) && g_musicOk && IsSoundPlaying(g_tracks[item]);
    case 3: return inRange(item, JINGLE_COUNT) && g_musicOk && IsSoundPlaying(g_jingles[item]);
    default: return audioAnthemPlaying();
    }
}

std::vector<float> audioRenderCrowd(int kind, int seed) {
    audioBankWait();  // the noise stream and the clap bank are the worker's until it is done
    Buffer b;
    if (kind == 0) {
        b = renderChant(std::clamp(seed, 0, CHANT_COUNT - 1));
    } else {
        // The clap bank is made first: making it draws from the stream, which
        // must then be where the seed puts it, render after render.
        clapBank();
        b = newBuffer(samplesOf(2.6f));
        noiseSeed((unsigned)seed + 59u);
        if (kind == 1) {
            addApplause(b);
            addNoiseBed(b, 0.08f, 0.08f);
            stadiumSpace(b, 0.3f, 0.75f);
        } else {
            addCrowdWhistles(b, 34, 1.0f, 53);
            addNoiseBed(b, 0.1f, 0.15f);
        }
        normalizePeak(b, 0.75f, 1102);
    }
    releaseScratch();
    return b;
}
