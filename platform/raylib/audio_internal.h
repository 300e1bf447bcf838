// Audio internals of the platform layer: decoders, mixer voices and the lock
// shared by the game thread and the mixer thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/raylib/internal.h"

struct OggVorbis_File;
struct mpg123_handle_struct;

namespace rlx {

// ---------------------------------------------------------------------------
// Decoders (audio_decoders.cpp)
// ---------------------------------------------------------------------------
struct Decoder {
    int type = MUSIC_AUDIO_NONE;
    std::vector<unsigned char> bytes;   // the whole file, owned
    unsigned sampleRate = 0;            // frames per second
    unsigned channels = 0;              // 1 or 2
    uint64_t totalFrames = 0;           // 0 when the stream does not say
    uint64_t position = 0;              // next frame to read
    size_t readPos = 0;                 // MP3, FLAC: byte position of the reader
    // WAV
    size_t wavData = 0;                 // offset of the samples
    unsigned wavBits = 0;
    bool wavFloat = false;
    // Library states
    OggVorbis_File* vorbis = nullptr;
    mpg123_handle_struct* mpg = nullptr;
    void* flac = nullptr;               // FLAC__StreamDecoder*
    std::vector<float> pending;         // FLAC: decoded frames not yet read
    size_t pendingPos = 0;
    bool flacInfo = false, flacError = false;
};

// Opens d.bytes; false (and the decoder closed) with the reason when no
// decoder here reads them. fileType (".mp3", ...) may be null.
bool decoderOpen(Decoder& d, const char* fileType, std::string& why);
int decoderRead(Decoder& d, float* out, int frames);   // interleaved; 0 at the end
bool decoderSeek(Decoder& d, uint64_t frame);
void decoderClose(Decoder& d);

// ---------------------------------------------------------------------------
// Mixer (audio_mixer.cpp)
// ---------------------------------------------------------------------------
constexpr int DEVICE_RATE = 44100;        // frames per second of the device
constexpr int STREAM_RING = 16384;        // frames a music stream buffers ahead

// A sound's samples: 8- and 16-bit waves are kept as 16-bit integers (an
// 8-bit sample times 256), which read as x / 32768 give back the very floats
// the wave's samples make; float waves are kept as floats. One of the two
// holds the samples.
struct SoundSamples {
    std::vector<int16_t> pcm;
    std::vector<float> real;
};

} // namespace rlx

// A voice of the mixer: one sound, alias or music stream. Fields after the
// first block are shared with the mixer thread and touched under audioLock().
struct rAudioBuffer {
    // Fixed at load
    unsigned sampleRate = 0;
    unsigned channels = 1;
    bool isStream = false;
    std::shared_ptr<const rlx::SoundSamples> samples;  // sounds: interleaved frames, shared by aliases
    size_t frames = 0;
    // Shared with the mixer
    bool playing = false;
    bool paused = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.5f;
    double cursor = 0;             // sounds: position in source frames; streams: fraction of the next frame
    // Streams: ring of decoded frames
    std::vector<float> ring;       // STREAM_RING * channels
    size_t ringRead = 0;           // frame index of the next frame to mix
    size_t ringFill = 0;           // frames waiting in the ring
    bool ended = false;            // the decoder has nothing more (and does not loop)
    uint64_t consumed = 0;         // source frames mixed since the start or the last seek
};

namespace rlx {

std::mutex& audioLock();
bool audioReady();
rAudioBuffer* voiceCreate(unsigned sampleRate, unsigned channels, bool isStream); // registered with the mixer
void voiceDestroy(rAudioBuffer* v);
void mixFrames(float* out, int frames);  // caller holds audioLock()

} // namespace rlx
