// The audio device and its mixer, waves and sounds.
//
// Goals: the game thread only starts, stops and feeds voices; the mixer pulls
// every playing voice on the device's thread (SDL's audio callback) or, with
// the null device, when time advances (headless frames) or a test pulls
// samples. Both sides touch voice state only under one lock. The device runs
// at 44100 frames per second, stereo float; each voice is resampled to it by
// linear interpolation (rate times pitch), so a voice at 44100 Hz and pitch 1
// passes its samples through unchanged. Each channel is weighted by the
// voice's volume times 0.5 p (3 - p^2), with p the pan on the left and 1 - pan
// on the right: a voice at the centre (pan 0.5) plays at 0.6875 of its level
// on both channels, pan 1 is the left channel alone and pan 0 the right one.
// The number of voices is not limited.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/raylib/audio_internal.h"
#include "platform/raylib/headless.h"

using namespace rlx;

namespace {

struct Device {
    bool ready = false;
    bool null = false;            // no sound card: mixing only when time advances or a test pulls
    bool subsystem = false;       // SDL's audio is up (also after a failed open, until the device closes)
    SDL_AudioDeviceID id = 0;
    float master = 1.0f;
    double nullCarry = 0;         // fraction of a frame not yet mixed by the null device
};

Device g_dev;
std::mutex g_lock;
std::unordered_set<rAudioBuffer*> g_voices;

constexpr unsigned MAX_RATE = 384000;
constexpr unsigned MAX_SOUND_SECONDS = 3600;  // longest wave turned into a sound
constexpr unsigned MAX_WAVE_SECONDS = 600;    // longest file decoded whole by LoadWave
constexpr uint64_t MAX_WAVE_SAMPLES = 600ull * 48000 * 2;  // and at most ten minutes of 48 kHz stereo (110 MiB)

inline bool live(const rAudioBuffer* v) { return v && g_voices.count(const_cast<rAudioBuffer*>(v)); }

// The level of one channel for its share p (0..1) of the pan.
inline float panLevel(float p) { return 0.5f * p * (3.0f - p * p); }

void panGains(const rAudioBuffer& v, float& left, float& right) {
    float vol = v.volume * g_dev.master;
    left = vol * panLevel(v.pan);
    right = vol * panLevel(1.0f - v.pan);
}

inline float sampleValue(float x) { return x; }
inline float sampleValue(int16_t x) { return x * (1.0f / 32768.0f); }  // exactly x / 32768

template <typename T> inline void frameAt(const T* s, unsigned ch, size_t k, float& l, float& r) {
    if (ch == 1) l = r = sampleValue(s[k]);
    else {
        l = sampleValue(s[k * 2]);
        r = sampleValue(s[k * 2 + 1]);
    }
}

template <typename T> void mixSamples(rAudioBuffer& v, const T* s, float* out, int frames) {
    float gl, gr;
    panGains(v, gl, gr);
    double step = (double)v.sampleRate * v.pitch / DEVICE_RATE;
    for (int i = 0; i < frames; ++i) {
        size_t k = (size_t)v.cursor;
        if (k >= v.frames) {
            v.playing = false;
            v.cursor = 0;
            return;
        }
        float f = (float)(v.cursor - (double)k), l0, r0, l1, r1;
        frameAt(s, v.channels, k, l0, r0);
        if (k + 1 < v.frames) frameAt(s, v.channels, k + 1, l1, r1);
        else { l1 = l0; r1 = r0; }
        out[2 * i] += (l0 + (l1 - l0) * f) * gl;
        out[2 * i + 1] += (r0 + (r1 - r0) * f) * gr;
        v.cursor += step;
    }
}

void mixSound(rAudioBuffer& v, float* out, int frames) {
    if (!v.samples->pcm.empty()) mixSamples(v, v.samples->pcm.data(), out, frames);
    else mixSamples(v, v.samples->real.data(), out, frames);
}

void mixStream(rAudioBuffer& v, float* out, int frames) {
    float gl, gr;
    panGains(v, gl, gr);
    double step = (double)v.sampleRate * v.pitch / DEVICE_RATE;
    const float* s = v.ring.data();
    for (int i = 0; i < frames; ++i) {
        if (v.ringFill == 0) {
            if (v.ended) {
                v.playing = false;
                v.cursor = 0;
            }
            return;  // not fed in time: silence until UpdateMusicStream refills
        }
        size_t k0 = v.ringRead, k1 = v.ringFill > 1 ? (v.ringRead + 1) % STREAM_RING : v.ringRead;
        float f = (float)v.cursor, l0, r0, l1, r1;
        frameAt(s, v.channels, k0, l0, r0);
        frameAt(s, v.channels, k1, l1, r1);
        out[2 * i] += (l0 + (l1 - l0) * f) * gl;
        out[2 * i + 1] += (r0 + (r1 - r0) * f) * gr;
        v.cursor += step;
        while (v.cursor >= 1.0 && v.ringFill > 0) {
            v.cursor -= 1.0;
            v.ringRead = (v.ringRead + 1) % STREAM_RING;
            --v.ringFill;
            ++v.consumed;
        }
    }
}

void callback(void*, Uint8* stream, int len) {
    std::lock_guard<std::mutex> guard(g_lock);
    mixFrames((float*)stream, len / (int)(2 * sizeof(float)));
}

// Whole-file decode into 16-bit samples, written straight into the wave's
// buffer as it grows, so memory follows what the data really holds, not what
// a header claims. Decoding stops at MAX_WAVE_SECONDS or MAX_WAVE_SAMPLES.
Wave waveFromDecoder(Decoder& d, std::string& why) {
    uint64_t cap = std::min<uint64_t>((uint64_t)d.sampleRate * MAX_WAVE_SECONDS, MAX_WAVE_SAMPLES / d.channels);
    int16_t* data = nullptr;
    uint64_t frames = 0, capacity = 0;
    std::vector<float> chunk(4096 * d.channels);
    while (frames < cap) {
        int n = decoderRead(d, chunk.data(), (int)std::min<uint64_t>(4096, cap - frames));
        if (n <= 0) break;
        if (frames + (uint64_t)n > capacity) {
            capacity = std::min(cap, std::max<uint64_t>(capacity * 2, 65536));
            auto* grown = (int16_t*)MemRealloc(data, (unsigned)(capacity * d.channels * sizeof(int16_t)));
            if (!grown) {
                MemFree(data);
                why = "out of memory";
                return Wave{};
            }
            data = grown;
        }
        // The inverse of reading 16-bit samples (s / 32768), so 16-bit sources come back exact.
        int16_t* to = data + frames * d.channels;
        for (size_t i = 0; i < (size_t)n * d.channels; ++i)
            to[i] = (int16_t)std::clamp(std::lround(chunk[i] * 32768.0f), -32768L, 32767L);
        frames += (uint64_t)n;
    }
    if (frames == cap) TraceLog(LOG_WARNING, "WAVE: Audio longer than the longest wave kept: cut at %.0f s", (double)cap / d.sampleRate);
    if (frames == 0) {
        MemFree(data);
        why = "no samples";
        return Wave{};
    }
    Wave w{};
    w.frameCount = (unsigned)frames;
    w.sampleRate = d.sampleRate;
    w.sampleSize = 16;
    w.channels = d.channels;
    w.data = data;
    return w;
}

// A whole file of any format the decoders read, as a wave; empty with the
// reason when refused.
Wave waveDecode(const char* fileType, const unsigned char* data, size_t size, std::string& why) {
    if (!data || size == 0) {
        why = "no data";
        return Wave{};
    }
    Decoder d;
    d.bytes.assign(data, data + size);
    if (!decoderOpen(d, fileType, why)) return Wave{};
    Wave w = waveFromDecoder(d, why);
    decoderClose(d);
    return w;
}

} // namespace

