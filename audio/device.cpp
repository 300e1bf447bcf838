// The life of the audio unit: the device, the start-up bank turned into
// sounds, and the release of everything at the end.
//
// audioInit makes the sounds the first screens need itself and leaves the
// rest (chants, crowd effects, applause, tracks, jingles) to a worker thread,
// started once the first frame is shown (audioStartLate), which renders them
// in the bank's fixed order, so the samples are those of a single-threaded
// start. The worker publishes each sound by counting it in s_lateMade after
// storing it; the game thread reads a late sound only once that count covers
// it. When it is done, the memory its synthesis used goes back to the system.
#include <algorithm>
#include <system_error>
#include <thread>

#include "audio/audio.h"
#include "audio/audio_local.h"
#include "platform/heap.h"

bool g_ok = false;
bool g_enabled = true;
bool g_musicOn = true;
std::atomic<bool> g_musicOk{false};
bool g_applauseOk = false;
Sound g_sfx[SFX_COUNT];
Sound g_crowd;
Sound g_fanVoice[CHANT_COUNT];
Music g_applause;
std::vector<unsigned char> g_applauseWav;
Sound g_tracks[TRACK_COUNT];
Sound g_jingles[JINGLE_COUNT];
Sound g_music;
int g_trackMode = 0;
int g_curTrack = 0;
bool g_rotationStarted = false;

namespace {

// The sounds the worker makes, in its order.
constexpr int LATE_CHANTS = 0;                          // chants 0..11
constexpr int LATE_WAVE = LATE_CHANTS + CHANT_COUNT;    // effect 14
constexpr int LATE_WHISTLES = LATE_WAVE + 1;            // effect 12
constexpr int LATE_APPLAUSE_EFFECT = LATE_WHISTLES + 1; // effect 13
constexpr int LATE_APPLAUSE = LATE_APPLAUSE_EFFECT + 1; // the applause loop's WAV
constexpr int LATE_BOOS = LATE_APPLAUSE + 1;            // effect 10
constexpr int LATE_TRACKS = LATE_BOOS + 1;              // tracks 0..7
constexpr int LATE_JINGLES = LATE_TRACKS + TRACK_COUNT; // jingles 0..8
static_assert(LATE_JINGLES + JINGLE_COUNT == 34, "34 sounds are made late");

std::atomic<int> s_lateMade{0};  // late sounds made so far, in order
std::thread s_worker;
bool s_lateStarted = false;      // the worker was started (or the late sounds made) since audioInit
bool s_applauseOpened = false;   // the applause stream was opened (or refused) once

int latePosition(BankItem kind, int index) {
    switch (kind) {
    case BankItem::Chant: return LATE_CHANTS + index;
    case BankItem::Applause: return LATE_APPLAUSE;
    case BankItem::Track: return LATE_TRACKS + index;
    case BankItem::Jingle: return LATE_JINGLES + index;
    case BankItem::Crowd: return -1;
    case BankItem::Effect:
        switch (index) {
        case 14: return LATE_WAVE;
        case 12: return LATE_WHISTLES;
        case 13: return LATE_APPLAUSE_EFFECT;
        case 10: return LATE_BOOS;
        default: return -1;
        }
    }
    return -1;
}

thread_local std::vector<int16_t> s_pcm;  // a sound's 16-bit samples on their way to the mixer

} // namespace

// The mixer copies the wave's samples, so they stay in scratch memory here.
Sound soundFromBuffer(Buffer& b) {
    Sound s{};
    if (!b.empty()) {
        s_pcm.resize(b.size());
        toPcm16(b, s_pcm.data());
        Wave w{};
        w.frameCount = (unsigned)b.size();
        w.sampleRate = AUDIO_RATE;
        w.sampleSize = 16;
        w.channels = 1;
        w.data = s_pcm.data();
        s = LoadSoundFromWave(w);
    }
    recycleBuffer(b);
    return s;
}

void releaseScratch() {
    scratchRelease();
    std::vector<int16_t>().swap(s_pcm);
}

