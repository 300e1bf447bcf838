// A fresh empty directory for a test's files, removed with everything in it
// when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ScratchDir {
    std::string path;

    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return path + "/" + name; }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    // The content of a file (through a link), "" for anything else: a pipe
    // is never opened, which would wait for a writer.
    std::string read(const std::string& name) const {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file(name), ec)) return "";
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
