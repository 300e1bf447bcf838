// Shared fixture of the render tests: a headless 640x360 window, pixel
// read-back helpers and the pictures written for a reviewer to look at.
#pragma once

#include <cstdint>
#include <vector>

#include "render/render_internal.h"
#include "tests/platform/platform_fixture.h"

// The canvas of the game, cleared to a background no picture uses.
class RenderCanvas : public HeadlessWindow {
protected:
    static constexpr Color BG{0, 0, 0, 255};

    RenderCanvas() {
        width = 640;
        height = 360;
    }
    void SetUp() override {
        HeadlessWindow::SetUp();
        clear();
        g_sprPose = 0;
        g_sprHairStyle = -1;
        g_sprLongHair = false;
        g_coinStyle = 0;
    }
    void clear() { ClearBackground(BG); }

    // The pixels of a rectangle, row by row.
    std::vector<Color> grab(int x0, int y0, int w, int h) const {
        std::vector<Color> out;
        out.reserve((size_t)w * h);
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) out.push_back(at(x, y));
        return out;
    }
    static bool samePixels(const std::vector<Color>& a, const std::vector<Color>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameColor(a[i], b[i])) return false;
        return true;
    }
    // FNV-1a over the whole canvas.
    uint64_t canvasHash() const {
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        uint64_t hash = 1469598103934665603ull;
        const unsigned char* bytes = (const unsigned char*)px;
        for (size_t i = 0; i < (size_t)w * h * 4; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        return hash;
    }
    // Bounding box of the pixels that differ from the background inside a rectangle.
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive; x1 < x0 when empty
        int w() const { return x1 - x0 + 1; }
        int h() const { return y1 - y0 + 1; }
        bool empty() const { return x1 < x0; }
    };
    Box drawnBox(int x0, int y0, int x1, int y1) const {
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!sameColor(at(x, y), BG)) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    bool anyDrawn(int x0, int y0, int x1, int y1) const { return !drawnBox(x0, y0, x1, y1).empty(); }
};

inline Color rgb(uint32_t v) { return hexc(v); }

inline Kit makeKit(uint32_t shirt, uint32_t second, uint32_t shorts, uint32_t socks, int pattern) {
    Kit k;
    k.shirt = (int32_t)shirt;
    k.second = (int32_t)second;
    k.shorts = (int32_t)shorts;
    k.socks = (int32_t)socks;
    k.pattern = pattern;
    return k;
}
