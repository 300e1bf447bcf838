// Music streams: a decoder feeding a ring of frames that the mixer drains.
//
// The game thread refills the ring in UpdateMusicStream (decoding outside the
// lock, copying in under it); the mixer only reads frames and moves the read
// position, so the place to write next never moves under the decoder. A
// stream that is not fed in time falls silent until it is, and one whose
// decoder has ended (and does not loop) stops once its ring is empty; playing
// it again starts from the beginning.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/raylib/audio_internal.h"

using namespace rlx;

namespace {

struct MusicCtx {
    Decoder dec;
    std::vector<float> scratch;  // decoded frames on their way to the ring
};

std::unordered_set<MusicCtx*> g_contexts;

constexpr unsigned MAX_MUSIC_SECONDS = 4 * 3600;  // longer streams are refused

MusicCtx* ctxOf(const Music& m) {
    auto* c = (MusicCtx*)m.ctxData;
    return g_contexts.count(c) ? c : nullptr;
}

// Runs f on the stream's voice under the lock; false when the music is not live.
template <typename F> bool withStream(const Music& m, F f) {
    std::lock_guard<std::mutex> guard(audioLock());
    rAudioBuffer* v = m.stream.buffer;
    if (!ctxOf(m) || !v || !v->isStream) return false;
    f(*v);
    return true;
}

void resetRing(rAudioBuffer& v, uint64_t position) {
    v.ringRead = 0;
    v.ringFill = 0;
    v.cursor = 0;
    v.ended = false;
    v.consumed = position;
}

// Decodes into the free part of the ring; a looping stream wraps to its start.
void fill(const Music& m) {
    MusicCtx* c = ctxOf(m);
    if (!c) return;
    size_t space = 0;
    bool ended = false;
    if (!withStream(m, [&](rAudioBuffer& v) {
            space = STREAM_RING - v.ringFill;
            ended = v.ended;
        }))
        return;
    if (ended || space == 0) return;
    unsigned ch = c->dec.channels;
    c->scratch.resize(space * ch);
    size_t got = 0;
    bool wrapped = false;
    while (got < space) {
        int n = decoderRead(c->dec, c->scratch.data() + got * ch, (int)(space - got));
        if (n > 0) {
            got += (size_t)n;
            wrapped = false;
            continue;
        }
        if (!m.looping || wrapped || !decoderSeek(c->dec, 0)) {
            ended = true;
            break;
        }
        wrapped = true;  // a second empty read right after a wrap: nothing to loop over
    }
    withStream(m, [&](rAudioBuffer& v) {
        size_t at = (v.ringRead + v.ringFill) % STREAM_RING;
        for (size_t i = 0; i < got; ++i) {
            std::memcpy(&v.ring[at * ch], &c->scratch[i * ch], ch * sizeof(float));
            at = (at + 1) % STREAM_RING;
        }
        v.ringFill += got;
        v.ended = ended;
    });
}

Music musicFromBytes(const char* name, const char* fileType, std::vector<unsigned char>&& bytes) {
    auto* c = new MusicCtx();
    c->dec.bytes = std::move(bytes);
    std::string why;
    if (!decoderOpen(c->dec, fileType, why)) {
        TraceLog(LOG_WARNING, "STREAM: [%s] Failed to load music: %s", name, why.c_str());
        delete c;
        return Music{};
    }
    Decoder& d = c->dec;
    if (d.totalFrames == 0) {
        // The stream does not state its length: count it once.
        std::vector<float> tmp(4096 * d.channels);
        uint64_t total = 0;
        while (int n = decoderRead(d, tmp.data(), 4096)) {
            total += (uint64_t)n;
            if (total > (uint64_t)d.sampleRate * MAX_MUSIC_SECONDS) break;
        }
        d.totalFrames = total;
        decoderSeek(d, 0);
    }
    if (d.totalFrames == 0 || d.totalFrames > (uint64_t)d.sampleRate * MAX_MUSIC_SECONDS || d.totalFrames > 0xFFFFFFFFull) {
        TraceLog(LOG_WARNING, "STREAM: [%s] Failed to load music: no frames, or longer than %u s", name, MAX_MUSIC_SECONDS);
        decoderClose(d);
        delete c;
        return Music{};
    }
    rAudioBuffer* voice = voiceCreate(d.sampleRate, d.channels, true);
    {
        std::lock_guard<std::mutex> guard(audioLock());
        g_contexts.insert(c);
    }
    Music m{};
    m.stream = AudioStream{voice, nullptr, d.sampleRate, 32, d.channels};
    m.frameCount = (unsigned)d.totalFrames;
    m.looping = true;
    m.ctxType = d.type;
    m.ctxData = c;
    TraceLog(LOG_INFO, "STREAM: [%s] Music loaded: %u Hz, %u channel(s), %.2f s", name, d.sampleRate, d.channels,
             (double)d.totalFrames / d.sampleRate);
    return m;
}

} // namespace