namespace rlx {

std::mutex& audioLock() { return g_lock; }

bool audioReady() { return g_dev.ready; }

rAudioBuffer* voiceCreate(unsigned sampleRate, unsigned channels, bool isStream) {
    auto* v = new rAudioBuffer();
    v->sampleRate = sampleRate;
    v->channels = channels;
    v->isStream = isStream;
    if (isStream) v->ring.assign((size_t)STREAM_RING * channels, 0.0f);
    std::lock_guard<std::mutex> guard(g_lock);
    g_voices.insert(v);
    return v;
}

void voiceDestroy(rAudioBuffer* v) {
    {
        std::lock_guard<std::mutex> guard(g_lock);
        if (!g_voices.erase(v)) return;
    }
    delete v;
}

void mixFrames(float* out, int frames) {
    std::fill(out, out + (size_t)frames * 2, 0.0f);
    for (rAudioBuffer* v : g_voices) {
        if (!v->playing || v->paused) continue;
        if (v->isStream) mixStream(*v, out, frames);
        else mixSound(*v, out, frames);
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void audioAdvanceNull(double seconds) {
    if (!g_dev.ready || !g_dev.null || seconds <= 0) return;
    g_dev.nullCarry += std::min(seconds, 10.0) * DEVICE_RATE;
    int frames = (int)g_dev.nullCarry;
    g_dev.nullCarry -= frames;
    static float scratch[2 * 1024];
    std::lock_guard<std::mutex> guard(g_lock);
    while (frames > 0) {
        int n = std::min(frames, 1024);
        mixFrames(scratch, n);
        frames -= n;
    }
}

} // namespace rlx

// ---------------------------------------------------------------------------
// Device
// ---------------------------------------------------------------------------

void InitAudioDevice(void) {
    if (g_dev.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device already open");
        return;
    }
    g_dev = Device{};
    if (!headlessRequested()) {
        // After a failed open SDL's audio stays up until the device closes:
        // shutting it down waits for its backends, up to half a second.
        g_dev.subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (g_dev.subsystem) {
            SDL_AudioSpec want{}, have{};
            want.freq = DEVICE_RATE;
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            want.callback = callback;
            g_dev.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        }
        if (!g_dev.id) TraceLog(LOG_WARNING, "AUDIO: No sound card could be opened (%s), running silent", SDL_GetError());
    }
    g_dev.null = g_dev.id == 0;
    g_dev.ready = true;
    if (g_dev.id) SDL_PauseAudioDevice(g_dev.id, 0);
    TraceLog(LOG_INFO, "AUDIO: Device ready: %s, %d Hz, stereo", g_dev.null ? "null device" : "sound card", DEVICE_RATE);
}

void CloseAudioDevice(void) {
    if (!g_dev.ready) return;
    if (g_dev.id) SDL_CloseAudioDevice(g_dev.id);
    if (g_dev.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> guard(g_lock);
    for (rAudioBuffer* v : g_voices) v->playing = false;
    g_dev = Device{};
    TraceLog(LOG_INFO, "AUDIO: Device closed");
}

bool IsAudioDeviceReady(void) { return g_dev.ready; }

void SetMasterVolume(float volume) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_dev.master = std::clamp(volume, 0.0f, 1.0f);
}

int headlessAudioSampleRate(void) { return DEVICE_RATE; }

int headlessAudioPull(float* out, int frameCount) {
    if (!g_dev.ready || !g_dev.null || !out || frameCount <= 0) return 0;
    std::lock_guard<std::mutex> guard(g_lock);
    mixFrames(out, frameCount);
    return frameCount;
}

// ---------------------------------------------------------------------------
// Waves
// ---------------------------------------------------------------------------

Wave LoadWaveFromMemory(const char* fileType, const unsigned char* fileData, int dataSize) {
    std::string why;
    Wave w = waveDecode(fileType, fileData, dataSize > 0 ? (size_t)dataSize : 0, why);
    if (!w.data) TraceLog(LOG_WARNING, "WAVE: Failed to load audio data (%s): %s", fileType ? fileType : "?", why.c_str());
    return w;
}

Wave LoadWave(const char* fileName) {
    std::vector<unsigned char> bytes;
    std::string why = "file not readable";
    Wave w{};
    if (fileName && fileReadAll(fileName, 512u << 20, bytes))
        w = waveDecode(GetFileExtension(fileName), bytes.data(), bytes.size(), why);
    if (!w.data) TraceLog(LOG_WARNING, "WAVE: [%s] Failed to load wave: %s", fileName ? fileName : "(null)", why.c_str());
    return w;
}

bool IsWaveValid(Wave wave) {
    return wave.data && wave.frameCount > 0 && wave.sampleRate > 0 && wave.channels >= 1 && wave.channels <= 2 &&
           (wave.sampleSize == 8 || wave.sampleSize == 16 || wave.sampleSize == 32);
}

void UnloadWave(Wave wave) { MemFree(wave.data); }

// ---------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------

Sound LoadSoundFromWave(Wave wave) {
    if (!IsWaveValid(wave) || wave.sampleRate > MAX_RATE || (uint64_t)wave.frameCount > (uint64_t)wave.sampleRate * MAX_SOUND_SECONDS) {
        TraceLog(LOG_WARNING, "SOUND: Wave refused: empty, too long or of an unsupported format");
        return Sound{};
    }
    size_t n = (size_t)wave.frameCount * wave.channels;
    auto samples = std::make_shared<SoundSamples>();
    if (wave.sampleSize == 16) {
        samples->pcm.assign((const int16_t*)wave.data, (const int16_t*)wave.data + n);
    } else if (wave.sampleSize == 8) {
        samples->pcm.resize(n);
        for (size_t i = 0; i < n; ++i) samples->pcm[i] = (int16_t)((((const unsigned char*)wave.data)[i] - 128) * 256);
    } else {
        samples->real.resize(n);
        for (size_t i = 0; i < n; ++i) {
            float v = ((const float*)wave.data)[i];
            samples->real[i] = v == v ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
    }
    rAudioBuffer* voice = voiceCreate(wave.sampleRate, wave.channels, false);
    {
        std::lock_guard<std::mutex> guard(g_lock);
        voice->samples = samples;
        voice->frames = wave.frameCount;
    }
    Sound s{};
    s.stream = AudioStream{voice, nullptr, wave.sampleRate, 32, wave.channels};
    s.frameCount = wave.frameCount;
    return s;
}

Sound LoadSound(const char* fileName) {
    Wave w = LoadWave(fileName);
    if (!w.data) return Sound{};
    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);
    return s;
}

Sound LoadSoundAlias(Sound source) {
    std::shared_ptr<const SoundSamples> samples;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        if (!live(source.stream.buffer) || source.stream.buffer->isStream) return Sound{};
        samples = source.stream.buffer->samples;
    }
    rAudioBuffer* voice = voiceCreate(source.stream.sampleRate, source.stream.channels, false);
    {
        std::lock_guard<std::mutex> guard(g_lock);
        voice->samples = samples;
        voice->frames = source.frameCount;
    }
    Sound s = source;
    s.stream.buffer = voice;
    return s;
}

bool IsSoundValid(Sound sound) {
    std::lock_guard<std::mutex> guard(g_lock);
    return sound.frameCount > 0 && live(sound.stream.buffer);
}

void UnloadSound(Sound sound) { voiceDestroy(sound.stream.buffer); }

void UnloadSoundAlias(Sound alias) { voiceDestroy(alias.stream.buffer); }

namespace {

template <typename F> void withVoice(const Sound& s, F f) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (live(s.stream.buffer) && !s.stream.buffer->isStream) f(*s.stream.buffer);
}

} // namespace

