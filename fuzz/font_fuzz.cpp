// Fonts from outside: LoadFontFromMemory of any bytes, with the code points
// French text needs, then text measured and drawn with the font.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raylib/raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetTraceLogLevel(LOG_NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<int> codepoints = [] {
        std::vector<int> cps;
        for (int c = 32; c < 256; ++c) cps.push_back(c);
        cps.push_back(0x152);  // Œ
        cps.push_back(0x153);  // œ
        cps.push_back(0x20AC); // €
        return cps;
    }();
    if (size > (1u << 20)) return 0;
    int fontSize = 8 + (size % 5) * 6;
    Font font = LoadFontFromMemory(".ttf", data, (int)size, fontSize, codepoints.data(), (int)codepoints.size());
    if (font.texture.id == GetFontDefault().texture.id) return 0;
    (void)MeasureTextEx(font, "Équipe de Sète\ncœur 2-1 €", (float)fontSize, 1);
    Image canvas = GenImageColor(96, 32, BLACK);
    ImageDrawTextEx(&canvas, font, "Zorvane œ", Vector2{2, 2}, (float)fontSize, 1, WHITE);
    UnloadImage(canvas);
    UnloadFont(font);
    return 0;
}
