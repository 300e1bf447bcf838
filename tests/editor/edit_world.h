// The built world the edit-file tests start from, built once for the whole
// test program, and readers fed from text in memory.
#pragma once

#include <cstdio>
#include <string>

#include "tests/support/world_fixture.h"
#include "world/world.h"

// A copy of the world as the built-in tables make it (no edit file read).
inline const World& tableWorld() {
    static const World made = [] {
        WorldFixture guard;
        g_world.build();
        return g_world;
    }();
    return made;
}

// Runs `read` on an open stream over the text.
template <class Read>
void readFromText(const std::string& text, Read read) {
    std::string bytes = text;
    if (bytes.empty()) return;
    std::FILE* in = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(in, nullptr);
    read(in);
    std::fclose(in);
}
