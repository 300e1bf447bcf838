// Shared fixture of the platform layer tests: a headless window, pixel
// read-back and the pictures written for a reviewer to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/raylib/headless.h"
#include "platform/raylib/raylib.h"
#include "tests/support/tree_paths.h"

inline bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

inline std::string colorText(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

inline ::testing::AssertionResult colorsMatch(Color actual, Color expected) {
    if (sameColor(actual, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << colorText(actual) << ", expected " << colorText(expected);
}

// Variadic so that colour macros (whose braces hold commas) can be passed.
#define EXPECT_COLOR(...) EXPECT_TRUE(colorsMatch(__VA_ARGS__))

// A headless window of the given size, opened for each test and closed after.
class HeadlessWindow : public ::testing::Test {
protected:
    int width = 64, height = 48;
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        headlessEnable(true);
        InitWindow(width, height, "test");
        ASSERT_TRUE(headlessActive());
        BeginDrawing();
        ClearBackground(BLACK);
    }
    void TearDown() override {
        EndDrawing();
        CloseWindow();
    }
    // A pixel of the window's back buffer.
    Color at(int x, int y) const {
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        if (!px || x < 0 || y < 0 || x >= w || y >= h) return BLANK;
        return px[y * w + x];
    }
    // Number of pixels of the rectangle [x0,x1) x [y0,y1) that have this colour.
    int count(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += sameColor(at(x, y), c);
        return n;
    }
    // Writes the back buffer to build/test-output/<name>.png for a reviewer.
    void save(const char* name) const {
        std::string dir = std::string(ZV_BUILD_DIR) + "/test-output";
        MakeDirectory(dir.c_str());
        Image img = LoadImageFromScreen();
        ExportImage(img, (dir + "/" + name + ".png").c_str());
        UnloadImage(img);
    }
};

// The interface font the build copies beside the game (Debian's fonts-dejavu-core).
inline const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A path in the build's test-output folder, made if missing.
inline std::string outPath(const char* name) {
    std::string dir = std::string(ZV_BUILD_DIR) + "/test-output";
    MakeDirectory(dir.c_str());
    return dir + "/" + name;
}