namespace {

// Stores each sound of the bank in its global; late ones are then counted.
void keepSound(void*, BankItem kind, int index, Buffer& samples) {
    switch (kind) {
    case BankItem::Effect:
        g_sfx[index] = soundFromBuffer(samples);
        break;
    case BankItem::Crowd:
        g_crowd = soundFromBuffer(samples);
        break;
    case BankItem::Chant:
        g_fanVoice[index] = soundFromBuffer(samples);
        break;
    case BankItem::Applause:
        // The stream is opened on the game thread (openApplause).
        g_applauseWav = makeWav(samples);
        recycleBuffer(samples);
        break;
    case BankItem::Track:
        g_tracks[index] = soundFromBuffer(samples);
        if (index == TRACK_COUNT - 1) g_music = g_tracks[0];
        break;
    case BankItem::Jingle:
        g_jingles[index] = soundFromBuffer(samples);
        break;
    }
    if (latePosition(kind, index) >= 0) s_lateMade.fetch_add(1, std::memory_order_release);
    if (kind == BankItem::Jingle && index == JINGLE_COUNT - 1) g_musicOk = true;
}

void renderLate() {
    renderBankChants(keepSound, nullptr);
    renderBankCrowdEffects(keepSound, nullptr);
    renderBankTracks(keepSound, nullptr);
    renderBankJingles(keepSound, nullptr);
    releaseScratch();
    returnFreeMemory();
}

// The applause loop streams from its WAV bytes, opened once they exist.
void openApplause() {
    if (!g_ok || s_applauseOpened || !bankHas(BankItem::Applause, 0)) return;
    s_applauseOpened = true;
    g_applause = LoadMusicStreamFromMemory(".wav", g_applauseWav.data(), (int)g_applauseWav.size());
    g_applause.looping = true;
    g_applauseOk = g_applause.frameCount != 0;
}

} // namespace

bool bankHas(BankItem kind, int index) {
    if (!g_ok) return false;
    int at = latePosition(kind, index);
    return at < 0 || at < s_lateMade.load(std::memory_order_acquire);
}

void audioStartLate() {
    if (!g_ok || s_lateStarted) return;
    s_lateStarted = true;
    try {
        s_worker = std::thread(renderLate);
    } catch (const std::system_error&) {
        renderLate();  // no thread to be had: the whole bank now
    }
}

void audioBankWait() {
    audioStartLate();
    if (s_worker.joinable()) s_worker.join();
    openApplause();
}

void audioInit() {
    if (g_ok) return;  // once per run (or after audioShutdown)
    InitAudioDevice();
    if (!IsAudioDeviceReady()) return;
    noiseSeed(42);
    clapBankReset();
    s_lateMade = 0;
    renderBankEffects(keepSound, nullptr);
    releaseScratch();
    g_ok = true;
}

void audioUpdate() {
    if (!g_ok) return;
    openApplause();
    audioUpdateStreams();
}

void audioShutdown() {
    // The bank's making stops at the sound it is on: the program is ending,
    // or a later audioInit makes the whole bank again.
    bankSetStopped(true);
    if (s_worker.joinable()) s_worker.join();
    bankSetStopped(false);
    if (g_ok) {
        for (Sound& s : g_sfx) UnloadSound(s);
        UnloadSound(g_crowd);
        for (Sound& s : g_fanVoice) UnloadSound(s);
        if (g_applauseOk) UnloadMusicStream(g_applause);
        // Those made before a stop too (an empty sound unloads nothing).
        for (Sound& s : g_tracks) UnloadSound(s);
        for (Sound& s : g_jingles) UnloadSound(s);
        anthemRelease();
        CloseAudioDevice();
    }
    // A fresh unit, as before audioInit: a later audioInit renders the same bank.
    g_ok = g_applauseOk = false;
    g_musicOk = false;
    g_enabled = g_musicOn = true;
    s_lateMade = 0;
    s_lateStarted = false;
    s_applauseOpened = false;
    std::fill(std::begin(g_sfx), std::end(g_sfx), Sound{});
    std::fill(std::begin(g_fanVoice), std::end(g_fanVoice), Sound{});
    std::fill(std::begin(g_tracks), std::end(g_tracks), Sound{});
    std::fill(std::begin(g_jingles), std::end(g_jingles), Sound{});
    g_crowd = g_music = Sound{};
    g_applause = Music{};
    std::vector<unsigned char>().swap(g_applauseWav);
    g_trackMode = g_curTrack = 0;
    g_rotationStarted = false;
    clapBankReset();
    noiseSeed(42);
    supportersReset();
    anthemStateReset();
}
