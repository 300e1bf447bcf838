// The walk-out music table (its reader still a placeholder, see walk_music.h)
// and the test of music files.
#include "app/media/walk_music.h"

#include <algorithm>
#include <cctype>
#include <iterator>

std::map<std::string, std::string> g_walkFiles;
ListW g_wmLW;
std::string g_wmName;

void loadWalkMusic() {}

bool isMusicFile(const std::string& path) {
    static const char* const EXTENSIONS[] = {".ogg", ".mp3", ".wav", ".flac", ".qoa", ".xm", ".mod"};
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return std::any_of(std::begin(EXTENSIONS), std::end(EXTENSIONS), [&](const char* e) { return ext == e; });
}
