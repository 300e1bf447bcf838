// Small painting helpers the television screens share: a colour from
// components with its alpha clamped, and a stable pseudo-random value per
// element of a scene.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/raylib/raylib.h"

namespace tvpaint {

inline Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)std::clamp(a, 0, 255)};
}

// A value in [0, 1) for element i of a scene, the same at every frame.
inline float hash01(int i, int salt) {
    uint32_t h = (uint32_t)i * 2654435761u ^ (uint32_t)salt * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (float)(h & 0xFFFF) / 65536.0f;
}

}  // namespace tvpaint
