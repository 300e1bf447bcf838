// The real program, copied with its runtime files into a scratch directory
// and run there without a display; and small readers of what it leaves.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"

// Width and height of a PNG file from its header; 0, 0 when it is not one.
inline std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read((char*)h, sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

class RealProgram : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string err;
    // Runs the program once with these extra variables ("NAME=value ..."); its exit status.
    int run(const std::string& env) {
        namespace fs = std::filesystem;
        fs::copy_file(std::string(ZV_BUILD_DIR) + "/zorvane", dir.file("zorvane"));
        fs::copy(std::string(ZV_BUILD_DIR) + "/locales", dir.file("locales"), fs::copy_options::recursive);
        std::string cmd = "cd '" + dir.path + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ZV_HEADLESS "
                          "-u VRLX_TEST -u VRLX_EVERY "
                          "-u VRLX_FRAMES " + env + " ./zorvane > out.txt 2> err.txt";
        int status = std::system(cmd.c_str());
        err = readFile(dir.file("err.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> shots() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
            std::string name = e.path().filename().string();
            if (name.rfind("shot_", 0) == 0) out.push_back(name);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};
