// A folder under the system's temporary folder that is this process's own,
// for the benchmarks that write files: two benchmark programs run side by
// side (a build against another) never write into, or remove, each other's.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

// `name` followed by this process's id; nothing is created.
inline std::filesystem::path benchScratchDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}
