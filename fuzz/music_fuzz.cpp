// Music from outside: a stream loaded from any bytes, played, fed, mixed,
// sought to a place the input chooses and fed again, on the null audio device.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTraceLogLevel(LOG_NONE);
    headlessEnable(true);
    InitAudioDevice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const TYPES[] = {".wav", ".ogg", ".mp3", ".flac"};
    if (size < 2 || size > (1u << 20)) return 0;
    Music m = LoadMusicStreamFromMemory(TYPES[size % 4], data, (int)size);
    if (!IsMusicValid(m)) return 0;
    static std::vector<float> mix(2 * 2048);
    m.looping = data[0] & 1;
    PlayMusicStream(m);
    UpdateMusicStream(m);
    headlessAudioPull(mix.data(), 2048);
    // Seek to a fraction of the length (or past it) taken from the last byte.
    SeekMusicStream(m, GetMusicTimeLength(m) * (float)data[size - 1] / 200.0f);
    UpdateMusicStream(m);
    headlessAudioPull(mix.data(), 2048);
    UpdateMusicStream(m);
    (void)GetMusicTimePlayed(m);
    StopMusicStream(m);
    UnloadMusicStream(m);
    return 0;
}