Music LoadMusicStream(const char* fileName) {
    std::vector<unsigned char> bytes;
    if (!fileName || !fileReadAll(fileName, 512u << 20, bytes)) return Music{};
    return musicFromBytes(fileName, GetFileExtension(fileName), std::move(bytes));
}

Music LoadMusicStreamFromMemory(const char* fileType, const unsigned char* data, int dataSize) {
    if (!data || dataSize <= 0) {
        TraceLog(LOG_WARNING, "STREAM: No music data to load");
        return Music{};
    }
    return musicFromBytes("memory", fileType, std::vector<unsigned char>(data, data + dataSize));
}

bool IsMusicValid(Music music) {
    std::lock_guard<std::mutex> guard(audioLock());
    return music.frameCount > 0 && ctxOf(music) != nullptr;
}

void UnloadMusicStream(Music music) {
    MusicCtx* c;
    {
        std::lock_guard<std::mutex> guard(audioLock());
        c = ctxOf(music);
        if (!c) return;
        g_contexts.erase(c);
    }
    voiceDestroy(music.stream.buffer);
    decoderClose(c->dec);
    delete c;
}

void PlayMusicStream(Music music) {
    MusicCtx* c = ctxOf(music);
    if (!c) return;
    bool finished = false;
    withStream(music, [&](rAudioBuffer& v) { finished = v.ended && v.ringFill == 0 && !v.playing; });
    if (finished) {
        decoderSeek(c->dec, 0);
        withStream(music, [](rAudioBuffer& v) { resetRing(v, 0); });
    }
    fill(music);
    withStream(music, [](rAudioBuffer& v) {
        v.playing = true;
        v.paused = false;
    });
}

bool IsMusicStreamPlaying(Music music) {
    bool playing = false;
    withStream(music, [&](rAudioBuffer& v) { playing = v.playing && !v.paused; });
    return playing;
}

void UpdateMusicStream(Music music) {
    bool playing = false;
    withStream(music, [&](rAudioBuffer& v) { playing = v.playing; });
    if (playing) fill(music);
}

void StopMusicStream(Music music) {
    MusicCtx* c = ctxOf(music);
    if (!c) return;
    withStream(music, [](rAudioBuffer& v) {
        v.playing = false;
        v.paused = false;
        resetRing(v, 0);
    });
    decoderSeek(c->dec, 0);
}

void PauseMusicStream(Music music) { withStream(music, [](rAudioBuffer& v) { v.paused = true; }); }

void ResumeMusicStream(Music music) { withStream(music, [](rAudioBuffer& v) { v.paused = false; }); }

void SeekMusicStream(Music music, float position) {
    MusicCtx* c = ctxOf(music);
    if (!c || !(position >= 0)) return;
    uint64_t frame = std::min<uint64_t>((uint64_t)std::llround((double)position * c->dec.sampleRate), music.frameCount);
    if (!decoderSeek(c->dec, frame)) {
        TraceLog(LOG_WARNING, "STREAM: Seek to %.2f s failed", position);
        return;
    }
    bool playing = false;
    withStream(music, [&](rAudioBuffer& v) {
        resetRing(v, frame);
        playing = v.playing;
    });
    if (playing) fill(music);
}

void SetMusicVolume(Music music, float volume) {
    withStream(music, [&](rAudioBuffer& v) { v.volume = std::max(volume, 0.0f); });
}

void SetMusicPitch(Music music, float pitch) {
    withStream(music, [&](rAudioBuffer& v) { v.pitch = std::clamp(pitch, 0.01f, 100.0f); });
}

void SetMusicPan(Music music, float pan) {
    withStream(music, [&](rAudioBuffer& v) { v.pan = std::clamp(pan, 0.0f, 1.0f); });
}

float GetMusicTimeLength(Music music) {
    return music.stream.sampleRate ? (float)music.frameCount / (float)music.stream.sampleRate : 0.0f;
}

float GetMusicTimePlayed(Music music) {
    uint64_t consumed = 0;
    if (!withStream(music, [&](rAudioBuffer& v) { consumed = v.consumed; }) || !music.frameCount) return 0;
    return (float)(consumed % music.frameCount) / (float)music.stream.sampleRate;
}
