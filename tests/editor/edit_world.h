// The built world the edit-file tests start from, built once for the whole
// test program, readers fed from text in memory, and a start on edit files
// kept in a scratch data directory.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/edit_files.h"
#include "tests/support/scratch_dir.h"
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

// Edit files written in a scratch directory, read as at a fresh start by the
// next build(): the player and staff lists are forgotten first and again at
// the end.
struct ScratchStart {
    ScratchDir dir;
    std::filesystem::path was = std::filesystem::current_path();
    ScratchStart() { forget(); }
    ~ScratchStart() {
        std::filesystem::current_path(was);
        forget();
    }
    ScratchStart(const ScratchStart&) = delete;
    ScratchStart& operator=(const ScratchStart&) = delete;
    static void forget() {
        g_pedits.clear();
        g_pres.clear();
        g_peditsLoaded = false;
        g_cstaff.clear();
        g_cstaffLoaded = false;
    }
    // Builds g_world with the scratch directory as the data directory.
    void build() {
        forget();
        std::filesystem::current_path(dir.path);
        g_world.build();
        customStaff();
        std::filesystem::current_path(was);
    }
};

// The first team of that exact name; -1 none.
