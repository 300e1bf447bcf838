// Pictures from outside: LoadImageFromMemory of any bytes, then the image
// functions a loaded logo goes through.
#include <cstddef>
#include <cstdint>

#include "platform/raylib/raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTraceLogLevel(LOG_NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    Image img = LoadImageFromMemory(".png", data, (int)size);
    if (!img.data) return 0;
    Image copy = ImageCopy(img);
    ImageResize(&copy, 1 + img.width % 37, 1 + img.height % 23);
    UnloadImage(copy);
    Texture2D t = LoadTextureFromImage(img);
    UnloadTexture(t);
    UnloadImage(img);
    return 0;
}