void PlaySound(Sound sound) {
    withVoice(sound, [](rAudioBuffer& v) {
        v.cursor = 0;
        v.playing = true;
        v.paused = false;
    });
}

void StopSound(Sound sound) {
    withVoice(sound, [](rAudioBuffer& v) {
        v.playing = false;
        v.paused = false;
        v.cursor = 0;
    });
}

void PauseSound(Sound sound) { withVoice(sound, [](rAudioBuffer& v) { v.paused = true; }); }

void ResumeSound(Sound sound) { withVoice(sound, [](rAudioBuffer& v) { v.paused = false; }); }

bool IsSoundPlaying(Sound sound) {
    bool playing = false;
    withVoice(sound, [&](rAudioBuffer& v) { playing = v.playing && !v.paused; });
    return playing;
}

void SetSoundVolume(Sound sound, float volume) {
    withVoice(sound, [&](rAudioBuffer& v) { v.volume = std::max(volume, 0.0f); });
}

void SetSoundPitch(Sound sound, float pitch) {
    withVoice(sound, [&](rAudioBuffer& v) { v.pitch = std::clamp(pitch, 0.01f, 100.0f); });
}

void SetSoundPan(Sound sound, float pan) {
    withVoice(sound, [&](rAudioBuffer& v) { v.pan = std::clamp(pan, 0.0f, 1.0f); });
}
