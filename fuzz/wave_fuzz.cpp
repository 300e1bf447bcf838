// Sounds from outside: LoadWaveFromMemory of any bytes under each file type
// (the type only matters to MP3, whose frames have no signature), then a
// sound made from the wave.
#include <cstddef>
#include <cstdint>

#include "platform/raylib/raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTraceLogLevel(LOG_NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const TYPES[] = {".wav", ".ogg", ".mp3", ".flac"};
    if (size > (1u << 20)) return 0;
    Wave w = LoadWaveFromMemory(TYPES[size % 4], data, (int)size);
    if (!w.data) return 0;
    Sound s = LoadSoundFromWave(w);
    UnloadSound(s);
    UnloadWave(w);
    return 0;
}
